/*
 * Selects the cell a found-cells item names and raises the spreadsheet's window; an unreadable
 * item or a spreadsheet error gives Refused.
 */
#include "conversion/found_cell.h"

#include "conversion/cell_address.h"

namespace conversion {

CellChoice selectFoundCell(sheet::SpreadsheetHost& host, std::string_view item)
{
    const auto cell = cellOfAddress(item);
    if (!cell)
        return CellChoice::Refused;
    try {
        host.selectRange(*cell, *cell);
        host.raiseMainWindow();
    } catch (const sheet::SpreadsheetError&) {
        return CellChoice::Refused;
    }
    return CellChoice::Selected;
}

}  // namespace conversion
