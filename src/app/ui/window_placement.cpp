/*
 * Pure geometry for right-edge placement: frameMargins measures what the frame adds around the
 * inner geometry, and rightEdgePlacement takes those margins off the work area.
 */
#include "app/ui/window_placement.h"

namespace app::ui {

QRect rightEdgePlacement(const QRect& workArea, const QMargins& frame, int innerWidth)
{
    // Example: with a work area at x 0, width 1920, height 1040, margins of 1, 30, 1, 1 and an
    // inner width of 400, the result is at x 1519, y 30, 400 wide and 1009 high.
    const int right = workArea.x() + workArea.width();  // one past the area's last column
    return {right - frame.right() - innerWidth, workArea.y() + frame.top(), innerWidth,
            workArea.height() - frame.top() - frame.bottom()};
}

QMargins frameMargins(const QRect& frameGeometry, const QRect& innerGeometry)
{
    // QRect's right() and bottom() are the last pixel of each rectangle, so their differences
    // still give the margin widths.
    return {innerGeometry.left() - frameGeometry.left(), innerGeometry.top() - frameGeometry.top(),
            frameGeometry.right() - innerGeometry.right(),
            frameGeometry.bottom() - innerGeometry.bottom()};
}

}  // namespace app::ui
