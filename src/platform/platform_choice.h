#pragma once

#include <string>

namespace platform {

// Qt's platform for this session: X11 ("xcb") whenever an X server is reachable, also in a
// Wayland session through XWayland, because only on X11 may the program place the
// spreadsheet's window and move the pointer. Empty leaves the choice to Qt: the user named
// a platform in QT_QPA_PLATFORM, or there is no X server (Wayland alone: no docking).
// Arguments are the values of QT_QPA_PLATFORM and DISPLAY, null when unset.
std::string preferredQtPlatform(const char* qpaPlatform, const char* display);

// Sets QT_QPA_PLATFORM to that choice; call before the application object is made.
void preferX11WhenReachable();

}  // namespace platform
