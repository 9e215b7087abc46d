/*
 * The office's callbacks, all passing what they hear to the shared EventSink. The watches only
 * touch its atomics or hand an event kind to emit. CloseGuard sits in a frame's dispatch chain and
 * forwards each request to its slave provider, except close and quit commands while closes are
 * refused. QuitGuard applies the same closeRefused test to the office's termination.
 */
#include "calc/office_listeners.h"

#include <com/sun/star/frame/TerminationVetoException.hpp>

namespace calc {

// ---- BridgeWatch ----------------------------------------------------------------------

void BridgeWatch::disposing(const lang::EventObject&) { sink_->dead = true; }

// ---- ViewWatch ------------------------------------------------------------------------

void ViewWatch::selectionChanged(const lang::EventObject&)
{
    // emit drops this change while an earlier selection change is still waiting to be delivered.
    sink_->emit(SpreadsheetEventKind::SheetSelectionChange);
}

// Returning true consumes the key, so both the press and the release of an inert key never reach
// the view.
sal_Bool ViewWatch::keyPressed(const awt::KeyEvent& e) { return inert(e); }

sal_Bool ViewWatch::keyReleased(const awt::KeyEvent& e) { return inert(e); }

void ViewWatch::disposing(const lang::EventObject&) {}

bool ViewWatch::inert(const awt::KeyEvent& e) const
{
    if (e.Modifiers != 0)  // Ctrl+Delete and the like keep working
        return false;
    // One atomic load gives a single mask for the whole loop. Bit i stands for kInertKeyNames[i],
    // so bit 0 set makes an unmodified backspace inert.
    const uint32_t mask = sink_->inertKeys;
    for (size_t i = 0; i < kInertKeyNames.size(); ++i)
        if ((mask & (1u << i)) && kInertKeyNames[i].second == e.KeyCode)
            return true;
    return false;
}

// ---- DocumentWatch --------------------------------------------------------------------

void DocumentWatch::modified(const lang::EventObject&)
{
    sink_->emit(SpreadsheetEventKind::SheetChange);
}

// Calls into the office from here could wait for the office's own thread, which waits
// for this listener: only the event's name is looked at, for documents of every kind.
void DocumentWatch::documentEventOccured(const document::DocumentEvent& e)
{
    const OUString& name = e.EventName;
    // The test is on the name alone, so these events bump the generation for documents of any
    // kind, not only workbooks.
    if (name == "OnFocus" || name == "OnUnload" || name == "OnLoad" || name == "OnNew")
        ++sink_->generation;
    if (name == "OnFocus")
        sink_->emit(SpreadsheetEventKind::WorkbookActivate);
    else if (name == "OnPrint")
        sink_->emit(SpreadsheetEventKind::WorkbookBeforePrint);
    else if (name == "OnPrepareUnload")
        sink_->emit(SpreadsheetEventKind::WorkbookBeforeClose);
}

void DocumentWatch::disposing(const lang::EventObject&) {}

// ---- CloseGuard -----------------------------------------------------------------------

Reference<frame::XDispatch> CloseGuard::queryDispatch(const util::URL& url,
                                                      const OUString& target, sal_Int32 flags)
{
    // An empty reference means the frame finds no dispatch for the command, so the user's close or
    // quit does nothing.
    if (sink_->closeRefused() && isClose(url.Complete))
        return {};
    Reference<frame::XDispatchProvider> slave;
    {
        std::lock_guard lock(mutex_);
        // Copied under the lock and called outside it, so a concurrent setSlaveDispatchProvider
        // neither waits for the forwarded query nor is waited on by it.
        slave = slave_;
    }
    return slave.is() ? slave->queryDispatch(url, target, flags)
                      : Reference<frame::XDispatch>();
}

Sequence<Reference<frame::XDispatch>>
CloseGuard::queryDispatches(const Sequence<frame::DispatchDescriptor>& requests)
{
    // Each descriptor goes through queryDispatch, so a refused close leaves an empty entry at its
    // own index.
    Sequence<Reference<frame::XDispatch>> result(requests.getLength());
    auto* out = result.getArray();
    for (sal_Int32 i = 0; i < requests.getLength(); ++i)
        out[i] = queryDispatch(requests[i].FeatureURL, requests[i].FrameName,
                               requests[i].SearchFlags);
    return result;
}

Reference<frame::XDispatchProvider> CloseGuard::getSlaveDispatchProvider()
{
    std::lock_guard lock(mutex_);
    return slave_;
}

void CloseGuard::setSlaveDispatchProvider(const Reference<frame::XDispatchProvider>& p)
{
    std::lock_guard lock(mutex_);
    slave_ = p;
}

Reference<frame::XDispatchProvider> CloseGuard::getMasterDispatchProvider()
{
    std::lock_guard lock(mutex_);
    return master_;
}

void CloseGuard::setMasterDispatchProvider(const Reference<frame::XDispatchProvider>& p)
{
    std::lock_guard lock(mutex_);
    master_ = p;
}

bool CloseGuard::isClose(const OUString& url)
{
    // Compared with the whole URL text, so only these exact command strings count as closes.
    return url == ".uno:CloseWin" || url == ".uno:CloseDoc" || url == ".uno:CloseFrame" ||
           url == ".uno:Quit";
}

// ---- QuitGuard ------------------------------------------------------------------------

void QuitGuard::queryTermination(const lang::EventObject&)
{
    // Throwing the veto stops termination. closeRefused is false while ownClose is nonzero, so the
    // host's own quit passes.
    if (sink_->closeRefused())
        throw frame::TerminationVetoException();
}

void QuitGuard::notifyTermination(const lang::EventObject&) {}

void QuitGuard::disposing(const lang::EventObject&) {}

}  // namespace calc
