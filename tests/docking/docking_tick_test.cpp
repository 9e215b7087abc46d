/*
 * Tests docking::dockingTick, which takes a snapshot of the screen (pointer, work area, window and
 * spreadsheet frames, active and visible states) plus mutable DockingFlags. It returns a plan of
 * actions and a docking rectangle, and updates the flags that carry state to the next tick.
 * Helpers build a base situation of the program active beside a docked, linked spreadsheet, or of
 * the user working in the spreadsheet, and variants of these. DockingTicker wraps the same
 * decision and returns an empty plan while neither the situation nor the flags have changed since
 * its last tick.
 */
#include "docking/docking_tick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using docking::DockingFlags;
using docking::Point;
using docking::Rect;
using docking::TickAction;
using docking::TickSituation;
using A = TickAction;

// A 1366 × 768 screen with a 40-pixel taskbar: the work area ends at 728. The orange-mode
// window's frame is 550 wide at the right edge, so its column begins at 816.
constexpr Rect kArea{0, 0, 1366, 728};
// 816 + 550 = 1366, so the frame ends at the screen's right edge.
constexpr Rect kOrangeFrame{816, 0, 550, 728};
// The docked spreadsheet ends at x = 816, exactly where the orange frame begins.
constexpr Rect kDocked{0, 0, 816, 728};
constexpr Point kOverSheet{400, 300};
constexpr Point kOverColumn{1000, 300};
// y = 740 lies below the work area's end at 728, so this point is over the taskbar.
constexpr Point kOverTaskbar{400, 740};

// The user works in the program beside a docked, linked spreadsheet, pointer in the column.
TickSituation working()
{
    TickSituation s;
    s.pointer = kOverColumn;
    s.workArea = kArea;
    s.orangeVisible = true;
    s.windowFrame = kOrangeFrame;
    s.windowActive = true;
    s.applicationActive = true;
    s.spreadsheetVisible = true;
    s.spreadsheetFrame = kDocked;
    s.linked = true;
    return s;
}

// The user works in the spreadsheet: it is in front, the program inactive.
TickSituation inSheet()
{
    TickSituation s = working();
    s.pointer = kOverSheet;
    s.windowActive = false;
    s.applicationActive = false;
    s.spreadsheetInFront = true;
    return s;
}

// Swaps the orange window for the narrower blue one: 1166 + 200 = 1366, so its column starts at
// 1166.
TickSituation blue(TickSituation s)
{
    s.orangeVisible = false;
    s.blueVisible = true;
    s.windowFrame = {1166, 0, 200, 728};
    return s;
}

// Indexes the table by the enumerator's integer value, so the order here must match TickAction's
// declaration order. An empty plan gives "".
std::string names(const std::vector<TickAction>& actions)
{
    static const char* const kNames[] = {"Dock",  "RaiseSheet", "ProgramFront", "SheetLink",
                                         "Inert", "Probe",      "Link",         "ReturnToOrange"};
    std::string text;
    for (const TickAction a : actions)
        text += std::string(text.empty() ? "" : " ") + kNames[static_cast<int>(a)];
    return text;
}

struct TickCase {
    const char* what;
    TickSituation situation;
    DockingFlags flags;
    std::string actions;
    DockingFlags flagsAfter;
};

// Copies the situation, lets the lambda change the copy and returns it, so each case starts from
// an untouched base.
TickSituation with(TickSituation s, auto change)
{
    change(s);
    return s;
}

DockingFlags flagsWith(auto change)
{
    DockingFlags f;
    change(f);
    return f;
}

TEST(DockingTick, SituationsOfBothModes)
{
    // Each named flag set has just one flag on, so a case's expected flags show exactly which
    // flags the tick turned on or off.
    const DockingFlags none;
    const DockingFlags overlap = flagsWith([](auto& f) { f.overlap = true; });
    const DockingFlags taskbarMenu = flagsWith([](auto& f) { f.taskbarMenu = true; });
    const DockingFlags blueList = flagsWith([](auto& f) { f.blueList = true; });
    const DockingFlags blueReturn = flagsWith([](auto& f) { f.blueReturn = true; });
    const Rect wholeArea = kArea;

    const TickCase cases[] = {
        {"quiet: the user types in the program", working(), none, "", none},
        {"pointer leaves the active program for the sheet",
         with(working(), [](auto& s) { s.pointer = kOverSheet; }), none,
         "SheetLink RaiseSheet Inert", none},
        {"the same with the taskbar's menu open",
         with(working(), [](auto& s) { s.pointer = kOverSheet; }), taskbarMenu, "", taskbarMenu},
        {"the spreadsheet spread over the column is docked when the user heads for it",
         with(working(),
              [&](auto& s) {
                  s.pointer = kOverSheet;
                  s.spreadsheetFrame = wholeArea;
              }),
         none, "Dock SheetLink RaiseSheet Inert", overlap},
        {"an overlapping spreadsheet stays while the pointer is in the column",
         with(working(), [&](auto& s) { s.spreadsheetFrame = wholeArea; }), none, "", overlap},
        {"no docking while the program is minimised",
         with(inSheet(),
              [&](auto& s) {
                  s.applicationMinimised = true;
                  s.spreadsheetFrame = wholeArea;
              }),
         none, "Probe", overlap},
        {"overlap found earlier is cleared once the spreadsheet is docked", inSheet(), overlap,
         "Probe", none},
        {"pointer back over the column brings the program to the front",
         with(inSheet(), [](auto& s) { s.pointer = kOverColumn; }), none,
         "RaiseSheet ProgramFront Probe", none},
        {"... not while the spreadsheet overlaps the column",
         with(inSheet(),
              [&](auto& s) {
                  s.pointer = kOverColumn;
                  s.spreadsheetFrame = wholeArea;
              }),
         none, "Probe", overlap},
        {"... not while a file dialog is open",
         with(inSheet(),
              [](auto& s) {
                  s.pointer = kOverColumn;
                  s.fileDialogOpen = true;
              }),
         none, "Probe", none},
        {"... not while the taskbar's menu is open",
         with(inSheet(), [](auto& s) { s.pointer = kOverColumn; }), taskbarMenu, "Probe",
         taskbarMenu},
        {"... nor in blue mode after a pick from a settings-set list",
         blue(with(inSheet(), [](auto& s) { s.pointer = {1200, 300}; })), blueList,
         "Probe", flagsWith([](auto& f) {
             f.blueList = true;
             f.blueReturn = true;
         })},
        {"the blue-list flag does not hold the orange-mode window back",
         with(inSheet(), [](auto& s) { s.pointer = kOverColumn; }), blueList,
         "RaiseSheet ProgramFront Probe", blueList},
        {"blue mode: going over to the sheet ends the blue-list hold", blue(inSheet()), blueList,
         "Probe", blueReturn},
        {"a pointer on the program's left edge belongs to neither side",
         with(working(), [](auto& s) { s.pointer = {816, 300}; }), none, "", none},
        {"pointer over the taskbar while the program is active",
         with(working(), [](auto& s) { s.pointer = kOverTaskbar; }), none, "SheetLink", none},
        {"no spreadsheet: nothing to dock and nothing to ask",
         with(working(),
              [](auto& s) {
                  s.spreadsheetVisible = false;
                  s.pointer = kOverSheet;
              }),
         none, "", none},
        {"a workbook opened since the last tick is linked",
         with(working(), [](auto& s) { s.linked = false; }), none, "Link", none},
        {"blue mode was left at the last tick: orange comes back",
         with(working(),
              [](auto& s) {
                  s.orangeVisible = false;
                  s.spreadsheetVisible = false;
              }),
         blueReturn, "ReturnToOrange", none},
        {"... also beside the spreadsheet, which is not asked meanwhile",
         with(inSheet(), [](auto& s) { s.orangeVisible = false; }), blueReturn, "ReturnToOrange",
         none},
        {"blue mode alone visible is remembered for the return",
         blue(with(working(), [](auto& s) { s.pointer = {1200, 300}; })), none, "", blueReturn},
        {"blue mode: the narrow window leaves more of the screen to the sheet", blue(working()),
         none, "SheetLink RaiseSheet Inert", blueReturn},
    };
    for (const TickCase& c : cases) {
        // Copied per case because dockingTick writes the updated flags back into it.
        DockingFlags flags = c.flags;
        const auto plan = docking::dockingTick(c.situation, flags);
        EXPECT_EQ(names(plan.actions), c.actions) << c.what;
        EXPECT_EQ(flags, c.flagsAfter) << c.what;
    }
}

// The work area starts at 48 and the frame at 812, so the docking rectangle is 812 − 48 = 764
// wide. Its right edge is 48 + 764 = 812, the frame's left edge.
TEST(DockingTick, DockingRectangleFollowsTheRealFrameAndTheWorkArea)
{
    // A left panel of 48 pixels and a window manager frame 4 pixels wider than the window.
    TickSituation s = working();
    s.workArea = {48, 0, 1318, 728};
    s.windowFrame = {812, 0, 554, 728};
    s.spreadsheetFrame = {48, 0, 1318, 728};
    s.pointer = kOverSheet;
    DockingFlags flags;
    const auto plan = docking::dockingTick(s, flags);
    ASSERT_EQ(names(plan.actions), "Dock SheetLink RaiseSheet Inert");
    EXPECT_EQ(plan.dockingRect, (Rect{48, 0, 764, 728}));
    EXPECT_EQ(plan.dockingRect.right(), s.windowFrame.left);  // meets the frame, no overlap

    // Docked there, the next tick sees no overlap.
    s.spreadsheetFrame = plan.dockingRect;
    // Called only for its effect on `flags`: a spreadsheet already inside the docking rectangle
    // clears the overlap flag.
    docking::dockingTick(s, flags);
    EXPECT_FALSE(flags.overlap);

    // The first link docks into the same rectangle.
    s.linked = false;
    // Linking an unlinked workbook computes the same rectangle from the same area and frame.
    EXPECT_EQ(docking::dockingTick(s, flags).dockingRect, (Rect{48, 0, 764, 728}));
}

// An unchanged situation and unchanged flags give an empty plan. A moved pointer, a flag changed
// from outside, or restart() each lead to the full plan once again.
TEST(DockingTicker, AQuietScreenIsNotAskedAgain)
{
    docking::DockingTicker ticker;
    DockingFlags flags;
    TickSituation s = inSheet();
    EXPECT_EQ(names(ticker.tick(s, flags).actions), "Probe");
    EXPECT_TRUE(ticker.tick(s, flags).empty());  // nothing moved: no call
    EXPECT_TRUE(ticker.tick(s, flags).empty());

    s.pointer.x += 1;  // the pointer moved
    EXPECT_EQ(names(ticker.tick(s, flags).actions), "Probe");
    EXPECT_TRUE(ticker.tick(s, flags).empty());

    flags.taskbarMenu = true;  // the hook changed a flag between ticks
    EXPECT_EQ(names(ticker.tick(s, flags).actions), "Probe");
    EXPECT_TRUE(ticker.tick(s, flags).empty());

    ticker.restart();  // the timer was started again
    EXPECT_EQ(names(ticker.tick(s, flags).actions), "Probe");
}

// Raising the sheet is asked once per situation; it is asked again only after something changes,
// here the pointer moving 5 pixels down.
TEST(DockingTicker, AFailedSwitchIsNotRepeatedUntilSomethingChanges)
{
    // The spreadsheet did not come to the front: the same situation asks nothing again.
    docking::DockingTicker ticker;
    DockingFlags flags;
    TickSituation s = working();
    s.pointer = kOverSheet;
    EXPECT_EQ(names(ticker.tick(s, flags).actions), "SheetLink RaiseSheet Inert");
    EXPECT_TRUE(ticker.tick(s, flags).empty());
    s.pointer.y += 5;
    EXPECT_EQ(names(ticker.tick(s, flags).actions), "SheetLink RaiseSheet Inert");
}

// The first tick with blue alone visible sets blueReturn. Once blue is hidden, the next tick
// returns to orange and clears the flag.
TEST(DockingTicker, LinkingAndTheReturnFromBlueModeDoNotWaitForAChange)
{
    docking::DockingTicker ticker;
    DockingFlags flags;
    TickSituation s = blue(working());
    ticker.tick(s, flags);
    EXPECT_TRUE(flags.blueReturn);

    // Leaving blue mode hides the blue-mode window; the tick after brings orange back.
    s.blueVisible = false;
    EXPECT_EQ(names(ticker.tick(s, flags).actions), "ReturnToOrange");
    EXPECT_FALSE(flags.blueReturn);

    // A workbook opened while the screen stood still is linked at once, with the same screen.
    s = working();
    // Settles the ticker on this situation so the following tick differs only in the linked state.
    ticker.tick(s, flags);
    s.linked = false;
    EXPECT_EQ(names(ticker.tick(s, flags).actions), "Link");
    // Link is planned on every tick while unlinked, even with nothing else changed, unlike the
    // probe that stops repeating.
    EXPECT_EQ(names(ticker.tick(s, flags).actions), "Link");  // until the link is done
}

}  // namespace
