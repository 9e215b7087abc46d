/*
 * Tests LogindPowerEvents against a private dbus-daemon, on which the test plays the login manager
 * by claiming its bus name and emitting PrepareForSleep. The fixture starts the daemon in a
 * temporary folder and reads the bus address from its standard output; it skips the tests when
 * dbus-daemon is missing. Signals with true and then false are expected to reach the observer as
 * Suspending and Resumed. Signals from a connection without the login manager's name are ignored,
 * and a listener with no reachable bus reports that it is not listening.
 */
#include "platform/qt/logind_power_events.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Change = platform::PowerEvents::Change;

// A message bus of the test's own, on which the test plays logind.
class PrivateBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without the binary, or without a usable temporary folder, the fixture skips rather than
        // fails.
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty() || !dir_.isValid())
            GTEST_SKIP() << "dbus-daemon is not available";
        // The ordinary session bus set-up, listening in a folder of the test's own.
        daemon_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                               QStringLiteral("--print-address=1"),
                               QStringLiteral("--address=unix:dir=") + dir_.path()});
        ASSERT_TRUE(daemon_.waitForStarted(5000));
        QByteArray address;
        // The address arrives as one line ending in a newline, possibly split over several reads;
        // the loop stops at the newline or after 10 s without output.
        while (!address.endsWith('\n') && daemon_.waitForReadyRead(10000))
            address += daemon_.readAllStandardOutput();
        address_ = QString::fromUtf8(address.trimmed());
        ASSERT_FALSE(address_.isEmpty());
    }
    void TearDown() override
    {
        // The named connections are dropped before the daemon stops, so the next test can reuse
        // the same names on a new bus.
        QDBusConnection::disconnectFromBus(QStringLiteral("velmora-listener"));
        QDBusConnection::disconnectFromBus(QStringLiteral("velmora-logind"));
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            daemon_.waitForFinished(5000);
        }
    }

    QDBusConnection connect(const QString& name)
    {
        return QDBusConnection::connectToBus(address_, name);
    }

    static void prepareForSleep(QDBusConnection& bus, bool start)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        // The bool argument tells the start of sleep (true) from its end (false).
        signal << start;
        ASSERT_TRUE(bus.send(signal));
    }

    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
};

TEST_F(PrivateBus, SuspendAndResumeFromLogind)
{
    QDBusConnection logind = connect(QStringLiteral("velmora-logind"));
    ASSERT_TRUE(logind.isConnected());
    // Owning org.freedesktop.login1 makes this connection's signals come from the login manager's
    // name, which the listener is expected to check.
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));

    platform::LogindPowerEvents events(connect(QStringLiteral("velmora-listener")));
    ASSERT_TRUE(events.isListening());
    std::vector<Change> heard;
    // Signals arrive through the event loop, so the qWaitFor below keeps the loop running until
    // both have been heard.
    events.setObserver([&heard](Change c) { heard.push_back(c); });

    prepareForSleep(logind, true);
    prepareForSleep(logind, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() >= 2; }, 5000));
    EXPECT_EQ(heard, (std::vector<Change>{Change::Suspending, Change::Resumed}));

    // Without an observer nothing is delivered and nothing fails.
    events.setObserver({});
    prepareForSleep(logind, true);
    // A fixed wait gives a stray signal time to arrive, since there is nothing to wait for when
    // none should come.
    QTest::qWait(100);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(PrivateBus, OnlyLogindIsHeard)
{
    // Another program sending the same signal is not the login manager.
    QDBusConnection impostor = connect(QStringLiteral("velmora-logind"));
    platform::LogindPowerEvents events(connect(QStringLiteral("velmora-listener")));
    std::vector<Change> heard;
    events.setObserver([&heard](Change c) { heard.push_back(c); });
    // The impostor never registers the login manager's name, so its signal is expected to be
    // dropped.
    prepareForSleep(impostor, true);
    QTest::qWait(200);
    EXPECT_TRUE(heard.empty());
}

TEST(LogindPowerEvents, WithoutABusNothingHappens)
{
    // A path that cannot exist yields a connection that never connects.
    platform::LogindPowerEvents detached(QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/velmora-bus"), QStringLiteral("velmora-nobus")));
    EXPECT_FALSE(detached.isListening());
    detached.setObserver([](Change) { FAIL() << "nothing can arrive"; });
    QDBusConnection::disconnectFromBus(QStringLiteral("velmora-nobus"));

    // The system bus, whether this machine has one or not.
    platform::LogindPowerEvents system;
    system.setObserver([](Change) {});
}

}  // namespace
