#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace sheet::ui {

// DockingTimer: every 50 ms, in both modes, the spreadsheet's window is kept beside the
// visible working window and the focus follows the mouse. It is one object of the program;
// transfers, printing and spreadsheet failures stop it, the showing of a working window,
// activation and the spreadsheet's change events start it. The work of a tick is handed in.
class DockingTimer final : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 50;

    explicit DockingTimer(QObject* parent = nullptr);

    bool isRunning() const { return timer_.isActive(); }
    void start();
    void stop();

    void setTick(std::function<void()> tick) { tick_ = std::move(tick); }
    // One tick, as the timer runs it.
    void tick();

private:
    QTimer timer_;
    std::function<void()> tick_;
};

}  // namespace sheet::ui
