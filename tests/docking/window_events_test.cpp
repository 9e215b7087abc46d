/*
 * Tests the rules for window events: minimising, restoring, activation, what may start the docking
 * timer, and suspend and resume. Each rule returns a struct of steps for the caller to carry out,
 * and onRestore and onActivation also update DockingFlags in place. The cases use a 1366x728 work
 * area with the orange frame at its right edge, as the focus tests do.
 */
#include "docking/window_events.h"

#include <gtest/gtest.h>

namespace {

using docking::ActivationSituation;
using docking::DockingFlags;
using docking::DockingStart;
using docking::PowerChange;
using docking::Rect;
using docking::WorkingWindow;

constexpr Rect kArea{0, 0, 1366, 728};
constexpr Rect kOrangeFrame{816, 0, 550, 728};

TEST(WindowEvents, MinimiseGivesTheSpreadsheetTheWholeWorkArea)
{
    // The spreadsheet takes the whole area, and the row-cursor timer stops, only when both the
    // spreadsheet and the window are there.
    const auto steps = docking::onMinimise(true, true, kArea);
    EXPECT_TRUE(steps.stopRowCursorTimer);
    EXPECT_TRUE(steps.spreadsheetTakesWorkArea);
    EXPECT_EQ(steps.spreadsheetRect, kArea);
    for (const auto& [sheet, window] : {std::pair{false, true}, {true, false}, {false, false}}) {
        const auto none = docking::onMinimise(sheet, window, kArea);
        EXPECT_FALSE(none.spreadsheetTakesWorkArea || none.stopRowCursorTimer);
    }
}

TEST(WindowEvents, RestoreDocksAgainWhereTheSpreadsheetOverlaps)
{
    // While minimised the ticks found the spreadsheet over the whole area: overlap is on.
    DockingFlags flags;
    flags.overlap = true;
    // Restoring orange docks the sheet left of the frame (width 816 = frame left 816 − area left
    // 0) and clears the overlap flag.
    auto steps = docking::onRestore(WorkingWindow::Orange, true, true, kArea, kOrangeFrame, flags);
    EXPECT_TRUE(steps.redock);
    EXPECT_EQ(steps.dockingRect, (Rect{0, 0, 816, 728}));
    EXPECT_FALSE(flags.overlap);

    // The blue-mode window leaves the flag to the next tick.
    flags.overlap = true;
    // The blue frame starts at 1166, so the rectangle is 1166 wide, and overlap stays set.
    steps = docking::onRestore(WorkingWindow::Blue, true, true, kArea, {1166, 0, 200, 728}, flags);
    EXPECT_EQ(steps.dockingRect, (Rect{0, 0, 1166, 728}));
    EXPECT_TRUE(flags.overlap);

    // No overlap, no spreadsheet or no window: nothing is moved.
    for (const auto& [overlap, sheet, window] :
         {std::tuple{false, true, true}, {true, false, true}, {true, true, false}}) {
        // Each case removes one of the three conditions redocking needs.
        flags.overlap = overlap;
        EXPECT_FALSE(
            docking::onRestore(WorkingWindow::Blue, sheet, window, kArea, kOrangeFrame, flags).redock);
    }
}

TEST(WindowEvents, Activation)
{
    DockingFlags flags;
    // Set beforehand to show that orange's activation leaves it alone.
    flags.blueList = true;

    ActivationSituation orange;
    orange.orangeVisible = true;
    orange.spreadsheetVisible = true;
    // With orange and the spreadsheet visible, every step is on except resetting blue's sheet
    // memory.
    auto steps = docking::onActivation(orange, flags);
    EXPECT_TRUE(steps.startStateRefreshTimer && steps.startRowCursorTimer &&
                steps.resetOrangeSheetMemory && steps.probe && steps.startDocking &&
                steps.installHook);
    EXPECT_FALSE(steps.resetBlueSheetMemory);
    EXPECT_TRUE(flags.blueList);  // only the blue-mode window's activation clears it

    // A focused grid and a running docking timer suppress the row-cursor timer and a new docking
    // start, but the probe still runs.
    orange.gridFocused = true;
    orange.dockingRunning = true;
    steps = docking::onActivation(orange, flags);
    EXPECT_FALSE(steps.startRowCursorTimer);
    EXPECT_FALSE(steps.startDocking);
    EXPECT_TRUE(steps.probe);
    orange.gridFocused = false;
    // Grid mode or string insert alone also keeps the row-cursor timer off.
    orange.gridModeOrStringInsert = true;
    EXPECT_FALSE(docking::onActivation(orange, flags).startRowCursorTimer);

    ActivationSituation blue;
    // Blue activation without a spreadsheet resets blue's sheet memory, clears blueList, starts
    // nothing and drops the hook.
    blue.blueVisible = true;
    steps = docking::onActivation(blue, flags);
    EXPECT_TRUE(steps.resetBlueSheetMemory);
    EXPECT_FALSE(flags.blueList);
    EXPECT_FALSE(steps.startStateRefreshTimer || steps.probe || steps.startDocking);
    EXPECT_FALSE(steps.installHook);  // no spreadsheet: the hook goes

    // A visible spreadsheet with neither window visible keeps the hook but starts nothing.
    ActivationSituation between;
    // With only the spreadsheet visible, no window's steps apply.
    between.spreadsheetVisible = true;
    steps = docking::onActivation(between, flags);
    EXPECT_TRUE(steps.installHook);
    EXPECT_FALSE(steps.probe || steps.startDocking);
}

TEST(WindowEvents, WhatStartsTheDockingTimer)
{
    // whilePrinting is the expected answer while printing. Every reason starts docking when not
    // printing, and the first three are held back by printing.
    struct Case {
        DockingStart reason;
        bool whilePrinting;
    } cases[] = {
        {DockingStart::OrangeShown, false}, {DockingStart::SheetChange, false},
        {DockingStart::HookMove, false},    {DockingStart::Activation, true},
        {DockingStart::Resume, true},       {DockingStart::LeaveBlueMode, true},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(docking::dockingStarts(c.reason, false)) << static_cast<int>(c.reason);
        EXPECT_EQ(docking::dockingStarts(c.reason, true), c.whilePrinting)
            << static_cast<int>(c.reason);
    }
}

TEST(WindowEvents, SuspendStopsTheTimersAndResumeStartsDocking)
{
    // Suspend only stops the timers, and resume only starts docking.
    const auto suspend = docking::onPowerChange(PowerChange::Suspending);
    EXPECT_TRUE(suspend.stopTimers);
    EXPECT_FALSE(suspend.startDocking);
    const auto resume = docking::onPowerChange(PowerChange::Resumed);
    EXPECT_FALSE(resume.stopTimers);
    EXPECT_TRUE(resume.startDocking);
}

}  // namespace
