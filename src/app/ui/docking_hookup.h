#pragma once

#include "docking/docking_flags.h"
#include "docking/docking_tick.h"
#include "docking/tick_run.h"
#include "docking/unavailable.h"
#include "docking/ui/screen_reader.h"
#include "platform/input_hook.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace platform {
class Desktop;
class PowerEvents;
}  // namespace platform
namespace sheet::ui {
class SpreadsheetLink;
}
namespace app {
struct ProgramState;
}

namespace app::ui {

class BlueWindow;
class OrangeWindow;

// Keeps the spreadsheet's window beside whichever working window is visible and moves the
// keyboard between the two: the DockingTimer's tick, F1 in both windows with the
// SwitchGuardTimer, the input hook while the spreadsheet is visible, minimise and restore,
// the program's activation and the computer's sleep. The rules are the docking core's;
// this carries out what they decide, through the desktop and the spreadsheet link.
class DockingHookup final : public QObject, private docking::TickEffects {
    Q_OBJECT
public:
    // The class of Calc's workbook windows, by which the desktop finds them.
    static QString spreadsheetWindowClass() { return QStringLiteral("libreoffice-calc"); }

    struct Parts {
        ProgramState& state;
        OrangeWindow& orange;
        BlueWindow& blue;
        QWidget& layoutDialog;  // the column-width dialog over the orange-mode window
        sheet::ui::SpreadsheetLink& link;
        platform::Desktop& desktop;
        platform::InputHook& hook;
        platform::PowerEvents& power;
    };

    explicit DockingHookup(const Parts& parts, QObject* parent = nullptr);
    ~DockingHookup() override;

    docking::DockingFlags& flags() { return flags_; }
    const docking::FocusPoints& focusPoints() const { return points_; }
    QTimer& switchGuardTimer() { return switchGuard_; }

    // One tick of the DockingTimer.
    void tick();
    // F1 ("エクセル＜＞Velmora切替") in either working window.
    void moveToSheet();
    // The program has become the active application.
    void applicationActivated();
    // The blue-mode window has hidden itself: the next tick shows the orange-mode window,
    // and the timer runs for it whatever stopped it.
    void blueModeLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    docking::ui::ScreenReader::Windows windows() const;
    QWidget* visibleWindow() const;
    docking::TickSituation look();
    void startDocking();
    void windowShown(QWidget& widget);
    void setInitialPoints(QWidget& widget);
    // The pointer onto the visible window's mode-switch button.
    void pointAtModeButton(QWidget& widget);
    void onHookEvent(const platform::InputHook::Event& event);
    void minimised();
    void restored(QWidget& window);
    void placeSpreadsheet(const docking::Rect& rect);
    // The spreadsheet beside the visible window through the desktop; false when the
    // desktop has not found the spreadsheet's window.
    bool dockThroughDesktop();
    void moveCursor(docking::Point device);
    // The window manager frames a window after it is shown, which moves it: the spreadsheet,
    // docked by the frameless geometry, would reach under the frame's edge. A tick that sees
    // the working window's frame moved docks the spreadsheet docked before at the new one.
    void followWindowFrame(const docking::TickSituation& s);
    // Tells once what of the docking this desktop does not allow: when the spreadsheet is
    // first shown beside a working window, and when F1 finds no spreadsheet to move to.
    void noticeShowing(const docking::TickSituation& s);
    void noticeRefusedF1();
    docking::DockingConditions conditions(bool spreadsheetWindowFound);
    void tell(docking::Unavailable reason);

    // What a tick carries out.
    void dockSpreadsheet(const docking::Rect& rect) override;
    void raiseSpreadsheet() override;
    void forceProgramToFront() override;
    void setSheetLinkFlag() override;
    void makeSheetKeysInert(const std::vector<std::string>& keys) override;
    void probeActiveCell() override;
    void linkFirstWorkbook(const docking::Rect& dockingRect) override;
    void returnToOrange() override;

    ProgramState& state_;
    OrangeWindow& orange_;
    BlueWindow& blue_;
    QPointer<QWidget> layoutDialog_;
    sheet::ui::SpreadsheetLink& link_;
    platform::Desktop& desktop_;
    platform::InputHook& hook_;
    platform::PowerEvents& power_;
    docking::ui::ScreenReader reader_;
    docking::DockingTicker ticker_;
    docking::DockingFlags flags_;
    docking::FocusPoints points_;
    // The points as the last showing set them: while F1 has not changed them, they follow
    // the window when the window manager places it after the showing.
    docking::FocusPoints shownPoints_;
    QPoint shownCursor_;  // where the showing put the pointer, likewise
    QTimer switchGuard_;
    docking::UnavailableNotices notices_;
    // Where the spreadsheet was last docked; none while it has the whole work area.
    std::optional<docking::Rect> dockedAt_;
};

}  // namespace app::ui
