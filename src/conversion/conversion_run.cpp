/*
 * Runs the blue window's conversion. runConversion checks that the spreadsheet can be used, then
 * resets the state for a new run or an append. For each of up to three settings sets it validates
 * the set, reads the cells of its rows in blocks, and appends the marking rows buildRows makes,
 * stopping at 1000 rows. BlockCells is the CellReader buildRows reads through: it fetches each run
 * of neighbouring columns with one blockText call and maps a column and row back to the fetched
 * text. undoAppend trims the lines the last append added.
 */
#include "conversion/conversion_run.h"

#include "conversion/row_building.h"
#include "conversion/set_validation.h"
#include "sheet/column_names.h"

#include <algorithm>
#include <map>

namespace conversion {

namespace {

using sheet::CellRef;
using sheet::SpreadsheetError;

// The cells of a set's rows, read in blocks: one call for each run of neighbouring columns.
class BlockCells final : public CellReader {
public:
    void read(sheet::SpreadsheetHost& host, const std::vector<std::string>& columns,
              int firstRow, int lastRow)
    {
        firstRow_ = firstRow;
        std::vector<int> numbers;
        for (const auto& letters : columns)
            if (const auto number = sheet::columnNumber(letters))
                numbers.push_back(*number);
        // Letters that name no column are dropped and repeats removed before grouping; for
        // example, C, A, B, E gives the blocks A-C and E.
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

        for (size_t i = 0; i < numbers.size();) {
            size_t j = i;
            while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
                ++j;
            // A block spans the first column to the last, from firstRow to lastRow; cell indexes
            // it as block[row - firstRow][column's place in the block].
            blocks_.push_back(host.blockText({numbers[i], firstRow}, {numbers[j], lastRow}));
            for (size_t k = i; k <= j; ++k)
                where_[numbers[k]] = {blocks_.size() - 1, k - i};
            i = j + 1;
        }
    }

    // A TAB or a line break inside a cell would split the marking line it goes into (and the
    // CTK file's line): each becomes one blank. Neither byte is ever part of a double-byte
    // character.
    static std::string onOneLine(std::string text)
    {
        std::string out;
        out.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                continue;  // CR LF is one line break
            // A CR LF becomes one blank because the CR is skipped and the LF is replaced; a lone
            // CR or LF also becomes one blank.
            out += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
        }
        return out;
    }

    std::string cell(std::string_view column, int row) override
    {
        const auto number = sheet::columnNumber(column);
        // A column, row or cell the blocks did not fetch reads as empty text rather than failing.
        if (!number)
            return {};
        const auto it = where_.find(*number);
        if (it == where_.end())
            return {};
        const auto& block = blocks_[it->second.first];
        const auto r = static_cast<size_t>(row - firstRow_);
        // row < firstRow_ is tested first, because for such a row the size_t subtraction above
        // wraps around.
        if (row < firstRow_ || r >= block.size() || it->second.second >= block[r].size())
            return {};
        return onOneLine(block[r][it->second.second]);
    }

private:
    int firstRow_ = 1;
    std::vector<std::vector<std::vector<std::string>>> blocks_;
    std::map<int, std::pair<size_t, size_t>> where_;  // column -> block, column in block
};

RunOutcome outcomeOf(SetCheckOutcome check)
{
    switch (check) {
    case SetCheckOutcome::MissingInput:
        return RunOutcome::MissingInput;
    case SetCheckOutcome::InvalidInput:
        return RunOutcome::InvalidInput;
    case SetCheckOutcome::BadColumn:
    case SetCheckOutcome::Valid:
        break;
    }
    // BadColumn maps to BadColumn; runConversion calls this only for checks other than Valid.
    return RunOutcome::BadColumn;
}

CheckedRange checkedRange(const SettingsSet& set, const SetPlan& plan)
{
    CheckedRange range;
    range.mode = plan.mode;
    range.columns = plan.readColumns();
    range.rowStart = set.rowStart;
    range.rowEnd = set.rowEnd;
    range.remarks = plan.remarks;
    return range;
}

// A new run clears the result and the full-width flag; an append keeps the lines and records where
// it starts, for undoAppend. Both clear the per-set flags, ranges, blocks and the limit flag.
void resetForRun(ConversionState& state, RunKind kind)
{
    state.kind = kind;
    if (kind == RunKind::New) {
        state.result.lines.clear();
        state.resultFullWidth = false;
        state.appendStart = 0;
    } else {
        state.appendStart = state.result.rowCount();
    }
    state.setFullWidth.fill(false);
    state.checkedRanges.fill(std::nullopt);
    state.blocks.fill(RowBlock{});
    state.limitReached = false;
}

}  // namespace

bool RunReport::started() const
{
    // Only a closed or busy spreadsheet counts as not started; any other outcome comes after the
    // state was reset.
    return outcome != RunOutcome::SpreadsheetClosed && outcome != RunOutcome::SpreadsheetBusy;
}

bool RunReport::finished() const
{
    return outcome == RunOutcome::Finished || outcome == RunOutcome::LimitReached;
}

RunReport runConversion(sheet::SpreadsheetHost& host, ConversionState& state,
                        std::span<const SettingsSet> sets, RunKind kind,
                        bool blankForEmptyText)
{
    RunReport report;
    try {
        if (!host.isVisible()) {
            report.outcome = RunOutcome::SpreadsheetClosed;
            return report;
        }
        // The returned cell is not used; the call is made because the host refuses it while a cell
        // is being edited, which becomes SpreadsheetBusy.
        host.activeCell();  // refused while a cell is being edited
    } catch (const SpreadsheetError&) {
        report.outcome = RunOutcome::SpreadsheetBusy;
        return report;
    }

    // The reset comes after the spreadsheet checks, so a closed or busy spreadsheet leaves the
    // previous result untouched.
    resetForRun(state, kind);
    auto& lines = state.result.lines;
    std::array<std::optional<CheckedRange>, 3> ranges;
    bool limit = false;

    // At most three sets are processed, the size of the state's arrays; any further sets are
    // ignored.
    for (size_t i = 0; i < sets.size() && i < ranges.size() && !limit; ++i) {
        const SetCheck check = checkSet(sets[i], blankForEmptyText);
        // A refused set stops the run with its 1-based number and field; rows added by earlier
        // sets stay, and state.kind keeps the kind of this run.
        if (check.outcome != SetCheckOutcome::Valid) {
            report.outcome = outcomeOf(check.outcome);
            report.set = static_cast<int>(i) + 1;
            report.field = check.field;
            return report;
        }
        const SetPlan& plan = check.plan;
        // first is taken before the set adds rows; a set whose row end is below its row start gets
        // a zero-count block.
        state.blocks[i].first = state.result.rowCount();
        if (plan.rowEnd >= plan.rowStart) {
            // Every sheet row gives at least one marking row: rows past the limit are not read.
            const int room = ConversionResult::kMaxRows - state.result.rowCount();
            // A result already full, as after a large append, ends with LimitReached before this
            // set's block count and range are stored.
            if (room <= 0) {
                limit = true;
                break;
            }
            const int lastRow = std::min(plan.rowEnd, plan.rowStart + room - 1);
            BlockCells cells;
            try {
                cells.read(host, plan.readColumns(), plan.rowStart, lastRow);
            } catch (const SpreadsheetError&) {
                report.outcome = RunOutcome::SpreadsheetFailed;
                report.set = static_cast<int>(i) + 1;
                return report;
            }
            for (int row = plan.rowStart; row <= lastRow && !limit; ++row) {
                for (MarkingRow& marking : buildRows(plan, cells, row)) {
                    if (!state.setFullWidth[i] && holdsFullWidth(marking))
                        state.setFullWidth[i] = true;
                    lines.push_back(std::move(marking.line));
                    // The limit is checked after each marking row, because one sheet row may give
                    // several.
                    if (state.result.rowCount() >= ConversionResult::kMaxRows) {
                        limit = true;
                        break;
                    }
                }
            }
        }
        state.blocks[i].count = state.result.rowCount() - state.blocks[i].first;
        // A range is recorded for every completed set, but the state keeps it below only for sets
        // that hold full-width text.
        ranges[i] = checkedRange(sets[i], plan);
    }

    report.outcome = limit ? RunOutcome::LimitReached : RunOutcome::Finished;
    // After any completed run, kind goes back to New, so the next run is a new one unless the
    // caller sets Append again.
    state.kind = RunKind::New;
    state.limitReached = limit;
    for (size_t i = 0; i < ranges.size(); ++i)
        if (state.setFullWidth[i]) {
            state.checkedRanges[i] = ranges[i];
            // One full-width set makes the whole result save in the Windows-font variant; an
            // append keeps a true flag from earlier runs.
            state.resultFullWidth = true;
        }
    return report;
}

void undoAppend(ConversionState& state)
{
    auto& lines = state.result.lines;
    // Only the lines from appendStart on are erased; after a new run appendStart is 0, so every
    // line would go.
    if (state.appendStart < state.result.rowCount())
        lines.erase(lines.begin() + state.appendStart, lines.end());
}

}  // namespace conversion
