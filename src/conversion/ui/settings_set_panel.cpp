/*
 * Builds one settings set's panel: caption, work-mode buttons, the eight main boxes, the
 * replacement switch with its two target, index and replacement groups, and, by set number, the
 * next-set switch, the copy button and the full-width tools. The panel reads its boxes into a
 * SettingsSet and writes one back; each change of mode or switch re-runs applyMode or
 * applyReplacementSwitch to show the boxes and labels that fit. An event filter on every box
 * handles Enter and the arrows, refused keys, the editing colour and the checks as a box is left.
 * Moves to the next set or the conversion button go out as signals.
 */
#include "conversion/ui/settings_set_panel.h"

#include "conversion/field_rules.h"
#include "conversion/set_navigation.h"
#include "conversion/sets_layout.h"
#include "conversion/ui/conversion_messages.h"
#include "conversion/ui/full_width_tools.h"
#include "conversion/ui/set_box_validator.h"
#include "platform/dialogs.h"
#include "platform/qt/event_filters.h"
#include "text/ui/editing_colour.h"
#include "text/ui/qt_text.h"
#include "text/ui/typed_key.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>

namespace conversion::ui {

namespace {

using F = SetField;
using M = ConversionMode;

// Turns the UTF-8 literals of this file into QString.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

const char* const kColumnHint = "列を指定します（ここにA(1)からCV(100)まで入力できます)";

// Indexed by the ConversionMode value: buildModes gives button i the id i, and changeMode casts
// the id back.
constexpr std::array kModeCaptions{"一列のみ連続", "複数列を連続（エリマキ）",
                                   "複数列を一行に（ケーブル№）", "線番・記銘板等"};
constexpr std::array kModeHints{
    "”一列のみ連続”はエクセルシートの１列を指定行変換します",
    "”複数列を連続”は２列～４列を指定行変換します（エリマキ等）",
    "”複数列を一行に”はデータ列、長さ列、工番等を一行に指定行変換します",
    "”線番、記銘板等”は線番列、個数列、連番列を指定行変換します",
};
// Indexed by number_ - 1, so sets 1 to 3.
constexpr std::array kSetCaptions{"設定１", "設定２", "設定３"};

// The label of each box as the mode shows it (the boxes a mode hides keep their text).
const char* labelFor(M mode, F field)
{
    switch (field) {
    case F::Column1:
        // Column 1 has three labels: one for CableLine, one for WireAndPlate and one for every
        // other mode.
        return mode == M::CableLine ? "ｹｰﾌﾞﾙ№列" : mode == M::WireAndPlate ? "線番列" : "列一番目";
    case F::Column2: return mode == M::CableLine ? "長さ列(未入力可)" : "列二番目";
    case F::Column3:
        return mode == M::CableLine      ? "備考欄(未入力可)"
               : mode == M::ColumnSeries ? "列三番目(未入力可)"
                                         : "列三番目";
    case F::Column4: return "列四番目(未入力可)";
    case F::RowStart: return "行始め";
    case F::RowEnd: return "行終わり";
    case F::Count: return mode == M::WireAndPlate ? "個数列" : "個数";
    case F::Numbering: return "連番列(未入力可)";
    case F::FirstTarget:
    case F::SecondTarget: return "置換前文字(列)";
    case F::FirstReplacement:
    case F::SecondReplacement: return "置換文字(列)";
    case F::FirstIndex:
    case F::SecondIndex: return "対象文字(列)が複数時";
    }
    // Only reached for a value outside the listed fields.
    return "";
}

// Set 1's hints, which follow the mode for the count and column 3.
const char* hintFor(M mode, F field)
{
    switch (field) {
    case F::Column1:
    case F::Column2:
    case F::Column4:
    case F::Numbering: return kColumnHint;
    case F::Column3: return mode == M::CableLine ? "コメント等入力できます" : kColumnHint;
    case F::RowStart: return "始行を入力します";
    case F::RowEnd: return "終行を入力します";
    // In WireAndPlate the count names a column, so it gets the column hint.
    case F::Count: return mode == M::WireAndPlate ? kColumnHint : "999個まで入力できます";
    case F::FirstTarget: return "指定列行内の対象文字（列）を入力します";
    case F::FirstReplacement:
    case F::SecondReplacement: return "置換える文字（列）を入力します";
    case F::FirstIndex: return "対象文字（列）が一行内に複数ある時に指定します";
    case F::SecondTarget:
        return "指定列行内の対象文字（列）を入力します（上で置換えた文字（列）も対象にできます）";
    case F::SecondIndex:
        return "対象文字（列）が一行内に複数ある時に指定します（上で置換えた文字（列）も対象にできます）";
    }
    return "";
}

// Their order is both their row order in the grid and the order applyMode walks.
constexpr std::array kMainFields{F::Column1, F::Column2,  F::Column3, F::Column4,
                                 F::RowStart, F::RowEnd, F::Count,   F::Numbering};

}  // namespace

SettingsSetPanel::SettingsSetPanel(int number, platform::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), number_(number), dialogs_(dialogs)
{
    // Every panel has the same fixed width, so the sets line up side by side.
    setFixedWidth(kSetPanelWidth);
    setAutoFillBackground(false);
    build();
    // The layout must exist before the minimum height is taken, as sizeHint comes from it.
    layOut();
    // Tall enough for every box of every mode with the replacement shown, so that the panel
    // never squeezes its rows.
    setMinimumHeight(sizeHint().height());
    // Hiding the tools and applying the mode come after the height is taken, so the height still
    // counts every box and the tools.
    fullWidthTools_->setToolsShown(false);
    applyMode();
    applyReplacementSwitch();
    applyHints();
}

SettingsSetPanel::~SettingsSetPanel()
{
    // Takes out the filters this panel installed on its boxes as it is destroyed.
    platform::qt::removeEventFiltersOfTree(this);
}

void SettingsSetPanel::build()
{
    // number_ is expected to be 1 to 3; at() throws on any other number.
    caption_ = new QLabel(u(kSetCaptions.at(static_cast<size_t>(number_ - 1))), this);
    // Box i belongs to the SetField whose value is i, so boxes_, labels_ and editing_ share the
    // enum's order.
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const auto field = static_cast<F>(i);
        QLineEdit* box = new QLineEdit(this);
        boxes_[i] = box;
        labels_[i] = new QLabel(u(labelFor(mode_, field)), this);
        labels_[i]->setBuddy(box);
        // The accessible name joins the set caption and the field label.
        box->setAccessibleName(caption_->text() + u(" ") + labels_[i]->text());
        // A field with no positive length limit keeps the box's default.
        if (const int most = maxLength(field); most > 0)
            box->setMaxLength(most);
        // The rule lambda reads mode_ at every validation, so a mode change applies at once
        // without new validators; the box owns its validator.
        box->setValidator(new SetBoxValidator([this, field] { return keyRule(mode_, field); }, box));
        box->installEventFilter(this);
    }
    // Taken before any box is painted, so paint can always return a box to it.
    normalPalette_ = boxes_[0]->palette();
    for (F field : {F::FirstIndex, F::SecondIndex})
        box(field)->setFixedWidth(24);
    buildModes();
    buildReplacement();
    // Only sets 1 and 2 have a next set to switch on and only sets 2 and 3 a set to copy from;
    // layOut checks these pointers for null.
    if (number_ == 1 || number_ == 2) {
        nextSet_ = new QCheckBox(number_ == 1 ? u("設定２を使用") : u("設定３を使用"), this);
    }
    if (number_ == 2 || number_ == 3) {
        copy_ = new QPushButton(number_ == 2 ? u("設定1をコピー") : u("設定2をコピー"), this);
        // The copy button never takes focus, so Enter and the arrows never land on it.
        copy_->setFocusPolicy(Qt::NoFocus);
    }
    // Only set 1's tools carry hints.
    fullWidthTools_ = new FullWidthTools(number_ == 1, this);
}

void SettingsSetPanel::buildModes()
{
    modeCaption_ = new QLabel(u("ワークモード"), this);
    auto* group = new QButtonGroup(this);
    for (size_t i = 0; i < modeButtons_.size(); ++i) {
        modeButtons_[i] = new QRadioButton(u(kModeCaptions[i]), this);
        // The button id is the mode's value, which changeMode casts back.
        group->addButton(modeButtons_[i], static_cast<int>(i));
    }
    modeButtons_[static_cast<size_t>(mode_)]->setChecked(true);
    // idClicked comes only from a user's click, not from setChecked, so showSettings and
    // changeMode checking a button do not re-enter changeMode.
    connect(group, &QButtonGroup::idClicked, this,
            [this](int id) { changeMode(static_cast<M>(id)); });
}

void SettingsSetPanel::buildReplacement()
{
    replacement_ = new QCheckBox(u("文字(列)の置換をする"), this);
    // Reacts to clicked rather than toggled, so switchReplacementOff and showSettings change the
    // switch without moving the focus.
    connect(replacement_, &QCheckBox::clicked, this, [this](bool on) {
        applyReplacementSwitch();
        if (on)
            focusBox(F::FirstTarget);
    });
    secondPairCaption_ = new QLabel(u("↓ 同時に2カ所置換時入力 ↓"), this);
    for (auto& suffix : indexSuffix_)
        suffix = new QLabel(u("番目"), this);
}

void SettingsSetPanel::layOut()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    int row = 0;
    // Each row is taken in turn by incrementing row; the captions and mode buttons span both
    // columns.
    grid->addWidget(caption_, row++, 0, 1, 2);
    grid->addWidget(modeCaption_, row++, 0, 1, 2);
    for (QRadioButton* b : modeButtons_)
        grid->addWidget(b, row++, 0, 1, 2);
    for (F field : kMainFields) {
        grid->addWidget(label(field), row, 0);
        grid->addWidget(box(field), row++, 1);
    }
    // Right below the boxes of the range they search, where the run leaves the user's eye.
    grid->addWidget(fullWidthTools_, row++, 0, 1, 2);
    grid->addWidget(replacement_, row++, 0, 1, 2);
    // The lambda captures row by reference, so each pair continues where the rows before it ended.
    const auto addPair = [&](F target, F index, F replacement, QLabel* suffix) {
        grid->addWidget(label(target), row++, 0, 1, 2);
        grid->addWidget(box(target), row++, 0, 1, 2);
        auto* indexRow = new QHBoxLayout;
        indexRow->addWidget(label(index));
        indexRow->addWidget(box(index));
        indexRow->addWidget(suffix);
        indexRow->addStretch();
        grid->addLayout(indexRow, row++, 0, 1, 2);
        grid->addWidget(label(replacement), row++, 0, 1, 2);
        grid->addWidget(box(replacement), row++, 0, 1, 2);
    };
    addPair(F::FirstTarget, F::FirstIndex, F::FirstReplacement, indexSuffix_[0]);
    grid->addWidget(secondPairCaption_, row++, 0, 1, 2);
    addPair(F::SecondTarget, F::SecondIndex, F::SecondReplacement, indexSuffix_[1]);
    if (nextSet_)
        grid->addWidget(nextSet_, row++, 0, 1, 2);
    if (copy_)
        grid->addWidget(copy_, row++, 0, 1, 2);
    // Spare height stays below the controls.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
    // The last row takes all spare height.
    grid->setRowStretch(row, 1);
}

// ---- Settings ------------------------------------------------------------------------

QString SettingsSetPanel::text(SetField field) const
{
    return box(field)->text();
}

// Empty when the box's text does not convert to CP932.
std::string SettingsSetPanel::bytes(SetField field) const
{
    // The validators keep every box to CP932 text.
    return text::fromQString(text(field)).value_or(std::string());
}

// Reads every box, hidden ones included, so a box the mode hides keeps its text in the set.
SettingsSet SettingsSetPanel::settings() const
{
    SettingsSet set;
    set.mode = mode_;
    set.column1 = bytes(F::Column1);
    set.column2 = bytes(F::Column2);
    set.column3 = bytes(F::Column3);
    set.column4 = bytes(F::Column4);
    set.rowStart = bytes(F::RowStart);
    set.rowEnd = bytes(F::RowEnd);
    set.count = bytes(F::Count);
    set.numbering = bytes(F::Numbering);
    set.replacementOn = replacement_->isChecked();
    set.first = {bytes(F::FirstTarget), bytes(F::FirstReplacement), bytes(F::FirstIndex)};
    set.second = {bytes(F::SecondTarget), bytes(F::SecondReplacement), bytes(F::SecondIndex)};
    return set;
}

// Texts go in before applyMode, which reads them back through settings() to decide what shows; no
// modeChanged is emitted here.
void SettingsSetPanel::showSettings(const SettingsSet& set)
{
    mode_ = set.mode;
    modeButtons_[static_cast<size_t>(mode_)]->setChecked(true);
    for (size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(text::toQString(fieldText(set, static_cast<F>(i))));
    replacement_->setChecked(set.replacementOn);
    applyMode();
    applyReplacementSwitch();
}

// conversion::changeMode may rewrite the count for the new mode; only the count box is written
// back, the others keep their text.
void SettingsSetPanel::changeMode(ConversionMode mode)
{
    SettingsSet set = settings();
    conversion::changeMode(set, mode);
    // mode_ must change before applyMode, which reads it through settings() and labelFor.
    mode_ = mode;
    modeButtons_[static_cast<size_t>(mode_)]->setChecked(true);
    box(F::Count)->setText(text::toQString(set.count));
    applyMode();
    // Emitted after applyMode, so listeners find the panel already in its new mode.
    Q_EMIT modeChanged(mode);
    focusBox(F::Column1);
}

// Listeners hear of a mode change only when the copy brought a different mode.
void SettingsSetPanel::copyFrom(const SettingsSet& source)
{
    SettingsSet target = settings();
    const bool modeDiffers = target.mode != source.mode;
    copySettings(source, target);
    showSettings(target);
    if (modeDiffers)
        Q_EMIT modeChanged(target.mode);
    focusBox(F::Column1);
}

// Empties the boxes only; the mode and the replacement switch stay.
void SettingsSetPanel::clearTexts()
{
    for (QLineEdit* b : boxes_)
        b->clear();
}

void SettingsSetPanel::switchReplacementOff()
{
    // setChecked does not emit clicked, so the focus stays where it is.
    replacement_->setChecked(false);
    applyReplacementSwitch();
}

void SettingsSetPanel::applyMode()
{
    // The set is read once; fieldShown decides each main field from the whole set.
    const SettingsSet set = settings();
    for (F field : kMainFields) {
        const bool shown = fieldShown(set, field);
        box(field)->setVisible(shown);
        label(field)->setVisible(shown);
        // Labels are updated even for boxes that stay hidden, so they are right when the mode
        // shows them.
        label(field)->setText(u(labelFor(mode_, field)));
    }
    // Japanese goes only into the boxes that take any text: column 3 holds the remarks in
    // CableLine and a column elsewhere.
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const bool anyText = keyRule(mode_, static_cast<F>(i)) == KeyRule::Any;
        // Boxes with any other rule keep the input method off and ask for Latin input only.
        boxes_[i]->setAttribute(Qt::WA_InputMethodEnabled, anyText);
        boxes_[i]->setInputMethodHints(anyText ? Qt::ImhNone : Qt::ImhLatinOnly);
    }
    applyHints();
}

void SettingsSetPanel::applyReplacementSwitch()
{
    // Only the six replacement fields, their suffixes and the second caption follow the switch,
    // whatever the mode.
    const bool on = replacement_->isChecked();
    for (F field : {F::FirstTarget, F::FirstReplacement, F::FirstIndex, F::SecondTarget,
                    F::SecondReplacement, F::SecondIndex}) {
        box(field)->setVisible(on);
        label(field)->setVisible(on);
    }
    for (QLabel* suffix : indexSuffix_)
        suffix->setVisible(on);
    secondPairCaption_->setVisible(on);
}

void SettingsSetPanel::applyHints()
{
    // Only set 1 carries hints; the other sets keep none.
    if (number_ != 1)
        return;
    for (size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setToolTip(u(hintFor(mode_, static_cast<F>(i))));
    for (size_t i = 0; i < modeButtons_.size(); ++i)
        modeButtons_[i]->setToolTip(u(kModeHints[i]));
    replacement_->setToolTip(u("エクセルの指定列行の文字（列）を置換えて変換します"));
}

// ---- Focus and the editing colour ----------------------------------------------------

void SettingsSetPanel::focusBox(SetField field)
{
    QLineEdit* b = box(field);
    b->setFocus(Qt::OtherFocusReason);
    // Selecting the whole text lets the next key replace it.
    b->selectAll();
}

void SettingsSetPanel::paint(SetField field, bool editing)
{
    // editing_ remembers the state per field; the palette is always built from the normal one, so
    // only the base colour changes.
    editing_[index(field)] = editing;
    QPalette p = normalPalette_;
    if (editing)
        p.setColor(QPalette::Base, text::ui::editingColour());
    box(field)->setPalette(p);
}

std::optional<SetField> SettingsSetPanel::editingField() const
{
    // Returns the first visible box still painted as editing; a box the mode has hidden since is
    // passed over.
    for (size_t i = 0; i < editing_.size(); ++i)
        if (editing_[i] && boxes_[i]->isVisible())
            return static_cast<F>(i);
    return std::nullopt;
}

bool SettingsSetPanel::pickUp(const SheetSelection& selection)
{
    // takesPickup decides from the mode and the box being edited; false tells the caller nothing
    // was taken.
    if (!takesPickup(mode_, editingField()))
        return false;
    SettingsSet set = settings();
    conversion::pickUp(set, selection);
    // Only these four boxes are written back from the selection; the others keep their text.
    for (F field : {F::Column1, F::RowStart, F::Count, F::RowEnd})
        box(field)->setText(text::toQString(fieldText(set, field)));
    return true;
}

// ---- Events --------------------------------------------------------------------------

std::optional<SetField> SettingsSetPanel::fieldOf(const QObject* object) const
{
    for (size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i] == object)
            return static_cast<F>(i);
    return std::nullopt;
}

bool SettingsSetPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Events of objects that are not this panel's boxes pass untouched.
    const auto field = fieldOf(watched);
    if (!field)
        return false;
    switch (event->type()) {
    // keyPress's result decides whether the key is eaten.
    case QEvent::KeyPress: return keyPress(*field, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn: paint(*field, true); return false;
    case QEvent::FocusOut:
        focusOut(*field, static_cast<QFocusEvent*>(event)->reason());
        return false;
    case QEvent::MouseButtonRelease:
        // A click anywhere in a box selects its whole text once the button is released.
        box(*field)->selectAll();
        return false;
    default: return false;
    }
}

void SettingsSetPanel::mousePressEvent(QMouseEvent* event)
{
    // A click on the panel's empty area goes to the set's first box.
    focusBox(F::Column1);
    event->accept();
}

bool SettingsSetPanel::keyPress(SetField field, QKeyEvent* key)
{
    const int k = key->key();
    // Down moves on as Enter does, and neither key reaches the box.
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) {
        forward(field);
        return true;  // Enter never goes into a box
    }
    if (k == Qt::Key_Up) {
        // Up is eaten even when backFrom offers no box to go back to.
        if (const auto back = backFrom(settings(), field))
            focusBox(*back);
        return true;
    }
    // Keys that type no text, such as shortcuts, pass on to the box.
    if (!text::ui::typesText(key))
        return false;
    const KeyRule rule = keyRule(mode_, field);
    // The single key's text goes through the validator's own rule; a small letter in a column box
    // passes here and becomes a capital in the validator.
    if (rule == KeyRule::Any || SetBoxValidator::accepted(rule, key->text()))
        return false;
    // Only column boxes explain a refusal; other rules drop the key silently.
    if (rule == KeyRule::ColumnKeys)
        dialogs_.inform(window(), messages::columnKeyRefused());
    return true;
}

void SettingsSetPanel::forward(SetField field)
{
    // nextSetInUse_ decides whether moving on from the set's last box leads to the next set or to
    // the conversion button; no move leaves the focus where it is.
    const auto move = forwardFrom(settings(), field, nextSetInUse_);
    if (!move)
        return;
    switch (move->to) {
    case ForwardMove::To::Field: focusBox(move->field); break;
    case ForwardMove::To::NextSet: Q_EMIT nextSetWanted(); break;
    case ForwardMove::To::ConversionButton: Q_EMIT conversionButtonWanted(); break;
    }
}

void SettingsSetPanel::focusOut(SetField field, Qt::FocusReason reason)
{
    // The program losing the focus (to the spreadsheet, or to a message box) is not the user
    // leaving the box: it keeps the editing colour, which tells the selection pickup where
    // the user was.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // The editing colour goes before the checks; a box that takes the focus back is painted again
    // by its FocusIn.
    paint(field, false);
    QLineEdit* b = box(field);
    // A box the mode hides is not checked.
    if (!b->isVisible())
        return;
    const std::string t = bytes(field);
    LeaveOutcome outcome = LeaveOutcome::Keep;
    // The column check, chosen by the mode, comes first; the count and row checks see the fields
    // it does not take.
    if (const auto columnField = columnFieldOf(mode_, field))
        outcome = leaveColumnBox(t, *columnField);
    else if (field == F::Count)
        outcome = leaveCountBox(t);
    else if (field == F::RowStart)
        outcome = leaveRowStart(t);
    else if (field == F::RowEnd)
        outcome = leaveRowEnd(bytes(F::RowStart), t);
    switch (outcome) {
    case LeaveOutcome::Keep: break;
    case LeaveOutcome::ClearAndStay:
        // The text is cleared and the focus returns to the box, so the user types it again.
        b->clear();
        focusBox(field);
        break;
    case LeaveOutcome::ClearAndGoToRowStart:
        // The end row is cleared and the focus goes to the start row.
        b->clear();
        focusBox(F::RowStart);
        break;
    }
}

}  // namespace conversion::ui
