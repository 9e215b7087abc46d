#pragma once

#include "docking/docking_tick.h"
#include "docking/focus_moves.h"

#include <QString>
#include <qwindowdefs.h>

class QWidget;

namespace platform {
class Desktop;
}

namespace docking::ui {

// Reads what the docking rules see, from the desktop and the program's own windows, and
// converts it once into device pixels. The spreadsheet's window is asked about by the id it
// was found under; while there is none, it is looked for again only every `kSearchEvery`
// reads, as the search walks every window on the screen.
class ScreenReader final {
public:
    static constexpr int kSearchEvery = 20;  // one second of DockingTimer ticks

    // `spreadsheetClass`: the class of the spreadsheet's main windows ("libreoffice-calc").
    ScreenReader(platform::Desktop& desktop, QString spreadsheetClass);

    struct Windows {
        QWidget* orange = nullptr;
        QWidget* blue = nullptr;
        bool layoutDialogShown = false;  // the column-width dialog
    };

    // What a DockingTimer tick sees now.
    TickSituation tickSituation(const Windows& windows, bool fileDialogOpen, bool linked);
    // What the input hook's rules see now.
    HookSituation hookSituation(const Windows& windows, bool dockingRunning, bool sheetLinkFlag,
                                bool printing);

    // The spreadsheet's main window as last found; 0 when none.
    WId spreadsheetWindow() const { return sheet_; }
    // Logical pixels of Qt to device pixels, by the ratio of the program's screen.
    double devicePixelRatio() const;

private:
    // Looks at the spreadsheet's window; false when there is none to be seen.
    bool lookAtSpreadsheet(Rect& frame, bool& inFront);
    QWidget* visibleWindow(const Windows& windows) const;

    platform::Desktop& desktop_;
    QString spreadsheetClass_;
    WId sheet_ = 0;
    int readsUntilSearch_ = 0;
};

}  // namespace docking::ui
