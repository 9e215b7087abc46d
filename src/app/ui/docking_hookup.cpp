/*
 * Carries out the docking core's decisions on the real windows, timers, pointer and spreadsheet.
 * The constructor routes the DockingTimer's tick, the F1 menu items, both windows' shown signals
 * and window events, the application's activation and power changes into this object. Each entry
 * point reads a fresh snapshot through the screen reader, hands it with the shared flags_ and
 * points_ to a docking function, and performs the steps that come back. dockedAt_ remembers the
 * last rectangle given to the spreadsheet, so a tick moves it only when the frame has changed. The
 * destructor clears every callback given to the longer-lived services.
 */
#include "app/ui/docking_hookup.h"

#include "app/program_state.h"
#include "app/ui/blue_window.h"
#include "app/ui/hints.h"
#include "app/ui/orange_window.h"
#include "app/ui/window_menu.h"
#include "conversion/ui/selection_pickup_timer.h"
#include "docking/focus_moves.h"
#include "docking/ui/unavailable_texts.h"
#include "docking/window_events.h"
#include "marking_list/ui/grid_modes.h"
#include "marking_list/ui/marking_grid.h"
#include "platform/desktop.h"
#include "platform/power_events.h"
#include "sheet/ui/spreadsheet_link.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QToolTip>
#include <QWindowStateChangeEvent>

namespace app::ui {

namespace {

// QRect's four-value constructor takes a width and a height, not a right and a bottom, so the
// rectangle's fields map across directly.
QRect toQRect(const docking::Rect& r)
{
    return {r.left, r.top, r.width, r.height};
}

// Maps each hook event kind onto the core's kind of the same name.
docking::HookEventKind kindOf(platform::InputHook::EventKind kind)
{
    using In = platform::InputHook::EventKind;
    using Out = docking::HookEventKind;
    switch (kind) {
    case In::F1Press: return Out::F1Press;
    case In::PointerMove: return Out::PointerMove;
    case In::LeftRelease: return Out::LeftRelease;
    case In::RightRelease: return Out::RightRelease;
    }
    // Reached only by a value the switch does not list, which is then treated as a plain pointer
    // move.
    return Out::PointerMove;
}

}  // namespace

// The layout dialog is held through a QPointer, so a dialog that has been deleted reads as null in
// windows() rather than dangling.
DockingHookup::DockingHookup(const Parts& parts, QObject* parent)
    : QObject(parent),
      state_(parts.state),
      orange_(parts.orange),
      blue_(parts.blue),
      layoutDialog_(&parts.layoutDialog),
      link_(parts.link),
      desktop_(parts.desktop),
      hook_(parts.hook),
      power_(parts.power),
      reader_(parts.desktop, spreadsheetWindowClass())
{
    // Single-shot: after F1 moves the pointer, the guard runs once for kSwitchGuardMs, and its
    // isActive() is what moveToSheet gives the core.
    switchGuard_.setSingleShot(true);
    switchGuard_.setInterval(docking::kSwitchGuardMs);

    // The link owns the timer and this object supplies its tick and the window placer; both are
    // cleared again in the destructor.
    link_.dockingTimer().setTick([this] { tick(); });
    link_.setWindowPlacer([this] { return dockThroughDesktop(); });

    // F1 leads to the same handler from either window's menu.
    orange_.windowMenu().bind(WindowMenu::Item::SwitchToSheet, [this] { moveToSheet(); });
    blue_.windowMenu().bind(BlueWindowMenu::Item::SwitchToSheet, [this] { moveToSheet(); });
    connect(&orange_, &OrangeWindow::shown, this, [this] { windowShown(orange_); });
    connect(&blue_, &BlueWindow::shown, this, [this] { windowShown(blue_); });
    // The filter watches both windows for Move and WindowStateChange events.
    orange_.installEventFilter(this);
    blue_.installEventFilter(this);

    // Only the change to active matters; losing activation does nothing here.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState s) {
                if (s == Qt::ApplicationActive)
                    applicationActivated();
            });
    // The hook goes with the program, before the spreadsheet is closed.
    connect(&orange_, &OrangeWindow::quitting, this, [this] { hook_.remove(); });

    // The core decides what a power change means: on suspend it may stop every timer that polls
    // the screen or the spreadsheet, and on resume it may restart docking.
    power_.setObserver([this](platform::PowerEvents::Change change) {
        // Any change other than Suspending is passed on as Resumed.
        const docking::PowerSteps steps = docking::onPowerChange(
            change == platform::PowerEvents::Change::Suspending ? docking::PowerChange::Suspending
                                                                : docking::PowerChange::Resumed);
        if (steps.stopTimers) {
            link_.dockingTimer().stop();
            link_.followTimer().stop();
            orange_.stateRefreshTimer().stop();
            orange_.grid()->rowCursorTimer().stop();
            orange_.gridModes()->markerTimer().stop();
            // The pickup timers are found by type among the blue window's children, so however
            // many sets exist, each one is stopped.
            for (auto* pickup : blue_.findChildren<conversion::ui::SelectionPickupTimer*>())
                pickup->timer().stop();
        }
        // Even when the core asks for it, dockingStarts can still refuse docking because of the
        // printing flag.
        if (steps.startDocking && docking::dockingStarts(docking::DockingStart::Resume,
                                                         state_.spreadsheet.printing))
            startDocking();
    });
}

DockingHookup::~DockingHookup()
{
    // The services outlive the windows: nothing may call into what is gone.
    power_.setObserver({});
    // Removing the hook again is harmless when quitting has already removed it.
    hook_.remove();
    link_.dockingTimer().setTick({});
    link_.setWindowPlacer({});
}

docking::ui::ScreenReader::Windows DockingHookup::windows() const
{
    // The third member is true only while the dialog still exists and is visible.
    return {&orange_, &blue_, layoutDialog_ && layoutDialog_->isVisible()};
}

QWidget* DockingHookup::visibleWindow() const
{
    // The orange window is checked first, so it wins if both are visible.
    if (orange_.isVisible())
        return &orange_;
    if (blue_.isVisible())
        return &blue_;
    return nullptr;
}

docking::TickSituation DockingHookup::look()
{
    // Every decision reads the screen afresh through this rather than keeping an earlier snapshot.
    return reader_.tickSituation(windows(), state_.fileDialog.open, state_.spreadsheet.linked);
}

void DockingHookup::startDocking()
{
    // A timer started again does every step at its first tick.
    ticker_.restart();
    link_.dockingTimer().start();
}

// The notice and the frame-following run on every tick, before the ticker plans anything. The
// ticker plans from the situation and flags_, runTick calls back into the TickEffects overrides
// below, and a StopTimer outcome ends the timer.
void DockingHookup::tick()
{
    const docking::TickSituation s = look();
    noticeShowing(s);
    followWindowFrame(s);
    const docking::TickPlan plan = ticker_.tick(s, flags_);
    // An empty plan leaves the timer running for the next tick.
    if (plan.empty())
        return;
    if (docking::runTick(plan, *this) == docking::TickOutcome::StopTimer)
        link_.dockingTimer().stop();
}

void DockingHookup::blueModeLeft()
{
    // The tick that shows the orange-mode window looks for the blue one having been the
    // only one visible; a timer stopped in blue mode has not seen that yet.
    flags_.blueReturn = true;
    // The flag is set even if the printing flag keeps docking from starting now.
    if (docking::dockingStarts(docking::DockingStart::LeaveBlueMode, state_.spreadsheet.printing))
        startDocking();
}

void DockingHookup::windowShown(QWidget& widget)
{
    // The pointer is moved first, then the focus points are set for the window that just appeared.
    pointAtModeButton(widget);
    setInitialPoints(widget);
}

void DockingHookup::pointAtModeButton(QWidget& widget)
{
    // On the mode-switch button, so that the way back is one click.
    QPushButton* modeButton =
        &widget == &orange_ ? orange_.blueModeButton() : blue_.orangeModeButton();
    // The point 30 by 10 inside the button, in logical pixels. It is recorded so that the event
    // filter can tell whether the user has moved the pointer since.
    shownCursor_ = modeButton->mapToGlobal(QPoint(30, 10));
    desktop_.setCursorPos(shownCursor_);
}

// The focus points are in device pixels: the window frame's left edge and the screen's right edge.
// QRect::right() is left + width - 1, so for a screen spanning 0 to 1919 it gives 1919, and the +
// 1 gives the edge at 1920.
void DockingHookup::setInitialPoints(QWidget& widget)
{
    const docking::WorkingWindow window =
        &widget == &orange_ ? docking::WorkingWindow::Orange : docking::WorkingWindow::Blue;
    const double ratio = reader_.devicePixelRatio();
    const docking::Point left =
        docking::toDevicePixels(docking::Point{widget.frameGeometry().left(), 0}, ratio);
    const docking::Point screen = docking::toDevicePixels(
        docking::Point{desktop_.screenGeometry().right() + 1, 0}, ratio);
    points_ = docking::initialFocusPoints(window, left.x, screen.x);
    // Kept so the event filter can tell whether F1 has changed the points since the showing.
    shownPoints_ = points_;
}

void DockingHookup::moveCursor(docking::Point device)
{
    // The core works in device pixels and the desktop in logical ones, so each move is converted
    // with the current ratio.
    const docking::Point logical = docking::toLogicalPixels(device, reader_.devicePixelRatio());
    desktop_.setCursorPos(QPoint(logical.x, logical.y));
}

void DockingHookup::moveToSheet()
{
    const docking::TickSituation s = look();
    // With neither working window visible, there is no window to switch away from.
    if (!s.orangeVisible && !s.blueVisible)
        return;
    // The core picks the target from the focus points, pointer, frame and spreadsheet visibility,
    // and returns none when it refuses, including while the guard runs.
    const std::optional<docking::Point> to = docking::moveToSheet(
        points_, s.pointer, s.windowFrame, s.spreadsheetVisible, switchGuard_.isActive());
    // A refusal while the guard runs is silent, so a repeated F1 raises no notice; any other
    // refusal is explained.
    if (!to) {
        if (!switchGuard_.isActive())
            noticeRefusedF1();
        return;
    }
    moveCursor(*to);
    // Starts the guard after a move, so that a second F1 within the interval is refused quietly.
    switchGuard_.start();
}

void DockingHookup::followWindowFrame(const docking::TickSituation& s)
{
    // The frame is followed only after a docking has been remembered. After a minimise dockedAt_
    // is empty, so the spreadsheet keeps the whole work area. Nothing moves while the program is
    // minimised, the task-bar menu is open or no working window shows.
    if (!dockedAt_ || !s.spreadsheetVisible || s.applicationMinimised || flags_.taskbarMenu ||
        !(s.orangeVisible || s.blueVisible))
        return;
    const docking::Rect rect = docking::dockingRect(s.workArea, s.windowFrame);
    // An unchanged rectangle makes no desktop call, so a tick does not place the window again and
    // again.
    if (rect == *dockedAt_)
        return;
    placeSpreadsheet(rect);
    dockedAt_ = rect;
}

void DockingHookup::noticeShowing(const docking::TickSituation& s)
{
    // Combines the state's visibility flag with a working window being shown.
    const bool shownBeside = state_.spreadsheet.visible && (s.orangeVisible || s.blueVisible);
    // notices_ judges from these two values whether this tick is the moment to tell.
    if (notices_.tickAsks(shownBeside, s.spreadsheetVisible))
        tell(notices_.atShowing(conditions(s.spreadsheetVisible)));
}

void DockingHookup::noticeRefusedF1()
{
    // Looked for afresh: between the tick's searches a window that just appeared is not
    // known yet.
    bool found = false;
    // Without access to other windows the search is skipped and found stays false.
    if (desktop_.reachesOtherWindows()) {
        const auto window = desktop_.findMainWindow(spreadsheetWindowClass());
        // A minimised spreadsheet window also counts as found.
        found = window && (window->shown || window->minimised);
    }
    tell(notices_.atRefusedF1(conditions(found)));
}

docking::DockingConditions DockingHookup::conditions(bool spreadsheetWindowFound)
{
    docking::DockingConditions c;
    c.windowAccess = desktop_.reachesOtherWindows();
    c.windowManager = desktop_.windowManagerRuns();
    c.spreadsheetWindowFound = spreadsheetWindowFound;
    // A window found is a spreadsheet shown; without one the spreadsheet is asked, as the
    // link's memory of it may be from before it was closed.
    c.spreadsheetShown = spreadsheetWindowFound;
    // Asks the host only when no window was found; a SpreadsheetError counts as not shown.
    if (!c.spreadsheetShown) {
        try {
            c.spreadsheetShown = link_.host().isRunning() && link_.refreshVisible();
        } catch (const sheet::SpreadsheetError&) {
            c.spreadsheetShown = false;
        }
    }
    return c;
}

void DockingHookup::tell(docking::Unavailable reason)
{
    QWidget* window = visibleWindow();
    // There is nothing to tell, or no visible window to show it at: the notice is dropped.
    if (reason == docking::Unavailable::Nothing || window == nullptr)
        return;
    // A hint near the window's top, as long as hints stay, that the next key or click
    // takes away: it informs without standing in the way.
    QToolTip::showText(window->mapToGlobal(QPoint(10, 10)), docking::ui::unavailableText(reason),
                       window, window->rect(), Hints::kVisibleMs);
}

// Puts the hook event into the core's terms with a snapshot that includes whether the docking
// timer runs, the sheet-link flag and printing. The core may move the pointer and may ask for
// docking, which dockingStarts can still refuse.
void DockingHookup::onHookEvent(const platform::InputHook::Event& event)
{
    const docking::HookEvent e{kindOf(event.kind), {event.pointer.x(), event.pointer.y()}};
    const docking::HookSituation s =
        reader_.hookSituation(windows(), link_.dockingTimer().isRunning(),
                              state_.spreadsheet.sheetLinkFlag, state_.spreadsheet.printing);
    const docking::HookResponse response = docking::onHookEvent(e, s, flags_, points_);
    if (response.moveCursorTo)
        moveCursor(*response.moveCursorTo);
    if (response.startDockingTimer &&
        docking::dockingStarts(docking::DockingStart::HookMove, state_.spreadsheet.printing))
        startDocking();
}

void DockingHookup::applicationActivated()
{
    docking::ActivationSituation situation;
    situation.orangeVisible = orange_.isVisible();
    situation.blueVisible = blue_.isVisible();
    situation.gridModeOrStringInsert =
        state_.document.gridMode != marking_list::GridMode::None || state_.document.stringInsertMode;
    situation.gridFocused = orange_.grid()->hasFocus();
    // Any spreadsheet error counts as the spreadsheet not being visible.
    try {
        situation.spreadsheetVisible = link_.host().isRunning() && link_.refreshVisible();
    } catch (const sheet::SpreadsheetError&) {
        situation.spreadsheetVisible = false;
    }
    situation.dockingRunning = link_.dockingTimer().isRunning();
    const docking::ActivationSteps steps = docking::onActivation(situation, flags_);

    if (steps.startStateRefreshTimer)
        orange_.stateRefreshTimer().start();
    if (steps.startRowCursorTimer)
        orange_.grid()->rowCursorTimer().start();
    // Either window's reset forgets the same single memory of the workbook in the link.
    if (steps.resetOrangeSheetMemory || steps.resetBlueSheetMemory)
        link_.forgetSeenWorkbook();
    // Starts true, so docking is not held back when no probe was asked for; a failing probe stops
    // this activation from starting docking.
    bool probed = true;
    if (steps.probe) {
        try {
            (void)link_.host().activeCellValue();
        } catch (const sheet::SpreadsheetError&) {
            probed = false;
        }
    }
    if (probed && steps.startDocking) {
        // The printing flag is cleared as docking starts here.
        state_.spreadsheet.printing = false;
        startDocking();
    }
    // The hook lives only while the core asks for it; the check keeps it from being installed
    // twice.
    if (steps.installHook) {
        if (!hook_.isInstalled())
            hook_.install([this](const platform::InputHook::Event& e) { onHookEvent(e); });
    } else {
        hook_.remove();
    }
}

bool DockingHookup::eventFilter(QObject* watched, QEvent* event)
{
    // Only moves of the visible working window matter.
    if (event->type() == QEvent::Move && watched == visibleWindow()) {
        auto& window = static_cast<QWidget&>(*watched);
        // If the pointer and points are still where the showing put them, they are reset at the
        // window's new place. A window manager that moves the window after showing it does not
        // leave them at the old place.
        if (desktop_.cursorPos() == shownCursor_)
            pointAtModeButton(window);
        if (points_ == shownPoints_)
            setInitialPoints(window);
    }
    if (event->type() == QEvent::WindowStateChange && (watched == &orange_ || watched == &blue_)) {
        auto& window = static_cast<QWidget&>(*watched);
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if (window.isMinimized())
            minimised();
        else if (change->oldState().testFlag(Qt::WindowMinimized))
            restored(window);
    }
    // Events are only watched here, never consumed.
    return QObject::eventFilter(watched, event);
}

void DockingHookup::minimised()
{
    const docking::TickSituation s = look();
    const docking::MinimiseSteps steps = docking::onMinimise(
        s.spreadsheetVisible, s.orangeVisible || s.blueVisible, s.workArea);
    if (steps.stopRowCursorTimer)
        orange_.grid()->rowCursorTimer().stop();
    // When the core does not give the spreadsheet the work area, only the row cursor step applies.
    if (!steps.spreadsheetTakesWorkArea)
        return;
    placeSpreadsheet(steps.spreadsheetRect);
    // Cleared so that followWindowFrame does not pull the spreadsheet back beside the minimised
    // window.
    dockedAt_.reset();
    try {
        // A failure to maximise is ignored; the placement already made stands.
        link_.host().maximizeActiveWindow();
    } catch (const sheet::SpreadsheetError&) {
    }
}

void DockingHookup::restored(QWidget& window)
{
    const docking::TickSituation s = look();
    const docking::WorkingWindow which =
        &window == &orange_ ? docking::WorkingWindow::Orange : docking::WorkingWindow::Blue;
    const docking::RestoreSteps steps = docking::onRestore(
        which, s.spreadsheetVisible, window.isVisible(), s.workArea, s.windowFrame, flags_);
    // When the core declines, the restored window comes back without moving the spreadsheet.
    if (!steps.redock)
        return;
    placeSpreadsheet(steps.dockingRect);
    dockedAt_ = steps.dockingRect;
    // After the redock, the restored working window is brought to the front.
    forceProgramToFront();
}

void DockingHookup::placeSpreadsheet(const docking::Rect& rect)
{
    // Does nothing when the reader finds no spreadsheet window (id 0).
    if (const WId sheet = reader_.spreadsheetWindow())
        desktop_.placeWindow(sheet, toQRect(rect));
}

bool DockingHookup::dockThroughDesktop()
{
    const docking::TickSituation s = look();
    // Fails without touching dockedAt_ when there is nothing to dock or nothing to dock beside.
    if (!s.spreadsheetVisible || reader_.spreadsheetWindow() == 0 ||
        !(s.orangeVisible || s.blueVisible))
        return false;
    // The rectangle becomes dockedAt_, so later ticks follow the frame from it.
    dockedAt_ = docking::dockingRect(s.workArea, s.windowFrame);
    placeSpreadsheet(*dockedAt_);
    return true;
}

void DockingHookup::dockSpreadsheet(const docking::Rect& rect)
{
    // Placed and remembered before the host is asked to show it.
    placeSpreadsheet(rect);
    dockedAt_ = rect;
    link_.host().show();
}

void DockingHookup::raiseSpreadsheet()
{
    // Only activates the spreadsheet's window when the reader has found one.
    if (const WId sheet = reader_.spreadsheetWindow())
        desktop_.activateWindow(sheet);
}

void DockingHookup::forceProgramToFront()
{
    QWidget* window = visibleWindow();
    if (window == nullptr)
        return;
    // Raised in Qt's stacking first, then activated through the desktop by its native id.
    window->raise();
    desktop_.activateWindow(window->winId());
}

void DockingHookup::setSheetLinkFlag()
{
    // Only calls the link when the state's flag is not yet set.
    if (!state_.spreadsheet.sheetLinkFlag)
        link_.setSheetLinkFlag(true);
}

void DockingHookup::makeSheetKeysInert(const std::vector<std::string>& keys)
{
    // A SpreadsheetError thrown by the host is not caught here.
    link_.host().makeKeysInert(keys);
}

void DockingHookup::probeActiveCell()
{
    (void)link_.host().activeCellValue();
}

void DockingHookup::linkFirstWorkbook(const docking::Rect& dockingRect)
{
    // The link places the spreadsheet itself, through the desktop at the same rectangle.
    (void)dockingRect;
    // The active workbook is linked first, then its linked sheet is activated, then the workbook
    // is shown.
    link_.linkActive();
    link_.host().activateSheet(state_.spreadsheet.linkedSheet);
    link_.showLinkedWorkbook();
}

void DockingHookup::returnToOrange()
{
    // The orange window is shown before being forced to the front, because forceProgramToFront
    // acts only on a visible window.
    orange_.show();
    forceProgramToFront();
}

}  // namespace app::ui
