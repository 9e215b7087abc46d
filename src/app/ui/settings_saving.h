#pragma once

#include <QString>

class QWidget;

namespace platform {
class Dialogs;
}

namespace app {
class SettingsFile;
}

namespace app::ui {

// Before the image replaces a settings file that could not be read at start-up, the user is
// asked; without a Yes the file stays as it is. True when the save may go ahead.
bool mayReplaceSettingsFile(const SettingsFile& settings, const QString& path,
                            platform::Dialogs& dialogs, QWidget* parent);

}  // namespace app::ui
