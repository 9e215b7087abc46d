#include "docking/unavailable.h"

#include <gtest/gtest.h>

namespace {

using docking::DockingConditions;
using docking::Unavailable;
using docking::UnavailableNotices;

DockingConditions allThere()
{
    return {true, true, true, true};
}

// The weightiest reason wins: without window access nothing else matters; a missing
// spreadsheet before its missing window; the window manager last.
TEST(UnavailableReason, TheWeightiestReasonOfEachSituation)
{
    struct Case {
        DockingConditions conditions;
        Unavailable expected;
    };
    const Case cases[] = {
        {allThere(), Unavailable::Nothing},
        {{false, true, true, true}, Unavailable::NoWindowAccess},
        {{false, false, false, false}, Unavailable::NoWindowAccess},
        {{true, true, false, true}, Unavailable::NoSpreadsheet},
        {{true, false, false, false}, Unavailable::NoSpreadsheet},
        {{true, true, true, false}, Unavailable::SpreadsheetWindowMissing},
        {{true, false, true, false}, Unavailable::SpreadsheetWindowMissing},
        {{true, false, true, true}, Unavailable::NoWindowManager},
    };
    for (const Case& c : cases) {
        const DockingConditions& d = c.conditions;
        EXPECT_EQ(docking::unavailableReason(d), c.expected)
            << "access " << d.windowAccess << ", manager " << d.windowManager << ", shown "
            << d.spreadsheetShown << ", found " << d.spreadsheetWindowFound;
    }
}

// Each reason is told once per run; another reason is still told after it.
TEST(UnavailableNotices, EachReasonOnce)
{
    UnavailableNotices notices;
    DockingConditions noManager = allThere();
    noManager.windowManager = false;
    EXPECT_EQ(notices.atShowing(noManager), Unavailable::NoWindowManager);
    EXPECT_EQ(notices.atShowing(noManager), Unavailable::Nothing);

    DockingConditions missing = noManager;
    missing.spreadsheetWindowFound = false;
    EXPECT_EQ(notices.atRefusedF1(missing), Unavailable::SpreadsheetWindowMissing);
    EXPECT_EQ(notices.atShowing(missing), Unavailable::Nothing);
    EXPECT_EQ(notices.atRefusedF1(missing), Unavailable::Nothing);
}

// At a showing the spreadsheet is there, so a spreadsheet gone meanwhile says nothing; at a
// refused F1, a missing window manager is no reason, as F1 works without one.
TEST(UnavailableNotices, EachMomentTellsOnlyWhatMattersThen)
{
    UnavailableNotices notices;
    DockingConditions gone = allThere();
    gone.spreadsheetShown = false;
    EXPECT_EQ(notices.atShowing(gone), Unavailable::Nothing);
    EXPECT_EQ(notices.atRefusedF1(gone), Unavailable::NoSpreadsheet);

    DockingConditions noManager = allThere();
    noManager.windowManager = false;
    EXPECT_EQ(notices.atRefusedF1(noManager), Unavailable::Nothing);
    EXPECT_EQ(notices.atShowing(noManager), Unavailable::NoWindowManager);
    EXPECT_EQ(notices.atShowing(allThere()), Unavailable::Nothing);
}

// A showing is looked at once: at once when the window is found, after the grace ticks when
// it is not; a new showing is looked at again.
TEST(UnavailableNotices, TicksLookAtEachShowingOnce)
{
    UnavailableNotices notices;
    EXPECT_FALSE(notices.tickAsks(false, false));
    EXPECT_TRUE(notices.tickAsks(true, true));
    EXPECT_FALSE(notices.tickAsks(true, true));

    EXPECT_FALSE(notices.tickAsks(false, true));
    int ticks = 1;
    while (!notices.tickAsks(true, false) && ticks < 1000)
        ++ticks;
    EXPECT_EQ(ticks, UnavailableNotices::kMissingWindowTicks);
    EXPECT_FALSE(notices.tickAsks(true, false));

    // The window found during the grace ticks is looked at without waiting further.
    notices.tickAsks(false, false);
    EXPECT_FALSE(notices.tickAsks(true, false));
    EXPECT_TRUE(notices.tickAsks(true, true));
}

}  // namespace
