#pragma once

#include <QMargins>
#include <QRect>

namespace app::ui {

// Where a working window goes: its frame stands flush against the right edge of the work
// area over the area's whole height, so that nothing of it is off-screen. `frame` is what
// the window manager draws around the window (nothing without one); all in the logical
// pixels of the window's own geometry. Returns the geometry inside the frame.
QRect rightEdgePlacement(const QRect& workArea, const QMargins& frame, int innerWidth);

// What the window manager's frame adds around a top-level window's inner geometry.
QMargins frameMargins(const QRect& frameGeometry, const QRect& innerGeometry);

}  // namespace app::ui
