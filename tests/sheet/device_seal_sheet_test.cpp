/*
 * Checks sheet::formatDeviceSealSheet against FakeSpreadsheetHost, which records each formatting
 * call rather than driving a spreadsheet. One test checks the finished layout of the active sheet
 * and how few size and block writes it took. The other makes the host fail partway through and
 * checks that the earlier steps stay applied while the later ones never ran.
 */
#include "sheet/device_seal_sheet.h"

#include "support/cp932_literals.h"
#include "support/fake_spreadsheet_host.h"

#include <gtest/gtest.h>

using sheet::CellRef;
using testing_support::FakeSpreadsheetHost;

TEST(DeviceSealSheet, LaysOutTwentyOneNumberedSealRows)
{
    FakeSpreadsheetHost host;
    host.active = {5, 9};
    sheet::formatDeviceSealSheet(host);
    auto& s = host.activeSheet();

    // Whole-sheet formats span from cell {1,1} to {256,65536}.
    const CellRef whole{256, 65536};
    ASSERT_EQ(s.centred.size(), 1u);
    EXPECT_EQ(s.centred[0], std::make_pair(CellRef{1, 1}, whole));
    ASSERT_EQ(s.wrapped.size(), 1u);
    EXPECT_EQ(s.wrapped[0], std::make_pair(CellRef{1, 1}, whole));
    ASSERT_EQ(s.textFormatted.size(), 1u);
    EXPECT_EQ(s.textFormatted[0], std::make_pair(CellRef{1, 1}, whole));
    EXPECT_EQ(s.fontName, sj("ＭＳ Ｐゴシック"));
    EXPECT_DOUBLE_EQ(s.fontSize, 10);

    // Left and top margins are 200/7, right is 100/7 and bottom is 300/7.
    EXPECT_NEAR(s.margins.left, 28.571428571428573, 1e-12);
    EXPECT_NEAR(s.margins.right, 14.285714285714286, 1e-12);
    EXPECT_NEAR(s.margins.top, 28.571428571428573, 1e-12);
    EXPECT_NEAR(s.margins.bottom, 42.857142857142854, 1e-12);

    EXPECT_NEAR(host.columnWidth(1), 8.246, 1e-3) << "16 mm without the 0.7";
    for (int column = 2; column <= 8; ++column)
        EXPECT_DOUBLE_EQ(host.columnWidth(column), 12) << column;
    EXPECT_EQ(s.columnWidths.count(9), 0u);

    // 18 mm is 18 / 25.4 × 72 ≈ 51.02 points.
    EXPECT_NEAR(host.rowHeight(1), 51.02, 5e-3) << "18 mm at 72 points to the inch";
    int seals = 0;
    // Rows 2 to 43 alternate: even rows are 12.5-point spacers with no text, odd rows are 24.75
    // points and hold the seal number (45 − row) / 2, so row 3 holds 21 and row 43 holds 1.
    for (int row = 2; row <= 43; ++row) {
        if (row % 2 == 0) {
            EXPECT_DOUBLE_EQ(host.rowHeight(row), 12.5) << row;
            EXPECT_EQ(host.cellText({1, row}), "") << row;
        } else {
            ++seals;
            EXPECT_DOUBLE_EQ(host.rowHeight(row), 24.75) << row;
            EXPECT_EQ(host.cellText({1, row}), std::to_string((45 - row) / 2)) << row;
        }
    }
    EXPECT_EQ(seals, 21);
    EXPECT_EQ(host.cellText({1, 3}), "21");
    EXPECT_EQ(host.cellText({1, 43}), "1");
    EXPECT_EQ(s.rowHeights.count(44), 0u);
    // Nothing is set past row 43, and the numbers go in as one pasted block, which the fake
    // records as {true}.
    EXPECT_EQ(host.pastedNumberColumns, std::vector<bool>{true});

    // The sheet starts with {5,9} active and ends with the cursor at {1,1}.
    EXPECT_EQ(host.active, (CellRef{1, 1}));
    EXPECT_EQ(host.sizeWrites, 2) << "widths and heights each in one call";
    EXPECT_EQ(host.blockWrites, 1);
}

TEST(DeviceSealSheet, AFailureStopsWhereItHappened)
{
    FakeSpreadsheetHost host;
    host.failAfter = 5;  // centred, wrapped, font, text format, margins; then the widths fail
    EXPECT_THROW(sheet::formatDeviceSealSheet(host), sheet::SpreadsheetError);
    // The margins, the fifth step, were written before the failure, so left is 200/7, while widths
    // and heights stay empty.
    EXPECT_NEAR(host.activeSheet().margins.left, 200.0 / 7, 1e-12);
    EXPECT_TRUE(host.activeSheet().columnWidths.empty());
    EXPECT_TRUE(host.activeSheet().rowHeights.empty());
}
