/*
 * Plans and carries out the writing of the marking list into the active sheet, and reads the boxes
 * that choose where it goes. planTransfer looks at the list alone and fixes the block's corners,
 * its text columns, the rows in writing order and the figures for the width link. runTransfer then
 * sends these to the spreadsheet in a fixed order, with all formatting done before the paste.
 */
#include "sheet/transfer.h"

#include "sheet/column_names.h"
#include "text/marks.h"
#include "text/sjis.h"

#include <algorithm>
#include <charconv>

namespace sheet {

using marking_list::CountBoxMode;
using marking_list::MarkingList;

namespace {

// Rows scanned for extra columns and lengths: 1 to NextFreeRow, as the list's counter says.
bool hasExtraColumns(const MarkingList& list)
{
    const int columns = list.columnCount();
    for (int row = 1; row <= list.nextFreeRow() && row <= MarkingList::kRows; ++row)
        for (int column = 2; column <= columns; ++column)
            if (!list.cell(column, row).empty())
                return true;
    return false;
}

}  // namespace

TransferPlan planTransfer(const MarkingList& list, const TransferRequest& request)
{
    TransferPlan plan;
    const int n = list.rowCount();
    // step is the number of sheet rows each list row takes. Example: row 5, spacing 1 and three
    // list rows give step 2, rows written at 5, 7 and 9, lastRow 5 + 2 × 3 − 1 = 10 and nextRow
    // 11.
    const int step = request.spacing + 1;
    plan.extraColumns = hasExtraColumns(list);
    const int width = plan.extraColumns ? list.columnCount() : 1;

    plan.firstColumn = request.column;
    plan.lastColumn = request.column + width - 1;
    plan.firstRow = request.row;
    plan.lastRow = request.row + step * n - 1;
    plan.nextRow = request.row + step * n;
    // The text format goes to the first column and, in a wider block, to the last one as well; the
    // columns between take numbers.
    plan.textColumns.push_back(plan.firstColumn);
    if (plan.lastColumn != plan.firstColumn)
        plan.textColumns.push_back(plan.lastColumn);

    for (int row = 1; row <= list.nextFreeRow() && row <= MarkingList::kRows; ++row) {
        const std::string& text = list.cell(1, row);
        plan.maxLength = std::max(plan.maxLength, static_cast<int>(text.size()));
        // Only list rows 1 to 100 are searched for the numbering mark, while maxLength covers
        // every row up to nextFreeRow.
        if (row <= 100 && text::find(text, text::marks::open()) != std::string::npos)
            plan.numberingPresent = true;
    }

    plan.rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int listRow = request.reverse ? n - i : i + 1;
        auto& out = plan.rows.emplace_back();
        for (int column = 1; column <= width; ++column)
            out.push_back(list.cell(column, listRow));
    }
    return plan;
}

std::optional<double> linkedTextWidth(const TransferPlan& plan, double currentWidth)
{
    const double maxLength = plan.maxLength;
    // Example with maxLength 20: a current width of 15 gives 20 with numbering and 22 without. A
    // current width of 22 without numbering gives nothing, since 20 is not above 22 − 2.
    if (plan.numberingPresent)
        return maxLength > currentWidth ? std::optional<double>(maxLength) : std::nullopt;
    return maxLength > currentWidth - 2 ? std::optional<double>(maxLength + 2) : std::nullopt;
}

TransferResult runTransfer(SpreadsheetHost& host, const MarkingList& list,
                           const TransferRequest& request)
{
    TransferResult result;
    const TransferPlan plan = planTransfer(list, request);
    const CellRef topLeft{plan.firstColumn, plan.firstRow};
    const CellRef bottomRight{plan.lastColumn, plan.lastRow};
    // The counts go in as numbers, as a paste would enter them; the text columns keep texts.
    std::vector<bool> numberColumns;
    // The flags are indexed from the block's first column. Columns 3 to 7 with text columns 3 and
    // 7 give false, true, true, true, false.
    for (int column = plan.firstColumn; column <= plan.lastColumn; ++column)
        numberColumns.push_back(std::find(plan.textColumns.begin(), plan.textColumns.end(),
                                          column) == plan.textColumns.end());
    try {
        host.selectRange(topLeft, topLeft);
        if (request.insertMode)
            host.insertCellsShiftDown(topLeft, bottomRight);
        for (int column : plan.textColumns)
            host.setTextFormat({column, plan.firstRow}, {column, plan.lastRow});
        host.setCentred(topLeft, bottomRight);
        if (request.widthLink) {
            if (plan.extraColumns)
                for (int column = plan.firstColumn + 1; column <= plan.lastColumn; ++column)
                    host.setColumnWidth(column, kExtraColumnWidth);
            if (auto width = linkedTextWidth(plan, host.columnWidth(plan.firstColumn)))
                host.setColumnWidth(plan.firstColumn, *width);
        }
        if (request.spacing == 0)
            host.pasteBlockText(topLeft, plan.rows, numberColumns);
        else
            host.pasteSpacedRows(topLeft, request.spacing + 1, plan.rows, numberColumns);
        // This is counted before the last selection, so a failure there returns done false with
        // rowsWritten already counting every row.
        result.rowsWritten = static_cast<int>(plan.rows.size());
        host.selectRange({plan.firstColumn, plan.nextRow}, {plan.firstColumn, plan.nextRow});
    } catch (const SpreadsheetError&) {
        return result;
    }
    result.done = true;
    result.nextRow = plan.nextRow;
    return result;
}

std::optional<int> transferColumnFromBox(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    // A digit string too large for int makes from_chars leave value at 0, which the range check
    // then refuses.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        if (value >= 1 && value <= kLastTransferColumn)
            return value;
        return std::nullopt;
    }
    if (text.size() > 2)
        return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return std::nullopt;
    const auto number = columnNumber(text);
    if (!number || *number > kLastTransferColumn)
        return std::nullopt;
    return number;
}

std::optional<int> transferRowFromBox(std::string_view text)
{
    // No leading "0" and at most four characters are allowed, so a string of digits gives 1 to
    // 9999.
    if (text.empty() || text.front() == '0' || text.size() > 4)
        return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool isTransferColumnKey(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }
bool isTransferRowKey(char c) { return c >= '0' && c <= '9'; }

CellFollow cellFollow(CellRef active)
{
    // A column beyond kLastTransferColumn shows as that column's name; the row is shown as it is,
    // without a limit.
    return {columnName(std::min(active.column, kLastTransferColumn)), std::to_string(active.row)};
}

}  // namespace sheet
