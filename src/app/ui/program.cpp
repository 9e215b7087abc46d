/*
 * Builds the whole window set in one start() call. The settings store, the spreadsheet link and
 * the table file come first, because both windows and their hookups bind to them. Then come the
 * blue window, the orange window, and the hookups that join the generator, presets, spreadsheet,
 * blue mode and mode switch. Desktop watching is optional: if watchDesktop was not called
 * beforehand, do-nothing hook and power objects are put in its place. The docking hookup is made
 * just before the orange window is shown, and that window's close ends the program through the
 * queued finished signal.
 */
#include "app/ui/program.h"

#include "app/ui/blue_mode_hookup.h"
#include "conversion/ui/full_width_commands.h"
#include "app/ui/blue_window.h"
#include "app/ui/docking_hookup.h"
#include "app/ui/generator_hookup.h"
#include "app/ui/layout_hookup.h"
#include "app/ui/mode_switch.h"
#include "app/ui/orange_window.h"
#include "app/ui/preset_hookup.h"
#include "app/ui/spreadsheet_hookup.h"
#include "app/ui/window_menu.h"
#include "ctk/ui/ctk_panel.h"
#include "generator/ui/generator_panel.h"
#include "platform/dialogs.h"
#include "platform/input_hook.h"
#include "platform/power_events.h"
#include "settings/ui/settings_store.h"
#include "sheet/ui/layout_dialog.h"
#include "sheet/ui/spreadsheet_link.h"

#include <QPushButton>

namespace app::ui {

namespace {

// A desktop nobody watches: no hook can be installed, and the computer never sleeps.
class NoInputHook final : public platform::InputHook {
public:
    // Reporting that no install succeeds lets the docking run as if no desktop-wide hook were
    // available.
    bool install(Observer) override { return false; }
    void remove() override {}
    bool isInstalled() const override { return false; }
};
class NoPowerEvents final : public platform::PowerEvents {
public:
    // The observer is dropped, so no sleep or wake is ever reported.
    void setObserver(Observer) override {}
};

}  // namespace

Program::Program(const FileLocations& locations, Services services, Hints* hints)
    : locations_(locations), services_(services), hints_(hints)
{
}

Program::~Program() = default;

// Only the pointers are kept, without ownership, so both objects must outlive the program; start()
// reads them, so this call has to come before it.
void Program::watchDesktop(platform::InputHook& hook, platform::PowerEvents& power)
{
    hook_ = &hook;
    power_ = &power;
}

void Program::start()
{
    // What both windows share, made once.
    settings_ = std::make_unique<settings::ui::SettingsStore>(
        QString::fromStdString(locations_.settingsFile.string()), services_.dialogs);
    // Loaded here, before any window is built from the store.
    settings_->load();
    link_ = std::make_unique<sheet::ui::SpreadsheetLink>(state_.spreadsheet, services_.spreadsheet,
                                                         services_.desktop);
    state_.tables = readTableFile(locations_);
    // A problem with the table file is told but does not stop start-up; the windows are still
    // built with whatever tables were read.
    if (const std::optional<QString> problem = ctk::ui::CtkPanel::tableFileProblem(state_.tables))
        services_.dialogs.inform(nullptr, *problem);

    blue_ = std::make_unique<BlueWindow>(services_.spreadsheet, services_.desktop,
                                         services_.dialogs);
    orange_ = std::make_unique<OrangeWindow>(state_, *settings_, locations_, services_, hints_);
    // The generator panel is parented to the orange window, so that window deletes it; the hookups
    // below take it or the window by reference.
    auto* generator = new generator::GeneratorPanel(state_.document, state_.textRegisters,
                                                    services_.dialogs, orange_.get());
    attachGenerator(*orange_, *generator);
    attachPresets(*orange_, *generator);
    SpreadsheetHookup& spreadsheet = attachSpreadsheet(*orange_, *link_);
    auto* blueHookup =
        new BlueModeHookup(*blue_, state_, *link_, services_, locations_, hints_, *orange_->grid());
    auto* modeSwitch = new ModeSwitch(state_, *orange_, *blue_, *link_, services_.dialogs);
    attachModeSwitch(*modeSwitch);

    // Made only when watchDesktop was not called, so the docking hookup always receives two valid
    // references.
    if (hook_ == nullptr) {
        noHook_ = std::make_unique<NoInputHook>();
        hook_ = noHook_.get();
    }
    if (power_ == nullptr) {
        noPower_ = std::make_unique<NoPowerEvents>();
        power_ = noPower_.get();
    }
    // Before the orange window is shown, so that its showing sets the focus points.
    docking_ = new DockingHookup({state_, *orange_, *blue_, spreadsheet.layout().dialog(), *link_,
                                  services_.desktop, *hook_, *power_},
                                 orange_.get());
    // The docking hookup exists only from the line above, so leaving blue mode reaches it through
    // this lambda, which reads docking_ when it runs.
    modeSwitch->setOrangeReturn([this] { docking_->blueModeLeft(); });
    // A cell picked in a blue set's list brings the spreadsheet forward on purpose.
    blueHookup->fullWidth().setOnCellChosen([this] { docking_->flags().blueList = true; });

    // The orange window's close ends the program; the blue window goes with it.
    connect(orange_.get(), &OrangeWindow::closed, this, [this] {
        // The connection is queued, so this runs from the event loop after the closed signal has
        // been handled, not inside it.
        blue_->closeWithProgram();
        Q_EMIT finished();
    }, Qt::QueuedConnection);
    // Shown only once every hookup is in place, so the first shown signal reaches them all.
    orange_->show();
}

void Program::attachModeSwitch(ModeSwitch& modeSwitch)
{
    // The button is enabled only here, once a mode switch exists to handle its click.
    QPushButton* toBlue = orange_->blueModeButton();
    toBlue->setEnabled(true);
    connect(toBlue, &QPushButton::clicked, &modeSwitch, &ModeSwitch::toBlue);
    // The button and the Shift+F1 menu item reach the same toBlue, and on the blue side the button
    // and menu item both reach toOrange; the lambdas hold the switch by reference.
    orange_->windowMenu().bind(WindowMenu::Item::BlueMode, [&modeSwitch] { modeSwitch.toBlue(); });
    connect(blue_->orangeModeButton(), &QPushButton::clicked, &modeSwitch, &ModeSwitch::toOrange);
    blue_->windowMenu().bind(BlueWindowMenu::Item::OrangeMode,
                             [&modeSwitch] { modeSwitch.toOrange(); });
}

}  // namespace app::ui
