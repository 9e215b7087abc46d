// Text operations on many cells: whatever the fields hold, the list keeps its rows (but for
// last rows the edit emptied), and cells of whole characters stay whole characters.

#include "fuzz_support.h"
#include "marking_list/marking_list.h"
#include "marking_list/text_operations.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    marking_list::MarkingList list;
    const int rows = input.ConsumeIntegralInRange(1, 40);
    for (int r = 0; r < rows; ++r)
        list.appendRow({fuzz::fieldText(input.ConsumeRandomLengthString(30)),
                        fuzz::fieldText(input.ConsumeRandomLengthString(4)),
                        fuzz::fieldText(input.ConsumeRandomLengthString(6))});
    marking_list::TargetCells cells;
    cells.column = input.ConsumeIntegralInRange(1, 3);
    cells.topRow = input.ConsumeIntegralInRange(1, rows);
    cells.bottomRow = input.ConsumeIntegralInRange(cells.topRow, rows);
    auto text = [&input] { return fuzz::fieldText(input.ConsumeRandomLengthString(12)); };
    const int occurrence = input.ConsumeIntegralInRange(0, 9);
    const auto placement = input.ConsumeBool() ? marking_list::Placement::Before
                                               : marking_list::Placement::After;

    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0: {
        const std::string target = text();
        marking_list::replaceInCells(list, cells, target, occurrence, text());
        break;
    }
    case 1:
        marking_list::deleteInCells(list, cells, text(), occurrence);
        break;
    case 2: {
        marking_list::InsertRequest request;
        request.text = text();
        request.byKeyword = input.ConsumeBool();
        request.position = input.ConsumeIntegralInRange(0, 99);
        request.keyword = text();
        request.occurrence = occurrence;
        request.placement = placement;
        marking_list::insertInCells(list, cells, request);
        break;
    }
    case 3: {
        marking_list::LineBreakRequest request;
        request.minLength = input.ConsumeIntegralInRange(0, 99);
        request.byKeyword = input.ConsumeBool();
        request.position = input.ConsumeIntegralInRange(0, 99);
        request.keyword = text();
        request.occurrence = occurrence;
        request.placement = placement;
        marking_list::insertLineBreaks(list, cells.topRow, cells.bottomRow, request);
        break;
    }
    default:
        marking_list::convertListToHalfWidth(list);
        break;
    }

    // An edit may empty the last rows; like any list whose last rows hold nothing in columns
    // 1 to 3, they drop out of it. No other row is lost.
    FUZZ_CHECK(list.rowCount() <= rows);
    for (int r = list.rowCount() + 1; r <= rows; ++r)
        for (int c = 1; c <= 3; ++c)
            FUZZ_CHECK(list.cell(c, r).empty());
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= 3; ++c) {
            FUZZ_CHECK(text::isValidCp932(list.cell(c, r)));
            FUZZ_CHECK(!fuzz::holdsSeparator(list.cell(c, r)));
        }
    }
    return 0;
}
