#include "platform/qt/logind_power_events.h"

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSignal = QStringLiteral("PrepareForSleep");

}  // namespace

LogindPowerEvents::LogindPowerEvents(QObject* parent)
    : LogindPowerEvents(QDBusConnection::systemBus(), parent)
{
}

LogindPowerEvents::LogindPowerEvents(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(bus)
{
    // QtDBus subscribes to a bus signal only by the slot's signature.
    listening_ = bus_.isConnected() &&
                 bus_.connect(kService, kPath, kInterface, kSignal, this,
                              SLOT(prepareForSleep(bool)));
}

LogindPowerEvents::~LogindPowerEvents()
{
    if (listening_)
        bus_.disconnect(kService, kPath, kInterface, kSignal, this, SLOT(prepareForSleep(bool)));
}

void LogindPowerEvents::setObserver(Observer observer)
{
    observer_ = std::move(observer);
}

void LogindPowerEvents::prepareForSleep(bool start)
{
    if (observer_)
        observer_(start ? Change::Suspending : Change::Resumed);
}

}  // namespace platform
