/*
 * Binds a generator panel to the orange-mode window in both directions. The panel reads the grid's
 * position through a callback and moves, focuses or restarts the grid's row cursor through
 * signals. The panel's three wire-size labels are pushed into the list model's count headers and
 * the CTK panel, at once and again on each header change. The window menu's Esc, mark, lock and
 * clear items are then routed to the panel, the list or the line-break panel.
 */
#include "app/ui/generator_hookup.h"

#include "app/ui/orange_window.h"
#include "app/ui/window_menu.h"
#include "ctk/ui/ctk_panel.h"
#include "generator/ui/generator_panel.h"
#include "marking_list/ui/grid_modes.h"
#include "marking_list/ui/line_break_panel.h"
#include "marking_list/ui/list_commands.h"
#include "marking_list/ui/marking_grid.h"
#include "marking_list/ui/marking_list_model.h"

#include <QPushButton>

namespace app::ui {

using generator::GeneratorPanel;
using Item = WindowMenu::Item;

void attachGenerator(OrangeWindow& window, GeneratorPanel& panel)
{
    window.setGeneratorPanel(&panel);
    marking_list::ui::MarkingGrid* grid = window.grid();

    // Read on demand: whether the row cursor timer is active, the selection's top row and the top
    // visible row.
    panel.setGridPositionSource([grid] {
        return GeneratorPanel::GridPosition{grid->rowCursorTimer().isActive(),
                                            grid->selectionTopRow(), grid->topVisibleRow()};
    });
    QObject::connect(&panel, &GeneratorPanel::gridMoved, grid, [grid](int top, int cursor) {
        // A cursor of 0 or less leaves the selection alone; the top row is always applied.
        if (cursor > 0)
            grid->selectCell(1, cursor);
        grid->setTopVisibleRow(top);
    });
    QObject::connect(&panel, &GeneratorPanel::rowCursorFollowRequested, grid,
                     [grid] { grid->rowCursorTimer().start(); });
    QObject::connect(&panel, &GeneratorPanel::gridFocusRequested, grid, [grid] {
        if (grid->hasFocus())
            return;
        // The row cursor timer stops before the grid takes focus, and an already focused grid is
        // left as it is.
        grid->rowCursorTimer().stop();
        grid->setFocus(Qt::OtherFocusReason);
    });
    // Reads the labels afresh at each call, so a changed header gives the new labels.
    const auto wireSizes = [&panel] {
        return QStringList{panel.wireSizeLabel(0), panel.wireSizeLabel(1),
                           panel.wireSizeLabel(2)};
    };
    // The 3BOX count headers and the choices of the count column to mark follow the labels.
    ctk::ui::CtkPanel* ctk = window.ctkPanel();
    // Both receivers start with the current labels at attach time.
    grid->listModel()->setWireSizes(wireSizes());
    ctk->setWireSizes(wireSizes());
    QObject::connect(&panel, &GeneratorPanel::countColumnHeaderChanged, grid,
                     [grid, ctk, wireSizes] {
                         grid->listModel()->setWireSizes(wireSizes());
                         ctk->setWireSizes(wireSizes());
                     });

    QObject::connect(&window, &OrangeWindow::generatorFocusWanted, &panel,
                     &GeneratorPanel::focusWireText);
    QObject::connect(&window, &OrangeWindow::controlStatesRefreshed, &panel,
                     &GeneratorPanel::refresh);

    WindowMenu& menu = window.windowMenu();
    marking_list::ui::ListCommands& commands = window.listCommands();
    // Esc: the generator's own "取消" outside the grid, the list's undo inside it, then the
    // bulk line-break panel's "取消".
    menu.bind(Item::Undo, [grid, &panel, &commands, &window] {
        // A true result from the panel ends the key's handling.
        if (!grid->hasFocus() && panel.pressUndoIfVisible())
            return;
        // The list's undo applies only inside the grid and only while its history allows it;
        // otherwise the key reaches the line-break panel's undo, and if that button is disabled
        // Esc does nothing.
        if (grid->hasFocus() && window.state().document.history.undoEnabled()) {
            commands.undo();
            return;
        }
        if (window.lineBreakPanel()->undoButton()->isEnabled())
            window.gridModes()->panelUndo();
    });
    // Lets the list's commands trigger the same generator undo as Esc outside the grid.
    QObject::connect(&commands, &marking_list::ui::ListCommands::generatorUndoRequested, &panel,
                     &GeneratorPanel::pressUndoIfVisible);
    // These keys are forwarded unchanged to the panel.
    menu.bind(Item::LineBreakMark, [&panel] { panel.pressLineBreakKey(); });
    menu.bind(Item::NumberingMark, [&panel] { panel.pressNumberingKey(); });
    menu.bind(Item::Lock, [&panel] { panel.toggleFixOfFocusedField(); });
    menu.bind(Item::Clear, [&panel] { panel.pressClear(); });
}

}  // namespace app::ui
