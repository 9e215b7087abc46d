/*
 * Tests runTick, which carries out a TickPlan's actions in their listed order through the
 * TickEffects interface and reports whether the timer should stop. RecordingEffects stands in for
 * the spreadsheet and desktop: it logs each call by name, keeps the arguments it was given, and
 * throws sheet::SpreadsheetError for names listed in failing. That lets the tests check the order,
 * the arguments, and which steps still run after a failure.
 */
#include "docking/tick_run.h"

#include "sheet/spreadsheet_host.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using docking::Rect;
using docking::TickAction;
using docking::TickOutcome;
using docking::TickPlan;

// Records the effects asked for; the named ones fail as a busy spreadsheet does.
class RecordingEffects final : public docking::TickEffects {
public:
    // Names of the effects called, in order, including the one that threw.
    std::vector<std::string> calls;
    // Effect names that throw as a busy spreadsheet would.
    std::set<std::string> failing;
    Rect dockedTo;
    Rect linkedAt;
    std::vector<std::string> inertKeys;

    void dockSpreadsheet(const Rect& rect) override
    {
        dockedTo = rect;
        call("dock");
    }
    void raiseSpreadsheet() override { call("raise"); }
    void forceProgramToFront() override { call("programFront"); }
    void setSheetLinkFlag() override { call("sheetLink"); }
    void makeSheetKeysInert(const std::vector<std::string>& keys) override
    {
        inertKeys = keys;
        call("inert");
    }
    void probeActiveCell() override { call("probe"); }
    void linkFirstWorkbook(const Rect& rect) override
    {
        linkedAt = rect;
        call("link");
    }
    void returnToOrange() override { call("returnToOrange"); }

private:
    // The name is recorded before the throw, so a failing call still shows in calls.
    void call(const std::string& name)
    {
        calls.push_back(name);
        if (failing.contains(name))
            throw sheet::SpreadsheetError("busy");
    }
};

TickPlan plan(std::vector<TickAction> actions)
{
    // The docking rectangle is the area left of an orange frame at x = 816 on a 1366x728 work
    // area.
    return TickPlan{std::move(actions), Rect{0, 0, 816, 728}};
}

TEST(TickRun, NothingToDoCallsNothing)
{
    RecordingEffects effects;
    // A default plan has no actions: runTick reports Done without touching the effects.
    EXPECT_EQ(docking::runTick(TickPlan{}, effects), TickOutcome::Done);
    EXPECT_TRUE(effects.calls.empty());
}

TEST(TickRun, ActionsRunInTheirOrderWithTheDockingRectangle)
{
    RecordingEffects effects;
    const auto outcome = docking::runTick(
        plan({TickAction::DockSpreadsheet, TickAction::SetSheetLinkFlag,
              TickAction::RaiseSpreadsheet, TickAction::MakeSheetKeysInert}),
        effects);
    EXPECT_EQ(outcome, TickOutcome::Done);
    EXPECT_EQ(effects.calls, (std::vector<std::string>{"dock", "sheetLink", "raise", "inert"}));
    EXPECT_EQ(effects.dockedTo, (Rect{0, 0, 816, 728}));
    // Making keys inert passes backspace, delete and F1 to F12 in braced key notation.
    EXPECT_EQ(effects.inertKeys,
              (std::vector<std::string>{"{BS}", "{DELETE}", "{F1}", "{F2}", "{F3}", "{F4}", "{F5}",
                                        "{F6}", "{F7}", "{F8}", "{F9}", "{F10}", "{F11}", "{F12}"}));
}

TEST(TickRun, BusySpreadsheetGetsF1MadeInertAndStopsTheTimer)
{
    RecordingEffects effects;
    // When the probe fails, only F1 is made inert, the timer stops, and the later
    // LinkFirstWorkbook is skipped.
    effects.failing = {"probe"};
    const auto outcome = docking::runTick(
        plan({TickAction::ProbeActiveCell, TickAction::LinkFirstWorkbook}), effects);
    EXPECT_EQ(outcome, TickOutcome::StopTimer);
    EXPECT_EQ(effects.calls, (std::vector<std::string>{"probe", "inert"}));  // no link
    EXPECT_EQ(effects.inertKeys, (std::vector<std::string>{"{F1}"}));

    // The spreadsheet refusing that too changes nothing.
    RecordingEffects refusing;
    // When making F1 inert also throws, runTick still returns StopTimer rather than letting the
    // error out.
    refusing.failing = {"probe", "inert"};
    EXPECT_EQ(docking::runTick(plan({TickAction::ProbeActiveCell}), refusing),
              TickOutcome::StopTimer);
}

TEST(TickRun, AFailureDropsTheSpreadsheetStepsButNotTheReturnToOrange)
{
    RecordingEffects effects;
    // The failed dock skips RaiseSpreadsheet, yet ReturnToOrange still runs.
    effects.failing = {"dock"};
    const auto outcome = docking::runTick(
        plan({TickAction::DockSpreadsheet, TickAction::RaiseSpreadsheet,
              TickAction::ReturnToOrange}),
        effects);
    EXPECT_EQ(outcome, TickOutcome::StopTimer);
    EXPECT_EQ(effects.calls, (std::vector<std::string>{"dock", "returnToOrange"}));
}

}  // namespace
