/*
 * Checks that the spreadsheet link gives the transfer panel its layout settings dialog and its
 * format menu once a workbook is linked. The fixture marks the fake spreadsheet as running before
 * the window is built, and the link is attached right after it. The workbook only counts as linked
 * after the window is shown. Each test then drives the panel's actions and reads the results back
 * from the fake spreadsheet and the marking list.
 */
#include "app/ui/layout_hookup.h"

#include "app/ui/orange_window.h"
#include "app/ui/spreadsheet_hookup.h"
#include "sheet/ui/layout_dialog.h"
#include "sheet/ui/seal_sheet_command.h"
#include "sheet/ui/transfer_panel.h"
#include "support/ui/orange_window_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class LayoutHookupTest : public testing_support::OrangeWindowFixture {
protected:
    LayoutHookupTest()
    {
        // Set before createWindow, so the window is built against a spreadsheet that is already
        // running.
        spreadsheet.running = true;
        createWindow();
        hookup = &app::ui::attachSpreadsheet(*window, *link);
    }
    sheet::ui::TransferPanel& panel() const { return *window->transferPanel(); }
    app::ui::SpreadsheetHookup* hookup = nullptr;
};

}  // namespace

TEST_F(LayoutHookupTest, TheMenuOpensTheDialogOverTheDisabledWindow)
{
    // Before show() no workbook is linked, so the action starts disabled.
    EXPECT_FALSE(panel().layoutSettingsAction()->isEnabled()) << "no workbook linked yet";
    window->show();
    ASSERT_TRUE(panel().workbookLinked());
    ASSERT_TRUE(panel().layoutSettingsAction()->isEnabled());
    EXPECT_TRUE(panel().formatMenu()->isEnabled());

    panel().layoutSettingsAction()->trigger();
    sheet::ui::LayoutDialog& dialog = hookup->layout().dialog();
    EXPECT_TRUE(dialog.isVisible());
    // While the dialog is open the main window is disabled; closing the dialog enables it again.
    EXPECT_FALSE(window->isEnabled());

    // Column "B" is read as column 2, so width 12 lands on columnWidth(2).
    dialog.columnListBox()->setText(QStringLiteral("B"));
    dialog.widthBox()->setText(QStringLiteral("12"));
    dialog.setColumnsButton()->click();
    EXPECT_DOUBLE_EQ(spreadsheet.columnWidth(2), 12);

    dialog.closeButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(LayoutHookupTest, TheFormatMenuMakesTheSealSheet)
{
    window->show();
    const auto entries = panel().formatMenu()->actions();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.front()->text(), QStringLiteral("デバイスシール（IDEC） BNM-D1"));
    entries.front()->trigger();
    // The seal sheet is made in a new workbook, so the count goes from one to two.
    EXPECT_EQ(spreadsheet.workbooks.size(), 2u);
    EXPECT_EQ(panel().columnBox()->text(), QStringLiteral("A"));
    EXPECT_EQ(panel().rowBox()->text(), QStringLiteral("1"));
    EXPECT_EQ(spreadsheet.cellText({1, 43}), "1");
    window->stateRefreshTick();
    // Reverse transfer needs rows in the marking list; after one row is appended and the state is
    // refreshed, it turns on.
    EXPECT_FALSE(panel().reverseTransferAction()->isEnabled()) << "the marking list is empty";
    state.document.list.appendRow({"R1", "", ""});
    window->stateRefreshTick();
    EXPECT_TRUE(panel().reverseTransferAction()->isEnabled());
}
