/*
 * Connects the office's notifications for each workbook view to the shared event sink, and passes
 * sink events on to the program's listener. watch registers one ViewWatch object for a view as
 * both its selection listener and its key handler, adds the shared document watcher as modify
 * listener, and adds a CloseGuard dispatch interceptor on the frame. Each registration pushes a
 * lambda onto unregister that undoes it. makeKeysInert and setUserCloseRefused only change fields
 * of the sink. setEventListener stores the callback under the sink's mutex, and with posting on it
 * also uses activeSheetMoved to put a SheetActivate event before each selection that lands on a
 * new sheet.
 */
#include "calc/calc_host.h"

#include "calc/calc_host_impl.h"
#include "calc/office_listeners.h"

#include <com/sun/star/awt/XUserInputInterception.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/XDispatchProviderInterception.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/util/XModifyBroadcaster.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include <mutex>

// The host's events: listening to a workbook's view, handing what is heard to the program,
// and the keys and closes the office refuses meanwhile.
namespace calc {

// Views are compared by reference equality of the controller, so linking the same view again
// registers nothing twice.
void CalcHost::Impl::watch(const Reference<frame::XModel>& model,
                           const Reference<frame::XController>& controller)
{
    for (const auto& v : watchedViews)
        if (v == controller)
            return;
    watchedViews.push_back(controller);
    // The two References below share this one object, and each undo lambda captures its own
    // reference, so the watcher stays alive as long as its registration can still be undone.
    auto* viewWatch = new ViewWatch(sink);
    Reference<view::XSelectionChangeListener> selectionWatch(viewWatch);
    Reference<awt::XKeyHandler> keyWatch(viewWatch);
    // Each interface is optional: a view or model that lacks one simply skips that registration
    // and its undo lambda.
    if (Reference<view::XSelectionSupplier> s{controller, UNO_QUERY}; s.is()) {
        s->addSelectionChangeListener(selectionWatch);
        unregister.push_back([s, selectionWatch] { s->removeSelectionChangeListener(selectionWatch); });
    }
    if (Reference<awt::XUserInputInterception> i{controller, UNO_QUERY}; i.is()) {
        i->addKeyHandler(keyWatch);
        unregister.push_back([i, keyWatch] { i->removeKeyHandler(keyWatch); });
    }
    if (Reference<util::XModifyBroadcaster> m{model, UNO_QUERY}; m.is() && documentWatch.is()) {
        Reference<util::XModifyListener> modifyWatch(documentWatch, UNO_QUERY);
        m->addModifyListener(modifyWatch);
        unregister.push_back([m, modifyWatch] { m->removeModifyListener(modifyWatch); });
    }
    if (Reference<frame::XDispatchProviderInterception> d{controller->getFrame(), UNO_QUERY};
        d.is()) {
        Reference<frame::XDispatchProviderInterceptor> guard(new CloseGuard(sink));
        d->registerDispatchProviderInterceptor(guard);
        unregister.push_back([d, guard] { d->releaseDispatchProviderInterceptor(guard); });
    }
}

void CalcHost::makeKeysInert(const std::vector<std::string>& keys)
{
    impl_->run([&] {
        // Bits only accumulate, so keys made inert earlier stay inert and unknown names are
        // ignored; a name found at index 3 of kInertKeyNames sets bit 8.
        uint32_t mask = impl_->sink->inertKeys;
        for (const auto& key : keys)
            for (size_t i = 0; i < kInertKeyNames.size(); ++i)
                if (key == kInertKeyNames[i].first)
                    mask |= 1u << i;
        impl_->sink->inertKeys = mask;
        impl_->findActive();  // the active view gets its key handler now
    });
}

void CalcHost::setEventListener(EventListener listener)
{
    EventListener delivered;
    if (listener && impl_->options.post) {
        // Events arrive queued on the UI thread, where the host may be asked: a selection
        // that moved to another sheet (or workbook) is that sheet's activation first.
        delivered = [this, listener = std::move(listener)](const SpreadsheetEvent& event) {
            if (event.kind == SpreadsheetEventKind::SheetSelectionChange && activeSheetMoved())
                listener(SpreadsheetEvent{SpreadsheetEventKind::SheetActivate, {}, {}});
            return listener(event);
        };
    } else {
        delivered = std::move(listener);
    }
    std::lock_guard lock(impl_->sink->mutex);
    impl_->sink->listener = std::move(delivered);
}

bool CalcHost::activeSheetMoved()
{
    try {
        const auto [model, sheet] = impl_->run([&] {
            auto active = impl_->activeModel();
            Reference<container::XNamed> named(impl_->activeSheet(), UNO_QUERY_THROW);
            return std::pair{active.get(), named->getName()};
        });
        // The model is compared by raw pointer, together with the sheet name, so the same sheet
        // name in another workbook still counts as a move.
        if (model == impl_->lastActiveModel && sheet == impl_->lastActiveSheet)
            return false;
        impl_->lastActiveModel = model;
        impl_->lastActiveSheet = sheet;
        return true;
    } catch (const SpreadsheetError&) {
        return false;
    }
}

void CalcHost::setUserCloseRefused(bool refused) { impl_->sink->refuseUserClose = refused; }

}  // namespace calc
