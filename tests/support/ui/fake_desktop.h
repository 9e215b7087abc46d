/*
 * Stands in for the platform desktop in tests: its getters return public fields that a test sets,
 * and each request is appended to a log (keys, placements, activations) or counted (Caps Lock
 * toggles, window searches). Windows live in mainWindows, keyed by class. placeWindow and
 * activateWindow change the frame and the active window that later queries return.
 */
#pragma once

#include "platform/desktop.h"

#include <QMap>
#include <QStringList>

#include <utility>
#include <vector>

namespace testing_support {

// A desktop that records what the program asks of it: Caps Lock toggles, keys, pointer moves,
// windows placed and activated. Placing and activating change the windows it shows.
class FakeDesktop final : public platform::Desktop {
public:
    QRect screen{0, 0, 1366, 768};
    // The work area is the screen minus 40 pixels of height.
    QRect area{0, 0, 1366, 728};
    bool capsLock = false;
    int capsToggles = 0;
    QPoint cursor;
    std::vector<Key> keys;
    QStringList windowTitles;
    QMap<QString, TopLevelWindow> mainWindows;  // by class
    WId active = 0;
    std::vector<std::pair<WId, QRect>> placements;
    std::vector<WId> activations;
    // Mutable because findMainWindow is const yet must count its calls.
    mutable int searches = 0;  // findMainWindow calls
    bool reachesWindows = true;  // false: as on Wayland without XWayland
    bool windowManager = true;

    QRect screenGeometry() const override { return screen; }
    QRect workArea() const override { return area; }
    bool capsLockOn() const override { return capsLock; }
    void toggleCapsLock() override
    {
        capsLock = !capsLock;
        ++capsToggles;
    }
    QPoint cursorPos() const override { return cursor; }
    void setCursorPos(const QPoint& pos) override { cursor = pos; }
    void tapKey(Key key) override { keys.push_back(key); }
    bool hasWindowTitled(const QString& title) const override
    {
        return windowTitles.contains(title);
    }
    std::optional<TopLevelWindow> findMainWindow(const QString& windowClass) const override
    {
        ++searches;
        const auto it = mainWindows.constFind(windowClass);
        return it != mainWindows.constEnd() ? std::optional(*it) : std::nullopt;
    }
    std::optional<TopLevelWindow> describeWindow(WId window) const override
    {
        // Searches by id across all classes and returns the first match, without counting as a
        // search.
        for (const TopLevelWindow& w : mainWindows)
            if (w.id == window)
                return w;
        return std::nullopt;
    }
    WId activeWindow() const override { return active; }
    void placeWindow(WId window, const QRect& frame) override
    {
        placements.emplace_back(window, frame);
        // Logged even for an id that no window has; a matching window takes the new frame.
        for (TopLevelWindow& w : mainWindows)
            if (w.id == window)
                w.frame = frame;
    }
    void activateWindow(WId window) override
    {
        // Any id is accepted and becomes active, whether a known window has it or not.
        activations.push_back(window);
        active = window;
    }
    bool reachesOtherWindows() const override { return reachesWindows; }
    bool windowManagerRuns() const override { return windowManager; }
};

}  // namespace testing_support
