/*
 * Binds the transfer button and the reverse-transfer menu item to transfer. transfer reads the
 * target boxes, asks for confirmation where needed, stops the docking timer, parses the boxes into
 * a TransferRequest and hands it to runTransfer. reverse_ is set only by transferReversed, and
 * every return path clears it, so the next plain click transfers in normal order.
 */
#include "sheet/ui/transfer_command.h"

#include "marking_list/marking_list.h"
#include "platform/dialogs.h"
#include "platform/qt/busy_cursor.h"
#include "sheet/column_names.h"
#include "sheet/spreadsheet_host.h"
#include "sheet/transfer.h"
#include "sheet/ui/sheet_messages.h"
#include "sheet/ui/spreadsheet_link.h"
#include "sheet/ui/transfer_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace sheet::ui {

using Answer = platform::Dialogs::Answer;
using Buttons = platform::Dialogs::Buttons;

TransferCommand::TransferCommand(const marking_list::MarkingList& list, SpreadsheetLink& link,
                                 platform::Dialogs& dialogs, TransferPanel& panel)
    : QObject(&panel), list_(list), link_(link), dialogs_(dialogs), panel_(panel)
{
    connect(panel_.transferButton(), &QPushButton::clicked, this, &TransferCommand::transfer);
    connect(panel_.reverseTransferAction(), &QAction::triggered, this,
            &TransferCommand::transferReversed);
}

void TransferCommand::transferReversed()
{
    reverse_ = true;
    transfer();
}

void TransferCommand::transfer()
{
    const QString columnText = panel_.columnBox()->text();
    const QString rowText = panel_.rowBox()->text();
    const bool visible = link_.refreshVisible();
    // refreshVisible runs even when a box is empty; a missing target or an empty list ends quietly
    // through finish.
    if (columnText.isEmpty() || rowText.isEmpty() || list_.rowCount() == 0 || !visible) {
        finish();
        return;
    }
    QWidget* window = panel_.window();
    // Overwrite mode asks first; Cancel returns before the docking timer stops, so there is
    // nothing to resume.
    if (!panel_.insertMode()
        && dialogs_.ask(window, messages::confirmOverwrite(), Buttons::YesCancel) != Answer::Yes) {
        reverse_ = false;
        return;
    }

    // Nothing may move the windows or the selection while the cells are written.
    link_.dockingTimer().stop();
    // Shared by both failure paths: report the busy spreadsheet, restart docking and clear
    // reverse_.
    const auto fail = [this, window] {
        dialogs_.inform(window, messages::spreadsheetBusy());
        resumeDocking();
        reverse_ = false;
    };
    try {
        // The target is always the boxes; an active cell past the last column the program
        // addresses only asks whether that is meant.
        if (link_.host().activeCell().column > kLastTransferColumn
            && dialogs_.ask(window, messages::confirmTargetBeyondLastColumn(), Buttons::YesCancel)
                   != Answer::Yes) {
            resumeDocking();
            reverse_ = false;
            return;
        }
    } catch (const SpreadsheetError&) {
        fail();
        return;
    }

    platform::BusyCursor busy;
    const auto column = transferColumnFromBox(columnText.toLatin1().toStdString());
    const auto row = transferRowFromBox(rowText.toLatin1().toStdString());
    // A box that does not parse ends the transfer without a message.
    if (!column || !row) {
        busy.restore();
        resumeDocking();
        reverse_ = false;
        return;
    }
    TransferRequest request;
    request.column = *column;
    request.row = *row;
    request.spacing = panel_.spacing();
    request.insertMode = panel_.insertMode();
    request.widthLink = panel_.widthLinkBox()->isChecked();
    request.reverse = reverse_;
    const TransferResult result = runTransfer(link_.host(), list_, request);
    // The cursor is restored before fail shows its message box.
    busy.restore();
    if (!result.done) {
        fail();
        return;
    }
    // The row box takes the row below the written block, ready for the next transfer.
    panel_.rowBox()->setText(QString::number(result.nextRow));
    finish();
}

void TransferCommand::finish()
{
    if (backToGenerator_)
        backToGenerator_();
    QWidget* window = panel_.window();
    window->raise();
    window->activateWindow();
    resumeDocking();
    reverse_ = false;
}

void TransferCommand::resumeDocking()
{
    link_.startDocking();
}

}  // namespace sheet::ui
