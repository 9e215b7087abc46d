/*
 * Wires the orange window's transfer panel and menu to the shared spreadsheet link. The
 * constructor makes the workbook commands, the sheet box binding, the transfer command, the
 * transfer boxes and the layout hookup. Each of them gets the same focusHome callback, which asks
 * the window to give the focus back to the generator. Afterwards, each showing of the window asks
 * the link to dock and show the spreadsheet, and the window's quitting signal goes straight to the
 * link. attachSpreadsheet makes the hookup a child of the window and returns a reference to it.
 */
#include "app/ui/spreadsheet_hookup.h"

#include "app/ui/layout_hookup.h"
#include "app/ui/messages.h"
#include "app/ui/orange_window.h"
#include "app/ui/window_menu.h"
#include "platform/dialogs.h"
#include "sheet/ui/sheet_box_binding.h"
#include "sheet/ui/spreadsheet_link.h"
#include "sheet/ui/transfer_boxes.h"
#include "sheet/ui/transfer_command.h"
#include "sheet/ui/transfer_panel.h"
#include "sheet/ui/workbook_box.h"
#include "sheet/ui/workbook_commands.h"

namespace app::ui {

SpreadsheetHookup::SpreadsheetHookup(OrangeWindow& window, sheet::ui::SpreadsheetLink& link)
    : QObject(&window), window_(window), link_(link)
{
    const Services& services = window.services();
    sheet::ui::TransferPanel& panel = *window.transferPanel();
    // Holding the window by reference is sound while this hookup, a child of the window, exists.
    auto focusHome = [&window] { Q_EMIT window.generatorFocusWanted(); };
    panel.follow(link);
    commands_ = new sheet::ui::WorkbookCommands(window.state().fileDialog, link, *panel.workbookBox(),
                                                services.dialogs, focusHome, this);
    sheetBox_ = new sheet::ui::SheetBoxBinding(link, *panel.workbookBox()->sheetBox(),
                                               services.dialogs, focusHome, this);

    transfer_ = new sheet::ui::TransferCommand(window.state().document.list, link, services.dialogs, panel);
    // Not kept here: the transfer boxes reach the transfer command only through this callback.
    new sheet::ui::TransferBoxes(panel, services.dialogs, [this] { transfer_->transfer(); });
    transfer_->setBackToGenerator(focusHome);
    // F9 transfers from wherever the focus is; with the panel hidden by a grid mode the
    // focus first goes back to the generator.
    window.windowMenu().bind(WindowMenu::Item::Transfer, [this, &panel] {
        if (panel.isHidden())
            Q_EMIT window_.generatorFocusWanted();
        transfer_->transfer();
    });

    layout_ = new LayoutHookup(window, link);

    // Every showing, not only the first, repeats the spreadsheet steps.
    connect(&window, &OrangeWindow::shown, this, &SpreadsheetHookup::windowShown);
    connect(&window, &OrangeWindow::quitting, &link, &sheet::ui::SpreadsheetLink::programQuitting);
}

SpreadsheetHookup::~SpreadsheetHookup() = default;

void SpreadsheetHookup::windowShown()
{
    // A false result from the link is told in a dialog parented to the window; nothing is retried.
    if (!link_.windowShown(window_))
        window_.services().dialogs.inform(&window_, messages::spreadsheetShowFailed());
}

SpreadsheetHookup& attachSpreadsheet(OrangeWindow& window, sheet::ui::SpreadsheetLink& link)
{
    // The window owns the hookup through the QObject parent set in the constructor, so the
    // returned reference stays valid while the window lives.
    return *new SpreadsheetHookup(window, link);
}

}  // namespace app::ui
