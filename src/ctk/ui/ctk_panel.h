#pragma once

#include "ctk/table_file.h"
#include "ctk/ui/window_kind.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace marking_list {
struct ListDocument;
}
namespace platform {
class Desktop;
class Dialogs;
class Shell;
struct FileDialogState;
}

namespace ctk {
struct SharedAdjustments;
}

namespace ctk::ui {

class CtkCommands;
class MarkedCountChoice;
class Rendering;
class TableControls;

// The CTK controls of a working window: "マーキング" and "CTK 保存", the 3BOX
// marked-count column choice and the controls that need the marker's table file (table
// choice, work length, feed correction). Shown as the list and the table file allow; the
// buttons stand disabled until attach() binds their commands. The destination table is
// chosen in the serial-button settings; the panel applies the choice kept in the settings.
class CtkPanel final : public QWidget {
    Q_OBJECT
public:
    enum class Button { Marking, Save };

    explicit CtkPanel(QWidget* parent = nullptr);
    ~CtkPanel() override;

    // What the table controls and the commands work on and through.
    struct Pieces {
        marking_list::ListDocument& document;
        SharedAdjustments& adjustments;
        platform::FileDialogState& fileDialog;
        const bool& serialSettingsOpen;  // the serial-button settings panel is open
        platform::Desktop& desktop;
        platform::Dialogs& dialogs;
        platform::Shell& shell;
    };
    // The files the panel works with: the table file as the program read it at start, the
    // folder where a missing one is expected, and where the hand-off files go.
    struct Files {
        const TableFile& tables;
        std::filesystem::path tableFolder;
        std::filesystem::path handOffFolder;
    };
    // The message that a table file could not be read, once for the program; nothing for a
    // file that was read, is missing or is empty.
    static std::optional<QString> tableFileProblem(const TableFile& tables);

    // Builds the table controls from the table file and binds the commands, which write what
    // `rendering` renders and the hand-off files into the hand-off folder. Without a table
    // file a line under the table controls says where one is expected. `kind` names the
    // window the table controls follow; `returnFocus` puts the focus into the window's focus
    // home; `disableImport` disables the grid menu's import item (after a marking).
    void attach(WindowKind kind, const Pieces& pieces, Rendering& rendering, const Files& files,
                std::function<void()> returnFocus, std::function<void()> disableImport);

    QPushButton* button(Button which) const;
    // The line that says the table file is missing, and where it is expected.
    QLabel* missingTableNote() const { return missingTable_; }
    void bindButton(Button which, std::function<void()> command);

    // The buttons show while the list has rows (and the layout is not TEXT).
    void setButtonsVisible(bool visible);
    // The 3BOX choice of the column whose counts are marked, named by the wire sizes.
    void setMarkedCountChoiceVisible(bool visible);
    void setWireSizes(const QStringList& sizes);

    // The destination table as kept in the settings (line 46), for the table number rule.
    QString destinationTable() const { return destination_; }
    void setDestinationTable(const QString& text);
    // The table file was read: the table-based controls (the destination choice too) show.
    bool tableFileLoaded() const;

    // The grid menu's "CTKマーキングデータ　インポート".
    void importFile();

    TableControls* tableControls() const { return tableControls_; }
    MarkedCountChoice* markedCountChoice() const { return markedCount_; }
    CtkCommands* commands() const { return commands_.get(); }

private:
    void showMissingTable(const QString& folder);

    const marking_list::ListDocument* document_ = nullptr;
    QPushButton* marking_;
    QPushButton* save_;
    MarkedCountChoice* markedCount_;
    QLabel* missingTable_;
    QString destination_;
    TableControls* tableControls_ = nullptr;
    std::unique_ptr<CtkCommands> commands_;
};

}  // namespace ctk::ui
