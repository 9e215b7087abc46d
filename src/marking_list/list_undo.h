#pragma once

#include "marking_list/undo_history.h"

namespace marking_list {

struct ListDocument;

// Undo and redo carried out on the list: the history (UndoHistory) says what to do, these
// put the images back and take the list's image afterwards, with its selection row.

// Takes the list's image now, naming `rowToSelect` as the row to select after a restore.
void takeSnapshot(ListDocument& document, int rowToSelect);

// Before a change: the image of the list as it is becomes the undo image.
void keepUndo(ListDocument& document, int selectionTop);
// After a change: a new image is taken (and asked for again at the next repaint); undo is
// offered, redo is not, and the generator's own undo is hidden.
void changeDone(ListDocument& document, int selectionTop);

enum class UndoOutcome {
    NotOffered,          // "元に戻す" is disabled: nothing happens
    GeneratorUndo,       // the generator's "取消" is shown: the caller presses it instead
    Restored,            // the undo image was put back
    Emptied,             // there was no undo image: the list was emptied
};

struct RestoreResult {
    UndoOutcome outcome = UndoOutcome::NotOffered;
    int selectRow = 1;      // row to put the selection on (column 1)
    int topVisibleRow = 1;  // the grid's top visible row afterwards
    bool stringInsertSwitchedOff = false;
};

// "元に戻す". `topVisibleRow` is the grid's top visible row before.
RestoreResult undo(ListDocument& document, int selectionTop, int topVisibleRow,
                   UndoSource source = UndoSource::Command);
// "やり直し".
RestoreResult redo(ListDocument& document, int selectionTop, int topVisibleRow);

// The top visible row after the selection went to row `selectRow`: rows far from the view
// are brought into it.
int topRowShowing(int selectRow, int topVisibleRow);

}  // namespace marking_list
