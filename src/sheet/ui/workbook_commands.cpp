#include "sheet/ui/workbook_commands.h"

#include "platform/dialogs.h"
#include "platform/file_dialog_state.h"
#include "platform/qt/busy_cursor.h"
#include "platform/qt/qt_shell.h"
#include "sheet/ui/sheet_messages.h"
#include "sheet/ui/spreadsheet_link.h"
#include "sheet/ui/workbook_box.h"
#include "text/ui/qt_text.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace sheet::ui {

using Answer = platform::Dialogs::Answer;

WorkbookCommands::WorkbookCommands(platform::FileDialogState& fileDialog, SpreadsheetLink& link,
                                   WorkbookBox& box, platform::Dialogs& dialogs,
                                   std::function<void()> focusHome, QObject* parent)
    : QObject(parent),
      fileDialog_(fileDialog),
      link_(link),
      box_(box),
      dialogs_(dialogs),
      focusHome_(std::move(focusHome))
{
    closeGuard_.setSingleShot(true);
    closeGuard_.setInterval(kCloseGuardMs);
    connect(&closeGuard_, &QTimer::timeout, this, &WorkbookCommands::closeGuardTick);
    connect(box.openButton(), &QPushButton::clicked, this, &WorkbookCommands::open);
    if (box.newButton() != nullptr)
        connect(box.newButton(), &QPushButton::clicked, this, &WorkbookCommands::createNew);
    connect(box.closeButton(), &QPushButton::clicked, this, &WorkbookCommands::closeWorkbook);
}

void WorkbookCommands::setStartFolder(const QString& folder)
{
    startFolder_ = folder;
}

void WorkbookCommands::busy()
{
    dialogs_.inform(box_.window(), messages::spreadsheetBusy());
}

void WorkbookCommands::open()
{
    SpreadsheetHost& host = link_.host();
    // A cell being edited makes the active cell unreadable: the spreadsheet is busy.
    if (link_.refreshVisible()) {
        try {
            host.activeCell();
        } catch (const SpreadsheetError&) {
            busy();
            return;
        }
    }

    std::optional<QString> path;
    {
        const platform::FileDialogShown shown(fileDialog_);
        path = dialogs_.openFileName(
            box_.window(), startFolder_.isEmpty() ? platform::desktopOrHomeFolder() : startFolder_,
            messages::workbookFilters());
    }
    if (!path) {
        focusHome_();
        return;
    }

    // Opening may start the spreadsheet application first, which takes a while.
    platform::BusyCursor busyCursor;
    try {
        host.openWorkbook(path->toUtf8().toStdString());
    } catch (const SpreadsheetError&) {
        // A workbook the spreadsheet cannot open is passed over without a word.
        link_.refreshVisible();
        focusHome_();
        return;
    }

    linkAndShow(busyCursor, [&] {
        link_.linkActive();
        host.activateSheet(link_.state().linkedSheet);
    });
}

void WorkbookCommands::createNew()
{
    dialogs_.inform(box_.window(), messages::newWorkbookAdvice());
    SpreadsheetHost& host = link_.host();
    platform::BusyCursor busyCursor;
    linkAndShow(busyCursor, [&] {
        host.newWorkbook();
        link_.linkActive();
    });
}

void WorkbookCommands::linkAndShow(platform::BusyCursor& busyCursor,
                                   const std::function<void()>& link)
{
    try {
        link();
        link_.showLinkedWorkbook();
    } catch (const SpreadsheetError&) {
        link_.refreshVisible();
        busyCursor.restore();
        busy();
        return;
    }
    focusHome_();
}

void WorkbookCommands::closeWorkbook()
{
    // The spreadsheet must accept this close.
    link_.setSheetLinkFlag(false);
    if (link_.state().closeInProgress)
        return;
    link_.state().closeInProgress = true;

    SpreadsheetHost& host = link_.host();
    bool closeConfirmed = false;
    if (link_.refreshVisible()) {
        try {
            link_.linkActive();
        } catch (const SpreadsheetError&) {
            // A busy spreadsheet cannot say which workbook would close: nothing is asked.
            busy();
            link_.setSheetLinkFlag(link_.state().linked);
            closeGuard_.start();
            return;
        }
        const QString name = text::toQString(link_.state().linkedWorkbook);
        closeConfirmed = dialogs_.ask(box_.window(), messages::confirmCloseWorkbook(name),
                                      platform::Dialogs::Buttons::YesCancel) == Answer::Yes;
    }

    if (closeConfirmed) {
        // Each step on its own: the spreadsheet comes to the front for its own question
        // about unsaved changes, and the close is tried even when that fails.
        try {
            host.raiseMainWindow();
        } catch (const SpreadsheetError&) {
        }
        link_.state().linkedSheet.clear();
        link_.state().linkedWorkbook.clear();
        try {
            host.closeActiveWorkbook();
        } catch (const SpreadsheetError&) {
        }
    }

    if (!host.isRunning()) {
        // Nothing left to link: the spreadsheet is gone.
        link_.unlink();
        link_.showNoWorkbook();
    } else {
        try {
            if (host.hasActiveWorkbook()) {
                // Another workbook comes to the front: it becomes the linked one.
                link_.linkActive();
                if (link_.refreshVisible()) {
                    link_.listSheets();
                    link_.followCell();
                    link_.setSheetLinkFlag(link_.state().linked);
                }
            } else {
                closeSpreadsheet();
            }
        } catch (const SpreadsheetError&) {
            busy();
        }
    }
    link_.refreshVisible();
    closeGuard_.start();
    focusHome_();
}

void WorkbookCommands::closeSpreadsheet()
{
    link_.unlink();
    link_.showNoWorkbook();
    link_.host().quit();
}

void WorkbookCommands::closeGuardTick()
{
    link_.state().closeInProgress = false;
}

}  // namespace sheet::ui
