/*
 * Drives platform::X11Desktop against windows that a second Xlib connection, other_, creates on
 * the fixture's own X server, so the desktop sees them as another program's. The plain fixture
 * runs with no window manager, where a window's frame equals its own geometry and focus changes at
 * once. The Openbox fixture starts a real window manager and waits until it frames windows; its
 * tests poll with qWaitFor because framing, placing and activation then happen asynchronously.
 * Each helper ends with XSync so the server has applied the change before the desktop looks over
 * its own connection.
 */
#include "platform/x11/x11_desktop.h"

#include "support/ui/other_program_on_xvfb.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using platform::Desktop;

// Another program's windows on a display of the test's own, made with plain Xlib.
class X11DesktopWindows : public testing_support::OtherProgramOnXvfb {
protected:
    // Creates a top-level window on other_'s root with res_name "other" and res_class windowClass;
    // a nonzero owner marks it transient for that window, as dialogs are, and map false leaves it
    // withdrawn.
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
        // XSync waits until the server has handled the requests, so the desktop's separate
        // connection already sees the window.
        XSync(other_, False);
        return w;
    }

    // Geometry as the server reports it, relative to the window's parent: the root without a
    // window manager, the frame under one.
    QRect geometryOf(Window w)
    {
        XWindowAttributes a{};
        XGetWindowAttributes(other_, w, &a);
        return {a.x, a.y, a.width, a.height};
    }

};

TEST_F(X11DesktopWindows, FindsTheTopmostMainWindowOfAClass)
{
    platform::X11Desktop desktop(server_.name());
    const QString sheet = QStringLiteral("velmora-test-sheet");
    // No window of the class exists yet, so nothing is found.
    EXPECT_FALSE(desktop.findMainWindow(sheet));

    const Window first = makeWindow("velmora-test-sheet", {10, 20, 600, 400});
    // Created later, second lies above first in the stacking order, so it is the topmost main
    // window.
    const Window second = makeWindow("velmora-test-sheet", {30, 40, 500, 300});
    makeWindow("velmora-test-sheet", {50, 60, 200, 100}, second);          // a dialog
    makeWindow("velmora-test-sheet", {70, 80, 200, 100}, 0, false);        // never shown
    makeWindow("velmora-test-other", {90, 90, 200, 100});                  // another class

    // Of the five windows only first and second qualify: one is transient, one was never mapped
    // and one has another class.
    auto found = desktop.findMainWindow(sheet);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, second);
    EXPECT_EQ(found->frame, QRect(30, 40, 500, 300));  // no window manager, no frame
    EXPECT_TRUE(found->shown);
    EXPECT_FALSE(found->minimised);

    // Raising first puts it above second, and the search follows the new stacking order.
    XRaiseWindow(other_, first);
    XSync(other_, False);
    found = desktop.findMainWindow(sheet);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, first);

    // With both main windows unmapped, only the transient dialog stays mapped, and it does not
    // count.
    XUnmapWindow(other_, first);
    XUnmapWindow(other_, second);
    XSync(other_, False);
    EXPECT_FALSE(desktop.findMainWindow(sheet));
}

TEST_F(X11DesktopWindows, PlacesAndActivatesAnotherProgramsWindow)
{
    platform::X11Desktop desktop(server_.name());
    const Window w = makeWindow("velmora-test-sheet", {0, 0, 1366, 768});
    // w fills a 1366x768 screen and program sits to its right at x 816, the layout placeWindow
    // then shares out.
    const Window program = makeWindow("velmora-test-program", {816, 0, 550, 728});

    // w shrinks into the left part, 816x728, so its right edge meets program's left edge at x 816.
    desktop.placeWindow(w, {0, 0, 816, 728});
    XSync(other_, False);
    // Without a window manager, both the window's own geometry and the frame findMainWindow
    // reports equal the rectangle.
    EXPECT_EQ(geometryOf(w), QRect(0, 0, 816, 728));
    EXPECT_EQ(desktop.findMainWindow(QStringLiteral("velmora-test-sheet"))->frame,
              QRect(0, 0, 816, 728));

    // Activation takes effect at once without a window manager, so activeWindow is checked
    // straight away.
    desktop.activateWindow(w);
    EXPECT_EQ(desktop.activeWindow(), w);
    desktop.activateWindow(program);
    EXPECT_EQ(desktop.activeWindow(), program);

    // The keyboard on a window inside the top-level one still counts for the top-level one.
    const Window inner = XCreateSimpleWindow(other_, w, 5, 5, 50, 50, 0, 0, 0);
    XMapWindow(other_, inner);
    XSync(other_, False);
    // Focus goes to the child directly; activeWindow must map it back to its top-level ancestor w.
    XSetInputFocus(other_, inner, RevertToParent, CurrentTime);
    XSync(other_, False);
    EXPECT_EQ(desktop.activeWindow(), w);
}

TEST_F(X11DesktopWindows, AWindowThatWentAwayIsNoneAndNoFailure)
{
    platform::X11Desktop desktop(server_.name());
    const Window w = makeWindow("velmora-test-sheet", {10, 20, 600, 400});
    // A mapped window is described with its frame at its own geometry and as shown.
    auto described = desktop.describeWindow(w);
    ASSERT_TRUE(described);
    EXPECT_EQ(described->frame, QRect(10, 20, 600, 400));
    EXPECT_TRUE(described->shown);

    XUnmapWindow(other_, w);
    XSync(other_, False);
    EXPECT_FALSE(desktop.describeWindow(w));  // withdrawn

    // Xlib's own handler would end the program on each of these.
    XDestroyWindow(other_, w);
    // Every call below names a destroyed window: the queries come back empty, the commands do
    // nothing, and activeWindow reports 0.
    XSync(other_, False);
    EXPECT_FALSE(desktop.describeWindow(w));
    desktop.placeWindow(w, {0, 0, 100, 100});
    desktop.activateWindow(w);
    EXPECT_FALSE(desktop.hasWindowTitled(QStringLiteral("gone")));
    EXPECT_EQ(desktop.activeWindow(), 0u);
}

// A bare X server: other programs' windows are reached, but no window manager runs; a display
// that cannot be opened reaches nothing.
TEST_F(X11DesktopWindows, ReachesWindowsWithoutAWindowManager)
{
    platform::X11Desktop desktop(server_.name());
    // A bare server still lets the desktop reach other clients' windows.
    EXPECT_TRUE(desktop.reachesOtherWindows());
    EXPECT_FALSE(desktop.windowManagerRuns());

    // No server listens on this display, so both answers are false rather than an error.
    platform::X11Desktop unreachable(":65000");
    EXPECT_FALSE(unreachable.reachesOtherWindows());
    EXPECT_FALSE(unreachable.windowManagerRuns());
}

// The same under a window manager that frames, places and activates windows itself.
class X11DesktopUnderOpenbox : public X11DesktopWindows {
protected:
    void SetUp() override
    {
        // The base SetUp may skip or fail, and GTEST_SKIP or ASSERT there returns only from that
        // function, so this one checks and stops before starting Openbox.
        X11DesktopWindows::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        // Without an openbox program on the search path the tests skip rather than fail.
        if (openbox.isEmpty())
            GTEST_SKIP() << "openbox is not available";
        // Openbox runs on the test's display with HOME and its config folder in a temporary
        // folder, so nothing from the real account's configuration is read.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server_.name()));
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path());
        wm_.setProcessEnvironment(env);
        // Input comes from the null device, and output and errors go to files in the temporary
        // folder.
        wm_.setStandardInputFile(QProcess::nullDevice());
        wm_.setStandardOutputFile(home_.filePath(QStringLiteral("out")));
        wm_.setStandardErrorFile(home_.filePath(QStringLiteral("err")));
        // --sm-disable keeps Openbox from connecting to a session manager.
        wm_.start(openbox, {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(wm_.waitForStarted(5000));
        // Openbox announces itself before it frames windows, and a window mapped meanwhile
        // stays unframed: probe with throwaway windows until one is framed.
        QElapsedTimer waited;
        waited.start();
        bool managing = false;
        // Each round maps a fresh probe and waits up to 300 ms for it to be reparented into a
        // frame; rounds go on for up to 15 s in all.
        while (!managing && waited.elapsed() < 15000) {
            const Window probe = makeWindow("velmora-test-probe", {0, 0, 50, 50});
            // A framed window's parent is its frame, no longer the root.
            managing = QTest::qWaitFor([&] { return parentOf(probe) != DefaultRootWindow(other_); },
                                       300);
            // Every probe is destroyed, framed or not, so none lingers as a window the tests might
            // find.
            XDestroyWindow(other_, probe);
            XSync(other_, False);
        }
        ASSERT_TRUE(managing) << "openbox did not start";
    }
    void TearDown() override
    {
        // Openbox is stopped and awaited before the base fixture tears down; after a test's own
        // kill it is already NotRunning and nothing is sent.
        if (wm_.state() != QProcess::NotRunning) {
            wm_.terminate();
            wm_.waitForFinished(5000);
        }
        X11DesktopWindows::TearDown();
    }

    // Asks the server for w's parent; the list of children that XQueryTree returns is freed
    // unused.
    Window parentOf(Window w)
    {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        XQueryTree(other_, w, &root, &parent, &children, &count);
        if (children != nullptr)
            XFree(children);
        return parent;
    }

    // Lists every property on w and reports whether property is among them, freeing the list that
    // XListProperties returns.
    bool hasProperty(Window w, Atom property)
    {
        int count = 0;
        Atom* atoms = XListProperties(other_, w, &count);
        bool found = false;
        for (int i = 0; i < count; ++i)
            found = found || atoms[i] == property;
        if (atoms != nullptr)
            XFree(atoms);
        return found;
    }

    // Declared before wm_, so it is destroyed after the process object that writes into it.
    QTemporaryDir home_;
    QProcess wm_;
};

TEST_F(X11DesktopUnderOpenbox, PlacesTheFrameAndActivatesAcrossPrograms)
{
    platform::X11Desktop desktop(server_.name());
    const QString sheet = QStringLiteral("velmora-test-sheet");
    const Window w = makeWindow("velmora-test-sheet", {100, 100, 600, 400});
    const Window program = makeWindow("velmora-test-program", {900, 100, 300, 300});
    const Atom extents = XInternAtom(other_, "_NET_FRAME_EXTENTS", False);
    // Openbox sets _NET_FRAME_EXTENTS once it has framed w; waiting for it makes sure w is framed
    // before it is placed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasProperty(w, extents); }, 5000));

    // The frame, not the window inside it, fills the rectangle.
    const QRect dock{0, 0, 816, 728};
    desktop.placeWindow(w, dock);
    // Placement and framing finish asynchronously, so the frame is polled until it equals dock; on
    // failure the last frame found is printed.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto found = desktop.findMainWindow(sheet);
            return found && found->frame == dock;
        },
        5000))
        << "frame at " << desktop.findMainWindow(sheet)->frame.x() << ","
        << desktop.findMainWindow(sheet)->frame.y() << " "
        << desktop.findMainWindow(sheet)->frame.width() << "x"
        << desktop.findMainWindow(sheet)->frame.height();
    // The client window sits inside the frame, so it comes out narrower than the 816-pixel
    // rectangle.
    const QRect inner = geometryOf(w);
    EXPECT_LT(inner.width(), dock.width());  // the frame took its share

    // Activation goes through the window manager, so each switch is polled for up to 5 s, first to
    // the other program and then back to w.
    desktop.activateWindow(program);
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.activeWindow() == program; }, 5000));
    desktop.activateWindow(w);
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.activeWindow() == w; }, 5000));

    // Minimised, it is still found, as minimised.
    XIconifyWindow(other_, w, DefaultScreen(other_));
    // After iconifying, findMainWindow must still return w, now marked minimised and not shown.
    XSync(other_, False);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto found = desktop.findMainWindow(sheet);
            return found && found->minimised && !found->shown;
        },
        5000));
}

// A window manager that runs is seen; one that was killed leaves the root's property naming
// its check window behind, which no longer counts.
TEST_F(X11DesktopUnderOpenbox, SeesTheWindowManagerOnlyWhileItRuns)
{
    platform::X11Desktop desktop(server_.name());
    // Openbox is up, as SetUp proved by waiting until it framed a probe.
    EXPECT_TRUE(desktop.windowManagerRuns());

    // kill ends Openbox at once, giving it no chance to remove its property from the root window.
    wm_.kill();
    ASSERT_TRUE(wm_.waitForFinished(5000));
    const Atom check = XInternAtom(other_, "_NET_SUPPORTING_WM_CHECK", False);
    // windowManagerRuns turns false while the root still holds _NET_SUPPORTING_WM_CHECK, so the
    // answer cannot rest on that property alone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !desktop.windowManagerRuns(); }, 5000));
    EXPECT_TRUE(hasProperty(DefaultRootWindow(other_), check));
    // Losing the window manager does not stop the desktop from reaching other windows.
    EXPECT_TRUE(desktop.reachesOtherWindows());
}

}  // namespace
