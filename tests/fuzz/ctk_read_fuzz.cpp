// CTK reading and import: any bytes give at most the row limit, nothing but whole cells
// without separators, and a file that is not CP932 text imports nothing.

#include "ctk/import.h"
#include "ctk/reader.h"
#include "fuzz_support.h"
#include "marking_list/marking_list.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Asks for no more rows than the marker-font import limit, which the next check holds the
    // reader to.
    const ctk::ReadResult read = ctk::readCtk(bytes, ctk::kMarkerFontImportLimit);
    FUZZ_CHECK(read.rows.size() <= static_cast<size_t>(ctk::kMarkerFontImportLimit));
    for (const ctk::Piece& piece : read.rows) {
        FUZZ_CHECK(!fuzz::holdsSeparator(piece.text));
        FUZZ_CHECK(!fuzz::holdsSeparator(piece.count));
        FUZZ_CHECK(piece.numbering.find_first_of("\r\n") == std::string::npos);
    }

    marking_list::MarkingList list;
    const ctk::ImportResult imported = ctk::importCtk(list, bytes);
    // The import never reports more rows than the list can hold, and the list's row count matches
    // what it reports.
    FUZZ_CHECK(imported.rows <= marking_list::MarkingList::kRows);
    FUZZ_CHECK(list.rowCount() == imported.rows);
    // Text here means no NUL byte and valid CP932; any other input must end as NotText.
    const bool text = bytes.find('\0') == std::string_view::npos && text::isValidCp932(bytes);
    FUZZ_CHECK(text || imported.outcome == ctk::ImportOutcome::NotText);
    // Cells are only checked when rows were actually imported, whole or up to the limit.
    if (imported.outcome == ctk::ImportOutcome::Imported ||
        imported.outcome == ctk::ImportOutcome::LimitReached) {
        FUZZ_CHECK(imported.rows <= imported.limit);
        // Rows and columns count from 1; the first two columns of every imported row are checked.
        for (int r = 1; r <= imported.rows; ++r) {
            for (int c = 1; c <= 2; ++c) {
                FUZZ_CHECK(!fuzz::holdsSeparator(list.cell(c, r)));
                FUZZ_CHECK(text::isValidCp932(list.cell(c, r)));
            }
        }
    }
    return 0;
}
