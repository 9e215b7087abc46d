#pragma once

#include <QHBoxLayout>
#include <QWidget>

#include <initializer_list>

namespace marking_list::ui {

// The operation panels stand in the window's narrow side column: short rows, one under the
// other, and fields of one character no wider than that.
inline constexpr int kOneCharacterFieldWidth = 24;

// A row of widgets side by side from the left.
inline QHBoxLayout* leftAlignedRow(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    for (QWidget* w : widgets)
        row->addWidget(w);
    row->addStretch(1);
    return row;
}

}  // namespace marking_list::ui
