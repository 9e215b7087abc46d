/*
 * Maps each Unavailable reason to the Japanese hint shown to the user, and gives an empty string
 * for Nothing.
 */
#include "docking/ui/unavailable_texts.h"

namespace docking::ui {

QString unavailableText(Unavailable reason)
{
    // Two lines where one would be wider than the program's window.
    switch (reason) {
    case Unavailable::Nothing:
        return {};
    case Unavailable::NoWindowAccess:
        return QStringLiteral("Wayland上でX11（XWayland）が使えないため、\n"
                              "エクセルの横付けとマウス・F1による切替は使えません");
    case Unavailable::NoSpreadsheet:
        return QStringLiteral("エクセルが表示されていないため、F1による切替は使えません");
    case Unavailable::SpreadsheetWindowMissing:
        return QStringLiteral("エクセルのウィンドウが見つからないため、\n"
                              "エクセルの横付けとマウス・F1による切替は使えません");
    case Unavailable::NoWindowManager:
        return QStringLiteral("ウィンドウマネージャーが見つからないため、ウィンドウの最小化は"
                              "使えません\n（エクセルの横付けとF1による切替は使えます）");
    }
    // Reached only for a value outside the enumerators, since each enumerator returns inside the
    // switch; such a value gets an empty hint, like Nothing.
    return {};
}

}  // namespace docking::ui
