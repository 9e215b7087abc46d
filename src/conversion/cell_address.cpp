/*
 * Converts between cell addresses such as "C12" and column and row numbers, using sheet's
 * column-name helpers in both directions.
 */
#include "conversion/cell_address.h"

#include "conversion/field_rules.h"
#include "sheet/column_names.h"

namespace conversion {

std::string cellAddress(int column, int row)
{
    return sheet::columnName(column) + std::to_string(row);
}

std::optional<sheet::CellRef> cellOfAddress(std::string_view address)
{
    // Leading capitals form the column and the rest must be a whole row number from 1, so "C0"
    // gives nothing.
    size_t letters = 0;
    while (letters < address.size() && address[letters] >= 'A' && address[letters] <= 'Z')
        ++letters;
    const auto column = sheet::columnNumber(address.substr(0, letters));
    const auto row = wholeNumber(address.substr(letters));
    if (!column || !row || *row < 1)
        return std::nullopt;
    return sheet::CellRef{*column, *row};
}

}  // namespace conversion
