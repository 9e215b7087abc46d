#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <qwindowdefs.h>

#include <optional>

namespace platform {

// The desktop around the program: screen, work area, pointer, keyboard lights, synthesized
// keys and other programs' windows. X11 in the product, a recording fake in tests.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Both in the logical pixels of Qt's window geometry.
    virtual QRect screenGeometry() const = 0;
    // The screen less panels and task bars.
    virtual QRect workArea() const = 0;

    virtual bool capsLockOn() const = 0;
    // One synthesized press and release of Caps Lock, so the keyboard light follows.
    virtual void toggleCapsLock() = 0;

    virtual QPoint cursorPos() const = 0;
    virtual void setCursorPos(const QPoint& pos) = 0;

    enum class Key { Enter, Escape, Up, Down, Left, Right, Shift, Control };
    // A synthesized press and release, delivered to the window that has the focus.
    virtual void tapKey(Key key) = 0;

    // True when a top-level window of another program has exactly this title.
    virtual bool hasWindowTitled(const QString& title) const = 0;

    // Top-level windows of any program, for keeping the spreadsheet's window beside the
    // program's. These take and give device pixels (the X server's own), not the logical
    // pixels above; a window is known by its own id (the one Qt's winId() gives for the
    // program's windows), not by the frame the window manager draws around it. A desktop
    // that cannot reach other programs' windows (Wayland) keeps the defaults: it finds none
    // and moves nothing.
    struct TopLevelWindow {
        WId id = 0;
        QRect frame;             // the window with the window manager's frame around it
        bool shown = false;      // mapped, not minimised
        bool minimised = false;  // iconified by the window manager
    };
    // The topmost shown or minimised main window of this class (the class part of WM_CLASS,
    // "libreoffice-calc" for Calc's workbooks); dialogs of the class do not count.
    virtual std::optional<TopLevelWindow> findMainWindow(const QString& windowClass) const
    {
        (void)windowClass;
        return std::nullopt;
    }
    // A window found before, as it is now: cheaper than finding it again, for asking at every
    // tick of a timer. None when it was closed or withdrawn.
    virtual std::optional<TopLevelWindow> describeWindow(WId window) const
    {
        (void)window;
        return std::nullopt;
    }
    // The top-level window that has the keyboard; 0 when none or unknown.
    virtual WId activeWindow() const { return 0; }
    // Moves and sizes the window so that its frame fills `frame`; a window the window
    // manager keeps maximised is taken out of that first.
    virtual void placeWindow(WId window, const QRect& frame)
    {
        (void)window;
        (void)frame;
    }
    // Brings the window to the front with the keyboard, also when another program is in
    // front (the window manager is asked as a pager would ask it, which its rules against
    // stolen focus let through).
    virtual void activateWindow(WId window) { (void)window; }

    // Whether the calls above reach other programs' windows and the pointer at all: false on
    // Wayland without XWayland, where no program may place another's window.
    virtual bool reachesOtherWindows() const { return false; }
    // A window manager runs: windows have frames and can be minimised. Without one the
    // windows above are still found, placed and activated, directly.
    virtual bool windowManagerRuns() const { return false; }
};

}  // namespace platform
