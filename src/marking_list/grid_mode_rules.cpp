/*
 * Turns an F2 or F3 press into one mode action, read from a snapshot of what the window allows.
 * Both functions change nothing and leave the caller to carry out the action.
 */
#include "marking_list/grid_mode_rules.h"

namespace marking_list {

ModeKeyOutcome pressF2(const ModeKeyContext& context)
{
    if (context.editItemEnabled)
        return {ModeKeyAction::StartEdit, false};
    if (context.gridMenuOpen)
        return {};
    return {ModeKeyAction::EndModes, false};
}

ModeKeyOutcome pressF3(const ModeKeyContext& context)
{
    if (context.layout == CountBoxMode::Text)
        return {};
    // From the numbering mode, F3 does not restart the line-break mode even when its item is
    // enabled; it falls through and ends the modes.
    if (context.lineBreakItemEnabled && context.mode != GridMode::NumberingMarker)
        return {ModeKeyAction::StartLineBreak, false};
    if (context.numberingItemEnabled && context.mode == GridMode::LineBreakMarker)
        return {ModeKeyAction::StartNumbering, false};
    ModeKeyOutcome outcome;
    // True only when the list is shown yet neither marker item is enabled.
    outcome.fullWidthRefused =
        context.listShown && !context.lineBreakItemEnabled && !context.numberingItemEnabled;
    const bool endable = context.mode == GridMode::NumberingMarker || context.mode == GridMode::Edit;
    if (endable && !context.gridMenuOpen)
        outcome.action = ModeKeyAction::EndModes;
    return outcome;
}

}  // namespace marking_list
