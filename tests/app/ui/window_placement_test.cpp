/*
 * Tests that rightEdgePlacement puts a 544-pixel-wide window so that its frame stands flush with
 * the right, top and bottom of the work area, and that frameMargins recovers the frame from the
 * framed and inner rectangles. Each case gives a work area, frame margins and the expected inner
 * rectangle, in logical pixels.
 */
#include "app/ui/window_placement.h"

#include <gtest/gtest.h>

namespace {

using app::ui::frameMargins;
using app::ui::rightEdgePlacement;

TEST(WindowPlacementTest, TheFrameStandsFlushRightOverTheWholeWorkArea)
{
    struct Case {
        const char* what;
        QRect area;
        QMargins frame;
        QRect inner;
    };
    const Case cases[] = {
        {"no window manager", {0, 0, 1366, 768}, {}, {822, 0, 544, 768}},
        {"title bar and borders", {0, 0, 1366, 740}, {1, 21, 1, 4}, {821, 21, 544, 715}},
        {"a panel at the top and left", {48, 28, 1318, 740}, {2, 20, 2, 2}, {820, 48, 544, 718}},
        // 1920 × 1080 at a scale factor of 1.25, a 30-pixel panel: logical pixels throughout.
        {"scaled screen", {0, 0, 1536, 840}, {1, 21, 1, 4}, {991, 21, 544, 815}},
    };
    for (const Case& c : cases) {
        // Example, "title bar and borders": the area's right edge is 1365, so the inner right is
        // 1364 and the inner x is 1364 − 544 + 1 = 821; y is 0 + 21, and the height is 740 − 21 −
        // 4 = 715.
        const QRect inner = rightEdgePlacement(c.area, c.frame, 544);
        EXPECT_EQ(inner, c.inner) << c.what;
        const QRect framed = inner.marginsAdded(c.frame);
        EXPECT_EQ(framed.right(), c.area.right()) << c.what;
        EXPECT_EQ(framed.top(), c.area.top()) << c.what;
        EXPECT_EQ(framed.bottom(), c.area.bottom()) << c.what;
        // Adding the margins and then measuring them back must give the same margins.
        EXPECT_EQ(frameMargins(framed, inner), c.frame) << c.what;
    }
}

}  // namespace
