#pragma once

#include "sheet/spreadsheet_host.h"

#include <string_view>

namespace sheet {

enum class WidthUnit { Characters, Millimetres };
enum class HeightUnit { Points, Millimetres };

// How a command of the layout dialog ended.
enum class LayoutOutcome {
    Done,
    Incomplete,         // a box it needs is empty: nothing done
    NotANumber,         // the value box holds no number
    BadList,            // the list of columns or rows cannot be read
    SizeOutOfRange,     // the size is below zero or beyond what a sheet keeps
    SpreadsheetFailed,  // what was set before the failure stays
};

// Sets the width of every column of `list` ("A:F,G,I,K,M:P") to `width` in `unit` on the
// active sheet. Everything is checked before the first column is set, so that a list or a
// size in error sets nothing; runs of neighbouring columns are set in one call each.
LayoutOutcome applyColumnWidth(SpreadsheetHost& host, std::string_view list, std::string_view width,
                               WidthUnit unit);

// The same for the rows of `list` ("1:15,17,19,21,23:30") and `height` in `unit`.
LayoutOutcome applyRowHeight(SpreadsheetHost& host, std::string_view list, std::string_view height,
                             HeightUnit unit);

}  // namespace sheet
