#include "docking/ui/unavailable_texts.h"

namespace docking::ui {

QString unavailableText(Unavailable reason)
{
    switch (reason) {
    case Unavailable::Nothing:
        return {};
    case Unavailable::NoWindowAccess:
        return QStringLiteral("Wayland上でX11（XWayland）が使えないため、"
                              "エクセルの横付けとマウス・F1による切替は使えません");
    case Unavailable::NoSpreadsheet:
        return QStringLiteral("エクセルが表示されていないため、F1による切替は使えません");
    case Unavailable::SpreadsheetWindowMissing:
        return QStringLiteral("エクセルのウィンドウが見つからないため、"
                              "エクセルの横付けとマウス・F1による切替は使えません");
    case Unavailable::NoWindowManager:
        return QStringLiteral("ウィンドウマネージャーが見つからないため、ウィンドウの最小化は"
                              "使えません（エクセルの横付けとF1による切替は使えます）");
    }
    return {};
}

}  // namespace docking::ui
