/*
 * Reads the desktop, the two working windows and the spreadsheet's main window into the plain
 * situations that the docking tick and the input hook decide on. Qt's logical positions are
 * converted to device pixels with the primary screen's ratio. The spreadsheet's window id is
 * cached between reads; once it is lost, a new search by window class runs only every kSearchEvery
 * reads, so an absent spreadsheet does not cost a search on every tick.
 */
#include "docking/ui/screen_reader.h"

#include "platform/desktop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace docking::ui {

namespace {

Rect rectOf(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace

ScreenReader::ScreenReader(platform::Desktop& desktop, QString spreadsheetClass)
    : desktop_(desktop), spreadsheetClass_(std::move(spreadsheetClass))
{
}

double ScreenReader::devicePixelRatio() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the ratio is 1, so positions pass through unchanged.
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

QWidget* ScreenReader::visibleWindow(const Windows& windows) const
{
    // Orange is checked first, so when both windows are visible the orange frame is reported, as
    // TickSituation expects.
    if (windows.orange != nullptr && windows.orange->isVisible())
        return windows.orange;
    if (windows.blue != nullptr && windows.blue->isVisible())
        return windows.blue;
    return nullptr;
}

bool ScreenReader::lookAtSpreadsheet(Rect& frame, bool& inFront)
{
    std::optional<platform::Desktop::TopLevelWindow> window;
    // An id of 0 means no window is cached; describeWindow returning nothing means the cached
    // window is gone.
    if (sheet_ != 0)
        window = desktop_.describeWindow(sheet_);
    if (!window) {
        sheet_ = 0;
        if (readsUntilSearch_ > 0) {
            --readsUntilSearch_;
            return false;
        }
        window = desktop_.findMainWindow(spreadsheetClass_);
        if (!window) {
            // If kSearchEvery were 4, a failed search would be followed by three reads that return
            // false at once, and the fourth would search again.
            readsUntilSearch_ = kSearchEvery - 1;
            return false;
        }
        sheet_ = window->id;
    }
    // A minimised spreadsheet still counts as there, as it comes back where it was docked.
    frame = rectOf(window->frame);
    inFront = desktop_.activeWindow() == sheet_;
    // The frame and inFront are written whenever a window is known, even when it is neither shown
    // nor minimised and false is returned.
    return window->shown || window->minimised;
}

TickSituation ScreenReader::tickSituation(const Windows& windows, bool fileDialogOpen,
                                          bool linked)
{
    const double ratio = devicePixelRatio();
    TickSituation s;
    const QPoint pointer = desktop_.cursorPos();
    s.pointer = toDevicePixels(Point{pointer.x(), pointer.y()}, ratio);
    s.workArea = toDevicePixels(rectOf(desktop_.workArea()), ratio);
    s.orangeVisible = windows.orange != nullptr && windows.orange->isVisible();
    s.blueVisible = windows.blue != nullptr && windows.blue->isVisible();
    if (QWidget* w = visibleWindow(windows)) {
        s.windowFrame = toDevicePixels(rectOf(w->frameGeometry()), ratio);
        // The orange window does not count as active while the column-width dialog is shown over
        // it.
        s.windowActive = w->isActiveWindow() && !(w == windows.orange && windows.layoutDialogShown);
        s.applicationMinimised = w->isMinimized();
    }
    // Any active top-level window of the program, a dialog included, makes the application active.
    s.applicationActive = QApplication::activeWindow() != nullptr;
    s.spreadsheetVisible = lookAtSpreadsheet(s.spreadsheetFrame, s.spreadsheetInFront);
    s.fileDialogOpen = fileDialogOpen;
    s.linked = linked;
    return s;
}

HookSituation ScreenReader::hookSituation(const Windows& windows, bool dockingRunning,
                                          bool sheetLinkFlag, bool printing)
{
    const double ratio = devicePixelRatio();
    HookSituation s;
    s.workArea = toDevicePixels(rectOf(desktop_.workArea()), ratio);
    if (QWidget* w = visibleWindow(windows)) {
        s.windowFrame = toDevicePixels(rectOf(w->frameGeometry()), ratio);
        s.applicationMinimised = w->isMinimized();
    }
    Rect frame;
    bool inFront = false;
    // The hook needs only whether the spreadsheet is in front; one that is neither shown nor
    // minimised never counts, and the frame read here is dropped.
    s.spreadsheetInFront = lookAtSpreadsheet(frame, inFront) && inFront;
    s.dockingRunning = dockingRunning;
    s.layoutDialogShown = windows.layoutDialogShown;
    s.sheetLinkFlag = sheetLinkFlag;
    s.printing = printing;
    return s;
}

}  // namespace docking::ui
