#pragma once

// Other programs' top-level windows through Xlib, with or without a window manager: found
// by class, their frames, the active one, placing and activating them. Device pixels.

#include "platform/desktop.h"

#include <X11/Xlib.h>

#include <optional>

namespace platform::x11 {

std::optional<Desktop::TopLevelWindow> findMainWindow(Display* dpy, const QString& windowClass);
std::optional<Desktop::TopLevelWindow> describeWindow(Display* dpy, WId window);
WId activeTopLevel(Display* dpy);
void placeFrame(Display* dpy, WId window, const QRect& frame);
void activate(Display* dpy, WId window);
// A window manager runs: the root names its check window, and that window, still there,
// names itself (a window manager that died leaves the root's property behind).
bool windowManagerRuns(Display* dpy);

// Other programs' windows may go at any moment, and Xlib's own handler ends the process on
// the error that a vanished window causes. While one of these lives, the errors of requests
// made meanwhile are noted instead; it waits for the answers before it goes.
class ErrorTrap final {
public:
    explicit ErrorTrap(Display* dpy);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // A request made so far failed.
    bool failed();

private:
    Display* dpy_;
    int (*previous_)(Display*, XErrorEvent*);
};

}  // namespace platform::x11
