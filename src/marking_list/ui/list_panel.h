#pragma once

#include "marking_list/control_states.h"
#include "marking_list/list_document.h"
#include "marking_list/ui/grid_menu.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QPushButton;

namespace marking_list::ui {

class MarkingGrid;

// The grid with its menu and the two buttons under it, "一行削除" and "全行削除". The
// buttons stand disabled until their commands are bound.
class ListPanel final : public QWidget {
    Q_OBJECT
public:
    enum class Button { DeleteLast, DeleteAll };

    ListPanel(ListDocument& document, QWidget* parent = nullptr);

    MarkingGrid* grid() const { return grid_; }
    GridMenu& gridMenu() { return *menu_; }
    QPushButton* button(Button which) const;
    void bindButton(Button which, std::function<void()> command);
    // A button of the window's own, at the right end of the row under the grid.
    void addTrailingButton(QPushButton* button);

    // The list-dependent states of the grid menu, as the state refresh computes them.
    void applyStates(const marking_list::ControlStates& states);

Q_SIGNALS:
    // The user changed the list past the generator's last input: its "取消" goes.
    void generatorUndoHidden();

private:
    void onMousePressed(Qt::MouseButton button);

    ListDocument& document_;
    MarkingGrid* grid_;
    GridMenu* menu_;
    QPushButton* deleteLast_;
    QPushButton* deleteAll_;
    QHBoxLayout* buttonRow_ = nullptr;
};

}  // namespace marking_list::ui
