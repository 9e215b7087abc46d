/*
 * Covers print correction. correctionFactor turns a target length and the measured printed length
 * into the scale 2 − measured / target, or nothing when that is unusable. applyPrintCorrection
 * multiplies the current widths of a column range and the current heights of a row range by their
 * own factors. Each part comes from a CorrectionBoxes set of from, to, target and measured text. A
 * refusal in either part leaves every size unwritten.
 */
#include "sheet/print_correction.h"

#include "support/fake_spreadsheet_host.h"

#include <gtest/gtest.h>

using sheet::CorrectionBoxes;
using sheet::CorrectionOutcome;
using testing_support::FakeSpreadsheetHost;

// Examples: 100 and 102 give 2 − 1.02 = 0.98. A measured 0 gives the ceiling 2.0. A measured 199
// still gives 0.01, but 200 would give 0 and is refused, as is any zero target.
TEST(PrintCorrection, FactorIsTwoLessTheMeasuredRatio)
{
    const struct {
        double target, measured;
        std::optional<double> factor;
    } cases[] = {
        {100, 102, 0.98}, {100, 98, 1.02}, {100, 100, 1.0}, {50, 0, 2.0},
        {100, 199, 0.01}, {100, 200, std::nullopt}, {100, 350, std::nullopt},
        {0, 10, std::nullopt}, {0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto factor = sheet::correctionFactor(c.target, c.measured);
        ASSERT_EQ(factor.has_value(), c.factor.has_value()) << c.target << " " << c.measured;
        if (c.factor) {
            EXPECT_NEAR(*factor, *c.factor, 1e-12);
        }
    }
}

TEST(PrintCorrection, ScalesTheColumnAndRowRanges)
{
    FakeSpreadsheetHost host;
    // Column 4 lies outside B:C and must keep its 7.
    host.activeSheet().columnWidths = {{2, 10.0}, {3, 20.0}, {4, 7.0}};
    host.activeSheet().rowHeights = {{5, 30.0}, {6, 12.5}};
    EXPECT_EQ(sheet::applyPrintCorrection(host, {"B", "C", "100", "102"}, {"5", "6", "50", "49"}),
              CorrectionOutcome::Done);
    EXPECT_NEAR(host.columnWidth(2), 9.8, 1e-9);
    EXPECT_NEAR(host.columnWidth(3), 19.6, 1e-9);
    EXPECT_DOUBLE_EQ(host.columnWidth(4), 7.0);
    EXPECT_NEAR(host.rowHeight(5), 30.6, 1e-9);
    EXPECT_NEAR(host.rowHeight(6), 12.75, 1e-9);
    // Each range is written in a single call.
    EXPECT_EQ(host.sizeWrites, 2) << "one call per part";
}

TEST(PrintCorrection, EachPartRunsOnlyWhenFilled)
{
    FakeSpreadsheetHost host;
    host.activeSheet().columnWidths = {{1, 10.0}};
    host.activeSheet().rowHeights = {{1, 20.0}};
    // The row part has an empty measured box and is skipped. The column part has equal lengths, so
    // its factor is 1.
    EXPECT_EQ(sheet::applyPrintCorrection(host, {"A", "A", "100", "100"}, {"1", "1", "100", ""}),
              CorrectionOutcome::Done);
    EXPECT_DOUBLE_EQ(host.columnWidth(1), 10.0) << "equal lengths change nothing";
    EXPECT_DOUBLE_EQ(host.rowHeight(1), 20.0);
    // An empty to box for columns, with an empty target box for rows, reports Incomplete.
    EXPECT_EQ(sheet::applyPrintCorrection(host, {"A", "", "100", "98"}, {"1", "1", "", "98"}),
              CorrectionOutcome::Incomplete);
    // Empty row boxes skip that part, and the reversed C:A range writes nothing yet reports Done.
    EXPECT_EQ(sheet::applyPrintCorrection(host, {"C", "A", "100", "98"}, {}),
              CorrectionOutcome::Done);
    EXPECT_EQ(host.sizeWrites, 1) << "only the equal-length column was written; C:A covers nothing";
}

TEST(PrintCorrection, RefusalsLeaveEverySizeAsItWas)
{
    struct Case {
        CorrectionBoxes columns;
        CorrectionBoxes rows;
        CorrectionOutcome outcome;
    };
    // These columns are valid alone, so a zero write count in the row cases shows that both parts
    // are checked before anything is written.
    const CorrectionBoxes goodColumns{"A", "B", "100", "98"};
    // Correction columns are single upper-case letters, so AA and lower-case a are refused. Rows
    // run from 1 to 65536.
    const Case cases[] = {
        {goodColumns, {"1", "2", "100", "200"}, CorrectionOutcome::PrintTooLong},
        {goodColumns, {"1", "2", "100", "250"}, CorrectionOutcome::PrintTooLong},
        {goodColumns, {"1", "2", "0", "10"}, CorrectionOutcome::TargetNotPositive},
        {goodColumns, {"1", "2", "1.2.3", "10"}, CorrectionOutcome::NotANumber},
        {goodColumns, {"0", "2", "100", "99"}, CorrectionOutcome::BadRange},
        {goodColumns, {"1", "70000", "100", "99"}, CorrectionOutcome::BadRange},
        {{"AA", "B", "100", "98"}, {}, CorrectionOutcome::BadRange},
        {{"a", "B", "100", "98"}, {}, CorrectionOutcome::BadRange},
        {{"A", "B", "100", "1"}, {}, CorrectionOutcome::SizeOutOfRange},  // 200 × 1.99
    };
    for (const auto& c : cases) {
        FakeSpreadsheetHost host;
        // Column A starts at 200 so that the last case scales it out of range. Every case then
        // checks that it is still 200.
        host.activeSheet().columnWidths = {{1, 200.0}, {2, 10.0}};
        EXPECT_EQ(sheet::applyPrintCorrection(host, c.columns, c.rows), c.outcome)
            << c.rows.from << ":" << c.rows.to << " " << c.rows.target << "/" << c.rows.measured;
        EXPECT_EQ(host.sizeWrites, 0);
        EXPECT_DOUBLE_EQ(host.columnWidth(1), 200.0);
    }
}

TEST(PrintCorrection, SpreadsheetFailure)
{
    FakeSpreadsheetHost host;
    // A busy host turns an otherwise valid column correction into SpreadsheetFailed.
    host.busy = true;
    EXPECT_EQ(sheet::applyPrintCorrection(host, {"A", "B", "100", "98"}, {}),
              CorrectionOutcome::SpreadsheetFailed);
}
