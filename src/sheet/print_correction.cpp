/*
 * Corrects column widths and row heights from a test print. For each filled set of boxes, plan
 * reads the target and measured lengths and a column or row range, derives a factor, and
 * multiplies each current size by it. New sizes are written only once both plans pass, columns
 * first. Sizes are read from the host while planning, so a SpreadsheetError during reading or
 * writing becomes SpreadsheetFailed.
 */
#include "sheet/print_correction.h"

#include "sheet/column_names.h"
#include "sheet/layout_units.h"
#include "sheet/range_list.h"

#include <vector>

namespace sheet {

std::optional<double> correctionFactor(double target, double measured)
{
    // A zero target is refused here, before the division below.
    if (!(target > 0))
        return std::nullopt;
    // For a target of 100 and a measured 110, the factor is 0.9; for 90 it is 1.1. A measured
    // length of twice the target or more gives a factor of zero or less, and nothing is returned.
    const double factor = 2.0 - measured / target;
    if (!(factor > 0))
        return std::nullopt;
    return factor;
}

namespace {

std::optional<int> correctionColumn(const std::string& letter)
{
    // Only a single letter A to Z is accepted, so a column such as AA is refused.
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z')
        return std::nullopt;
    return columnNumber(letter);
}

std::optional<int> correctionRow(const std::string& digits)
{
    const auto rows = parseRowList(digits);
    // The digits-only test refuses forms like "1:3" or "1,2", which parseRowList could read as
    // several rows.
    if (digits.find_first_not_of("0123456789") != std::string::npos || !rows || rows->size() != 1)
        return std::nullopt;
    return rows->front();
}

// One part, worked out: where its new sizes go and what they are.
struct PlannedPart {
    int first = 1;
    std::vector<double> sizes;
};

struct Planning {
    // The default is Done with no part, meaning nothing to do and nothing refused.
    CorrectionOutcome refusal = CorrectionOutcome::Done;
    std::optional<PlannedPart> part;
};

template <typename ReadEnd, typename ReadSize>
Planning plan(const CorrectionBoxes& boxes, ReadEnd readEnd, ReadSize readSize, double maxSize)
{
    // An unfilled side neither refuses nor plans, so columns or rows can be corrected alone.
    if (!boxes.filled())
        return {};
    const auto target = parseLength(boxes.target);
    const auto measured = parseLength(boxes.measured);
    if (!target || !measured)
        return {CorrectionOutcome::NotANumber, {}};
    const auto from = readEnd(boxes.from);
    const auto to = readEnd(boxes.to);
    if (!from || !to)
        return {CorrectionOutcome::BadRange, {}};
    // Because the target is tested here first, a missing factor below can only mean that the print
    // came out too long.
    if (!(*target > 0))
        return {CorrectionOutcome::TargetNotPositive, {}};
    const auto factor = correctionFactor(*target, *measured);
    if (!factor)
        return {CorrectionOutcome::PrintTooLong, {}};
    // When from is past to, the loop does not run, the sizes stay empty and Done is returned with
    // nothing to set.
    PlannedPart part{*from, {}};
    for (int i = *from; i <= *to; ++i) {
        const double size = readSize(i) * *factor;
        // Only the upper limit is checked, since the factor is always positive here.
        if (size > maxSize)
            return {CorrectionOutcome::SizeOutOfRange, {}};
        part.sizes.push_back(size);
    }
    return {CorrectionOutcome::Done, part};
}

}  // namespace

CorrectionOutcome applyPrintCorrection(SpreadsheetHost& host, const CorrectionBoxes& columns,
                                       const CorrectionBoxes& rows)
{
    if (!columns.filled() && !rows.filled())
        return CorrectionOutcome::Incomplete;
    try {
        const Planning columnPlan =
            plan(columns, correctionColumn, [&](int c) { return host.columnWidth(c); },
                 kMaxColumnWidth);
        // A column refusal returns before the rows are planned, so no row sizes are read.
        if (columnPlan.refusal != CorrectionOutcome::Done)
            return columnPlan.refusal;
        const Planning rowPlan =
            plan(rows, correctionRow, [&](int r) { return host.rowHeight(r); }, kMaxRowHeight);
        if (rowPlan.refusal != CorrectionOutcome::Done)
            return rowPlan.refusal;
        // Nothing is written until both plans pass, so any refusal sets nothing. If the row write
        // fails, the columns already set stay.
        if (columnPlan.part && !columnPlan.part->sizes.empty())
            host.setColumnWidths(columnPlan.part->first, columnPlan.part->sizes);
        if (rowPlan.part && !rowPlan.part->sizes.empty())
            host.setRowHeights(rowPlan.part->first, rowPlan.part->sizes);
    } catch (const SpreadsheetError&) {
        return CorrectionOutcome::SpreadsheetFailed;
    }
    return CorrectionOutcome::Done;
}

}  // namespace sheet
