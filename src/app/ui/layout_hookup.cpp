/*
 * Creates the layout dialog with hooks tied to the spreadsheet link and the orange window, and
 * points the transfer panel's layout-settings command at that dialog. It also creates the seal
 * sheet command as a child of this object.
 */
#include "app/ui/layout_hookup.h"

#include "app/ui/orange_window.h"
#include "sheet/ui/layout_dialog.h"
#include "sheet/ui/seal_sheet_command.h"
#include "sheet/ui/spreadsheet_link.h"
#include "sheet/ui/transfer_panel.h"

namespace app::ui {

LayoutHookup::LayoutHookup(OrangeWindow& window, sheet::ui::SpreadsheetLink& link)
    : QObject(&window)
{
    sheet::ui::LayoutDialog::Hooks hooks;
    // The dialog may act only while the spreadsheet's refresh reports it visible and the orange
    // window is shown.
    hooks.canAct = [&window, &link] { return link.refreshVisible() && window.isVisible(); };
    hooks.linkActive = [&link] { link.linkActive(); };
    dialog_ = std::make_unique<sheet::ui::LayoutDialog>(link.host(), window.services().dialogs,
                                                        window, std::move(hooks));
    window.transferPanel()->setLayoutSettingsCommand([this] { dialog_->showOverServed(); });
    sealSheet_ = new sheet::ui::SealSheetCommand(link, *window.transferPanel(),
                                                 window.services().dialogs, this);
}

// Defined here, where LayoutDialog is a complete type, so the unique_ptr can delete it.
LayoutHookup::~LayoutHookup() = default;

}  // namespace app::ui
