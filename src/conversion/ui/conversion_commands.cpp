/*
 * Wires the four run buttons to conversion runs and drives what the window shows around them. A
 * run takes the sets from the view and converts under the wait cursor. It then either finishes,
 * with a message, button changes and the result copied into the list, or reports why it stopped
 * and focuses the box at fault. The shared ConversionState holds the result and the kind of run
 * that the first button repeats. Each window callback is checked before it is called, so any of
 * them may be left empty.
 */
#include "conversion/ui/conversion_commands.h"

#include "conversion/conversion_run.h"
#include "conversion/list_copy.h"
#include "conversion/ui/conversion_messages.h"
#include "conversion/ui/result_sink.h"
#include "conversion/ui/run_buttons.h"
#include "conversion/ui/settings_set_panel.h"
#include "conversion/ui/settings_sets_view.h"
#include "conversion/ui/wait_cursor.h"
#include "platform/dialogs.h"

#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace conversion::ui {

namespace {

using B = RunButtons::Button;

}  // namespace

ConversionCommands::ConversionCommands(ConversionState& state, sheet::SpreadsheetHost& host,
                                       platform::Dialogs& dialogs, WaitCursor& cursor,
                                       ResultSink& sink, SettingsSetsView& sets,
                                       RunButtons& buttons, Window window)
    : state_(state),
      host_(host),
      dialogs_(dialogs),
      cursor_(cursor),
      sink_(sink),
      sets_(sets),
      buttons_(buttons),
      window_(std::move(window))
{
    // Each connection uses connections_ as its context object, so it ends together with that
    // object.
    QObject::connect(buttons_.button(B::First), &QPushButton::clicked, &connections_,
                     [this] { convert(); });
    QObject::connect(buttons_.button(B::New), &QPushButton::clicked, &connections_,
                     [this] { convertNew(); });
    QObject::connect(buttons_.button(B::Append), &QPushButton::clicked, &connections_,
                     [this] { convertAppend(); });
    QObject::connect(buttons_.button(B::UndoAppend), &QPushButton::clicked, &connections_,
                     [this] { undoAppend(); });
    // The hint asks the state for the row count when it is shown, not when it is set up.
    buttons_.setHintSources(window_.hintsOn,
                            [&state = state_] { return state.result.rowCount(); });
    QObject::connect(&sets_, &SettingsSetsView::conversionButtonWanted, &connections_,
                     [this] { buttons_.conversionButton()->setFocus(Qt::OtherFocusReason); });
}

void ConversionCommands::convert() { run(state_.kind); }
void ConversionCommands::convertNew() { run(RunKind::New); }
void ConversionCommands::convertAppend() { run(RunKind::Append); }

void ConversionCommands::run(RunKind kind)
{
    const std::vector<SettingsSet> sets = sets_.setsForRun();
    // Without a callback, empty texts are not blanked.
    const bool blank = window_.blanksEmptyText && window_.blanksEmptyText();
    RunReport report;
    {
        // Scoped to this block, so the wait cursor covers the run and the start steps but not the
        // messages below.
        Waiting waiting(cursor_);
        report = runConversion(host_, state_, sets, kind, blank);
        // The start steps run only for a run that got going. A set that fails its checks leaves
        // the previous list and buttons as they were.
        if (report.started())
            startSteps(kind);
    }
    switch (report.outcome) {
    case RunOutcome::Finished:
        dialogs_.inform(window_.parent, messages::finished(state_.result.rowCount()));
        buttons_.setShown(B::Append, true);
        finishingSteps(kind);
        return;
    case RunOutcome::LimitReached:
        dialogs_.inform(window_.parent, messages::limitReached());
        // At the row limit no further append is offered.
        buttons_.setShown(B::Append, false);
        finishingSteps(kind);
        return;
    default:
        reportStop(report);
        return;
    }
}

void ConversionCommands::startSteps(RunKind kind)
{
    if (kind == RunKind::New) {
        sink_.emptyList();
        buttons_.setShown(B::UndoAppend, false);
    }
    sink_.scrollToFirstRow();
    for (int set = 1; set <= 3; ++set)
        if (window_.setFullWidthSearchShown)
            window_.setFullWidthSearchShown(set, false);
    if (window_.setSaveAndMarkShown)
        window_.setSaveAndMarkShown(false);
}

void ConversionCommands::finishingSteps(RunKind kind)
{
    buttons_.setShown(B::New, true);
    if (kind == RunKind::Append)
        buttons_.setShown(B::UndoAppend, true);
    if (window_.setSaveAndMarkShown)
        window_.setSaveAndMarkShown(true);
    buttons_.setShown(B::First, false);
    if (window_.focusMarking)
        window_.focusMarking();
    for (int set = 1; set <= 3; ++set)
        if (state_.checkedRanges[static_cast<size_t>(set - 1)] && window_.setFullWidthSearchShown)
            window_.setFullWidthSearchShown(set, true);
    // The list copy may throw, and the run still counts as finished.
    try {
        sink_.takeResult(state_.result, firstVisibleRowAfterRun(state_.result.rowCount()));
    } catch (const std::exception&) {
        // The rows are in the result; saving and marking still work from it.
    }
}

void ConversionCommands::reportStop(const RunReport& report)
{
    switch (report.outcome) {
    case RunOutcome::SpreadsheetClosed:
        dialogs_.inform(window_.parent, messages::openSpreadsheetFirst());
        return;
    case RunOutcome::SpreadsheetBusy:
    case RunOutcome::SpreadsheetFailed:
        dialogs_.inform(window_.parent, messages::spreadsheetBusy());
        return;
    case RunOutcome::MissingInput:
        dialogs_.inform(window_.parent, messages::missingInput());
        // Missing and invalid input fall through to focus the failing box. Spreadsheet problems
        // return at once, since no box is at fault.
        break;
    case RunOutcome::InvalidInput:
        dialogs_.inform(window_.parent, messages::invalidInput());
        break;
    case RunOutcome::BadColumn:  // silent, as the boxes' own checks are
    case RunOutcome::Finished:
    case RunOutcome::LimitReached:
        break;
    }
    // The box that stopped the run, so the user sees what to mend.
    if (report.set >= 1 && report.set <= sets_.setsInUse()) {
        SettingsSetPanel* panel = sets_.panel(report.set);
        if (panel->box(report.field)->isVisible())
            panel->focusBox(report.field);
    }
}

void ConversionCommands::undoAppend()
{
    // The state is rolled back first, because the list is refilled from the result that remains.
    conversion::undoAppend(state_);
    try {
        sink_.takeResultAfterUndoAppend(
            state_.result, firstVisibleRowAfterUndoAppend(state_.result.rowCount()));
    } catch (const std::exception&) {
        // as after a run: the result stands
    }
    // Only one append can be undone, so the button goes away until the next append run.
    buttons_.setShown(B::UndoAppend, false);
}

}  // namespace conversion::ui
