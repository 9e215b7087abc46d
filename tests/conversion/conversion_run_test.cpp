/*
 * Runs runConversion against a fake spreadsheet host and checks several things: the result lines,
 * how cells are read, the 1000-line limit, appending and its undo, the failure outcomes and the
 * full-width flags. The fixture keeps one host and one ConversionState for a whole test, so each
 * run sees what earlier runs left: an append adds to the previous result and a New run replaces
 * it. Each result line holds three TAB-separated fields, the cell text first. host.blockReads
 * records every range read in one call, and host.cellReads counts single-cell reads.
 */
#include "conversion/conversion_run.h"

#include "conversion/list_copy.h"
#include "marking_list/marking_list.h"

#include "support/cp932_literals.h"
#include "support/fake_spreadsheet_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using conversion::ConversionMode;
using conversion::ConversionState;
using conversion::RunKind;
using conversion::RunOutcome;
using conversion::SettingsSet;
using testing_support::FakeSpreadsheetHost;

class ConversionRun : public ::testing::Test {
protected:
    void put(int column, int row, std::string text)
    {
        // put takes the column before the row, the order CellRef uses, while the fake's cells map
        // is indexed row first.
        host.activeSheet().cells[{row, column}] = std::move(text);
    }
    // Column `column` rows first..last hold prefix + row.
    void fillColumn(int column, int first, int last, const std::string& prefix)
    {
        for (int row = first; row <= last; ++row)
            put(column, row, prefix + std::to_string(row));
    }
    // Every field is text as typed into its box; in SingleColumn the count is a number written
    // into each line rather than a column.
    static SettingsSet single(const char* column, const char* start, const char* end,
                              const char* count)
    {
        SettingsSet set;
        set.mode = ConversionMode::SingleColumn;
        set.column1 = column;
        set.rowStart = start;
        set.rowEnd = end;
        set.count = count;
        return set;
    }
    // With blank true, an empty cell in the range still gives a line whose text is one space, as
    // LongCellsAndJapaneseTextPassUnchanged shows.
    conversion::RunReport run(const std::vector<SettingsSet>& sets, RunKind kind = RunKind::New,
                              bool blank = false)
    {
        return conversion::runConversion(host, state, sets, kind, blank);
    }

    FakeSpreadsheetHost host;
    ConversionState state;
};

TEST_F(ConversionRun, SingleColumnReadsTheRangeInOneBlock)
{
    fillColumn(2, 1, 10, "W-");
    const auto report = run({single("B", "3", "7", "2")});

    EXPECT_EQ(report.outcome, RunOutcome::Finished);
    EXPECT_TRUE(report.finished());
    // Rows 3 to 7 give five lines, each holding the cell text, the count 2 and an empty third
    // field.
    EXPECT_EQ(state.result.lines,
              (std::vector<std::string>{"W-3\t2\t", "W-4\t2\t", "W-5\t2\t", "W-6\t2\t", "W-7\t2\t"}));
    EXPECT_EQ(state.result.text().substr(0, 10), "W-3\t2\t\r\nW-");
    ASSERT_EQ(host.blockReads.size(), 1u);
    // The single block ends at column B, row 7, and no cell is read one by one.
    EXPECT_EQ(host.blockReads[0].second, (sheet::CellRef{2, 7}));
    EXPECT_EQ(host.cellReads, 0);
    EXPECT_FALSE(state.resultFullWidth);

    marking_list::MarkingList list;
    conversion::copyIntoList(state.result, list);
    // copyIntoList puts line i into list row i + 1, so five lines fill rows 1 to 5 and row 6 is
    // the next free one.
    EXPECT_EQ(list.nextFreeRow(), 6);
    EXPECT_EQ(list.row(5), (std::vector<std::string>{"W-7", "2", ""}));
}

TEST_F(ConversionRun, EachRunOfNeighbouringColumnsIsOneBlock)
{
    SettingsSet set;  // WireAndPlate: wire A, count B, numbering D
    set.column1 = "A";
    set.count = "B";
    set.numbering = "4";
    set.rowStart = "1";
    set.rowEnd = "9999";  // only the rows the limit leaves room for are read
    fillColumn(1, 1, 1000, "R");
    put(2, 1, "3");
    put(4, 1, "7");

    // Columns A and B are neighbours, so they share one block, while D stands apart and gets its
    // own.
    const auto report = run({set});
    EXPECT_EQ(report.outcome, RunOutcome::LimitReached);
    using sheet::CellRef;
    using Range = std::pair<CellRef, CellRef>;
    // Both blocks stop at row 1000 because the limit of 1000 lines leaves no room for later rows.
    EXPECT_EQ(host.blockReads, (std::vector<Range>{{CellRef{1, 1}, CellRef{2, 1000}},
                                                   {CellRef{4, 1}, CellRef{4, 1000}}}));
    EXPECT_EQ(host.cellReads, 0);
    ASSERT_EQ(state.result.rowCount(), 1000);
    EXPECT_EQ(state.result.lines.front(), "R1\t3\t7");
    // Row 1000 has no count or numbering cell, so both of its later fields stay empty.
    EXPECT_EQ(state.result.lines.back(), "R1000\t\t");
}

TEST_F(ConversionRun, AppendAddsAndItsUndoTakesOnlyTheAppendedLines)
{
    fillColumn(1, 1, 10, "A");
    ASSERT_TRUE(run({single("A", "1", "5", "1")}).finished());
    const auto report = run({single("A", "6", "8", "1")}, RunKind::Append);

    EXPECT_TRUE(report.finished());
    EXPECT_EQ(state.result.rowCount(), 8);
    // appendStart is the index of the first appended line: the earlier run left five lines at
    // indexes 0 to 4.
    EXPECT_EQ(state.appendStart, 5);
    EXPECT_EQ(state.result.lines[5], "A6\t1\t");
    // The kind goes back to New once the append finishes.
    EXPECT_EQ(state.kind, RunKind::New);

    marking_list::MarkingList list;
    conversion::copyIntoList(state.result, list);
    // undoAppend cuts the lines back to appendStart, removing just the three appended ones.
    conversion::undoAppend(state);
    EXPECT_EQ(state.result.rowCount(), 5);
    EXPECT_EQ(state.result.lines.back(), "A5\t1\t");
    // refillList rewrites the list from the shortened result and empties the rows the result no
    // longer covers.
    conversion::refillList(state.result, list);
    EXPECT_EQ(list.nextFreeRow(), 6);
    EXPECT_EQ(list.cell(1, 5), "A5");
    for (int row = 6; row <= 8; ++row)
        EXPECT_EQ(list.cell(1, row), "") << row;

    // A New run replaces the lines and resets appendStart.
    ASSERT_TRUE(run({single("A", "9", "10", "1")}).finished());  // a new run starts over
    EXPECT_EQ(state.result.lines, (std::vector<std::string>{"A9\t1\t", "A10\t1\t"}));
    EXPECT_EQ(state.appendStart, 0);
}

TEST_F(ConversionRun, LimitStopsInTheMiddleOfASheetRowAndReadsNoFurtherSet)
{
    SettingsSet series;
    series.mode = ConversionMode::ColumnSeries;
    series.column1 = "A";
    series.column2 = "B";
    series.column3 = "C";
    series.rowStart = "1";
    series.rowEnd = "400";  // 1200 marking rows
    series.count = "1";
    fillColumn(1, 1, 400, "a");
    fillColumn(2, 1, 400, "b");
    fillColumn(3, 1, 400, "c");

    // Three columns over 400 rows would give 1200 lines, one per cell, taken row by row. The limit
    // of 1000 is 333 full rows (999 lines) plus a334, so the run stops inside row 334 and the
    // second set is never read.
    const auto report = run({series, single("A", "1", "1", "1")});
    EXPECT_EQ(report.outcome, RunOutcome::LimitReached);
    // A run that the limit stops still counts as finished.
    EXPECT_TRUE(report.finished());
    ASSERT_EQ(state.result.rowCount(), 1000);
    EXPECT_EQ(state.result.lines[998], "c333\t1\t");
    EXPECT_EQ(state.result.lines[999], "a334\t1\t");
    EXPECT_EQ(host.blockReads.size(), 1u);  // set 2 never read
    // RowBlock holds the index of a set's first line and its line count, and the unread second set
    // keeps {0, 0}.
    EXPECT_EQ(state.blocks[0], (conversion::RowBlock{0, 1000}));
    EXPECT_EQ(state.blocks[1], (conversion::RowBlock{0, 0}));
}

TEST_F(ConversionRun, AnAppendOnAFullResultStopsWithoutAddingARow)
{
    fillColumn(1, 1, 1000, "x");
    ASSERT_EQ(run({single("A", "1", "1000", "1")}).outcome, RunOutcome::LimitReached);
    const auto report = run({single("A", "1", "5", "1")}, RunKind::Append);
    // The result is already full, so the append adds nothing and reports the limit again.
    EXPECT_EQ(report.outcome, RunOutcome::LimitReached);
    EXPECT_EQ(state.result.rowCount(), 1000);
}

TEST_F(ConversionRun, RowEndBelowRowStartFinishesEmpty)
{
    // The run does not refuse a row end below the row start: it reads nothing and finishes with an
    // empty result.
    const auto report = run({single("A", "12", "9", "1")});
    EXPECT_EQ(report.outcome, RunOutcome::Finished);
    EXPECT_EQ(state.result.rowCount(), 0);
    EXPECT_TRUE(host.blockReads.empty());
}

TEST_F(ConversionRun, AFailingSetKeepsTheRowsOfTheSetsBeforeIt)
{
    fillColumn(1, 1, 5, "r");
    struct Case {
        SettingsSet second;
        RunOutcome outcome;
        conversion::SetField field;
    };
    SettingsSet noColumn = single("", "1", "2", "1");
    SettingsSet badRow = single("A", "1", "2x", "1");
    SettingsSet badColumn = single("CW", "1", "2", "1");
    for (const auto& c : {Case{noColumn, RunOutcome::MissingInput, conversion::SetField::Column1},
                          Case{badRow, RunOutcome::InvalidInput, conversion::SetField::RowEnd},
                          Case{badColumn, RunOutcome::BadColumn, conversion::SetField::Column1}}) {
        // Set 1 succeeds with three lines each time, and each case makes set 2 fail in its own
        // way.
        const auto report = run({single("A", "1", "3", "1"), c.second});
        EXPECT_EQ(report.outcome, c.outcome);
        // report.set counts sets from 1, and report.field names the box at fault. An empty column
        // is missing, "2x" is no row number, and CW lies past CV, the last column a plain column
        // box reaches.
        EXPECT_EQ(report.set, 2);
        EXPECT_EQ(report.field, c.field);
        EXPECT_TRUE(report.started());
        EXPECT_FALSE(report.finished());
        EXPECT_EQ(state.result.rowCount(), 3);
    }
}

TEST_F(ConversionRun, NoSpreadsheetChangesNothing)
{
    fillColumn(1, 1, 3, "r");
    ASSERT_TRUE(run({single("A", "1", "3", "1")}).finished());
    state.resultFullWidth = true;

    host.visible = false;
    auto report = run({single("A", "1", "1", "1")});
    // A hidden spreadsheet is reported as closed and the run never starts.
    EXPECT_EQ(report.outcome, RunOutcome::SpreadsheetClosed);
    EXPECT_FALSE(report.started());

    host.visible = true;
    host.busy = true;
    report = run({single("A", "1", "1", "1")});
    EXPECT_EQ(report.outcome, RunOutcome::SpreadsheetBusy);
    EXPECT_FALSE(report.started());

    // Neither refused run touched the earlier result or the flag set by hand.
    EXPECT_EQ(state.result.rowCount(), 3);
    EXPECT_TRUE(state.resultFullWidth);
}

TEST_F(ConversionRun, SpreadsheetFailingMidRunKeepsTheRowsReadSoFar)
{
    fillColumn(1, 1, 5, "r");
    host.failAfter = 2;  // the probe and set 1's block pass, set 2's block fails
    const auto report = run({single("A", "1", "4", "1"), single("A", "1", "2", "1")});
    EXPECT_EQ(report.outcome, RunOutcome::SpreadsheetFailed);
    EXPECT_EQ(report.set, 2);
    EXPECT_TRUE(report.started());
    EXPECT_FALSE(report.finished());
    // Set 1's four lines stay although set 2 failed.
    EXPECT_EQ(state.result.rowCount(), 4);
}

TEST_F(ConversionRun, FullWidthFlagsPerSetAndForTheResult)
{
    put(1, 1, sj("盤1"));
    put(1, 2, "P2");
    put(2, 1, "Q1");
    // B2 holds one bracketed number, which the full-width test leaves out (see
    // TheFullWidthTestOfTheMarkingList), so only set 1 finds full-width text.
    put(2, 2, sj("【2】"));
    SettingsSet cable = single("B", "1", "2", "1");
    cable.mode = ConversionMode::CableLine;
    cable.column2 = "C";
    // In CableLine, column 3 holds remarks text, not a column.
    cable.column3 = "R";

    ASSERT_TRUE(run({single("A", "1", "2", "1"), cable}).finished());
    EXPECT_EQ(state.setFullWidth, (std::array<bool, 3>{true, false, false}));
    EXPECT_TRUE(state.resultFullWidth);
    // A set that found full-width text gets a checked range holding its columns and rows as typed;
    // set 2 found none and gets none.
    ASSERT_TRUE(state.checkedRanges[0]);
    EXPECT_EQ(state.checkedRanges[0]->columns, (std::vector<std::string>{"A"}));
    EXPECT_EQ(state.checkedRanges[0]->rowEnd, "2");
    EXPECT_FALSE(state.checkedRanges[1]);
    // Set 2's lines start at index 2, after set 1's two lines, and there are two of them.
    EXPECT_EQ(state.blocks[1], (conversion::RowBlock{2, 2}));

    // An append without full-width text keeps the result's flag: its earlier rows still hold it.
    ASSERT_TRUE(run({single("A", "2", "2", "1")}, RunKind::Append).finished());
    // The append's own set flags replace the earlier ones, and set 1's checked range is dropped.
    EXPECT_EQ(state.setFullWidth, (std::array<bool, 3>{false, false, false}));
    EXPECT_TRUE(state.resultFullWidth);
    EXPECT_FALSE(state.checkedRanges[0]);

    ASSERT_TRUE(run({single("A", "2", "2", "1")}).finished());
    // A New run without full-width text lowers the result's flag.
    EXPECT_FALSE(state.resultFullWidth);
}

TEST_F(ConversionRun, LongCellsAndJapaneseTextPassUnchanged)
{
    const std::string longText(10000, 'x');
    put(1, 1, longText);
    put(1, 2, sj("端子台ＴＢ１"));
    SettingsSet set;
    set.column1 = "A";
    set.count = "B";
    set.rowStart = "1";
    set.rowEnd = "3";
    // The third row is empty, and with blank true it still gives a line whose text is one space;
    // count column B is empty, so the later fields are empty too.
    ASSERT_TRUE(run({set}, RunKind::New, true).finished());
    EXPECT_EQ(state.result.lines,
              (std::vector<std::string>{longText + "\t\t", sj("端子台ＴＢ１") + "\t\t", " \t\t"}));
}

// A cell's TABs and line breaks would split its marking line and the CTK file's line.
TEST_F(ConversionRun, TabsAndLineBreaksInACellBecomeBlanks)
{
    put(1, 1, "X1\r\nX2");
    put(1, 2, "A\tB\nC\rD");
    ASSERT_TRUE(run({single("A", "1", "2", "1")}).finished());
    // A CR LF pair becomes a single blank, and each lone TAB, LF or CR becomes one blank.
    EXPECT_EQ(state.result.lines, (std::vector<std::string>{"X1 X2\t1\t", "A B C D\t1\t"}));
}

}  // namespace
