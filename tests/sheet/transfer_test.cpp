/*
 * Drives runTransfer, which writes the rows of a MarkingList into the active sheet from a target
 * cell, along with the helpers that read the target column and row boxes. Each TransferRequest
 * here is written in the order column, row, spacing, insert, width link, reverse. The result tells
 * whether the run finished, how many rows it wrote and the row of the next target. The fake host
 * counts block and cell writes and records text formats, pasted number columns and the active
 * cell, which the tests read back.
 */
#include "sheet/transfer.h"

#include "support/cp932_literals.h"
#include "support/fake_spreadsheet_host.h"
#include "support/list_builder.h"

#include <gtest/gtest.h>

using marking_list::CountBoxMode;
using marking_list::MarkingList;
using sheet::CellRef;
using sheet::TransferRequest;
using testing_support::FakeSpreadsheetHost;

namespace {

using testing_support::fillRows;

// Reads a cell's text, given its column first and then its row.
std::string at(FakeSpreadsheetHost& host, int column, int row)
{
    return host.cellText({column, row});
}

}  // namespace

TEST(Transfer, ContinuousOneBoxBlockWithCounts)
{
    MarkingList list;
    // In one-box mode each row holds a name and two count values, and a row may leave both counts
    // empty.
    fillRows(list, CountBoxMode::OneBox, {{"R1", "2", "1"}, {"R2", "", ""}, {"0042", "3", "5"}});
    FakeSpreadsheetHost host;
    // The target is A5, with no spacing, and insert, width link and reverse all off.
    const auto result = sheet::runTransfer(host, list, {1, 5, 0, false, false, false});

    ASSERT_TRUE(result.done);
    // Three rows from row 5 make the next target 5 + 3 = 8.
    EXPECT_EQ(result.nextRow, 8);
    EXPECT_EQ(result.rowsWritten, 3);
    EXPECT_EQ(host.blockWrites, 1);  // the whole block in one call
    EXPECT_EQ(host.cellWrites, 0);
    const std::vector<std::vector<std::string>> expected{
        {"R1", "2", "1"}, {"R2", "", ""}, {"0042", "3", "5"}};
    // 0042 keeps its leading zeros because column 1 gets text format.
    EXPECT_EQ(host.blockText({1, 5}, {3, 7}), expected);
    // The format map is keyed by row first, then column, the reverse of CellRef. Columns 1 and 3
    // become text, and column 2 does not.
    auto& formats = host.activeSheet().textFormat;
    for (int row = 5; row <= 7; ++row) {
        EXPECT_TRUE(formats.count({row, 1}) && formats.count({row, 3})) << row;
        EXPECT_FALSE(formats.count({row, 2})) << row;
    }
    // On success the active cell moves on to the next target.
    EXPECT_EQ(host.active, (CellRef{1, 8}));
}

TEST(Transfer, SpacingPutsRowsApartAndMovesTheTarget)
{
    struct Case {
        int spacing;
        std::vector<int> rows;
        int next;
    };
    // The step is spacing + 1. For example, spacing 2 puts rows at 5, 8 and 11, and the next
    // target at 5 + 3 × 3 = 14.
    for (const Case& c : {Case{1, {5, 7, 9}, 11}, Case{2, {5, 8, 11}, 14},
                          Case{3, {5, 9, 13}, 17}}) {
        MarkingList list;
        fillRows(list, CountBoxMode::OneBox, {{"A1", "1", ""}, {"A2", "1", ""}, {"A3", "1", ""}});
        FakeSpreadsheetHost host;
        // A6 is filled first to prove that the gap rows survive, even though the block goes in one
        // call.
        host.setCellText({1, 6}, "keep");
        const auto result = sheet::runTransfer(host, list, {1, 5, c.spacing, false, false, false});
        ASSERT_TRUE(result.done);
        EXPECT_EQ(result.nextRow, c.next);
        EXPECT_EQ(host.blockWrites, 1) << "the spaced rows in one call";
        // Only the middle column of the three is pasted as numbers.
        EXPECT_EQ(host.pastedNumberColumns, (std::vector<bool>{false, true, false}));
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(at(host, 1, c.rows[i]), "A" + std::to_string(i + 1)) << c.spacing;
            EXPECT_EQ(at(host, 2, c.rows[i]), "1");
        }
        EXPECT_EQ(at(host, 1, 6), "keep") << "rows between stay untouched";
        EXPECT_EQ(host.active, (CellRef{1, c.next}));
    }
}

TEST(Transfer, InsertModeShiftsTheBlockColumnsOnly)
{
    struct Case {
        CountBoxMode mode;
        std::vector<std::vector<std::string>> rows;
        int shiftedColumns;
    };
    // Insert mode pushes the existing cells down only in the columns the block fills. That is one
    // column when no count is given, three in one-box mode once a count appears, and five in
    // three-box mode.
    const Case cases[] = {
        {CountBoxMode::OneBox, {{"T1", "", ""}, {"T2", "", ""}}, 1},
        {CountBoxMode::OneBox, {{"T1", "2", ""}, {"T2", "", ""}}, 3},
        {CountBoxMode::ThreeBox, {{"T1", "", "1", "", ""}, {"T2", "", "", "", ""}}, 5},
    };
    for (const auto& c : cases) {
        MarkingList list;
        fillRows(list, c.mode, c.rows);
        FakeSpreadsheetHost host;
        for (int column = 1; column <= 7; ++column)
            host.setCellText({column, 2}, "old" + std::to_string(column));
        ASSERT_TRUE(sheet::runTransfer(host, list, {1, 2, 0, true, false, false}).done);
        for (int column = 1; column <= 7; ++column) {
            // Two rows are inserted, so a shifted cell moves from row 2 to row 4.
            const bool shifted = column <= c.shiftedColumns;
            EXPECT_EQ(at(host, column, shifted ? 4 : 2), "old" + std::to_string(column))
                << "column " << column << " of " << c.shiftedColumns;
        }
        EXPECT_EQ(at(host, 1, 2), "T1");
        EXPECT_EQ(at(host, 1, 3), "T2");
    }
}

TEST(Transfer, TextLayoutSecondTextGoesToTheNextColumnName)
{
    // The second text goes to the next column number, so Z (26) is followed by AA (27).
    for (const int target : {25, 26}) {  // Y, then Z whose neighbour is AA
        MarkingList list;
        fillRows(list, CountBoxMode::Text, {{sj("端子"), sj("盤A")}});
        FakeSpreadsheetHost host;
        ASSERT_TRUE(sheet::runTransfer(host, list, {target, 1, 0, false, false, false}).done);
        EXPECT_EQ(at(host, target, 1), sj("端子"));
        EXPECT_EQ(at(host, target + 1, 1), sj("盤A"));
        EXPECT_TRUE(host.activeSheet().textFormat.count({1, target + 1}));
    }
}

TEST(Transfer, ReverseWritesTheLastRowFirst)
{
    MarkingList list;
    fillRows(list, CountBoxMode::OneBox, {{"A1", "", ""}, {"A2", "", ""}, {"A3", "", ""}});
    // With reverse on, the last list row lands on the target row and the others follow one step
    // apart.
    for (int spacing : {0, 1}) {
        FakeSpreadsheetHost host;
        ASSERT_TRUE(sheet::runTransfer(host, list, {2, 3, spacing, false, false, true}).done);
        const int step = spacing + 1;
        EXPECT_EQ(at(host, 2, 3), "A3");
        EXPECT_EQ(at(host, 2, 3 + step), "A2");
        EXPECT_EQ(at(host, 2, 3 + 2 * step), "A1");
    }
}

TEST(Transfer, WidthLinkFitsTheTextColumn)
{
    struct Case {
        std::string text;
        double current;
        double expected;
    };
    // The longest text in bytes is compared with the current width. A plain text longer than width
    // − 2 sets the width to its length + 2, and a numbered text sets it to its length alone.
    const Case cases[] = {
        {"ABCDEFGHIJ", 8.43, 12},     // longest 10 bytes, wider than width - 2: 10 + 2
        {"ABCDEFGHIJ", 13, 13},       // fits: unchanged
        {"ABCDEFGHIJ", 11.5, 12},     // 10 > 9.5
        {sj("【1】ABCD"), 8.43, 9},   // numbering: the length itself, 9 bytes
        {sj("【1】ABCD"), 9, 9},      // 9 is not more than 9: unchanged
    };
    for (const auto& c : cases) {
        MarkingList list;
        fillRows(list, CountBoxMode::OneBox, {{c.text, "1", ""}, {"X", "", ""}});
        FakeSpreadsheetHost host;
        // Only column 3 is pre-set, and columns 4 and 5 are expected at kExtraColumnWidth.
        host.setColumnWidth(3, c.current);
        ASSERT_TRUE(sheet::runTransfer(host, list, {3, 1, 0, false, true, false}).done);
        EXPECT_DOUBLE_EQ(host.columnWidth(3), c.expected) << c.text << " " << c.current;
        EXPECT_DOUBLE_EQ(host.columnWidth(4), sheet::kExtraColumnWidth);
        EXPECT_DOUBLE_EQ(host.columnWidth(5), sheet::kExtraColumnWidth);
    }
}

TEST(Transfer, FailureKeepsWhatWasWritten)
{
    // The steps: select, text format, centre, the rows, select the next target.
    struct Case {
        int failingStep;
        int rowsWritten;
    };
    // The host lets failAfter steps through. With 3, the step that writes the rows fails and none
    // are written. With 4, all three rows land and only the final select fails.
    for (const Case c : {Case{3, 0}, Case{4, 3}}) {
        MarkingList list;
        fillRows(list, CountBoxMode::OneBox, {{"A1", "", ""}, {"A2", "", ""}, {"A3", "", ""}});
        FakeSpreadsheetHost host;
        host.failAfter = c.failingStep;
        const auto result = sheet::runTransfer(host, list, {1, 1, 1, false, false, false});
        EXPECT_FALSE(result.done);
        EXPECT_EQ(result.rowsWritten, c.rowsWritten);
        EXPECT_EQ(at(host, 1, 1), c.rowsWritten ? "A1" : "");
        EXPECT_EQ(at(host, 1, 5), c.rowsWritten ? "A3" : "");
        // The target is not moved after a failure, and the list keeps all its rows.
        EXPECT_EQ(host.active, (CellRef{1, 1})) << "the target stays where it was";
        EXPECT_EQ(list.rowCount(), 3);
    }
}

TEST(Transfer, ColumnAndRowBoxes)
{
    // A column box takes a number from 1 to 100, with a leading zero allowed, or one or two
    // upper-case letters up to CV (100). CW would be 101 and is refused, as are zero, three
    // letters and lower case.
    const std::pair<const char*, int> columns[] = {
        {"1", 1}, {"27", 27}, {"100", 100}, {"05", 5}, {"A", 1}, {"Z", 26}, {"AA", 27},
        {"BZ", 78}, {"CA", 79}, {"CV", 100}, {"CW", 0}, {"DA", 0}, {"101", 0}, {"0", 0},
        {"ABC", 0}, {"A1", 0}, {"", 0}, {"a", 0}};
    for (const auto& [text, expected] : columns)
        EXPECT_EQ(sheet::transferColumnFromBox(text).value_or(0), expected) << text;

    // Unlike a column box, a row box refuses a leading zero. Zero and trailing letters are refused
    // too.
    const std::pair<const char*, int> rows[] = {
        {"1", 1}, {"8", 8}, {"9999", 9999}, {"0", 0}, {"05", 0}, {"", 0}, {"1a", 0}};
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(sheet::transferRowFromBox(text).value_or(0), expected) << text;

    // Upper-case letters are column-box keys and lower case is not, and a row box does not take
    // letters.
    EXPECT_TRUE(sheet::isTransferColumnKey('Q'));
    EXPECT_FALSE(sheet::isTransferColumnKey('q'));
    EXPECT_FALSE(sheet::isTransferRowKey('A'));
}

TEST(Transfer, CellFollowNamesTheColumnUpToCV)
{
    // Column 28 is named AB, and the row is given as plain text.
    EXPECT_EQ(sheet::cellFollow({28, 7}).column, "AB");
    EXPECT_EQ(sheet::cellFollow({28, 7}).row, "7");
    // Column 102 is past CV, and the name stays at CV.
    EXPECT_EQ(sheet::cellFollow({102, 3}).column, "CV");
}
