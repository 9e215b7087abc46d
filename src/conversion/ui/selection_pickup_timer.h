#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace sheet {
class SpreadsheetHost;
}

namespace conversion::ui {

class SettingsSetsView;

// Fills the set the user was editing from the cells selected in the spreadsheet: a few 1 ms
// ticks after the selection changes (three) or a workbook comes to the front (one), while the
// blue window is shown. A tick picks up only while the blue window is not the active window,
// as the user is then selecting in the spreadsheet. A failing spreadsheet stops the ticks.
class SelectionPickupTimer final : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 1;

    SelectionPickupTimer(sheet::SpreadsheetHost& host, SettingsSetsView& sets,
                         std::function<bool()> blueWindowActive, QObject* parent = nullptr);

    // The spreadsheet's notifications, as the window passes them on.
    void selectionChanged() { start(3); }
    void workbookActivated() { start(1); }

    QTimer& timer() { return timer_; }
    int ticksLeft() const { return ticksLeft_; }
    void tick();

private:
    void start(int ticks);
    void stop();

    sheet::SpreadsheetHost& host_;
    SettingsSetsView& sets_;
    std::function<bool()> blueWindowActive_;
    QTimer timer_;
    int ticksLeft_ = 0;
};

}  // namespace conversion::ui
