#include "calc/calc_host.h"

#include "calc/calc_host_impl.h"
#include "calc/office_listeners.h"

#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/document/XDocumentEventBroadcaster.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/theGlobalEventBroadcaster.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <algorithm>
#include <csignal>
#include <mutex>
#include <thread>

// The host's connection to the office and the office's life: attaching, starting, letting
// go and quitting.
namespace calc {

namespace {

// ---- UNO local side -------------------------------------------------------------------

Reference<uno::XComponentContext> localContext()
{
    static std::once_flag once;
    static Reference<uno::XComponentContext> context;
    static std::string failure;
    std::call_once(once, [] {
        try {
            // Without the office's own types the local side crashes on the first call.
            rtl::Bootstrap::set(
                "URE_BOOTSTRAP",
                "vnd.sun.star.pathname:/usr/lib/libreoffice/program/fundamentalrc");
            context = cppu::defaultBootstrap_InitialComponentContext();
        } catch (const uno::Exception& e) {
            failure = utf8Of(e.Message);
        }
    });
    if (!context.is())
        throw SpreadsheetError("UNO bootstrap failed: " + failure);
    return context;
}

}  // namespace

// ---- Connection -----------------------------------------------------------------------

CalcHost::Impl::Impl(Options o) : options(std::move(o)), sink(std::make_shared<EventSink>())
{
    sink->post = options.post;
}

CalcHost::Impl::~Impl()
{
    {
        std::lock_guard lock(sink->mutex);
        sink->listener = nullptr;
    }
    try {
        drop(true);
    } catch (...) {
    }
}

void CalcHost::Impl::drop(bool disposeBridge)
{
    if (bridge.is() && !sink->dead) {
        for (auto it = unregister.rbegin(); it != unregister.rend(); ++it) {
            try {
                (*it)();
            } catch (...) {
                // a closed document takes its listeners with it
            }
        }
    }
    unregister.clear();
    cachedModel.clear();
    cachedController.clear();
    linked.clear();
    textFormatOwner.clear();
    watchedViews.clear();
    quitGuard.clear();
    documentWatch.clear();
    desktop.clear();
    remote.clear();
    if (bridge.is() && disposeBridge && !sink->dead) {
        try {
            bridge->dispose();
        } catch (...) {
        }
    }
    bridge.clear();
    sink->dead = false;
}

bool CalcHost::Impl::tryConnect()
{
    const auto local = localContext();
    Reference<com::sun::star::connection::XConnection> connection;
    try {
        connection = com::sun::star::connection::Connector::create(local)->connect(
            "pipe,name=" + toOUString(options.office.pipeName));
    } catch (const com::sun::star::connection::NoConnectException&) {
        return false;
    }
    auto newBridge = com::sun::star::bridge::BridgeFactory::create(local)->createBridge(
        "", "urp", connection, nullptr);
    Reference<uno::XComponentContext> ctx(
        newBridge->getInstance("StarOffice.ComponentContext"), UNO_QUERY_THROW);
    sink->dead = false;
    bridge.set(newBridge, UNO_QUERY_THROW);
    bridge->addEventListener(new BridgeWatch(sink));
    remote = ctx;
    desktop = frame::Desktop::create(remote);

    quitGuard = new QuitGuard(sink);
    desktop->addTerminateListener(quitGuard);
    unregister.push_back([d = desktop, l = quitGuard] { d->removeTerminateListener(l); });
    documentWatch = new DocumentWatch(sink);
    Reference<document::XDocumentEventBroadcaster> events(
        frame::theGlobalEventBroadcaster::get(remote), UNO_QUERY);
    if (events.is()) {
        events->addDocumentEventListener(documentWatch);
        unregister.push_back(
            [events, l = documentWatch] { events->removeDocumentEventListener(l); });
    }
    return true;
}

void CalcHost::Impl::attach(bool startIfNeeded)
{
    // An office started only to hand its arguments to a running one ends soon after;
    // reap it, so no finished process lingers.
    if (own)
        own->alive();
    if (connected())
        return;
    drop(true);
    if (tryConnect())
        return;
    if (!startIfNeeded)
        throw SpreadsheetError("no office is running");
    if (!own || !own->alive()) {
        own = std::make_unique<OfficeProcess>(options.office);
        if (!own->start())
            throw SpreadsheetError("the office cannot be started");
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(options.connectTimeoutMs);
    int pause = 50;
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        pause = std::min(pause * 2, 250);
        if (tryConnect())
            return;
        // An office that ended with 0 handed its arguments to one already running on the
        // same profile: keep trying, that one accepts now. Any other end is a failure.
        if (!own->alive() && own->exitCode() != 0)
            throw SpreadsheetError("the office ended while starting");
    }
    throw SpreadsheetError("the office did not answer in time");
}

void CalcHost::Impl::forgetCache()
{
    cachedModel.clear();
    cachedController.clear();
}

CalcHost::CalcHost(Options options) : impl_(std::make_unique<Impl>(std::move(options)))
{
    // A write into the pipe of an office that has just died raises SIGPIPE, which would end
    // the program; the failed write is reported as an exception instead.
    struct sigaction current {};
    if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        std::signal(SIGPIPE, SIG_IGN);
}

CalcHost::~CalcHost() = default;

void CalcHost::attach(bool startIfNeeded)
{
    impl_->run([] {}, startIfNeeded);
}

void CalcHost::detach() { impl_->drop(true); }

OfficeProcess* CalcHost::ownOffice() { return impl_->own.get(); }

bool CalcHost::isRunning() const
{
    if (impl_->waiting && !impl_->calls.onThread())
        return true;  // an operation is under way in it
    try {
        impl_->run([] {});
        return true;
    } catch (const SpreadsheetError&) {
        return false;
    }
}

void CalcHost::quit()
{
    if (!isRunning())
        return;
    bool ended = false;
    impl_->run([&] {
        if (!impl_->documents().empty())
            return;  // other documents live in this office: leave it running
        ++impl_->sink->ownClose;
        try {
            impl_->desktop->terminate();
        } catch (const lang::DisposedException&) {
            // the office went away while answering: it has ended
        }
        --impl_->sink->ownClose;
        ended = true;
    });
    impl_->drop(!ended);
    if (ended && impl_->own)
        impl_->own->waitForExit(10000);
}

}  // namespace calc
