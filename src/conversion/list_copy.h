#pragma once

#include "conversion/conversion_result.h"

#include <string>

namespace marking_list {
class MarkingList;
}

// The conversion result in the orange-mode list (1BOX: text, count, numbering end), where the
// user looks at and edits the converted rows.
namespace conversion {

// A new run starts from an empty list: the text, count and numbering cells of every row.
void emptyListCells(marking_list::MarkingList& list);

// Result line i goes into row i, cut at its first and second TAB into text, count and
// numbering; NextFreeRow follows the result. Rows below are left as they are.
void copyIntoList(const ConversionResult& result, marking_list::MarkingList& list);

// "追加取消" in the list: every row emptied, the remaining result copied back.
void refillList(const ConversionResult& result, marking_list::MarkingList& list);

// The list's text image after a run, for the undo history: the row count, then the lines.
std::string resultSnapshot(const ConversionResult& result);

// The grid's first visible row after a run (the run scrolled it to row 1): the last rows
// in view once there are more than 13, and row 986 at the 1000-row limit.
int firstVisibleRowAfterRun(int rowCount);
// The same after "追加取消".
int firstVisibleRowAfterUndoAppend(int rowCount);

}  // namespace conversion
