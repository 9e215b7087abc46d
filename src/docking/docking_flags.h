#pragma once

#include "docking/screen_geometry.h"

namespace docking {

// The docking flags that only the docking rules set and read. SheetLinkFlag, the linked
// flag, the printing flag and the file-dialog flag belong to the spreadsheet link and the
// commands; the rules read them and ask for SheetLinkFlag through their actions.
struct DockingFlags {
    // The spreadsheet's window reaches under the program's column.
    bool overlap = false;
    // Set by a right-button release below the work area (the taskbar's menu), cleared by a
    // right-button release inside it or any left-button release. Blocks docking and every
    // switch of the window in front.
    bool taskbarMenu = false;
    // An item was picked in a list of the blue-mode window's settings sets: the program is
    // not brought to the front until the mouse next moves over the spreadsheet while the
    // blue-mode window is inactive.
    bool blueList = false;
    // The blue-mode window alone was visible at the end of the last tick: when neither is
    // visible at the next one, orange mode is being returned to.
    bool blueReturn = false;

    friend bool operator==(const DockingFlags&, const DockingFlags&) = default;
};

// Where F1 sends the pointer: a place in the program's window and one in the spreadsheet,
// each the last place the pointer left there.
struct FocusPoints {
    Point programPoint;
    Point sheetPoint;
    friend bool operator==(const FocusPoints&, const FocusPoints&) = default;
};

// Which working window is meant.
enum class WorkingWindow { Orange, Blue };

}  // namespace docking
