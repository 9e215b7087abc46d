#pragma once

#include "settings/settings_file.h"

#include <QString>

class QWidget;

namespace platform {
class Dialogs;
}

namespace settings::ui {

// velmorad.ini for the whole program: read once at start into one image, which the windows
// and panels read and change, and written through one save path with one failure message.
// A file that could not be read at start is replaced only after the user said Yes.
class SettingsStore final {
public:
    enum class Saved {
        Written,
        KeptUnread,  // the user chose to keep the file that could not be read
        Failed,      // see failure()
    };

    SettingsStore(QString path, platform::Dialogs& dialogs);

    // Reads the file into the image, padded to the lines the program knows.
    void load();
    SettingsFile& image() { return image_; }
    const SettingsFile& image() const { return image_; }
    const QString& path() const { return path_; }

    Saved save(QWidget* parent);
    // After a failed save: the file, and why it could not be written.
    QString failure() const { return failure_; }

private:
    QString path_;
    platform::Dialogs& dialogs_;
    SettingsFile image_;
    QString failure_;
};

}  // namespace settings::ui
