/*
 * These rules move the pointer between the program and the spreadsheet for F1 and react to the
 * input hook's events. They only update the shared docking flags and focus points and return what
 * the caller must do, without touching any window themselves.
 */
#include "docking/focus_moves.h"

namespace docking {

FocusPoints initialFocusPoints(WorkingWindow window, int windowLeft, int screenWidth)
{
    // Both start points share this height; e.g. an orange window at left 1500 gives ProgramPoint
    // (1510, 380) and SheetPoint (1490, 380), and a blue one on a 1920-wide screen gives
    // SheetPoint (1330, 380).
    constexpr int kPointY = 380;
    if (window == WorkingWindow::Orange)
        return {{windowLeft + 10, kPointY}, {windowLeft - 10, kPointY}};
    return {{windowLeft + 10, kPointY}, {screenWidth - 590, kPointY}};
}

std::optional<Point> moveToSheet(FocusPoints& points, Point pointer, const Rect& windowFrame,
                                 bool spreadsheetVisible, bool guardRunning)
{
    if (!spreadsheetVisible || guardRunning)
        return std::nullopt;
    // Only a pointer right of the window's left edge and above its bottom replaces ProgramPoint;
    // from anywhere else the last one is kept.
    if (pointer.x > windowFrame.left && pointer.y < windowFrame.bottom())
        points.programPoint = pointer;
    return points.sheetPoint;
}

HookResponse onHookEvent(const HookEvent& event, const HookSituation& situation,
                         DockingFlags& flags, FocusPoints& points)
{
    HookResponse response;
    const Point p = event.pointer;
    switch (event.kind) {
    case HookEventKind::F1Press:
        if (situation.spreadsheetInFront && situation.windowFrame &&
            !situation.applicationMinimised) {
            const Rect& w = *situation.windowFrame;
            // SheetPoint changes only when F1 came with the pointer over the sheet, left of the
            // window, but the pointer is sent to ProgramPoint either way.
            if (p.x < w.left && p.y < w.bottom())
                points.sheetPoint = p;
            response.moveCursorTo = points.programPoint;
        }
        break;
    case HookEventKind::PointerMove:
        if (situation.spreadsheetInFront && situation.windowFrame && !situation.dockingRunning &&
            !situation.layoutDialogShown && !flags.taskbarMenu && situation.sheetLinkFlag &&
            !situation.printing && p.x > situation.windowFrame->left)
            response.startDockingTimer = true;
        break;
    case HookEventKind::RightRelease: {
        const bool onTaskbar = p.y > situation.workArea.bottom();
        // A release below the work area sets the flag and one inside it clears it; e.g. y 1050
        // under a work area whose bottom is 1040 sets it.
        if (onTaskbar || flags.taskbarMenu)
            flags.taskbarMenu = onTaskbar;
        break;
    }
    case HookEventKind::LeftRelease:
        flags.taskbarMenu = false;
        break;
    }
    return response;
}

}  // namespace docking
