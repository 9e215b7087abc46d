#include "calc/calc_host.h"

#include "calc/calc_host_impl.h"

#include <com/sun/star/awt/PosSize.hpp>
#include <com/sun/star/awt/Rectangle.hpp>
#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow2.hpp>
#include <com/sun/star/frame/XFrame.hpp>

// The main window of the active workbook: shown, placed and raised.
namespace calc {

Reference<awt::XWindow> CalcHost::Impl::mainWindow()
{
    auto frame = activeController()->getFrame();
    if (!frame.is())
        throw SpreadsheetError("the workbook has no window");
    return frame->getContainerWindow();
}

bool CalcHost::isVisible() const
{
    if (impl_->waiting && !impl_->calls.onThread())
        return impl_->lastVisible;  // it cannot be asked while an operation is under way
    bool visible = false;
    try {
        visible = impl_->run([&] {
            auto model = impl_->findActive();
            if (!model.is())
                return false;
            Reference<awt::XWindow2> window(impl_->mainWindow(), UNO_QUERY);
            return window.is() && window->isVisible();
        });
    } catch (const SpreadsheetError&) {
    }
    impl_->lastVisible = visible;
    return visible;
}

void CalcHost::show()
{
    impl_->run([&] { impl_->mainWindow()->setVisible(true); });
}

void CalcHost::maximizeActiveWindow()
{
    // Each Calc workbook is its own top-level window, sized with the main window; this only
    // makes sure the workbook's window is there and shown.
    impl_->run([&] { impl_->mainWindow()->setVisible(true); });
}

sheet::WindowRect CalcHost::mainWindowRect()
{
    return impl_->run([&] {
        const awt::Rectangle r = impl_->mainWindow()->getPosSize();
        return sheet::WindowRect{r.X, r.Y, r.Width, r.Height};
    });
}

void CalcHost::setMainWindowRect(const sheet::WindowRect& rect)
{
    impl_->run([&] {
        impl_->mainWindow()->setPosSize(rect.left, rect.top, rect.width, rect.height,
                                        awt::PosSize::POSSIZE);
    });
}

void CalcHost::raiseMainWindow()
{
    impl_->run([&] {
        Reference<awt::XTopWindow> top(impl_->mainWindow(), UNO_QUERY_THROW);
        top->toFront();
    });
}

}  // namespace calc
