#include "platform/x11/x11_window_tree.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <vector>

namespace platform::x11 {

namespace {

// Errors noted while a trap is set; the UI thread is the only one that talks to X here.
int trappedErrors = 0;

int noteError(Display*, XErrorEvent*)
{
    ++trappedErrors;
    return 0;
}

// A property of 32-bit items (returned as longs, as Xlib does), empty when absent.
std::vector<unsigned long> cardinals(Display* dpy, Window w, const char* name, Atom type)
{
    const Atom property = XInternAtom(dpy, name, True);
    if (property == 0)
        return {};
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(dpy, w, property, 0, 64, False, type, &actual, &format, &count, &after,
                           &data) == Success &&
        data != nullptr) {
        if (format == 32) {
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            items.assign(longs, longs + count);
        }
        XFree(data);
    }
    return items;
}

bool hasClass(Display* dpy, Window w, const QString& windowClass)
{
    XClassHint hint{};
    if (XGetClassHint(dpy, w, &hint) == 0)
        return false;
    const bool match = hint.res_class != nullptr &&
                       QString::fromLocal8Bit(hint.res_class) == windowClass;
    if (hint.res_name != nullptr)
        XFree(hint.res_name);
    if (hint.res_class != nullptr)
        XFree(hint.res_class);
    return match;
}

bool isDialog(Display* dpy, Window w)
{
    Window owner = 0;
    return XGetTransientForHint(dpy, w, &owner) != 0 && owner != 0;
}

// ICCCM's WM_STATE: 1 normal, 3 iconic; absent without a window manager.
long wmState(Display* dpy, Window w)
{
    const Atom wmStateAtom = XInternAtom(dpy, "WM_STATE", True);
    if (wmStateAtom == 0)
        return -1;
    const auto state = cardinals(dpy, w, "WM_STATE", wmStateAtom);
    return state.empty() ? -1 : static_cast<long>(state[0]);
}

// Left, right, top, bottom of the window manager's frame; zeros without one.
std::array<int, 4> frameExtents(Display* dpy, Window w)
{
    const auto extents = cardinals(dpy, w, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (extents.size() < 4)
        return {0, 0, 0, 0};
    return {static_cast<int>(extents[0]), static_cast<int>(extents[1]),
            static_cast<int>(extents[2]), static_cast<int>(extents[3])};
}

std::optional<Desktop::TopLevelWindow> describe(Display* dpy, Window w)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(dpy, w, &attributes) == 0)
        return std::nullopt;
    Desktop::TopLevelWindow found;
    found.id = w;
    found.shown = attributes.map_state == IsViewable;
    found.minimised = !found.shown && wmState(dpy, w) == IconicState;
    if (!found.shown && !found.minimised)
        return std::nullopt;  // withdrawn: closed or not yet shown
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
    const auto [left, right, top, bottom] = frameExtents(dpy, w);
    found.frame = QRect(x - left, y - top, attributes.width + left + right,
                        attributes.height + top + bottom);
    return found;
}

// Top-level windows are children of the root or, under a reparenting window manager, sit a
// level or two deeper inside its frames. Children come bottom to top: the last match wins.
void collect(Display* dpy, Window parent, const QString& windowClass, int depth,
             std::optional<Desktop::TopLevelWindow>& topmost)
{
    Window root = 0;
    Window parentOut = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(dpy, parent, &root, &parentOut, &children, &count) == 0)
        return;
    for (unsigned int i = 0; i < count; ++i) {
        const Window w = children[i];
        if (hasClass(dpy, w, windowClass)) {
            if (!isDialog(dpy, w))
                if (auto described = describe(dpy, w))
                    topmost = described;
        } else if (depth > 0) {
            collect(dpy, w, windowClass, depth - 1, topmost);
        }
    }
    if (children != nullptr)
        XFree(children);
}

bool hasWindowManager(Display* dpy)
{
    return !cardinals(dpy, DefaultRootWindow(dpy), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

void sendToWindowManager(Display* dpy, Window w, const char* message,
                         std::array<long, 5> data)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = XInternAtom(dpy, message, False);
    event.xclient.format = 32;
    for (size_t i = 0; i < data.size(); ++i)
        event.xclient.data.l[i] = data[i];
    XSendEvent(dpy, DefaultRootWindow(dpy), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

constexpr long kFromPager = 2;  // EWMH source indication: the user's own request

}  // namespace

namespace {

// Waits for the server only while requests are still unanswered: a request that returns a
// reply has already brought the errors of everything sent before it. The docking reads
// windows twenty times a second, and each needless wait is a trip to the server and back.
void syncIfPending(Display* dpy)
{
    if (LastKnownRequestProcessed(dpy) + 1 != NextRequest(dpy))
        XSync(dpy, False);
}

}  // namespace

ErrorTrap::ErrorTrap(Display* dpy) : dpy_(dpy)
{
    syncIfPending(dpy_);
    trappedErrors = 0;
    previous_ = XSetErrorHandler(noteError);
}

ErrorTrap::~ErrorTrap()
{
    syncIfPending(dpy_);
    XSetErrorHandler(previous_);
}

bool ErrorTrap::failed()
{
    syncIfPending(dpy_);
    return trappedErrors > 0;
}

std::optional<Desktop::TopLevelWindow> findMainWindow(Display* dpy, const QString& windowClass)
{
    ErrorTrap trap(dpy);
    std::optional<Desktop::TopLevelWindow> topmost;
    collect(dpy, DefaultRootWindow(dpy), windowClass, 2, topmost);
    return topmost;
}

std::optional<Desktop::TopLevelWindow> describeWindow(Display* dpy, WId window)
{
    ErrorTrap trap(dpy);
    auto described = describe(dpy, static_cast<Window>(window));
    if (trap.failed())
        return std::nullopt;  // gone while it was looked at
    return described;
}

WId activeTopLevel(Display* dpy)
{
    const Window root = DefaultRootWindow(dpy);
    // The window manager names the active window on the root, which never goes away: one
    // read, no trap.
    if (const Atom property = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", True); property != 0) {
        Atom actual = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(dpy, root, property, 0, 1, False, XA_WINDOW, &actual, &format,
                               &count, &after, &data) == Success &&
            data != nullptr) {
            const WId active =
                format == 32 && count == 1 ? *reinterpret_cast<const unsigned long*>(data) : 0;
            XFree(data);
            if (actual == XA_WINDOW)
                return active;  // only a window manager sets it
        }
    }
    // Without a window manager the keyboard's window is the top-level window or one inside
    // it: climb to the child of the root.
    ErrorTrap trap(dpy);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(dpy, &focus, &revert);
    while (focus != 0 && focus != PointerRoot && focus != root) {
        Window rootOut = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(dpy, focus, &rootOut, &parent, &children, &count) == 0)
            return 0;
        if (children != nullptr)
            XFree(children);
        if (parent == root)
            return focus;
        focus = parent;
    }
    return 0;
}

void placeFrame(Display* dpy, WId window, const QRect& frame)
{
    ErrorTrap trap(dpy);
    const auto w = static_cast<Window>(window);
    const auto [left, right, top, bottom] = frameExtents(dpy, w);
    const int x = frame.x() + left;
    const int y = frame.y() + top;
    const int width = std::max(1, frame.width() - left - right);
    const int height = std::max(1, frame.height() - top - bottom);
    if (hasWindowManager(dpy)) {
        constexpr long kRemove = 0;
        const long vertical = static_cast<long>(XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_VERT", False));
        const long horizontal = static_cast<long>(XInternAtom(dpy, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
        sendToWindowManager(dpy, w, "_NET_WM_STATE", {kRemove, vertical, horizontal, kFromPager, 0});
        // Static gravity: x and y are where the window itself goes, inside the frame.
        constexpr long kStaticGravity = 10;
        constexpr long kAllFour = (1L << 8) | (1L << 9) | (1L << 10) | (1L << 11);
        sendToWindowManager(dpy, w, "_NET_MOVERESIZE_WINDOW",
                            {kStaticGravity | kAllFour | (kFromPager << 12), x, y, width, height});
    } else {
        XMoveResizeWindow(dpy, w, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height));
    }
    XFlush(dpy);
}

bool windowManagerRuns(Display* dpy)
{
    ErrorTrap trap(dpy);
    const auto check =
        cardinals(dpy, DefaultRootWindow(dpy), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.empty() || check[0] == 0)
        return false;
    const auto self = cardinals(dpy, static_cast<Window>(check[0]), "_NET_SUPPORTING_WM_CHECK",
                                XA_WINDOW);
    return !trap.failed() && !self.empty() && self[0] == check[0];
}

void activate(Display* dpy, WId window)
{
    ErrorTrap trap(dpy);
    const auto w = static_cast<Window>(window);
    if (hasWindowManager(dpy)) {
        sendToWindowManager(dpy, w, "_NET_ACTIVE_WINDOW", {kFromPager, CurrentTime, 0, 0, 0});
    } else {
        XRaiseWindow(dpy, w);
        XSetInputFocus(dpy, w, RevertToParent, CurrentTime);
    }
    XFlush(dpy);
}

}  // namespace platform::x11
