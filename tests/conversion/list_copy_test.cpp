/*
 * Tests of the list helpers. copyIntoList splits each TAB-joined result line into the list's text,
 * count and numbering columns. refillList rewrites the list after an undo. resultSnapshot renders
 * the result as text. Two helpers choose the grid's first visible row after a run or after undoing
 * an append.
 */
#include "conversion/list_copy.h"

#include "marking_list/marking_list.h"

#include <gtest/gtest.h>

namespace {

using conversion::ConversionResult;
using marking_list::MarkingList;

TEST(ListCopy, LinesGoIntoTextCountAndNumbering)
{
    MarkingList list;
    for (int row = 1; row <= 6; ++row)
        list.appendRow({"old" + std::to_string(row), "9", ""});
    ConversionResult result;
    // The third line has three TABs and the last has only TABs: this covers the extra TAB and the
    // all-empty row.
    result.lines = {"A\t2\t", "B\t3\t11", "C\t\t1\t2", "\t\t"};

    conversion::copyIntoList(result, list);
    // Four lines give a next free row of 5, even though rows 5 and 6 still hold their old text.
    EXPECT_EQ(list.nextFreeRow(), 5);
    EXPECT_EQ(list.row(1), (std::vector<std::string>{"A", "2", ""}));
    EXPECT_EQ(list.row(2), (std::vector<std::string>{"B", "3", "11"}));
    EXPECT_EQ(list.row(3), (std::vector<std::string>{"C", "", "1\t2"}));  // cut at two TABs only
    EXPECT_EQ(list.row(4), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(list.row(5), (std::vector<std::string>{"old5", "9", ""}));  // below: untouched

    // After the cells are emptied, the list reports itself empty.
    conversion::emptyListCells(list);
    EXPECT_EQ(list.cell(1, 5), "");
    EXPECT_TRUE(list.isEmpty());
}

TEST(ListCopy, UndoOfAnAppendRefillsTheList)
{
    MarkingList list;
    ConversionResult result;
    result.lines = {"A\t1\t", "B\t1\t", "C\t1\t"};
    conversion::copyIntoList(result, list);
    // The undo is modelled by dropping the last line: refill clears row 3 and moves the next free
    // row back to 3.
    result.lines.pop_back();
    conversion::refillList(result, list);
    EXPECT_EQ(list.nextFreeRow(), 3);
    EXPECT_EQ(list.cell(1, 3), "");
    EXPECT_EQ(list.cell(2, 3), "");
}

TEST(ListCopy, SnapshotIsTheRowCountAndTheLines)
{
    ConversionResult result;
    // The snapshot is the row count followed by each line, joined by CRLF. An empty result is just
    // "0".
    EXPECT_EQ(conversion::resultSnapshot(result), "0");
    result.lines = {"A\t2\t", "B\t3\t11"};
    EXPECT_EQ(conversion::resultSnapshot(result), "2\r\nA\t2\t\r\nB\t3\t11");

    MarkingList list;  // the list's own image of the copied rows is the same text
    conversion::copyIntoList(result, list);
    // The list's own image of its first 2 rows matches the result's snapshot.
    EXPECT_EQ(list.snapshot(2), conversion::resultSnapshot(result));
}

TEST(ListCopy, GridScrollsToTheLastRows)
{
    const struct {
        int rows;
        int afterRun;
        int afterUndo;
    } cases[] = {
        {0, 1, 1}, {13, 1, 1}, {14, 1, 1}, {15, 2, 2}, {500, 487, 487}, {999, 986, 986},
        {1000, 986, 987},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(conversion::firstVisibleRowAfterRun(c.rows), c.afterRun) << c.rows;
        EXPECT_EQ(conversion::firstVisibleRowAfterUndoAppend(c.rows), c.afterUndo) << c.rows;
    }
}

}  // namespace
