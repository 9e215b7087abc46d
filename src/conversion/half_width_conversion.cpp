/*
 * Maps a set's checked range to half-width in three places: the sheet, the orange list rows the
 * set produced, and the set's lines of the result. It then runs searchFullWidth again so that the
 * flags and found list follow. The sheet is read and patched one column run at a time, and a
 * failure there stops only the sheet and the remarks. The list and the result are mapped even
 * after a failure, since producedListRows and the state's row blocks locate them without the
 * sheet.
 */
#include "conversion/half_width_conversion.h"

#include "conversion/checked_range_cells.h"
#include "marking_list/marking_list.h"
#include "text/half_width.h"

#include <algorithm>
#include <vector>

namespace conversion {

namespace {

using marking_list::MarkingList;

constexpr int kTextColumns = 3;  // text, count, numbering

// Reads one run of columns and writes back the cells the mapping changes; false when the
// spreadsheet failed.
bool convertRun(sheet::SpreadsheetHost& host, const RangeCells& cells, const ColumnRun& run)
{
    try {
        const auto block = host.blockText({run.first, cells.firstRow}, {run.last, cells.lastRow});
        // The patch has the block's shape; a cell the mapping leaves as it is keeps an empty
        // entry.
        sheet::SpreadsheetHost::CellPatch patch(block.size());
        bool changed = false;
        for (size_t r = 0; r < block.size(); ++r) {
            patch[r].resize(block[r].size());
            for (size_t c = 0; c < block[r].size(); ++c) {
                std::string half = text::toHalfWidth(block[r][c]);
                if (half != block[r][c]) {
                    patch[r][c] = std::move(half);
                    changed = true;
                }
            }
        }
        // A run with no changed cell makes no write call.
        if (changed)
            host.patchBlockText({run.first, cells.firstRow}, patch);
        return true;
    } catch (const sheet::SpreadsheetError&) {
        return false;
    }
}

void convertListRows(MarkingList& list, ListRows rows)
{
    // One Batch covers every cell written in the rows.
    MarkingList::Batch batch(list);
    for (int row = rows.first; row <= rows.last; ++row)
        for (int column = 1; column <= kTextColumns; ++column) {
            const std::string& cell = list.cell(column, row);
            std::string half = text::toHalfWidth(cell);
            if (half != cell)
                list.setCell(column, row, std::move(half));
        }
}

void convertResultLines(ConversionResult& result, const RowBlock& block)
{
    const size_t first = std::min(static_cast<size_t>(std::max(block.first, 0)),
                                  result.lines.size());
    const size_t end = std::min(first + static_cast<size_t>(std::max(block.count, 0)),
                                result.lines.size());
    for (size_t i = first; i < end; ++i)
        result.lines[i] = text::toHalfWidth(result.lines[i]);
}

}  // namespace

ListRows producedListRows(const ConversionState& state, size_t set, int nextFreeRow)
{
    const RowBlock& block = state.blocks.at(set);
    ListRows rows;
    if (state.limitReached) {
        // Here the block's first is a 0-based line of the result, so first 0 with count 4 gives
        // list rows 1 to 4.
        rows.first = block.first + 1;
        rows.last = block.first + block.count;
    } else {
        // Counting back, with NextFreeRow 31 and block counts 10, 8, 12: set 1 gets rows 1 to 10,
        // set 2 gets 11 to 18, set 3 gets 19 to 30.
        int end = nextFreeRow - 1;
        for (size_t later = set + 1; later < state.blocks.size(); ++later)
            end -= state.blocks[later].count;
        rows.first = end - block.count + 1;
        rows.last = end;
    }
    // Clamped to the list's rows; a set that produced nothing gives last below first, so no row is
    // touched.
    rows.first = std::max(rows.first, 1);
    rows.last = std::min(rows.last, MarkingList::kRows);
    return rows;
}

HalfWidthReport convertToHalfWidth(sheet::SpreadsheetHost& host, ConversionState& state,
                                   size_t set, MarkingList& list)
{
    HalfWidthReport report;
    auto& range = state.checkedRanges.at(set);
    const auto cells = range ? rangeCells(*range) : std::nullopt;
    if (!cells) {
        report.outcome = HalfWidthOutcome::EmptyRange;
        return report;
    }

    if (cells->hasRows()) {
        // The first failing run stops the loop; runs written before it stay written.
        for (const ColumnRun& run : cells->runs)
            if (!convertRun(host, *cells, run)) {
                report.outcome = HalfWidthOutcome::SpreadsheetFailed;
                break;
            }
    }
    // The remarks are mapped only when every run succeeded. They are stored back into the range,
    // so the search below sees the mapped text.
    if (report.outcome == HalfWidthOutcome::Converted &&
        range->mode == ConversionMode::CableLine && !range->remarks.empty()) {
        range->remarks = text::toHalfWidth(range->remarks);
        report.remarks = range->remarks;
    }

    convertListRows(list, producedListRows(state, set, list.nextFreeRow()));
    convertResultLines(state.result, state.blocks.at(set));
    // The search runs last, so it reads the mapped sheet, remarks and result lines.
    report.search = searchFullWidth(host, state, set);
    return report;
}

}  // namespace conversion
