#pragma once

#include <QObject>

#include <memory>

namespace marking_list {
struct ListDocument;
}
namespace platform {
class Clipboard;
class Dialogs;
}

namespace marking_list::ui {

class ListCommands;
class ListPanel;
class TableGridAccess;

// Puts the list commands behind the list panel's buttons and grid-menu items (and so behind
// their Ctrl shortcuts while the grid has the focus), and keeps the enabling of "元に戻す",
// "やり直し", the cell commands and "貼り付け(&P)" as the commands leave the state.
class ListCommandsBinding final : public QObject {
    Q_OBJECT
public:
    ListCommandsBinding(ListPanel& panel, ListDocument& document, platform::Dialogs& dialogs,
                        platform::Clipboard& clipboard);
    ~ListCommandsBinding() override;

    ListCommands& commands() { return *commands_; }

    // Brings the undo, redo, string-insert and paste items in line with the state, whoever
    // changed it (the generator's inputs and the grid modes set it too). The state refresh
    // calls it, so their Ctrl shortcuts act as soon as the state allows.
    void syncMenu();

private:
    void syncUndoItems();
    void syncPaste();
    void showStringInsertMode(bool on);

    ListPanel& panel_;
    ListDocument& document_;
    platform::Clipboard& clipboard_;
    std::unique_ptr<TableGridAccess> access_;
    std::unique_ptr<ListCommands> commands_;
};

}  // namespace marking_list::ui
