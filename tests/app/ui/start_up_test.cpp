/*
 * Tests the start-up checks: checkStart refuses a screen lower than 768 pixels and a second
 * running copy, and bootstrapSettings creates a missing settings file but keeps and reports one it
 * cannot make or read. Each test works in a temporary directory, with a fake desktop for the
 * screen size and scripted dialogs that record every message shown.
 */
#include "app/ui/messages.h"
#include "app/ui/single_instance.h"
#include "app/ui/start_up.h"
#include "settings/settings_file.h"
#include "support/ui/fake_desktop.h"
#include "support/ui/scripted_dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using app::ui::StartCheck;
using testing_support::FakeDesktop;
using testing_support::ScriptedDialogs;

namespace {

class StartUpTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The lock path is inside the temporary directory, so each test starts with no lock.
    QString lockPath() const { return dir.filePath(QStringLiteral("Velmora.lock")); }
    FakeDesktop desktop;
    ScriptedDialogs dialogs;
};

TEST_F(StartUpTest, ScreenHeightOf768IsTheLeastAccepted)
{
    struct Case {
        int height;
        StartCheck expected;
    };
    // 767 is the one height just below the least accepted; each refused case must show exactly the
    // low-screen message.
    for (const Case c : {Case{768, StartCheck::Run}, Case{767, StartCheck::ScreenTooLow},
                         Case{1080, StartCheck::Run}}) {
        SCOPED_TRACE(c.height);
        dialogs.informed.clear();
        desktop.screen = QRect(0, 0, 1366, c.height);
        // Each case builds a new instance on the same lock path.
        app::ui::SingleInstance instance(lockPath());
        EXPECT_EQ(app::ui::checkStart(instance, desktop, dialogs), c.expected);
        const QStringList expectedMessages =
            c.expected == StartCheck::Run ? QStringList() : QStringList{app::ui::messages::screenTooLow()};
        EXPECT_EQ(dialogs.informed, expectedMessages);
    }
}

TEST_F(StartUpTest, SecondInstanceIsRefusedUntilTheFirstEnds)
{
    app::ui::SingleInstance first(lockPath());
    ASSERT_EQ(app::ui::checkStart(first, desktop, dialogs), StartCheck::Run);

    // A second instance on the held lock is refused with one message.
    app::ui::SingleInstance second(lockPath());
    EXPECT_EQ(app::ui::checkStart(second, desktop, dialogs), StartCheck::AlreadyRunning);
    EXPECT_EQ(dialogs.informed, QStringList{QStringLiteral("すでに起動されています。")});

    // Once the first lets go, the same second instance is checked again and runs.
    first.unlock();
    EXPECT_EQ(app::ui::checkStart(second, desktop, dialogs), StartCheck::Run);
}

TEST_F(StartUpTest, LockOfACrashedCopyIsTakenOver)
{
    // A lock file left by a process that is gone, as a crash leaves it.
    QProcess gone;
    // Running a program that exits at once gives a process ID that is gone; 999999 is used when no
    // ID is reported.
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForFinished());
    const qint64 deadPid = gone.processId() != 0 ? gone.processId() : 999999;
    QFile lock(lockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // The lock holds the dead ID, a name line and this machine's host name, like a lock left on
    // this machine.
    lock.write(QByteArray::number(deadPid) + "\nvelmora\n" + QSysInfo::machineHostName().toUtf8() +
               "\n");
    lock.close();

    app::ui::SingleInstance instance(lockPath());
    EXPECT_EQ(app::ui::checkStart(instance, desktop, dialogs), StartCheck::Run);
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

TEST_F(StartUpTest, MissingSettingsFileIsCreatedWith51EmptyLines)
{
    const QString path = dir.filePath(QStringLiteral("velmorad.ini"));
    ASSERT_TRUE(app::ui::bootstrapSettings(path, dialogs));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // 51 pairs of CR LF, 102 bytes, with nothing else.
    EXPECT_EQ(file.readAll(), QByteArray("\r\n").repeated(51));
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

TEST_F(StartUpTest, ExistingSettingsFileIsLeftAlone)
{
    const QString path = dir.filePath(QStringLiteral("velmorad.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Existing contents must come back unchanged, byte for byte.
    file.write("A-Z\r\n");
    file.close();
    ASSERT_TRUE(app::ui::bootstrapSettings(path, dialogs));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("A-Z\r\n"));
}

TEST_F(StartUpTest, SettingsFileThatCannotBeCreatedIsTold)
{
    // The parent folders do not exist, so the file cannot be made; the one message must name the
    // path.
    const QString path = dir.filePath(QStringLiteral("missing/folder/velmorad.ini"));
    EXPECT_FALSE(app::ui::bootstrapSettings(path, dialogs));
    ASSERT_EQ(dialogs.informed.size(), 1);
    EXPECT_TRUE(dialogs.informed.constFirst().contains(path));
}

TEST_F(StartUpTest, SettingsFileThatExistsButCannotBeReadIsToldAndKept)
{
    // A named pipe in its place: reading must neither block nor replace it.
    const QString path = dir.filePath(QStringLiteral("velmorad.ini"));
    // A named pipe with mode 0600 stands where the file should be.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_FALSE(app::ui::bootstrapSettings(path, dialogs));
    ASSERT_EQ(dialogs.informed.size(), 1);
    EXPECT_EQ(dialogs.informed.constFirst(),
              app::ui::messages::settingsNotRead(path, QStringLiteral("通常のファイルではありません")));
    // The pipe is neither removed nor replaced by a regular file.
    EXPECT_TRUE(QFileInfo(path).exists());
    EXPECT_FALSE(QFileInfo(path).isFile());  // still the pipe
}

}  // namespace
