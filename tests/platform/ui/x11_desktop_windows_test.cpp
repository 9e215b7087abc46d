#include "platform/x11/x11_desktop.h"

#include "support/ui/private_x_server.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using platform::Desktop;

// Another program's windows on a display of the test's own, made with plain Xlib.
class X11DesktopWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (server_.name() == nullptr)
            GTEST_SKIP() << "Xvfb is not available";
        other_ = XOpenDisplay(server_.name());
        ASSERT_NE(other_, nullptr);
    }
    void TearDown() override
    {
        if (other_ != nullptr)
            XCloseDisplay(other_);
    }

    Window makeWindow(const char* windowClass, QRect geometry, Window owner = 0, bool map = true)
    {
        const Window w = XCreateSimpleWindow(other_, DefaultRootWindow(other_), geometry.x(),
                                             geometry.y(), static_cast<unsigned>(geometry.width()),
                                             static_cast<unsigned>(geometry.height()), 0, 0, 0);
        XClassHint hint{const_cast<char*>("other"), const_cast<char*>(windowClass)};
        XSetClassHint(other_, w, &hint);
        if (owner != 0)
            XSetTransientForHint(other_, w, owner);
        if (map)
            XMapWindow(other_, w);
        XSync(other_, False);
        return w;
    }

    QRect geometryOf(Window w)
    {
        XWindowAttributes a{};
        XGetWindowAttributes(other_, w, &a);
        return {a.x, a.y, a.width, a.height};
    }

    testing_support::PrivateXServer server_;
    Display* other_ = nullptr;
};

TEST_F(X11DesktopWindows, FindsTheTopmostMainWindowOfAClass)
{
    platform::X11Desktop desktop(server_.name());
    const QString sheet = QStringLiteral("velmora-test-sheet");
    EXPECT_FALSE(desktop.findMainWindow(sheet));

    const Window first = makeWindow("velmora-test-sheet", {10, 20, 600, 400});
    const Window second = makeWindow("velmora-test-sheet", {30, 40, 500, 300});
    makeWindow("velmora-test-sheet", {50, 60, 200, 100}, second);          // a dialog
    makeWindow("velmora-test-sheet", {70, 80, 200, 100}, 0, false);        // never shown
    makeWindow("velmora-test-other", {90, 90, 200, 100});                  // another class

    auto found = desktop.findMainWindow(sheet);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, second);
    EXPECT_EQ(found->frame, QRect(30, 40, 500, 300));  // no window manager, no frame
    EXPECT_TRUE(found->shown);
    EXPECT_FALSE(found->minimised);

    XRaiseWindow(other_, first);
    XSync(other_, False);
    found = desktop.findMainWindow(sheet);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, first);

    XUnmapWindow(other_, first);
    XUnmapWindow(other_, second);
    XSync(other_, False);
    EXPECT_FALSE(desktop.findMainWindow(sheet));
}

TEST_F(X11DesktopWindows, PlacesAndActivatesAnotherProgramsWindow)
{
    platform::X11Desktop desktop(server_.name());
    const Window w = makeWindow("velmora-test-sheet", {0, 0, 1366, 768});
    const Window program = makeWindow("velmora-test-program", {816, 0, 550, 728});

    desktop.placeWindow(w, {0, 0, 816, 728});
    XSync(other_, False);
    EXPECT_EQ(geometryOf(w), QRect(0, 0, 816, 728));
    EXPECT_EQ(desktop.findMainWindow(QStringLiteral("velmora-test-sheet"))->frame,
              QRect(0, 0, 816, 728));

    desktop.activateWindow(w);
    EXPECT_EQ(desktop.activeWindow(), w);
    desktop.activateWindow(program);
    EXPECT_EQ(desktop.activeWindow(), program);

    // The keyboard on a window inside the top-level one still counts for the top-level one.
    const Window inner = XCreateSimpleWindow(other_, w, 5, 5, 50, 50, 0, 0, 0);
    XMapWindow(other_, inner);
    XSync(other_, False);
    XSetInputFocus(other_, inner, RevertToParent, CurrentTime);
    XSync(other_, False);
    EXPECT_EQ(desktop.activeWindow(), w);
}

}  // namespace
