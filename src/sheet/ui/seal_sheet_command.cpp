#include "sheet/ui/seal_sheet_command.h"

#include "platform/dialogs.h"
#include "platform/qt/busy_cursor.h"
#include "sheet/device_seal_sheet.h"
#include "sheet/ui/layout_messages.h"
#include "sheet/ui/sheet_link_view.h"
#include "sheet/ui/sheet_messages.h"
#include "sheet/ui/transfer_panel.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

namespace sheet::ui {

SealSheetCommand::SealSheetCommand(SheetLinkView& view, platform::Dialogs& dialogs,
                                   QObject* parent)
    : QObject(parent), view_(view), dialogs_(dialogs)
{
    TransferPanel& panel = view_.panel();
    action_ = panel.formatMenu()->addAction(QStringLiteral("デバイスシール（IDEC） BNM-D1"));
    connect(action_, &QAction::triggered, this, &SealSheetCommand::run);
    // The menu is offered once it has an entry.
    panel.setWorkbookLinked(panel.workbookLinked());
}

void SealSheetCommand::run()
{
    dialogs_.inform(&view_.window(), messages::sealSheetAdvice());
    SpreadsheetHost& host = view_.host();
    platform::BusyCursor busyCursor;
    try {
        host.newWorkbook();
        view_.linkActive();
        view_.showLinkedWorkbook();
    } catch (const SpreadsheetError&) {
        view_.refreshVisible();
        busyCursor.restore();
        dialogs_.inform(&view_.window(), messages::spreadsheetBusy());
        return;
    }
    view_.panel().columnBox()->setText(QStringLiteral("A"));
    view_.panel().rowBox()->setText(QStringLiteral("1"));
    if (!view_.refreshVisible() || !view_.window().isVisible())
        return;
    try {
        formatDeviceSealSheet(host);
    } catch (const SpreadsheetError&) {
        // The sheet stays as far as it was formatted; nothing is told.
    }
}

}  // namespace sheet::ui
