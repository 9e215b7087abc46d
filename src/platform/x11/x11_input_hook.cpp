#include "platform/x11/x11_input_hook.h"

#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

namespace platform {

struct X11InputHook::Connection {
    Display* display = nullptr;
    int xiOpcode = 0;  // the extension's major opcode, which its events carry
    bool xi2 = false;
    int f1KeyCode = 0;
    std::unique_ptr<QSocketNotifier> notifier;
    Observer observer;
};

namespace {

void selectRawEvents(Display* dpy, bool on)
{
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (on) {
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_RawMotion);
        XISetMask(bits, XI_RawButtonRelease);
    }
    XIEventMask mask{};
    // Master devices only: each physical event once, also those that XTest synthesizes.
    mask.deviceid = XIAllMasterDevices;
    mask.mask_len = sizeof bits;
    mask.mask = bits;
    XISelectEvents(dpy, DefaultRootWindow(dpy), &mask, 1);
    XFlush(dpy);
}

QPoint pointerNow(Display* dpy)
{
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int winX = 0;
    int winY = 0;
    unsigned int buttons = 0;
    if (XQueryPointer(dpy, DefaultRootWindow(dpy), &root, &child, &rootX, &rootY, &winX, &winY,
                      &buttons) == 0)
        return {};
    return {rootX, rootY};
}

}  // namespace

X11InputHook::X11InputHook(const char* displayName) : x_(std::make_unique<Connection>())
{
    x_->display = XOpenDisplay(displayName);
    if (x_->display == nullptr)
        return;
    int event = 0;
    int error = 0;
    if (XQueryExtension(x_->display, "XInputExtension", &x_->xiOpcode, &event, &error) != 0) {
        int major = 2;
        int minor = 0;
        x_->xi2 = XIQueryVersion(x_->display, &major, &minor) == Success;
    }
    x_->f1KeyCode = XKeysymToKeycode(x_->display, XK_F1);
}

X11InputHook::~X11InputHook()
{
    remove();
    if (x_->display != nullptr)
        XCloseDisplay(x_->display);
}

bool X11InputHook::isAvailable() const
{
    return x_->xi2;
}

bool X11InputHook::install(Observer observer)
{
    if (!x_->xi2 || !observer)
        return false;
    x_->observer = std::move(observer);
    if (x_->notifier)
        return true;  // one hook: only the observer changes
    selectRawEvents(x_->display, true);
    x_->notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(x_->display),
                                                     QSocketNotifier::Read);
    QObject::connect(x_->notifier.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    // Events already queued by Xlib would not wake the notifier.
    readEvents();
    return true;
}

void X11InputHook::remove()
{
    if (!x_->notifier)
        return;
    // The observer may remove the hook from inside the notifier's own signal.
    x_->notifier->setEnabled(false);
    x_->notifier.release()->deleteLater();
    x_->observer = nullptr;
    selectRawEvents(x_->display, false);
    // What arrived meanwhile is dropped with the selection.
    XSync(x_->display, True);
}

bool X11InputHook::isInstalled() const
{
    return x_->notifier != nullptr;
}

void X11InputHook::readEvents()
{
    Display* dpy = x_->display;
    // Asking for the pointer may read further events into Xlib's queue, which the socket
    // then no longer announces: go on until the queue is empty.
    while (x_->observer && XPending(dpy) > 0) {
        std::vector<RawEvent> raw;
        while (XPending(dpy) > 0) {
            XEvent event;
            XNextEvent(dpy, &event);
            XGenericEventCookie* cookie = &event.xcookie;
            if (cookie->type != GenericEvent || cookie->extension != x_->xiOpcode ||
                XGetEventData(dpy, cookie) == 0)
                continue;
            const auto* rawEvent = static_cast<const XIRawEvent*>(cookie->data);
            raw.push_back({cookie->evtype, rawEvent->detail});
            XFreeEventData(dpy, cookie);
        }
        if (raw.empty())
            continue;
        // The observer may remove the hook; what it holds must outlive that.
        const Observer observer = x_->observer;
        for (const Event& e : translate(raw, x_->f1KeyCode, pointerNow(dpy))) {
            if (!x_->observer)
                return;
            observer(e);
        }
    }
}

std::vector<InputHook::Event> X11InputHook::translate(const std::vector<RawEvent>& raw,
                                                      int f1KeyCode, QPoint pointer)
{
    std::vector<Event> events;
    for (const RawEvent& r : raw) {
        Event e{EventKind::PointerMove, pointer};
        if (r.type == XI_RawKeyPress && r.detail == f1KeyCode && f1KeyCode != 0)
            e.kind = EventKind::F1Press;
        else if (r.type == XI_RawButtonRelease && r.detail == Button1)
            e.kind = EventKind::LeftRelease;
        else if (r.type == XI_RawButtonRelease && r.detail == Button3)
            e.kind = EventKind::RightRelease;
        else if (r.type != XI_RawMotion)
            continue;
        if (e.kind == EventKind::PointerMove && !events.empty() &&
            events.back().kind == EventKind::PointerMove)
            continue;
        events.push_back(e);
    }
    return events;
}

}  // namespace platform
