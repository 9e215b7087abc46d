#include "docking/docking_tick.h"

namespace docking {

namespace {

// Step 1: the visible working window W beside a visible spreadsheet.
void followTheMouse(const TickSituation& now, bool blue, DockingFlags& flags, TickPlan& plan)
{
    const Point p = now.pointer;
    const Rect& w = now.windowFrame;
    const int areaRight = now.workArea.right();
    const int areaBottom = now.workArea.bottom();
    const int columnLeft = areaRight - w.width;  // where the program's column begins
    const bool overSheet = p.x < w.left && p.y < areaBottom;

    // a. The spreadsheet under the program's column is docked again once the user heads
    // for it from the active program.
    if (now.spreadsheetFrame.right() > columnLeft) {
        flags.overlap = true;
        if (!now.applicationMinimised && now.windowActive && !flags.taskbarMenu && overSheet)
            plan.actions.push_back(TickAction::DockSpreadsheet);
    } else {
        flags.overlap = false;
    }

    // b. The mouse came back over the program's column: the program to the front.
    if (!flags.overlap && now.spreadsheetInFront && !flags.taskbarMenu && !now.fileDialogOpen &&
        !(blue && flags.blueList) && p.x > columnLeft && p.y < areaBottom) {
        plan.actions.push_back(TickAction::RaiseSpreadsheet);
        plan.actions.push_back(TickAction::ForceProgramToFront);
    }

    // c. The mouse is over the taskbar while the program is active.
    if (now.windowActive && p.y > areaBottom)
        plan.actions.push_back(TickAction::SetSheetLinkFlag);

    // d. The user has gone over to the spreadsheet since picking from a settings-set list.
    if (blue && !now.windowActive && flags.blueList && overSheet)
        flags.blueList = false;

    // e. The mouse left the active program towards the spreadsheet: the spreadsheet to the
    // front, with the keys that would change cells unseen made inert.
    if (now.windowActive && !flags.taskbarMenu && overSheet) {
        plan.actions.push_back(TickAction::SetSheetLinkFlag);
        plan.actions.push_back(TickAction::RaiseSpreadsheet);
        plan.actions.push_back(TickAction::MakeSheetKeysInert);
    }
}

}  // namespace

TickPlan dockingTick(const TickSituation& now, DockingFlags& flags, bool screenChanged)
{
    TickPlan plan;
    const bool aWindowVisible = now.orangeVisible || now.blueVisible;
    const bool blue = !now.orangeVisible && now.blueVisible;

    if (screenChanged) {
        if (now.spreadsheetVisible && aWindowVisible) {
            plan.dockingRect = dockingRect(now.workArea, now.windowFrame);
            followTheMouse(now, blue, flags, plan);
        }
        // 2. While the user is in the spreadsheet, a busy spreadsheet stops the timer.
        if (now.spreadsheetVisible && !now.applicationActive && aWindowVisible)
            plan.actions.push_back(TickAction::ProbeActiveCell);
    }

    // 3. The first tick that sees a workbook after one was opened links it.
    if (now.spreadsheetVisible && aWindowVisible && !now.linked) {
        plan.dockingRect = dockingRect(now.workArea, now.windowFrame);
        plan.actions.push_back(TickAction::LinkFirstWorkbook);
    }

    // 4. Blue mode was left at the last tick: the orange-mode window comes back.
    if (flags.blueReturn && !aWindowVisible)
        plan.actions.push_back(TickAction::ReturnToOrange);

    // 5.
    flags.blueReturn = blue;
    return plan;
}

TickPlan DockingTicker::tick(const TickSituation& now, DockingFlags& flags)
{
    const bool changed =
        !last_ || !(last_->situation == now) || !(last_->flags == flags);
    TickPlan plan = dockingTick(now, flags, changed);
    // Flags set from outside between two ticks (by the hook, the blue window's lists) count
    // as a change at the next one.
    last_ = Seen{now, flags};
    return plan;
}

}  // namespace docking
