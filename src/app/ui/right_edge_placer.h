#pragma once

#include <QMargins>
#include <QObject>

class QWidget;

namespace platform {
class Desktop;
}

namespace app::ui {

// Keeps a working window's frame flush against the right edge of the work area over its
// whole height. The window manager's frame is known only once it has framed the shown
// window; until then it counts as none, and the window is placed again whenever the frame
// it counted with changes.
class RightEdgePlacer final : public QObject {
    Q_OBJECT
public:
    RightEdgePlacer(QWidget& window, platform::Desktop& desktop, int innerWidth);

    int innerWidth() const { return innerWidth_; }
    // A new width, placed at once.
    void setInnerWidth(int width);
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    platform::Desktop& desktop_;
    int innerWidth_;
    QMargins placedFrame_;  // the window manager's frame the last placement counted with
};

}  // namespace app::ui
