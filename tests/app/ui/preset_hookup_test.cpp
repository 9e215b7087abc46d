/*
 * Checks how the preset panel is hooked into the orange window next to the generator, above all
 * the CTK destination table picked in the serial-button settings. create() optionally copies the
 * table file beside the program first, then builds the window, attaches a generator panel and the
 * preset panel in that order, and shows the window. The destination area in the settings is
 * visible only when a table file exists. A destination chosen there reaches the CTK panel and the
 * window's settings only when the settings are closed.
 */
#include "app/ui/generator_hookup.h"
#include "app/ui/orange_window.h"
#include "app/ui/preset_hookup.h"
#include "ctk/ui/ctk_panel.h"
#include "ctk/ui/destination_box.h"
#include "generator/ui/generator_panel.h"
#include "generator/ui/preset_panel.h"
#include "generator/ui/serial_settings_panel.h"
#include "support/ui/orange_window_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class PresetHookupTest : public testing_support::OrangeWindowFixture {
protected:
    void create(bool withTables)
    {
        // The table file is copied before createWindow(), so it is already in place while the
        // window is being built.
        if (withTables)
            QFile::copy(QStringLiteral(VELMORA_FIXTURES_DIR "/ctk/tables20.sp3"),
                        QDir(dir.path()).filePath(QStringLiteral("velmorad.sp3")));
        createWindow();
        panel = new generator::GeneratorPanel(state.document, state.textRegisters, dialogs, window.get());
        // attachPresets() takes the generator panel, so the generator is attached first.
        app::ui::attachGenerator(*window, *panel);
        presets = app::ui::attachPresets(*window, *panel);
        window->show();
    }

    generator::GeneratorPanel* panel = nullptr;
    generator::PresetPanel* presets = nullptr;
};

TEST_F(PresetHookupTest, TheDestinationChosenInTheSettingsIsTheOneTheCtkCommandsApply)
{
    create(true);
    presets->openSettings();
    auto* settingsPanel = presets->settingsPanel();
    EXPECT_TRUE(settingsPanel->destinationArea()->isVisible());
    settingsPanel->destinationBox()->setDestination(QStringLiteral("Table 5"));
    EXPECT_EQ(window->ctkPanel()->destinationTable(), QString());  // applied on closing
    presets->closeSettings();
    // Closing the settings hands the chosen table to the CTK panel and also stores it in the
    // window's settings.
    EXPECT_EQ(window->ctkPanel()->destinationTable(), QStringLiteral("Table 5"));
    EXPECT_EQ(window->settings().destinationTable(), "Table 5");
}

TEST_F(PresetHookupTest, WithoutATableFileThereIsNoDestinationToChoose)
{
    create(false);
    presets->openSettings();
    EXPECT_FALSE(presets->settingsPanel()->destinationArea()->isVisible());
}

}  // namespace
