/*
 * A combo box of condition tables that wears the chosen table's colour while closed and the
 * default palette while its list is open. Focus that arrives while the pointer is not over the box
 * is passed on by passFocus_.
 */
#include "ctk/ui/table_selector.h"

#include "ctk/table_selection.h"
#include "platform/desktop.h"

#include <QAbstractItemView>
#include <QFocusEvent>

namespace ctk::ui {

TableSelector::TableSelector(platform::Desktop& desktop, QWidget* parent)
    : QComboBox(parent), desktop_(desktop)
{
    setToolTip(QStringLiteral("CTKテーブルを選択できます"));
    setAccessibleName(QStringLiteral("CTKテーブル"));
    setFocusPolicy(Qt::ClickFocus);
    // The box fits the window's narrow side column; its list shows the whole names.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(6);
}

void TableSelector::showSelectionColour()
{
    // An empty box has index -1; clamped to 0, it takes the first table's colour.
    const Rgb rgb = selectorColour(std::max(0, currentIndex()));
    QPalette p;
    p.setColor(QPalette::Button, QColor(rgb.red, rgb.green, rgb.blue));
    p.setColor(QPalette::Base, QColor(rgb.red, rgb.green, rgb.blue));
    setPalette(p);
}

void TableSelector::showPopup()
{
    // The list opens in the default palette; hidePopup puts the table's colour back once it
    // closes.
    setPalette(QPalette());
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth());
    QComboBox::showPopup();
}

void TableSelector::hidePopup()
{
    QComboBox::hidePopup();
    showSelectionColour();
}

bool TableSelector::pointerOver() const
{
    return rect().contains(mapFromGlobal(desktop_.cursorPos()));
}

void TableSelector::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    // Focus reached by Tab or set in code rather than by a click on the box goes on to passFocus_
    // when one is set.
    if (!pointerOver() && passFocus_)
        passFocus_();
}

}  // namespace ctk::ui
