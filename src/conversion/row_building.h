#pragma once

#include "conversion/replacement.h"
#include "conversion/settings_set.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ctk {
class AppliedConditions;
}

// How one sheet row of a settings set becomes marking rows: the cells of the mode joined into
// "text TAB count TAB numbering", and the text the full-width test looks at.
namespace conversion {

// A settings set made ready for the rows: columns resolved to letters (empty when not
// given), counts and replacement checked. The run builds it from a valid set.
struct SetPlan {
    ConversionMode mode = ConversionMode::WireAndPlate;
    std::string column1;
    std::string column2;          // ColumnSeries: second column; CableLine: the length column
    std::string column3;          // ColumnSeries only
    std::string column4;          // ColumnSeries only
    std::string remarks;          // CableLine: the remarks text
    std::string count;            // the count text of every row, modes other than WireAndPlate
    std::string countColumn;      // WireAndPlate
    std::string numberingColumn;  // WireAndPlate
    std::optional<Replacements> replacements;  // when replacement is on
    // WireAndPlate: an empty wire text becomes one blank, so that the marker still makes
    // the piece ("WorkMode=2" and "WorkMode=3" tables).
    bool blankForEmptyText = false;
    int rowStart = 1;
    int rowEnd = 0;

    // The sheet columns the rows read, in the order they are read.
    std::vector<std::string> readColumns() const;
};

// The applied table's WorkMode line reads exactly "WorkMode=2" or "WorkMode=3"; false
// without a table.
bool blanksEmptyText(const ctk::AppliedConditions* table);

// A cell of the current sheet as text (an empty cell gives an empty text).
class CellReader {
public:
    virtual ~CellReader() = default;
    virtual std::string cell(std::string_view column, int row) = 0;
};

struct MarkingRow {
    std::string line;       // text TAB count TAB numbering, no line end
    std::string checkText;  // what the full-width test examines
    friend bool operator==(const MarkingRow&, const MarkingRow&) = default;
};

// The marking rows of sheet row `row`: one, or in ColumnSeries one per given column.
std::vector<MarkingRow> buildRows(const SetPlan& plan, CellReader& cells, int row);

// The full-width test of a row's check text (an empty text holds none).
bool holdsFullWidth(const MarkingRow& row);

}  // namespace conversion
