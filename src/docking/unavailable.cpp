/*
 * Ranks the docking conditions into a single reason and rations the notices about it. tickAsks
 * decides on which DockingTimer tick a showing's conditions are looked at. atShowing and
 * atRefusedF1 drop the reason that does not matter at their moment. once then lets each remaining
 * reason through a single time for the life of the object.
 */
#include "docking/unavailable.h"

namespace docking {

Unavailable unavailableReason(const DockingConditions& conditions)
{
    if (!conditions.windowAccess)
        return Unavailable::NoWindowAccess;
    if (!conditions.spreadsheetShown)
        return Unavailable::NoSpreadsheet;
    if (!conditions.spreadsheetWindowFound)
        return Unavailable::SpreadsheetWindowMissing;
    if (!conditions.windowManager)
        return Unavailable::NoWindowManager;
    return Unavailable::Nothing;
}

bool UnavailableNotices::tickAsks(bool shownBeside, bool windowFound)
{
    // Leaving the showing resets the gate, so the next showing is looked at again.
    if (!shownBeside) {
        lookedAt_ = false;
        ticksShown_ = 0;
        return false;
    }
    if (lookedAt_)
        return false;
    // A found window answers true at once, even after some missing ticks; a missing one answers
    // true only on its 60th missing tick, when ticksShown_ reaches kMissingWindowTicks, after
    // which lookedAt_ keeps every further tick false.
    if (!windowFound && ++ticksShown_ < kMissingWindowTicks)
        return false;
    lookedAt_ = true;
    return true;
}

Unavailable UnavailableNotices::atShowing(const DockingConditions& conditions)
{
    // Shown beside the program: a spreadsheet that is gone after all has nothing to say.
    const Unavailable reason = unavailableReason(conditions);
    return once(reason == Unavailable::NoSpreadsheet ? Unavailable::Nothing : reason);
}

Unavailable UnavailableNotices::atRefusedF1(const DockingConditions& conditions)
{
    const Unavailable reason = unavailableReason(conditions);
    return once(reason == Unavailable::NoWindowManager ? Unavailable::Nothing : reason);
}

Unavailable UnavailableNotices::once(Unavailable reason)
{
    // insert's second is false when the reason was already told, so a repeat yields Nothing.
    if (reason == Unavailable::Nothing || !told_.insert(reason).second)
        return Unavailable::Nothing;
    return reason;
}

}  // namespace docking
