/*
 * Moves focus along the fixed box order in kOrder, skipping boxes that the set's mode or
 * replacement switch hides. Moving forward past the last shown box hands focus to the next set or
 * to the conversion button. Moving back stops at the first shown box.
 */
#include "conversion/set_navigation.h"

#include <array>

namespace conversion {

namespace {

constexpr std::array kOrder{
    SetField::Column1,     SetField::Column2,      SetField::Column3,
    SetField::Column4,     SetField::RowStart,     SetField::RowEnd,
    SetField::Count,       SetField::Numbering,    SetField::FirstTarget,
    SetField::FirstReplacement, SetField::SecondTarget, SetField::SecondReplacement,
};

std::optional<size_t> positionOf(SetField field)
{
    for (size_t i = 0; i < kOrder.size(); ++i)
        if (kOrder[i] == field)
            return i;
    return std::nullopt;
}

}  // namespace

std::optional<ForwardMove> forwardFrom(const SettingsSet& set, SetField field, bool nextSetInUse)
{
    const auto at = positionOf(field);
    if (!at)
        return std::nullopt;
    // Example: in SingleColumn, forward from Column1 skips Column2 to Column4 and lands on
    // RowStart.
    for (size_t i = *at + 1; i < kOrder.size(); ++i)
        if (fieldShown(set, kOrder[i]))
            return ForwardMove{ForwardMove::To::Field, kOrder[i]};
    return ForwardMove{nextSetInUse ? ForwardMove::To::NextSet : ForwardMove::To::ConversionButton,
                       SetField::Column1};
}

std::optional<SetField> backFrom(const SettingsSet& set, SetField field)
{
    const auto at = positionOf(field);
    if (!at)
        return std::nullopt;
    // Counts down from the box before `field`. The test "i-- > 0" keeps the unsigned index from
    // wrapping below zero.
    for (size_t i = *at; i-- > 0;)
        if (fieldShown(set, kOrder[i]))
            return kOrder[i];
    return std::nullopt;
}

}  // namespace conversion
