/*
 * Wraps one SettingsFile image and its path. save asks through the dialogs before it overwrites a
 * file that load could not read, and it keeps a message for the caller when the write fails.
 */
#include "settings/ui/settings_store.h"

#include "files/ui/problem_text.h"
#include "platform/dialogs.h"
#include "settings/ui/settings_messages.h"

#include <QDir>

namespace settings::ui {

SettingsStore::SettingsStore(QString path, platform::Dialogs& dialogs)
    : path_(std::move(path)), dialogs_(dialogs)
{
}

void SettingsStore::load()
{
    // load's result is ignored. padShortImage turns an empty image into 51 empty lines, and the
    // load problem stays for save to ask about.
    image_.load(path_.toStdString());
    image_.padShortImage();
}

SettingsStore::Saved SettingsStore::save(QWidget* parent)
{
    // Cleared so that failure() only describes this save.
    failure_.clear();
    const QString shownPath = QDir::toNativeSeparators(path_);
    if (image_.wouldReplaceUnreadFile()) {
        const QString question =
            messages::replaceUnreadSettings(shownPath, files::ui::problemText(*image_.loadProblem()));
        // Any answer other than Yes leaves the file untouched.
        if (dialogs_.ask(parent, question, platform::Dialogs::Buttons::YesNo) !=
            platform::Dialogs::Answer::Yes)
            return Saved::KeptUnread;
    }
    const files::WriteResult written = image_.save(path_.toStdString());
    if (written.ok())
        return Saved::Written;
    failure_ = messages::settingsNotSaved(shownPath, files::ui::problemText(*written.problem));
    return Saved::Failed;
}

}  // namespace settings::ui
