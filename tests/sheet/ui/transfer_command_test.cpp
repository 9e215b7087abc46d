/*
 * Tests the transfer command, which writes the generator's list into the in-memory spreadsheet
 * through the link. SetUp attaches the command to the panel and also hands it to TransferBoxes, so
 * Enter in the row box calls transfer(). A callback counts the focus returns to the generator.
 * Each test fills the list in a count-box mode, names the target with the column and row boxes,
 * triggers the button or the reverse action, and checks the questions, cell texts, block writes,
 * the next target row, the active cell and the docking timer.
 */
#include "sheet/ui/transfer_boxes.h"
#include "sheet/ui/transfer_command.h"
#include "sheet/ui/transfer_panel.h"

#include "app/program_state.h"
#include "sheet/ui/sheet_messages.h"
#include "sheet/ui/spreadsheet_link.h"
#include "support/fake_spreadsheet_host.h"
#include "support/ui/fake_desktop.h"
#include "support/ui/scripted_dialogs.h"
#include "support/list_builder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using marking_list::CountBoxMode;
using sheet::CellRef;
using Answer = platform::Dialogs::Answer;

namespace {

class TransferCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        panel = new sheet::ui::TransferPanel(window.get());
        auto* generator = new QLineEdit(window.get());
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(generator);
        layout->addWidget(panel);
        // link is a member initialised in its declaration, so it exists before SetUp builds the
        // command on it.
        command = new sheet::ui::TransferCommand(state.document.list, link, dialogs, *panel);
        new sheet::ui::TransferBoxes(*panel, dialogs, [this] { command->transfer(); });
        // Each return to the generator is counted and also moves the focus there.
        command->setBackToGenerator([this, generator] {
            ++backToGenerator;
            generator->setFocus();
        });
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void fill(CountBoxMode mode, const std::vector<std::vector<std::string>>& rows)
    {
        testing_support::fillRows(state.document.list, mode, rows);
    }
    void target(const QString& column, const QString& row)
    {
        panel->columnBox()->setText(column);
        panel->rowBox()->setText(row);
    }
    std::string at(int column, int row) { return host.cellText({column, row}); }

    testing_support::FakeSpreadsheetHost host;
    testing_support::ScriptedDialogs dialogs;
    testing_support::FakeDesktop desktop;
    app::ProgramState state;
    // The link is declared after host, desktop and state, so they are constructed before the link
    // is built from them.
    sheet::ui::SpreadsheetLink link{state.spreadsheet, host, desktop};
    std::unique_ptr<QWidget> window;
    sheet::ui::TransferPanel* panel = nullptr;
    sheet::ui::TransferCommand* command = nullptr;
    int backToGenerator = 0;
};

TEST_F(TransferCommandTest, OverwriteQuestionThenTheBlockAndTheNextTargetRow)
{
    // In one-box mode each row has three fields. Target A5 gives a block over columns 1 to 3 and
    // rows 5 to 7, so R3's third field lands at (3, 7).
    fill(CountBoxMode::OneBox, {{"R1", "2", "1"}, {"R2", "", ""}, {"R3", "3", "5"}});
    target(QStringLiteral("A"), QStringLiteral("5"));
    dialogs.answers = {Answer::Yes};
    panel->transferButton()->click();

    EXPECT_EQ(dialogs.asked, QStringList{sheet::ui::messages::confirmOverwrite()});
    EXPECT_EQ(at(1, 5), "R1");
    EXPECT_EQ(at(3, 7), "5");
    EXPECT_EQ(host.blockWrites, 1);
    // The next target row is 5 + 3 rows = 8, and the active cell moves to A8.
    EXPECT_EQ(panel->rowBox()->text(), QStringLiteral("8"));
    EXPECT_EQ(host.active, (CellRef{1, 8}));
    EXPECT_EQ(backToGenerator, 1);
    // A finished transfer leaves the docking timer running.
    EXPECT_TRUE(link.dockingTimer().isRunning());

    // The next transfer follows below, with the spacing chosen; a number in the column box
    // names its column.
    panel->setSpacing(1);
    // "27" names column 27. With spacing 1 the rows go to 8, 10 and 12, and the next target is 12
    // + 1 + 1 = 14.
    target(QStringLiteral("27"), panel->rowBox()->text());
    dialogs.answers = {Answer::Yes};
    panel->transferButton()->click();
    EXPECT_EQ(at(27, 8), "R1");
    EXPECT_EQ(at(27, 10), "R2");
    EXPECT_EQ(at(27, 12), "R3");
    EXPECT_EQ(panel->rowBox()->text(), QStringLiteral("14"));
}

TEST_F(TransferCommandTest, CancelledOverwriteWritesNothingAndKeepsDocking)
{
    fill(CountBoxMode::OneBox, {{"R1", "", ""}});
    target(QStringLiteral("B"), QStringLiteral("2"));
    link.dockingTimer().start();
    // No answer is queued, so the question comes out as Cancel: nothing is written, the row box is
    // unchanged and the focus is not returned.
    panel->transferButton()->click();  // the question is answered Cancel

    EXPECT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(host.blockWrites, 0);
    EXPECT_EQ(panel->rowBox()->text(), QStringLiteral("2"));
    EXPECT_EQ(backToGenerator, 0);
    EXPECT_TRUE(link.dockingTimer().isRunning());
}

TEST_F(TransferCommandTest, InsertModeAsksNothingAndShiftsTheCellsBelow)
{
    fill(CountBoxMode::OneBox, {{"R1", "", ""}, {"R2", "", ""}});
    host.setCellText({1, 1}, "old");
    panel->setInsertMode(true);
    target(QStringLiteral("A"), QStringLiteral("1"));
    // In insert mode the cells below are pushed down by the rows written: two rows move "old" from
    // A1 to A3.
    panel->transferButton()->click();

    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(at(1, 1), "R1");
    EXPECT_EQ(at(1, 3), "old");
}

TEST_F(TransferCommandTest, NothingToDoReturnsToTheGeneratorWithoutAQuestion)
{
    struct Case {
        const char* name;
        bool rows;
        bool visible;
        QString column;
    };
    // Each case leaves nothing to transfer: an empty list, a hidden spreadsheet or an empty column
    // box. Each must return to the generator without a question or a write.
    const Case cases[] = {{"empty list", false, true, QStringLiteral("A")},
                          {"spreadsheet not visible", true, false, QStringLiteral("A")},
                          {"empty column box", true, true, QString()}};
    for (const Case& c : cases) {
        // The list and the counter are reset for each case, so the cases do not carry over.
        state.document.list.clear();
        if (c.rows)
            fill(CountBoxMode::OneBox, {{"R1", "", ""}});
        host.visible = c.visible;
        target(c.column, QStringLiteral("1"));
        backToGenerator = 0;
        panel->transferButton()->click();
        EXPECT_TRUE(dialogs.asked.isEmpty()) << c.name;
        EXPECT_EQ(host.blockWrites, 0) << c.name;
        EXPECT_EQ(backToGenerator, 1) << c.name;
    }
}

TEST_F(TransferCommandTest, ActiveCellPastTheLastColumnAsksFirst)
{
    fill(CountBoxMode::OneBox, {{"R1", "", ""}});
    panel->setInsertMode(true);
    target(QStringLiteral("A"), QStringLiteral("1"));
    // Active column 101 is past column 100, and that triggers a question even in insert mode. With
    // no answer queued it is Cancel, and nothing is written.
    host.active = {101, 1};
    panel->transferButton()->click();  // Cancel
    EXPECT_EQ(dialogs.asked, QStringList{sheet::ui::messages::confirmTargetBeyondLastColumn()});
    EXPECT_EQ(host.blockWrites, 0);

    dialogs.answers = {Answer::Yes};
    panel->transferButton()->click();
    EXPECT_EQ(at(1, 1), "R1");  // the boxes name the target, not the active cell
}

TEST_F(TransferCommandTest, FailureIsReportedAndKeepsWhatWasWritten)
{
    fill(CountBoxMode::OneBox, {{"R1", "", ""}, {"R2", "", ""}, {"R3", "", ""}});
    panel->setInsertMode(true);
    panel->setSpacing(2);
    target(QStringLiteral("A"), QStringLiteral("1"));
    // Active cell, select, insert, format, centre, the rows; selecting the next target fails.
    host.failAfter = 6;
    // The reverse action is enabled explicitly before it is triggered.
    panel->reverseTransferAction()->setEnabled(true);
    panel->reverseTransferAction()->trigger();
    // The failure is reported with the busy message.
    EXPECT_EQ(dialogs.informed, QStringList{sheet::ui::messages::spreadsheetBusy()});
    // Reversed with spacing 2, the rows go R3 at 1, R2 at 4 and R1 at 7, a step of 1 row + 2.
    EXPECT_EQ(at(1, 1), "R3");
    EXPECT_EQ(at(1, 4), "R2");
    EXPECT_EQ(at(1, 7), "R1");
    // Selecting the next target is the step that failed, so the active cell and the row box stay
    // at row 1.
    EXPECT_EQ(host.active, (CellRef{1, 1}));
    EXPECT_EQ(panel->rowBox()->text(), QStringLiteral("1"));
    EXPECT_TRUE(link.dockingTimer().isRunning());

    // The reverse order ended with the failed transfer.
    dialogs.informed.clear();
    panel->setSpacing(0);
    target(QStringLiteral("C"), QStringLiteral("1"));
    panel->transferButton()->click();
    EXPECT_TRUE(dialogs.informed.isEmpty());
    // The next plain transfer writes in list order again, so R1 comes first, at C1.
    EXPECT_EQ(at(3, 1), "R1");
}

TEST_F(TransferCommandTest, ReverseTransferFromThePanelMenu)
{
    fill(CountBoxMode::Text, {{"A1", ""}, {"A2", ""}, {"A3", ""}});
    panel->setInsertMode(true);
    target(QStringLiteral("A"), QStringLiteral("1"));
    panel->reverseTransferAction()->setEnabled(true);
    panel->reverseTransferAction()->trigger();
    // In text mode with no spacing, the reverse transfer writes the three rows bottom-first into
    // rows 1 to 3.
    EXPECT_EQ(at(1, 1), "A3");
    EXPECT_EQ(at(1, 2), "A2");
    EXPECT_EQ(at(1, 3), "A1");
}

TEST_F(TransferCommandTest, WidthLinkIsOffInTheTextLayout)
{
    panel->widthLinkBox()->setChecked(true);
    // Switching to the text layout unchecks and disables the width link. Switching to the
    // three-box layout enables it again.
    panel->followLayout(CountBoxMode::Text);
    EXPECT_FALSE(panel->widthLinkBox()->isChecked());
    EXPECT_FALSE(panel->widthLinkBox()->isEnabled());
    panel->followLayout(CountBoxMode::ThreeBox);
    EXPECT_TRUE(panel->widthLinkBox()->isEnabled());
}

}  // namespace
