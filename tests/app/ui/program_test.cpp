#include "app/ui/program.h"

#include "app/file_locations.h"
#include "app/ui/orange_window.h"
#include "files/whole_file.h"
#include "generator/ui/generator_panel.h"
#include "support/fake_spreadsheet_host.h"
#include "support/ui/fake_clipboard.h"
#include "support/ui/fake_desktop.h"
#include "support/ui/fake_shell.h"
#include "support/ui/scripted_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Answer = platform::Dialogs::Answer;
using F = generator::PanelField;

// The whole program as main() builds it, on fake services.
class ProgramTest : public ::testing::Test {
protected:
    app::ui::Services services() { return {desktop, dialogs, clipboard, shell, spreadsheet}; }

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
    app::ui::Program program(app::FileLocations::besideProgram(dir.path().toStdString()),
                             services());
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

}  // namespace
