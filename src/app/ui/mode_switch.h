#pragma once

#include <QObject>

#include <functional>

namespace ctk::ui {
class CtkPanel;
}
namespace platform {
class Dialogs;
}
namespace sheet::ui {
class SpreadsheetLink;
}

namespace app {
struct ProgramState;
}

namespace app::ui {

class BlueWindow;
class OrangeWindow;

// Orange mode ⇄ blue mode: exactly one working window is visible. Each switch asks and
// refuses as the list and the spreadsheet require, and carries the table choice, the work
// length and the feed correction over to the window that is shown.
class ModeSwitch final : public QObject {
    Q_OBJECT
public:
    ModeSwitch(ProgramState& state, OrangeWindow& orange, BlueWindow& blue,
               sheet::ui::SpreadsheetLink& link, platform::Dialogs& dialogs);

    // "ブルーモード" and Shift+F1 in the orange window.
    void toBlue();
    // "オレンジモード" and Shift+F1 in the blue window.
    void toOrange();
    // Who shows the orange-mode window once the blue one has hidden itself (the
    // DockingTimer's next tick). Without one, it is shown at once.
    void setOrangeReturn(std::function<void()> orangeReturn)
    {
        orangeReturn_ = std::move(orangeReturn);
    }

private:
    // The spreadsheet's active window maximised before a switch; false (and said) when the
    // spreadsheet refuses, and the mode stays.
    bool maximiseSpreadsheet(QWidget* parent);
    // The table choice, the work length and the feed correction of the window being left,
    // taken over by the window being shown.
    void carryTableOver(ctk::ui::CtkPanel& from, ctk::ui::CtkPanel& to);

    ProgramState& state_;
    OrangeWindow& orange_;
    BlueWindow& blue_;
    sheet::ui::SpreadsheetLink& link_;
    platform::Dialogs& dialogs_;
    std::function<void()> orangeReturn_;
};

}  // namespace app::ui
