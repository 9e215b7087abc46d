#pragma once

#include "conversion/conversion_result.h"

#include <optional>
#include <vector>

// The sheet cells of a set's checked range, as the full-width search and the half-width
// conversion go through them: column by column in the range's order, each column from row
// start to row end. Neighbouring columns are read (and written) together in one block.
namespace conversion {

// Neighbouring columns, by number, both included.
struct ColumnRun {
    int first = 1;
    int last = 1;
    friend bool operator==(const ColumnRun&, const ColumnRun&) = default;
};

struct RangeCells {
    int firstRow = 1;
    int lastRow = 0;               // below firstRow when row end is below row start: no cells
    std::vector<int> columns;      // in the order they are scanned; a repeated column once
    std::vector<ColumnRun> runs;   // in the order the scan first reaches them

    bool hasRows() const { return lastRow >= firstRow; }
    // The run that holds `column` (one of `columns`).
    size_t runOf(int column) const;
};

// Nothing when the range's column 1, row start or row end is missing: the "empty range" of
// the search and the conversion.
std::optional<RangeCells> rangeCells(const CheckedRange& range);

}  // namespace conversion
