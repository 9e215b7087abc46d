#pragma once

#include "conversion/settings_set.h"
#include "sheet/spreadsheet_host.h"

#include <optional>
#include <string>
#include <string_view>

// Filling a settings set from the cells the user selects in the spreadsheet: the column of
// the active cell and the rows of the selection.
namespace conversion {

struct SheetSelection {
    int activeColumn = 1;
    int firstRow = 1;
    int rowCount = 1;

    int lastRow() const { return firstRow + rowCount - 1; }
};

// The active cell's column and the selected rows; nothing when the spreadsheet fails (the
// pickup then stops at once).
std::optional<SheetSelection> readSelection(sheet::SpreadsheetHost& host);

// A set takes the pickup when the box the user was editing (the one in the editing colour)
// is column 1, 2 or 3 or a row box, and its mode is not ColumnSeries.
bool takesPickup(ConversionMode mode, std::optional<SetField> editedField);

// Column 1 := the active cell's column ("CV" beyond 100), row start and row end := the
// selection's rows, and in WireAndPlate the count column := the column right of column 1.
void pickUp(SettingsSet& set, const SheetSelection& selection);

// "A" -> "B", "Z" -> "AA", "AZ" -> "BA", "CV" -> "CW"; empty for a text that is no column.
std::string columnToTheRight(std::string_view letters);

}  // namespace conversion
