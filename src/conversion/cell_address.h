#pragma once

#include "sheet/spreadsheet_host.h"

#include <optional>
#include <string>
#include <string_view>

// A sheet cell written as its column letters followed by its row number: column C, row 12 is
// "C12". The full-width search lists cells this way and the list's items select them.
namespace conversion {

std::string cellAddress(int column, int row);

// The cell an address names; nothing for a text that is not letters followed by a row
// number from 1 (the remarks item, an empty text).
std::optional<sheet::CellRef> cellOfAddress(std::string_view address);

}  // namespace conversion
