/*
 * Runs the list's editing commands against the shared ListDocument. Each method reads the grid's
 * selection and top visible row through GridAccess, passes them to a core function in
 * marking_list, then puts the returned selection and scroll position back on the grid and reports
 * through signals. Questions and notices go through Dialogs, parented to dialogParent_. Clipboard
 * text is converted between QString and the core's text type here. commandDone is emitted once a
 * command has gone through (copy and selectAll never emit it), and deleteLastRow, deleteAll and
 * setStringInsertMode always end with backToGenerator.
 */
#include "marking_list/ui/list_commands.h"

#include "marking_list/list_document.h"
#include "marking_list/clipboard_commands.h"
#include "marking_list/list_undo.h"
#include "marking_list/row_commands.h"
#include "marking_list/ui/list_messages.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "text/ui/qt_text.h"

namespace marking_list::ui {

namespace {

using Answer = platform::Dialogs::Answer;
using Buttons = platform::Dialogs::Buttons;

// Text from other programs on this desktop ends its lines with LF alone, where the list's
// clipboard format ends them with CR LF: a lone LF is read as a line end.
QString withCrLf(const QString& text)
{
    QString out;
    // Room for one added CR per eight characters is only a guess; the string grows past it when
    // more LFs need one.
    out.reserve(text.size() + text.size() / 8);
    // previous starts as a null QChar, so an LF at the very start of the text also gets a CR.
    QChar previous;
    for (QChar c : text) {
        // A CR goes in only when the LF is not already preceded by one, so "a\nb\r\nc" becomes
        // "a\r\nb\r\nc" and existing CR LF pairs are not doubled.
        if (c == u'\n' && previous != u'\r')
            out += u'\r';
        out += c;
        previous = c;
    }
    return out;
}

}  // namespace

ListCommands::ListCommands(ListDocument& document, platform::Dialogs& dialogs,
                           platform::Clipboard& clipboard, GridAccess& grid, QWidget* dialogParent)
    : document_(document), dialogs_(dialogs), clipboard_(clipboard), grid_(grid), dialogParent_(dialogParent)
{
}

void ListCommands::deleteLastRow()
{
    // The selection's top row and the current top visible row go in, and the core returns the top
    // row to scroll to and whether the list is now empty.
    const auto result =
        marking_list::deleteLastRow(document_, grid_.selection().top, grid_.topVisibleRow());
    grid_.setTopVisibleRow(result.topVisibleRow);
    if (result.listNowEmpty)
        Q_EMIT listEmptied();
    Q_EMIT commandDone();
    Q_EMIT backToGenerator();
}

void ListCommands::deleteAll()
{
    // On an empty list nothing is asked. Otherwise only Yes deletes, and backToGenerator follows
    // either way, also after Cancel.
    if (!document_.list.isEmpty() &&
        dialogs_.ask(dialogParent_, messages::deleteAllQuestion(), Buttons::YesCancel) == Answer::Yes) {
        const auto result = marking_list::deleteAllRows(document_, grid_.selection().top);
        grid_.setTopVisibleRow(1);
        Q_EMIT listEmptied();
        // Deleting every row can switch string-insert mode off in the core; the signal lets the
        // header and menu follow.
        if (result.stringInsertSwitchedOff)
            Q_EMIT stringInsertModeChanged(false);
        Q_EMIT commandDone();
    }
    Q_EMIT backToGenerator();
}

void ListCommands::insertRows()
{
    // When the core refuses because inserting would push rows out of the list, the user is told
    // and no commandDone follows, since nothing changed.
    if (marking_list::insertRows(document_, grid_.selection()) == InsertRowsOutcome::WouldPushRowsOut) {
        dialogs_.inform(dialogParent_, messages::insertRowsWouldOverflow());
        return;
    }
    Q_EMIT commandDone();
}

void ListCommands::deleteRows()
{
    marking_list::deleteRows(document_, grid_.selection());
    Q_EMIT commandDone();
}

void ListCommands::reverse()
{
    // reverseRows reports whether it reordered anything, and commandDone is emitted only then.
    if (marking_list::reverseRows(document_, grid_.selection().top))
        Q_EMIT commandDone();
}

void ListCommands::selectAll()
{
    // When selectAllRange returns no range, the grid's selection is left as it is and no signal
    // goes out.
    if (const auto range = selectAllRange(document_)) {
        grid_.select(*range);
        Q_EMIT selectionMoved();
    }
}

void ListCommands::copy()
{
    clipboard_.setText(text::toQString(copyText(document_.list, grid_.selection())));
}

void ListCommands::cut()
{
    // The core removes the selected text and returns it, and that text goes to the clipboard.
    clipboard_.setText(text::toQString(marking_list::cut(document_, grid_.selection())));
    Q_EMIT commandDone();
}

void ListCommands::paste()
{
    // In either marker mode, or while the clipboard holds no text, nothing is asked and nothing
    // changes.
    if (document_.gridMode == GridMode::LineBreakMarker ||
        document_.gridMode == GridMode::NumberingMarker || !clipboard_.hasText())
        return;
    // Lone LFs become CR LF first. fromQString yields nothing when the text can't be held in
    // CP932, and the user is told.
    const auto text = text::fromQString(withCrLf(clipboard_.text()));
    if (!text) {
        dialogs_.inform(dialogParent_, messages::clipboardNotCp932());
        return;
    }
    // The selection is read once, so the retry below works on the same range as the first call.
    const CellRange selection = grid_.selection();
    const PasteMode mode =
        dialogs_.ask(dialogParent_, messages::pasteInsertQuestion(), Buttons::YesNo) == Answer::Yes
            ? PasteMode::Insert
            : PasteMode::Overwrite;
    // The first call passes false as its last argument.
    auto result = marking_list::paste(document_, *text, selection, mode, false);
    // When the core wants consent to go over its limit, the user is asked with
    // result.questionCount in the insert or overwrite wording. Only Yes repeats the paste with
    // true; No ends the command without commandDone.
    if (result.outcome == PasteOutcome::NeedsOverLimitConsent) {
        const QString question = mode == PasteMode::Insert
                                     ? messages::pasteInsertOverLimit(result.questionCount)
                                     : messages::pasteOverwriteOverLimit(result.questionCount);
        if (dialogs_.ask(dialogParent_, question, Buttons::YesNo) != Answer::Yes)
            return;
        result = marking_list::paste(document_, *text, selection, mode, true);
    }
    Q_EMIT commandDone();
}

void ListCommands::undo()
{
    const auto result =
        marking_list::undo(document_, grid_.selection().top, grid_.topVisibleRow());
    switch (result.outcome) {
    // Nothing to undo: no signals at all.
    case UndoOutcome::NotOffered:
        return;
    // The step belongs to the generator, so its own undo is requested instead, and this path emits
    // no commandDone.
    case UndoOutcome::GeneratorUndo:
        Q_EMIT generatorUndoRequested();
        return;
    case UndoOutcome::Restored:
        // Column 1 of the restored row is selected and the grid scrolls to the returned top row.
        grid_.select({1, result.selectRow, 1, result.selectRow});
        grid_.setTopVisibleRow(result.topVisibleRow);
        Q_EMIT selectionMoved();
        break;
    case UndoOutcome::Emptied:
        // Undo left the list empty: selection and scroll go back to row 1, and the focus returns
        // to the generator.
        grid_.select({1, 1, 1, 1});
        grid_.setTopVisibleRow(1);
        Q_EMIT listEmptied();
        if (result.stringInsertSwitchedOff)
            Q_EMIT stringInsertModeChanged(false);
        Q_EMIT backToGenerator();
        break;
    }
    Q_EMIT commandDone();
}

void ListCommands::redo()
{
    const auto result = marking_list::redo(document_, grid_.selection().top, grid_.topVisibleRow());
    // Redo has only two cases here: NotOffered, or a restored state with a row to select and a top
    // row to scroll to.
    if (result.outcome == UndoOutcome::NotOffered)
        return;
    grid_.select({1, result.selectRow, 1, result.selectRow});
    grid_.setTopVisibleRow(result.topVisibleRow);
    Q_EMIT selectionMoved();
    Q_EMIT commandDone();
}

void ListCommands::setStringInsertMode(bool on)
{
    // stringInsertModeChanged goes out only when the core reports that the mode actually changed.
    if (marking_list::setStringInsertMode(document_, on))
        Q_EMIT stringInsertModeChanged(on);
    Q_EMIT commandDone();
    Q_EMIT backToGenerator();
}

}  // namespace marking_list::ui
