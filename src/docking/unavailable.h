#pragma once

#include <set>

// What of the docking beside the spreadsheet the desktop does not allow, and when the user
// is told so: each reason once per run, at the moment it matters, never at every start.
namespace docking {

enum class Unavailable {
    Nothing,
    // No X11 (Wayland without XWayland): no program may place another's window or move the
    // pointer, so there is neither docking nor switching by mouse and F1.
    NoWindowAccess,
    // The spreadsheet is not running or shows no workbook: F1 has nowhere to go.
    NoSpreadsheet,
    // The spreadsheet runs and is visible, but its window is not among the desktop's (an
    // office on another display, or one drawing through Wayland itself).
    SpreadsheetWindowMissing,
    // No window manager: docking and F1 work, but windows have no frames and cannot be
    // minimised.
    NoWindowManager,
};

struct DockingConditions {
    bool windowAccess = false;    // other programs' windows and the pointer can be moved
    bool windowManager = false;   // a window manager runs
    bool spreadsheetShown = false;  // the spreadsheet says it runs and is visible
    bool spreadsheetWindowFound = false;  // the desktop found the spreadsheet's window
};

// The weightiest reason in these conditions: no window access first (nothing else can help),
// then no spreadsheet, then its window missing, then no window manager.
Unavailable unavailableReason(const DockingConditions& conditions);

// Says each reason at most once per run.
class UnavailableNotices final {
public:
    // How many DockingTimer ticks the spreadsheet may be shown before its window counts as
    // missing: the window of a workbook just opened takes a moment to appear, and the
    // desktop looks for it only once a second.
    static constexpr int kMissingWindowTicks = 60;

    // A tick of the DockingTimer: whether the spreadsheet is shown beside a visible working
    // window, and whether its window is found. True when the conditions are to be looked at
    // now, once for each showing: at once when the window is found, after
    // kMissingWindowTicks when it is not.
    bool tickAsks(bool shownBeside, bool windowFound);

    // What to tell once the spreadsheet is shown beside the program, or Nothing.
    Unavailable atShowing(const DockingConditions& conditions);
    // What to tell when F1 found no spreadsheet to move to, or Nothing: only what keeps F1
    // from working (no window manager does not).
    Unavailable atRefusedF1(const DockingConditions& conditions);

private:
    Unavailable once(Unavailable reason);

    std::set<Unavailable> told_;
    bool lookedAt_ = false;  // this showing's conditions were looked at
    int ticksShown_ = 0;
};

}  // namespace docking
