// Render then read gives the rows back: a list of field texts written as a CTK file without a
// table and read by the import's reader yields the same pieces, row for row.

#include "ctk/reader.h"
#include "ctk/writer.h"
#include "fuzz_support.h"
#include "marking_list/marking_list.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    marking_list::MarkingList list;
    const int rows = input.ConsumeIntegralInRange(0, marking_list::MarkingList::kRows);
    for (int r = 0; r < rows && input.remaining_bytes() > 0; ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < 3; ++c) {
            std::string cell = fuzz::fieldText(input.ConsumeRandomLengthString(40));
            // A header-less file turns "\[" into "【" by design; the writer never escapes.
            std::erase(cell, '\\');
            cells.push_back(text::isValidCp932(cell) ? cell : std::string());
        }
        list.appendRow(cells);
    }
    const ctk::RenderResult rendered =
        ctk::renderOrange(nullptr, ctk::FontVariant::MarkerFont, list, 0);
    FUZZ_CHECK(rendered.ok());
    const ctk::ReadResult read =
        ctk::readCtk(rendered.bytes, static_cast<size_t>(marking_list::MarkingList::kRows) + 1);
    FUZZ_CHECK(read.outcome == ctk::ReadOutcome::MarkerFont);
    FUZZ_CHECK(!read.moreRows);
    FUZZ_CHECK(read.rows == ctk::listPieces(list, 0, list.nextFreeRow()));
    return 0;
}
