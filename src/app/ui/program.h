#pragma once

#include "app/file_locations.h"
#include "app/program_state.h"
#include "app/ui/services.h"

#include <QObject>

#include <memory>

namespace sheet::ui {
class SpreadsheetLink;
}

namespace app::ui {

class Hints;
class OrangeWindow;

// The program's invisible main window: never shown, it owns the working windows and the
// program-wide state, and ends the program when the orange-mode window has closed.
class Program final : public QObject {
    Q_OBJECT
public:
    Program(const FileLocations& locations, Services services, Hints* hints = nullptr);
    ~Program() override;

    ProgramState& state() { return state_; }
    OrangeWindow* orangeWindow() const { return orange_.get(); }
    sheet::ui::SpreadsheetLink* spreadsheetLink() const { return link_.get(); }

    // Creates the orange-mode window and shows it.
    void start();

Q_SIGNALS:
    // The program is done; the event loop should end.
    void finished();

private:
    FileLocations locations_;
    Services services_;
    Hints* hints_;
    ProgramState state_;
    // Declared before the windows, which bind to it: it goes after them.
    std::unique_ptr<sheet::ui::SpreadsheetLink> link_;
    std::unique_ptr<OrangeWindow> orange_;
};

}  // namespace app::ui
