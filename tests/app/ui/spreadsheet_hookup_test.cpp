/*
 * Tests the link between the orange window and a fake spreadsheet host made by attachSpreadsheet.
 * Each test first sets up the fake host and the program state, then calls create(), which builds
 * the window and attaches the link, and then shows the window, where the linking and docking
 * begin. The checks read the transfer panel's boxes, the shared program state, the fake host's
 * records, and the link's docking and follow timers. Together they cover showing, failing while
 * showing, quitting and cancelling, the workbook buttons, spreadsheet events and the F9 transfer.
 */
#include "app/ui/spreadsheet_hookup.h"

#include "app/ui/messages.h"
#include "app/ui/orange_window.h"
#include "app/ui/window_menu.h"
#include "sheet/ui/spreadsheet_link.h"
#include "sheet/ui/workbook_box.h"
#include "sheet/ui/transfer_panel.h"
#include "support/ui/orange_window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Answer = platform::Dialogs::Answer;

class SpreadsheetHookupTest : public testing_support::OrangeWindowFixture {
protected:
    // Every test starts with a running spreadsheet; a test changes the fake host before create().
    SpreadsheetHookupTest() { spreadsheet.running = true; }
    void create()
    {
        createWindow();
        // The link is attached to an existing window, so createWindow must come first.
        hookup = &app::ui::attachSpreadsheet(*window, *link);
    }
    sheet::ui::TransferPanel& panel() const { return *window->transferPanel(); }

    app::ui::SpreadsheetHookup* hookup = nullptr;
};

TEST_F(SpreadsheetHookupTest, ShowingTheWindowLinksAndDocksAVisibleSpreadsheet)
{
    // A second sheet is made the active one, and the active cell is column 27, row 15. The panel
    // must show it as column "AA" (26 letters, then AA) and row 15.
    spreadsheet.workbooks.front().sheets.push_back({"Sheet2", {}, {}, {}, {}, {}});
    spreadsheet.workbooks.front().activeSheet = 1;
    spreadsheet.active = {27, 15};
    create();
    window->show();

    EXPECT_TRUE(dialogs.informed.isEmpty());
    EXPECT_EQ(panel().workbookBox()->sheetBox()->count(), 2);
    EXPECT_EQ(panel().workbookBox()->sheetBox()->currentText(), QStringLiteral("Sheet2"));
    EXPECT_EQ(panel().columnBox()->text(), QStringLiteral("AA"));
    EXPECT_EQ(panel().rowBox()->text(), QStringLiteral("15"));
    EXPECT_TRUE(panel().workbookLinked());
    // The spreadsheet window is sized to the width the orange window's frame leaves, and to the
    // full height of the work area.
    EXPECT_EQ(spreadsheet.windowRect.width, desktop.area.width() - window->frameGeometry().width());
    EXPECT_EQ(spreadsheet.windowRect.height, desktop.area.height());
    EXPECT_EQ(state.spreadsheet.linkedWorkbook, "Book1");
    EXPECT_EQ(state.spreadsheet.linkedSheet, "Sheet2");
    EXPECT_TRUE(state.spreadsheet.visible);
    EXPECT_TRUE(state.spreadsheet.linked);
    EXPECT_TRUE(state.spreadsheet.sheetLinkFlag);
    // While linked, the host refuses to let the user close the spreadsheet.
    EXPECT_TRUE(spreadsheet.userCloseRefused);
    EXPECT_TRUE(link->dockingTimer().isRunning());
}

TEST_F(SpreadsheetHookupTest, WithoutAVisibleSpreadsheetThePanelSaysSo)
{
    // A hidden spreadsheet that is printing leaves the link off and the docking timer stopped,
    // with no message.
    spreadsheet.visible = false;
    state.spreadsheet.printing = true;
    create();
    window->show();
    EXPECT_EQ(panel().workbookBox()->sheetBox()->currentText(), sheet::ui::WorkbookBox::noSheetText());
    EXPECT_TRUE(panel().columnBox()->text().isEmpty());
    EXPECT_FALSE(state.spreadsheet.linked);
    EXPECT_FALSE(link->dockingTimer().isRunning()) << "not while the spreadsheet prints";
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

TEST_F(SpreadsheetHookupTest, AFailureWhileShowingIsReportedAndTheWindowGoesOn)
{
    // A busy host makes showing fail: exactly one message is given, and the window still shows.
    spreadsheet.busy = true;
    create();
    window->show();
    EXPECT_EQ(dialogs.informed,
              QStringList{QStringLiteral("エラーが発生しました。\r\n\r\nエクセルを閉じ、Velmoraを再起動してください。")});
    EXPECT_TRUE(window->isVisible());
}

TEST_F(SpreadsheetHookupTest, QuittingClosesTheActiveWorkbookAndTheSpreadsheet)
{
    create();
    window->show();
    ASSERT_TRUE(state.spreadsheet.sheetLinkFlag);
    dialogs.answers.push_back(Answer::Yes);  // "Velmoraを終了しますか？"
    window->close();
    // Quitting leaves no workbook open, quits the host, clears the link flag, lets the user close
    // the spreadsheet again and stops docking.
    EXPECT_TRUE(spreadsheet.workbooks.empty());
    EXPECT_TRUE(spreadsheet.quitCalled);
    EXPECT_FALSE(state.spreadsheet.sheetLinkFlag);
    EXPECT_FALSE(spreadsheet.userCloseRefused);
    EXPECT_FALSE(link->dockingTimer().isRunning());
}

TEST_F(SpreadsheetHookupTest, CancellingTheQuitLeavesTheSpreadsheetAlone)
{
    create();
    window->show();
    // No answer is queued before this close.
    window->close();  // Cancel
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(spreadsheet.workbooks.size(), 1u);
    EXPECT_FALSE(spreadsheet.quitCalled);
    EXPECT_TRUE(state.spreadsheet.sheetLinkFlag);
}

TEST_F(SpreadsheetHookupTest, TheButtonsAndTheEventsReachTheCommands)
{
    create();
    window->show();
    // The open button takes the queued file name and asks the host to open that path.
    dialogs.fileNames.push_back(QStringLiteral("/tmp/data.xls"));
    panel().workbookBox()->openButton()->click();
    EXPECT_EQ(spreadsheet.openedPaths, std::vector<std::string>{"/tmp/data.xls"});

    // With Yes queued, the close button asks about the opened workbook by name and closes it,
    // leaving one workbook.
    dialogs.answers.push_back(Answer::Yes);
    panel().workbookBox()->closeButton()->click();
    EXPECT_EQ(dialogs.asked.last(), QStringLiteral("エクセルブック ( data.xls ) を閉じますか？"));
    EXPECT_EQ(spreadsheet.workbooks.size(), 1u);

    // The docking timer is started by hand, so the selection-change event starts the follow timer.
    link->dockingTimer().start();
    spreadsheet.fire(sheet::SpreadsheetEventKind::SheetSelectionChange);
    EXPECT_TRUE(link->followTimer().isActive());
}

TEST_F(SpreadsheetHookupTest, F9TransfersFromAnywhereAlsoFromBehindAGridMode)
{
    create();
    window->show();
    // One row in the list gives F9 something to write.
    state.document.list.appendRow({"W-1"});
    panel().setInsertMode(true);  // nothing to ask
    QAction* f9 = window->windowMenu().action(app::ui::WindowMenu::Item::Transfer);

    panel().columnBox()->setText(QStringLiteral("A"));
    panel().rowBox()->setText(QStringLiteral("1"));
    f9->trigger();
    // The fake host counts block writes, one for each transfer.
    EXPECT_EQ(spreadsheet.blockWrites, 1);

    // With the panel hidden, F9 still writes, using the boxes' values, and the window asks for the
    // focus to return to the generator.
    panel().hide();  // a grid mode shows another panel in its place
    QSignalSpy backToGenerator(window.get(), &app::ui::OrangeWindow::generatorFocusWanted);
    panel().rowBox()->setText(QStringLiteral("5"));
    f9->trigger();
    EXPECT_EQ(spreadsheet.blockWrites, 2);
    EXPECT_GE(backToGenerator.count(), 1);
}

}  // namespace
