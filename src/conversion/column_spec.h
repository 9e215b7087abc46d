#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace conversion {

// The three kinds of column box, which reach different distances to the right.
enum class ColumnField {
    Column,           // column 1 to 4: up to 100, "CV"
    CountColumn,      // the count box in WireAndPlate: up to 101, "CW"
    NumberingColumn,  // the numbering column: up to 102, "CX"
};

// The highest column number the box accepts.
int highestColumn(ColumnField field);

// A column as typed into a column box: letters ("C", "AB") or a number ("3"). Letters are one
// capital A-Z, or two: "A?", "B?", or "C?" up to the box's last column.
struct ColumnSpec {
    std::string_view text;

    // The column it names when the box reaches it; nothing for an empty or any other text.
    std::optional<int> number(ColumnField field) const;
    // What may stay in the box when it is left: empty, or a column the box reaches.
    bool keptIn(ColumnField field) const;
    // As letters: letters stay, numbers 1-26 are A-Z, 27-52 AA-AZ, 53-78 BA-BZ, 79-102
    // CA-CX. Empty for a text that names no column up to CX.
    std::string letters() const;
};

}  // namespace conversion
