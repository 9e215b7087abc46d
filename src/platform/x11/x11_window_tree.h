#pragma once

// Other programs' top-level windows through Xlib, with or without a window manager: found
// by class, their frames, the active one, placing and activating them. Device pixels.

#include "platform/desktop.h"

#include <X11/Xlib.h>

#include <optional>

namespace platform::x11 {

std::optional<Desktop::TopLevelWindow> findMainWindow(Display* dpy, const QString& windowClass);
WId activeTopLevel(Display* dpy);
void placeFrame(Display* dpy, WId window, const QRect& frame);
void activate(Display* dpy, WId window);

}  // namespace platform::x11
