/*
 * Drives applyColumnWidth and applyRowHeight against a fake spreadsheet host. A list text picks
 * columns or rows, a value text and a unit give the size, and a LayoutOutcome reports success or
 * why nothing was set. The tests check which entries end up in the fake sheet's width and height
 * maps, and how many size writes the host receives, since adjacent numbers are merged into one
 * run. They also check that refusals write nothing, while a host failure keeps the runs written
 * before it.
 */
#include "sheet/layout_settings.h"

#include "support/fake_spreadsheet_host.h"

#include <gtest/gtest.h>

#include <map>

using sheet::HeightUnit;
using sheet::LayoutOutcome;
using sheet::WidthUnit;
using testing_support::FakeSpreadsheetHost;

TEST(LayoutSettings, ColumnListGetsTheWidthAndOthersStay)
{
    FakeSpreadsheetHost host;
    // Columns H, J and L (8, 10, 12) get widths first, so the test can prove that columns left out
    // of the list keep them.
    host.activeSheet().columnWidths = {{8, 3.0}, {10, 4.0}, {12, 5.0}};
    EXPECT_EQ(sheet::applyColumnWidth(host, "A:F,G,I,K,M:P", "10", WidthUnit::Characters),
              LayoutOutcome::Done);
    // "A:F,G,I,K,M:P" expands to 1–7, 9, 11 and 13–16.
    for (int column : {1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14, 15, 16})
        EXPECT_DOUBLE_EQ(host.columnWidth(column), 10) << column;
    EXPECT_DOUBLE_EQ(host.columnWidth(8), 3.0) << "H stays";
    EXPECT_DOUBLE_EQ(host.columnWidth(10), 4.0) << "J stays";
    EXPECT_DOUBLE_EQ(host.columnWidth(12), 5.0) << "L stays";
    // Column Q (17), just past P, stays absent, so a range end is inclusive and nothing runs past
    // it.
    EXPECT_EQ(host.activeSheet().columnWidths.count(17), 0u);
}

TEST(LayoutSettings, NeighbouringColumnsAndRowsAreSetInOneCallEach)
{
    FakeSpreadsheetHost host;
    sheet::applyColumnWidth(host, "A:F,G,I,K,M:P", "10", WidthUnit::Characters);
    // A:F and G touch and merge into the single run 1–7, giving four runs: 1–7, 9, 11, 13–16.
    EXPECT_EQ(host.sizeWrites, 4) << "A-G, I, K, M-P";
    host.sizeWrites = 0;
    // 65536 is the highest row accepted, and the whole span still goes in one write.
    sheet::applyRowHeight(host, "1:65536", "20", HeightUnit::Points);
    EXPECT_EQ(host.sizeWrites, 1);
    EXPECT_DOUBLE_EQ(host.rowHeight(65536), 20);
}

TEST(LayoutSettings, MillimetresAndSingleLetterRanges)
{
    FakeSpreadsheetHost host;
    EXPECT_EQ(sheet::applyColumnWidth(host, "AA", "20", WidthUnit::Millimetres), LayoutOutcome::Done);
    // 20 mm in column AA (27) becomes about 9.607 characters, the same value
    // layoutCharactersFromMillimetres gives for 20.
    EXPECT_NEAR(host.columnWidth(27), 9.607, 1e-3);
    // Each end of a range counts only by its first letter, so AA:AC reads as A:A and column 1
    // alone changes.
    EXPECT_EQ(sheet::applyColumnWidth(host, "AA:AC", "7", WidthUnit::Characters),
              LayoutOutcome::Done);
    EXPECT_DOUBLE_EQ(host.columnWidth(1), 7);
    EXPECT_NEAR(host.columnWidth(27), 9.607, 1e-3) << "AA:AC is column A alone";
    EXPECT_EQ(host.activeSheet().columnWidths.count(29), 0u);

    EXPECT_EQ(sheet::applyRowHeight(host, "1:15,17,19,21,23:30", "10", HeightUnit::Millimetres),
              LayoutOutcome::Done);
    // 10 mm at 79 points to the inch is 10 / 25.4 × 79 ≈ 31.10 points.
    EXPECT_NEAR(host.rowHeight(23), 31.10, 5e-3);
    EXPECT_EQ(host.activeSheet().rowHeights.count(16), 0u);
    // 15 + 3 + 8 = 26 rows, with row 16 left out.
    EXPECT_EQ(host.activeSheet().rowHeights.size(), 26u);
}

TEST(LayoutSettings, RefusalsSetNothing)
{
    struct Case {
        const char* list;
        const char* value;
        WidthUnit unit;
        LayoutOutcome outcome;
    };
    // A fresh host is used for each case, and the width map must stay empty whatever the outcome.
    // One bad item (ZZZ) refuses the whole list. The 1 mm case is below zero because the
    // conversion gives −0.7 + 0.515 ≈ −0.185 characters. A reversed range still counts as Done.
    const Case cases[] = {
        {"", "10", WidthUnit::Characters, LayoutOutcome::Incomplete},
        {"A", "", WidthUnit::Characters, LayoutOutcome::Incomplete},
        {"A:C", "1.2.3", WidthUnit::Characters, LayoutOutcome::NotANumber},
        {"A:C", ".", WidthUnit::Millimetres, LayoutOutcome::NotANumber},
        {":", "10", WidthUnit::Characters, LayoutOutcome::BadList},
        {",", "10", WidthUnit::Characters, LayoutOutcome::BadList},
        {"::", "10", WidthUnit::Characters, LayoutOutcome::BadList},
        {",A", "10", WidthUnit::Characters, LayoutOutcome::BadList},
        {"A:C,ZZZ", "10", WidthUnit::Characters, LayoutOutcome::BadList},
        {"A:C", "999999", WidthUnit::Characters, LayoutOutcome::SizeOutOfRange},
        {"A:C", "255.5", WidthUnit::Characters, LayoutOutcome::SizeOutOfRange},
        {"A:C", "1", WidthUnit::Millimetres, LayoutOutcome::SizeOutOfRange},  // below zero
        {"Z:A", "10", WidthUnit::Characters, LayoutOutcome::Done},            // names nothing
    };
    for (const auto& c : cases) {
        FakeSpreadsheetHost host;
        EXPECT_EQ(sheet::applyColumnWidth(host, c.list, c.value, c.unit), c.outcome)
            << c.list << " / " << c.value;
        EXPECT_TRUE(host.activeSheet().columnWidths.empty()) << c.list << " / " << c.value;
    }

    FakeSpreadsheetHost host;
    // A reversed row range is Done with nothing set, 409.5 points is out of range, and row 70000
    // is past the last row.
    EXPECT_EQ(sheet::applyRowHeight(host, "5:3", "20", HeightUnit::Points), LayoutOutcome::Done);
    EXPECT_EQ(sheet::applyRowHeight(host, "1:3", "409.5", HeightUnit::Points),
              LayoutOutcome::SizeOutOfRange);
    EXPECT_EQ(sheet::applyRowHeight(host, "1:70000", "20", HeightUnit::Points),
              LayoutOutcome::BadList);
    EXPECT_TRUE(host.activeSheet().rowHeights.empty());
    // None of the three row calls reaches the host with a write.
    EXPECT_EQ(host.sizeWrites, 0);
}

TEST(LayoutSettings, SpreadsheetFailureKeepsWhatWasSet)
{
    FakeSpreadsheetHost host;
    host.failAfter = 1;  // the second run fails
    EXPECT_EQ(sheet::applyColumnWidth(host, "A,C", "10", WidthUnit::Characters),
              LayoutOutcome::SpreadsheetFailed);
    // Column A, written by the first run, keeps its width after the later failure, and nothing is
    // rolled back.
    EXPECT_DOUBLE_EQ(host.columnWidth(1), 10);
    EXPECT_EQ(host.activeSheet().columnWidths.count(3), 0u);
}
