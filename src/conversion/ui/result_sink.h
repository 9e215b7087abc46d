#pragma once

#include "conversion/conversion_result.h"

namespace conversion::ui {

// Where the conversion runs put their rows: the orange-mode list, where the user looks at and
// edits them. The program implements it over the shared list and its undo history.
class ResultSink {
public:
    virtual ~ResultSink() = default;

    // A new run starts: the text, count and numbering cells of every row are emptied.
    virtual void emptyList() = 0;
    // A run starts: the grid shows its first row.
    virtual void scrollToFirstRow() = 0;
    // A run finished: line i of the result goes into row i (text, count, numbering cut at its
    // TABs) and NextFreeRow follows it; rows below stay. The grid shows `firstVisibleRow` at
    // the top. The undo point: the list's image before becomes the undo image and the
    // result's image the current one; "元に戻す" and "取消" are offered, "やり直し" is not.
    virtual void takeResult(const ConversionResult& result, int firstVisibleRow) = 0;
    // "追加取消": every row emptied, the remaining lines copied back, the grid at
    // `firstVisibleRow`.
    virtual void takeResultAfterUndoAppend(const ConversionResult& result, int firstVisibleRow) = 0;
};

}  // namespace conversion::ui
