/*
 * Takes over all of the program's tool tips. A proxy style sets both tool tip delays to zero, and
 * an application-wide event filter swallows every ToolTip event, showing the text itself only
 * while hints are on or for a widget marked by showEvenWhenOff. setOn emits toggled only on a real
 * change and hides any shown hint when switching off.
 */
#include "app/ui/hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace app::ui {

namespace {

// A dynamic property name: showEvenWhenOff sets it and the filter reads it.
const char* const kShownWhenOff = "velmoraHintShownWhenOff";

class NoHintPauseStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Both tool tip delays are zero, so a hint neither waits to appear nor waits to leave.
        if (hint == QStyle::SH_ToolTip_WakeUpDelay || hint == QStyle::SH_ToolTip_FallAsleepDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

Hints::Hints(QApplication& app) : QObject(&app)
{
    // Fusion is the base style, and QApplication takes ownership of the style object.
    QApplication::setStyle(new NoHintPauseStyle(QStringLiteral("Fusion")));
    app.installEventFilter(this);
}

void Hints::setOn(bool on)
{
    // Setting the same value again emits nothing.
    if (on == on_)
        return;
    on_ = on;
    if (!on)
        QToolTip::hideText();
    Q_EMIT toggled(on);
}

void Hints::showEvenWhenOff(QWidget& widget)
{
    widget.setProperty(kShownWhenOff, true);
}

bool Hints::eventFilter(QObject* watched, QEvent* event)
{
    // Only ToolTip events are handled; all others pass on.
    if (event->type() != QEvent::ToolTip)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Returning true swallows the event, so Qt shows no hint of its own.
    if (widget == nullptr || (!on_ && !widget->property(kShownWhenOff).toBool()))
        return true;  // no hint while hints are off
    // Walk up to the widget that carries a hint, as Qt's own handling does.
    QWidget* carrier = widget;
    // Stops at the first ancestor that has a hint, or at the top-level window.
    while (carrier != nullptr && carrier->toolTip().isEmpty() && !carrier->isWindow())
        carrier = carrier->parentWidget();
    if (carrier == nullptr || carrier->toolTip().isEmpty())
        return true;
    auto* help = static_cast<QHelpEvent*>(event);
    // Shown at the pointer's position for kVisibleMs, owned by the carrier.
    QToolTip::showText(help->globalPos(), carrier->toolTip(), carrier, {}, kVisibleMs);
    return true;
}

}  // namespace app::ui
