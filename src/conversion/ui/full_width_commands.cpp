/*
 * Carries out the full-width search, the half-width conversion and the choice of a found cell for
 * sets 1 to 3. The constructor wires each set's FullWidthTools signals, and the sets view's mode
 * change, to these methods. Search and conversion run inside a Waiting guard on the shared cursor
 * and pass their search result to showSearch, which shows or hides the set's buttons and fills its
 * list from the state. Each message box opens only after the guard's scope has closed. A
 * conversion records one undo step in the document's history, and only when the list's snapshot
 * changed.
 */
#include "conversion/ui/full_width_commands.h"

#include "conversion/found_cell.h"
#include "conversion/half_width_conversion.h"
#include "conversion/ui/full_width_messages.h"
#include "conversion/ui/full_width_tools.h"
#include "conversion/ui/settings_set_panel.h"
#include "conversion/ui/settings_sets_view.h"
#include "conversion/ui/wait_cursor.h"
#include "marking_list/list_document.h"
#include "platform/dialogs.h"
#include "text/ui/qt_text.h"

#include <QLineEdit>

namespace conversion::ui {

namespace {

// Turns the 1-based set number into the 0-based index the conversion state uses: set 1 gives 0 and
// set 3 gives 2.
size_t index(int set) { return static_cast<size_t>(set - 1); }

}  // namespace

FullWidthCommands::FullWidthCommands(ConversionState& state, sheet::SpreadsheetHost& host,
                                     marking_list::ListDocument& document,
                                     platform::Dialogs& dialogs, WaitCursor& cursor,
                                     SettingsSetsView& sets, QWidget* parent)
    : state_(state),
      host_(host),
      document_(document),
      dialogs_(dialogs),
      cursor_(cursor),
      sets_(sets),
      parent_(parent)
{
    // Each lambda captures its own set by value, and connections_ is the context object, so every
    // connection ends when the commands are destroyed.
    for (int set = 1; set <= 3; ++set) {
        FullWidthTools* t = &tools(set);
        QObject::connect(t, &FullWidthTools::searchWanted, &connections_,
                         [this, set] { search(set); });
        QObject::connect(t, &FullWidthTools::conversionWanted, &connections_,
                         [this, set] { convert(set); });
        // The item names the cell itself, so choosing a cell needs no set number.
        QObject::connect(t, &FullWidthTools::cellChosen, &connections_,
                         [this](const QString& item) { chooseCell(item); });
    }
    QObject::connect(&sets_, &SettingsSetsView::setModeChanged, &connections_,
                     [this](int set) { modeChanged(set); });
}

FullWidthTools& FullWidthCommands::tools(int set) const
{
    // Expects the panel of every set from 1 to 3 to exist and carry its tools, as both pointers
    // are followed without a check.
    return *sets_.panel(set)->fullWidthTools();
}

void FullWidthCommands::setToolsShown(int set, bool shown)
{
    tools(set).setToolsShown(shown);
}

void FullWidthCommands::search(int set)
{
    FullWidthSearch found;
    {
        // The search and the showing of its result run under the guard; the message below waits
        // until the guard's scope has closed.
        Waiting waiting(cursor_);
        found = searchFullWidth(host_, state_, index(set));
        showSearch(set, found);
    }
    if (const auto message = messages::searchMessage(found.outcome))
        dialogs_.inform(parent_, *message);
}

void FullWidthCommands::convert(int set)
{
    HalfWidthReport report;
    {
        Waiting waiting(cursor_);
        marking_list::MarkingList& list = document_.list;
        // Snapshots up to the next free row are taken before and after, and comparing them decides
        // whether an undo point is recorded.
        std::string before = list.snapshot(list.nextFreeRow());
        // The list names the cells of the range as they were; they change now.
        if (state_.checkedRanges.at(index(set)))
            tools(set).hideCells();
        // Works on the range the last run remembered for the set and writes into the list; the
        // report also carries the search that follows the conversion.
        report = convertToHalfWidth(host_, state_, index(set), list);
        std::string after = list.snapshot(list.nextFreeRow());
        // "元に戻す" takes the list back to before the conversion; a conversion that left the
        // list as it was keeps the undo point the user had.
        if (after != before) {
            // The image before goes in as the undo image and the image after as the current one,
            // with the begin call always first.
            document_.history.changeBegins(std::move(before));
            document_.history.changeDone(std::move(after));
        }
        // When the report carries remarks, the set's Column3 box (the remarks box in CableLine
        // mode) takes the converted text.
        if (report.remarks)
            sets_.panel(set)->box(SetField::Column3)->setText(text::toQString(*report.remarks));
        // An empty range means no search ran, so the tools and list stay as they were.
        if (report.outcome != HalfWidthOutcome::EmptyRange)
            showSearch(set, report.search);
    }
    if (const auto message = messages::conversionMessage(report))
        dialogs_.inform(parent_, *message);
}

void FullWidthCommands::showSearch(int set, const FullWidthSearch& search)
{
    // An empty range leaves the set's tools and list untouched; only the message tells of it.
    if (search.outcome == SearchOutcome::EmptyRange)
        return;
    FullWidthTools& t = tools(set);
    // Whether the tools show is read from the state, not from the outcome; the list fills only
    // when they show, and showCells hides it when no item came back.
    const bool shown = showsFullWidthTools(state_, index(set));
    t.setToolsShown(shown);
    QStringList items;
    for (const std::string& item : search.items)
        items.append(text::toQString(item));
    if (shown)
        t.showCells(items);
}

void FullWidthCommands::chooseCell(const QString& item)
{
    // The hook runs before the cell is selected, so the window knows that the coming move to the
    // spreadsheet is the program's own.
    if (onCellChosen_)
        onCellChosen_();
    // An item that does not convert to CP932 bytes counts as refused and gets the same busy
    // message as a failing spreadsheet.
    const auto bytes = text::fromQString(item);
    const CellChoice choice =
        bytes ? selectFoundCell(host_, *bytes) : CellChoice::Refused;
    if (const auto message = messages::cellChoiceMessage(choice))
        dialogs_.inform(parent_, *message);
}

void FullWidthCommands::modeChanged(int set)
{
    // The state forgets the set's tools first; the widget then hides its buttons and list.
    dropFullWidthTools(state_, index(set));
    tools(set).setToolsShown(false);
}

void FullWidthCommands::hideCellLists()
{
    for (int set = 1; set <= 3; ++set)
        tools(set).hideCells();
}

}  // namespace conversion::ui
