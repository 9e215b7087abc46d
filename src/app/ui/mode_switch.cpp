#include "app/ui/mode_switch.h"

#include "app/program_state.h"
#include "app/ui/blue_window.h"
#include "app/ui/messages.h"
#include "app/ui/orange_window.h"
#include "ctk/ui/ctk_panel.h"
#include "ctk/ui/table_controls.h"
#include "marking_list/ui/marking_grid.h"
#include "platform/dialogs.h"
#include "sheet/ui/spreadsheet_link.h"

namespace app::ui {

using marking_list::CountBoxMode;
using Answer = platform::Dialogs::Answer;

ModeSwitch::ModeSwitch(ProgramState& state, OrangeWindow& orange, BlueWindow& blue,
                       sheet::ui::SpreadsheetLink& link, platform::Dialogs& dialogs)
    : QObject(&orange), state_(state), orange_(orange), blue_(blue), link_(link), dialogs_(dialogs)
{
}

bool ModeSwitch::maximiseSpreadsheet(QWidget* parent)
{
    try {
        if (link_.refreshVisible())
            link_.host().maximizeActiveWindow();
    } catch (const sheet::SpreadsheetError&) {
        dialogs_.inform(parent, messages::spreadsheetBusy());
        return false;
    }
    return true;
}

void ModeSwitch::carryTableOver(ctk::ui::CtkPanel& from, ctk::ui::CtkPanel& to)
{
    if (!from.tableFileLoaded() || !to.tableControls())
        return;
    // A work length or percentage typed into the window being left, without leaving its box,
    // is the user's too: it is applied and stored before the other window takes over.
    from.tableControls()->handOver();
    to.tableControls()->takeOver(from.tableControls()->selectedIndex());
}

void ModeSwitch::toBlue()
{
    marking_list::MarkingList& list = state_.document.list;
    if (list.layout() == CountBoxMode::Text || !orange_.isVisible())
        return;
    // The settings panel is looked at before anything is asked or emptied: a refusal after
    // the list was emptied would lose the rows for nothing.
    if (state_.serialSettingsOpen) {
        dialogs_.inform(&orange_, messages::closeSettingsFirst());
        return;
    }
    const bool threeBox = list.layout() == CountBoxMode::ThreeBox;
    if (list.rowCount() > 0) {
        const QString question =
            threeBox ? messages::blueModeDeletesList() : messages::blueModeOverwritesList();
        if (dialogs_.ask(&orange_, question, platform::Dialogs::Buttons::YesCancel) !=
            Answer::Yes)
            return;
    }
    if (threeBox) {
        list.clear();
        list.setLayout(CountBoxMode::OneBox);
    }
    if (!maximiseSpreadsheet(&orange_))
        return;

    ctk::ui::CtkPanel& from = *orange_.ctkPanel();
    ctk::ui::CtkPanel& to = *blue_.ctkPanel();
    to.setDestinationTable(from.destinationTable());
    carryTableOver(from, to);

    state_.document.history.hideGeneratorUndo();
    orange_.grid()->rowCursorTimer().stop();
    orange_.stateRefreshTimer().stop();
    orange_.hide();
    blue_.show();
    blue_.raise();
    blue_.activateWindow();
}

void ModeSwitch::toOrange()
{
    if (!blue_.isVisible())
        return;
    if (!maximiseSpreadsheet(&blue_))
        return;
    carryTableOver(*blue_.ctkPanel(), *orange_.ctkPanel());
    blue_.hide();
    if (orangeReturn_) {
        orangeReturn_();
        return;
    }
    orange_.show();
    orange_.raise();
    orange_.activateWindow();
}

}  // namespace app::ui
