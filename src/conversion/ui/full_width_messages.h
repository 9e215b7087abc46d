#pragma once

#include "conversion/found_cell.h"
#include "conversion/full_width_search.h"
#include "conversion/half_width_conversion.h"

#include <QString>

#include <optional>

// The messages of a set's "全角検索", "半角変換" and list of found cells; nothing where the
// command ends without one.
namespace conversion::ui::messages {

std::optional<QString> searchMessage(SearchOutcome outcome);
// One message for the conversion and the search that follows it.
std::optional<QString> conversionMessage(const HalfWidthReport& report);
std::optional<QString> cellChoiceMessage(CellChoice choice);

// The buttons' hints, shown on set 1 only.
QString searchHint();
QString conversionHint();

}  // namespace conversion::ui::messages
