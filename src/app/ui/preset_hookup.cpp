/*
 * Builds the preset controls under the orange window's generator. The serial buttons go first in
 * the generator slot and the preset panel last, and both share the generator panel and the
 * window's dialogs. The preset panel is then tied into the window's life: it can hold back the
 * close while its serial settings are open, it writes its part at each settings save, and it
 * refreshes on every control-state refresh. On request it also sets the CTK panel's destination
 * table from the settings.
 */
#include "app/ui/preset_hookup.h"

#include "app/ui/orange_window.h"
#include "ctk/ui/ctk_panel.h"
#include "generator/ui/preset_panel.h"
#include "generator/ui/serial_buttons.h"
#include "generator/ui/serial_settings_panel.h"
#include "text/ui/qt_text.h"

#include <QBoxLayout>

namespace app::ui {

generator::PresetPanel* attachPresets(OrangeWindow& window, generator::GeneratorPanel& panel)
{
    auto* slot = qobject_cast<QBoxLayout*>(window.generatorSlot()->layout());
    auto* buttons = new generator::SerialButtons(panel, window.settings(),
                                                 window.services().dialogs);
    ProgramState& state = window.state();
    auto* presets = new generator::PresetPanel(state.textRegisters, state.serialSettingsOpen,
                                               window.settingsStore(), panel, *buttons,
                                               window.services().dialogs);
    // Index 0 puts the buttons ahead of whatever the slot already holds, while addWidget puts the
    // presets after it.
    slot->insertWidget(0, buttons);
    slot->addWidget(presets);

    // The close guard answers from the panel at close time, so it always reflects whether the
    // serial settings are open at that moment.
    window.setCloseGuard([presets] { return presets->settingsOpen(); });
    window.addSettingsWriter(
        [presets](settings::SettingsFile& settings) { presets->writeSettings(settings); });
    QObject::connect(&window, &OrangeWindow::controlStatesRefreshed, presets,
                     [presets] { presets->refresh(); });
    // The destination is chosen in the settings only when there are tables to choose from;
    // the one kept in the settings is the one the CTK commands apply.
    presets->settingsPanel()->destinationArea()->setVisible(window.ctkPanel()->tableFileLoaded());
    // The reapply reads the destination table from the window's settings each time it runs, not
    // once now, so it follows later changes to them.
    presets->setTableReapply([&window] {
        window.ctkPanel()->setDestinationTable(
            text::toQString(window.settings().destinationTable()));
    });
    return presets;
}

}  // namespace app::ui
