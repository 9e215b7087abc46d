// Paste of clipboard text into the list: never more than 1000 rows, no cell with a separator,
// and nothing written past the limit without the user's consent.

#include "marking_list/list_document.h"
#include "fuzz_support.h"
#include "marking_list/clipboard_commands.h"
#include "marking_list/marking_list.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    marking_list::ListDocument document;
    // Each layout gives the list a different set of columns, so the cell check below covers all of
    // them.
    const auto layout = input.PickValueInArray({marking_list::CountBoxMode::OneBox,
                                                marking_list::CountBoxMode::ThreeBox,
                                                marking_list::CountBoxMode::Text});
    document.list.setLayout(layout);
    // Prefills up to a full list, so a paste can meet the row limit from any starting point.
    const int filled = input.ConsumeIntegralInRange(0, marking_list::MarkingList::kRows);
    for (int r = 0; r < filled; ++r)
        document.list.appendRow({"R" + std::to_string(r + 1), "1"});
    marking_list::CellRange selection;
    selection.left = input.ConsumeIntegralInRange(1, 6);
    // The top may be one past the last row, and the spans below let the selection reach beyond the
    // list's edges.
    selection.top = input.ConsumeIntegralInRange(1, marking_list::MarkingList::kRows + 1);
    selection.right = selection.left + input.ConsumeIntegralInRange(0, 3);
    selection.bottom = selection.top + input.ConsumeIntegralInRange(0, 3);
    const auto mode = input.ConsumeBool() ? marking_list::PasteMode::Insert
                                          : marking_list::PasteMode::Overwrite;
    // Stands for the user's answer to the over-limit question, given before the paste runs.
    const bool consent = input.ConsumeBool();
    const std::string clipboard = input.ConsumeRemainingBytesAsString();

    // The list image taken before the paste, kept to prove that a paste asking for consent changed
    // nothing.
    const std::string before = document.list.snapshot(1);
    const marking_list::PasteResult result =
        marking_list::paste(document, clipboard, selection, mode, consent);
    // A next free row of at most kRows + 1 means the list never holds more than kRows rows.
    FUZZ_CHECK(document.list.nextFreeRow() <= marking_list::MarkingList::kRows + 1);
    FUZZ_CHECK(result.rowsWritten <= marking_list::MarkingList::kRows);
    // Asking for consent is only allowed when none was given, and it must come before any row is
    // written or cut.
    if (result.outcome == marking_list::PasteOutcome::NeedsOverLimitConsent) {
        FUZZ_CHECK(!consent);
        FUZZ_CHECK(document.list.snapshot(1) == before);  // asked first, nothing cut yet
    }
    // Every row up to the limit is checked, not only filled ones, so stray text written past the
    // list's end is caught too.
    for (int r = 1; r <= marking_list::MarkingList::kRows; ++r)
        for (int c = 1; c <= document.list.columnCount(); ++c)
            FUZZ_CHECK(!fuzz::holdsSeparator(document.list.cell(c, r)));
    return 0;
}
