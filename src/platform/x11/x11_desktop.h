#pragma once

#include "platform/desktop.h"

#include <memory>

namespace platform {

// The desktop on X11: Xlib for the work area and other programs' windows, XTest for
// synthesized keys, XKB for the Caps Lock state. Without an X display (the offscreen
// platform) it answers from Qt's screen and synthesizes nothing.
class X11Desktop final : public Desktop {
public:
    X11Desktop();
    // Other programs' windows and synthesized keys on this display (as XOpenDisplay names
    // it), whatever Qt's own platform is.
    explicit X11Desktop(const char* displayName);
    ~X11Desktop() override;
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    bool hasDisplay() const;

    QRect screenGeometry() const override;
    QRect workArea() const override;
    bool capsLockOn() const override;
    void toggleCapsLock() override;
    QPoint cursorPos() const override;
    void setCursorPos(const QPoint& pos) override;
    void tapKey(Key key) override;
    bool hasWindowTitled(const QString& title) const override;
    std::optional<TopLevelWindow> findMainWindow(const QString& windowClass) const override;
    std::optional<TopLevelWindow> describeWindow(WId window) const override;
    WId activeWindow() const override;
    void placeWindow(WId window, const QRect& frame) override;
    void activateWindow(WId window) override;
    bool reachesOtherWindows() const override;
    bool windowManagerRuns() const override;

private:
    struct Connection;
    std::unique_ptr<Connection> x_;
};

}  // namespace platform
