#pragma once

#include "docking/docking_flags.h"
#include "docking/screen_geometry.h"

// What minimising, restoring and activating the program, power events and the other starts
// of the DockingTimer do to the docking. The window wiring carries out the steps.
namespace docking {

struct MinimiseSteps {
    bool stopRowCursorTimer = false;
    // The spreadsheet gets `spreadsheetRect` (the whole work area) and its active window is
    // maximised; failures are ignored.
    bool spreadsheetTakesWorkArea = false;
    Rect spreadsheetRect;
};
MinimiseSteps onMinimise(bool spreadsheetVisible, bool workingWindowVisible, const Rect& workArea);

struct RestoreSteps {
    // Dock the spreadsheet beside the window again and force the program to the front.
    bool redock = false;
    Rect dockingRect;
};
// The working window is shown again after the program was minimised. The orange-mode window
// clears the overlap flag afterwards.
RestoreSteps onRestore(WorkingWindow window, bool spreadsheetVisible, bool windowVisible,
                       const Rect& workArea, const Rect& windowFrame, DockingFlags& flags);

struct ActivationSituation {
    bool orangeVisible = false;
    bool blueVisible = false;
    bool gridModeOrStringInsert = false;  // a grid mode or string-insert mode is on
    bool gridFocused = false;
    bool spreadsheetVisible = false;
    bool dockingRunning = false;
};

// In this order: the window's own resets and timers; then, when `probe`, the active cell is
// read and a failure skips the rest; then the DockingTimer is started when `startDocking`
// (which clears the printing flag); then the input hook is installed or removed.
struct ActivationSteps {
    bool resetBlueSheetMemory = false;  // the blue-list flag is cleared along with it
    bool startStateRefreshTimer = false;
    bool startRowCursorTimer = false;
    bool resetOrangeSheetMemory = false;
    bool probe = false;
    bool startDocking = false;
    bool installHook = false;  // else the hook is removed
};
ActivationSteps onActivation(const ActivationSituation& situation, DockingFlags& flags);

// Why the DockingTimer would start.
enum class DockingStart {
    OrangeShown,    // the orange-mode window became visible
    Activation,     // the program was activated (clears the printing flag)
    SheetChange,    // a cell of the sheet changed
    HookMove,       // the pointer moved over the program's column while the spreadsheet led
    Resume,         // the computer woke up
    LeaveBlueMode,  // the blue-mode window hid itself for the orange-mode window
};
// Printing holds the timer back, except where activation or waking up start it. Leaving blue
// mode always starts it: only its tick shows the orange-mode window again, and a timer left
// stopped by a spreadsheet error or by printing would leave no window on the screen.
bool dockingStarts(DockingStart reason, bool printing);

enum class PowerChange { Suspending, Resumed };
struct PowerSteps {
    // The DockingTimer, the row-cursor, state-refresh, spreadsheet-follow and marker timers
    // of the orange-mode window and the blue-mode window's timer.
    bool stopTimers = false;
    bool startDocking = false;
};
PowerSteps onPowerChange(PowerChange change);

}  // namespace docking
