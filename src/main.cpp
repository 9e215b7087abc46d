#include "app/file_locations.h"
#include "app/version.h"
#include "app/ui/hints.h"
#include "app/ui/program.h"
#include "app/ui/single_instance.h"
#include "app/ui/start_up.h"
#include "platform/platform_choice.h"
#include "platform/qt/logind_power_events.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_shell.h"
#include "platform/qt/termination_signals.h"
#include "platform/qt/translations.h"
#include "platform/x11/x11_desktop.h"
#include "platform/x11/x11_input_hook.h"
#include "sheet/no_spreadsheet_host.h"
#include "sheet/ui/ui_thread_bridge.h"

#if VELMORA_HAVE_CALC
#include "calc/calc_host.h"
#include "calc/pipe_name.h"
#endif

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// LibreOffice Calc on the user's own profile, so a Calc the user already runs is the one
// linked; its events reach the UI thread as queued calls.
std::unique_ptr<sheet::SpreadsheetHost> makeSpreadsheetHost(QObject* uiContext)
{
#if VELMORA_HAVE_CALC
    calc::CalcHost::Options options;
    const char* display = std::getenv("DISPLAY");
    options.office.pipeName = calc::officePipeName(display != nullptr ? display : "");
    options.post = sheet::ui::queuedOnUiThread(uiContext);
    options.whileWaiting = sheet::ui::paintWithoutInput();
    return std::make_unique<calc::CalcHost>(std::move(options));
#else
    (void)uiContext;
    return std::make_unique<sheet::NoSpreadsheetHost>();
#endif
}

bool asksForVersion(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0)
            return true;
    }
    return false;
}

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/velmora-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Answered before Qt starts, so it needs no display.
    if (asksForVersion(argc, argv)) {
        std::printf("velmora %s\n", app::kVersion);
        return 0;
    }

    // Docking beside the spreadsheet needs X11; in a Wayland session XWayland provides it.
    platform::preferX11WhenReachable();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QString::fromLatin1(app::kVersion));
    // The desktop entry velmora.desktop, for desktops that match windows to entries by name.
    QApplication::setDesktopFileName(QStringLiteral("velmora"));
    QApplication::setWindowIcon(programIcon());
    // Only the orange-mode window's close ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    app::ui::installFontSubstitutions();
    platform::installJapaneseQtTranslations(app);
    app::ui::Hints hints(app);

    platform::X11Desktop desktop;
    // F1 and the pointer over other programs' windows; sleep and wake-up from logind.
    platform::X11InputHook inputHook;
    platform::LogindPowerEvents powerEvents;
    platform::QtDialogs dialogs;
    platform::QtClipboard clipboard;
    platform::QtShell shell;
    const auto spreadsheet = makeSpreadsheetHost(&app);

    app::ui::SingleInstance instance;
    if (app::ui::checkStart(instance, desktop, dialogs) != app::ui::StartCheck::Run)
        return 0;

    const app::FileLocations locations = app::fileLocations(
        app::locationInputsOfProcess(QApplication::applicationDirPath().toStdString()));
    // A folder that cannot be made shows as a settings file that cannot be written, next;
    // settings that cannot be carried over leave the earlier file where it is.
    app::createWritableFolders(locations);
    app::carryOverEarlierSettings(locations);
    app::ui::bootstrapSettings(QString::fromStdString(locations.settingsFile.string()), dialogs);

    app::ui::Program program(locations, {desktop, dialogs, clipboard, shell, *spreadsheet},
                             &hints);
    program.watchDesktop(inputHook, powerEvents);
    QObject::connect(&program, &app::ui::Program::finished, &app, &QApplication::quit);
    platform::quitOnTerminationSignals(app);
    program.start();
    return QApplication::exec();
}
