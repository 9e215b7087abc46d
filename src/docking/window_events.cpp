/*
 * Turns window and power events into sets of steps that the window wiring carries out. The only
 * state touched here is the DockingFlags passed in, which onRestore and onActivation change
 * directly instead of returning.
 */
#include "docking/window_events.h"

namespace docking {

MinimiseSteps onMinimise(bool spreadsheetVisible, bool workingWindowVisible, const Rect& workArea)
{
    MinimiseSteps steps;
    if (spreadsheetVisible && workingWindowVisible) {
        steps.stopRowCursorTimer = true;
        steps.spreadsheetTakesWorkArea = true;
        steps.spreadsheetRect = wholeWorkArea(workArea);
    }
    return steps;
}

RestoreSteps onRestore(WorkingWindow window, bool spreadsheetVisible, bool windowVisible,
                       const Rect& workArea, const Rect& windowFrame, DockingFlags& flags)
{
    RestoreSteps steps;
    // Redocking needs the overlap flag set; the orange window clears the flag whether or not a
    // redock happened, while the blue window leaves it as it was.
    if (spreadsheetVisible && flags.overlap && windowVisible) {
        steps.redock = true;
        steps.dockingRect = dockingRect(workArea, windowFrame);
    }
    if (window == WorkingWindow::Orange)
        flags.overlap = false;
    return steps;
}

ActivationSteps onActivation(const ActivationSituation& situation, DockingFlags& flags)
{
    ActivationSteps steps;
    if (situation.blueVisible) {
        flags.blueList = false;
        steps.resetBlueSheetMemory = true;
    }
    if (situation.orangeVisible) {
        steps.startStateRefreshTimer = true;
        // The row cursor timer stays off while the grid has focus or a grid or string-insert mode
        // is on.
        steps.startRowCursorTimer = !situation.gridModeOrStringInsert && !situation.gridFocused;
        steps.resetOrangeSheetMemory = true;
    }
    // Probing and starting docking need the spreadsheet and at least one working window;
    // startDocking is false while the timer already runs, so an activation does not restart it.
    const bool aWindowVisible = situation.orangeVisible || situation.blueVisible;
    if (situation.spreadsheetVisible && aWindowVisible) {
        steps.probe = true;
        steps.startDocking = !situation.dockingRunning;
    }
    // The hook follows only the spreadsheet's visibility, whatever the working windows show.
    steps.installHook = situation.spreadsheetVisible;
    return steps;
}

bool dockingStarts(DockingStart reason, bool printing)
{
    switch (reason) {
    case DockingStart::OrangeShown:
    case DockingStart::SheetChange:
    case DockingStart::HookMove:
        return !printing;
    case DockingStart::Activation:
    case DockingStart::Resume:
    case DockingStart::LeaveBlueMode:
        return true;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

PowerSteps onPowerChange(PowerChange change)
{
    PowerSteps steps;
    // Any change but Suspending, that is Resumed, starts docking instead.
    if (change == PowerChange::Suspending)
        steps.stopTimers = true;
    else
        steps.startDocking = true;
    return steps;
}

}  // namespace docking
