/*
 * Keeps a window placed through its own event filter. place() measures the frame the window
 * manager currently draws, gets the inner rectangle from rightEdgePlacement, fixes the window's
 * size to it and moves the frame's corner into place. The filter watches moves, resizes and
 * activation changes, and when the frame differs from the one last placed with, it queues place()
 * to run after the event.
 */
#include "app/ui/right_edge_placer.h"

#include "app/ui/window_placement.h"
#include "platform/desktop.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace app::ui {

RightEdgePlacer::RightEdgePlacer(QWidget& window, platform::Desktop& desktop, int innerWidth)
    : QObject(&window), window_(window), desktop_(desktop), innerWidth_(innerWidth)
{
    // The placer is a child of the window, so the filter goes away together with the window.
    window.installEventFilter(this);
}

void RightEdgePlacer::setInnerWidth(int width)
{
    innerWidth_ = width;
    place();
}

void RightEdgePlacer::place()
{
    // Recorded so the filter can tell a changed frame: a placement made before framing counts zero
    // margins, and once a 30-pixel title bar appears the top margin of 30 differs and triggers
    // another placement.
    placedFrame_ = frameMargins(window_.frameGeometry(), window_.geometry());
    const QRect inner = rightEdgePlacement(desktop_.workArea(), placedFrame_, innerWidth_);
    // A fixed size keeps the window at exactly the computed inner size.
    window_.setFixedSize(inner.size());
    // A top-level window moves by its frame's corner.
    window_.move(inner.topLeft() - QPoint(placedFrame_.left(), placedFrame_.top()));
}

bool RightEdgePlacer::eventFilter(QObject* watched, QEvent* event)
{
    // place() runs from a zero timer rather than inside the event, because it moves and resizes
    // the window and so raises more events of these kinds; once the measured frame matches
    // placedFrame_ they stop triggering.
    if (watched == &window_ && window_.isVisible()) {
        const QEvent::Type type = event->type();
        // The frame shows in a move or resize, or by the time the window is activated.
        if ((type == QEvent::Move || type == QEvent::Resize ||
             type == QEvent::ActivationChange) &&
            frameMargins(window_.frameGeometry(), window_.geometry()) != placedFrame_)
            QTimer::singleShot(0, this, &RightEdgePlacer::place);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace app::ui
