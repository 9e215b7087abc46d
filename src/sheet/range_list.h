#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace sheet {

// The highest column and row that the layout commands address: what an Excel (.xls) sheet
// holds, so that every size set here survives the workbook being saved as one.
inline constexpr int kLastLayoutColumn = 256;  // "IV"
inline constexpr int kLastLayoutRow = 65536;

// A list of columns such as "A:F,G,I,K,M:P", read from left to right as items separated by
// ",". A single item is a column name of any length ("AA" is column 27); a range "start:end"
// uses the first letter of its start and of its end only ("AA:AC" is column A alone), and a
// range whose end comes before its start names nothing. Returns the named columns in
// ascending order, each once; nothing when an item is empty, holds anything but letters, has
// more than one ":" or names a column beyond kLastLayoutColumn, so that a list with a typing
// error sets no column at all.
std::optional<std::vector<int>> parseColumnList(std::string_view list);

// The same for rows: "1:15,17,19,21,23:30"; items are row numbers from 1 to kLastLayoutRow,
// a range covers the rows from start to end, and "5:3" names nothing.
std::optional<std::vector<int>> parseRowList(std::string_view list);

}  // namespace sheet
