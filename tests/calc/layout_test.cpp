/*
 * Drives the layout helpers against a real office through the suite's shared host and reads the
 * results back. One test sets column widths and a row height, scales them with a print correction
 * and checks that they survive an .xls save and reopen. The other formats a device seal sheet and
 * checks widths, heights, numbering, cell styles, margins and the cursor.
 */
#include "office_fixture.h"

#include "sheet/device_seal_sheet.h"
#include "sheet/layout_settings.h"
#include "sheet/print_correction.h"
#include "support/cp932_literals.h"

#include <gtest/gtest.h>

#include <cmath>

using calc_testing::CalcSuite;
using calc_testing::TestOffice;
using sheet::CellRef;
using sheet::LayoutOutcome;

namespace {

class CalcLayoutTest : public CalcSuite {};

// Two decimals, as the dialog's numbers are read.
double rounded(double value) { return std::round(value * 100) / 100; }

}  // namespace

TEST_F(CalcLayoutTest, WidthHeightAndCorrectionReadBackAndSurviveXls)
{
    // "B,D" names two columns in one call; both get 20 mm, and the checks below read them as
    // columns 2 and 4.
    ASSERT_EQ(sheet::applyColumnWidth(host(), "B,D", "20", sheet::WidthUnit::Millimetres),
              LayoutOutcome::Done);
    ASSERT_EQ(sheet::applyRowHeight(host(), "3", "10", sheet::HeightUnit::Millimetres),
              LayoutOutcome::Done);
    ASSERT_EQ(sheet::applyColumnWidth(host(), "F", "12.34", sheet::WidthUnit::Characters),
              LayoutOutcome::Done);
    EXPECT_DOUBLE_EQ(rounded(host().columnWidth(2)), 9.61);  // 9.6078 characters
    EXPECT_DOUBLE_EQ(rounded(host().columnWidth(4)), 9.61);
    EXPECT_DOUBLE_EQ(rounded(host().columnWidth(6)), 12.34);
    EXPECT_DOUBLE_EQ(host().rowHeight(3), 31.10);  // kept in twentieths of a point

    const double before = host().columnWidth(4);
    // The pair 100 and 102 for column D is expected to scale its width by 100/102, about 0.98, and
    // the pair 50 and 49 for row 3 its height by 50/49, about 1.02.
    ASSERT_EQ(sheet::applyPrintCorrection(host(), {"D", "D", "100", "102"}, {"3", "3", "50", "49"}),
              sheet::CorrectionOutcome::Done);
    EXPECT_NEAR(host().columnWidth(4), before * 0.98, 0.01);
    EXPECT_DOUBLE_EQ(host().rowHeight(3), 31.70);  // 31.1 × 1.02 to a twentieth of a point

    const std::string path = TestOffice::scratchDir() + "/layout.xls";
    // These values are read back before saving, so the reopened file is compared with what the
    // office held rather than with the values set above.
    const double widthB = host().columnWidth(2);
    const double heightRow3 = host().rowHeight(3);
    host().saveWorkbookCopyAsXls(path);
    host().closeActiveWorkbook();
    host().openWorkbook(path);
    // Calc's .xls filter gives most column widths back one twip (0.009 character) narrower.
    EXPECT_NEAR(host().columnWidth(2), widthB, 0.0095);
    EXPECT_NEAR(host().columnWidth(6), 12.34, 0.0095);
    EXPECT_DOUBLE_EQ(host().rowHeight(3), heightRow3);
    host().closeActiveWorkbook();
}

TEST_F(CalcLayoutTest, DeviceSealSheet)
{
    // The cursor is put away from A1, so the last check shows that the formatting moves it to A1.
    host().selectRange({4, 9}, {4, 9});
    sheet::formatDeviceSealSheet(host());

    EXPECT_NEAR(host().columnWidth(1), 8.246, 0.01);
    for (int column = 2; column <= 8; ++column)
        EXPECT_NEAR(host().columnWidth(column), 12, 0.01) << column;
    EXPECT_GT(std::abs(host().columnWidth(9) - 12), 0.1) << "column I keeps its width";
    EXPECT_NEAR(host().rowHeight(1), 51.02, 0.03);
    for (int row = 2; row <= 43; ++row) {
        // Odd rows from 3 to 43 are seal rows numbered downwards: row 3 gets (45 - 3) / 2 = 21 and
        // row 43 gets 1. Even rows stay empty and lower.
        const bool seal = row % 2 == 1;
        EXPECT_NEAR(host().rowHeight(row), seal ? 24.75 : 12.5, 0.03) << row;
        EXPECT_EQ(host().cellText({1, row}), seal ? std::to_string((45 - row) / 2) : "") << row;
    }
    EXPECT_EQ(host().cellText({1, 3}), "21");
    EXPECT_EQ(host().cellText({1, 43}), "1");

    // A1, H43 and a cell far outside the formatted block are checked, so the style is expected on
    // the whole sheet.
    for (const CellRef cell : {CellRef{1, 1}, CellRef{8, 43}, CellRef{200, 60000}}) {
        const auto style = host().cellStyle(cell);
        EXPECT_EQ(style.numberFormat, "@");
        EXPECT_TRUE(style.centred);
        EXPECT_TRUE(style.wrapped);
        EXPECT_EQ(style.fontName, sj("ＭＳ Ｐゴシック"));
        EXPECT_NEAR(style.fontSize, 10, 1e-6);
    }
    const auto margins = host().pageMargins();
    EXPECT_NEAR(margins.left, 200.0 / 7, 0.03);
    EXPECT_NEAR(margins.right, 100.0 / 7, 0.03);
    EXPECT_NEAR(margins.top, 200.0 / 7, 0.03);
    EXPECT_NEAR(margins.bottom, 300.0 / 7, 0.03);
    EXPECT_EQ(host().activeCell(), (CellRef{1, 1}));
    host().closeActiveWorkbook();
}
