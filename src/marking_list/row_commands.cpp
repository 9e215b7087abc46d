/*
 * Carries out the list's row commands on the document. Each command that changes the list brackets
 * its edits with keepUndo before and changeDone after, so one undo restores the whole command. A
 * command that has nothing to do, or refuses, returns before keepUndo and takes no undo image.
 * Commands that move rows keep NextFreeRow in step, either by recomputing it from the cells or by
 * setting it directly where the new end is known.
 */
#include "marking_list/row_commands.h"

#include "marking_list/list_document.h"
#include "marking_list/list_undo.h"

#include <algorithm>
#include <string>
#include <vector>

namespace marking_list {

namespace {
constexpr int kRowsKeptAboveEnd = 15;
constexpr int kMaxScrollBack = 14;
}  // namespace

DeleteLastRowResult deleteLastRow(ListDocument& document, int selectionTop, int topVisibleRow)
{
    DeleteLastRowResult result;
    result.topVisibleRow = topVisibleRow;
    MarkingList& list = document.list;
    // On an empty list nothing is deleted, but the generator's undo is still hidden.
    if (list.isEmpty()) {
        document.history.hideGeneratorUndo();
        return result;
    }

    keepUndo(document, selectionTop);
    int top = topVisibleRow;
    // Scrolls so that the end stays in view. With NextFreeRow 40 and the top at 10, the top moves
    // to 25, which keeps the last 15 rows before the end shown.
    if (list.nextFreeRow() - kRowsKeptAboveEnd >= top)
        top = list.nextFreeRow() - kRowsKeptAboveEnd;
    const int last = list.nextFreeRow() - 1;
    list.setRow(last, {});
    list.setNextFreeRow(last);
    if (list.isEmpty()) {
        document.fullWidthMode = false;
        top = 1;
        result.listNowEmpty = true;
    }
    // With the top at row 39 and row 39 the last row, deleting that row leaves NextFreeRow 39 at
    // the top. The view then moves back 14 rows to row 25, never above row 1.
    if (top == list.nextFreeRow() && top > 1)
        top = std::max(1, top - kMaxScrollBack);

    changeDone(document, selectionTop);
    result.deleted = true;
    result.topVisibleRow = top;
    return result;
}

DeleteAllResult deleteAllRows(ListDocument& document, int selectionTop)
{
    DeleteAllResult result;
    if (document.list.isEmpty())
        return result;
    keepUndo(document, selectionTop);
    document.list.clear();
    document.fullWidthMode = false;
    result.stringInsertSwitchedOff = document.stringInsertMode;
    document.stringInsertMode = false;
    changeDone(document, 1);
    result.deleted = true;
    return result;
}

InsertRowsOutcome insertRows(ListDocument& document, const CellRange& selection)
{
    MarkingList& list = document.list;
    const int first = std::clamp(selection.top, 1, MarkingList::kRows);
    // The count is clamped so that the inserted rows end at row 1000 at the latest. A selection
    // from row 995 spanning 10 rows inserts 6.
    const int count = std::clamp(selection.rowCount(), 1, MarkingList::kRows - first + 1);
    // Rows kRows - count + 1 .. kRows would be pushed out; any text there belongs to the list.
    for (int r = MarkingList::kRows - count + 1; r <= MarkingList::kRows; ++r)
        for (int c = 1; c <= list.columnCount(); ++c)
            if (!list.cell(c, r).empty())
                return InsertRowsOutcome::WouldPushRowsOut;

    keepUndo(document, first);
    list.insertEmptyRows(first, count);
    list.recomputeNextFreeRow();
    changeDone(document, first);
    return InsertRowsOutcome::Inserted;
}

void deleteRows(ListDocument& document, const CellRange& selection)
{
    MarkingList& list = document.list;
    const int first = std::clamp(selection.top, 1, MarkingList::kRows);
    const int count = std::clamp(selection.rowCount(), 1, MarkingList::kRows - first + 1);
    keepUndo(document, first);
    list.removeRows(first, count);
    list.recomputeNextFreeRow();
    // Full-width mode is rechecked over the rows that remain, since the removed rows may have held
    // the only full-width text.
    document.fullWidthMode = list.anyRowFullWidth();
    changeDone(document, first);
}

bool reverseRows(ListDocument& document, int selectionTop)
{
    MarkingList& list = document.list;
    if (list.isEmpty())
        return false;
    keepUndo(document, selectionTop);
    const int rows = list.rowCount();
    {
        MarkingList::Batch batch(list);
        // Every row is copied out before any is written back, so writing in place cannot overwrite
        // a row that is still to be read.
        std::vector<std::vector<std::string>> reversed;
        reversed.reserve(static_cast<size_t>(rows));
        for (int r = rows; r >= 1; --r)
            reversed.push_back(list.row(r));
        for (int r = 1; r <= rows; ++r)
            list.setRow(r, reversed[static_cast<size_t>(r - 1)]);
    }
    // The reversed rows fill the same 1..rowCount span, so the end is set directly instead of
    // being recomputed.
    list.setNextFreeRow(rows + 1);
    changeDone(document, selectionTop);
    return true;
}

std::optional<CellRange> selectAllRange(const ListDocument& document)
{
    const MarkingList& list = document.list;
    if (list.isEmpty())
        return std::nullopt;
    return CellRange{1, 1, list.columnCount(), list.rowCount()};
}

bool setStringInsertMode(ListDocument& document, bool on)
{
    // Asking for the mode already in force changes nothing. Asking to turn it on while it is on
    // makes the history offer undo.
    if (document.stringInsertMode == on) {
        if (on)
            document.history.offerGeneratorUndo();
        return false;
    }
    document.stringInsertMode = on;
    if (on && document.gridMode == GridMode::Edit)
        document.gridMode = GridMode::None;  // rows are placed by the generator now
    return true;
}

}  // namespace marking_list
