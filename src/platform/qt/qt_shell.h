#pragma once

#include "platform/shell.h"

namespace platform {

// Where open dialogs start: the desktop folder when it exists, otherwise the home folder
// (a dialog started in a missing folder would offer the folder's name as the file name).
QString desktopOrHomeFolder();

// Opening files with their associated program through the desktop (xdg-open).
class QtShell final : public Shell {
public:
    bool openFile(const QString& path) override;
    QString desktopFolder() const override;
};

}  // namespace platform
