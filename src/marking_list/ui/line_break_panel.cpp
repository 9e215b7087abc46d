/*
 * Builds the bulk line-break panel from OperationFields and two radio groups, which request()
 * reads together into a LineBreakRequest. Switching the way clears the field of the way left
 * behind and focuses the other one. Key bindings move the focus between the fields in a fixed
 * order. Enter in the position, keyword or occurrence field emits okClicked, the same as the OK
 * button. The Undo button starts disabled until setUndoEnabled turns it on.
 */
#include "marking_list/ui/line_break_panel.h"

#include "marking_list/ui/operation_field.h"
#include "marking_list/ui/side_column_rows.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace marking_list::ui {

LineBreakPanel::LineBreakPanel(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* box = new QGroupBox(QStringLiteral("多段改行一括入力"), this);
    box->setToolTip(QStringLiteral("選択セルの文字列が対象になります"));
    outer->addWidget(box);
    outer->addStretch();
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(2);

    const QString digits = QStringLiteral("123456789");
    // One-character fields get the fixed one-character width; the keyword field (up to 10
    // characters) keeps its layout width.
    auto field = [box](const QString& accepted, int maxLength) {
        auto* f = new OperationField(box);
        f->setAcceptedCharacters(accepted);
        f->setMaxLength(maxLength);
        if (maxLength == 1)
            f->setFixedWidth(kOneCharacterFieldWidth);
        return f;
    };
    minLength_ = field(digits, 1);
    position_ = field(digits, 1);
    // An empty accepted set is passed for the keyword; what that admits is up to OperationField.
    keyword_ = field({}, 10);
    occurrence_ = field(QStringLiteral("12345"), 1);
    byPosition_ = new QRadioButton(QStringLiteral("文字数で挿入"), box);
    byKeyword_ = new QRadioButton(QStringLiteral("キーワードで挿入"), box);
    before_ = new QRadioButton(QStringLiteral("前に挿入"), box);
    after_ = new QRadioButton(QStringLiteral("後に挿入"), box);
    // Two groups give the way and the placement one checked choice each; without them all four
    // radios in box would form one exclusive set.
    auto* way = new QButtonGroup(this);
    way->addButton(byPosition_);
    way->addButton(byKeyword_);
    auto* placement = new QButtonGroup(this);
    placement->addButton(before_);
    placement->addButton(after_);
    ok_ = new QPushButton(QStringLiteral("OK"), box);
    undo_ = new QPushButton(QStringLiteral("取消"), box);

    minLength_->setAccessibleName(QStringLiteral("文字以上の行"));
    position_->setAccessibleName(QStringLiteral("文字目"));
    keyword_->setAccessibleName(QStringLiteral("キーワード"));
    occurrence_->setAccessibleName(QStringLiteral("番目"));

    rows->addLayout(leftAlignedRow({minLength_, new QLabel(QStringLiteral("文字以上の行"), box)}));
    rows->addWidget(byPosition_);
    rows->addLayout(leftAlignedRow({position_, new QLabel(QStringLiteral("文字目"), box)}));
    rows->addWidget(byKeyword_);
    rows->addLayout(leftAlignedRow({keyword_, occurrence_, new QLabel(QStringLiteral("番目"), box)}));
    rows->addWidget(before_);
    rows->addWidget(after_);
    rows->addLayout(leftAlignedRow({ok_, undo_}));

    byPosition_->setChecked(true);
    before_->setChecked(true);
    connect(byKeyword_, &QRadioButton::toggled, this, [this](bool on) { chooseWay(on); });
    // Clicking the position field returns to the position way; if the keyword way was checked,
    // chooseWay clears the keyword.
    connect(position_, &OperationField::clicked, this, [this] { byPosition_->setChecked(true); });
    connect(ok_, &QPushButton::clicked, this, &LineBreakPanel::okClicked);
    connect(undo_, &QPushButton::clicked, this, &LineBreakPanel::undoClicked);

    using K = OperationField::Key;
    auto ok = [this] { Q_EMIT okClicked(); };
    // Moves to the field of the way that is chosen now.
    auto next = [this] { (byKeyword_->isChecked() ? keyword_ : position_)->setFocus(); };
    minLength_->onKey(K::Enter, next, true);
    minLength_->onKey(K::Down, next, true);
    position_->onKey(K::Enter, ok, true);
    // Down from position switches to the keyword way, and its toggle moves the focus to the
    // keyword field.
    position_->onKey(K::Down, [this] { byKeyword_->setChecked(true); });
    position_->onKey(K::Up, [this] { minLength_->setFocus(); });
    keyword_->onKey(K::Enter, ok, true);
    // Up from the keyword switches back to the position way, which clears the keyword and focuses
    // position.
    keyword_->onKey(K::Up, [this] { byPosition_->setChecked(true); });
    keyword_->onKey(K::RightAtEnd, [this] { occurrence_->setFocus(); }, true);
    occurrence_->onKey(K::Enter, ok);
    occurrence_->onKey(K::Up, [this] { keyword_->setFocus(); });
    setUndoEnabled(false);
}

void LineBreakPanel::chooseWay(bool byKeyword)
{
    if (byKeyword) {
        position_->clear();
        keyword_->setFocus();
    } else {
        keyword_->clear();
        position_->setFocus();
    }
}

LineBreakRequest LineBreakPanel::request() const
{
    LineBreakRequest r;
    r.minLength = minLength_->number();
    r.byKeyword = byKeyword_->isChecked();
    r.position = position_->number();
    r.keyword = keyword_->cp932();
    r.occurrence = occurrence_->number();
    // Placement is After only when after_ is checked; any other state reads as Before.
    r.placement = after_->isChecked() ? Placement::After : Placement::Before;
    return r;
}

void LineBreakPanel::setUndoEnabled(bool enabled)
{
    undo_->setEnabled(enabled);
}

bool LineBreakPanel::isUndoEnabled() const
{
    return undo_->isEnabled();
}

OperationField* LineBreakPanel::field(Field which) const
{
    switch (which) {
    case Field::MinLength: return minLength_;
    case Field::Position: return position_;
    case Field::Keyword: return keyword_;
    case Field::Occurrence: return occurrence_;
    }
    // Reached only for a value outside the Field enum.
    return nullptr;
}

}  // namespace marking_list::ui
