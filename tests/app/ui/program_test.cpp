#include "app/ui/program.h"

#include "app/file_locations.h"
#include "app/ui/blue_window.h"
#include "app/ui/hints.h"
#include "app/ui/messages.h"
#include "app/ui/orange_window.h"
#include "app/ui/window_menu.h"
#include "conversion/ui/full_width_tools.h"
#include "conversion/ui/run_buttons.h"
#include "conversion/ui/settings_set_panel.h"
#include "conversion/ui/settings_sets_view.h"
#include "ctk/ui/adjust_box.h"
#include "ctk/ui/ctk_messages.h"
#include "ctk/ui/ctk_panel.h"
#include "ctk/ui/table_controls.h"
#include "files/whole_file.h"
#include "generator/ui/generator_panel.h"
#include "sheet/ui/spreadsheet_link.h"
#include "support/fake_spreadsheet_host.h"
#include "support/ui/fake_clipboard.h"
#include "support/ui/fake_desktop.h"
#include "support/ui/fake_shell.h"
#include "support/cp932_literals.h"
#include "support/ui/scripted_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QToolTip>
#include <QFile>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

using Answer = platform::Dialogs::Answer;
using F = generator::PanelField;

// The whole program as main() builds it, on fake services.
class ProgramTest : public ::testing::Test {
protected:
    app::ui::Services services() { return {desktop, dialogs, clipboard, shell, spreadsheet}; }
    // The program's files beside it, in the test's own folder.
    app::FileLocations locations() const
    {
        return app::FileLocations::besideProgram(dir.path().toStdString());
    }
    // The marker's table file of twenty tables beside the program.
    void giveTableFile()
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_FIXTURES_DIR "/ctk/tables20.sp3"),
                                QDir(dir.path()).filePath(QStringLiteral("velmorad.sp3"))));
    }

    QTemporaryDir dir;
    testing_support::FakeDesktop desktop;
    testing_support::ScriptedDialogs dialogs;
    testing_support::FakeClipboard clipboard;
    testing_support::FakeShell shell;
    testing_support::FakeSpreadsheetHost spreadsheet =
        testing_support::FakeSpreadsheetHost::notRunning();
};

// The road of a first job: a range typed into the generator, Enter in the count field, F8
// saves the rows as a CTK file, and the window's close ends the program.
TEST_F(ProgramTest, ARangeTypedConfirmedAndSavedWithF8)
{
    app::ui::Program program(locations(), services());
    QSignalSpy finished(&program, &app::ui::Program::finished);
    program.start();
    app::ui::OrangeWindow* window = program.orangeWindow();
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* generator = window->findChild<generator::GeneratorPanel*>();
    ASSERT_NE(generator, nullptr);

    QTest::keyClicks(generator->field(F::Start1), QStringLiteral("1"));
    QTest::keyClicks(generator->field(F::End1), QStringLiteral("3"));
    QTest::keyClicks(generator->field(F::Wire1), QStringLiteral("-R"));
    generator->field(F::Count1)->setFocus();
    QTest::keyClicks(generator->field(F::Count1), QStringLiteral("2"));
    QTest::keyClick(generator->field(F::Count1), Qt::Key_Return);
    ASSERT_EQ(program.state().document.list.rowCount(), 3);
    window->stateRefreshTick();  // the CTK buttons follow the list

    const QString saved = QDir(dir.path()).filePath(QStringLiteral("job.ctk"));
    dialogs.answers = {Answer::Yes};
    dialogs.fileNames = {saved};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    const std::string bytes =
        files::readWholeFile(saved.toStdString()).bytes.value_or("<not written>");
    // Without a table file: the rows up to NextFreeRow, nothing else.
    EXPECT_EQ(bytes, "1-R\t2\t\r\n2-R\t2\t\r\n3-R\t2\t\r\n\t\t\r\n");

    dialogs.answers = {Answer::Yes};  // "Velmoraを終了しますか？"
    window->close();
    EXPECT_TRUE(finished.wait(1000));
    EXPECT_EQ(dialogs.asked.size(), 2);
}

// Both windows show the table controls from the one reading at start, and a table file
// that holds no table is told once, with the reason.
TEST_F(ProgramTest, TableFilesThatHoldNoTableAreToldOnceWithTheReason)
{
    const QString tables = QDir(dir.path()).filePath(QStringLiteral("velmorad.sp3"));
    struct Case {
        const char* what;
        std::function<void()> make;
        QString message;  // empty: none, as for a missing file
    };
    const Case cases[] = {
        {"empty", [&] { QFile f(tables); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }, QString()},
        {"pipe",
         [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(tables).constData(), 0600), 0); },
         ctk::ui::messages::tableFileUnreadable(QStringLiteral("通常のファイルではありません"))},
        {"binary",
         [&] {
             QFile f(tables);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray("1,2\0\xff", 5));
         },
         ctk::ui::messages::tableFileUnreadable(ctk::ui::messages::tableFileNotText())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(tables);
        c.make();
        dialogs.informed.clear();
        app::ui::Program program(locations(), services());
        program.start();
        for (ctk::ui::CtkPanel* panel :
             {program.orangeWindow()->ctkPanel(), program.blueWindow()->ctkPanel()}) {
            EXPECT_FALSE(panel->tableControls()->tableLoaded());
            EXPECT_FALSE(panel->tableControls()->tableApplied());
        }
        EXPECT_EQ(dialogs.informed, c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << dialogs.informed.join(u'|').toStdString();
        program.orangeWindow()->hide();
    }
}

// Exactly one working window shows: "ブルーモード" asks before the list is overwritten or, in
// 3BOX, deleted; Alt+F4 in blue mode is refused; "オレンジモード" comes back; each side takes
// over the other's table choice.
TEST_F(ProgramTest, SwitchingToBlueModeAndBack)
{
    giveTableFile();
    app::ui::Program program(locations(), services());
    program.start();
    app::ui::OrangeWindow& orange = *program.orangeWindow();
    app::ui::BlueWindow& blue = *program.blueWindow();
    marking_list::MarkingList& list = program.state().document.list;
    QPushButton* toBlue = orange.blueModeButton();
    list.setLayout(marking_list::CountBoxMode::ThreeBox);
    list.appendRow({"W1", "1", "2", "3", ""});
    orange.ctkPanel()->tableControls()->selectTable(2);

    dialogs.answers = {Answer::Cancel};
    toBlue->click();
    EXPECT_EQ(dialogs.asked, QStringList{app::ui::messages::blueModeDeletesList()});
    EXPECT_TRUE(orange.isVisible());
    EXPECT_EQ(list.rowCount(), 1);

    // The serial-button settings panel open: refused before anything is asked or emptied.
    program.state().serialSettingsOpen = true;
    dialogs.asked.clear();
    toBlue->click();
    EXPECT_EQ(dialogs.informed, QStringList{app::ui::messages::closeSettingsFirst()});
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(list.rowCount(), 1);
    program.state().serialSettingsOpen = false;

    dialogs.answers = {Answer::Yes};
    toBlue->click();
    EXPECT_FALSE(orange.isVisible());
    EXPECT_TRUE(blue.isVisible());
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.layout(), marking_list::CountBoxMode::OneBox);
    EXPECT_EQ(blue.ctkPanel()->tableControls()->selectedIndex(), 2);

    dialogs.informed.clear();
    EXPECT_FALSE(blue.close());
    EXPECT_TRUE(blue.isVisible());
    EXPECT_EQ(dialogs.informed, QStringList{app::ui::messages::blueModeCannotClose()});

    blue.ctkPanel()->tableControls()->selectTable(3);
    // The way back goes through the DockingTimer's next tick, which runs for it even when
    // printing had stopped it.
    sheet::ui::DockingTimer& docking = program.spreadsheetLink()->dockingTimer();
    program.state().spreadsheet.printing = true;
    docking.stop();
    blue.windowMenu().action(app::ui::BlueWindowMenu::Item::OrangeMode)->trigger();
    EXPECT_FALSE(blue.isVisible());
    EXPECT_FALSE(orange.isVisible());
    EXPECT_TRUE(docking.isRunning());
    docking.tick();
    EXPECT_TRUE(orange.isVisible());
    EXPECT_FALSE(blue.isVisible());
    EXPECT_EQ(orange.ctkPanel()->tableControls()->selectedIndex(), 3);

    // With an empty 1BOX list nothing is asked; Shift+F1's item switches as the button does.
    dialogs.asked.clear();
    orange.windowMenu().action(app::ui::WindowMenu::Item::BlueMode)->trigger();
    EXPECT_TRUE(blue.isVisible());
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

// A work length typed and not confirmed, and a percentage typed and not left, go along with
// Shift+F1 both ways, and the feed correction measured for that work length stays on. In the
// blue window Enter moves on: to "CTK 変換" before the first run, to "新規 変換" or
// "マーキング" after it, and from the percentage to its "送り補正".
TEST_F(ProgramTest, WorkLengthAndFeedCorrectionGoAlongWithShiftF1)
{
    spreadsheet = testing_support::FakeSpreadsheetHost();
    spreadsheet.activeSheet().cells[{1, 3}] = "X1";
    giveTableFile();
    app::ui::Program program(locations(), services());
    program.start();
    app::ui::OrangeWindow& orange = *program.orangeWindow();
    app::ui::BlueWindow& blue = *program.blueWindow();
    ctk::ui::TableControls& orangeTable = *orange.ctkPanel()->tableControls();
    ctk::ui::TableControls& blueTable = *blue.ctkPanel()->tableControls();
    conversion::ui::RunButtons& run = *blue.runButtons();
    using Run = conversion::ui::RunButtons::Button;
    auto activate = [](QWidget& window) {
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    };
    auto retype = [](QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    };
    auto enter = [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); };
    auto shiftF1 = [](QWidget* box) { QTest::keyClick(box, Qt::Key_F1, Qt::ShiftModifier); };

    ASSERT_TRUE(activate(orange));
    orangeTable.workLengthCheck()->setChecked(true);
    retype(orangeTable.workLengthBox(), QStringLiteral("1200"));
    shiftF1(orangeTable.workLengthBox());
    ASSERT_TRUE(blue.isVisible());
    EXPECT_TRUE(blueTable.workLengthCheck()->isChecked());
    EXPECT_EQ(blueTable.workLengthBox()->text(), QStringLiteral("1200"));
    EXPECT_EQ(blueTable.applied()->line(9), "WorkLength=1200");

    ASSERT_TRUE(activate(blue));
    retype(blueTable.workLengthBox(), QStringLiteral("1500"));
    enter(blueTable.workLengthBox());
    EXPECT_EQ(blueTable.applied()->line(43), "WorkLength=1500");
    EXPECT_EQ(QApplication::focusWidget(), run.button(Run::First));

    blueTable.feedCheck()->setChecked(true);
    retype(blueTable.terminalBox(), QStringLiteral("210"));
    enter(blueTable.terminalBox());
    retype(blueTable.stripBox(), QStringLiteral("200"));
    enter(blueTable.stripBox());
    EXPECT_EQ(blueTable.applied()->line(19), "Hosei=105");
    EXPECT_EQ(QApplication::focusWidget(), run.button(Run::First));
    retype(blueTable.percentageBox(), QStringLiteral("110"));
    enter(blueTable.percentageBox());
    EXPECT_EQ(QApplication::focusWidget(), blueTable.feedCheck());
    EXPECT_EQ(blueTable.applied()->line(53), "Hosei=110");

    retype(blueTable.percentageBox(), QStringLiteral("111"));
    shiftF1(blueTable.percentageBox());
    program.spreadsheetLink()->dockingTimer().tick();
    ASSERT_TRUE(orange.isVisible());
    EXPECT_EQ(orangeTable.workLengthBox()->text(), QStringLiteral("1500"));
    EXPECT_EQ(orangeTable.applied()->line(9), "WorkLength=1500");
    EXPECT_TRUE(orangeTable.feedCheck()->isChecked());
    EXPECT_EQ(orangeTable.percentageBox()->text(), QStringLiteral("111"));
    EXPECT_EQ(orangeTable.applied()->line(19), "Hosei=111");
    EXPECT_EQ(orangeTable.terminalBox()->text(), QStringLiteral("210"));

    // A percentage out of range is not carried: the other window keeps the last good one.
    ASSERT_TRUE(activate(orange));
    retype(orangeTable.percentageBox(), QStringLiteral("150"));
    shiftF1(orangeTable.percentageBox());
    ASSERT_TRUE(blue.isVisible());
    EXPECT_EQ(blueTable.percentageBox()->text(), QStringLiteral("111"));
    EXPECT_EQ(blueTable.applied()->line(19), "Hosei=111");
    EXPECT_TRUE(blueTable.feedCheck()->isChecked());
    EXPECT_EQ(blueTable.feedCheck()->text(), QStringLiteral("送り補正"));
    EXPECT_TRUE(blueTable.feedLabel()->isVisible());
    EXPECT_EQ(orangeTable.feedCheck()->text(), QStringLiteral("%"));

    // After a run "新規 変換" and "マーキング" show.
    ASSERT_TRUE(activate(blue));
    conversion::SettingsSet s;
    s.mode = conversion::ConversionMode::SingleColumn;
    s.column1 = "C";
    s.rowStart = "1";
    s.rowEnd = "1";
    s.count = "1";
    blue.sets()->panel(1)->showSettings(s);
    run.button(Run::First)->click();
    ASSERT_TRUE(run.isShown(Run::New));
    ASSERT_FALSE(blue.ctkPanel()->button(ctk::ui::CtkPanel::Button::Marking)->isHidden());
    retype(blueTable.workLengthBox(), QStringLiteral("1400"));
    enter(blueTable.workLengthBox());
    EXPECT_EQ(QApplication::focusWidget(), run.button(Run::New));
    EXPECT_FALSE(blueTable.feedCheck()->isChecked());  // a new work length ends it
    blueTable.feedCheck()->setChecked(true);
    retype(blueTable.terminalBox(), QStringLiteral("203"));
    enter(blueTable.terminalBox());
    retype(blueTable.stripBox(), QStringLiteral("200"));
    enter(blueTable.stripBox());
    EXPECT_EQ(blueTable.applied()->line(19), "Hosei=101.4");
    EXPECT_EQ(QApplication::focusWidget(),
              blue.ctkPanel()->button(ctk::ui::CtkPanel::Button::Marking));

    // Switched off in the orange window, both are off in the blue one on the next switch.
    shiftF1(QApplication::focusWidget());
    program.spreadsheetLink()->dockingTimer().tick();
    ASSERT_TRUE(orange.isVisible());
    ASSERT_TRUE(orangeTable.feedCheck()->isChecked());
    orangeTable.feedCheck()->setChecked(false);
    orangeTable.workLengthCheck()->setChecked(false);
    dialogs.answers = {Answer::Yes};  // the converted row is overwritten
    orange.windowMenu().action(app::ui::WindowMenu::Item::BlueMode)->trigger();
    ASSERT_TRUE(blue.isVisible());
    EXPECT_FALSE(blueTable.workLengthCheck()->isChecked());
    EXPECT_FALSE(blueTable.workLengthBox()->isVisible());
    EXPECT_FALSE(blueTable.feedCheck()->isChecked());
    EXPECT_FALSE(blueTable.feedLabel()->isVisible());
    EXPECT_FALSE(blueTable.percentageBox()->isVisible());
    EXPECT_TRUE(blueTable.terminalBox()->text().isEmpty());
    EXPECT_EQ(blueTable.applied()->line(9), "WorkLength=30");
    EXPECT_EQ(blueTable.applied()->line(19), "Hosei=100");
}

// A table chosen in the blue window leaves the focus in set 1's first column box while that
// is empty, and on the conversion button once it names a column.
TEST_F(ProgramTest, ATableChosenInBlueModeGoesOnToTheConversionOnceAColumnIsNamed)
{
    giveTableFile();
    app::ui::Program program(locations(), services());
    program.start();
    program.orangeWindow()->windowMenu().action(app::ui::WindowMenu::Item::BlueMode)->trigger();
    app::ui::BlueWindow& blue = *program.blueWindow();
    QApplication::setActiveWindow(&blue);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&blue));
    ctk::ui::TableControls& table = *blue.ctkPanel()->tableControls();
    QLineEdit* column1 = blue.sets()->panel(1)->box(conversion::SetField::Column1);

    table.workLengthCheck()->setChecked(true);  // the focus elsewhere
    table.selectTable(2);
    EXPECT_EQ(QApplication::focusWidget(), column1);

    column1->setText(QStringLiteral("C"));
    table.workLengthCheck()->setChecked(true);
    table.selectTable(3);
    EXPECT_EQ(QApplication::focusWidget(),
              blue.runButtons()->button(conversion::ui::RunButtons::Button::First));
}

// In blue mode a run over full-width cells shows set 1's "全角検索" and "半角変換"; the
// search lists the cell, the conversion writes it half-width into the sheet and the orange
// list, and another active sheet hides the list of found cells.
TEST_F(ProgramTest, FullWidthCellsFoundAndConvertedInBlueMode)
{
    spreadsheet = testing_support::FakeSpreadsheetHost();
    auto& cells = spreadsheet.activeSheet().cells;  // (row, column)
    cells[{1, 3}] = "X1";
    cells[{2, 3}] = sj("Ｘ２");
    app::ui::Program program(locations(), services());
    program.start();
    program.orangeWindow()->windowMenu().action(app::ui::WindowMenu::Item::BlueMode)->trigger();
    app::ui::BlueWindow& blue = *program.blueWindow();
    ASSERT_TRUE(blue.isVisible());
    conversion::ui::SettingsSetPanel& set1 = *blue.sets()->panel(1);
    conversion::SettingsSet s;
    s.mode = conversion::ConversionMode::SingleColumn;
    s.column1 = "C";
    s.rowStart = "1";
    s.rowEnd = "2";
    s.count = "1";
    set1.showSettings(s);
    conversion::ui::FullWidthTools& tools = *set1.fullWidthTools();
    ASSERT_FALSE(tools.toolsShown());

    blue.runButtons()->button(conversion::ui::RunButtons::Button::First)->click();
    ASSERT_TRUE(tools.toolsShown());
    tools.searchButton()->click();
    EXPECT_TRUE(tools.cellsShown());
    EXPECT_EQ(tools.cellList()->currentText(), QStringLiteral("C2"));

    spreadsheet.fire(sheet::SpreadsheetEventKind::SheetActivate);
    EXPECT_FALSE(tools.cellsShown());
    EXPECT_TRUE(tools.toolsShown());

    dialogs.informed.clear();
    tools.conversionButton()->click();
    EXPECT_EQ((cells[{2, 3}]), "X2");
    EXPECT_EQ(program.state().document.list.cell(1, 2), "X2");
    EXPECT_FALSE(tools.toolsShown());
    EXPECT_TRUE(dialogs.informed.isEmpty()) << dialogs.informed.join(u'|').toStdString();
}

// The blue window's "オレンジモード" tells how to end the program even while hints are off;
// with hints on it names its shortcut. Other hints stay silent while hints are off.
TEST_F(ProgramTest, TheOrangeModeHintShowsAlsoWithHintsOff)
{
    app::ui::Hints hints(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    app::ui::Program program(locations(), services(), &hints);
    program.start();
    program.orangeWindow()->windowMenu().action(app::ui::WindowMenu::Item::BlueMode)->trigger();
    app::ui::BlueWindow& blue = *program.blueWindow();
    ASSERT_TRUE(blue.isVisible());

    auto hintOf = [](QWidget* widget) {
        QToolTip::hideText();  // the hint leaves after a short delay
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QPushButton* orangeMode = blue.orangeModeButton();
    QPushButton* run =
        blue.runButtons()->button(conversion::ui::RunButtons::Button::First);
    ASSERT_FALSE(run->toolTip().isEmpty());

    EXPECT_EQ(hintOf(orangeMode), QStringLiteral("Velmoraを閉じるにはオレンジモードで閉じます"));
    EXPECT_EQ(hintOf(run), QString());
    hints.setOn(true);
    EXPECT_EQ(hintOf(orangeMode),
              QStringLiteral("オレンジモードに切替えます　(ショートカットShift+F1)"));
    EXPECT_EQ(hintOf(run), run->toolTip());
    hints.setOn(false);
    EXPECT_EQ(hintOf(orangeMode), QStringLiteral("Velmoraを閉じるにはオレンジモードで閉じます"));
    QToolTip::hideText();
}

}  // namespace
