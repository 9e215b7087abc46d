// The orange window's workbook commands and sheet box against a real headless office.

#include "office_fixture.h"

#include "app/program_state.h"
#include "sheet/ui/sheet_box_binding.h"
#include "sheet/ui/spreadsheet_link.h"
#include "sheet/ui/transfer_panel.h"
#include "sheet/ui/workbook_box.h"
#include "sheet/ui/ui_thread_bridge.h"
#include "sheet/ui/workbook_commands.h"
#include "support/cp932_literals.h"
#include "support/ui/fake_desktop.h"
#include "support/ui/scripted_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using Answer = platform::Dialogs::Answer;

// Lists the combo box's item texts in order.
QStringList boxItems(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// Walks the workbook commands over one Calc session: open a copied three-sheet workbook, rename a
// sheet through the box, create a new workbook, then close both. The office ends and the panel is
// unlinked.
TEST(WorkbookCommandsOnCalc, OpenRenameNewAndCloseUpToTheLastWorkbook)
{
    QTemporaryDir scratch;
    const QString workbook = scratch.filePath(QStringLiteral("three_sheets.xls"));
    // The workbook is copied into a temporary folder, so the renames and closes never touch the
    // fixture itself.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_CALC_FIXTURES_DIR "/three_sheets.xls"), workbook));

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The line edit is only a focus target: the back callback below returns focus to it after a
    // command.
    auto* generator = new QLineEdit(&window);
    auto* panel = new sheet::ui::TransferPanel(&window);
    layout->addWidget(generator);
    layout->addWidget(panel);

    calc_testing::TestOffice office;
    calc::CalcHost::Options options = office.hostOptions();
    options.post = sheet::ui::queuedOnUiThread(&window);
    options.whileWaiting = sheet::ui::paintWithoutInput();
    calc::CalcHost host(options);
    office.start(host);
    // The office starts with no documents open, so the counts below come from this test alone.
    ASSERT_EQ(host.documentCount(), 0);

    testing_support::FakeDesktop desktop;
    testing_support::ScriptedDialogs dialogs;
    app::ProgramState state;
    sheet::ui::SpreadsheetLink link(state.spreadsheet, host, desktop);
    link.setWorkingWindow(&window);
    panel->follow(link);
    auto back = [generator] { generator->setFocus(Qt::OtherFocusReason); };
    sheet::ui::WorkbookCommands commands(state.fileDialog, link, *panel->workbookBox(), dialogs,
                                         back);
    sheet::ui::SheetBoxBinding sheetBox(link, *panel->workbookBox()->sheetBox(), dialogs, back);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Open
    dialogs.fileNames.push_back(workbook);
    commands.open();
    ASSERT_TRUE(dialogs.informed.isEmpty()) << dialogs.informed.join(u'|').toStdString();
    // Opening links the workbook, fills the sheet box with its three sheets with the first one
    // current, and fills the column and row boxes.
    EXPECT_EQ(state.spreadsheet.linkedWorkbook, "three_sheets.xls");
    EXPECT_EQ(boxItems(panel->workbookBox()->sheetBox()),
              (QStringList{QStringLiteral("一覧"), QStringLiteral("Two"), QStringLiteral("Three")}));
    EXPECT_EQ(panel->workbookBox()->sheetBox()->currentText(), QStringLiteral("一覧"));
    EXPECT_FALSE(panel->columnBox()->text().isEmpty());
    EXPECT_FALSE(panel->rowBox()->text().isEmpty());
    EXPECT_TRUE(state.spreadsheet.linked);

    // Rename through the box, then a name Calc refuses: the box shows what the sheet kept.
    auto renameTo = [&](const QString& name) {
        panel->workbookBox()->sheetBox()->setFocus(Qt::MouseFocusReason);
        panel->workbookBox()->sheetBox()->lineEdit()->selectAll();
        QTest::keyClick(panel->workbookBox()->sheetBox(), Qt::Key_Backspace);
        for (const QChar ch : name)
            QTest::sendKeyEvent(QTest::Click, panel->workbookBox()->sheetBox(), Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
        dialogs.answers.push_back(Answer::Yes);
        QTest::keyClick(panel->workbookBox()->sheetBox(), Qt::Key_Return);
    };
    renameTo(QStringLiteral("盤"));
    EXPECT_EQ(host.sheetNames(), (std::vector<std::string>{sj("盤"), "Two", "Three"}));
    EXPECT_EQ(panel->workbookBox()->sheetBox()->currentText(), QStringLiteral("盤"));
    // Calc refuses this name, so the sheet keeps "盤", and the box and the linked sheet name both
    // show that name again.
    renameTo(QStringLiteral("'quoted'"));
    EXPECT_EQ(host.activeSheetName(), sj("盤"));
    EXPECT_EQ(panel->workbookBox()->sheetBox()->currentText(), QStringLiteral("盤"));
    EXPECT_EQ(state.spreadsheet.linkedSheet, sj("盤"));

    // New
    commands.createNew();
    EXPECT_EQ(dialogs.informed.size(), 1);  // the advice only
    EXPECT_NE(state.spreadsheet.linkedWorkbook, "three_sheets.xls");
    EXPECT_EQ(panel->workbookBox()->sheetBox()->count(), 1);
    EXPECT_EQ(host.documentCount(), 2);

    // Close the new workbook: the opened one is linked again.
    dialogs.answers.push_back(Answer::Yes);
    commands.closeWorkbook();
    commands.closeGuardTick();
    EXPECT_EQ(host.documentCount(), 1);
    EXPECT_EQ(state.spreadsheet.linkedWorkbook, "three_sheets.xls");
    EXPECT_EQ(panel->workbookBox()->sheetBox()->count(), 3);
    EXPECT_TRUE(state.spreadsheet.linked);

    // Close the last one: the office ends and the panel shows no workbook.
    dialogs.answers.push_back(Answer::Yes);
    // Closing the last workbook ends the office process, given up to 60 s. The host stops, the box
    // shows the no-sheet text, the link drops, and no message is added beyond the earlier advice.
    commands.closeWorkbook();
    EXPECT_TRUE(office.process().waitForExit(60000));
    EXPECT_FALSE(host.isRunning());
    EXPECT_EQ(panel->workbookBox()->sheetBox()->currentText(), sheet::ui::WorkbookBox::noSheetText());
    EXPECT_FALSE(state.spreadsheet.linked);
    EXPECT_EQ(dialogs.informed.size(), 1) << dialogs.informed.join(u'|').toStdString();

    // Events queued meanwhile find nothing to follow and stop the follow timer quietly.
    QTest::qWait(50);
    EXPECT_FALSE(link.followTimer().isActive());
    // Clears the listener, so no later event reaches the link once the test's objects go.
    host.setEventListener(nullptr);
}

}  // namespace
