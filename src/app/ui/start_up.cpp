/*
 * Runs the steps taken before any window exists. checkStart refuses a second instance before it
 * looks at the screen, bootstrapSettings reads or creates the settings file without ever
 * overwriting one it could not read, and installFontSubstitutions registers font fallbacks. Every
 * refusal or failure is told in a dialog with no parent, since no window exists yet, and the
 * caller gets only the outcome.
 */
#include "app/ui/start_up.h"

#include "app/ui/messages.h"
#include "app/ui/single_instance.h"
#include "files/ui/problem_text.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "settings/settings_file.h"

#include <QDir>
#include <QFont>

namespace app::ui {

StartCheck checkStart(SingleInstance& instance, const platform::Desktop& desktop,
                      platform::Dialogs& dialogs)
{
    // The lock is tried first, so a second instance is refused even on a screen that is too low.
    if (!instance.tryLock()) {
        dialogs.inform(nullptr, messages::alreadyRunning());
        return StartCheck::AlreadyRunning;
    }
    // A height of 768 passes; 767 is refused.
    if (desktop.screenGeometry().height() < kMinimumScreenHeight) {
        dialogs.inform(nullptr, messages::screenTooLow());
        return StartCheck::ScreenTooLow;
    }
    return StartCheck::Run;
}

bool bootstrapSettings(const QString& path, platform::Dialogs& dialogs)
{
    // A throwaway file object, used only to learn whether the file loads; what it loads is
    // dropped.
    settings::SettingsFile probe;
    if (probe.load(path.toStdString()))
        return true;
    // A failed load that would not replace an unread file is taken as a missing file, so a new one
    // is written below.
    if (probe.wouldReplaceUnreadFile()) {
        // The file is there but unreadable: what it holds is the user's, so it stays.
        dialogs.inform(nullptr, messages::settingsNotRead(
                                    QDir::toNativeSeparators(path),
                                    files::ui::problemText(*probe.loadProblem())));
        return false;
    }
    const files::WriteResult written = settings::SettingsFile::writeNewFile(path.toStdString());
    if (written.ok())
        return true;
    dialogs.inform(nullptr, messages::settingsNotCreated(
                                QDir::toNativeSeparators(path),
                                files::ui::problemText(*written.problem)));
    return false;
}

void installFontSubstitutions()
{
    // Both the full-width and the ASCII spelling of each name are mapped, so either form in a font
    // request finds the same IPA family.
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), {QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), {QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), {QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(QStringLiteral("MS Gothic"), {QStringLiteral("IPAGothic")});
}

}  // namespace app::ui
