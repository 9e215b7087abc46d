/*
 * Turns a checked range's column letters and typed rows into column numbers and blocks of
 * neighbouring columns. rangeCells keeps the columns in scan order without repeats and groups
 * their sorted numbers into runs. It then orders the runs by the first scanned column that falls
 * in each, so a caller can read each run once and find a column's run with runOf.
 */
#include "conversion/checked_range_cells.h"

#include "conversion/field_rules.h"
#include "sheet/column_names.h"

#include <algorithm>

namespace conversion {

size_t RangeCells::runOf(int column) const
{
    for (size_t i = 0; i < runs.size(); ++i)
        if (column >= runs[i].first && column <= runs[i].last)
            return i;
    // A column outside every run gives 0, the same as a column in the first run.
    return 0;
}

std::optional<RangeCells> rangeCells(const CheckedRange& range)
{
    const auto first = wholeNumber(range.rowStart);
    const auto last = wholeNumber(range.rowEnd);
    // Only the first column text must be non-empty; letters that name no column are dropped below.
    if (range.columns.empty() || range.columns.front().empty() || !first || !last)
        return std::nullopt;

    RangeCells cells;
    cells.firstRow = *first;
    cells.lastRow = *last;
    for (const std::string& letters : range.columns) {
        const auto number = sheet::columnNumber(letters);
        if (number && std::find(cells.columns.begin(), cells.columns.end(), *number) ==
                          cells.columns.end())
            cells.columns.push_back(*number);
    }
    if (cells.columns.empty())
        return std::nullopt;

    std::vector<int> sorted = cells.columns;
    std::sort(sorted.begin(), sorted.end());
    std::vector<ColumnRun> runs;
    for (int column : sorted) {
        // For example, scanning E, B, A, C gives sorted numbers 1, 2, 3, 5 and the runs 1-3 and
        // 5-5.
        if (!runs.empty() && runs.back().last + 1 == column)
            runs.back().last = column;
        else
            runs.push_back({column, column});
    }
    // In scan order: the run of the first column scanned comes first.
    for (int column : cells.columns) {
        const auto it = std::find_if(runs.begin(), runs.end(), [&](const ColumnRun& run) {
            return column >= run.first && column <= run.last;
        });
        if (it != runs.end()) {
            cells.runs.push_back(*it);
            // The found run is erased, so later columns of the same run add nothing; in the
            // example the runs come out as 5-5, then 1-3.
            runs.erase(it);
        }
    }
    return cells;
}

}  // namespace conversion
