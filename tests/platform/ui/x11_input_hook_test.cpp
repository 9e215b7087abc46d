/*
 * Checks platform::X11InputHook in two ways. Its static translate turns raw XInput2 event records
 * into the watched events without any display. On the fixture's own X server, input that XTest
 * makes from a second connection must reach an installed observer. Only pointer moves, F1 presses
 * and left and right button releases come through, each carrying the pointer position; install,
 * remove and a second install turn delivery on, off and on again, and an observer may call remove
 * from inside its own callback.
 */
#include "platform/x11/x11_input_hook.h"

#include "support/ui/other_program_on_xvfb.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <vector>

namespace {

using Event = platform::InputHook::Event;
using Kind = platform::InputHook::EventKind;
using Raw = platform::X11InputHook::RawEvent;

TEST(X11InputHookTranslation, KeepsTheWatchedEventsInOrder)
{
    // F1's key code is passed in rather than looked up, so 67 is only the code these cases treat
    // as F1.
    constexpr int kF1 = 67;
    const QPoint at{300, 500};
    struct Case {
        const char* what;
        std::vector<Raw> raw;
        std::vector<Kind> kinds;
    } cases[] = {
        {"a run of moves is one move", {{XI_RawMotion, 0}, {XI_RawMotion, 0}}, {Kind::PointerMove}},
        {"F1 after moving",
         {{XI_RawMotion, 0}, {XI_RawKeyPress, kF1}, {XI_RawMotion, 0}},
         {Kind::PointerMove, Kind::F1Press, Kind::PointerMove}},
        {"other keys are not watched", {{XI_RawKeyPress, kF1 + 1}, {XI_RawKeyRelease, kF1}}, {}},
        {"left and right releases, not the middle button or presses",
         {{XI_RawButtonRelease, 3}, {XI_RawButtonRelease, 2}, {XI_RawButtonPress, 1},
          {XI_RawButtonRelease, 1}},
         {Kind::RightRelease, Kind::LeftRelease}},
        {"wheel steps are buttons 4 and 5", {{XI_RawButtonRelease, 4}, {XI_RawButtonRelease, 5}},
         {}},
    };
    // Each case shows a rule: a run of motions collapses into one PointerMove, but F1 between two
    // motions keeps both moves; key releases, other keys, the middle button, presses and wheel
    // buttons 4 and 5 give nothing.
    for (const Case& c : cases) {
        const auto events = platform::X11InputHook::translate(c.raw, kF1, at);
        std::vector<Kind> kinds;
        for (const Event& e : events) {
            kinds.push_back(e.kind);
            // Every translated event carries the position passed in as at, whatever raw record it
            // came from.
            EXPECT_EQ(e.pointer, at) << c.what;
        }
        EXPECT_EQ(kinds, c.kinds) << c.what;
    }
    // A keyboard map without F1 has key code 0, which no key press carries.
    EXPECT_TRUE(platform::X11InputHook::translate({{XI_RawKeyPress, 0}}, 0, at).empty());
}

TEST(X11InputHook, WithoutADisplayNothingIsInstalled)
{
    // Nothing listens on this display, so the hook reports itself unavailable and install fails.
    platform::X11InputHook hook(":4711");  // no server there
    EXPECT_FALSE(hook.isAvailable());
    EXPECT_FALSE(hook.install([](const Event&) {}));
    EXPECT_FALSE(hook.isInstalled());
    hook.remove();  // harmless
}

// Another program's input on a display of the test's own, made with XTest.
class X11InputHookOnXvfb : public testing_support::OtherProgramOnXvfb {
protected:
    void move(int x, int y)
    {
        // Screen -1 means the current screen, and the pointer moves as if a device had moved it.
        XTestFakeMotionEvent(other_, -1, x, y, CurrentTime);
        XSync(other_, False);
    }
    void key(KeySym sym)
    {
        // Key codes depend on the server's keyboard map, so the symbol is looked up, and press and
        // release are sent as a pair.
        const KeyCode code = XKeysymToKeycode(other_, sym);
        XTestFakeKeyEvent(other_, code, True, CurrentTime);
        XTestFakeKeyEvent(other_, code, False, CurrentTime);
        XSync(other_, False);
    }
    void click(unsigned int button)
    {
        // Each button is pressed and released; only releases are watched.
        XTestFakeButtonEvent(other_, button, True, CurrentTime);
        XTestFakeButtonEvent(other_, button, False, CurrentTime);
        XSync(other_, False);
    }

};

TEST_F(X11InputHookOnXvfb, SeesOtherProgramsInputInOrderUntilRemoved)
{
    platform::X11InputHook hook(server_.name());
    ASSERT_TRUE(hook.isAvailable());
    std::vector<Event> seen;
    // The observer stores each event it gets, so order and count can be checked.
    ASSERT_TRUE(hook.install([&seen](const Event& e) { seen.push_back(e); }));
    EXPECT_TRUE(hook.isInstalled());

    move(100, 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.empty(); }, 5000));
    // Several motion records may arrive, so only the last one is compared.
    EXPECT_EQ(seen.back(), (Event{Kind::PointerMove, {100, 200}}));

    seen.clear();
    key(XK_a);   // not watched
    key(XK_F1);
    click(3);
    click(1);
    // Four actions give three watched events: a is dropped, F1 gives F1Press, and buttons 3 and 1
    // give RightRelease then LeftRelease, all at 100,200.
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() >= 3; }, 5000));
    QTest::qWait(100);  // nothing more arrives
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (Event{Kind::F1Press, {100, 200}}));
    EXPECT_EQ(seen[1], (Event{Kind::RightRelease, {100, 200}}));
    EXPECT_EQ(seen[2], (Event{Kind::LeftRelease, {100, 200}}));

    // After remove nothing reaches the observer, though F1 is pressed and the pointer moves.
    hook.remove();
    EXPECT_FALSE(hook.isInstalled());
    seen.clear();
    key(XK_F1);
    move(300, 300);
    QTest::qWait(200);
    EXPECT_TRUE(seen.empty());

    // Installed again, it watches again.
    ASSERT_TRUE(hook.install([&seen](const Event& e) { seen.push_back(e); }));
    key(XK_F1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.empty(); }, 5000));
    // The pointer moved to 300,300 while the hook was removed, and the reinstalled hook reports
    // that current position.
    EXPECT_EQ(seen.front(), (Event{Kind::F1Press, {300, 300}}));
}

TEST_F(X11InputHookOnXvfb, AnObserverMayRemoveTheHookWhileEventsArePending)
{
    platform::X11InputHook hook(server_.name());
    int delivered = 0;
    // The observer removes the hook on its first event while more are still queued: a second F1
    // press and a left release.
    ASSERT_TRUE(hook.install([&](const Event&) {
        ++delivered;
        hook.remove();
    }));
    key(XK_F1);
    key(XK_F1);
    click(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered > 0; }, 5000));
    QTest::qWait(100);
    // Exactly one delivery shows that the queued events were dropped once remove was called.
    EXPECT_EQ(delivered, 1);
    EXPECT_FALSE(hook.isInstalled());
}

}  // namespace
