#pragma once

// Positions and rectangles of the docking rules, all in device pixels: the X server's own
// pixels, in which the pointer, other programs' windows and the spreadsheet's window are
// given. What Qt gives in logical pixels (the work area, the program's own window frames)
// is converted once, where it is read.
namespace docking {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// `right()` and `bottom()` are one past the last column and row, so a rectangle ending
// where another begins does not overlap it.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Logical to device pixels and back, by the screen's device pixel ratio (1 without scaling,
// 2 on a doubled screen, 1.25 and the like for fractional scaling). Edges are rounded to the
// nearest device pixel, so two rectangles that meet in logical pixels still meet.
Point toDevicePixels(Point logical, double ratio);
Rect toDevicePixels(const Rect& logical, double ratio);
Point toLogicalPixels(Point device, double ratio);

// Where the spreadsheet's window goes beside the visible working window: from the work
// area's left-top corner to the working window's frame, over the work area's height. The
// width comes from the frame the window manager really drew, so nothing overlaps; a frame
// wider than the work area leaves no room (width 0).
Rect dockingRect(const Rect& workArea, const Rect& workingWindowFrame);

// The whole work area, for the spreadsheet while the program is minimised.
Rect wholeWorkArea(const Rect& workArea);

}  // namespace docking
