/*
 * Tests the rules that move the pointer between the program and the spreadsheet: each working
 * window's starting focus points, the F1 jump from the program to the sheet, and how onHookEvent
 * answers F1 presses, pointer moves and button releases. FocusPoints holds a programPoint and a
 * sheetPoint. moveToSheet and onHookEvent update them in place, so each jump can return to where
 * the user last was on the other side. The hook tests build one baseline situation with
 * sheetInFront, then change one field or flag per case.
 */
#include "docking/focus_moves.h"

#include <gtest/gtest.h>

namespace {

using docking::DockingFlags;
using docking::FocusPoints;
using docking::HookEvent;
using docking::HookEventKind;
using docking::HookResponse;
using docking::HookSituation;
using docking::Point;
using docking::Rect;
using docking::WorkingWindow;

// The orange frame sits at the work area's right edge: its left is 816 and 816 + 550 = 1366.
constexpr Rect kArea{0, 0, 1366, 728};
constexpr Rect kOrangeFrame{816, 0, 550, 728};

TEST(FocusMoves, StartingPointsOfBothWindows)
{
    // For orange (left 816), the program point is 10 pixels inside the frame (826) and the sheet
    // point 10 pixels left of it (806). For blue (left 1166), the program point is again 10 inside
    // (1176), but the expected sheet point, 776, is not 10 left of that frame. Both have y = 380.
    EXPECT_EQ(docking::initialFocusPoints(WorkingWindow::Orange, 816, 1366),
              (FocusPoints{{826, 380}, {806, 380}}));
    EXPECT_EQ(docking::initialFocusPoints(WorkingWindow::Blue, 1166, 1366),
              (FocusPoints{{1176, 380}, {776, 380}}));
}

TEST(FocusMoves, F1InTheProgramGoesToTheSheetPoint)
{
    // The program point comes first and the sheet point second, as the checks on programPoint and
    // sheetPoint below show.
    const FocusPoints start{{826, 380}, {806, 380}};
    // target is where the cursor should be sent, with nullopt meaning no move. programPointAfter
    // is what moveToSheet must leave as the program point.
    struct Case {
        const char* what;
        Point pointer;
        bool spreadsheetVisible;
        bool guardRunning;
        std::optional<Point> target;
        Point programPointAfter;
    } cases[] = {
        {"pointer in the window is remembered", {1000, 200}, true, false, Point{806, 380},
         {1000, 200}},
        {"pointer on the window's left edge is not", {816, 200}, true, false, Point{806, 380},
         {826, 380}},
        {"pointer below the window is not", {1000, 740}, true, false, Point{806, 380},
         {826, 380}},
        {"a second F1 within the guard time does nothing", {1000, 200}, true, true,
         std::nullopt, {826, 380}},
        {"no spreadsheet, no move", {1000, 200}, false, false, std::nullopt, {826, 380}},
    };
    // Each case starts from a fresh copy of start, so one case's remembered point cannot leak into
    // the next.
    for (const Case& c : cases) {
        FocusPoints points = start;
        EXPECT_EQ(docking::moveToSheet(points, c.pointer, kOrangeFrame, c.spreadsheetVisible,
                                       c.guardRunning),
                  c.target)
            << c.what;
        EXPECT_EQ(points.programPoint, c.programPointAfter) << c.what;
        // No case changes the sheet point: going to the sheet only reads it.
        EXPECT_EQ(points.sheetPoint, start.sheetPoint) << c.what;
    }
}

// Baseline for the hook rules: the orange frame on the 1366x728 area, the spreadsheet in front and
// the sheet link flag set.
HookSituation sheetInFront()
{
    HookSituation s;
    s.workArea = kArea;
    s.windowFrame = kOrangeFrame;
    s.spreadsheetInFront = true;
    s.sheetLinkFlag = true;
    return s;
}

TEST(FocusMoves, F1InTheSpreadsheetGoesBackToTheProgramPoint)
{
    FocusPoints points{{1000, 200}, {806, 380}};
    DockingFlags flags;
    // F1 at {300, 500} is left of the frame (x < 816). The cursor goes to the stored program
    // point, and the press position becomes the new sheet point.
    const HookResponse back =
        docking::onHookEvent({HookEventKind::F1Press, {300, 500}}, sheetInFront(), flags, points);
    EXPECT_EQ(back.moveCursorTo, (Point{1000, 200}));
    EXPECT_EQ(points.sheetPoint, (Point{300, 500}));  // where the user was in the sheet

    // The next F1 in the program returns there.
    EXPECT_EQ(docking::moveToSheet(points, {1000, 200}, kOrangeFrame, true, false),
              (Point{300, 500}));

    // F1 while the pointer is over the program's column moves it, remembering nothing.
    points = {{1000, 200}, {806, 380}};
    // x = 900 lies inside the frame (816 to 1366). The cursor still goes to the program point, but
    // the sheet point keeps its old {806, 380}.
    EXPECT_EQ(docking::onHookEvent({HookEventKind::F1Press, {900, 100}}, sheetInFront(), flags,
                                   points)
                  .moveCursorTo,
              (Point{1000, 200}));
    EXPECT_EQ(points.sheetPoint, (Point{806, 380}));

    // Not for F1 in another program, nor while the program is minimised or has no window.
    HookSituation other = sheetInFront();
    other.spreadsheetInFront = false;
    HookSituation minimised = sheetInFront();
    minimised.applicationMinimised = true;
    HookSituation noWindow = sheetInFront();
    noWindow.windowFrame.reset();
    // An empty HookResponse and untouched points mean the press is ignored in each of these
    // situations.
    for (const HookSituation& s : {other, minimised, noWindow}) {
        FocusPoints unchanged = points;
        EXPECT_EQ(docking::onHookEvent({HookEventKind::F1Press, {300, 500}}, s, flags, unchanged),
                  HookResponse{});
        EXPECT_EQ(unchanged, points);
    }
}

// A pointer move asks for the docking timer only over the program's column (x = 900 ≥ 816) in an
// unblocked baseline. Every other case removes one condition.
TEST(FocusMoves, PointerMovesRestartAStoppedDockingTimer)
{
    struct Case {
        const char* what;
        Point pointer;
        // A captureless lambda converts to this function pointer, and it is applied to a fresh
        // situation and fresh flags before the event.
        void (*change)(HookSituation&, DockingFlags&);
        bool starts;
    } cases[] = {
        {"over the program's column", {900, 300}, [](HookSituation&, DockingFlags&) {}, true},
        {"over the sheet", {300, 300}, [](HookSituation&, DockingFlags&) {}, false},
        {"timer already running", {900, 300},
         [](HookSituation& s, DockingFlags&) { s.dockingRunning = true; }, false},
        {"column-width dialog shown", {900, 300},
         [](HookSituation& s, DockingFlags&) { s.layoutDialogShown = true; }, false},
        {"taskbar menu open", {900, 300},
         [](HookSituation&, DockingFlags& f) { f.taskbarMenu = true; }, false},
        {"not linked", {900, 300},
         [](HookSituation& s, DockingFlags&) { s.sheetLinkFlag = false; }, false},
        {"printing", {900, 300}, [](HookSituation& s, DockingFlags&) { s.printing = true; },
         false},
        {"another program in front", {900, 300},
         [](HookSituation& s, DockingFlags&) { s.spreadsheetInFront = false; }, false},
    };
    for (const Case& c : cases) {
        HookSituation s = sheetInFront();
        DockingFlags flags;
        FocusPoints points;
        c.change(s, flags);
        EXPECT_EQ(docking::onHookEvent({HookEventKind::PointerMove, c.pointer}, s, flags, points)
                      .startDockingTimer,
                  c.starts)
            << c.what;
    }
}

// Releases change only the taskbarMenu flag and never return an action. y = 740 is below the work
// area's bottom of 728.
TEST(FocusMoves, ButtonReleasesKeepTheTaskbarMenuFlag)
{
    struct Case {
        HookEventKind kind;
        Point pointer;
        bool before;
        bool after;
    } cases[] = {
        {HookEventKind::RightRelease, {300, 740}, false, true},   // the taskbar's menu opens
        {HookEventKind::RightRelease, {300, 740}, true, true},
        {HookEventKind::RightRelease, {300, 500}, true, false},   // a menu inside the area
        {HookEventKind::RightRelease, {300, 500}, false, false},
        {HookEventKind::LeftRelease, {300, 740}, true, false},    // any left click ends it
        {HookEventKind::LeftRelease, {300, 500}, false, false},
    };
    for (const Case& c : cases) {
        DockingFlags flags;
        flags.taskbarMenu = c.before;
        FocusPoints points;
        HookSituation s = sheetInFront();
        // With another program in front, the flag still changes, so releases are handled whatever
        // is in front.
        s.spreadsheetInFront = false;  // releases count whatever is in front
        EXPECT_EQ(docking::onHookEvent({c.kind, c.pointer}, s, flags, points), HookResponse{});
        EXPECT_EQ(flags.taskbarMenu, c.after)
            << static_cast<int>(c.kind) << " at " << c.pointer.y << " from " << c.before;
    }
}

}  // namespace
