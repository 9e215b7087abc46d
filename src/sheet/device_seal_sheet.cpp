#include "sheet/device_seal_sheet.h"

#include "sheet/layout_units.h"
#include "sheet/range_list.h"
#include "text/cp932.h"

#include <string>
#include <vector>

namespace sheet {

namespace {
constexpr double kSpacerRowHeight = 12.5;
constexpr double kSealRowHeight = 24.75;
constexpr double kSealColumnWidth = 12.0;
constexpr int kLastSealColumn = 8;  // H
}  // namespace

void formatDeviceSealSheet(SpreadsheetHost& host)
{
    // The whole sheet, as far as an Excel sheet reaches.
    const CellRef first{1, 1};
    const CellRef last{kLastLayoutColumn, kLastLayoutRow};
    host.setCentred(first, last);
    host.setWrapText(first, last);
    host.setSheetFont(text::literal("ＭＳ Ｐゴシック"), 10);
    host.setTextFormat(first, last);

    host.setPageMargins({200.0 / 7, 100.0 / 7, 200.0 / 7, 300.0 / 7});

    std::vector<double> widths(kLastSealColumn, kSealColumnWidth);
    widths[0] = sealCharactersFromMillimetres(16);
    host.setColumnWidths(1, widths);

    std::vector<double> heights{sealPointsFromMillimetres(18)};
    std::vector<std::vector<std::string>> numbers;
    for (int row = kSealFirstRow; row <= kSealLastRow; ++row) {
        const bool sealRow = row % 2 == 1;
        heights.push_back(sealRow ? kSealRowHeight : kSpacerRowHeight);
        if (row >= 3)
            numbers.push_back({sealRow ? std::to_string(sealNumber(row)) : std::string()});
    }
    host.setRowHeights(1, heights);
    // The seal numbers are numbers, as typed into the cells; the rows between stay empty.
    host.pasteBlockText({1, 3}, numbers, {true});

    host.selectRange(first, first);
}

}  // namespace sheet
