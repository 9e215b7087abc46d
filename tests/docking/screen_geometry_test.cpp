#include "docking/screen_geometry.h"

#include <gtest/gtest.h>

namespace {

using docking::Point;
using docking::Rect;

TEST(ScreenGeometry, LogicalToDevicePixels)
{
    struct Case {
        double ratio;
        Rect logical;
        Rect device;
    } cases[] = {
        {1.0, {816, 0, 550, 728}, {816, 0, 550, 728}},
        {2.0, {683, 0, 275, 364}, {1366, 0, 550, 728}},
        {1.5, {0, 0, 911, 485}, {0, 0, 1367, 728}},   // 1366.5 rounds up, 727.5 too
        {1.25, {653, 10, 440, 573}, {816, 13, 550, 716}},
        {0.0, {816, 0, 550, 728}, {816, 0, 550, 728}},  // no ratio reported: unscaled
    };
    for (const Case& c : cases)
        EXPECT_EQ(docking::toDevicePixels(c.logical, c.ratio), c.device) << c.ratio;

    EXPECT_EQ(docking::toDevicePixels(Point{683, 190}, 2.0), (Point{1366, 380}));
    EXPECT_EQ(docking::toLogicalPixels(Point{1366, 380}, 2.0), (Point{683, 190}));
    EXPECT_EQ(docking::toLogicalPixels(Point{1001, 3}, 1.25), (Point{801, 2}));
}

TEST(ScreenGeometry, NeighboursStillMeetAfterScaling)
{
    // A work area and the program's frame at its right edge, in logical pixels, under
    // fractional scales: the docking rectangle computed in device pixels must end exactly
    // where the frame begins and the frame must end at the work area's edge.
    const Rect area{0, 0, 1093, 582};
    const Rect frame{653, 0, 440, 582};
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        const Rect deviceArea = docking::toDevicePixels(area, ratio);
        const Rect deviceFrame = docking::toDevicePixels(frame, ratio);
        EXPECT_EQ(deviceFrame.right(), deviceArea.right()) << ratio;
        const Rect dock = docking::dockingRect(deviceArea, deviceFrame);
        EXPECT_EQ(dock.right(), deviceFrame.left) << ratio;
        EXPECT_EQ(dock.bottom(), deviceArea.bottom()) << ratio;
    }
}

TEST(ScreenGeometry, DockingRectangle)
{
    EXPECT_EQ(docking::dockingRect({0, 0, 1366, 728}, {816, 0, 550, 728}),
              (Rect{0, 0, 816, 728}));
    // A panel at the top and one at the left: the rectangle starts at the work area.
    EXPECT_EQ(docking::dockingRect({64, 27, 1302, 741}, {1162, 27, 204, 741}),
              (Rect{64, 27, 1098, 741}));
    // A frame wider than the work area leaves no room rather than a negative width.
    EXPECT_EQ(docking::dockingRect({0, 0, 500, 728}, {0, 0, 550, 728}), (Rect{0, 0, 0, 728}));
    EXPECT_EQ(docking::wholeWorkArea({64, 27, 1302, 741}), (Rect{64, 27, 1302, 741}));
}

}  // namespace
