#pragma once

#include "sheet/spreadsheet_host.h"

#include <string_view>

// Choosing an item of a set's list of found cells.
namespace conversion {

enum class CellChoice {
    Selected,  // the cell is selected and the spreadsheet's window is in front
    Refused,   // the remarks item, an item that names no cell, or a refusing spreadsheet
};

// Selects the cell the item names on the current sheet and brings the spreadsheet's window
// to the front. The window marks the switch to the spreadsheet as its own when it is done.
CellChoice selectFoundCell(sheet::SpreadsheetHost& host, std::string_view item);

}  // namespace conversion
