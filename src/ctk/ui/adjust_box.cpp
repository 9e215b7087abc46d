/*
 * A QLineEdit for the work-length and feed-correction numbers. A regular-expression validator
 * limits its characters. keyPressEvent takes Enter and edge arrows for itself and passes the rest
 * to the base class, and keyReleaseEvent signals after the base class has handled the key. The
 * focus handlers switch the editing colour on and off and report a departure.
 */
#include "ctk/ui/adjust_box.h"

#include "text/ui/editing_colour.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace ctk::ui {

AdjustBox::AdjustBox(Chars chars, int maxLength, QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(maxLength);
    // Typing and pasting alike: characters outside the rule are refused.
    const QString pattern = chars == Chars::Digits ? QStringLiteral("[0-9]*")
                                                   : QStringLiteral("[0-9.]*");
    // The validator is parented to the box, so the box owns it. The Decimal rule allows any number
    // of points.
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
}

void AdjustBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Returns without calling the base class, so QLineEdit itself never sees Enter.
        Q_EMIT enterPressed();
        return;
    case Qt::Key_Right:
        // With a selection, Right still goes to the base class, which collapses the selection.
        if (cursorPosition() == text().size() && !hasSelectedText()) {
            Q_EMIT rightAtEnd();
            return;
        }
        break;
    case Qt::Key_Left:
        if (cursorPosition() == 0 && !hasSelectedText()) {
            Q_EMIT leftAtStart();
            return;
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void AdjustBox::keyReleaseEvent(QKeyEvent* event)
{
    // The base class runs first, so text() already holds the key's effect when keyReleased is
    // emitted.
    QLineEdit::keyReleaseEvent(event);
    Q_EMIT keyReleased();
}

void AdjustBox::focusInEvent(QFocusEvent* event)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, text::ui::editingColour());
    setPalette(p);
    QLineEdit::focusInEvent(event);
}

void AdjustBox::focusOutEvent(QFocusEvent* event)
{
    // A default palette drops the editing colour set in focusInEvent.
    setPalette(QPalette());
    QLineEdit::focusOutEvent(event);
    // Another window or a popup taking the focus is not the user leaving the box.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        Q_EMIT left();
}

}  // namespace ctk::ui
