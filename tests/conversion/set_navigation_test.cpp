/*
 * Tests of Enter and Up movement through a settings set's boxes. forwardFrom returns the next
 * shown box for the set's mode, or a move to the next set or to the conversion button once it
 * passes the last box. It returns nothing for boxes that are not in the walk. backFrom returns the
 * previous shown box, or nothing.
 */
#include "conversion/set_navigation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using conversion::ConversionMode;
using conversion::ForwardMove;
using conversion::SetField;
using conversion::SettingsSet;

// The boxes Enter visits from column 1 until it leaves the set.
std::vector<SetField> walk(const SettingsSet& set)
{
    // The walk starts at Column1 and follows forwardFrom as long as it lands on a box. It ends at
    // a move out of the set or at nothing.
    std::vector<SetField> visited{SetField::Column1};
    for (auto move = conversion::forwardFrom(set, SetField::Column1, false);
         move && move->to == ForwardMove::To::Field;
         move = conversion::forwardFrom(set, move->field, false))
        visited.push_back(move->field);
    return visited;
}

TEST(SetNavigation, EnterWalksTheShownBoxesOfTheMode)
{
    using F = SetField;
    SettingsSet set;
    // The default mode shows one column box followed by count and numbering.
    EXPECT_EQ(walk(set), (std::vector<F>{F::Column1, F::RowStart, F::RowEnd, F::Count, F::Numbering}));
    set.mode = ConversionMode::ColumnSeries;
    EXPECT_EQ(walk(set), (std::vector<F>{F::Column1, F::Column2, F::Column3, F::Column4,
                                         F::RowStart, F::RowEnd, F::Count}));
    set.mode = ConversionMode::CableLine;
    // With replacement on, the four target and replacement boxes join the walk, but the index
    // boxes are never visited.
    set.replacementOn = true;
    EXPECT_EQ(walk(set), (std::vector<F>{F::Column1, F::Column2, F::Column3, F::RowStart,
                                         F::RowEnd, F::Count, F::FirstTarget, F::FirstReplacement,
                                         F::SecondTarget, F::SecondReplacement}));
}

TEST(SetNavigation, PastTheLastBoxToTheNextSetOrTheButton)
{
    SettingsSet set;
    // Passing the last box with true goes to the next set. The case below, with false, goes to the
    // conversion button.
    EXPECT_EQ(conversion::forwardFrom(set, SetField::Numbering, true),
              (ForwardMove{ForwardMove::To::NextSet, SetField::Column1}));
    set.mode = ConversionMode::SingleColumn;
    EXPECT_EQ(conversion::forwardFrom(set, SetField::Count, false),
              (ForwardMove{ForwardMove::To::ConversionButton, SetField::Column1}));
    // FirstIndex is not on the Enter path, so there is no move from it.
    EXPECT_FALSE(conversion::forwardFrom(set, SetField::FirstIndex, false));
}

TEST(SetNavigation, UpGoesToThePreviousShownBox)
{
    SettingsSet set;
    EXPECT_EQ(conversion::backFrom(set, SetField::RowStart), SetField::Column1);
    set.replacementOn = true;
    // Up from the first target returns to the mode's last shown box: Numbering here, Count in
    // ColumnSeries.
    EXPECT_EQ(conversion::backFrom(set, SetField::FirstTarget), SetField::Numbering);
    set.mode = ConversionMode::ColumnSeries;
    EXPECT_EQ(conversion::backFrom(set, SetField::RowStart), SetField::Column4);
    EXPECT_EQ(conversion::backFrom(set, SetField::FirstTarget), SetField::Count);
    set.mode = ConversionMode::CableLine;
    EXPECT_EQ(conversion::backFrom(set, SetField::RowStart), SetField::Column3);
    // Nothing lies above Column1, and SecondIndex is not on the path.
    EXPECT_FALSE(conversion::backFrom(set, SetField::Column1));
    EXPECT_FALSE(conversion::backFrom(set, SetField::SecondIndex));
}

}  // namespace
