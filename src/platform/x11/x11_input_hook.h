#pragma once

#include "platform/input_hook.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

// The input hook on X11: XInput 2 raw events (key presses, motion, button releases)
// selected on the root window. They reach any client without a grab and without
// privileges, and leave the events to the program they are meant for; the pointer's
// position comes from XQueryPointer. Events are read from a connection of the hook's own,
// watched by the Qt event loop, so they arrive on the user-interface thread.
class X11InputHook final : public InputHook {
public:
    // `displayName` as XOpenDisplay takes it; null for $DISPLAY. Without a display (the
    // offscreen platform, Wayland without XWayland) install() answers false.
    explicit X11InputHook(const char* displayName = nullptr);
    ~X11InputHook() override;
    X11InputHook(const X11InputHook&) = delete;
    X11InputHook& operator=(const X11InputHook&) = delete;

    // The X server offers XInput 2.
    bool isAvailable() const;

    bool install(Observer observer) override;
    void remove() override;
    bool isInstalled() const override;

    // One raw event as XInput 2 reports it: its type (XI_RawKeyPress, XI_RawMotion,
    // XI_RawButtonRelease, …) and detail (the key code or the button number).
    struct RawEvent {
        int type = 0;
        int detail = 0;
    };
    // What the hook makes of the raw events read in one go, with the pointer where it is
    // now: F1 presses, button 1 and 3 releases and pointer moves, in their order, a run of
    // moves as one. Every other key, button and event is dropped.
    static std::vector<Event> translate(const std::vector<RawEvent>& raw, int f1KeyCode,
                                        QPoint pointer);

private:
    void readEvents();

    struct Connection;
    std::unique_ptr<Connection> x_;
};

}  // namespace platform
