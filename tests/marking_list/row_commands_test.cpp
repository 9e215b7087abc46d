/*
 * Exercises the row commands on a ListDocument without any widgets: deleting the last row, all
 * rows or a range of rows, inserting and reversing rows, select-all and string insert mode. It
 * also covers the one-level undo and redo from list_undo. Each test fills document.list through
 * the list builder, runs a command, then checks the marking texts in column 1, the mode flags and
 * which undo and redo entries the history enables. Undo and redo take the selected row and the top
 * visible row. They report the row to select and a top row that keeps it in view.
 */
#include "marking_list/list_document.h"
#include "marking_list/list_undo.h"
#include "marking_list/row_commands.h"
#include "support/cp932_literals.h"
#include "support/list_builder.h"

#include <gtest/gtest.h>

using marking_list::CellRange;
using marking_list::CountBoxMode;
using marking_list::InsertRowsOutcome;
using marking_list::UndoOutcome;
using marking_list::UndoSource;

namespace {

void fill(marking_list::ListDocument& document, std::initializer_list<const char*> texts)
{
    // The iterator pair builds the container that fillTexts takes from the literal list.
    testing_support::fillTexts(document.list, {texts.begin(), texts.end()});
}

void fillNumbered(marking_list::ListDocument& document, int rows)
{
    testing_support::fillNumbered(document.list, rows);
}

std::vector<std::string> markingTexts(const marking_list::ListDocument& document)
{
    std::vector<std::string> texts;
    // Rows run from 1 up to, but not including, the first free row. An empty list therefore yields
    // no texts, and the result holds exactly the filled rows.
    for (int r = 1; r < document.list.nextFreeRow(); ++r)
        texts.push_back(document.list.cell(1, r));
    return texts;
}

using Texts = std::vector<std::string>;

// The generator's "取消" is shown while "元に戻す" is not: a marker mode started after an OK.
void showGeneratorUndoOnly(marking_list::ListDocument& document)
{
    // The snapshot ends at the first free row, so the generator's undo image covers every filled
    // row.
    document.history.generatorInput(document.list.snapshot(document.list.nextFreeRow()));
    document.history.markerModeBegins();
}

}  // namespace

TEST(RowCommands, DeleteLastRowEmptiesTheLastRowAndOffersUndo)
{
    marking_list::ListDocument document;
    fill(document, {"A", "B"});
    showGeneratorUndoOnly(document);
    auto result = marking_list::deleteLastRow(document, 1, 1);
    EXPECT_TRUE(result.deleted);
    EXPECT_FALSE(result.listNowEmpty);
    EXPECT_EQ(markingTexts(document), Texts{"A"});
    // The count column of the removed row is cleared too, not only its marking text.
    EXPECT_EQ(document.list.cell(2, 2), "");
    EXPECT_TRUE(document.history.undoEnabled());
    // Deleting takes over the undo: "元に戻す" becomes enabled and the generator's "取消" is hidden.
    EXPECT_FALSE(document.history.generatorUndoVisible());

    // Emptying the list switches full-width mode off. The flag is set first so the test can see it
    // cleared.
    document.fullWidthMode = true;
    result = marking_list::deleteLastRow(document, 1, 1);
    EXPECT_TRUE(result.listNowEmpty);
    EXPECT_EQ(document.list.nextFreeRow(), 1);
    EXPECT_FALSE(document.fullWidthMode);

    result = marking_list::deleteLastRow(document, 1, 1);  // nothing left
    EXPECT_FALSE(result.deleted);

    // The failed delete left the history alone, so undo restores the state from before the second
    // delete, with only "A".
    marking_list::undo(document, 1, 1);
    EXPECT_EQ(markingTexts(document), Texts{"A"});
}

TEST(RowCommands, DeleteLastRowScrollsSoTheEndStaysInView)
{
    struct Case {
        int rows;
        int top;
        int expectedTop;
    };
    // The cases cover a top far above the end, a top already near the end, a top that would land
    // on the first free row, and the clamp at row 1.
    const Case cases[] = {
        {100, 1, 86},    // 101 - 15 = 86 becomes the top row
        {100, 90, 90},   // already near the end
        {50, 50, 36},    // the top row would be the first free one: up by 14 rows
        {10, 10, 1},     // up by at most 14, never above row 1
        {1, 1, 1},
    };
    for (const auto& c : cases) {
        marking_list::ListDocument document;
        fillNumbered(document, c.rows);
        // The selected row and the current top are passed in; the new top row comes back in the
        // result.
        const auto result = marking_list::deleteLastRow(document, 1, c.top);
        EXPECT_EQ(result.topVisibleRow, c.expectedTop) << c.rows << " rows, top " << c.top;
    }
}

TEST(RowCommands, DeleteAllThenUndoAndRedo)
{
    marking_list::ListDocument document;
    fill(document, {"A", "B", "C"});
    document.stringInsertMode = true;
    document.fullWidthMode = true;
    // 2 is the selected row, which undo later hands back as selectRow.
    const auto result = marking_list::deleteAllRows(document, 2);
    EXPECT_TRUE(result.deleted);
    // Leaving string insert mode is reported in the result as well as cleared on the document.
    EXPECT_TRUE(result.stringInsertSwitchedOff);
    EXPECT_FALSE(document.stringInsertMode);
    EXPECT_FALSE(document.fullWidthMode);
    EXPECT_TRUE(document.list.isEmpty());
    EXPECT_TRUE(document.history.undoEnabled());
    EXPECT_FALSE(document.history.redoEnabled());

    auto restored = marking_list::undo(document, 1, 1);
    EXPECT_EQ(restored.outcome, UndoOutcome::Restored);
    EXPECT_EQ(markingTexts(document), (Texts{"A", "B", "C"}));
    EXPECT_EQ(restored.selectRow, 2);  // the row selected before the delete
    EXPECT_FALSE(document.history.undoEnabled());   // one level only
    EXPECT_TRUE(document.history.redoEnabled());
    // With its one level used up, a second undo reports NotOffered.
    EXPECT_EQ(marking_list::undo(document, 1, 1).outcome, UndoOutcome::NotOffered);

    // Redo repeats the delete and hands the undo back, so undo and redo alternate.
    restored = marking_list::redo(document, 1, 1);
    EXPECT_EQ(restored.outcome, UndoOutcome::Restored);
    EXPECT_TRUE(document.list.isEmpty());
    EXPECT_TRUE(document.history.undoEnabled());
    EXPECT_FALSE(document.history.redoEnabled());
    EXPECT_EQ(marking_list::redo(document, 1, 1).outcome, UndoOutcome::NotOffered);
}

TEST(RowCommands, DeleteAllOnAnEmptyListDoesNothing)
{
    marking_list::ListDocument document;
    // With nothing to delete, no undo image is taken and undo stays off.
    EXPECT_FALSE(marking_list::deleteAllRows(document, 1).deleted);
    EXPECT_FALSE(document.history.undoEnabled());
}

TEST(RowCommands, InsertRowsPushesTheRowsBelowDown)
{
    marking_list::ListDocument document;
    fill(document, {"A", "B", "C"});
    // CellRange reads left, top, right, bottom. Rows 2 to 3 give two empty rows in front of "B".
    ASSERT_EQ(marking_list::insertRows(document, CellRange{1, 2, 3, 3}), InsertRowsOutcome::Inserted);
    EXPECT_EQ(markingTexts(document), (Texts{"A", "", "", "B", "C"}));
    // Three rows plus two inserted make five, so the first free row is 6.
    EXPECT_EQ(document.list.nextFreeRow(), 6);
    marking_list::undo(document, 1, 1);
    EXPECT_EQ(markingTexts(document), (Texts{"A", "B", "C"}));
}

TEST(RowCommands, InsertRowsNeverPushesARowPastRowThousand)
{
    marking_list::ListDocument document;
    fillNumbered(document, 999);
    // Two rows would push row 999 out; one still fits.
    EXPECT_EQ(marking_list::insertRows(document, CellRange{1, 5, 1, 6}),
              InsertRowsOutcome::WouldPushRowsOut);
    // The refused insert leaves the list untouched and takes no undo image.
    EXPECT_EQ(document.list.cell(1, 999), "999");
    EXPECT_FALSE(document.history.undoEnabled());
    EXPECT_EQ(marking_list::insertRows(document, CellRange{1, 5, 1, 5}), InsertRowsOutcome::Inserted);
    // With one row inserted at row 5, the old row 999 now sits in row 1000, the last row the list
    // holds.
    EXPECT_EQ(document.list.cell(1, 1000), "999");
    EXPECT_EQ(document.list.nextFreeRow(), 1001);
    // A full list refuses even a one-row insert at its last row.
    EXPECT_EQ(marking_list::insertRows(document, CellRange{1, 1000, 1, 1000}),
              InsertRowsOutcome::WouldPushRowsOut);

    // A 3BOX count below the list is data too.
    marking_list::ListDocument three;
    three.list.setLayout(CountBoxMode::ThreeBox);
    three.list.appendRow({"A", "", "", "", ""});
    // Only row 1 has marking text, but column 4 of row 1000 is filled, so any inserted row would
    // push it out.
    three.list.setCell(4, 1000, "5");
    EXPECT_EQ(marking_list::insertRows(three, CellRange{1, 1, 1, 1}),
              InsertRowsOutcome::WouldPushRowsOut);
}

TEST(RowCommands, DeleteRowsMovesTheRestUpAndRecheckesFullWidth)
{
    marking_list::ListDocument document;
    fill(document, {"A", "", "C", "D"});
    // sj gives the full-width character in CP932. Deleting rows 2 to 3 removes the only full-width
    // text.
    document.list.setCell(1, 2, sj("漢"));
    document.fullWidthMode = true;
    marking_list::deleteRows(document, CellRange{1, 2, 1, 3});
    EXPECT_EQ(markingTexts(document), (Texts{"A", "D"}));
    // No full-width text is left after the delete, so the mode flag is cleared.
    EXPECT_FALSE(document.fullWidthMode);

    // Full-width text far down the list still counts.
    marking_list::ListDocument big;
    fillNumbered(big, 300);
    big.list.setCell(1, 250, sj("漢"));
    // The document starts with the flag off. The full-width character moves from row 250 to row
    // 249 and turns the mode on, so the recheck reaches that far down.
    marking_list::deleteRows(big, CellRange{1, 1, 1, 1});
    EXPECT_TRUE(big.fullWidthMode);
    EXPECT_EQ(big.list.cell(1, 249), sj("漢"));
}

TEST(RowCommands, ReverseAndUndo)
{
    marking_list::ListDocument document;
    // An empty list has nothing to reverse and returns false.
    EXPECT_FALSE(marking_list::reverseRows(document, 1));
    document.list.setLayout(CountBoxMode::ThreeBox);
    document.list.appendRow({"A", "1", "", "", "F"});
    document.list.appendRow({"B", "2", "", "", ""});
    document.list.appendRow({"C", "3", "4", "5", "1"});
    ASSERT_TRUE(marking_list::reverseRows(document, 1));
    EXPECT_EQ(markingTexts(document), (Texts{"C", "B", "A"}));
    // Whole rows are reversed, so every column travels with its marking text.
    EXPECT_EQ(document.list.row(1), (Texts{"C", "3", "4", "5", "1"}));
    EXPECT_EQ(document.list.row(3), (Texts{"A", "1", "", "", "F"}));
    marking_list::undo(document, 1, 1);
    EXPECT_EQ(markingTexts(document), (Texts{"A", "B", "C"}));
}

TEST(RowCommands, SelectAllCoversTheLayoutsColumns)
{
    marking_list::ListDocument document;
    // An empty list has no range to select.
    EXPECT_FALSE(marking_list::selectAllRange(document).has_value());
    const std::pair<CountBoxMode, int> layouts[] = {
        {CountBoxMode::OneBox, 3}, {CountBoxMode::ThreeBox, 5}, {CountBoxMode::Text, 2}};
    for (auto [layout, right] : layouts) {
        marking_list::ListDocument s;
        s.list.setLayout(layout);
        fill(s, {"A", "B"});
        const auto range = marking_list::selectAllRange(s);
        ASSERT_TRUE(range.has_value());
        EXPECT_EQ(range->right, right);
        // The bottom is the last filled row, not the first free one.
        EXPECT_EQ(range->bottom, 2);
        EXPECT_EQ(range->top, 1);
        EXPECT_EQ(range->left, 1);
    }
}

TEST(RowCommands, StringInsertModeToggles)
{
    marking_list::ListDocument document;
    document.gridMode = marking_list::GridMode::Edit;
    // The return value tells whether the mode changed. Switching it on also ends edit mode,
    // setting gridMode to None.
    EXPECT_TRUE(marking_list::setStringInsertMode(document, true));
    EXPECT_TRUE(document.stringInsertMode);
    EXPECT_EQ(document.gridMode, marking_list::GridMode::None);
    showGeneratorUndoOnly(document);
    // Turning it on when it is already on reports no change.
    EXPECT_FALSE(marking_list::setStringInsertMode(document, true));
    EXPECT_TRUE(document.history.undoEnabled());  // turning it on again offers the generator's undo
    EXPECT_TRUE(marking_list::setStringInsertMode(document, false));
    // Turning it off when it is already off also reports no change.
    EXPECT_FALSE(marking_list::setStringInsertMode(document, false));
}

TEST(ListUndo, GeneratorUndoTakesPrecedence)
{
    marking_list::ListDocument document;
    fill(document, {"A"});
    // The snapshot ends at row 2, the first free row after the single row.
    document.history.generatorInput(document.list.snapshot(2));
    // While the generator's undo is shown, undo hands over to it and leaves the list as it is.
    const auto result = marking_list::undo(document, 1, 1);
    EXPECT_EQ(result.outcome, UndoOutcome::GeneratorUndo);
    EXPECT_EQ(markingTexts(document), Texts{"A"});
    // The list as it stands is kept as the redo image, in the history's text format.
    EXPECT_EQ(document.history.redoSnapshot(), "1\r\nA\t1\t");
}

TEST(ListUndo, WithoutAnImageUndoEmptiesTheList)
{
    marking_list::ListDocument document;
    fill(document, {"A"});
    document.history.inGridEditDone(true);  // undo offered, no undo image taken
    document.stringInsertMode = true;
    // With no image to restore, undo empties the list and reports Emptied, switching string insert
    // mode off with it.
    const auto result = marking_list::undo(document, 1, 1);
    EXPECT_EQ(result.outcome, UndoOutcome::Emptied);
    EXPECT_TRUE(result.stringInsertSwitchedOff);
    EXPECT_TRUE(document.list.isEmpty());
    EXPECT_TRUE(document.history.redoEnabled());
    // Redo brings back the list as it was before the emptying undo.
    marking_list::redo(document, 1, 1);
    EXPECT_EQ(markingTexts(document), Texts{"A"});
}

TEST(ListUndo, TextPanelUndoSelectsTheEndAndOffersNoRedo)
{
    marking_list::ListDocument document;
    fill(document, {"A", "B"});
    // The image is taken before the change, as the text panel records it.
    const std::string before = document.list.snapshot(1);
    document.list.setCell(1, 1, "X");
    document.history.textPanelChange(before);
    // An undo from the text panel selects the row after the last filled one (row 3 for two rows)
    // and takes no redo image.
    const auto result = marking_list::undo(document, 1, 1, UndoSource::TextPanel);
    EXPECT_EQ(result.outcome, UndoOutcome::Restored);
    EXPECT_EQ(document.list.cell(1, 1), "A");
    EXPECT_EQ(result.selectRow, 3);
    EXPECT_FALSE(document.history.redoEnabled());
    EXPECT_FALSE(document.history.textPanelUndoEnabled());
}

TEST(ListUndo, RestoredRowIsBroughtIntoView)
{
    struct Case {
        int select;
        int top;
        int expected;
    };
    // For a row outside the view, topRowShowing gives the selected row minus 13, floored at row 1:
    // 100 gives 87, 20 gives 7 and 10 gives 1. A row up to 13 rows below the top keeps the top.
    const Case cases[] = {
        {100, 1, 87},  // far below
        {20, 50, 7},   // above the view
        {10, 50, 1},   // above, near the start of the list
        {10, 1, 1},    // in view
        {60, 50, 50},  // in view
    };
    for (const auto& c : cases)
        EXPECT_EQ(marking_list::topRowShowing(c.select, c.top), c.expected)
            << c.select << " from " << c.top;
}
