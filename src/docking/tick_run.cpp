/*
 * Carries out a tick's plan as calls on TickEffects, in the plan's order, and holds the fixed list
 * of spreadsheet keys made inert after a hand-over by mouse. A spreadsheet failure skips the later
 * spreadsheet steps and makes the run ask for the timer to stop.
 */
#include "docking/tick_run.h"

#include "sheet/spreadsheet_host.h"

namespace docking {

const std::vector<std::string>& sheetKeysMadeInert()
{
    // Built once on first use and returned by reference, so every caller shares the one list.
    static const std::vector<std::string> keys{
        "{BS}", "{DELETE}", "{F1}", "{F2}", "{F3}",  "{F4}",  "{F5}",
        "{F6}", "{F7}",     "{F8}", "{F9}", "{F10}", "{F11}", "{F12}",
    };
    return keys;
}

namespace {

void run(TickAction action, const TickPlan& plan, TickEffects& effects)
{
    switch (action) {
    case TickAction::DockSpreadsheet: effects.dockSpreadsheet(plan.dockingRect); break;
    case TickAction::RaiseSpreadsheet: effects.raiseSpreadsheet(); break;
    case TickAction::ForceProgramToFront: effects.forceProgramToFront(); break;
    case TickAction::SetSheetLinkFlag: effects.setSheetLinkFlag(); break;
    case TickAction::MakeSheetKeysInert: effects.makeSheetKeysInert(sheetKeysMadeInert()); break;
    case TickAction::ProbeActiveCell: effects.probeActiveCell(); break;
    case TickAction::LinkFirstWorkbook: effects.linkFirstWorkbook(plan.dockingRect); break;
    case TickAction::ReturnToOrange: effects.returnToOrange(); break;
    }
}

}  // namespace

TickOutcome runTick(const TickPlan& plan, TickEffects& effects)
{
    bool failed = false;
    for (const TickAction action : plan.actions) {
        // After a failure only ReturnToOrange still runs; e.g. in RaiseSpreadsheet,
        // MakeSheetKeysInert, ReturnToOrange, a failed raise skips the keys but still returns to
        // orange.
        if (failed && action != TickAction::ReturnToOrange)
            continue;
        try {
            run(action, plan, effects);
        } catch (const sheet::SpreadsheetError&) {
            failed = true;
            if (action == TickAction::ProbeActiveCell) {
                try {
                    // A failed probe means the spreadsheet is busy, so F1 alone is made inert; a
                    // second failure is swallowed, as the outcome is StopTimer already.
                    effects.makeSheetKeysInert({"{F1}"});
                } catch (const sheet::SpreadsheetError&) {
                }
            }
        }
    }
    // Only sheet::SpreadsheetError is caught; any other exception leaves runTick with the rest of
    // the plan undone.
    return failed ? TickOutcome::StopTimer : TickOutcome::Done;
}

}  // namespace docking
