/*
 * Takes the active cell's column and the selected rows from the spreadsheet host and writes them
 * into a settings set as column letters and row numbers. takesPickup decides whether the set being
 * edited accepts them. A spreadsheet error becomes an empty result instead of propagating.
 */
#include "conversion/selection_pickup.h"

#include "sheet/column_names.h"

#include <algorithm>

namespace conversion {

namespace {
constexpr int kLastPickedColumn = 100;  // "CV"
}

std::optional<SheetSelection> readSelection(sheet::SpreadsheetHost& host)
{
    try {
        const sheet::CellRef active = host.activeCell();
        const sheet::RowSpan rows = host.selectedRows();
        return SheetSelection{active.column, rows.firstRow, rows.rowCount};
    } catch (const sheet::SpreadsheetError&) {
        return std::nullopt;
    }
}

bool takesPickup(ConversionMode mode, std::optional<SetField> editedField)
{
    if (mode == ConversionMode::ColumnSeries || !editedField)
        return false;
    switch (*editedField) {
    case SetField::Column1:
    case SetField::Column2:
    case SetField::Column3:
    case SetField::RowStart:
    case SetField::RowEnd:
        return true;
    default:
        return false;
    }
}

void pickUp(SettingsSet& set, const SheetSelection& selection)
{
    // Column numbers below 1 are raised to 1, and those above 100 are lowered to 100.
    set.column1 = sheet::columnName(std::clamp(selection.activeColumn, 1, kLastPickedColumn));
    set.rowStart = std::to_string(selection.firstRow);
    if (set.mode == ConversionMode::WireAndPlate)
        set.count = columnToTheRight(set.column1);
    // Example: a first row of 5 with 3 rows selected gives a row end of 7.
    set.rowEnd = std::to_string(selection.lastRow());
}

std::string columnToTheRight(std::string_view letters)
{
    const auto number = sheet::columnNumber(letters);
    return number ? sheet::columnName(*number + 1) : std::string();
}

}  // namespace conversion
