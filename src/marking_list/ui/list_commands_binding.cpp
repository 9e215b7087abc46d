/*
 * Connects a ListPanel to a ListCommands. The constructor builds the grid adapter and the
 * commands, binds the two buttons and each grid-menu item to one command, and then keeps the menu
 * items' wanted state in step through signal connections. commandDone, the menu's aboutToShow and
 * syncMenu all run the same two refreshes, syncUndoItems and syncPaste. These read the document,
 * its history and the clipboard every time rather than keeping state of their own. listEmptied,
 * selectionMoved and the grid's mouse presses switch the cell items off, or set them by whether
 * the selection holds text.
 */
#include "marking_list/ui/list_commands_binding.h"

#include "marking_list/list_document.h"
#include "marking_list/ui/grid_menu.h"
#include "marking_list/ui/list_commands.h"
#include "marking_list/ui/list_messages.h"
#include "marking_list/ui/list_panel.h"
#include "marking_list/ui/marking_grid.h"
#include "marking_list/ui/marking_list_model.h"
#include "marking_list/ui/table_grid_access.h"
#include "platform/clipboard.h"

#include <QMenu>

namespace marking_list::ui {

using Item = GridMenu::Item;

// Parented to the panel, so the binding and its commands go when the panel does. access_ is
// declared before commands_, so the adapter exists when commands_ takes a reference to it and is
// destroyed after it.
ListCommandsBinding::ListCommandsBinding(ListPanel& panel, ListDocument& document,
                                         platform::Dialogs& dialogs, platform::Clipboard& clipboard)
    : QObject(&panel),
      panel_(panel),
      document_(document),
      clipboard_(clipboard),
      access_(std::make_unique<TableGridAccess>(*panel.grid())),
      commands_(std::make_unique<ListCommands>(document, dialogs, clipboard, *access_, &panel))
{
    // The lambdas hold the commands by reference; commands_ lives as long as this binding, which
    // the panel owns.
    ListCommands& c = *commands_;
    panel.bindButton(ListPanel::Button::DeleteLast, [&c] { c.deleteLastRow(); });
    panel.bindButton(ListPanel::Button::DeleteAll, [&c] { c.deleteAll(); });

    GridMenu& menu = panel.gridMenu();
    menu.bind(Item::Undo, [&c] { c.undo(); });
    menu.bind(Item::Redo, [&c] { c.redo(); });
    menu.bind(Item::SelectAll, [&c] { c.selectAll(); });
    menu.bind(Item::Cut, [&c] { c.cut(); });
    menu.bind(Item::Copy, [&c] { c.copy(); });
    menu.bind(Item::Paste, [&c] { c.paste(); });
    menu.bind(Item::DeleteRows, [&c] { c.deleteRows(); });
    menu.bind(Item::InsertRows, [&c] { c.insertRows(); });
    menu.bind(Item::ReverseOrder, [&c] { c.reverse(); });
    menu.bind(Item::StringInsertOn, [&c] { c.setStringInsertMode(true); });
    menu.bind(Item::StringInsertOff, [&c] { c.setStringInsertMode(false); });

    // After each command, both the undo-related items and paste are re-read from the state.
    connect(&c, &ListCommands::commandDone, this, [this] {
        syncUndoItems();
        syncPaste();
    });
    // On an empty list the cell items go off. A right-click in the panel or a selection that holds
    // text brings them back.
    connect(&c, &ListCommands::listEmptied, this, [&menu] {
        for (Item item : {Item::Cut, Item::Copy, Item::DeleteRows, Item::InsertRows})
            menu.setWanted(item, false);
    });
    // As after a click: cut and copy follow whether the selection holds text.
    connect(&c, &ListCommands::selectionMoved, this, [this, &menu] {
        const bool holdsText = panel_.grid()->selectionHoldsText();
        menu.setWanted(Item::Cut, holdsText);
        menu.setWanted(Item::Copy, holdsText);
    });
    connect(&c, &ListCommands::stringInsertModeChanged, this,
            &ListCommandsBinding::showStringInsertMode);
    // A moved row or a committed edit is a change like any command's.
    connect(panel.grid(), &MarkingGrid::undoPointKept, this, &ListCommandsBinding::syncUndoItems);
    // This slot is connected after the panel's own mousePressed handler, so it runs after that
    // handler. The panel handler may have just switched row delete and insert on; in either marker
    // mode they, together with cut and copy, go off again here.
    connect(panel.grid(), &MarkingGrid::mousePressed, this, [this, &menu] {
        const bool marker = document_.gridMode == GridMode::LineBreakMarker ||
                            document_.gridMode == GridMode::NumberingMarker;
        if (marker)
            for (Item item : {Item::DeleteRows, Item::InsertRows, Item::Cut, Item::Copy})
                menu.setWanted(item, false);
        syncPaste();
    });
    // The clipboard can change between commands, so paste and the undo items are re-read just
    // before the menu shows.
    connect(menu.menu(), &QMenu::aboutToShow, this, [this] {
        syncUndoItems();
        syncPaste();
    });
    // Gives the menu its starting undo, redo and string-insert state.
    syncUndoItems();
}

ListCommandsBinding::~ListCommandsBinding() = default;

void ListCommandsBinding::syncMenu()
{
    syncUndoItems();
    syncPaste();
}

void ListCommandsBinding::syncUndoItems()
{
    GridMenu& menu = panel_.gridMenu();
    const bool marker = document_.gridMode == GridMode::LineBreakMarker ||
                        document_.gridMode == GridMode::NumberingMarker;
    // Undo is held off in both marker modes even when the history has a step. Redo and the
    // string-insert items ignore the mode.
    menu.setWanted(Item::Undo, document_.history.undoEnabled() && !marker);
    menu.setWanted(Item::Redo, document_.history.redoEnabled());
    menu.setWanted(Item::StringInsertOff, document_.stringInsertMode);
    // String-insert can only be switched on while it is off and the list holds rows.
    menu.setWanted(Item::StringInsertOn, !document_.stringInsertMode && !document_.list.isEmpty());
}

// "貼り付け(&P)" is offered while the clipboard holds text and no marker mode is on.
void ListCommandsBinding::syncPaste()
{
    const bool marker = document_.gridMode == GridMode::LineBreakMarker ||
                        document_.gridMode == GridMode::NumberingMarker;
    panel_.gridMenu().setWanted(Item::Paste, clipboard_.hasText() && !marker);
}

void ListCommandsBinding::showStringInsertMode(bool on)
{
    // The column 1 header wording depends on whether the list uses the three-box layout. The
    // header colour is refreshed for the mode, and the string-insert items swap.
    const bool threeBox = document_.list.layout() == CountBoxMode::ThreeBox;
    panel_.grid()->listModel()->setColumn1Header(on ? messages::stringInsertHeader(threeBox)
                                                    : messages::markingDataHeader(threeBox));
    panel_.grid()->refreshFixedColour();
    syncUndoItems();
}

}  // namespace marking_list::ui
