#pragma once

#include "conversion/settings_set.h"

#include <optional>

// Where Enter and the Down and Up arrows move the focus between a settings set's boxes.
namespace conversion {

// Forward from a box: the next shown box of the set, or past the set's last shown box.
struct ForwardMove {
    enum class To {
        Field,             // `field` of the same set
        NextSet,           // column 1 of the next set in use
        ConversionButton,  // "CTK 変換" when shown, else "新規 変換"
    };
    To to = To::Field;
    SetField field = SetField::Column1;
    friend bool operator==(const ForwardMove&, const ForwardMove&) = default;
};

// Enter and Down. The occurrence index boxes are not in the order and answer nothing.
std::optional<ForwardMove> forwardFrom(const SettingsSet& set, SetField field, bool nextSetInUse);

// Up: the previous shown box; nothing from column 1 and from the index boxes.
std::optional<SetField> backFrom(const SettingsSet& set, SetField field);

}  // namespace conversion
