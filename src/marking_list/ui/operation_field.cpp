/*
 * A one-line entry field whose validator refuses any text that holds a character outside the set
 * its accepted callback returns, or that text::fromQString cannot convert; when the set is empty,
 * only the conversion is checked. Enter, Down, Up and Right at the end of the text run steps
 * registered with onKey. Getting focus paints the base in the editing colour, and losing it puts
 * the default palette back. A click selects the whole text and emits clicked, and cp932 and number
 * read the text back for callers.
 */
#include "marking_list/ui/operation_field.h"

#include "text/ui/editing_colour.h"
#include "text/ui/cp932_validator.h"
#include "text/ui/qt_text.h"

#include <QKeyEvent>
#include <QValidator>

namespace marking_list::ui {

namespace {

// Refuses a text holding a character the field does not take. A refused edit leaves the
// field as it was, whether typed, pasted or committed by an input method.
class CharacterValidator final : public QValidator {
public:
    CharacterValidator(const OperationField::Accepted& accepted, QObject* parent)
        : QValidator(parent), accepted_(accepted)
    {
    }

    // The input first goes through text::removeSeparators, which may change both the text and the
    // cursor position. When the allowed set is not empty, every character must then be in it, and
    // the whole text must convert. There is no Intermediate state: a text either passes or is
    // refused.
    State validate(QString& input, int& pos) const override
    {
        text::removeSeparators(input, pos);
        const QString allowed = accepted_ ? accepted_() : QString();
        if (!allowed.isEmpty()) {
            for (const QChar c : input) {
                if (!allowed.contains(c))
                    return Invalid;
            }
        }
        return text::fromQString(input) ? Acceptable : Invalid;
    }

private:
    // A reference to the field's own accepted_, so a later setAccepted or setAcceptedCharacters
    // changes what this validator allows without replacing it.
    const OperationField::Accepted& accepted_;
};

}  // namespace

OperationField::OperationField(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new CharacterValidator(accepted_, this));
}

void OperationField::setAccepted(Accepted accepted)
{
    accepted_ = std::move(accepted);
}

void OperationField::setAcceptedCharacters(const QString& characters)
{
    accepted_ = [characters] { return characters; };
}

void OperationField::onKey(Key key, std::function<void()> step, bool needsText)
{
    Step s{std::move(step), needsText};
    switch (key) {
    case Key::Enter: enter_ = std::move(s); break;
    case Key::Down: down_ = std::move(s); break;
    case Key::Up: up_ = std::move(s); break;
    case Key::RightAtEnd: rightAtEnd_ = std::move(s); break;
    }
}

std::string OperationField::cp932() const
{
    // Text that does not convert gives an empty string.
    return text::fromQString(text()).value_or(std::string());
}

int OperationField::number() const
{
    // QString::toInt gives 0 for empty or non-numeric text.
    return text().toInt();
}

// Returns true whenever a step is registered, even when needsText kept it from running on an empty
// field, so the key is still consumed and not passed on.
bool OperationField::runStep(const Step& step)
{
    if (!step.run)
        return false;
    if (!step.needsText || !text().isEmpty())
        step.run();
    return true;
}

void OperationField::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        runStep(enter_);
        event->accept();  // never typed, never passed on
        return;
    case Qt::Key_Down:
        if (runStep(down_))
            return event->accept();
        break;
    case Qt::Key_Up:
        if (runStep(up_))
            return event->accept();
        break;
    case Qt::Key_Right:
        // Right is only taken with no modifiers, the cursor after the last character and no
        // selection; otherwise it moves the cursor as usual.
        if (event->modifiers() == Qt::NoModifier && cursorPosition() == text().size() && !hasSelectedText()
            && runStep(rightAtEnd_))
            return event->accept();
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void OperationField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    QPalette p = palette();
    p.setColor(QPalette::Base, text::ui::editingColour());
    setPalette(p);
}

void OperationField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A default QPalette drops the editing colour set on focus-in.
    setPalette(QPalette());
}

void OperationField::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // Runs after the base handler, so the whole text ends up selected instead of only the cursor
    // placed by the click.
    selectAll();
    Q_EMIT clicked();
}

}  // namespace marking_list::ui
