/*
 * Copies the result's lines into the orange list and derives row figures for the window. Each line
 * is cut at its first two TABs into the text, count and numbering cells, one list row per line
 * from row 1. Each change runs inside a MarkingList::Batch. The snapshot and first-visible-row
 * helpers need only the result's row count and lines.
 */
#include "conversion/list_copy.h"

#include "marking_list/marking_list.h"

#include <string_view>

namespace conversion {

using marking_list::MarkingList;

namespace {

constexpr int kTextColumns = 3;  // text, count, numbering

void emptyRows(MarkingList& list)
{
    // Only cells that hold text are written.
    for (int row = 1; row <= MarkingList::kRows; ++row)
        for (int column = 1; column <= kTextColumns; ++column)
            if (!list.cell(column, row).empty())
                list.setCell(column, row, {});
}

// The part before the next TAB (a TAB is never part of a double-byte character); `rest`
// keeps what follows it.
std::string_view cut(std::string_view& rest)
{
    const size_t tab = rest.find('\t');
    const std::string_view part = rest.substr(0, tab);
    // Without a TAB the whole rest is the part and nothing is left, so "A\t3" gives "A", "3" and
    // an empty numbering.
    rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
    return part;
}

}  // namespace

void emptyListCells(MarkingList& list)
{
    // An already empty list gets no batch, writes or recompute.
    if (list.isEmpty())
        return;
    MarkingList::Batch batch(list);
    emptyRows(list);
    list.recomputeNextFreeRow();
}

void copyIntoList(const ConversionResult& result, MarkingList& list)
{
    MarkingList::Batch batch(list);
    int row = 0;
    for (const std::string& line : result.lines) {
        ++row;
        std::string_view rest(line);
        const std::string_view text = cut(rest);
        const std::string_view count = cut(rest);
        list.setCell(1, row, std::string(text));
        list.setCell(2, row, std::string(count));
        list.setCell(3, row, std::string(rest));  // the numbering, with any further TAB
    }
    // NextFreeRow follows rowCount(), the row after the result's last line.
    list.setNextFreeRow(result.rowCount() + 1);
}

void refillList(const ConversionResult& result, MarkingList& list)
{
    MarkingList::Batch batch(list);
    // Emptied first, so rows past a shorter new result lose the old lines.
    emptyRows(list);
    copyIntoList(result, list);
}

std::string resultSnapshot(const ConversionResult& result)
{
    // The row count, then each line after a CRLF; an empty result gives "0".
    std::string image = std::to_string(result.rowCount());
    for (const std::string& line : result.lines) {
        image += "\r\n";
        image += line;
    }
    return image;
}

int firstVisibleRowAfterRun(int rowCount)
{
    // At the limit the first row is kMaxRows - 14. Otherwise the last 14 rows show: 20 rows give
    // row 7, and 13 or fewer give row 1.
    if (rowCount >= ConversionResult::kMaxRows)
        return ConversionResult::kMaxRows - 14;
    return rowCount > 13 ? rowCount - 13 : 1;
}

int firstVisibleRowAfterUndoAppend(int rowCount)
{
    // Same as after a run below the limit: 13 or 14 rows give row 1, 20 give row 7.
    return rowCount < 14 ? 1 : rowCount - 13;
}

}  // namespace conversion
