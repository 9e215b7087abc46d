#pragma once

#include "conversion/conversion_result.h"
#include "conversion/full_width_search.h"

#include <QObject>

#include <functional>

class QWidget;

namespace marking_list {
struct ListDocument;
}
namespace platform {
class Dialogs;
}
namespace sheet {
class SpreadsheetHost;
}

namespace conversion::ui {

class FullWidthTools;
class SettingsSetsView;
class WaitCursor;

// The sets' "全角検索", "半角変換" and lists of full-width cells, one implementation each
// whatever starts them. Both work on the range the last run remembered for the set, not on
// what its boxes say now. Sets are numbered 1 to 3.
class FullWidthCommands final {
public:
    FullWidthCommands(ConversionState& state, sheet::SpreadsheetHost& host,
                      marking_list::ListDocument& document, platform::Dialogs& dialogs,
                      WaitCursor& cursor, SettingsSetsView& sets, QWidget* parent);

    // The run shows a set's buttons at its end and hides them (and its list) at its start.
    void setToolsShown(int set, bool shown);
    // "全角検索": the list fills with the cells found and shows the first; nothing found hides
    // the list and the buttons.
    void search(int set);
    // "半角変換": the range half-width in the sheet and in the set's rows of the list (one undo
    // point), the remarks box for CableLine, then the search again.
    void convert(int set);
    // An item chosen in a set's list: the cell is selected on the current sheet and the
    // spreadsheet comes to the front.
    void chooseCell(const QString& item);
    // Told first whenever the user picks an item: the move to the spreadsheet is the
    // program's own, and the docking keeps the program from taking the front back.
    void setOnCellChosen(std::function<void()> told) { onCellChosen_ = std::move(told); }
    // The user's mode change of the set: its buttons and list go until the next run.
    void modeChanged(int set);
    // Another sheet or workbook is active: the lists name cells of the old one and hide.
    void hideCellLists();

private:
    FullWidthTools& tools(int set) const;
    // The buttons and the list as the search left the set.
    void showSearch(int set, const FullWidthSearch& search);

    ConversionState& state_;
    sheet::SpreadsheetHost& host_;
    marking_list::ListDocument& document_;
    platform::Dialogs& dialogs_;
    WaitCursor& cursor_;
    SettingsSetsView& sets_;
    QWidget* parent_;
    QObject connections_;  // the widgets' connections end with the commands
    std::function<void()> onCellChosen_;
};

}  // namespace conversion::ui
