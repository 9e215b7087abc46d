#pragma once

#include <QString>

class QWidget;

namespace platform {
class Dialogs;
}

namespace settings {
class SettingsFile;
}

namespace app::ui {

// Before the image replaces a settings file that could not be read at start-up, the user is
// asked; without a Yes the file stays as it is. True when the save may go ahead.
bool mayReplaceSettingsFile(const settings::SettingsFile& settings, const QString& path,
                            platform::Dialogs& dialogs, QWidget* parent);

}  // namespace app::ui
