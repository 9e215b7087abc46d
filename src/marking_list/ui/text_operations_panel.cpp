/*
 * Builds the side-column panel for replacing, inserting and deleting text: three radio buttons
 * switch a stacked widget between three pages of OperationFields. Each page ends in an OK button
 * and a "取消" button. OK, and Enter in the fields wired for it, emit okClicked with the page's
 * Operation. The "取消" buttons emit undoClicked and are enabled together. Fields without a fixed
 * digit set accept whatever cellCharacters_ returns when they validate. replaceInput, insertInput
 * and deleteInput read the fields back through cp932() and number() for the caller to carry out.
 */
#include "marking_list/ui/text_operations_panel.h"

#include "marking_list/ui/operation_field.h"
#include "marking_list/ui/side_column_rows.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace marking_list::ui {

namespace {

// Occurrence fields take one digit, 1 to 5, and position fields one digit, 1 to 9, because
// makeField gives them a maximum length of 1.
const QString kOccurrenceDigits = QStringLiteral("12345");
const QString kPositionDigits = QStringLiteral("123456789");
// Caps the insert keyword and the delete target at 10 characters.
constexpr int kKeywordLength = 10;

QLabel* label(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

// Zero margins keep each page's widgets flush with the panel's own margins.
QVBoxLayout* column(QWidget* page)
{
    auto* c = new QVBoxLayout(page);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(2);
    return c;
}

}  // namespace

TextOperationsPanel::TextOperationsPanel(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);

    auto* choiceRow = new QVBoxLayout;
    choiceRow->setSpacing(0);
    auto* choiceGroup = new QButtonGroup(this);
    const QString choiceTexts[3] = {QStringLiteral("文字（列）の置換"), QStringLiteral("文字（列）の挿入"),
                                    QStringLiteral("文字（列）の削除")};
    for (int i = 0; i < 3; ++i) {
        choices_[i] = new QRadioButton(choiceTexts[i], this);
        choices_[i]->setToolTip(QStringLiteral("グリッド内の選択範囲（列）が対象になります"));
        // Button ids 0 to 2 are the page indexes and the Operation values. operation(),
        // chooseOperation, ok_ and undoButton all rely on the choices, the pages and the enum
        // keeping the same order.
        choiceGroup->addButton(choices_[i], i);
        choiceRow->addWidget(choices_[i]);
    }
    layout->addLayout(choiceRow);

    pages_ = new QStackedWidget(this);
    pages_->addWidget(buildReplacePage());
    pages_->addWidget(buildInsertPage());
    pages_->addWidget(buildDeletePage());
    layout->addWidget(pages_);
    layout->addStretch();

    // Only the button turning on switches the page; the toggle-off of the previous button is
    // ignored.
    connect(choiceGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            pages_->setCurrentIndex(id);
    });
    choices_[0]->setChecked(true);
    // The undo_ list is already filled by the three page builders at this point, so every "取消"
    // button starts disabled.
    setUndoEnabled(false);
}

OperationField* TextOperationsPanel::makeField(const QString& accepted, int maxLength, const QString& hint)
{
    auto* f = new OperationField(this);
    // With no fixed set, the lambda reads cellCharacters_ at each validation, so setCellCharacters
    // takes effect after construction. While it is unset, the set is empty and any convertible
    // text passes.
    if (!accepted.isEmpty())
        f->setAcceptedCharacters(accepted);
    else
        f->setAccepted([this] { return cellCharacters_ ? cellCharacters_() : QString(); });
    if (maxLength > 0)
        f->setMaxLength(maxLength);
    // One-character fields get the narrow fixed width of the side column.
    if (maxLength == 1)
        f->setFixedWidth(kOneCharacterFieldWidth);
    f->setToolTip(hint);
    return f;
}

QPushButton* TextOperationsPanel::makeOk(Operation operation)
{
    auto* b = new QPushButton(QStringLiteral("OK"), this);
    // ok_ is indexed by Operation; okButton reads it back.
    ok_[static_cast<int>(operation)] = b;
    connect(b, &QPushButton::clicked, this, [this, operation] { Q_EMIT okClicked(operation); });
    return b;
}

QPushButton* TextOperationsPanel::makeUndo()
{
    auto* b = new QPushButton(QStringLiteral("取消"), this);
    // The buttons are appended in build order (Replace, Insert, Delete), which undoButton's index
    // by Operation relies on.
    undo_.append(b);
    connect(b, &QPushButton::clicked, this, &TextOperationsPanel::undoClicked);
    return b;
}

QWidget* TextOperationsPanel::buildReplacePage()
{
    auto* page = new QWidget(this);
    replaceTarget_ = makeField({}, 0, QStringLiteral("指定列行内の対象文字（列）を入力します"));
    replaceOccurrence_ = makeField(kOccurrenceDigits, 1, QStringLiteral("対象文字（列）が一行内に複数ある時に指定します"));
    replacement_ = makeField({}, 0, QStringLiteral("置換える文字（列）を入力します"));
    replaceTarget_->setAccessibleName(QStringLiteral("置換前文字（列）"));
    replaceOccurrence_->setAccessibleName(QStringLiteral("対象文字（列）が複数時 番目"));
    replacement_->setAccessibleName(QStringLiteral("置換文字（列）"));
    QVBoxLayout* c = column(page);
    c->addWidget(label(QStringLiteral("置換前文字（列）"), page));
    c->addWidget(replaceTarget_);
    c->addWidget(label(QStringLiteral("対象文字（列）が"), page));
    c->addLayout(leftAlignedRow({label(QStringLiteral("複数時"), page), replaceOccurrence_,
                      label(QStringLiteral("番目"), page)}));
    c->addWidget(label(QStringLiteral("置換文字（列）"), page));
    c->addWidget(replacement_);
    c->addLayout(leftAlignedRow({makeOk(Operation::Replace), makeUndo()}));

    using K = OperationField::Key;
    // Enter and Down on the target are registered with needsText, so while the target is empty
    // they do nothing but are still consumed.
    auto toOccurrence = [this] { replaceOccurrence_->setFocus(); };
    replaceTarget_->onKey(K::Enter, toOccurrence, true);
    replaceTarget_->onKey(K::Down, toOccurrence, true);
    replaceOccurrence_->onKey(K::Enter, [this] { replacement_->setFocus(); });
    replaceOccurrence_->onKey(K::Down, [this] { replacement_->setFocus(); });
    replaceOccurrence_->onKey(K::Up, [this] { replaceTarget_->setFocus(); });
    replacement_->onKey(K::Enter, [this] { Q_EMIT okClicked(Operation::Replace); });
    replacement_->onKey(K::Up, toOccurrence);
    return page;
}

QWidget* TextOperationsPanel::buildInsertPage()
{
    auto* page = new QWidget(this);
    insertText_ = makeField({}, 0);
    insertPosition_ = makeField(kPositionDigits, 1);
    insertKeyword_ = makeField({}, kKeywordLength);
    // An empty Accepted replaces the cell-characters callback that makeField set, leaving only the
    // conversion check.
    insertKeyword_->setAccepted({});  // a keyword is searched, not written: any text
    insertOccurrence_ = makeField(kOccurrenceDigits, 1);
    insertByPosition_ = new QRadioButton(QStringLiteral("文字数で挿入"), page);
    insertByKeyword_ = new QRadioButton(QStringLiteral("キーワードで挿入"), page);
    insertBefore_ = new QRadioButton(QStringLiteral("前に挿入"), page);
    insertAfter_ = new QRadioButton(QStringLiteral("後に挿入"), page);
    // Two separate groups make the way (position or keyword) and the placement (before or after)
    // two independent exclusive pairs.
    auto* way = new QButtonGroup(page);
    way->addButton(insertByPosition_);
    way->addButton(insertByKeyword_);
    auto* placement = new QButtonGroup(page);
    placement->addButton(insertBefore_);
    placement->addButton(insertAfter_);
    positionLabel_ = label(QStringLiteral("文字目"), page);
    keywordOccurrenceLabel_ = label(QStringLiteral("番目"), page);

    insertText_->setAccessibleName(QStringLiteral("挿入文字（列）"));
    insertPosition_->setAccessibleName(QStringLiteral("文字目"));
    insertKeyword_->setAccessibleName(QStringLiteral("キーワード"));
    insertOccurrence_->setAccessibleName(QStringLiteral("番目"));

    // The position and the keyword share a row: one of them is shown at a time.
    QVBoxLayout* c = column(page);
    c->addWidget(label(QStringLiteral("挿入文字（列）"), page));
    c->addWidget(insertText_);
    c->addWidget(insertByPosition_);
    c->addWidget(insertByKeyword_);
    c->addLayout(leftAlignedRow({insertPosition_, positionLabel_, insertKeyword_, insertOccurrence_,
                      keywordOccurrenceLabel_}));
    c->addWidget(insertBefore_);
    c->addWidget(insertAfter_);
    c->addLayout(leftAlignedRow({makeOk(Operation::Insert), makeUndo()}));

    // Only the keyword button is connected: the group is exclusive, so choosing either way toggles
    // it.
    connect(insertByKeyword_, &QRadioButton::toggled, this, [this](bool on) { chooseInsertWay(on); });
    insertByPosition_->setChecked(true);
    insertBefore_->setChecked(true);
    // Checking the position button first toggled nothing on the keyword button, so this call hides
    // the keyword widgets for the start state.
    chooseInsertWay(false);

    using K = OperationField::Key;
    auto ok = [this] { Q_EMIT okClicked(Operation::Insert); };
    insertText_->onKey(K::Enter, ok, true);
    insertText_->onKey(
        K::Down,
        [this] {
            // When the position way is already chosen, focus moves to the position field.
            // Otherwise, checking it makes chooseInsertWay focus that field, if the panel is
            // visible.
            if (insertByPosition_->isChecked())
                insertPosition_->setFocus();
            else
                insertByPosition_->setChecked(true);
        },
        true);
    insertPosition_->onKey(K::Enter, ok);
    // Switching to the keyword way lets chooseInsertWay move focus to the keyword field.
    insertPosition_->onKey(K::Down, [this] { insertByKeyword_->setChecked(true); });
    insertPosition_->onKey(K::Up, [this] { insertText_->setFocus(); });
    insertKeyword_->onKey(K::Enter, ok);
    insertKeyword_->onKey(K::Up, [this] { insertByPosition_->setChecked(true); });
    // Right at the end of the keyword moves on to its occurrence, but only once a keyword is
    // typed.
    insertKeyword_->onKey(K::RightAtEnd, [this] { insertOccurrence_->setFocus(); }, true);
    insertOccurrence_->onKey(K::Enter, ok);
    insertOccurrence_->onKey(K::Up, [this] { insertKeyword_->setFocus(); });
    return page;
}

QWidget* TextOperationsPanel::buildDeletePage()
{
    auto* page = new QWidget(this);
    deleteTarget_ = makeField({}, kKeywordLength);
    deleteOccurrence_ = makeField(kOccurrenceDigits, 1);
    deleteTarget_->setAccessibleName(QStringLiteral("削除文字（列）"));
    deleteOccurrence_->setAccessibleName(QStringLiteral("対象文字（列）が複数時 番目"));
    QVBoxLayout* c = column(page);
    c->addWidget(label(QStringLiteral("削除文字（列）"), page));
    c->addWidget(deleteTarget_);
    c->addWidget(label(QStringLiteral("対象文字（列）が"), page));
    c->addLayout(leftAlignedRow({label(QStringLiteral("複数時"), page), deleteOccurrence_,
                      label(QStringLiteral("番目"), page)}));
    c->addLayout(leftAlignedRow({makeOk(Operation::Delete), makeUndo()}));

    using K = OperationField::Key;
    auto ok = [this] { Q_EMIT okClicked(Operation::Delete); };
    deleteTarget_->onKey(K::Enter, ok);
    deleteTarget_->onKey(K::Down, [this] { deleteOccurrence_->setFocus(); });
    deleteOccurrence_->onKey(K::Enter, ok);
    deleteOccurrence_->onKey(K::Up, [this] { deleteTarget_->setFocus(); });
    return page;
}

void TextOperationsPanel::chooseInsertWay(bool byKeyword)
{
    insertPosition_->setVisible(!byKeyword);
    positionLabel_->setVisible(!byKeyword);
    insertKeyword_->setVisible(byKeyword);
    insertOccurrence_->setVisible(byKeyword);
    keywordOccurrenceLabel_->setVisible(byKeyword);
    // While the panel is hidden, for example during construction, the way is shown without taking
    // focus.
    if (!isVisible())
        return;
    (byKeyword ? insertKeyword_ : insertPosition_)->setFocus();
}

void TextOperationsPanel::setCellCharacters(std::function<QString()> accepted)
{
    cellCharacters_ = std::move(accepted);
}

TextOperationsPanel::Operation TextOperationsPanel::operation() const
{
    // This cast relies on page indexes matching Operation values.
    return static_cast<Operation>(pages_->currentIndex());
}

void TextOperationsPanel::chooseOperation(Operation operation)
{
    choices_[static_cast<int>(operation)]->setChecked(true);
}

TextOperationsPanel::ReplaceInput TextOperationsPanel::replaceInput() const
{
    return {replaceTarget_->cp932(), replaceOccurrence_->number(), replacement_->cp932()};
}

InsertRequest TextOperationsPanel::insertInput() const
{
    InsertRequest r;
    r.text = insertText_->cp932();
    r.byKeyword = insertByKeyword_->isChecked();
    // Both the position and the keyword are read whichever way is chosen; byKeyword tells the
    // caller which one counts. An empty field reads as 0.
    r.position = insertPosition_->number();
    r.keyword = insertKeyword_->cp932();
    r.occurrence = insertOccurrence_->number();
    r.placement = insertAfter_->isChecked() ? Placement::After : Placement::Before;
    return r;
}

TextOperationsPanel::DeleteInput TextOperationsPanel::deleteInput() const
{
    return {deleteTarget_->cp932(), deleteOccurrence_->number()};
}

void TextOperationsPanel::setUndoEnabled(bool enabled)
{
    for (QPushButton* b : undo_)
        b->setEnabled(enabled);
}

bool TextOperationsPanel::isUndoEnabled() const
{
    // All the buttons share one state through setUndoEnabled, so the first stands for all. The
    // constructor has filled undo_ with three buttons.
    return undo_.first()->isEnabled();
}

OperationField* TextOperationsPanel::field(Field which) const
{
    switch (which) {
    case Field::ReplaceTarget: return replaceTarget_;
    case Field::ReplaceOccurrence: return replaceOccurrence_;
    case Field::Replacement: return replacement_;
    case Field::InsertText: return insertText_;
    case Field::InsertPosition: return insertPosition_;
    case Field::InsertKeyword: return insertKeyword_;
    case Field::InsertOccurrence: return insertOccurrence_;
    case Field::DeleteTarget: return deleteTarget_;
    case Field::DeleteOccurrence: return deleteOccurrence_;
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

QPushButton* TextOperationsPanel::okButton(Operation operation) const
{
    return ok_[static_cast<int>(operation)];
}

QPushButton* TextOperationsPanel::undoButton(Operation operation) const
{
    return undo_.at(static_cast<int>(operation));
}

}  // namespace marking_list::ui
