#pragma once

#include "docking/docking_flags.h"
#include "docking/screen_geometry.h"

#include <optional>
#include <vector>

// The DockingTimer's tick (every 50 ms, in both modes): the spreadsheet's window kept beside
// the visible working window, the window in front following the mouse, the first link after
// a workbook was opened, and the return from blue mode. The tick only decides; the window
// wiring carries out its actions in their order (see tick_run.h).
namespace docking {

// What a tick sees, read from the desktop and the program's own windows without asking the
// spreadsheet anything. All positions in device pixels.
struct TickSituation {
    Point pointer;
    Rect workArea;

    bool orangeVisible = false;
    bool blueVisible = false;
    // The frame of the visible working window (the orange one when both are).
    Rect windowFrame;
    // The visible working window is the active window; for the orange-mode window the
    // column-width dialog must not be shown either.
    bool windowActive = false;
    bool applicationActive = false;
    bool applicationMinimised = false;

    // The spreadsheet's main window is there and shown.
    bool spreadsheetVisible = false;
    Rect spreadsheetFrame;
    bool spreadsheetInFront = false;

    bool fileDialogOpen = false;  // an open or save dialog of the program is shown
    bool linked = false;          // the first link after opening a workbook is done

    friend bool operator==(const TickSituation&, const TickSituation&) = default;
};

enum class TickAction {
    // Move and size the spreadsheet's window to the plan's docking rectangle and show it.
    DockSpreadsheet,
    // Bring the spreadsheet's window to the front.
    RaiseSpreadsheet,
    // Bring the visible working window to the front and give it the keyboard, also when
    // another program is in front.
    ForceProgramToFront,
    // Docked and linked: while on, the spreadsheet refuses the user's own workbook closes.
    SetSheetLinkFlag,
    // Backspace, Delete and F1 to F12 do nothing inside the spreadsheet.
    MakeSheetKeysInert,
    // Read the active cell's value; a failure means the spreadsheet is busy (a cell being
    // edited): F1 is made inert there and the timer stops.
    ProbeActiveCell,
    // Link the active workbook and sheet: activate the sheet, dock the spreadsheet, maximise
    // its active window, fill the sheet box, bring the program to the front and (orange) follow
    // the active cell; then the linked flag and SheetLinkFlag go on.
    LinkFirstWorkbook,
    // Show the orange-mode window, force it to the front, take over the blue-mode window's
    // table choice, work length and feed correction, and focus the wire text.
    ReturnToOrange,
};

struct TickPlan {
    std::vector<TickAction> actions;
    Rect dockingRect;  // where DockSpreadsheet puts the spreadsheet's window

    bool empty() const { return actions.empty(); }
};

// One tick. `screenChanged` is false when the tick sees exactly what the last one saw, with
// the same flags: the steps that follow the mouse then have nothing new to do and are left
// out, so that a quiet screen costs no call into the spreadsheet. The flags of the docking
// rules are updated here.
TickPlan dockingTick(const TickSituation& now, DockingFlags& flags, bool screenChanged = true);

// Ticks in a row: remembers what the last tick saw, for `screenChanged`.
class DockingTicker final {
public:
    TickPlan tick(const TickSituation& now, DockingFlags& flags);
    // The timer was started again: the next tick does every step.
    void restart() { last_.reset(); }

private:
    struct Seen {
        TickSituation situation;
        DockingFlags flags;
    };
    std::optional<Seen> last_;
};

}  // namespace docking
