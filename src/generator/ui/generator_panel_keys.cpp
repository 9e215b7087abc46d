/*
 * Routes keyboard, mouse and focus events from the panel's line edits to per-field rules.
 * eventFilter maps the watched object to a PanelField with fieldOf and dispatches to keyPress,
 * keyRelease, focusIn, focusOut and mousePress; a true result swallows the event. Typed characters
 * are checked before they reach a field, both in keyPress and in input-method commits. The text is
 * then checked again on key release and focus loss, and a field that breaks its rule is cleared
 * and refocused. numberingState_ is shared with the command code: while it is set, Enter in a wire
 * field does not move on. caretAtLastKey_ keeps one remembered caret per field for the Right-arrow
 * rule.
 */
#include "generator/ui/generator_panel.h"

#include "marking_list/list_document.h"
#include "generator/field_rules.h"
#include "generator/numbering_marks.h"
#include "generator/ui/generator_panel_parts.h"
#include "text/marks.h"
#include "text/ui/qt_text.h"
#include "text/ui/typed_key.h"

#include <QCheckBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

namespace generator {

using marking_list::CountBoxMode;
using namespace panel_parts;

// ---- events --------------------------------------------------------------------------

bool GeneratorPanel::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (const auto f = fieldOf(watched)) {
        switch (type) {
        case QEvent::KeyPress: return keyPress(*f, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            keyRelease(*f, static_cast<QKeyEvent*>(event));
            return false;
        case QEvent::FocusIn:
            focusIn(*f);
            return false;
        case QEvent::FocusOut:
            focusOut(*f, static_cast<QFocusEvent*>(event)->reason());
            return false;
        case QEvent::ShortcutOverride: {
            // Alt+1 .. Alt+0 in a field run the quick count at once, rather than through the
            // buttons' access keys, which click them only after a delay.
            const auto* k = static_cast<QKeyEvent*>(event);
            // Accepting the override makes Qt deliver Alt+digit to the field as a KeyPress, where
            // keyPress turns it into a quick count.
            if (k->modifiers() == Qt::AltModifier && k->key() >= Qt::Key_0
                && k->key() <= Qt::Key_9) {
                event->accept();
                return true;
            }
            return false;
        }
        case QEvent::MouseButtonPress: return mousePress(*f);
        case QEvent::MouseButtonRelease:
            // The selection is made on release, after the press has placed the caret, so a click
            // in a count field leaves its whole text selected.
            if (isCountField(*f))
                field(*f)->selectAll();
            return false;
        case QEvent::InputMethod:
            if (isWireText(*f)) {
                const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
                // A commit refused by typedInWireText is dropped whole; an empty commit, as during
                // composition, always passes.
                if (!commit.isEmpty() && !typedInWireText(*f, commit))
                    return true;
            }
            return false;
        case QEvent::Enter:
            if (isWireText(*f) && !field(*f)->text().isEmpty()) {
                // The tool-tip palette is global, so Leave puts back the default palette and
                // duration.
                QPalette tip = QToolTip::palette();
                tip.setColor(QPalette::ToolTipBase, kWireHintColour);
                QToolTip::setPalette(tip);
                field(*f)->setToolTipDuration(3000);
            }
            return false;
        case QEvent::Leave:
            if (isWireText(*f)) {
                QToolTip::setPalette(QPalette());
                field(*f)->setToolTipDuration(10000);
            }
            return false;
        default: return false;
        }
    }
    if (type == QEvent::MouseButtonPress) {
        for (int r = 0; r < 3; ++r) {
            // A press on a mode label cycles that range's mode and is swallowed.
            if (watched == modeLabels_[r]) {
                cycleRangeMode(r);
                return true;
            }
        }
        // Any push button other than OK sends focus to wire 1 on press; returning false still lets
        // the button receive its click.
        if (qobject_cast<QPushButton*>(watched) && watched != ok_) {
            // Quick-count buttons 1, 2, 4, 6, 8 and 10.
            focusField(F::Wire1);
            return false;
        }
    }
    // Tab is swallowed on the OK button too, so it never takes focus away from the panel.
    if (type == QEvent::KeyPress && watched == ok_
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
        return true;
    return false;
}

bool GeneratorPanel::keyPress(PanelField f, QKeyEvent* key)
{
    QLineEdit* e = field(f);
    const int k = key->key();
    // Backtab is swallowed without moving anywhere, and Tab moves only when tabNext names a
    // target.
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
        if (k == Qt::Key_Tab)
            if (const auto next = tabNext(f))
                focusField(*next);
        return true;  // Tab never leaves the panel's own cycle
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (isWireText(f))
            enterInWireText(f);
        else if (f == F::NumberingEnd)
            enterInNumberingEnd();
        else
            enterElsewhere(f);
        return true;
    }
    if (k == Qt::Key_Left || k == Qt::Key_Right) {
        // Modified arrows keep QLineEdit's own selection and word moves.
        if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            return false;
        return arrowKey(f, key);
    }
    // Any key other than Tab, Enter or an arrow forgets the remembered caret for this field.
    caretAtLastKey_[idx(f)] = -1;
    if (key->modifiers() == Qt::AltModifier && k >= Qt::Key_0 && k <= Qt::Key_9) {
        // Alt+1 .. Alt+0 (kept from the buttons' access keys by the shortcut override).
        quickCount(k == Qt::Key_0 ? 10 : k - Qt::Key_0);
        return true;
    }
    // Keys that type no text pass through to the field unchanged.
    if (!text::ui::typesText(key))
        return false;
    const QString typed = key->text();
    if (isWireText(f))
        return !typedInWireText(f, typed);
    if (f == F::NumberingEnd) {
        // The end value accepts only characters isNumberingEndCharacter allows; anything else is
        // swallowed and explained in a message.
        if (generator::isNumberingEndCharacter(typed.toStdString()))
            return false;
        message(kNumberingEndRefused);
        return true;
    }
    if (const auto r = rangeOf(f)) {
        // A middle field is always judged by the Triple rule, while start and end follow the
        // range's mode. A character fromQString cannot convert is refused.
        const RangeMode mode = f == middleOf(*r) ? RangeMode::Triple : modes_[*r];
        const auto ch = text::fromQString(typed);
        return !(ch && rangeFieldAccepts(mode, *ch));
    }
    if (isCountField(f)) {
        // In the Text layout Count1 takes anything; every other count field takes only a single
        // digit.
        if (f == F::Count1 && document_.list.layout() == CountBoxMode::Text)
            return false;
        return !isDigitKey(typed);
    }
    (void)e;
    return false;
}

bool GeneratorPanel::arrowKey(PanelField f, QKeyEvent* key)
{
    QLineEdit* e = field(f);
    const PanelTexts p = texts();
    // The field reached has its whole text selected, except a middle field.
    const auto moveTo = [this](PanelField to) {
        const auto r = rangeOf(to);
        // Focus moves with the whole text selected, except in a middle field.
        focusField(to, !(r && to == middleOf(*r)));
    };
    if (key->key() == Qt::Key_Left) {
        caretAtLastKey_[idx(f)] = -1;
        // caretIndex counts the selection start as the caret, so Left in a field whose whole text
        // is selected leaves it at once.
        if (caretIndex(e) != 0)
            return false;
        if (const auto to = leftNeighbour(f, p))
            moveTo(*to);
        return true;
    }
    // Right with no selection and the caret at the end moves to the right neighbour; with no
    // neighbour the key is still swallowed.
    if (!e->hasSelectedText() && e->cursorPosition() == e->text().size()) {
        if (const auto to = rightNeighbour(f, p))
            moveTo(*to);
        return true;
    }
    // A caret that did not move since the last key in this field goes to the end.
    if (caretAtLastKey_[idx(f)] == e->cursorPosition()) {
        e->setCursorPosition(e->text().size());
        caretAtLastKey_[idx(f)] = -1;
        return true;
    }
    // The caret is remembered and the key goes to QLineEdit; the next Right compares against this
    // value.
    caretAtLastKey_[idx(f)] = e->cursorPosition();
    return false;
}

bool GeneratorPanel::typedInWireText(PanelField f, const QString& typed)
{
    const std::string bytesNow = bytes(f);
    // Outside a bracket any text is accepted. Inside one, every character must pass
    // acceptedInsideBracket, and a single refused character refuses the whole text with a message.
    if (caretInsideBracket(bytesNow, caretBytes(f))) {
        for (const QChar ch : typed) {
            const auto b = text::fromQString(QString(ch));
            if (!b || !acceptedInsideBracket(*b)) {
                message(kInsideBracketRefused);
                return false;
            }
        }
    }
    return true;
}

void GeneratorPanel::afterWireTextKey(PanelField f)
{
    // Once the field has no bracket left, the numbering state ends and the end value it belonged
    // to is emptied.
    if (!hasAnyBracket(bytes(f))) {
        numberingState_ = false;
        field(F::NumberingEnd)->clear();
    }
}

void GeneratorPanel::keyRelease(PanelField f, QKeyEvent* key)
{
    // Auto-repeat releases are ignored, so a held key is judged once, on its real release.
    if (key->isAutoRepeat())
        return;
    // A count that starts with 0 is emptied, in every layout including Text.
    if (f == F::Count1 && field(f)->text().startsWith(u'0')) {
        field(f)->clear();
        return;
    }
    if (isWireText(f)) {
        if (text::ui::typesText(key) || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
            afterWireTextKey(f);
        updateWireInputMethod();
        return;
    }
    if (f == F::NumberingEnd) {
        const std::string combined = bytes(F::Wire1) + bytes(F::Wire2);
        const auto typed = text::fromQString(key->text()).value_or(std::string());
        // The end value is emptied when the wire texts lack a full bracket pair, or when
        // releaseEmptiesNumberingEnd says so for the released key.
        if (!hasBothBrackets(combined) || releaseEmptiesNumberingEnd(typed))
            field(f)->clear();
    }
}

void GeneratorPanel::focusIn(PanelField f)
{
    paint(f);
    Q_EMIT fieldEntered();
    if (f == F::Wire1) {
        // Entering wire 1 always ends the numbering state.
        numberingState_ = false;
    } else if (f == F::Wire2) {
        const std::string t = bytes(f);
        const BracketPositions b = findBrackets(t);
        const size_t caret = caretBytes(f);
        // Entering wire 2 starts the numbering state when the caret lies between the end of the
        // open mark and the start of the close mark, both bounds included.
        if (b.hasOpen() && b.hasClose() && caret >= b.open + text::marks::open().size()
            && caret <= b.close)
            numberingState_ = true;
    }
}

void GeneratorPanel::focusOut(PanelField f, Qt::FocusReason reason)
{
    paint(f);
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;  // a message box or another window, not the user leaving the field
    QLineEdit* e = field(f);
    if (const auto r = rangeOf(f)) {
        // On leaving a start or end field in Span mode, text isValidSpanText rejects is cleared
        // and focus is sent back to the field.
        if (f != middleOf(*r) && modes_[*r] == RangeMode::Span && !e->text().isEmpty()
            && !isValidSpanText(bytes(f))) {
            e->clear();
            focusField(f);
        }
        return;
    }
    if (f == F::NumberingEnd) {
        // An end value that endRepeatsStart rejects is cleared the same way, and focus returns to
        // the field.
        if (endRepeatsStart(bytes(F::Wire1) + bytes(F::Wire2), bytes(f))) {
            e->clear();
            focusField(f);
        }
    }
}

bool GeneratorPanel::mousePress(PanelField f)
{
    // A press on a middle field never reaches the line edit: it cycles the range's mode, or does
    // nothing while the range is fixed.
    if (const auto r = rangeOf(f); r && f == middleOf(*r)) {
        if (rangeFixed_[*r]->isChecked())
            return true;
        cycleRangeMode(*r);
        return true;
    }
    // A fixed wire 2 cannot be clicked into; the press sends focus to wire 1 instead.
    if (f == F::Wire2 && wireFixed_[1]->isChecked()) {
        focusField(F::Wire1);
        return true;
    }
    return false;
}

// ---- Enter ---------------------------------------------------------------------------

void GeneratorPanel::enterInWireText(PanelField f)
{
    const std::string t = bytes(f);
    const size_t caret = caretBytes(f);
    // The Text layout hides the numbering end field, so Enter after a bracket goes on to Count1
    // there.
    const F afterBracket =
        document_.list.layout() == CountBoxMode::Text ? F::Count1 : F::NumberingEnd;
    switch (bracketEnter(t, caret)) {
    case BracketEnter::EmptyBracket: numberingState_ = true; return;
    case BracketEnter::Close: {
        QLineEdit* e = field(f);
        // The selection is dropped and the caret set to its start first, because QLineEdit::insert
        // would otherwise replace the selected text with the close mark.
        const int at = caretIndex(e);
        e->deselect();
        e->setCursorPosition(at);
        e->insert(text::toQString(text::marks::close()));
        focusField(afterBracket);
        return;
    }
    case BracketEnter::Leave: focusField(afterBracket); return;
    case BracketEnter::NotInBracket: break;
    }
    // Outside a bracket, Enter does not move while the numbering state is set.
    if (numberingState_)
        return;
    if (const auto to = enterTarget(f, texts()))
        focusField(*to);
}

void GeneratorPanel::enterInNumberingEnd()
{
    // An empty end value makes Enter do nothing.
    if (field(F::NumberingEnd)->text().isEmpty())
        return;
    for (F w : {F::Wire1, F::Wire2}) {
        const std::string t = bytes(w);
        const BracketPositions b = findBrackets(t);
        // The first wire field holding a close mark gets focus with its caret right after that
        // mark.
        if (!b.hasClose())
            continue;
        const size_t after = b.close + text::marks::close().size();
        QLineEdit* e = field(w);
        e->deselect();
        // The byte offset is turned into a QString index by converting the prefix up to the mark
        // and taking its length.
        e->setCursorPosition(static_cast<int>(text::toQString(t.substr(0, after)).size()));
        e->setFocus(Qt::OtherFocusReason);
        numberingState_ = false;
        return;
    }
}

void GeneratorPanel::enterElsewhere(PanelField f)
{
    // Enter in a count field runs OK; in other fields it moves to enterTarget's field, if there is
    // one.
    if (isCountField(f)) {
        ok();
        return;
    }
    if (const auto to = enterTarget(f, texts()))
        focusField(*to);
}

}  // namespace generator
