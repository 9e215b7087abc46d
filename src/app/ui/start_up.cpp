#include "app/ui/start_up.h"

#include "app/settings_file.h"
#include "app/ui/messages.h"
#include "app/ui/single_instance.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"

#include <QFont>

namespace app::ui {

StartCheck checkStart(SingleInstance& instance, const platform::Desktop& desktop,
                      platform::Dialogs& dialogs)
{
    if (!instance.tryLock()) {
        dialogs.inform(nullptr, messages::alreadyRunning());
        return StartCheck::AlreadyRunning;
    }
    if (desktop.screenGeometry().height() < kMinimumScreenHeight) {
        dialogs.inform(nullptr, messages::screenTooLow());
        return StartCheck::ScreenTooLow;
    }
    return StartCheck::Run;
}

bool bootstrapSettings(const QString& path, platform::Dialogs& dialogs)
{
    SettingsFile probe;
    if (probe.load(path.toStdString()))
        return true;
    const std::string error = SettingsFile::writeNewFile(path.toStdString());
    if (error.empty())
        return true;
    dialogs.inform(nullptr, messages::settingsNotCreated(path, QString::fromStdString(error)));
    return false;
}

void installFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), {QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), {QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), {QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(QStringLiteral("MS Gothic"), {QStringLiteral("IPAGothic")});
}

}  // namespace app::ui
