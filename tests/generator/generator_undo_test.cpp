/*
 * Tests undoGeneration, which takes back one generator OK from its undo record. A record with a
 * start row stands for appended rows: rows from that row on are emptied and a new top row for the
 * view is returned. A record with an insertion row and an end row stands for inserted rows: those
 * rows are removed, later rows move up, and the row to select is returned. In both cases the
 * document's full-width mode is set from the record, and the history checks show the image from
 * before the undo becoming the redo snapshot.
 */
#include "generator/generator_undo.h"

#include "marking_list/list_document.h"
#include "generator/sequence_expansion.h"
#include "support/list_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Column 1 of row r gets "R" followed by r, which the checks below rely on to see which rows
// moved.
void fillRows(marking_list::ListDocument& document, int rows)
{
    testing_support::fillNumbered(document.list, rows, "R");
}

TEST(GeneratorUndo, AppendedRowsAreEmptiedAndTheViewFollows)
{
    // Each case gives the record's start row, the view's top row before the undo and the top row
    // expected after it.
    const struct {
        int startRow;
        int topBefore;
        int topAfter;
    } cases[] = {
        {5, 15, 4},   // more than 6 rows above the view: the view moves up
        {5, 11, 11},  // 6 rows above: it stays
        {1, 10, 1},   // back to the first row
        {5, 1, 1},
    };
    for (const auto& c : cases) {
        marking_list::ListDocument document;
        fillRows(document, 20);
        document.fullWidthMode = true;
        // This snapshot must reappear as the redo image, with redo on and undo off once the
        // generation is undone.
        document.history.takeSnapshot("image");
        generator::GeneratorUndoRecord record;
        record.startRow = c.startRow;
        // The record's mode differs from the document's, so the check below proves that the
        // record's mode wins.
        record.fullWidthMode = false;
        const auto result = generator::undoGeneration(document, record, c.topBefore);
        EXPECT_EQ(document.list.nextFreeRow(), c.startRow);
        EXPECT_TRUE(document.list.cell(1, c.startRow).empty());
        EXPECT_TRUE(document.list.cell(2, 20).empty());
        if (c.startRow > 1) {
            EXPECT_EQ(document.list.cell(1, c.startRow - 1), "R" + std::to_string(c.startRow - 1));
        }
        EXPECT_EQ(result.topVisibleRow, c.topAfter) << c.startRow << " " << c.topBefore;
        EXPECT_FALSE(document.fullWidthMode);
        EXPECT_EQ(document.history.redoSnapshot(), "image");
        EXPECT_TRUE(document.history.redoEnabled());
        EXPECT_FALSE(document.history.undoEnabled());
    }
}

TEST(GeneratorUndo, InsertedRowsAreRemovedAndFullWidthKept)
{
    marking_list::ListDocument document;
    // An end row of 5 is the first row after the inserted ones, so after removing rows 2 to 4, R5
    // moves up to row 2.
    fillRows(document, 6);  // rows 2..4 stand for three inserted rows
    document.fullWidthMode = true;
    generator::GeneratorUndoRecord record;
    record.insertionRow = 2;
    record.endRow = 5;
    record.fullWidthMode = true;
    const auto result = generator::undoGeneration(document, record, 1);
    EXPECT_EQ(result.selectRow, 2);
    EXPECT_EQ(document.list.cell(1, 1), "R1");
    EXPECT_EQ(document.list.cell(1, 2), "R5");
    EXPECT_EQ(document.list.cell(1, 3), "R6");
    // Six rows minus three removed leaves three, so row 4 is now empty.
    EXPECT_TRUE(document.list.cell(1, 4).empty());
    EXPECT_TRUE(document.fullWidthMode);  // it was on before that OK
}

}  // namespace
