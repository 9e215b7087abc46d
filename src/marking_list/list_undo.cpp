/*
 * Carries out undo and redo on the list document. UndoHistory chooses the step from the list's
 * current image, and restore puts an image back through restoreSnapshot and rechecks the
 * full-width text. A restore, an emptying or a redo then takes a new image, so that the history
 * holds the list as it now stands. keepUndo and changeDone bracket each list command, and
 * topRowShowing scrolls the grid so that the selection row is in view.
 */
#include "marking_list/list_undo.h"

#include "marking_list/list_document.h"

#include <algorithm>

namespace marking_list {

namespace {

constexpr int kRowsBelowTopShown = 14;
constexpr int kRowsAboveSelection = 13;

// Puts an image back as the list and says where the selection goes.
RestoreResult restore(ListDocument& document, const std::string& image, int topVisibleRow)
{
    RestoreResult result;
    const int named = document.list.restoreSnapshot(image);
    // The image names its own selection row. It is clamped into 1..kRows so that any value still
    // lands inside the list.
    result.selectRow = std::clamp(named, 1, MarkingList::kRows);
    result.topVisibleRow = topRowShowing(result.selectRow, topVisibleRow);
    document.fullWidthMode = document.list.examineFullWidth().fullWidth;
    return result;
}

}  // namespace

void takeSnapshot(ListDocument& document, int rowToSelect)
{
    document.history.takeSnapshot(document.list.snapshot(rowToSelect));
}

void keepUndo(ListDocument& document, int selectionTop)
{
    document.history.changeBegins(document.list.snapshot(selectionTop));
}

void changeDone(ListDocument& document, int selectionTop)
{
    document.history.changeDone(document.list.snapshot(selectionTop));
}

int topRowShowing(int selectRow, int topVisibleRow)
{
    // With the top at row 100, rows 100 to 114 count as in view. Selecting row 200 gives top 187,
    // so the row shows 14th from the top. Selecting row 5 is out of view but not past 13, so the
    // top becomes 1.
    const bool outOfView = selectRow > topVisibleRow + kRowsBelowTopShown || selectRow < topVisibleRow;
    if (outOfView && selectRow > kRowsAboveSelection)
        return selectRow - kRowsAboveSelection;
    if (selectRow < topVisibleRow)
        return 1;  // a row near the top: show the list from its start
    return topVisibleRow;
}

RestoreResult undo(ListDocument& document, int selectionTop, int topVisibleRow, UndoSource source)
{
    UndoHistory::UndoPlan plan = document.history.undo(source, document.list.snapshot(selectionTop));
    RestoreResult result;
    switch (plan.step) {
    case UndoHistory::UndoStep::NotOffered: return {};
    case UndoHistory::UndoStep::GeneratorUndo:
        return {UndoOutcome::GeneratorUndo, selectionTop, topVisibleRow, false};
    case UndoHistory::UndoStep::Restore:
        result = restore(document, plan.image, topVisibleRow);
        result.outcome = UndoOutcome::Restored;
        // From the text panel the selection goes to the first free row, kept within the last row,
        // instead of the row the image named.
        if (source == UndoSource::TextPanel) {
            result.selectRow = std::min(document.list.nextFreeRow(), MarkingList::kRows);
            result.topVisibleRow = topRowShowing(result.selectRow, topVisibleRow);
        }
        break;
    // With no undo image left, undo empties the list, clears full-width mode, switches string
    // insert mode off, and reports whether that mode was on.
    case UndoHistory::UndoStep::Empty:
        document.list.clear();
        document.fullWidthMode = false;
        result.outcome = UndoOutcome::Emptied;
        result.stringInsertSwitchedOff = document.stringInsertMode;
        document.stringInsertMode = false;
        break;
    }
    // The list as it now stands becomes the history's current image, naming the new selection row.
    takeSnapshot(document, result.selectRow);
    return result;
}

RestoreResult redo(ListDocument& document, int selectionTop, int topVisibleRow)
{
    const std::optional<std::string> image = document.history.redo(document.list.snapshot(selectionTop));
    if (!image)
        return {};
    RestoreResult result = restore(document, *image, topVisibleRow);
    result.outcome = UndoOutcome::Restored;
    takeSnapshot(document, result.selectRow);
    return result;
}

}  // namespace marking_list
