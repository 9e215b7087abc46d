#pragma once

#include "app/file_locations.h"
#include "app/program_state.h"
#include "app/ui/services.h"

#include <QObject>

#include <memory>

namespace platform {
class InputHook;
class PowerEvents;
}  // namespace platform
namespace settings::ui {
class SettingsStore;
}
namespace sheet::ui {
class SpreadsheetLink;
}

namespace app::ui {

class BlueWindow;
class DockingHookup;
class Hints;
class ModeSwitch;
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
    BlueWindow* blueWindow() const { return blue_.get(); }
    sheet::ui::SpreadsheetLink* spreadsheetLink() const { return link_.get(); }
    DockingHookup* dockingHookup() const { return docking_; }

    // The desktop-wide input hook and the computer's sleep, for the docking beside the
    // spreadsheet; given before start(). Without them the docking works without the hook
    // and without rest during sleep.
    void watchDesktop(platform::InputHook& hook, platform::PowerEvents& power);

    // Reads what both working windows share, creates the blue-mode window (hidden) and the
    // orange-mode window, joins them to it and to each other, and shows the orange one.
    void start();

Q_SIGNALS:
    // The program is done; the event loop should end.
    void finished();

private:
    FileLocations locations_;
    Services services_;
    Hints* hints_;
    ProgramState state_;
    // Declared before the windows, which bind to them: they go after them.
    std::unique_ptr<settings::ui::SettingsStore> settings_;
    std::unique_ptr<sheet::ui::SpreadsheetLink> link_;
    std::unique_ptr<platform::InputHook> noHook_;
    std::unique_ptr<platform::PowerEvents> noPower_;
    std::unique_ptr<BlueWindow> blue_;
    std::unique_ptr<OrangeWindow> orange_;
    platform::InputHook* hook_ = nullptr;
    platform::PowerEvents* power_ = nullptr;
    DockingHookup* docking_ = nullptr;

    void attachModeSwitch(ModeSwitch& modeSwitch);
};

}  // namespace app::ui
