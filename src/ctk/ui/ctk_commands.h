#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace marking_list {
struct ListDocument;
}
namespace platform {
class Desktop;
class Dialogs;
class Shell;
struct FileDialogState;
}

namespace ctk::ui {

class Rendering;
class TableControls;

// The CTK commands of a working window: "マーキング" writes the hand-off file into its folder
// and opens it with the marker software, "CTK 保存" writes where the user chooses, each with
// the window's rendering; the orange grid menu's import reads a marking file into the empty
// list.
class CtkCommands final {
public:
    struct Window {
        QWidget* parent = nullptr;
        // Where the hand-off files are written.
        QString handOffFolder;
        // Puts the focus into the generator's wire-number field.
        std::function<void()> returnFocus;
        // After a marking the import item of the grid menu is disabled.
        std::function<void()> disableImport;
    };

    // The list to render or import into, `fileDialog` marked while a save or open dialog
    // is shown, and the serial-button settings panel's open flag (marking and saving wait
    // until it is closed).
    // `rendering` decides the lines the commands write.
    CtkCommands(marking_list::ListDocument& document, platform::FileDialogState& fileDialog,
                const bool& serialSettingsOpen, Rendering& rendering, TableControls& table,
                platform::Desktop& desktop, platform::Dialogs& dialogs, platform::Shell& shell,
                Window window);

    void mark();
    void save();
    void importFile();

private:
    // Steps shared by marking and save: the settings-panel check, the confirmation, the
    // work-length override and the rendering. Nothing when the command stops.
    std::optional<std::string> confirmAndRender(bool marking);
    bool writeFile(const QString& path, const std::string& bytes);

    marking_list::ListDocument& document_;
    platform::FileDialogState& fileDialog_;
    const bool& serialSettingsOpen_;
    Rendering& rendering_;
    TableControls& table_;
    platform::Desktop& desktop_;
    platform::Dialogs& dialogs_;
    platform::Shell& shell_;
    Window window_;
};

}  // namespace ctk::ui
