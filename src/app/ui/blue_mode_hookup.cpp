/*
 * Wires the blue-mode window to the shared program state and services in one constructor, and
 * handles each showing of the window. The constructor builds the helpers it owns (rendering step,
 * orange list sink, wait cursor, full-width and conversion commands) and parents the QObject ones
 * (workbook commands, sheet box binding, pickup timer) to itself. It then connects the link's
 * signals, the menu items and the hint button. Many lambdas capture the window, its panels and the
 * link by reference, so they rely on those outliving this object, a child of the window.
 */
#include "app/ui/blue_mode_hookup.h"

#include "app/file_locations.h"
#include "app/program_state.h"
#include "app/ui/blue_window.h"
#include "app/ui/hints.h"
#include "app/ui/messages.h"
#include "app/ui/orange_list_sink.h"
#include "app/ui/services.h"
#include "app/ui/window_menu.h"
#include "conversion/row_building.h"
#include "conversion/sets_layout.h"
#include "conversion/ui/blue_rendering_step.h"
#include "conversion/ui/conversion_commands.h"
#include "conversion/ui/full_width_commands.h"
#include "conversion/ui/run_buttons.h"
#include "conversion/ui/selection_pickup_timer.h"
#include "conversion/ui/settings_set_panel.h"
#include "conversion/ui/settings_sets_view.h"
#include "conversion/ui/wait_cursor.h"
#include "ctk/ui/ctk_commands.h"
#include "ctk/ui/ctk_panel.h"
#include "ctk/ui/table_controls.h"
#include "platform/dialogs.h"
#include "sheet/ui/sheet_box_binding.h"
#include "sheet/ui/spreadsheet_link.h"
#include "sheet/ui/workbook_box.h"
#include "sheet/ui/workbook_commands.h"

#include <QLineEdit>
#include <QPushButton>

namespace app::ui {

BlueModeHookup::BlueModeHookup(BlueWindow& window, ProgramState& state,
                               sheet::ui::SpreadsheetLink& link, const Services& services,
                               const FileLocations& locations, Hints* hints,
                               marking_list::ui::MarkingGrid& orangeGrid)
    : QObject(&window), window_(window), state_(state), link_(link), services_(services)
{
    auto focusHome = [&window] { window.focusHome(); };
    conversion::ui::RunButtons& runButtons = *window.runButtons();
    ctk::ui::CtkPanel& ctk = *window.ctkPanel();

    window.workbookBox()->follow(link);
    workbook_ = new sheet::ui::WorkbookCommands(state.fileDialog, link, *window.workbookBox(),
                                                services.dialogs, focusHome, this);
    sheetBox_ = new sheet::ui::SheetBoxBinding(link, *window.workbookBox()->sheetBox(),
                                               services.dialogs, focusHome, this);

    // Made before attach, which is handed the step; its callback hides the Append run button.
    rendering_ = std::make_unique<conversion::ui::BlueRenderingStep>(
        state.conversion, state.document.list,
        [&runButtons] { runButtons.setShown(conversion::ui::RunButtons::Button::Append, false); });
    const ctk::ui::CtkPanel::Pieces pieces{
        state.document,   state.adjustments, state.fileDialog, state.serialSettingsOpen,
        services.desktop, services.dialogs,  services.shell};
    // front() is the first table folder; both layouts of fileLocations put at least one there, so
    // the vector is never empty here.
    const ctk::ui::CtkPanel::Files files{state.tables, locations.tableFolders.front(),
                                         locations.handOffFolder};
    ctk.attach(ctk::ui::WindowKind::Blue, pieces, *rendering_, files, focusHome, [] {});
    // Save and marking stay hidden until the conversion commands show them through
    // setSaveAndMarkShown below.
    ctk.setButtonsVisible(false);
    // Enter moves on towards the conversion: after the work length to the run button, after
    // a computed feed correction to the last shown of the run buttons and "マーキング".
    ctk::ui::TableControls::FocusMoves moves;
    moves.afterWorkLength = [&runButtons] {
        using Button = conversion::ui::RunButtons::Button;
        // New when it is shown, else First.
        runButtons.button(runButtons.isShown(Button::New) ? Button::New : Button::First)
            ->setFocus(Qt::OtherFocusReason);
    };
    // Focus goes to the last shown of First, then New, with marking winning whenever it is shown.
    // Example: New hidden and marking shown gives marking. When none is shown, the focus stays
    // where it is.
    moves.afterCorrection = [&runButtons, &ctk] {
        using Button = conversion::ui::RunButtons::Button;
        QPushButton* last = nullptr;
        for (Button which : {Button::First, Button::New}) {
            if (runButtons.isShown(which))
                last = runButtons.button(which);
        }
        QPushButton* marking = ctk.button(ctk::ui::CtkPanel::Button::Marking);
        if (!marking->isHidden())
            last = marking;
        if (last)
            last->setFocus(Qt::OtherFocusReason);
    };
    // A table chosen goes on to the conversion once set 1 names its first column.
    moves.afterTableChoice = [&window, &runButtons] {
        // With set 1's first column still empty, the focus returns to the first box instead of the
        // run button.
        const QLineEdit* column1 = window.sets()->panel(1)->box(conversion::SetField::Column1);
        if (column1->text().isEmpty())
            window.focusHome();
        else
            runButtons.conversionButton()->setFocus(Qt::OtherFocusReason);
    };
    ctk.tableControls()->setFocusMoves(std::move(moves));

    sink_ = std::make_unique<OrangeListSink>(state.document, orangeGrid);
    cursor_ = std::make_unique<conversion::ui::QtWaitCursor>();
    conversion::ui::ConversionCommands::Window parts;
    parts.parent = &window;
    // Hands a null pointer to blanksEmptyText when the panel has no table controls.
    parts.blanksEmptyText = [&ctk] {
        return conversion::blanksEmptyText(ctk.tableControls() ? ctk.tableControls()->applied()
                                                               : nullptr);
    };
    parts.setSaveAndMarkShown = [&ctk](bool shown) { ctk.setButtonsVisible(shown); };
    parts.focusMarking = [&ctk] {
        ctk.button(ctk::ui::CtkPanel::Button::Marking)->setFocus(Qt::OtherFocusReason);
    };
    parts.hintsOn = [hints] { return hints != nullptr && hints->isOn(); };
    // Built before conversion_, whose setFullWidthSearchShown reaches it through this. Declared
    // before conversion_, so it is also destroyed after it.
    fullWidth_ = std::make_unique<conversion::ui::FullWidthCommands>(
        state.conversion, services.spreadsheet, state.document, services.dialogs, *cursor_,
        *window.sets(), &window);
    parts.setFullWidthSearchShown = [this](int set, bool shown) {
        fullWidth_->setToolsShown(set, shown);
    };
    // Takes sink_ and cursor_ by reference, so both must already exist; parts is moved in and not
    // used after.
    conversion_ = std::make_unique<conversion::ui::ConversionCommands>(
        state.conversion, services.spreadsheet, services.dialogs, *cursor_, *sink_,
        *window.sets(), runButtons, std::move(parts));

    // The sets in use set the window's width; the spreadsheet docks beside it again.
    window.sets()->setWidthApplier([this](int width) {
        window_.placeOnScreen(width);
        // A SpreadsheetError from refreshing or docking makes the applier return false instead of
        // throwing; otherwise it returns true.
        try {
            if (link_.refreshVisible())
                link_.place();
        } catch (const sheet::SpreadsheetError&) {
            return false;
        }
        return true;
    });

    pickup_ = new conversion::ui::SelectionPickupTimer(
        services.spreadsheet, *window.sets(), [&window] { return window.isActiveWindow(); },
        this);
    // Selection and workbook events reach the pickup timer only while this window is visible.
    connect(&link, &sheet::ui::SpreadsheetLink::selectionChanged, this, [this, &window] {
        if (window.isVisible())
            pickup_->selectionChanged();
    });
    connect(&link, &sheet::ui::SpreadsheetLink::workbookActivated, this, [this, &window] {
        if (window.isVisible())
            pickup_->workbookActivated();
    });
    // The found cells are cells of the sheet that was active.
    connect(&link, &sheet::ui::SpreadsheetLink::sheetActivated, this,
            [this] { fullWidth_->hideCellLists(); });
    // A second handler on workbookActivated; both run for one signal.
    connect(&link, &sheet::ui::SpreadsheetLink::workbookActivated, this,
            [this] { fullWidth_->hideCellLists(); });

    // F8 and F10 run the commands of their buttons, and only while the buttons are shown.
    BlueWindowMenu& menu = window.windowMenu();
    // A command is offered only while its button is both shown and enabled.
    auto offered = [&ctk](ctk::ui::CtkPanel::Button which) {
        const QPushButton* button = ctk.button(which);
        return !button->isHidden() && button->isEnabled();
    };
    menu.bind(BlueWindowMenu::Item::CtkSave, [&ctk, offered] {
        if (offered(ctk::ui::CtkPanel::Button::Save))
            ctk.commands()->save();
    });
    menu.bind(BlueWindowMenu::Item::Marking, [&ctk, offered] {
        if (offered(ctk::ui::CtkPanel::Button::Marking))
            ctk.commands()->mark();
    });
    // Bound without the shown check that F8 and F10 use.
    menu.bind(BlueWindowMenu::Item::ConvertNew, [this] { conversion_->convertNew(); });

    if (hints) {
        connect(window.hintButton(), &QPushButton::clicked, hints,
                [hints] { hints->setOn(!hints->isOn()); });
        connect(hints, &Hints::toggled, &window, &BlueWindow::showHintsOn);
        window.showHintsOn(hints->isOn());
        Hints::showEvenWhenOff(*window.orangeModeButton());
    } else {
        // Without a Hints object the hint button stays disabled and nothing is connected to it.
        window.hintButton()->setEnabled(false);
    }

    connect(&window, &BlueWindow::shown, this, &BlueModeHookup::windowShown);
}

BlueModeHookup::~BlueModeHookup() = default;

void BlueModeHookup::windowShown()
{
    // Width follows the sets in use before the spreadsheet is asked to dock.
    window_.placeOnScreen(conversion::blueWindowWidth(window_.sets()->setsInUse()));
    // A failed dock only informs the user; the steps below still run.
    if (!link_.windowShown(window_))
        services_.dialogs.inform(&window_, messages::spreadsheetShowFailed());
    // With no visible spreadsheet the sets are emptied and the window narrows to one set's width.
    if (!state_.spreadsheet.visible) {
        window_.sets()->clearWithoutSpreadsheet();
        window_.placeOnScreen(conversion::blueWindowWidth(1));
    }
    window_.focusHome();
}

}  // namespace app::ui
