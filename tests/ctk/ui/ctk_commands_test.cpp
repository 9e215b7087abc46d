/*
 * Exercises the CTK commands of the orange window. Marking writes a hand-off file into the
 * hand-off folder and asks the shell to open it; saving goes through a file dialog; importing
 * reads a CTK file into the document's list. Each fixture test builds TableControls, with or
 * without the twenty-table fixture, plus the marked-count choice, OrangeRendering and CtkCommands
 * over one ProgramState. A fake desktop, a fake shell and scripted dialogs record the questions,
 * messages, chosen file names and opened paths. The last tests attach a whole CtkPanel and follow
 * where it finds the table file and where marking writes.
 */
#include "app/file_locations.h"
#include "app/program_state.h"
#include "ctk/table_file.h"
#include "ctk/ui/ctk_commands.h"
#include "ctk/ui/ctk_panel.h"
#include "ctk/ui/destination_box.h"
#include "ctk/ui/ctk_messages.h"
#include "ctk/ui/marked_count_choice.h"
#include "ctk/ui/orange_rendering.h"
#include "ctk/ui/table_controls.h"
#include "support/ui/fake_desktop.h"
#include "support/ui/fake_shell.h"
#include "support/ui/scripted_dialogs.h"
#include "files/whole_file.h"
#include "support/cp932_literals.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using testing_support::FakeDesktop;
using testing_support::FakeShell;
using testing_support::ScriptedDialogs;
using platform::Dialogs;

namespace {

// The commands' questions are answered Yes unless a test scripts them.
ScriptedDialogs yesToEverything()
{
    // Unscripted questions get Yes, so a test scripts answers only for a question it wants
    // refused.
    ScriptedDialogs dialogs;
    dialogs.unscriptedAnswer = Dialogs::Answer::Yes;
    return dialogs;
}

std::filesystem::path fixture(const char* name)
{
    // Fixtures live in the ctk folder under VELMORA_FIXTURES_DIR.
    return std::filesystem::path(VELMORA_FIXTURES_DIR) / "ctk" / name;
}

// The panel's files as the orange-mode window finds them in its locations.
// The panel's files as the program gives them: the table file read once at start.
ctk::ui::CtkPanel::Files filesAt(const app::FileLocations& locations, const ctk::TableFile& tables)
{
    // The panel gets the already-read tables, the first table folder and the hand-off folder;
    // front() needs at least one table folder.
    return {tables, locations.tableFolders.front(), locations.handOffFolder};
}

std::string bytesOf(const QString& path)
{
    // A file that cannot be read compares as "<missing>", so an absent file fails a byte
    // comparison instead of matching an empty expectation.
    return files::readWholeFile(path.toStdString()).bytes.value_or("<missing>");
}

class CtkCommandsTest : public ::testing::Test {
protected:
    // Each call appends rows A1 and A2 to the list, so a loop that builds again must clear the
    // list first.
    void build(bool withTableFile)
    {
        controls = std::make_unique<ctk::ui::TableControls>(ctk::ui::WindowKind::Orange,
                                                            state.adjustments, desktop, dialogs);
        // Without the table file the controls get an empty TableFile, which leads the commands to
        // .ctk output and the plain question.
        controls->load(withTableFile ? ctk::loadTableFile(fixture("tables20.sp3")) : ctk::TableFile{},
                       "");
        ctk::ui::CtkCommands::Window window;
        window.handOffFolder = folder.path();
        // Three wire sizes give the marked-count choice three columns, which the ThreeBox test
        // picks from.
        markedCount.setWireSizes({QStringLiteral("1.25"), QStringLiteral("2.0"),
                                  QStringLiteral("3.5")});
        rendering = std::make_unique<ctk::ui::OrangeRendering>(state.document, markedCount);
        // The window hooks only count calls, so tests can check when the focus comes back and when
        // import is disabled.
        window.returnFocus = [this] { ++focusReturns; };
        window.disableImport = [this] { importDisabled = true; };
        commands = std::make_unique<ctk::ui::CtkCommands>(
            state.document, state.fileDialog, state.serialSettingsOpen, *rendering, *controls,
            desktop, dialogs, shell, window);
        state.document.list.appendRow({"A1", "5", ""});
        state.document.list.appendRow({"A2", "5", ""});
    }

    QString inFolder(const char* name) const { return QDir(folder.path()).filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
    app::ProgramState state;
    FakeDesktop desktop;
    ScriptedDialogs dialogs = yesToEverything();
    FakeShell shell;
    // Members are destroyed in reverse order, so commands go before the rendering and controls
    // they were built from.
    std::unique_ptr<ctk::ui::TableControls> controls;
    ctk::ui::MarkedCountChoice markedCount;
    std::unique_ptr<ctk::ui::OrangeRendering> rendering;
    std::unique_ptr<ctk::ui::CtkCommands> commands;
    int focusReturns = 0;
    bool importDisabled = false;
};

}  // namespace

TEST_F(CtkCommandsTest, MarkingWritesTheHandOffFileAndOpensIt)
{
    build(true);
    // With a table file, marking asks about table 1 by name, writes velmorad.cta matching the
    // fixture byte for byte, opens it, returns the focus once and disables import.
    commands->mark();
    EXPECT_EQ(dialogs.asked,
              QStringList{QStringLiteral("テーブル設定 [ TB用 (Table1) ] でマーキングしますか？")});
    const QString handOff = inFolder("velmorad.cta");
    EXPECT_EQ(bytesOf(handOff), files::readWholeFile(fixture("orange_marker_table1.cta")).bytes);
    EXPECT_EQ(shell.opened, QStringList{handOff});
    EXPECT_TRUE(dialogs.informed.isEmpty());
    EXPECT_EQ(focusReturns, 1);
    EXPECT_TRUE(importDisabled);
}

TEST_F(CtkCommandsTest, MarkingWithoutTableFileWritesCtkAndSaysWhenTheShellCannotOpenIt)
{
    build(false);
    // Without a table, the hand-off file is velmorad.ctk with three TAB-separated rows, the last
    // one empty; the failed open is reported with the native path.
    shell.openSucceeds = false;
    commands->mark();
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("マーキングしますか？")});
    const QString handOff = inFolder("velmorad.ctk");
    EXPECT_EQ(bytesOf(handOff), "A1\t5\t\r\nA2\t5\t\r\n\t\t\r\n");
    EXPECT_EQ(dialogs.informed,
              QStringList{ctk::ui::messages::handOffNotOpened(QDir::toNativeSeparators(handOff))});
    EXPECT_TRUE(dialogs.informed.first().contains(handOff));
}

TEST_F(CtkCommandsTest, MarkingRefusals)
{
    build(true);
    // Three markings are refused in turn: because of the marker program's window title, because
    // the serial settings are open, and because the question is cancelled. Only the third asks
    // anything.
    desktop.windowTitles << QStringLiteral("CTKPCMS for Windows Ver3.0");
    commands->mark();
    desktop.windowTitles.clear();
    state.serialSettingsOpen = true;
    commands->mark();
    state.serialSettingsOpen = false;
    dialogs.answers = {Dialogs::Answer::Cancel};
    commands->mark();
    EXPECT_EQ(dialogs.informed, (QStringList{ctk::ui::messages::markerRunning(),
                                             ctk::ui::messages::closeSettings()}));
    EXPECT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(focusReturns, 1);  // the cancelled marking returns the focus
    EXPECT_FALSE(QFile::exists(inFolder("velmorad.cta")));
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(CtkCommandsTest, ThreeBoxNamesTheMarkedCountColumn)
{
    build(true);
    state.document.list.clear();
    // ThreeBox rows hold three counts; choosing button 1, the 2.0 column, writes the row's second
    // count 2, and the question names that column.
    state.document.list.setLayout(marking_list::CountBoxMode::ThreeBox);
    state.document.list.appendRow({"X1", "1", "2", "3", ""});
    markedCount.button(1)->setChecked(true);
    dialogs.fileNames = {inFolder("out.cta")};
    commands->save();
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral(
                                 "個数列:[ 2.0 ]\r\nテーブル設定 [ TB用 (Table1) ] でCTK保存しますか？")});
    EXPECT_TRUE(bytesOf(inFolder("out.cta")).ends_with("[MarkingData]\r\nX1\t2\t\r\n \t1\t\r\n"));
}

TEST_F(CtkCommandsTest, SaveOffersTheDialogOfTheTableState)
{
    // The filter and default suffix follow whether the table file was loaded, and the file-dialog
    // flag is cleared once the save is done.
    for (bool withTable : {true, false}) {
        state.document.list.clear();
        build(withTable);
        const QString path = inFolder(withTable ? "saved.cta" : "saved.ctk");
        dialogs.fileNames = {path};
        commands->save();
        EXPECT_EQ(dialogs.lastFilters, QStringList{withTable ? QStringLiteral("CTKファイル.cta (*.cta)")
                                                             : QStringLiteral("CTKファイル.ctk (*.ctk)")});
        EXPECT_EQ(dialogs.lastSuffix, withTable ? QStringLiteral("cta") : QStringLiteral("ctk"));
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_FALSE(state.fileDialog.open);
    }
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(CtkCommandsTest, SaveCancelledOrFailingWritesNothing)
{
    build(true);
    // Four saves write nothing: the question is cancelled, the dialog closes without a name, the
    // folder does not exist, and a folder stands where the file would go. Only the last two give
    // messages.
    dialogs.answers = {Dialogs::Answer::Cancel};
    commands->save();
    EXPECT_EQ(focusReturns, 0);  // a cancelled save leaves the focus where it was
    dialogs.fileNames.clear();
    commands->save();  // the dialog cancelled
    const QString missing = inFolder("no/such/folder/x.cta");
    dialogs.fileNames = {missing};
    commands->save();
    // A folder chosen as the file is refused, not replaced.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.cta")));
    dialogs.fileNames = {inFolder("taken.cta")};
    commands->save();
    EXPECT_EQ(dialogs.informed,
              (QStringList{ctk::ui::messages::cannotWrite(QDir::toNativeSeparators(missing),
                                                          QStringLiteral("保存先のフォルダーがありません")),
                           ctk::ui::messages::cannotWrite(QDir::toNativeSeparators(inFolder("taken.cta")),
                                                          QStringLiteral("通常のファイルではありません"))}));
    // Hidden files are listed too, so no temporary file may be left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(CtkCommandsTest, WindowsFontNeedsTheTableFile)
{
    build(false);
    // Full-width mode needs the Windows-font format, which both marking and saving refuse without
    // a table file.
    state.document.fullWidthMode = true;
    commands->mark();
    dialogs.fileNames = {inFolder("x.ctk")};
    commands->save();
    EXPECT_EQ(dialogs.informed, (QStringList{ctk::ui::messages::noTableForWindowsFontMarking(),
                                             ctk::ui::messages::noTableForWindowsFontSave()}));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

TEST_F(CtkCommandsTest, ImportFillsTheListAndReportsLimitsAndRefusals)
{
    build(true);
    state.document.list.clear();
    auto write = [&](const char* name, const std::string& bytes) {
        const QString path = inFolder(name);
        EXPECT_TRUE(files::writeWholeFile(path.toStdString(), bytes).ok());
        return path;
    };
    auto fifo = [&](const char* name) {
        const QString path = inFolder(name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    };
    // 1001 rows, one more than the limit the import keeps.
    std::string many;
    for (int i = 1; i <= 1001; ++i)
        many += "W" + std::to_string(i) + "\t1\t\r\n";
    // A Windows-font header with Column=2, which the import refuses as multi-row.
    const std::string multi = "[Condition]\r\nFileType=1\r\nFileMode=0\r\nVersion=2\r\n"
                              "FontFlag=1\r\nTableNo=1\r\nColumn=2\r\n[MarkingData]\r\n3\tA\r\n";
    struct Case {
        QString path;
        QString message;  // empty: none
        int rows;
    };
    // Each case gives the file picked, the expected message (empty for none) and the rows kept;
    // the limit case keeps 1000 of 1001 and still reports it.
    const Case cases[] = {
        {write("ok.ctk", "A-1\t5\t\r\n"), QString(), 1},
        {write("many.ctk", many), ctk::ui::messages::importLimit(1000), 1000},
        {write("multi.cta", multi), ctk::ui::messages::multiRowRefused(), 0},
        {write("binary.ctk", std::string("\0\1\2", 3)),
         ctk::ui::messages::notMarkingData(QDir::toNativeSeparators(inFolder("binary.ctk"))), 0},
        {inFolder("gone.ctk"),
         ctk::ui::messages::cannotRead(QDir::toNativeSeparators(inFolder("gone.ctk")),
                                       QStringLiteral("ファイルがありません")),
         0},
        {fifo("pipe.ctk"),
         ctk::ui::messages::cannotRead(QDir::toNativeSeparators(inFolder("pipe.ctk")),
                                       QStringLiteral("通常のファイルではありません")),
         0},
    };
    // The list and the messages are cleared on each pass; the dialog must start in the desktop
    // folder with a single CTK filter.
    for (const Case& c : cases) {
        state.document.list.clear();
        dialogs.informed.clear();
        dialogs.fileNames = {c.path};
        commands->importFile();
        EXPECT_EQ(dialogs.lastStartFolder, shell.desktop);
        EXPECT_EQ(dialogs.lastFilters,
                  QStringList{QStringLiteral("CTKPCMS　データファイル (*.ctk *.cta)")});
        EXPECT_EQ(dialogs.informed, c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.path.toStdString();
        EXPECT_EQ(state.document.list.rowCount(), c.rows) << c.path.toStdString();
    }
    // The imports went through the document history, so undo is available afterwards.
    EXPECT_TRUE(state.document.history.undoEnabled());
}

TEST(MarkedCountChoice, NamesTheChosenColumn)
{
    ctk::ui::MarkedCountChoice choice;
    choice.setWireSizes({QStringLiteral("1.25"), QStringLiteral("2.0"), QStringLiteral("3.5")});
    // Column 0 is chosen until a button is clicked, and chooseFirst returns to it.
    EXPECT_EQ(choice.column(), 0);
    choice.button(2)->click();
    EXPECT_EQ(choice.column(), 2);
    EXPECT_EQ(choice.caption(), QStringLiteral("3.5"));
    choice.chooseFirst();
    EXPECT_EQ(choice.caption(), QStringLiteral("1.25"));
}

TEST(CtkPanel, AttachReadsTheTableFileAndBindsTheButtons)
{
    QTemporaryDir folder;
    // The table file is placed beside the program as velmorad.sp3, the folder that
    // FileLocations::besideProgram points to.
    QFile::copy(QString::fromStdString(fixture("tables20.sp3").string()),
                QDir(folder.path()).filePath(QStringLiteral("velmorad.sp3")));
    app::ProgramState state;
    FakeDesktop desktop;
    ScriptedDialogs dialogs = yesToEverything();
    FakeShell shell;
    const ctk::ui::CtkPanel::Pieces pieces{state.document, state.adjustments, state.fileDialog,
                                           state.serialSettingsOpen, desktop, dialogs, shell};
    QWidget window;
    // The window is the panel's parent and deletes it.
    auto* panel = new ctk::ui::CtkPanel(&window);
    // With Table 5 as the destination, the hand-off file says TableNo=5.
    panel->setDestinationTable(QStringLiteral("Table 5"));
    int imports = 0;
    ctk::ui::OrangeRendering rendering(state.document, *panel->markedCountChoice());
    const auto locations = app::FileLocations::besideProgram(folder.path().toStdString());
    const ctk::TableFile tables = app::readTableFile(locations);
    // The last callback counts calls, and the marking below leads to exactly one.
    panel->attach(ctk::ui::WindowKind::Orange, pieces, rendering, filesAt(locations, tables),
                  [] {}, [&imports] { ++imports; });
    window.show();
    EXPECT_TRUE(panel->tableControls()->isVisible());
    EXPECT_TRUE(panel->tableFileLoaded());
    EXPECT_TRUE(panel->button(ctk::ui::CtkPanel::Button::Marking)->isEnabled());

    state.document.list.appendRow({"A1", "5", ""});
    panel->setButtonsVisible(true);
    panel->button(ctk::ui::CtkPanel::Button::Marking)->click();
    const QString handOff = QDir(folder.path()).filePath(QStringLiteral("velmorad.cta"));
    EXPECT_NE(bytesOf(handOff).find("TableNo=5\r\n"), std::string::npos);
    EXPECT_EQ(imports, 1);
}

// An installed program: the table file is looked up in the user's folder, then the system's;
// marking writes into the user's data folder; a missing file is said under the controls.
TEST(CtkPanel, TableFileAndHandOffFollowTheLocations)
{
    QTemporaryDir root;
    const std::filesystem::path base = root.path().toStdString();
    app::FileLocations locations;
    locations.layout = app::FileLayout::Installed;
    locations.handOffFolder = base / "data";
    locations.tableFolders = {base / "config", base / "system"};
    std::filesystem::create_directories(locations.handOffFolder);

    app::ProgramState state;
    FakeDesktop desktop;
    ScriptedDialogs dialogs = yesToEverything();
    FakeShell shell;
    const ctk::ui::CtkPanel::Pieces pieces{state.document, state.adjustments, state.fileDialog,
                                           state.serialSettingsOpen, desktop, dialogs, shell};

    {
        // Kept in its own scope, so the first window and panel are gone before the second attach.
        QWidget window;
        auto* panel = new ctk::ui::CtkPanel(&window);
        ctk::ui::OrangeRendering rendering(state.document, *panel->markedCountChoice());
        const ctk::TableFile tables = app::readTableFile(locations);
        panel->attach(ctk::ui::WindowKind::Orange, pieces, rendering, filesAt(locations, tables),
                      [] {}, [] {});
        window.show();
        EXPECT_FALSE(panel->tableFileLoaded());
        // Neither folder holds velmorad.sp3, so the note under the controls names the first table
        // folder and no dialog is shown.
        ASSERT_TRUE(panel->missingTableNote()->isVisible());
        EXPECT_EQ(panel->missingTableNote()->toolTip(),
                  QStringLiteral("テーブルファイル velmorad.sp3 なし\n置き場所: ") +
                      QString::fromStdString((base / "config").string()));
        EXPECT_TRUE(panel->missingTableNote()->text().endsWith(QStringLiteral("/config")));
        EXPECT_TRUE(dialogs.informed.isEmpty());
    }

    // Only the second, system folder gets the file, and it is found there.
    std::filesystem::create_directories(base / "system");
    std::filesystem::copy_file(fixture("tables20.sp3"), base / "system" / "velmorad.sp3");
    QWidget window;
    auto* panel = new ctk::ui::CtkPanel(&window);
    ctk::ui::OrangeRendering rendering(state.document, *panel->markedCountChoice());
    const ctk::TableFile tables = app::readTableFile(locations);
    panel->attach(ctk::ui::WindowKind::Orange, pieces, rendering, filesAt(locations, tables),
                  [] {}, [] {});
    window.show();
    EXPECT_TRUE(panel->tableFileLoaded());
    EXPECT_FALSE(panel->missingTableNote()->isVisible());

    state.document.list.appendRow({"A1", "5", ""});
    panel->setButtonsVisible(true);
    panel->button(ctk::ui::CtkPanel::Button::Marking)->click();
    // Marking writes into handOffFolder, not into a table folder.
    EXPECT_TRUE(std::filesystem::exists(base / "data" / "velmorad.cta"));
}
