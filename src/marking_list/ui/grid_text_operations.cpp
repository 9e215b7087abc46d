/*
 * Runs the panel operations on the selected cells. Each operation snapshots the list from the
 * selection's top row, runs the shared text operation, then passes the result to finishOperation.
 * finishOperation records the snapshot in the history only when the result is neither MissingInput
 * nor NotFound, then repaints and reports the number of changed cells. panelUndo restores through
 * the text-panel undo source, and convertToHalfWidth records the whole list before converting it.
 */
#include "marking_list/ui/grid_modes.h"

#include "marking_list/list_undo.h"
#include "marking_list/text_operations.h"
#include "marking_list/ui/line_break_panel.h"
#include "marking_list/ui/marking_grid.h"
#include "marking_list/ui/mode_messages.h"
#include "platform/dialogs.h"

#include <algorithm>

// The grid modes' text operations on the selected cells (replace, delete, insert, the bulk
// line breaks), their undo, and "半角変換" of the whole list.
namespace marking_list::ui {

TargetCells GridModes::selectedCells() const
{
    const QModelIndexList selected = parts_.grid->selectionModel()->selectedIndexes();
    TargetCells cells;
    cells.column = std::max(parts_.grid->selectionLeftColumn(), 1);
    cells.topRow = parts_.grid->selectionTopRow();
    cells.bottomRow = cells.topRow;
    for (const QModelIndex& i : selected)
        cells.bottomRow = std::max(cells.bottomRow, i.row() + 1);
    return cells;
}

void GridModes::finishOperation(const TextOpResult& result, const std::string& before, const QString& notFound,
                                QString (*done)(int))
{
    QWidget* window = parts_.grid->window();
    // Missing input does nothing and records nothing, and NotFound only informs; any other status
    // counts as a change, so before goes into the history.
    if (result.status == TextOpStatus::MissingInput)
        return;
    if (result.status == TextOpStatus::NotFound) {
        dialogs_.inform(window, notFound);
        return;
    }
    document_.history.textPanelChange(before);
    parts_.grid->viewport()->update();
    Q_EMIT undoStateChanged();
    dialogs_.inform(window, done(result.changedCells));
}

void GridModes::runTextOperation(TextOperationsPanel::Operation operation)
{
    const TargetCells cells = selectedCells();
    const std::string before = document_.list.snapshot(cells.topRow);
    TextOperationsPanel* panel = parts_.textPanel;
    switch (operation) {
    case TextOperationsPanel::Operation::Replace: {
        const auto in = panel->replaceInput();
        finishOperation(replaceInCells(document_.list, cells, in.target, in.occurrence, in.replacement),
                        before,
                        messages::replaceNotFound(), &messages::replaced);
        break;
    }
    case TextOperationsPanel::Operation::Delete: {
        const auto in = panel->deleteInput();
        finishOperation(deleteInCells(document_.list, cells, in.target, in.occurrence), before,
                        messages::deleteNotFound(), &messages::deleted);
        break;
    }
    case TextOperationsPanel::Operation::Insert: {
        const InsertRequest in = panel->insertInput();
        // The keyword not-found message is used only when the keyword way was chosen and a keyword
        // was given.
        const bool byKeyword = in.byKeyword && !in.keyword.empty();
        finishOperation(insertInCells(document_.list, cells, in), before,
                        byKeyword ? messages::keywordNotFound() : messages::positionNotFound(), &messages::inserted);
        break;
    }
    }
}

void GridModes::runBulkLineBreak()
{
    const TargetCells cells = selectedCells();
    const std::string before = document_.list.snapshot(cells.topRow);
    finishOperation(
        insertLineBreaks(document_.list, cells.topRow, cells.bottomRow, parts_.lineBreakPanel->request()),
                    before, messages::lineBreakNotFound(), &messages::lineBreaksInserted);
}

void GridModes::panelUndo()
{
    MarkingGrid* grid = parts_.grid;
    const RestoreResult result =
        undo(document_, grid->selectionTopRow(), grid->topVisibleRow(), UndoSource::TextPanel);
    // NotOffered leaves the grid untouched; otherwise the selection and scroll position are set to
    // what the undo computed.
    if (result.outcome == UndoOutcome::NotOffered)
        return;
    grid->selectCell(1, result.selectRow);
    grid->setTopVisibleRow(result.topVisibleRow);
    Q_EMIT undoStateChanged();
}

void GridModes::convertToHalfWidth()
{
    // The snapshot starts at nextFreeRow and is recorded before the list changes, so undo can
    // bring the full-width text back.
    document_.history.changeDoneBeforeRepaint(document_.list.snapshot(document_.list.nextFreeRow()));
    convertListToHalfWidth(document_.list);
    parts_.grid->viewport()->update();
    Q_EMIT undoStateChanged();
    if (backToGenerator_)
        backToGenerator_();
}

}  // namespace marking_list::ui
