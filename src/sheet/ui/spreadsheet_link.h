#pragma once

#include "sheet/spreadsheet_link_state.h"
#include "sheet/spreadsheet_host.h"
#include "sheet/ui/docking_timer.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <string>

class QWidget;

namespace platform {
class Desktop;
}

namespace sheet::ui {

// The program's one link with the spreadsheet, shared by both working windows: the linked
// workbook and sheet with SheetLinkFlag, the spreadsheet's event listener, the follow timer
// and the DockingTimer. The windows do not ask it what to show; they listen: the sheet box
// of every window fills itself from sheetsListed(), the orange window's transfer boxes from
// activeCellFollowed(). The steps that talk to the spreadsheet throw SpreadsheetError; the
// commands decide whether a failure is reported or ignored.
class SpreadsheetLink final : public QObject {
    Q_OBJECT
public:
    static constexpr int kFollowTickMs = 1;

    SpreadsheetLink(SpreadsheetLinkState& state, SpreadsheetHost& host,
                    platform::Desktop& desktop, QObject* parent = nullptr);
    ~SpreadsheetLink() override;

    SpreadsheetLinkState& state() { return state_; }
    const SpreadsheetLinkState& state() const { return state_; }
    SpreadsheetHost& host() { return host_; }
    DockingTimer& dockingTimer() { return docking_; }

    // The working window that is visible: the spreadsheet docks beside its frame, and it is
    // the window brought to the front and the owner of the link's messages.
    void setWorkingWindow(QWidget* window);
    QWidget* workingWindow() const { return window_; }

    // Asks the spreadsheet whether it is visible and keeps the answer for the state refresh.
    bool refreshVisible();
    // Remembers the active workbook and its active sheet as the linked ones.
    void linkActive();
    // From the work area's left-top corner to the working window's frame, over the work
    // area's height.
    WindowRect dockingRect() const;
    // Docks the spreadsheet's window through the desktop, by the frame the window manager
    // drew; false when the desktop does not know that window. Without a placer, or when it
    // says false, the spreadsheet is asked to move its own window to dockingRect().
    void setWindowPlacer(std::function<bool()> placer) { placer_ = std::move(placer); }
    // Docks and shows the spreadsheet and maximises its active window (a failure of the
    // maximising, or of showing it once more after that, is ignored).
    void place();
    // The linked workbook in full view: the spreadsheet placed, the sheet boxes filled, the
    // program in front, the active cell followed, the workbook's menu items offered, and the
    // workbook linked with SheetLinkFlag on.
    void showLinkedWorkbook();
    // Lists the linked workbook's sheets with the active one, which becomes the linked sheet.
    void listSheets();
    // Tells the active cell's column and row.
    void followCell();
    // No workbook linked any more.
    void showNoWorkbook();
    void bringProgramToFront();
    // SheetLinkFlag, which the spreadsheet also hears of: while on, the user's own closes
    // in the spreadsheet are refused.
    void setSheetLinkFlag(bool on);
    // Forgets the linked workbook and sheet.
    void unlink();

    // A working window has become visible: link and dock a visible spreadsheet and show its
    // sheets and active cell, or show that there is none. False when the spreadsheet failed
    // on the way (the window says so). The DockingTimer starts unless the spreadsheet prints.
    bool windowShown(QWidget& window);
    // The end of the program: the active workbook closes (the spreadsheet asks about unsaved
    // changes itself) and the spreadsheet quits; failures are ignored.
    void programQuitting();

    // The DockingTimer, unless the spreadsheet is printing.
    void startDocking();

    // The spreadsheet's events; true cancels a workbook close.
    bool onEvent(const SpreadsheetEvent& event);
    QTimer& followTimer() { return follow_; }
    int followTicksLeft() const { return followTicksLeft_; }
    // Runs the follow timer for `ticks` ticks from now: each re-links the active workbook and
    // sheet and follows the active cell.
    void startFollow(int ticks);
    void followTick();
    // The workbook seen at the last follow tick is forgotten: the next tick lists its sheets.
    void forgetSeenWorkbook() { seenWorkbook_.clear(); }

Q_SIGNALS:
    // The sheet boxes list `names` and show `active`.
    void sheetsListed(const QStringList& names, const QString& active);
    // The sheet boxes show the linked sheet's name (the list stays).
    void linkedSheetShown(const QString& name);
    // The spreadsheet's active cell, as column letters ("CV" past 100) and row number.
    void activeCellFollowed(const QString& column, const QString& row);
    // A workbook is linked, or none is any more (the sheet boxes read "エクセルシート").
    void workbookLinkChanged(bool linked);
    // Events a window may act on besides what the link does itself.
    void sheetActivated();
    void workbookActivated();
    void selectionChanged();

private:
    void stopFollow();

    SpreadsheetLinkState& state_;
    SpreadsheetHost& host_;
    platform::Desktop& desktop_;
    QPointer<QWidget> window_;
    DockingTimer docking_;
    QTimer follow_;
    int followTicksLeft_ = 0;
    std::string seenWorkbook_;
    std::function<bool()> placer_;
};

}  // namespace sheet::ui
