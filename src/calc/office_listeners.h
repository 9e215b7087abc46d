#pragma once

#include "calc/event_sink.h"
#include "calc/uno_names.h"

#include <com/sun/star/awt/KeyEvent.hpp>
#include <com/sun/star/awt/XKeyHandler.hpp>
#include <com/sun/star/document/DocumentEvent.hpp>
#include <com/sun/star/document/XDocumentEventListener.hpp>
#include <com/sun/star/frame/DispatchDescriptor.hpp>
#include <com/sun/star/frame/XDispatch.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XDispatchProviderInterceptor.hpp>
#include <com/sun/star/frame/XTerminateListener.hpp>
#include <com/sun/star/lang/EventObject.hpp>
#include <com/sun/star/lang/XEventListener.hpp>
#include <com/sun/star/util/URL.hpp>
#include <com/sun/star/util/XModifyListener.hpp>
#include <com/sun/star/view/XSelectionChangeListener.hpp>
#include <cppuhelper/implbase1.hxx>
#include <cppuhelper/implbase2.hxx>

#include <memory>
#include <mutex>

// The host's listeners in the office. They run on the bridge's threads and hand what they
// hear to the host's EventSink.
namespace calc {

// Tells the sink when the connection to the office is gone.
class BridgeWatch final : public cppu::WeakImplHelper1<lang::XEventListener> {
public:
    explicit BridgeWatch(std::shared_ptr<EventSink> sink) : sink_(std::move(sink)) {}
    void SAL_CALL disposing(const lang::EventObject&) override;

private:
    std::shared_ptr<EventSink> sink_;
};

// Selection and the keyboard of one spreadsheet view.
//
// There is no activation listener: Calc hands it a sheet object made for the event alone,
// and the bridge's writer thread, freeing that object after sending, waits for the office's
// lock while the office thread holding it waits for the writer to send the selection event
// that follows. The office hangs. A sheet's activation is told from the selection instead
// (the host's event delivery compares the active sheet).
class ViewWatch final
    : public cppu::WeakImplHelper2<view::XSelectionChangeListener, awt::XKeyHandler> {
public:
    explicit ViewWatch(std::shared_ptr<EventSink> sink) : sink_(std::move(sink)) {}
    void SAL_CALL selectionChanged(const lang::EventObject&) override;
    sal_Bool SAL_CALL keyPressed(const awt::KeyEvent& e) override;
    sal_Bool SAL_CALL keyReleased(const awt::KeyEvent& e) override;
    void SAL_CALL disposing(const lang::EventObject&) override;

private:
    bool inert(const awt::KeyEvent& e) const;
    std::shared_ptr<EventSink> sink_;
};

// Changes of a workbook's cells, and the office-wide document events.
class DocumentWatch final
    : public cppu::WeakImplHelper2<util::XModifyListener, document::XDocumentEventListener> {
public:
    explicit DocumentWatch(std::shared_ptr<EventSink> sink) : sink_(std::move(sink)) {}
    void SAL_CALL modified(const lang::EventObject&) override;
    void SAL_CALL documentEventOccured(const document::DocumentEvent& e) override;
    void SAL_CALL disposing(const lang::EventObject&) override;

private:
    std::shared_ptr<EventSink> sink_;
};

// Refuses the user's ways of closing a workbook window or the office while the program is
// docked and linked. A close listener's veto would stop only closes made through the API.
class CloseGuard final : public cppu::WeakImplHelper1<frame::XDispatchProviderInterceptor> {
public:
    explicit CloseGuard(std::shared_ptr<EventSink> sink) : sink_(std::move(sink)) {}

    Reference<frame::XDispatch> SAL_CALL queryDispatch(const util::URL& url,
                                                       const OUString& target,
                                                       sal_Int32 flags) override;
    Sequence<Reference<frame::XDispatch>> SAL_CALL
    queryDispatches(const Sequence<frame::DispatchDescriptor>& requests) override;
    Reference<frame::XDispatchProvider> SAL_CALL getSlaveDispatchProvider() override;
    void SAL_CALL setSlaveDispatchProvider(const Reference<frame::XDispatchProvider>& p) override;
    Reference<frame::XDispatchProvider> SAL_CALL getMasterDispatchProvider() override;
    void SAL_CALL setMasterDispatchProvider(const Reference<frame::XDispatchProvider>& p) override;

private:
    static bool isClose(const OUString& url);
    std::shared_ptr<EventSink> sink_;
    std::mutex mutex_;
    Reference<frame::XDispatchProvider> slave_;
    Reference<frame::XDispatchProvider> master_;
};

// Vetoes the office's termination while a user's close is refused.
class QuitGuard final : public cppu::WeakImplHelper1<frame::XTerminateListener> {
public:
    explicit QuitGuard(std::shared_ptr<EventSink> sink) : sink_(std::move(sink)) {}
    void SAL_CALL queryTermination(const lang::EventObject&) override;
    void SAL_CALL notifyTermination(const lang::EventObject&) override;
    void SAL_CALL disposing(const lang::EventObject&) override;

private:
    std::shared_ptr<EventSink> sink_;
};

}  // namespace calc
