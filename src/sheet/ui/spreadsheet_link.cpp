/*
 * Keeps the program's one spreadsheet link. It caches visibility and the linked workbook and sheet
 * in the shared state, docks and shows the spreadsheet beside the working window, and turns the
 * spreadsheet's events into signals that the windows' boxes listen to. An event starts the follow
 * timer for one or three ticks. Each tick re-links the active sheet, lists the sheets when the
 * active workbook has changed, and emits the active cell. windowShown begins a session and
 * programQuitting ends it.
 */
#include "sheet/ui/spreadsheet_link.h"

#include "platform/desktop.h"
#include "sheet/transfer.h"
#include "text/ui/qt_text.h"

#include <QStringList>
#include <QWidget>

namespace sheet::ui {

namespace {

QStringList toStringList(const std::vector<std::string>& names)
{
    QStringList items;
    items.reserve(static_cast<qsizetype>(names.size()));
    for (const auto& name : names)
        items.append(text::toQString(name));
    return items;
}

}  // namespace

SpreadsheetLink::SpreadsheetLink(SpreadsheetLinkState& state, SpreadsheetHost& host,
                                 platform::Desktop& desktop, QObject* parent)
    : QObject(parent), state_(state), host_(host), desktop_(desktop), docking_(this)
{
    follow_.setInterval(kFollowTickMs);
    connect(&follow_, &QTimer::timeout, this, &SpreadsheetLink::followTick);
    // The listener's bool return is passed back to the spreadsheet; true cancels a workbook close.
    host_.setEventListener([this](const SpreadsheetEvent& event) { return onEvent(event); });
}

SpreadsheetLink::~SpreadsheetLink()
{
    // The spreadsheet outlives the program's objects: it must not call into what is gone.
    host_.setEventListener({});
}

void SpreadsheetLink::setWorkingWindow(QWidget* window)
{
    window_ = window;
}

bool SpreadsheetLink::refreshVisible()
{
    state_.visible = host_.isVisible();
    return state_.visible;
}

void SpreadsheetLink::linkActive()
{
    // Both names are read before either is stored, so a throw from the second read leaves the
    // previous link intact.
    std::string workbook = host_.activeWorkbookName();
    std::string sheet = host_.activeSheetName();
    state_.linkedWorkbook = std::move(workbook);
    state_.linkedSheet = std::move(sheet);
}

WindowRect SpreadsheetLink::dockingRect() const
{
    // The right edge meets the working window's frame, also when the work area does not
    // start at the screen's left edge.
    const QRect area = desktop_.workArea();
    // Without a window the rect spans the whole work area. For example, a work area at left 0 and
    // width 1920 with a frame 500 wide gives width 1420.
    const int windowWidth = window_ ? window_->frameGeometry().width() : 0;
    return {area.left(), area.top(), area.width() - windowWidth, area.height()};
}

void SpreadsheetLink::place()
{
    // The placer is tried first, and dockingRect() is used only when there is no placer or it
    // returns false.
    if (!placer_ || !placer_())
        host_.setMainWindowRect(dockingRect());
    host_.show();
    // The workbook's window stays as it is when these fail; the spreadsheet is shown.
    try {
        host_.maximizeActiveWindow();
    } catch (const SpreadsheetError&) {
    }
    try {
        host_.show();
    } catch (const SpreadsheetError&) {
    }
    // Visibility is recorded even when maximising failed, because show() has already run.
    state_.visible = true;
}

void SpreadsheetLink::showLinkedWorkbook()
{
    place();
    Q_EMIT workbookLinkChanged(true);
    listSheets();
    bringProgramToFront();
    followCell();
    // The link and SheetLinkFlag are set only after every earlier step succeeded; a throw leaves
    // linked false.
    state_.linked = true;
    setSheetLinkFlag(true);
}

void SpreadsheetLink::listSheets()
{
    const std::vector<std::string> names = host_.sheetNames();
    // The active sheet is read and stored here, so the boxes show the same name as the one now
    // linked.
    std::string active = host_.activeSheetName();
    const QString shown = text::toQString(active);
    state_.linkedSheet = std::move(active);
    Q_EMIT sheetsListed(toStringList(names), shown);
}

void SpreadsheetLink::followCell()
{
    const CellFollow follow = cellFollow(host_.activeCell());
    Q_EMIT activeCellFollowed(QString::fromStdString(follow.column),
                              QString::fromStdString(follow.row));
}

void SpreadsheetLink::showNoWorkbook()
{
    Q_EMIT workbookLinkChanged(false);
}

void SpreadsheetLink::bringProgramToFront()
{
    if (!window_)
        return;
    window_->raise();
    window_->activateWindow();
}

void SpreadsheetLink::setSheetLinkFlag(bool on)
{
    state_.sheetLinkFlag = on;
    host_.setUserCloseRefused(on);
}

void SpreadsheetLink::unlink()
{
    state_.linked = false;
    state_.linkedWorkbook.clear();
    state_.linkedSheet.clear();
}

bool SpreadsheetLink::windowShown(QWidget& window)
{
    setWorkingWindow(&window);
    bool ok = true;
    try {
        // Visibility is asked only of a running spreadsheet.
        if (host_.isRunning() && refreshVisible()) {
            linkActive();
            showLinkedWorkbook();
        } else {
            showNoWorkbook();
        }
    } catch (const SpreadsheetError&) {
        ok = false;
    }
    // Docking starts even after a failure, so the spreadsheet can still be kept beside the window.
    startDocking();
    return ok;
}

void SpreadsheetLink::programQuitting()
{
    stopFollow();
    setSheetLinkFlag(false);
    docking_.stop();
    // With the spreadsheet hidden, nothing is closed or quit.
    if (!host_.isVisible())
        return;
    // Each step on its own; the program ends whatever the spreadsheet says.
    try {
        linkActive();
    } catch (const SpreadsheetError&) {
    }
    try {
        host_.raiseMainWindow();
    } catch (const SpreadsheetError&) {
    }
    try {
        host_.closeActiveWorkbook();
    } catch (const SpreadsheetError&) {
    }
    try {
        host_.quit();
    } catch (const SpreadsheetError&) {
    }
    state_.visible = false;
}

void SpreadsheetLink::startDocking()
{
    if (!state_.printing)
        docking_.start();
}

bool SpreadsheetLink::onEvent(const SpreadsheetEvent& event)
{
    switch (event.kind) {
    case SpreadsheetEventKind::SheetActivate:
        // The sheet list is sent only while a working window is shown.
        if (window_ && window_->isVisible()) {
            try {
                // The linked workbook's sheets; the follow tick shows the new active one.
                Q_EMIT sheetsListed(toStringList(host_.sheetNames()),
                                    text::toQString(state_.linkedSheet));
            } catch (const SpreadsheetError&) {
                // the tick tries again and stops on a failure
            }
        }
        Q_EMIT sheetActivated();
        // One tick is enough to pick up a new sheet or workbook; a selection change runs three
        // ticks.
        startFollow(1);
        break;
    case SpreadsheetEventKind::SheetSelectionChange:
        if (docking_.isRunning()) {
            Q_EMIT selectionChanged();
            startFollow(3);
        }
        break;
    case SpreadsheetEventKind::WorkbookActivate:
        Q_EMIT workbookActivated();
        startFollow(1);
        break;
    case SpreadsheetEventKind::WorkbookBeforeClose:
        // Returning the flag cancels the user's close while the sheet link is on.
        return state_.sheetLinkFlag;
    case SpreadsheetEventKind::WorkbookBeforePrint:
        docking_.stop();
        // While printing is set, startDocking does not restart the docking.
        state_.printing = true;
        break;
    case SpreadsheetEventKind::SheetChange:
        startDocking();
        break;
    }
    return false;
}

void SpreadsheetLink::startFollow(int ticks)
{
    followTicksLeft_ = ticks;
    follow_.start();
}

void SpreadsheetLink::stopFollow()
{
    followTicksLeft_ = 0;
    follow_.stop();
}

void SpreadsheetLink::followTick()
{
    if (followTicksLeft_ <= 0) {
        stopFollow();
        return;
    }
    try {
        if (refreshVisible()) {
            if (window_ && window_->isVisible()) {
                // The workbook name is read before linkActive so that it can be compared with the
                // one seen at the last tick.
                const std::string workbook = host_.activeWorkbookName();
                linkActive();
                Q_EMIT linkedSheetShown(text::toQString(state_.linkedSheet));
                if (workbook != seenWorkbook_)
                    listSheets();
                seenWorkbook_ = workbook;
            }
            followCell();
        }
    } catch (const SpreadsheetError&) {
        // Any failure ends the follow run; a later event starts it again.
        stopFollow();
        return;
    }
    // The count drops only after a tick that did its work, so startFollow(3) gives three working
    // ticks.
    if (--followTicksLeft_ <= 0)
        stopFollow();
}

}  // namespace sheet::ui
