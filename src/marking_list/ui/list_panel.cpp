/*
 * Builds the list panel: the grid, its context menu (parented to the grid) and a button row. The
 * two delete buttons start disabled and without focus until bindButton connects them. The panel
 * listens to the grid to keep some menu items wanted: cut and copy by whether the selection holds
 * text, row delete and insert on a right-click over a non-empty list, and undo and redo when the
 * grid keeps an undo point. applyStates takes control states computed elsewhere and may switch
 * in-grid editing on.
 */
#include "marking_list/ui/list_panel.h"

#include "marking_list/ui/marking_grid.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace marking_list::ui {

using Item = GridMenu::Item;

ListPanel::ListPanel(ListDocument& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      grid_(new MarkingGrid(document, this)),
      menu_(new GridMenu(grid_)),
      deleteLast_(new QPushButton(QStringLiteral("一行削除"), this)),
      deleteAll_(new QPushButton(QStringLiteral("全行削除"), this))
{
    grid_->setToolTip(QStringLiteral(
        "１０００行表示でき、右クリックでメニューがでます\n"
        "（全角文字（漢字、ひらがな等）が含まれる場合は１００行までの表示で,色が変わります。）"));
    deleteLast_->setToolTip(QStringLiteral("グリッドの最後の文字列を１行削除します"));
    deleteAll_->setToolTip(QStringLiteral("グリッドの文字列を全行削除します(ショートカット F12)"));
    // NoFocus keeps a click on either button from taking the focus.
    for (QPushButton* b : {deleteLast_, deleteAll_}) {
        b->setEnabled(false);
        b->setFocusPolicy(Qt::NoFocus);
    }

    auto* buttons = new QHBoxLayout;
    // The layout pointer is kept so addTrailingButton can append after the stretch, at the right
    // end of the row.
    buttonRow_ = buttons;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(deleteLast_);
    buttons->addWidget(deleteAll_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // Stretch factor 1 gives the grid all the spare height.
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);

    connect(grid_, &MarkingGrid::mousePressed, this, &ListPanel::onMousePressed);
    connect(grid_, &MarkingGrid::selectionTextChanged, this, [this](bool holdsText) {
        menu_->setWanted(Item::Cut, holdsText);
        menu_->setWanted(Item::Copy, holdsText);
    });
    connect(grid_, &MarkingGrid::fullWidthModeChanged, this, [this] {
        // A full-width change recomputes the control states from the document and applies them to
        // the menu.
        applyStates(marking_list::controlStates(document_, {}));
    });
    connect(grid_, &MarkingGrid::undoPointKept, this, [this] {
        // A kept undo point makes undo available and clears redo. The generator's undo is hidden
        // because the list has changed past it.
        menu_->setWanted(Item::Undo, true);
        menu_->setWanted(Item::Redo, false);
        Q_EMIT generatorUndoHidden();
    });
    connect(grid_, &MarkingGrid::contextMenuWanted, this,
            [this](const QPoint& at) { menu_->menu()->popup(at); });
}

QPushButton* ListPanel::button(Button which) const
{
    return which == Button::DeleteLast ? deleteLast_ : deleteAll_;
}

void ListPanel::addTrailingButton(QPushButton* button)
{
    buttonRow_->addWidget(button);
}

void ListPanel::bindButton(Button which, std::function<void()> command)
{
    QPushButton* b = button(which);
    // The command is moved into the lambda and owned by it; the button is enabled only now, once a
    // click does something.
    connect(b, &QPushButton::clicked, this, [command = std::move(command)] { command(); });
    b->setEnabled(true);
}

void ListPanel::onMousePressed(Qt::MouseButton button)
{
    // Only a right-click on a non-empty list turns row delete and insert on; nothing here turns
    // them off.
    if (button == Qt::RightButton && !document_.list.isEmpty()) {
        menu_->setWanted(Item::DeleteRows, true);
        menu_->setWanted(Item::InsertRows, true);
    }
}

void ListPanel::applyStates(const marking_list::ControlStates& s)
{
    menu_->setWanted(Item::StringInsertOn, s.stringInsertEnabled);
    menu_->setWanted(Item::Edit, s.editEnabled);
    menu_->setWanted(Item::LineBreakMark, s.lineBreakMarkEnabled);
    menu_->setWanted(Item::NumberingMark, s.numberingMarkEnabled);
    menu_->setWanted(Item::SelectAll, s.selectAllEnabled);
    menu_->setWanted(Item::ReverseOrder, s.reverseOrderEnabled);
    menu_->setWanted(Item::Import, s.importEnabled);
    // Editing triggers are only ever switched on here, never off.
    if (s.switchEditingOn)
        grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
}

}  // namespace marking_list::ui
