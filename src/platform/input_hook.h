#pragma once

#include <QPoint>

#include <functional>

namespace platform {

// Watches the keyboard and the pointer of the whole desktop, other programs' windows
// included: the F1 key, pointer moves and left and right button releases. Nothing is taken
// away from the program that gets them. X11 in the product, a fake in tests.
class InputHook {
public:
    enum class EventKind { F1Press, PointerMove, LeftRelease, RightRelease };
    struct Event {
        EventKind kind = EventKind::PointerMove;
        // Where the pointer was, in device pixels (the X server's own, not Qt's logical
        // pixels).
        QPoint pointer;
        friend bool operator==(const Event&, const Event&) = default;
    };
    using Observer = std::function<void(const Event&)>;

    virtual ~InputHook() = default;

    // Starts delivering events to `observer` on the user-interface thread, in the order they
    // happened; a run of pointer moves may arrive as its last one. There is one hook: a
    // second install replaces the observer. False, with nothing installed, when this desktop
    // cannot be watched (no X display, no XInput 2).
    virtual bool install(Observer observer) = 0;
    // Stops the events; nothing is delivered after it returns.
    virtual void remove() = 0;
    virtual bool isInstalled() const = 0;
};

}  // namespace platform
