/*
 * Lists the full-width cells of a set's checked range and keeps ConversionState's full-width flags
 * in step. searchFullWidth gets the range's columns, rows and column runs from rangeCells. It
 * reads each run once and scans it column by column, then adds the remarks item for CableLine. Its
 * flag writes decide what showsFullWidthTools reports; dropFullWidthTools only removes the range.
 */
#include "conversion/full_width_search.h"

#include "conversion/cell_address.h"
#include "conversion/checked_range_cells.h"
#include "text/cp932.h"
#include "text/full_width.h"

#include <algorithm>

namespace conversion {

namespace {

using Block = std::vector<std::vector<std::string>>;

bool resultHoldsFullWidth(const ConversionResult& result)
{
    return std::any_of(result.lines.begin(), result.lines.end(),
                       [](const std::string& line) { return text::isFullWidth(line); });
}

}  // namespace

const std::string& remarksItem()
{
    // Built once, on the first call, so every call returns the same string.
    static const std::string item = text::literal("備考欄");
    return item;
}

FullWidthSearch searchFullWidth(sheet::SpreadsheetHost& host, ConversionState& state,
                                size_t set)
{
    FullWidthSearch search;
    const auto& range = state.checkedRanges.at(set);
    // No range, or a range rangeCells cannot turn into cells, ends the search with no read and no
    // flag change.
    const auto cells = range ? rangeCells(*range) : std::nullopt;
    if (!cells) {
        search.outcome = SearchOutcome::EmptyRange;
        return search;
    }

    bool failed = false;
    if (cells->hasRows()) {
        // One slot per run. A run's block is fetched when its first column comes up and is reused
        // for the run's other columns, so columns in the range's order may visit runs in any
        // order.
        std::vector<std::optional<Block>> blocks(cells->runs.size());
        for (const int column : cells->columns) {
            const size_t run = cells->runOf(column);
            if (!blocks[run]) {
                try {
                    blocks[run] = host.blockText({cells->runs[run].first, cells->firstRow},
                                                 {cells->runs[run].last, cells->lastRow});
                } catch (const sheet::SpreadsheetError&) {
                    failed = true;
                    // Only the column loop ends here; the items found before stay, and the remarks
                    // are not checked.
                    break;
                }
            }
            // The column's place inside its run's block: column 7 in a run of columns 5 to 8 is
            // offset 2. Row r of the block is sheet row firstRow + r.
            const auto offset = static_cast<size_t>(column - cells->runs[run].first);
            const Block& block = *blocks[run];
            for (size_t r = 0; r < block.size(); ++r)
                if (offset < block[r].size() && text::isFullWidth(block[r][offset]))
                    search.items.push_back(
                        cellAddress(column, cells->firstRow + static_cast<int>(r)));
        }
    }
    if (!failed && range->mode == ConversionMode::CableLine && text::isFullWidth(range->remarks))
        search.items.push_back(remarksItem());

    // A failed scan also raises the set's flag, so the set keeps its tools.
    state.setFullWidth.at(set) = failed || !search.items.empty();
    // Recomputed from all three sets' flags, plus the result's own lines. This way lowering one
    // set's flag cannot clear the result's flag while another set or a line still holds full-width
    // text.
    state.resultFullWidth =
        std::find(state.setFullWidth.begin(), state.setFullWidth.end(), true) !=
            state.setFullWidth.end() ||
        resultHoldsFullWidth(state.result);
    search.outcome = failed                 ? SearchOutcome::SpreadsheetFailed
                     : search.items.empty() ? SearchOutcome::NothingFound
                                            : SearchOutcome::Found;
    return search;
}

bool showsFullWidthTools(const ConversionState& state, size_t set)
{
    return state.checkedRanges.at(set).has_value() && state.setFullWidth.at(set);
}

void dropFullWidthTools(ConversionState& state, size_t set)
{
    state.checkedRanges.at(set).reset();
}

}  // namespace conversion
