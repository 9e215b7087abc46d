/*
 * Three radio buttons in one exclusive group, with ids 0 to 2, choose which count column of a 3BOX
 * list gets marked. Their captions are the wire sizes set later, and the first button is chosen at
 * start and again whenever chooseFirst() runs.
 */
#include "ctk/ui/marked_count_choice.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ctk::ui {

MarkedCountChoice::MarkedCountChoice(QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this))
{
    // The caption beside the three choices, one under the other: the side column is narrow.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(QStringLiteral("マーキング\r\n　個 数 列"), this), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(this);
        // ClickFocus keeps the radios out of the Tab order.
        radio->setFocusPolicy(Qt::ClickFocus);
        group_->addButton(radio, i);
        column->addWidget(radio);
    }
    layout->addLayout(column);
    layout->addStretch(1);
    chooseFirst();
}

void MarkedCountChoice::setWireSizes(const QStringList& sizes)
{
    for (int i = 0; i < 3; ++i)
        button(i)->setText(i < sizes.size() ? sizes.at(i) : QString());
}

int MarkedCountChoice::column() const
{
    // checkedId() is -1 when no button is checked; the max turns that into column 0.
    return std::max(0, group_->checkedId());
}

QString MarkedCountChoice::caption() const
{
    return button(column())->text();
}

void MarkedCountChoice::chooseFirst()
{
    button(0)->setChecked(true);
}

QRadioButton* MarkedCountChoice::button(int column) const
{
    return static_cast<QRadioButton*>(group_->button(column));
}

}  // namespace ctk::ui
