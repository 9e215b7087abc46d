#pragma once

#include "conversion/conversion_result.h"
#include "sheet/spreadsheet_host.h"

#include <string>
#include <vector>

// "全角検索": the cells of a set's checked range that hold full-width text, for the set's
// list of found cells, and the full-width flags that follow from them. Sets are counted from
// 0 (set 1) to 2 (set 3).
namespace conversion {

// The list item that stands for a CableLine set's remarks box ("備考欄"); it names no cell.
const std::string& remarksItem();

enum class SearchOutcome {
    Found,              // the list shows its first item
    NothingFound,       // the set's list and its two buttons hide
    EmptyRange,         // the set has no checked range; nothing was read or changed
    SpreadsheetFailed,  // the scan ended at a failure; what it found before is listed
};

struct FullWidthSearch {
    SearchOutcome outcome = SearchOutcome::NothingFound;
    // Cell addresses ("F2") column by column in the range's order, each column from row start
    // to row end, then the remarks item; the first is the list's shown text.
    std::vector<std::string> items;
};

// Reads the range in one block per run of neighbouring columns. The set's flag is raised when
// something was found, and stays raised after a failed scan (the sheet could not be looked
// at, so the set keeps its buttons to try again). The result's flag is then recomputed: it
// stays raised while any set's flag is, or while a line of the result still holds full-width
// text, so that a save never writes full-width text for the marker's own font.
FullWidthSearch searchFullWidth(sheet::SpreadsheetHost& host, ConversionState& state,
                                size_t set);

// "全角検索" and "半角変換" of the set are shown: after a run in which its rows held
// full-width text, until a search finds nothing or the set's mode changes.
bool showsFullWidthTools(const ConversionState& state, size_t set);

// A mode change of the set: its buttons and list hide until the next run. The range goes,
// since it no longer matches the set; the flags stay, since the result's lines do not change.
void dropFullWidthTools(ConversionState& state, size_t set);

}  // namespace conversion
