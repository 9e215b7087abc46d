#pragma once

#include "conversion/conversion_result.h"
#include "conversion/full_width_search.h"
#include "sheet/spreadsheet_host.h"

#include <optional>
#include <string>

namespace marking_list {
class MarkingList;
}

// "半角変換": a set's checked range turned half-width in the sheet, its remarks, and the rows
// the set produced in the last run, in the orange list and in the result; then the search
// again. Sets are counted from 0 (set 1) to 2 (set 3).
namespace conversion {

enum class HalfWidthOutcome {
    Converted,
    EmptyRange,         // the set has no checked range; nothing was read or written
    SpreadsheetFailed,  // the sheet's writing ended at a failure; what was written stays
};

struct HalfWidthReport {
    HalfWidthOutcome outcome = HalfWidthOutcome::Converted;
    // The set's remarks box takes this text (CableLine with a remarks text).
    std::optional<std::string> remarks;
    // The search that followed, for the list, the buttons and its outcome.
    FullWidthSearch search;
};

// Rows of the orange list, 1-based, both included; none when last is below first.
struct ListRows {
    int first = 1;
    int last = 0;
    friend bool operator==(const ListRows&, const ListRows&) = default;
};

// The list rows set `set` produced in the last run. After a complete run they are found by
// counting back from NextFreeRow: the last set's block ends at NextFreeRow - 1 and each
// set's block right before the next one's, each as long as the rows the set produced. After
// a run cut short at 1000 rows the sets' blocks are where the run put them.
ListRows producedListRows(const ConversionState& state, size_t set, int nextFreeRow);

// The sheet: each run of neighbouring columns of the range is read in one block and its
// changed cells written back in one call, as text and whole (no length limit); a cell the
// mapping leaves as it is is not written, so numbers and formulas stay what they are. A
// failing spreadsheet ends the sheet's writing (and the remarks) there. Then the rows of
// producedListRows and the set's lines of the result are mapped in place, the range keeps the
// mapped remarks, and the search runs again.
HalfWidthReport convertToHalfWidth(sheet::SpreadsheetHost& host, ConversionState& state,
                                   size_t set, marking_list::MarkingList& list);

}  // namespace conversion
