#pragma once

#include <QObject>

namespace sheet::ui {
class SheetBoxBinding;
class SpreadsheetLink;
class TransferCommand;
class WorkbookCommands;
}  // namespace sheet::ui

namespace app::ui {

class LayoutHookup;
class OrangeWindow;

// Joins the orange-mode window to the program's spreadsheet link: the workbook box's
// buttons and sheet box, the transfer panel with "転送", "逆順で転送する" and F9, the layout
// commands, the spreadsheet steps each time the window is shown, and the close of the
// active workbook and the spreadsheet when the program ends.
class SpreadsheetHookup final : public QObject {
    Q_OBJECT
public:
    SpreadsheetHookup(OrangeWindow& window, sheet::ui::SpreadsheetLink& link);
    ~SpreadsheetHookup() override;

    sheet::ui::SpreadsheetLink& link() { return link_; }
    sheet::ui::WorkbookCommands& commands() { return *commands_; }
    sheet::ui::SheetBoxBinding& sheetBox() { return *sheetBox_; }
    sheet::ui::TransferCommand& transfer() { return *transfer_; }
    LayoutHookup& layout() { return *layout_; }

    // The window has become visible: the link docks and shows a visible spreadsheet, or the
    // panel shows that there is none; a failure on the way is told.
    void windowShown();

private:
    OrangeWindow& window_;
    sheet::ui::SpreadsheetLink& link_;
    sheet::ui::WorkbookCommands* commands_;
    sheet::ui::SheetBoxBinding* sheetBox_;
    sheet::ui::TransferCommand* transfer_;
    LayoutHookup* layout_;
};

// Creates the hookup as a child of the window.
SpreadsheetHookup& attachSpreadsheet(OrangeWindow& window, sheet::ui::SpreadsheetLink& link);

}  // namespace app::ui
