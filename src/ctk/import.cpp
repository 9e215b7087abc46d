/*
 * Turns the bytes of a CTK marking file into rows of the marking list. importCtkFile reads the
 * whole file within kMaxImportBytes and maps each read error to an outcome, then hands the bytes
 * to importCtk. importCtk refuses NUL bytes or non-CP932 text, lets readCtk split the lines, and
 * writes the rows into the list. The font variant readCtk reports decides both the row limit and
 * whether the numbering column is written.
 */
#include "ctk/import.h"

#include "files/whole_file.h"
#include "text/cp932.h"

#include <algorithm>

namespace ctk {

ImportResult importCtk(marking_list::MarkingList& list, std::string_view bytes)
{
    ImportResult result;
    if (bytes.find('\0') != std::string_view::npos || !text::isValidCp932(bytes)) {
        result.outcome = ImportOutcome::NotText;
        return result;
    }
    // Read one row past the larger limit to learn whether any line was left out.
    const ReadResult read = readCtk(bytes, kMarkerFontImportLimit);
    // Only the two font outcomes go on; the other two leave the list untouched and the row count
    // at 0.
    switch (read.outcome) {
    case ReadOutcome::MultiRowRefused:
        result.outcome = ImportOutcome::MultiRowRefused;
        return result;
    case ReadOutcome::UnknownFontFlag:
        result.outcome = ImportOutcome::UnknownFontFlag;
        return result;
    case ReadOutcome::MarkerFont:
    case ReadOutcome::WindowsFont:
        break;
    }
    const bool windows = read.outcome == ReadOutcome::WindowsFont;
    result.variant = windows ? FontVariant::WindowsFont : FontVariant::MarkerFont;
    result.limit = windows ? kWindowsFontImportLimit : kMarkerFontImportLimit;
    const int available = static_cast<int>(read.rows.size());
    // readCtk may hand back up to 1000 rows even for a Windows-font file, whose limit is 100. So
    // `available > limit` also marks a cut: 150 Windows-font lines give rows = 100 and
    // LimitReached. A marker-font file of 1001 lines gives 1000 rows with moreRows set.
    const int rows = std::min(available, result.limit);
    if (available > result.limit || read.moreRows)
        result.outcome = ImportOutcome::LimitReached;

    // The batch stays alive until the function returns, so every cell written below falls inside
    // it.
    marking_list::MarkingList::Batch batch(list);
    for (int r = 1; r <= rows; ++r) {
        const Piece& piece = read.rows[static_cast<size_t>(r - 1)];
        list.setCell(1, r, piece.text);
        list.setCell(2, r, piece.count);
        if (!windows)
            list.setCell(3, r, piece.numbering);
        // Moved after each row, so it ends at rows + 1. When no row is written it is never set.
        list.setNextFreeRow(r + 1);
    }
    // Set for LimitReached as well, since those rows were written.
    result.rows = rows;
    return result;
}

ImportResult importCtkFile(marking_list::MarkingList& list, const std::filesystem::path& path)
{
    const files::ReadResult read = files::readWholeFile(path, kMaxImportBytes);
    // The reason is copied so the caller can name it. The outcome comes from the error kind alone.
    if (!read.bytes) {
        ImportResult result;
        result.problem = read.problem;
        switch (read.error) {
        case files::ReadError::NotFound: result.outcome = ImportOutcome::NotFound; break;
        case files::ReadError::TooLarge: result.outcome = ImportOutcome::TooLarge; break;
        case files::ReadError::Unreadable: result.outcome = ImportOutcome::Unreadable; break;
        }
        return result;
    }
    return importCtk(list, *read.bytes);
}

}  // namespace ctk
