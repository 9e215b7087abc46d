/*
 * Handles the generator panel's commands: cycling and fixing the three serial ranges, fixing the
 * two wire texts, choosing the count layout, inserting the numbering and line-break marks, and
 * running OK and undo. Each range r has start, middle and end fields, a fixed check box and a mode
 * label, and setRangeMode shows the middle field only in Triple mode. ok() reads every field into
 * a GeneratorFields with fields() and hands it to expandSequence along with the document,
 * registers and undo record. It then writes that structure back with showFields before acting on
 * the outcome, and undo() restores the fields kept in undoRecord_ the same way. The layout can
 * change only while the list is empty; refresh() reapplies it when its button disagrees with the
 * document.
 */
#include "generator/ui/generator_panel.h"

#include "marking_list/list_document.h"
#include "generator/field_rules.h"
#include "generator/generator_undo.h"
#include "generator/numbering_marks.h"
#include "generator/ui/generator_panel_parts.h"
#include "text/marks.h"
#include "text/ui/qt_text.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace generator {

using marking_list::CountBoxMode;
using namespace panel_parts;

// ---- range modes and fixed flags -------------------------------------------------------

void GeneratorPanel::cycleRangeMode(int r)
{
    // A fixed range keeps its mode; its fixed box must be unchecked before the mode label can
    // cycle it.
    if (rangeFixed_[r]->isChecked())
        return;
    setRangeMode(r, nextRangeMode(modes_[r]));
    // Only when the cycle lands on Span does focus move to the start field; the other modes leave
    // focus where it was.
    if (modes_[r] == RangeMode::Span)
        focusField(startOf(r));
}

// Triple shows the middle field in place of the mode label. Any other mode empties the middle
// field before hiding it, so a later switch back to Triple starts from an empty middle. The label
// then shows ～ for Span and nothing for the remaining modes.
void GeneratorPanel::setRangeMode(int r, RangeMode mode)
{
    modes_[r] = mode;
    QLineEdit* middle = field(middleOf(r));
    if (mode == RangeMode::Triple) {
        modeLabels_[r]->hide();
        middle->show();
        return;
    }
    middle->clear();
    middle->hide();
    modeLabels_[r]->setText(mode == RangeMode::Span ? u("～") : QString());
    modeLabels_[r]->show();
}

// Alt pressed and released on its own. In a range field it cycles that range's mode; anywhere else
// it sends focus to the wire text and, outside string insert mode, asks the grid's row cursor to
// follow.
void GeneratorPanel::altAlone()
{
    const auto f = focusedField();
    if (f && isRangeField(*f)) {
        cycleRangeMode(*rangeOf(*f));
        return;
    }
    focusWireText();
    if (!document_.stringInsertMode)
        Q_EMIT rowCursorFollowRequested();
}

void GeneratorPanel::rangeFixToggled(int r, bool checked)
{
    const std::array<F, 3> parts{startOf(r), middleOf(r), endOf(r)};
    // A range can be fixed only when rangeFilled accepts its start and end. Otherwise the box is
    // unchecked again with its signals blocked, so unchecking it emits no second toggled signal.
    if (checked && !rangeFilled(bytes(startOf(r)), bytes(endOf(r)))) {
        const QSignalBlocker block(rangeFixed_[r]);
        rangeFixed_[r]->setChecked(false);
        return;
    }
    // Fixing makes all three fields read-only, and unfixing also empties them; paint() runs on
    // each so its look follows the new state.
    for (F f : parts) {
        field(f)->setReadOnly(checked);
        if (!checked)
            field(f)->clear();
        paint(f);
    }
    focusWireText();
}

void GeneratorPanel::wireFixToggled(int w, bool checked)
{
    const F self = w == 0 ? F::Wire1 : F::Wire2;
    const F other = w == 0 ? F::Wire2 : F::Wire1;
    // canFixWireText judges this wire's text together with whether the other wire is already
    // fixed; a refusal resets the box without emitting toggled.
    if (checked && !canFixWireText(bytes(self), wireFixed_[1 - w]->isChecked())) {
        const QSignalBlocker block(wireFixed_[w]);
        wireFixed_[w]->setChecked(false);
        return;
    }
    field(self)->setReadOnly(checked);
    // After fixing, focus jumps to the other wire field.
    if (checked) {
        paint(self);
        focusField(other);
        return;
    }
    // Unfixing wire 2 empties it only while wire 1 is not fixed; unfixing wire 1 never empties it.
    if (w == 1 && !wireFixed_[0]->isChecked())
        field(self)->clear();
    paint(self);
    // Unfixing wire 1 puts focus back in wire 1 itself; unfixing wire 2 hands focus to
    // focusWireText().
    if (w == 0)
        focusField(F::Wire1);
    else
        focusWireText();
}

void GeneratorPanel::toggleFixOfFocusedField()
{
    const auto f = focusedField();
    if (!f)
        return;
    if (const auto r = rangeOf(*f)) {
        // A middle field has no fix of its own, so the key does nothing there; in a start or end
        // field it toggles the range's box.
        if (*f != middleOf(*r))
            rangeFixed_[*r]->toggle();
        return;
    }
    if (*f == F::Wire1)
        wireFixed_[0]->toggle();
    else if (*f == F::Wire2)
        wireFixed_[1]->toggle();
}

void GeneratorPanel::updateSerialFirstPriority()
{
    std::array<bool, 3> filled{};
    for (int r = 0; r < 3; ++r)
        filled[r] = rangeFilled(bytes(startOf(r)), bytes(endOf(r)));
    // The box is shown or hidden from which of the three ranges have both start and end filled;
    // serialFirstPriorityVisible holds the rule.
    serialFirstPriority_->setVisible(serialFirstPriorityVisible(filled));
}

void GeneratorPanel::updateWireInputMethod()
{
    const std::string combined = bytes(F::Wire1) + bytes(F::Wire2);
    // Both wire fields share one setting: as soon as either holds a bracket mark or a '|'
    // line-break mark, input-method composition is turned off in both, and it comes back once
    // neither has any.
    const bool marks = hasAnyBracket(combined) || combined.find('|') != std::string::npos;
    for (F w : {F::Wire1, F::Wire2})
        field(w)->setAttribute(Qt::WA_InputMethodEnabled, !marks);
}

// ---- count layouts -------------------------------------------------------------------

void GeneratorPanel::chooseLayout(CountBoxMode mode)
{
    // Once the list has rows the layout is locked, and the click only brings the buttons back in
    // line with the document through refresh().
    if (!document_.list.isEmpty()) {
        refresh();
        return;
    }
    // Count1 is emptied for every layout except Text; Count2 and Count3 are emptied only for
    // ThreeBox.
    if (mode != CountBoxMode::Text)
        field(F::Count1)->clear();
    if (mode == CountBoxMode::ThreeBox) {
        field(F::Count2)->clear();
        field(F::Count3)->clear();
    }
    // The document takes the layout first, because applyLayout reads it from there.
    document_.list.setLayout(mode);
    applyLayout();
    Q_EMIT layoutChosen(mode);
    focusWireText();
}

void GeneratorPanel::applyLayout()
{
    const CountBoxMode mode = document_.list.layout();
    layoutButton(mode)->setChecked(true);
    const bool three = mode == CountBoxMode::ThreeBox;
    const bool textLayout = mode == CountBoxMode::Text;
    QLineEdit* count1 = field(F::Count1);
    // 32767 characters for Text, two digits per box in ThreeBox, three digits for the single
    // count.
    count1->setMaxLength(textLayout ? 32767 : three ? 2 : 3);
    // Free text in the TEXT layout may be Japanese; counts are digits only.
    count1->setAttribute(Qt::WA_InputMethodEnabled, textLayout);
    // Two digits in 3BOX: the three counts keep to that, so the wire texts keep their room.
    for (F c : {F::Count1, F::Count2, F::Count3})
        field(c)->setFixedWidth(three ? 26 : 34);
    field(F::Count2)->setVisible(three);
    field(F::Count3)->setVisible(three);
    countLabels_[1]->setVisible(three);
    countLabels_[2]->setVisible(three);
    // In ThreeBox each of the three labels shows its wire size label, and the grid's column header
    // k gets the same text with a leading space.
    if (three) {
        for (int k = 0; k < 3; ++k) {
            countLabels_[k]->setText(wireSizeLabels_[k]);
            Q_EMIT countColumnHeaderChanged(k, u(" ") + wireSizeLabels_[k]);
        }
    } else {
        countLabels_[0]->setText(textLayout ? u("文字列") : u("個数"));
    }
    // The numbering end field, its label and the mark buttons exist only outside the Text layout.
    for (QWidget* w : std::initializer_list<QWidget*>{field(F::NumberingEnd), numberingEndLabel_,
                                                      openMark_, closeMark_, lineBreak_})
        w->setVisible(!textLayout);
    // The accessible names are built from the label texts just set, so this call has to come last.
    nameCountFields();
}

// A count field is named by the label above it; in 3BOX the label is a wire size.
void GeneratorPanel::nameCountFields()
{
    // In ThreeBox field k is named 個数 plus its own label; in the other layouts all three take
    // Count1's label text.
    const bool three = document_.list.layout() == CountBoxMode::ThreeBox;
    for (int k = 0; k < 3; ++k)
        field(static_cast<F>(idx(F::Count1) + k))
            ->setAccessibleName(three ? u("個数 ") + countLabels_[k]->text()
                                      : countLabels_[0]->text());
}

void GeneratorPanel::setWireSizeLabel(int k, const QString& t)
{
    // The label is cut to four characters and stored even outside ThreeBox, so applyLayout shows
    // it when ThreeBox is chosen later.
    wireSizeLabels_.at(k) = t.left(4);
    if (document_.list.layout() != CountBoxMode::ThreeBox)
        return;
    countLabels_[k]->setText(wireSizeLabels_[k]);
    nameCountFields();
    Q_EMIT countColumnHeaderChanged(k, u(" ") + wireSizeLabels_[k]);
}

void GeneratorPanel::refresh()
{
    // The layout selector is visible only while the list is empty, and the undo button follows the
    // history's own rule.
    layoutSelector_->setVisible(document_.list.isEmpty());
    undo_->setVisible(document_.history.generatorUndoVisible());
    // applyLayout runs only when the button for the document's layout is not checked, that is when
    // the panel and the document disagree.
    if (layoutButton(document_.list.layout())->isChecked() == false)
        applyLayout();
}

// ---- marks ---------------------------------------------------------------------------

void GeneratorPanel::openMark()
{
    const auto f = focusedField();
    const bool wireFocused = f && isWireText(*f);
    // countedText sees the caret position only for the focused wire field and 0 for the other one;
    // openBracketOutcome then decides from full-width mode, wire focus and the two counted texts
    // together.
    const auto counted = [&](F w) {
        const bool focused = f == w;
        return std::string(countedText(bytes(w), focused, focused ? caretBytes(w) : 0));
    };
    const std::string combined = counted(F::Wire1) + counted(F::Wire2);
    switch (openBracketOutcome(document_.fullWidthMode, wireFocused, combined)) {
    case MarkOutcome::RefusedListFullWidth: message(kOpenListFullWidth); return;
    case MarkOutcome::RefusedFieldFullWidth: message(kOpenFieldFullWidth); return;
    case MarkOutcome::Nothing: return;
    case MarkOutcome::Insert: break;
    }
    // Once the open mark is inserted, the panel is in the numbering state, and
    // updateWireInputMethod turns composition off because a bracket is now present.
    field(*f)->insert(text::toQString(text::marks::open()));
    numberingState_ = true;
    updateWireInputMethod();
}

void GeneratorPanel::closeMark()
{
    // Closing is refused outright while the list is in full-width mode.
    if (document_.fullWidthMode) {
        message(kCloseListFullWidth);
        return;
    }
    for (F w : {F::Wire1, F::Wire2}) {
        // Only the focused wire field can take the close mark, and only where canCloseBracket
        // allows it at the caret; focus then goes to the numbering end field for the end value.
        if (!field(w)->hasFocus() || !canCloseBracket(bytes(w), caretBytes(w)))
            continue;
        field(w)->insert(text::toQString(text::marks::close()));
        focusField(F::NumberingEnd);
        return;
    }
}

void GeneratorPanel::lineBreakMark()
{
    const auto f = focusedField();
    LineBreakContext c;
    c.listFullWidth = document_.fullWidthMode;
    // focusedWire is 1 or 2 for the wire fields and 0 otherwise; caret stays 0 when no wire field
    // is focused.
    c.focusedWire = f == F::Wire1 ? 1 : f == F::Wire2 ? 2 : 0;
    const std::string w1 = bytes(F::Wire1);
    const std::string w2 = bytes(F::Wire2);
    const std::string r2s = bytes(F::Start2);
    const std::string r2e = bytes(F::End2);
    c.wire1 = w1;
    c.wire2 = w2;
    c.caret = c.focusedWire ? caretBytes(*f) : 0;
    c.range1Filled = rangeFilled(bytes(F::Start1), bytes(F::End1));
    c.range2Start = r2s;
    c.range2End = r2e;
    switch (lineBreakOutcome(c)) {
    case MarkOutcome::RefusedListFullWidth: message(kLineBreakListFullWidth); return;
    case MarkOutcome::RefusedFieldFullWidth: message(kLineBreakFieldFullWidth); return;
    case MarkOutcome::Nothing: return;
    case MarkOutcome::Insert: break;
    }
    field(*f)->insert(u("|"));
    updateWireInputMethod();
}

void GeneratorPanel::pressNumberingKey()
{
    if (document_.list.layout() == CountBoxMode::Text)
        return;  // the mark buttons are hidden in the TEXT layout
    const std::string combined = bytes(F::Wire1) + bytes(F::Wire2);
    // The one numbering key alternates: if either wire text already holds an open bracket it
    // closes, otherwise it opens.
    if (findBrackets(combined).hasOpen())
        closeMark();
    else
        openMark();
}

void GeneratorPanel::pressLineBreakKey()
{
    if (document_.list.layout() == CountBoxMode::Text)
        return;
    // A line break needs text in at least one wire field.
    if (!field(F::Wire1)->text().isEmpty() || !field(F::Wire2)->text().isEmpty())
        lineBreakMark();
}

// ---- commands ------------------------------------------------------------------------

void GeneratorPanel::quickCount(int n)
{
    const auto f = focusedField();
    // Works only from a range or wire field. Count1 takes n and OK runs at once, so Alt+3 pressed
    // in wire 1 generates with a count of 3.
    if (!f || !(isRangeField(*f) || isWireText(*f)))
        return;
    field(F::Count1)->setText(QString::number(n));
    ok();
}

void GeneratorPanel::pressClear()
{
    for (int r = 0; r < 3; ++r) {
        // The fixed boxes are unchecked with their signals blocked, so clearing emits no toggled
        // signal for them. Every range goes back to Span.
        const QSignalBlocker block(rangeFixed_[r]);
        rangeFixed_[r]->setChecked(false);
        for (F f : {startOf(r), middleOf(r), endOf(r)}) {
            field(f)->setReadOnly(false);
            field(f)->clear();
        }
        setRangeMode(r, RangeMode::Span);
    }
    for (int w = 0; w < 2; ++w) {
        const QSignalBlocker block(wireFixed_[w]);
        wireFixed_[w]->setChecked(false);
        field(w == 0 ? F::Wire1 : F::Wire2)->setReadOnly(false);
    }
    field(F::Wire1)->clear();
    field(F::Wire2)->clear();
    // Count1 and the numbering end keep their text; Count2 and Count3 are cleared only in
    // ThreeBox.
    if (document_.list.layout() == CountBoxMode::ThreeBox) {
        field(F::Count2)->clear();
        field(F::Count3)->clear();
    }
    // Indices of fields_ are taken as PanelField values, so every field is repainted.
    for (size_t i = 0; i < fields_.size(); ++i)
        paint(static_cast<F>(i));
    focusField(F::Wire1);
}

bool GeneratorPanel::pressUndoIfVisible()
{
    // Returns whether undo actually ran, so a caller can tell when the key was not used.
    if (!document_.history.generatorUndoVisible())
        return false;
    undo();
    return true;
}

void GeneratorPanel::setGridPositionSource(std::function<GridPosition()> source)
{
    // ok() and undo() fall back to a default GridPosition while no source is set.
    gridPosition_ = std::move(source);
}

GeneratorFields GeneratorPanel::fields() const
{
    GeneratorFields g;
    for (int r = 0; r < 3; ++r) {
        SerialRange& range = g.ranges[r];
        range.start = bytes(startOf(r));
        // The middle text is reported only in Triple mode and is empty otherwise.
        range.middle = modes_[r] == RangeMode::Triple ? bytes(middleOf(r)) : std::string();
        range.end = bytes(endOf(r));
        range.mode = modes_[r];
        range.fixed = rangeFixed_[r]->isChecked();
    }
    g.wireTexts = {bytes(F::Wire1), bytes(F::Wire2)};
    g.wireFixed = {wireFixed_[0]->isChecked(), wireFixed_[1]->isChecked()};
    g.counts = {bytes(F::Count1), bytes(F::Count2), bytes(F::Count3)};
    g.numberingEnd = bytes(F::NumberingEnd);
    // isHidden reports the box's own hidden flag, so the state is kept even while the panel itself
    // is not visible.
    g.serialFirstPriorityShown = !serialFirstPriority_->isHidden();
    g.serialFirstPriority = serialFirstPriority_->isChecked();
    return g;
}

void GeneratorPanel::showFields(const GeneratorFields& g)
{
    for (int r = 0; r < 3; ++r) {
        const SerialRange& range = g.ranges[r];
        // The mode is set before the texts, because setRangeMode empties the middle field for
        // every mode except Triple; the middle text is written only in Triple.
        setRangeMode(r, range.mode);
        field(startOf(r))->setText(text::toQString(range.start));
        field(endOf(r))->setText(text::toQString(range.end));
        if (range.mode == RangeMode::Triple)
            field(middleOf(r))->setText(text::toQString(range.middle));
    }
    field(F::Wire1)->setText(text::toQString(g.wireTexts[0]));
    field(F::Wire2)->setText(text::toQString(g.wireTexts[1]));
    field(F::Count1)->setText(text::toQString(g.counts[0]));
    field(F::Count2)->setText(text::toQString(g.counts[1]));
    field(F::Count3)->setText(text::toQString(g.counts[2]));
    field(F::NumberingEnd)->setText(text::toQString(g.numberingEnd));
    // The texts' change rule for "連番前優先" has run; OK and "取消" decide it themselves.
    serialFirstPriority_->setVisible(g.serialFirstPriorityShown);
    serialFirstPriority_->setChecked(g.serialFirstPriority);
    // The new texts may add or remove marks, so the input-method setting is worked out again.
    updateWireInputMethod();
}

void GeneratorPanel::ok()
{
    // Emitted before anything else; PresetPanel closes its settings on this signal.
    Q_EMIT okStarting();
    const GridPosition grid = gridPosition_ ? gridPosition_() : GridPosition{};
    ExpansionContext context;
    context.insertionRow = insertionRowFor(document_, grid.rowCursorTimerRunning, grid.selectionTop);
    context.topVisibleRow = grid.topVisibleRow;
    GeneratorFields g = fields();
    // g goes in and is then shown back in the fields, so whatever expandSequence left in it
    // appears in the panel.
    const ExpansionResult result = expandSequence(document_, registers_, g, undoRecord_, context);
    showFields(g);
    switch (result.outcome) {
    // Focus goes to the end field of the range whose start equals its end. Returning early here
    // skips refresh and the move to the wire text.
    case ExpansionOutcome::StartEqualsEnd:
        focusField(endOf(result.rangeWithEqualEnds));
        return;
    case ExpansionOutcome::ListAlreadyFull:
        message(kListAlreadyFull);
        return;
    case ExpansionOutcome::ListBecameFull:
        message(kListBecameFull);
        // A list that has just become full still moves the grid like a normal generation, after
        // its message.
        [[fallthrough]];
    case ExpansionOutcome::Generated:
        Q_EMIT gridMoved(result.topVisibleRow, result.nextInsertionRow);
        break;
    case ExpansionOutcome::NothingToGenerate: break;
    }
    refresh();
    // The numbering state after OK is the one expandSequence reports, not the state from before it
    // ran.
    numberingState_ = result.numberingState;
    focusWireText();
    if (!document_.stringInsertMode)
        Q_EMIT rowCursorFollowRequested();
}

void GeneratorPanel::undo()
{
    if (!document_.history.generatorUndoVisible())
        return;
    const GridPosition grid = gridPosition_ ? gridPosition_() : GridPosition{};
    const GeneratorUndoResult result = undoGeneration(document_, undoRecord_, grid.topVisibleRow);
    GeneratorFields g = undoRecord_.fields;
    // A state of 1 gives a shown but unchecked box and 2 a shown, checked one; anything below 1
    // hides the box.
    g.serialFirstPriorityShown = undoRecord_.serialFirstPriorityState >= 1;
    g.serialFirstPriority = undoRecord_.serialFirstPriorityState == 2;
    showFields(g);
    refresh();
    Q_EMIT gridMoved(result.topVisibleRow, result.selectRow);
    focusWireText();
}

}  // namespace generator
