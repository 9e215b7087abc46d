#pragma once

#include "marking_list/grid_mode.h"
#include "marking_list/marking_list.h"
#include "marking_list/undo_history.h"

namespace marking_list {

// The marking list as the orange-mode window edits it: the rows with NextFreeRow, what the
// full-width pass found in them, the undo history and the modes that decide how the grid
// and the generator place text. One per program; the grid, the generator and the list
// commands work on it.
struct ListDocument {
    MarkingList list;
    bool fullWidthMode = false;     // FullWidthMode: the list holds full-width text
    bool numberingPresent = false;  // a "【" in the rows the full-width pass examined
    UndoHistory history;
    GridMode gridMode = GridMode::None;
    bool stringInsertMode = false;
};

}  // namespace marking_list
