#pragma once

#include "platform/power_events.h"

#include <QDBusConnection>
#include <QObject>

namespace platform {

// Power events from systemd-logind: its PrepareForSleep signal (true before suspend or
// hibernation, false after waking up) on the system bus. Without a system bus, or without
// logind on it, nothing is ever delivered and nothing fails.
class LogindPowerEvents final : public QObject, public PowerEvents {
    Q_OBJECT

public:
    explicit LogindPowerEvents(QObject* parent = nullptr);
    // Listens on `bus` instead of the system bus.
    explicit LogindPowerEvents(const QDBusConnection& bus, QObject* parent = nullptr);
    ~LogindPowerEvents() override;

    // The bus is there and the signal is subscribed to.
    bool isListening() const { return listening_; }

    void setObserver(Observer observer) override;

private Q_SLOTS:
    void prepareForSleep(bool start);

private:
    QDBusConnection bus_;
    bool listening_ = false;
    Observer observer_;
};

}  // namespace platform
