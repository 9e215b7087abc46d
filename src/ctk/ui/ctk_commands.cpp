/*
 * Carries out the CTK commands for one window. mark and save share confirmAndRender, which checks
 * the settings panel, asks for confirmation, prepares the table controls and renders. The bytes
 * are then written with writeFile, which reports any failure. mark writes into the hand-off folder
 * and opens the file through the shell. save asks for a path. importFile asks for a file, takes an
 * undo step, and imports it into the document's list.
 */
#include "ctk/ui/ctk_commands.h"

#include "ctk/hand_off.h"
#include "ctk/import.h"
#include "ctk/ui/ctk_messages.h"
#include "ctk/ui/rendering.h"
#include "ctk/ui/table_controls.h"
#include "ctk/writer.h"
#include "files/ui/problem_text.h"
#include "files/whole_file.h"
#include "marking_list/list_document.h"
#include "marking_list/list_undo.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/file_dialog_state.h"
#include "platform/qt/busy_cursor.h"
#include "platform/shell.h"

#include <QApplication>
#include <QDir>

namespace ctk::ui {
namespace {


std::filesystem::path toPath(const QString& path)
{
    return std::filesystem::path(path.toStdString());
}

}  // namespace

// Everything is held by reference except the window, so the referenced objects must outlive the
// commands. The settings flag is read live at each command.
CtkCommands::CtkCommands(marking_list::ListDocument& document,
                         platform::FileDialogState& fileDialog, const bool& serialSettingsOpen,
                         Rendering& rendering, TableControls& table, platform::Desktop& desktop,
                         platform::Dialogs& dialogs, platform::Shell& shell, Window window)
    : document_(document),
      fileDialog_(fileDialog),
      serialSettingsOpen_(serialSettingsOpen),
      rendering_(rendering),
      table_(table),
      desktop_(desktop),
      dialogs_(dialogs),
      shell_(shell),
      window_(std::move(window))
{
}

std::optional<std::string> CtkCommands::confirmAndRender(bool marking)
{
    // Checked before the confirmation, so nothing is asked while the panel is open.
    if (serialSettingsOpen_) {
        dialogs_.inform(window_.parent, messages::closeSettings());
        return std::nullopt;
    }
    const std::optional<QString> caption = rendering_.markedCountCaption();
    const bool tableApplied = table_.tableApplied();
    const QString question =
        messages::confirmation(marking, table_.selectorText(), tableApplied, caption);
    if (dialogs_.ask(window_.parent, question, platform::Dialogs::Buttons::YesCancel) !=
        platform::Dialogs::Answer::Yes) {
        // Only a cancelled marking returns the focus here; a cancelled save does not.
        if (marking && window_.returnFocus)
            window_.returnFocus();
        return std::nullopt;
    }

    platform::BusyCursor busy;
    // Runs before table_.applied() is read for render, so the rendering sees whatever state it
    // leaves.
    table_.prepareForRendering();
    RenderResult rendered = rendering_.render(marking, table_.applied());
    // Restored before any message box, so the dialog does not show a busy cursor.
    busy.restore();
    // The only failure told is a missing table file for the Windows font.
    if (!rendered.ok()) {
        dialogs_.inform(window_.parent, marking ? messages::noTableForWindowsFontMarking()
                                                : messages::noTableForWindowsFontSave());
        return std::nullopt;
    }
    // Reached only after a successful render.
    rendering_.rendered(marking);
    return std::move(rendered.bytes);
}

bool CtkCommands::writeFile(const QString& path, const std::string& bytes)
{
    const files::WriteResult written = files::writeWholeFile(toPath(path), bytes);
    if (written.ok())
        return true;
    dialogs_.inform(window_.parent, messages::cannotWrite(QDir::toNativeSeparators(path),
                                                          files::ui::problemText(*written.problem)));
    return false;
}

void CtkCommands::mark()
{
    // Checked before anything else: while the marker software's window is open, nothing is asked
    // or rendered.
    if (desktop_.hasWindowTitled(QString::fromLatin1(kMarkerWindowTitle))) {
        dialogs_.inform(window_.parent, messages::markerRunning());
        return;
    }
    const std::optional<std::string> bytes = confirmAndRender(true);
    if (!bytes)
        return;
    // The name depends on whether a table is applied, read after rendering.
    const QString path = QString::fromStdString(
        handOffFile(toPath(window_.handOffFolder), table_.tableApplied()).string());
    // The shell is asked to open the file only when the write succeeded.
    if (writeFile(path, *bytes) && !shell_.openFile(path))
        dialogs_.inform(window_.parent, messages::handOffNotOpened(QDir::toNativeSeparators(path)));
    // Once past the confirmation, these run whether or not the write succeeded.
    if (window_.returnFocus)
        window_.returnFocus();
    if (window_.disableImport)
        window_.disableImport();
}

void CtkCommands::save()
{
    const std::optional<std::string> bytes = confirmAndRender(false);
    if (!bytes)
        return;
    const bool tableApplied = table_.tableApplied();
    // A table-applied rendering is offered as .cta, any other as .ctk.
    const QString filter = tableApplied ? QStringLiteral("CTKファイル.cta (*.cta)")
                                        : QStringLiteral("CTKファイル.ctk (*.ctk)");
    const QString suffix = QString::fromLatin1(fileExtension(tableApplied));
    std::optional<QString> path;
    {
        // The file dialog state is marked only while the dialog is shown. The braces end the guard
        // before anything is written.
        const platform::FileDialogShown dialogShown(fileDialog_);
        path = dialogs_.saveFileName(window_.parent, QString(), {filter}, suffix);
    }
    // Cancelling the dialog writes nothing, but the focus is still returned.
    if (path)
        writeFile(*path, *bytes);
    if (window_.returnFocus)
        window_.returnFocus();
}

void CtkCommands::importFile()
{
    std::optional<QString> path;
    {
        const platform::FileDialogShown dialogShown(fileDialog_);
        path = dialogs_.openFileName(window_.parent, shell_.desktopFolder(),
                                     {QStringLiteral("CTKPCMS　データファイル (*.ctk *.cta)")});
    }
    if (!path)
        return;
    // keepUndo runs before the list is touched. changeDone follows only when at least one row was
    // written.
    marking_list::keepUndo(document_, 1);
    const ImportResult result = importCtkFile(document_.list, toPath(*path));
    if (result.rows > 0)
        marking_list::changeDone(document_, 1);
    const QString shown = QDir::toNativeSeparators(*path);
    switch (result.outcome) {
    case ImportOutcome::Imported:
    // A header with another font flag is passed over without a message.
    case ImportOutcome::UnknownFontFlag:
        break;
    case ImportOutcome::LimitReached:
        dialogs_.inform(window_.parent, messages::importLimit(result.limit));
        break;
    case ImportOutcome::MultiRowRefused:
        dialogs_.inform(window_.parent, messages::multiRowRefused());
        break;
    // Both share one message, which names the file and the system's reason.
    case ImportOutcome::NotFound:
    case ImportOutcome::Unreadable:
        dialogs_.inform(window_.parent,
                        messages::cannotRead(shown, files::ui::problemText(result.problem)));
        break;
    case ImportOutcome::TooLarge:
        dialogs_.inform(window_.parent, messages::tooLargeToImport(shown));
        break;
    case ImportOutcome::NotText:
        dialogs_.inform(window_.parent, messages::notMarkingData(shown));
        break;
    }
}

}  // namespace ctk::ui
