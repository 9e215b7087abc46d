#pragma once

#include "docking/docking_flags.h"
#include "docking/screen_geometry.h"

#include <optional>

// Moving the keyboard between the program and the spreadsheet by F1, and what the input
// hook does with the events of other programs. Positions in device pixels.
namespace docking {

// How long F1 in a working window is not taken again after moving the pointer (the
// SwitchGuardTimer), so a repeated F1 does not bounce the pointer back and forth.
inline constexpr int kSwitchGuardMs = 1500;

// The points F1 starts from when a working window is shown: in the window 10 pixels from its
// left edge, and in the spreadsheet just left of the orange-mode window or, for the narrow
// blue-mode window, well into the sheet (590 pixels from the screen's right edge).
FocusPoints initialFocusPoints(WorkingWindow window, int windowLeft, int screenWidth);

// F1 in a working window: where the pointer goes (SheetPoint), or nothing when the
// spreadsheet is not visible or the SwitchGuardTimer runs. A pointer inside the window is
// remembered as ProgramPoint first. The caller moves the pointer and starts the
// SwitchGuardTimer; the next tick of the DockingTimer brings the spreadsheet to the front.
std::optional<Point> moveToSheet(FocusPoints& points, Point pointer, const Rect& windowFrame,
                                 bool spreadsheetVisible, bool guardRunning);

// An event of the input hook, with the pointer's position when it happened.
enum class HookEventKind { F1Press, PointerMove, LeftRelease, RightRelease };
struct HookEvent {
    HookEventKind kind = HookEventKind::PointerMove;
    Point pointer;
};

struct HookSituation {
    Rect workArea;
    // The visible working window's frame; none while neither is visible.
    std::optional<Rect> windowFrame;
    bool spreadsheetInFront = false;
    bool applicationMinimised = false;
    bool dockingRunning = false;
    bool layoutDialogShown = false;  // the column-width dialog
    bool sheetLinkFlag = false;
    bool printing = false;
};

struct HookResponse {
    std::optional<Point> moveCursorTo;
    bool startDockingTimer = false;
    friend bool operator==(const HookResponse&, const HookResponse&) = default;
};

// F1 inside the spreadsheet sends the pointer back to ProgramPoint (remembering where it was
// in the sheet as SheetPoint); the next tick brings the program to the front. A pointer
// moving while the spreadsheet is in front starts a stopped DockingTimer when it is over the
// program's column. Button releases keep the taskbar-menu flag.
HookResponse onHookEvent(const HookEvent& event, const HookSituation& situation,
                         DockingFlags& flags, FocusPoints& points);

}  // namespace docking
