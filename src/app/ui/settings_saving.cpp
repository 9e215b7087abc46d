/*
 * Decides before a save whether the settings file may be overwritten: only a file that existed but
 * could not be read leads to a Yes/No question naming the path and the load problem.
 */
#include "app/ui/settings_saving.h"

#include "app/ui/messages.h"
#include "files/ui/problem_text.h"
#include "platform/dialogs.h"
#include "settings/settings_file.h"

#include <QDir>

namespace app::ui {

bool mayReplaceSettingsFile(const settings::SettingsFile& settings, const QString& path,
                            platform::Dialogs& dialogs, QWidget* parent)
{
    // When no unread file is in the way, nothing is asked.
    if (!settings.wouldReplaceUnreadFile())
        return true;
    // The load problem is dereferenced, so this relies on one being recorded whenever
    // wouldReplaceUnreadFile is true.
    const QString question = messages::replaceUnreadSettings(
        QDir::toNativeSeparators(path), files::ui::problemText(*settings.loadProblem()));
    // Any answer other than Yes blocks the save.
    return dialogs.ask(parent, question, platform::Dialogs::Buttons::YesNo) ==
           platform::Dialogs::Answer::Yes;
}

}  // namespace app::ui
