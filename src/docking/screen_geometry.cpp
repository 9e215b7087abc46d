#include "docking/screen_geometry.h"

#include <algorithm>
#include <cmath>

namespace docking {

namespace {

int scaled(int value, double ratio)
{
    if (ratio <= 0)  // a screen that reports no ratio is unscaled
        ratio = 1;
    return static_cast<int>(std::lround(value * ratio));
}

}  // namespace

Point toDevicePixels(Point logical, double ratio)
{
    return {scaled(logical.x, ratio), scaled(logical.y, ratio)};
}

Rect toDevicePixels(const Rect& logical, double ratio)
{
    // Both edges are scaled, not the size, so that neighbours keep meeting exactly.
    const int left = scaled(logical.left, ratio);
    const int top = scaled(logical.top, ratio);
    return {left, top, scaled(logical.right(), ratio) - left, scaled(logical.bottom(), ratio) - top};
}

Point toLogicalPixels(Point device, double ratio)
{
    if (ratio <= 0)
        ratio = 1;
    return {static_cast<int>(std::lround(device.x / ratio)),
            static_cast<int>(std::lround(device.y / ratio))};
}

Rect dockingRect(const Rect& workArea, const Rect& workingWindowFrame)
{
    const int width = std::max(0, workArea.right() - workingWindowFrame.width - workArea.left);
    return {workArea.left, workArea.top, width, workArea.height};
}

Rect wholeWorkArea(const Rect& workArea)
{
    return workArea;
}

}  // namespace docking
