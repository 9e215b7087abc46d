/*
 * Tests the workbook commands behind the panel's workbook box: opening a workbook file, creating a
 * new one and closing the linked one. The commands get the file-dialog state, the fixture's link
 * and workbook box, the scripted dialogs and a callback that counts focus returns. Opening and
 * creating each link the result, fill the sheet box and follow the active cell. Closing asks
 * first, then quits the spreadsheet or links the next workbook, and a close guard timer holds off
 * a second close. A busy host stops each command with the busy message.
 */
#include "platform/qt/qt_shell.h"
#include "sheet/ui/workbook_commands.h"

#include "sheet/ui/sheet_messages.h"
#include "sheet_ui_fixture.h"

#include <QAction>
#include <QMenu>
#include <QStandardPaths>

namespace {

using Answer = platform::Dialogs::Answer;
using sheet::ui::WorkbookCommands;

class WorkbookCommandsTest : public SheetUiTest {
protected:
    // The commands are built after the base fixture, so the link and the workbook box already
    // exist.
    WorkbookCommandsTest() : commands(state.fileDialog, *link, *panel->workbookBox(), dialogs,
                   [this] { ++focusReturns; }) {}

    int focusReturns = 0;
    WorkbookCommands commands;
};

TEST_F(WorkbookCommandsTest, OpenLinksTheWorkbookDocksTheSpreadsheetAndFollowsItsCell)
{
    // With a window 544 wide on a 1366×728 desktop, the spreadsheet is placed at the left, as wide
    // as the desktop minus the window's frame and as tall as the desktop.
    window.resize(544, 700);
    desktop.area = QRect(0, 0, 1366, 728);
    dialogs.fileNames.push_back(QStringLiteral("/home/user/盤A.xls"));
    host.active = {28, 7};
    host.visible = false;

    commands.open();

    ASSERT_EQ(host.openedPaths.size(), 1u);
    EXPECT_EQ(host.openedPaths[0], "/home/user/盤A.xls");  // UTF-8 path
    EXPECT_TRUE(host.visible);
    EXPECT_EQ(host.windowRect, (sheet::WindowRect{0, 0, 1366 - window.frameGeometry().width(), 728}));
    EXPECT_EQ(sheetBoxItems(), QStringList{QStringLiteral("Sheet1")});
    EXPECT_EQ(sheetBox()->currentText(), QStringLiteral("Sheet1"));
    EXPECT_EQ(panel->columnBox()->text(), QStringLiteral("AB"));
    EXPECT_EQ(panel->rowBox()->text(), QStringLiteral("7"));
    EXPECT_EQ(state.spreadsheet.linkedWorkbook, sj("盤A.xls"));
    EXPECT_EQ(state.spreadsheet.linkedSheet, "Sheet1");
    EXPECT_TRUE(state.spreadsheet.linked);
    EXPECT_TRUE(state.spreadsheet.visible);
    // After opening, the sheet link flag is set and the host refuses a close by the user. The
    // file-dialog flag is cleared again once the dialog is done.
    EXPECT_TRUE(state.spreadsheet.sheetLinkFlag);
    EXPECT_TRUE(host.userCloseRefused);
    EXPECT_FALSE(state.fileDialog.open);
    EXPECT_TRUE(panel->workbookLinked());
    // A single focus return happens at the end of a successful open.
    EXPECT_EQ(focusReturns, 1);
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

// An open dialog that notes what it was shown with.
class NotingDialogs final : public platform::Dialogs {
public:
    explicit NotingDialogs(const app::ProgramState& state) : state_(state) {}
    void inform(QWidget*, const QString&) override {}
    Answer ask(QWidget*, const QString&, Buttons) override { return Answer::Cancel; }
    std::optional<QString> openFileName(QWidget*, const QString& folder,
                                        const QStringList& filters) override
    {
        // The file-dialog flag is recorded while the dialog is shown, so the test can see it set
        // only during the dialog. Returning nullopt ends the open as a cancel.
        flagWhileShown = state_.fileDialog.open;
        startFolder = folder;
        shownFilters = filters;
        return std::nullopt;
    }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QStringList&,
                                        const QString&) override
    {
        return std::nullopt;
    }
    bool flagWhileShown = false;
    QString startFolder;
    QStringList shownFilters;

private:
    const app::ProgramState& state_;
};

TEST_F(WorkbookCommandsTest, TheOpenDialogStartsOnTheDesktopAndIsFlaggedWhileShown)
{
    NotingDialogs noting(state);
    WorkbookCommands opener(state.fileDialog, *link, *panel->workbookBox(), noting, [] {});
    opener.open();
    EXPECT_TRUE(noting.flagWhileShown);
    EXPECT_FALSE(state.fileDialog.open);
    // The dialog starts in the folder the platform gives as desktop or home.
    EXPECT_EQ(noting.startFolder, platform::desktopOrHomeFolder());
    EXPECT_EQ(noting.shownFilters, (QStringList{QStringLiteral("Excelブック (*.xls *.xlsx *.ods)"),
                                                QStringLiteral("Excelブック (*.xls)")}));
}

TEST_F(WorkbookCommandsTest, OpenStopsWhileACellIsEditedAndWhenTheUserCancels)
{
    host.busy = true;
    dialogs.fileNames.push_back(QStringLiteral("/tmp/a.xls"));
    commands.open();
    EXPECT_EQ(dialogs.informed, QStringList{sheet::ui::messages::spreadsheetBusy()});
    EXPECT_EQ(dialogs.fileNames.size(), 1u) << "no dialog while the spreadsheet is busy";

    host.busy = false;
    dialogs.fileNames.clear();
    commands.open();
    // With no file name queued the dialog is cancelled and nothing opens. The only message is the
    // earlier busy one.
    EXPECT_TRUE(host.openedPaths.empty());
    EXPECT_FALSE(state.spreadsheet.linked);
    EXPECT_EQ(sheetBox()->currentText(), sheet::ui::WorkbookBox::noSheetText());
    EXPECT_EQ(dialogs.informed.size(), 1);
}

TEST_F(WorkbookCommandsTest, AWorkbookTheSpreadsheetCannotOpenIsPassedOverSilently)
{
    dialogs.fileNames.push_back(QStringLiteral("/tmp/broken.xls"));
    host.failAfter = 1;  // the active-cell check passes, opening fails
    commands.open();
    EXPECT_TRUE(dialogs.informed.isEmpty());
    EXPECT_FALSE(state.spreadsheet.linked);
    EXPECT_FALSE(state.spreadsheet.sheetLinkFlag);
    // A failed open leaves the box showing the no-sheet text and sets neither flag.
    EXPECT_EQ(sheetBox()->currentText(), sheet::ui::WorkbookBox::noSheetText());
}

TEST_F(WorkbookCommandsTest, NewAdvisesThenLinksANewWorkbook)
{
    host.active = {3, 12};
    // The new workbook follows Book1 as "Book2", and the boxes follow its active cell {3, 12},
    // shown as C and 12.
    commands.createNew();
    EXPECT_EQ(dialogs.informed, QStringList{sheet::ui::messages::newWorkbookAdvice()});
    EXPECT_EQ(host.workbooks.size(), 2u);
    EXPECT_EQ(state.spreadsheet.linkedWorkbook, "Book2");
    EXPECT_EQ(sheetBox()->currentText(), QStringLiteral("Sheet1"));
    EXPECT_EQ(panel->columnBox()->text(), QStringLiteral("C"));
    EXPECT_EQ(panel->rowBox()->text(), QStringLiteral("12"));
    EXPECT_TRUE(state.spreadsheet.linked);
    EXPECT_TRUE(state.spreadsheet.sheetLinkFlag);
    EXPECT_TRUE(panel->workbookLinked());
    EXPECT_EQ(focusReturns, 1);
}

TEST_F(WorkbookCommandsTest, NewOnABusySpreadsheetSaysSoAndLinksNothing)
{
    host.busy = true;
    commands.createNew();
    // The advice is shown before the busy check, so both messages appear.
    EXPECT_EQ(dialogs.informed, (QStringList{sheet::ui::messages::newWorkbookAdvice(),
                                             sheet::ui::messages::spreadsheetBusy()}));
    EXPECT_FALSE(state.spreadsheet.linked);
    EXPECT_FALSE(panel->workbookLinked());
}

TEST_F(WorkbookCommandsTest, ClosingTheOnlyWorkbookQuitsAndResetsThePanel)
{
    linkFirstWorkbook();
    // Following, the sheet link flag and the panel's linked mark put everything in the linked
    // state, so the close can be seen undoing each part.
    link->followCell();
    link->setSheetLinkFlag(true);
    panel->setWorkbookLinked(true);
    dialogs.answers.push_back(Answer::Yes);

    commands.closeWorkbook();

    EXPECT_EQ(dialogs.asked,
              QStringList{QStringLiteral("エクセルブック ( Book1 ) を閉じますか？")});
    // Closing the only workbook quits the spreadsheet instead of linking another one.
    EXPECT_TRUE(host.quitCalled);
    EXPECT_EQ(sheetBox()->currentText(), sheet::ui::WorkbookBox::noSheetText());
    EXPECT_EQ(sheetBox()->count(), 0);
    EXPECT_TRUE(panel->columnBox()->text().isEmpty());
    EXPECT_TRUE(panel->rowBox()->text().isEmpty());
    EXPECT_FALSE(panel->workbookLinked());
    EXPECT_FALSE(state.spreadsheet.linked);
    EXPECT_FALSE(state.spreadsheet.visible);  // "逆順で転送する" goes off with it
    EXPECT_FALSE(state.spreadsheet.sheetLinkFlag);
    EXPECT_FALSE(host.userCloseRefused);
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

TEST_F(WorkbookCommandsTest, ClosingOneOfTwoWorkbooksLinksTheNextOne)
{
    // Other.xls is the active workbook, so it is the one asked about and closed, and Book1 is
    // linked with its three sheets afterwards.
    host.workbooks.push_back({"Other.xls", {{"Data", {}, {}, {}, {}, {}}}, 0});
    host.activeWorkbook = 1;
    linkFirstWorkbook();
    dialogs.answers.push_back(Answer::Yes);

    commands.closeWorkbook();

    EXPECT_EQ(dialogs.asked,
              QStringList{QStringLiteral("エクセルブック ( Other.xls ) を閉じますか？")});
    EXPECT_FALSE(host.quitCalled);
    ASSERT_EQ(host.workbooks.size(), 1u);
    EXPECT_EQ(state.spreadsheet.linkedWorkbook, "Book1");
    EXPECT_EQ(sheetBoxItems(), (QStringList{QStringLiteral("Sheet1"), QStringLiteral("Sheet2"),
                                            QStringLiteral("集計")}));
    EXPECT_TRUE(state.spreadsheet.linked);
    EXPECT_TRUE(state.spreadsheet.sheetLinkFlag);
}

TEST_F(WorkbookCommandsTest, CancelKeepsTheWorkbookAndASecondCloseWaitsForTheGuard)
{
    linkFirstWorkbook();
    link->setSheetLinkFlag(true);

    // Cancel keeps the workbook, but the close stays marked in progress and a single-shot 100 ms
    // guard timer starts.
    commands.closeWorkbook();  // Cancel
    EXPECT_EQ(host.workbooks.size(), 1u);
    EXPECT_FALSE(host.quitCalled);
    EXPECT_TRUE(state.spreadsheet.sheetLinkFlag) << "the workbook stays linked and docked";
    EXPECT_TRUE(state.spreadsheet.closeInProgress);
    EXPECT_TRUE(commands.closeGuardTimer().isActive());
    EXPECT_TRUE(commands.closeGuardTimer().isSingleShot());
    EXPECT_EQ(commands.closeGuardTimer().interval(), 100);

    dialogs.answers.push_back(Answer::Yes);
    commands.closeWorkbook();  // ignored: the first is still in progress
    EXPECT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(host.workbooks.size(), 1u);

    // The guard tick is run by hand and clears the in-progress mark. The next close asks again
    // and, after Yes, quits the spreadsheet.
    commands.closeGuardTick();
    commands.closeWorkbook();
    EXPECT_EQ(dialogs.asked.size(), 2);
    EXPECT_TRUE(host.quitCalled);
}

TEST_F(WorkbookCommandsTest, CloseOnABusySpreadsheetAsksNothing)
{
    linkFirstWorkbook();
    host.busy = true;
    commands.closeWorkbook();
    // The busy check comes before the question, so nothing is asked and the link stays in place.
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(dialogs.informed, QStringList{sheet::ui::messages::spreadsheetBusy()});
    host.busy = false;
    EXPECT_EQ(host.workbooks.size(), 1u);
    EXPECT_TRUE(state.spreadsheet.linked);
}

}  // namespace
