/*
 * Builds a set's two full-width buttons and the drop-down of found cells in a small grid, and
 * passes clicks on as searchWanted, conversionWanted and cellChosen without acting on them. The
 * list starts hidden and shows only after showCells gets items; hiding the tools hides the list as
 * well.
 */
#include "conversion/ui/full_width_tools.h"

#include "conversion/ui/full_width_messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

namespace conversion::ui {

FullWidthTools::FullWidthTools(bool withHints, QWidget* parent)
    : QWidget(parent),
      search_(new QPushButton(QStringLiteral("全角検索"), this)),
      conversion_(new QPushButton(QStringLiteral("半角変換"), this)),
      cells_(new QComboBox(this))
{
    // Only the panel that asks for hints (set 1) gets them.
    if (withHints) {
        search_->setToolTip(messages::searchHint());
        conversion_->setToolTip(messages::conversionHint());
    }
    cells_->setAccessibleName(QStringLiteral("全角セル"));
    // "CV1000" and "備考欄" fit; the list's items are never typed.
    cells_->setMinimumContentsLength(6);
    cells_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    grid->addWidget(search_, 0, 0);
    grid->addWidget(conversion_, 1, 0);
    grid->addWidget(cells_, 0, 1);
    grid->setColumnStretch(1, 1);

    connect(search_, &QPushButton::clicked, this, &FullWidthTools::searchWanted);
    connect(conversion_, &QPushButton::clicked, this, &FullWidthTools::conversionWanted);
    // activated also fires when the user picks the item already current, so choosing the shown
    // cell again still selects it.
    connect(cells_, &QComboBox::activated, this,
            [this](int index) { Q_EMIT cellChosen(cells_->itemText(index)); });
    // Hidden until a search fills it.
    cells_->hide();
}

void FullWidthTools::setToolsShown(bool shown)
{
    // Hiding also closes the list, so showing again brings back only the buttons until a search
    // fills the list.
    if (!shown)
        hideCells();
    setVisible(shown);
}

void FullWidthTools::showCells(const QStringList& items)
{
    cells_->clear();
    cells_->addItems(items);
    // Index -1 leaves no item current when nothing was found.
    cells_->setCurrentIndex(items.isEmpty() ? -1 : 0);
    cells_->setVisible(!items.isEmpty());
}

void FullWidthTools::hideCells()
{
    // An open popup closes first, so no drop-down stays on screen for a hidden list.
    cells_->hidePopup();
    cells_->hide();
}

bool FullWidthTools::cellsShown() const
{
    return !cells_->isHidden();
}

}  // namespace conversion::ui
