/*
 * Checks the orange window's own behaviour on fake desktop, dialogs and clipboard services: where
 * it stands and how it looks, what it sets up at creation, and how closing asks, saves and
 * restores the Caps Lock state. Settings are read from and written to velmorad.ini in the
 * fixture's temporary folder, through the helpers below. Several tests call stateRefreshTick() by
 * hand instead of waiting for the timer, so that panels pick up list and spreadsheet changes at
 * once. The quit question is always the first one asked on close; settings errors come as further
 * questions that follow it.
 */
#include "app/ui/messages.h"
#include "app/ui/orange_window.h"
#include "settings/ui/settings_messages.h"
#include "app/ui/window_menu.h"
#include "ctk/ui/ctk_messages.h"
#include "ctk/ui/ctk_panel.h"
#include "ctk/ui/table_controls.h"
#include "marking_list/ui/list_panel.h"
#include "marking_list/ui/marking_grid.h"
#include "sheet/ui/transfer_panel.h"
#include "sheet/ui/workbook_box.h"
#include "support/cp932_literals.h"
#include "support/ui/orange_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sys/stat.h>

using app::ui::OrangeWindow;
using Answer = platform::Dialogs::Answer;

namespace {

class OrangeWindowTest : public testing_support::OrangeWindowFixture {
protected:
    // The settings file the window reads at creation and writes on a confirmed close.
    QString settingsPath() const { return dir.filePath(QStringLiteral("velmorad.ini")); }

    // Must run before createWindow() when a test wants the window to read these bytes; the ASSERT
    // only ends this helper, not the test.
    void writeSettings(const QByteArray& bytes)
    {
        QFile f(settingsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readSettings() const
    {
        QFile f(settingsPath());
        // A file that cannot be opened reads as empty bytes, so a comparison with the expected
        // content fails rather than crashing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(OrangeWindowTest, StandsAtTheRightEdgeOverTheWorkArea)
{
    desktop.area = QRect(0, 0, 1366, 728);
    createWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Velmora Ver3.40"));
    // The window is 544 wide and as tall as the work area, with its right edge on the area's right
    // edge: x = 1366 - 544 = 822, y = 0, height 728.
    EXPECT_EQ(window->geometry(), QRect(1366 - 544, 0, 544, 728));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(221, 179, 79));
    EXPECT_EQ(window->font().pixelSize(), 12);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(OrangeWindowTest, SideColumnStaysBesideTheList)
{
    // A table file of twenty tables beside the program, so the CTK panel has its table controls to
    // lay out.
    QFile::copy(QStringLiteral(VELMORA_FIXTURES_DIR "/ctk/tables20.sp3"),
                dir.filePath(QStringLiteral("velmorad.sp3")));
    createWindow();
    window->show();
    // Lets the layout settle before any geometry is measured.
    QApplication::processEvents();
    const int listRight = window->listPanel()->geometry().right();
    for (QWidget* side : {static_cast<QWidget*>(window->transferPanel()),
                          static_cast<QWidget*>(window->ctkPanel())}) {
        // Each side panel's left edge, mapped into window coordinates, must lie right of the list
        // and its right edge inside the window.
        const int left = side->mapTo(window.get(), QPoint(0, 0)).x();
        EXPECT_GT(left, listRight) << side->metaObject()->className();
        EXPECT_LE(left + side->width(), window->width());
    }
}

TEST_F(OrangeWindowTest, CapsLockIsForcedOnAtCreationOnly)
{
    for (const bool initiallyOn : {false, true}) {
        SCOPED_TRACE(initiallyOn);
        desktop.capsLock = initiallyOn;
        desktop.capsToggles = 0;
        createWindow();
        EXPECT_TRUE(desktop.capsLock);
        // Caps Lock is toggled once when it was off and left alone when it was already on;
        // window.reset() ends each round, so every pass creates a fresh window.
        EXPECT_EQ(desktop.capsToggles, initiallyOn ? 0 : 1);
        window.reset();
    }
}

TEST_F(OrangeWindowTest, ShowsNoSpreadsheetAndEmptiesTheClipboard)
{
    clipboard.content = QStringLiteral("old");
    createWindow();
    // At creation no spreadsheet is shown: the sheet box shows only its placeholder text, the
    // column and row boxes are empty, and the old clipboard text is cleared.
    EXPECT_EQ(window->transferPanel()->workbookBox()->sheetBox()->currentText(), QStringLiteral("エクセルシート"));
    EXPECT_TRUE(window->transferPanel()->columnBox()->text().isEmpty());
    EXPECT_TRUE(window->transferPanel()->rowBox()->text().isEmpty());
    EXPECT_FALSE(clipboard.hasText());
}

TEST_F(OrangeWindowTest, RestoringFromTheTaskBarKeepsWhatTheUserSet)
{
    createWindow();
    window->show();
    window->transferPanel()->setInsertMode(true);  // not saved yet
    QSignalSpy shown(window.get(), &OrangeWindow::shown);
    QShowEvent restored;
    // Marked spontaneous so that it is handled like a restore from the window system; such an
    // event must neither emit shown nor undo the insert mode set by the user.
    QSpontaneKeyEvent::setSpontaneous(&restored);
    QApplication::instance()->notify(window.get(), &restored);  // as the window system sends it
    EXPECT_TRUE(window->transferPanel()->insertMode());
    EXPECT_EQ(shown.count(), 0);
}

TEST_F(OrangeWindowTest, CancelledCloseKeepsEverything)
{
    writeSettings("keep\r\n");
    createWindow();
    window->show();
    QSignalSpy closed(window.get(), &OrangeWindow::closed);
    // The quit question is answered Cancel: nothing is saved, Caps Lock stays on and the refresh
    // timer keeps running.
    dialogs.answers = {Answer::Cancel};

    EXPECT_FALSE(window->close());
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("Velmoraを終了しますか？")});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(readSettings(), QByteArray("keep\r\n"));
    EXPECT_TRUE(desktop.capsLock);
    EXPECT_TRUE(window->stateRefreshTimer().isActive());
}

TEST_F(OrangeWindowTest, ConfirmedCloseSavesTheSettingsAndSwitchesCapsLockOff)
{
    // A short file grows to 51 lines; what panels write lands on its lines.
    writeSettings(QByteArray("A-Z\r\n").repeated(10));
    createWindow();
    window->addSettingsWriter([](settings::SettingsFile& s) { s.setTextRegister(0, "REG-A"); });
    window->show();
    window->transferPanel()->setInsertMode(true);
    QSignalSpy closed(window.get(), &OrangeWindow::closed);
    dialogs.answers = {Answer::Yes};

    EXPECT_TRUE(window->close());
    EXPECT_EQ(closed.count(), 1);
    settings::SettingsFile saved;
    ASSERT_TRUE(saved.load(settingsPath().toStdString()));
    EXPECT_EQ(saved.lineCount(), 51);
    EXPECT_EQ(saved.line(0), "A-Z");
    EXPECT_EQ(saved.line(20), "REG-A");
    EXPECT_EQ(saved.line(48), "CHECK35");
    // Caps Lock, forced on at creation, is switched off again on a confirmed close.
    EXPECT_FALSE(desktop.capsLock);
}

TEST_F(OrangeWindowTest, CloseWithCapsLockSwitchedOffByTheUserLeavesItOff)
{
    createWindow();
    desktop.capsLock = false;  // the user switched it off meanwhile
    const int toggles = desktop.capsToggles;
    dialogs.answers = {Answer::Yes};
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(desktop.capsLock);
    // When the user has already switched Caps Lock off, a close makes no further toggle.
    EXPECT_EQ(desktop.capsToggles, toggles);
}

TEST_F(OrangeWindowTest, OpenSettingsPanelKeepsTheWindowWithoutAsking)
{
    createWindow();
    // A guard that returns true stands for an open settings panel: the close is refused with a
    // notice and no quit question is asked.
    window->setCloseGuard([] { return true; });
    EXPECT_FALSE(window->close());
    EXPECT_EQ(dialogs.informed, QStringList{QStringLiteral("設定を閉じてください")});
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

TEST_F(OrangeWindowTest, SettingsThatCannotBeSavedAreToldAndTheUserMayStay)
{
    createWindow();
    window->show();
    // With the folder removed the save fails; the second question, about the failed save, is
    // answered Cancel, so the window stays up and Caps Lock stays on.
    ASSERT_TRUE(dir.remove());  // the folder is gone: the save fails
    dialogs.answers = {Answer::Yes, Answer::Cancel};

    EXPECT_FALSE(window->close());
    ASSERT_EQ(dialogs.asked.size(), 2);
    EXPECT_TRUE(dialogs.asked.at(1).startsWith(QStringLiteral("設定ファイルを保存できませんでした。")));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(desktop.capsLock);
}

TEST_F(OrangeWindowTest, ASettingsFileThatCouldNotBeReadIsReplacedOnlyWithAYes)
{
    // A folder stands where the file should be: it exists and cannot be read.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("velmorad.ini")));
    createWindow();
    window->show();
    // Second question, whether to replace the unreadable file, answered No: the close still goes
    // through, the folder is kept and no notice is shown.
    dialogs.answers = {Answer::Yes, Answer::No};  // quit, but keep the file
    EXPECT_TRUE(window->close());
    ASSERT_EQ(dialogs.asked.size(), 2);
    EXPECT_EQ(dialogs.asked.at(1),
              settings::ui::messages::replaceUnreadSettings(
                  settingsPath(), QStringLiteral("通常のファイルではありません")));
    EXPECT_TRUE(QFileInfo(settingsPath()).isDir());
    EXPECT_TRUE(dialogs.informed.isEmpty());
    window.reset();

    // With a Yes the save is tried, and its failure told with the reason in Japanese.
    dialogs.asked.clear();
    createWindow();
    window->show();
    // Quit and replace are both answered Yes; the save then fails on the folder, and the third
    // question offers to quit without settings, giving the reason.
    dialogs.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    EXPECT_TRUE(window->close());
    ASSERT_EQ(dialogs.asked.size(), 3);
    EXPECT_EQ(dialogs.asked.at(2),
              app::ui::messages::quitWithoutSettings(settings::ui::messages::settingsNotSaved(
                  settingsPath(), QStringLiteral("通常のファイルではありません"))));
}

TEST_F(OrangeWindowTest, RefreshTickRecomputesNextFreeRowAndShowsTheCtkButtons)
{
    createWindow();
    window->show();
    auto* marking = window->ctkPanel()->button(ctk::ui::CtkPanel::Button::Marking);
    EXPECT_FALSE(marking->isVisibleTo(window.get()));

    // Writing row 7 directly leaves NextFreeRow at 1 until the refresh tick recomputes it as the
    // last filled row plus one, here 8.
    state.document.list.setCell(1, 7, "W-7");  // written past NextFreeRow, as a paste does
    EXPECT_EQ(state.document.list.nextFreeRow(), 1);
    window->stateRefreshTick();
    EXPECT_EQ(state.document.list.nextFreeRow(), 8);
    EXPECT_TRUE(marking->isVisibleTo(window.get()));
    EXPECT_TRUE(marking->isEnabled());  // bound to the marking command

    // In the Text count-box layout with a filled cell the refresh hides the marking button again.
    state.document.list.setLayout(marking_list::CountBoxMode::Text);
    state.document.list.setCell(1, 1, "T");
    window->stateRefreshTick();
    EXPECT_FALSE(marking->isVisibleTo(window.get()));
}

TEST_F(OrangeWindowTest, TransferPanelFollowsTheList)
{
    createWindow();
    window->show();
    auto* panel = window->transferPanel();
    QAction* reverse = panel->reverseTransferAction();
    state.document.list.appendRow({"W-1"});
    window->stateRefreshTick();
    // Reverse transfer needs both a visible spreadsheet and a non-empty list in a layout other
    // than Text.
    EXPECT_FALSE(reverse->isEnabled());  // no spreadsheet
    state.spreadsheet.visible = true;
    window->stateRefreshTick();
    EXPECT_TRUE(reverse->isEnabled());
    state.document.list.clear();
    state.document.list.setLayout(marking_list::CountBoxMode::Text);
    window->stateRefreshTick();
    EXPECT_FALSE(reverse->isEnabled());
    EXPECT_FALSE(panel->widthLinkBox()->isEnabled());
}

TEST_F(OrangeWindowTest, WheelAnywhereScrollsTheGridOneRowPerNotch)
{
    createWindow();
    window->show();
    auto* grid = window->grid();
    QWidget* elsewhere = window->closeButton();
    const QPointF at(5, 5);
    // A delta of -240 is two notches down: sent to another widget, it still scrolls the grid from
    // row 1 to row 3; +120 then scrolls back one row to 2.
    QWheelEvent down(at, elsewhere->mapToGlobal(at), {}, QPoint(0, -240), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(elsewhere, &down);
    EXPECT_EQ(grid->topVisibleRow(), 3);
    QWheelEvent up(at, grid->viewport()->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &up);
    EXPECT_EQ(grid->topVisibleRow(), 2);
}

TEST_F(OrangeWindowTest, WindowMenuKeysStayOffUntilACommandIsBound)
{
    createWindow();
    using Item = app::ui::WindowMenu::Item;
    QAction* blueMode = window->windowMenu().action(Item::BlueMode);
    EXPECT_EQ(blueMode->text(), QStringLiteral("ブルーモード切替"));
    EXPECT_EQ(blueMode->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    // Each window-menu action keeps its text and shortcut but stays disabled until bind() gives it
    // a command.
    EXPECT_FALSE(blueMode->isEnabled());
    int runs = 0;
    window->windowMenu().bind(Item::BlueMode, [&runs] { ++runs; });
    EXPECT_TRUE(blueMode->isEnabled());
    blueMode->trigger();
    EXPECT_EQ(runs, 1);
}

}  // namespace
