/*
 * Adds an entry to the transfer panel's format menu and runs it. The command shows advice, then
 * adds a new workbook, links it and shows it, resets the transfer target to A1 and formats the
 * first sheet. A failure before the workbook is shown is reported as a busy spreadsheet, while a
 * failure during formatting is ignored.
 */
#include "sheet/ui/seal_sheet_command.h"

#include "platform/dialogs.h"
#include "platform/qt/busy_cursor.h"
#include "sheet/device_seal_sheet.h"
#include "sheet/ui/layout_messages.h"
#include "sheet/ui/spreadsheet_link.h"
#include "sheet/ui/sheet_messages.h"
#include "sheet/ui/transfer_panel.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

namespace sheet::ui {

SealSheetCommand::SealSheetCommand(SpreadsheetLink& link, TransferPanel& panel,
                                   platform::Dialogs& dialogs, QObject* parent)
    : QObject(parent), link_(link), panel_(panel), dialogs_(dialogs)
{
    action_ = panel.formatMenu()->addAction(QStringLiteral("デバイスシール（IDEC） BNM-D1"));
    connect(action_, &QAction::triggered, this, &SealSheetCommand::run);
    // The menu is offered once it has an entry.
    panel.setWorkbookLinked(panel.workbookLinked());
}

void SealSheetCommand::run()
{
    dialogs_.inform(panel_.window(), messages::sealSheetAdvice());
    SpreadsheetHost& host = link_.host();
    // The busy cursor lasts until run returns, except where it is restored by hand.
    platform::BusyCursor busyCursor;
    try {
        host.newWorkbook();
        link_.linkActive();
        link_.showLinkedWorkbook();
    } catch (const SpreadsheetError&) {
        link_.refreshVisible();
        // The cursor is restored before the message box, so the user is not shown a busy cursor
        // while reading it.
        busyCursor.restore();
        dialogs_.inform(panel_.window(), messages::spreadsheetBusy());
        return;
    }
    panel_.columnBox()->setText(QStringLiteral("A"));
    panel_.rowBox()->setText(QStringLiteral("1"));
    // Formatting happens only when the spreadsheet and the panel's window are still visible after
    // linking.
    if (!link_.refreshVisible() || !panel_.window()->isVisible())
        return;
    try {
        formatDeviceSealSheet(host);
    } catch (const SpreadsheetError&) {
        // The sheet stays as far as it was formatted; nothing is told.
    }
}

}  // namespace sheet::ui
