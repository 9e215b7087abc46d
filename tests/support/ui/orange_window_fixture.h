#pragma once

#include "app/file_locations.h"
#include "app/program_state.h"
#include "app/ui/orange_window.h"
#include "app/ui/services.h"
#include "settings/ui/settings_store.h"
#include "sheet/ui/spreadsheet_link.h"
#include "support/fake_spreadsheet_host.h"
#include "support/ui/fake_clipboard.h"
#include "support/ui/fake_desktop.h"
#include "support/ui/fake_shell.h"
#include "support/ui/scripted_dialogs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

// An orange-mode window on fake services, with its program folder in a temporary directory
// and no spreadsheet running unless a test starts one. createWindow() makes the window.
class OrangeWindowFixture : public ::testing::Test {
protected:
    app::ui::Services services() { return {desktop, dialogs, clipboard, shell, spreadsheet}; }
    void createWindow()
    {
        link = std::make_unique<sheet::ui::SpreadsheetLink>(state.spreadsheet, spreadsheet,
                                                            desktop);
        const auto locations = app::FileLocations::besideProgram(dir.path().toStdString());
        // The program reads the table file once, before it makes its windows.
        state.tables = app::readTableFile(locations);
        settingsStore = std::make_unique<settings::ui::SettingsStore>(
            QString::fromStdString(locations.settingsFile.string()), dialogs);
        settingsStore->load();
        window = std::make_unique<app::ui::OrangeWindow>(state, *settingsStore, locations,
                                                          services());
    }

    QTemporaryDir dir;
    FakeDesktop desktop;
    ScriptedDialogs dialogs;
    FakeClipboard clipboard;
    FakeShell shell;
    FakeSpreadsheetHost spreadsheet = FakeSpreadsheetHost::notRunning();
    app::ProgramState state;
    // The program's settings store and spreadsheet link; the window binds to them, so they
    // go after the window.
    std::unique_ptr<settings::ui::SettingsStore> settingsStore;
    std::unique_ptr<sheet::ui::SpreadsheetLink> link;
    std::unique_ptr<app::ui::OrangeWindow> window;
};

}  // namespace testing_support
