#include "app/ui/docking_hookup.h"

#include "app/file_locations.h"
#include "app/ui/orange_window.h"
#include "app/ui/program.h"
#include "app/ui/window_menu.h"
#include "docking/tick_run.h"
#include "marking_list/ui/grid_modes.h"
#include "platform/power_events.h"
#include "sheet/ui/spreadsheet_link.h"
#include "support/fake_spreadsheet_host.h"
#include "support/ui/fake_clipboard.h"
#include "support/ui/fake_desktop.h"
#include "support/ui/fake_input_hook.h"
#include "support/ui/fake_shell.h"
#include "support/ui/scripted_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

using Hook = platform::InputHook::EventKind;

class FakePowerEvents final : public platform::PowerEvents {
public:
    void setObserver(Observer observer) override { observer_ = std::move(observer); }
    void send(Change change)
    {
        if (observer_)
            observer_(change);
    }

private:
    Observer observer_;
};

// The whole program on fakes, with Calc's window on the desktop left of the orange-mode
// window and the program active; the DockingTimer's tick is called by hand.
class DockingHookupTest : public ::testing::Test {
protected:
    static constexpr WId kCalc = 77;

    void SetUp() override
    {
        desktop.mainWindows.insert(app::ui::DockingHookup::spreadsheetWindowClass(),
                                   {kCalc, QRect(0, 0, 800, 728), true, false});
        program.watchDesktop(hook, power);
        program.start();
        orange = program.orangeWindow();
        QApplication::setActiveWindow(orange);
        ASSERT_TRUE(QTest::qWaitForWindowActive(orange));
        program.spreadsheetLink()->dockingTimer().stop();  // ticks by hand only
        left = orange->frameGeometry().left();
    }
    void TearDown() override { orange->hide(); }

    void tick() { program.spreadsheetLink()->dockingTimer().tick(); }
    QAction* f1() { return orange->windowMenu().action(app::ui::WindowMenu::Item::SwitchToSheet); }
    // Where the spreadsheet docks beside the orange-mode window.
    QRect besideOrange() const { return {0, 0, left, desktop.area.height()}; }
    // Calc shown anew beside the program, as the link sees it, and the ticks after that.
    void showCalcAgain()
    {
        program.state().spreadsheet.visible = false;
        tick();
        program.state().spreadsheet.visible = true;
        tick();
    }
    // The hint shown now, if any; it is taken away so that a next one can be seen.
    static QString takeHint()
    {
        if (!QToolTip::isVisible())
            return {};
        const QString text = QToolTip::text();
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        return text;
    }

    QTemporaryDir dir;
    testing_support::FakeDesktop desktop;
    testing_support::ScriptedDialogs dialogs;
    testing_support::FakeClipboard clipboard;
    testing_support::FakeShell shell;
    testing_support::FakeSpreadsheetHost spreadsheet;
    testing_support::FakeInputHook hook;
    FakePowerEvents power;
    app::ui::Program program{app::FileLocations::besideProgram(dir.path().toStdString()),
                             {desktop, dialogs, clipboard, shell, spreadsheet}};
    app::ui::OrangeWindow* orange = nullptr;
    int left = 0;
};

// Shown beside a visible Calc, the orange-mode window docks Calc's window through the desktop,
// by the window's real frame, not through Calc's own window rectangle.
TEST_F(DockingHookupTest, ShowingDocksCalcBesideTheWindowFrame)
{
    ASSERT_FALSE(desktop.placements.empty());
    EXPECT_EQ(desktop.placements.back(), std::make_pair(kCalc, besideOrange()));
    EXPECT_EQ(spreadsheet.windowRect, sheet::WindowRect{});
    EXPECT_TRUE(program.state().spreadsheet.sheetLinkFlag);
}

// The mouse leaving the active program over the sheet brings Calc to the front with the keys
// that would change cells unseen made inert; back over the program's column, the program
// comes to the front again.
TEST_F(DockingHookupTest, TheKeyboardFollowsTheMouseBetweenProgramAndSheet)
{
    desktop.activations.clear();
    spreadsheet.inertKeys.clear();
    desktop.cursor = {300, 400};
    tick();
    EXPECT_EQ(desktop.activations, std::vector<WId>{kCalc});
    EXPECT_EQ(spreadsheet.inertKeys, docking::sheetKeysMadeInert());

    desktop.activations.clear();
    desktop.cursor = {left + 40, 400};
    tick();
    ASSERT_FALSE(desktop.activations.empty());
    EXPECT_EQ(desktop.activations.back(), orange->winId());
}

// The window manager frames the window after it was shown, which makes its frame wider: the
// next tick docks Calc by the new frame, without waiting for the pointer to pass over the
// sheet, and only once.
TEST_F(DockingHookupTest, CalcFollowsTheWindowsFrameWhenItChanges)
{
    desktop.cursor = {left + 40, 400};
    tick();
    desktop.placements.clear();
    const int frameWidth = orange->frameGeometry().width();
    orange->setFixedSize(orange->width() + 2, orange->height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return orange->frameGeometry().width() == frameWidth + 2; },
                                2000));
    tick();
    ASSERT_EQ(desktop.placements.size(), 1u);
    EXPECT_EQ(desktop.placements.back(),
              std::make_pair(kCalc, QRect(0, 0, desktop.area.width() - frameWidth - 2,
                                          desktop.area.height())));
    tick();
    EXPECT_EQ(desktop.placements.size(), 1u);
}

// F1 sends the pointer into the sheet; a second F1 within the SwitchGuardTimer does nothing;
// F1 inside Calc, seen by the input hook, brings it back to where it was in the program, and
// the next F1 returns to where it was in the sheet.
TEST_F(DockingHookupTest, F1MovesThePointerBothWaysWithTheGuard)
{
    const QPoint inProgram(left + 50, 200);
    desktop.cursor = inProgram;
    f1()->trigger();
    EXPECT_EQ(desktop.cursor, QPoint(left - 10, 380));
    EXPECT_TRUE(program.dockingHookup()->switchGuardTimer().isActive());

    desktop.cursor = {left + 60, 300};
    f1()->trigger();
    EXPECT_EQ(desktop.cursor, QPoint(left + 60, 300));

    program.dockingHookup()->applicationActivated();
    ASSERT_TRUE(hook.isInstalled());
    desktop.active = kCalc;
    const QPoint inSheet(200, 250);
    hook.send(Hook::F1Press, inSheet);
    EXPECT_EQ(desktop.cursor, inProgram);

    program.dockingHookup()->switchGuardTimer().stop();
    f1()->trigger();
    EXPECT_EQ(desktop.cursor, inSheet);
}

// The hook watches only while Calc is visible, and goes with the program.
TEST_F(DockingHookupTest, TheHookLivesWhileTheSpreadsheetIsVisible)
{
    program.dockingHookup()->applicationActivated();
    EXPECT_TRUE(hook.isInstalled());
    spreadsheet.visible = false;
    program.dockingHookup()->applicationActivated();
    EXPECT_FALSE(hook.isInstalled());
    spreadsheet.visible = true;
    program.dockingHookup()->applicationActivated();
    EXPECT_EQ(hook.installs, 2);

    dialogs.answers = {platform::Dialogs::Answer::Yes};  // "Velmoraを終了しますか？"
    orange->close();
    EXPECT_FALSE(hook.isInstalled());
}

// Minimising gives Calc the whole work area; restoring docks it beside the window again.
TEST_F(DockingHookupTest, MinimiseGivesCalcTheWholeWorkAreaAndRestoreDocksIt)
{
    orange->showMinimized();
    EXPECT_EQ(desktop.placements.back(), std::make_pair(kCalc, desktop.area));
    tick();  // sees Calc under the program's column
    desktop.placements.clear();
    orange->showNormal();
    ASSERT_EQ(desktop.placements.size(), 1u);
    EXPECT_EQ(desktop.placements.back(), std::make_pair(kCalc, besideOrange()));
    EXPECT_EQ(desktop.activations.back(), orange->winId());
}

// A tick that sees what the last one saw asks Calc nothing and moves nothing; the next
// pointer move is acted on again.
TEST_F(DockingHookupTest, AQuietTickCallsNothing)
{
    desktop.cursor = {300, 400};
    tick();
    tick();  // Calc is in front now: a new situation
    const int operations = spreadsheet.operations;
    const std::size_t activations = desktop.activations.size();
    const std::size_t placements = desktop.placements.size();
    ASSERT_GT(operations, 0);

    tick();
    EXPECT_EQ(spreadsheet.operations, operations);
    EXPECT_EQ(desktop.activations.size(), activations);
    EXPECT_EQ(desktop.placements.size(), placements);

    desktop.cursor = {301, 400};
    tick();
    EXPECT_GT(spreadsheet.operations, operations);
}

// Suspend stops the DockingTimer and the windows' timers; waking up starts the DockingTimer
// again.
TEST_F(DockingHookupTest, SleepStopsTheDockingTimerAndWakingStartsIt)
{
    sheet::ui::DockingTimer& docking = program.spreadsheetLink()->dockingTimer();
    docking.start();
    orange->gridModes()->markerTimer().start();
    power.send(platform::PowerEvents::Change::Suspending);
    EXPECT_FALSE(docking.isRunning());
    EXPECT_FALSE(orange->stateRefreshTimer().isActive());
    EXPECT_FALSE(orange->gridModes()->markerTimer().isActive());
    power.send(platform::PowerEvents::Change::Resumed);
    EXPECT_TRUE(docking.isRunning());
}

// Without a window manager the hint says once, when Calc is shown beside the program, what
// is missing; Calc shown again, and F1, which works, say nothing more.
TEST_F(DockingHookupTest, WithoutAWindowManagerTheHintIsGivenOnce)
{
    desktop.windowManager = false;
    takeHint();
    showCalcAgain();
    EXPECT_EQ(takeHint(), QStringLiteral("ウィンドウマネージャーが見つからないため、ウィンドウの最小化は"
                                         "使えません\n（エクセルの横付けとF1による切替は使えます）"));
    tick();
    showCalcAgain();
    desktop.cursor = {left + 50, 200};
    f1()->trigger();
    EXPECT_EQ(desktop.cursor, QPoint(left - 10, 380));
    EXPECT_EQ(takeHint(), QString());
}

// Where docking works, nothing is said, at a showing or at F1.
TEST_F(DockingHookupTest, WhereDockingWorksNoHintIsGiven)
{
    takeHint();
    showCalcAgain();
    EXPECT_EQ(takeHint(), QString());
    f1()->trigger();
    EXPECT_EQ(takeHint(), QString());
}

// F1 with no Calc to move to says why, once; Calc's window that the desktop does not find is
// told after a moment of looking, not at once.
TEST_F(DockingHookupTest, F1WithoutCalcAndCalcsWindowMissingAreToldOnceEach)
{
    desktop.mainWindows.clear();
    spreadsheet.visible = false;
    program.state().spreadsheet.visible = false;
    takeHint();
    f1()->trigger();
    EXPECT_EQ(takeHint(), QStringLiteral("エクセルが表示されていないため、F1による切替は使えません"));
    f1()->trigger();
    EXPECT_EQ(takeHint(), QString());

    spreadsheet.visible = true;
    program.state().spreadsheet.visible = true;
    for (int i = 1; i < docking::UnavailableNotices::kMissingWindowTicks; ++i)
        tick();
    EXPECT_EQ(takeHint(), QString());
    tick();
    EXPECT_EQ(takeHint(), QStringLiteral("エクセルのウィンドウが見つからないため、\n"
                                         "エクセルの横付けとマウス・F1による切替は使えません"));
}

}  // namespace
