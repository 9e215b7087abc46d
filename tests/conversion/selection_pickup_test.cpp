/*
 * Tests of picking up the sheet selection into a settings set. columnToTheRight steps column
 * letters with a carry. readSelection gets the selection from the host and returns nothing while
 * the host is busy. pickUp fills column, row start, row end and, where the count is a column, the
 * column to its right. takesPickup decides which boxes accept a pickup.
 */
#include "conversion/selection_pickup.h"

#include "support/fake_spreadsheet_host.h"

#include <gtest/gtest.h>

namespace {

using conversion::ConversionMode;
using conversion::SetField;
using conversion::SettingsSet;

TEST(SelectionPickup, ColumnToTheRight)
{
    const struct {
        const char* from;
        const char* to;
    } cases[] = {{"A", "B"},   {"Y", "Z"},   {"Z", "AA"}, {"AY", "AZ"},
                 {"AZ", "BA"}, {"BZ", "CA"}, {"CU", "CV"}, {"CV", "CW"}};
    for (const auto& c : cases)
        EXPECT_EQ(conversion::columnToTheRight(c.from), c.to) << c.from;
}

TEST(SelectionPickup, WireSetTakesColumnRowsAndCountColumn)
{
    testing_support::FakeSpreadsheetHost host;
    host.active = {3, 5};
    // The selection is given as a first row and a row count: 5 + 16 − 1 = 20.
    host.selection = {5, 16};  // C5:C20
    const auto selection = conversion::readSelection(host);
    ASSERT_TRUE(selection);

    SettingsSet set;
    set.numbering = "F";
    conversion::pickUp(set, *selection);
    EXPECT_EQ(set.column1, "C");
    EXPECT_EQ(set.rowStart, "5");
    EXPECT_EQ(set.rowEnd, "20");
    // In the default mode the count box takes the column to the right of the picked one, and the
    // numbering box stays as it was.
    EXPECT_EQ(set.count, "D");
    EXPECT_EQ(set.numbering, "F");

    set.mode = ConversionMode::SingleColumn;
    set.count = "4";
    // Column 130 is held at CV, column 100 (3 × 26 + 22).
    conversion::pickUp(set, {130, 1, 1});  // beyond CV
    EXPECT_EQ(set.column1, "CV");
    EXPECT_EQ(set.rowEnd, "1");
    EXPECT_EQ(set.count, "4");  // a number count is not a column

    host.busy = true;
    // While the host is busy, there is no selection to read.
    EXPECT_FALSE(conversion::readSelection(host));
}

TEST(SelectionPickup, OnlyTheBoxBeingEditedAndNotColumnSeries)
{
    // Column and row boxes accept a pickup. Count, numbering, no box at all, and any box in
    // ColumnSeries do not.
    EXPECT_TRUE(conversion::takesPickup(ConversionMode::WireAndPlate, SetField::Column1));
    EXPECT_TRUE(conversion::takesPickup(ConversionMode::CableLine, SetField::Column3));
    EXPECT_TRUE(conversion::takesPickup(ConversionMode::SingleColumn, SetField::RowEnd));
    EXPECT_FALSE(conversion::takesPickup(ConversionMode::ColumnSeries, SetField::Column1));
    EXPECT_FALSE(conversion::takesPickup(ConversionMode::WireAndPlate, SetField::Count));
    EXPECT_FALSE(conversion::takesPickup(ConversionMode::WireAndPlate, SetField::Numbering));
    EXPECT_FALSE(conversion::takesPickup(ConversionMode::WireAndPlate, std::nullopt));
}

}  // namespace
