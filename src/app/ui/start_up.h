#pragma once

#include <QString>

namespace platform {
class Desktop;
class Dialogs;
}  // namespace platform

namespace app::ui {

class SingleInstance;

// The smallest screen height the window is laid out for.
constexpr int kMinimumScreenHeight = 768;

enum class StartCheck { Run, AlreadyRunning, ScreenTooLow };

// The checks before any window: the single-instance lock, then the screen height. A refusal
// has been told to the user when this returns.
StartCheck checkStart(SingleInstance& instance, const platform::Desktop& desktop,
                      platform::Dialogs& dialogs);

// Makes sure the settings file exists: a missing file is created with 51 empty lines. A file
// that exists but cannot be read is never replaced: the user is told why, and the program runs
// on an empty image. False, after a message, when the file is unreadable or cannot be created.
bool bootstrapSettings(const QString& path, platform::Dialogs& dialogs);

// "ＭＳ Ｐゴシック" and its siblings are Windows fonts; map them to the IPA fonts before the
// first widget is made, so Qt does not mix families.
void installFontSubstitutions();

}  // namespace app::ui
