/*
 * Takes back the rows that one generator OK wrote, using the record that expandSequence filled in:
 * an insertion removes the inserted rows, an append empties the rows from startRow on and moves
 * NextFreeRow back.
 */
#include "generator/generator_undo.h"

#include "marking_list/list_document.h"
#include "generator/sequence_expansion.h"

namespace generator {

GeneratorUndoResult undoGeneration(marking_list::ListDocument& document,
                                   const GeneratorUndoRecord& record, int topVisibleRow)
{
    marking_list::MarkingList& list = document.list;
    GeneratorUndoResult result;
    result.topVisibleRow = topVisibleRow;

    document.history.generatorInputUndone();

    // endRow is the row after the last one inserted, so an insertion at 5 with endRow 8 removes
    // rows 5 to 7.
    if (record.insertionRow > 0) {
        const int count = record.endRow - record.insertionRow;
        if (count > 0)
            list.removeRows(record.insertionRow, count);
        result.selectRow = record.insertionRow;
    } else if (record.startRow >= 1 && record.startRow < list.nextFreeRow()) {
        const marking_list::MarkingList::Batch batch(list);
        const std::vector<std::string> empty(static_cast<size_t>(list.columnCount()));
        for (int row = record.startRow; row < list.nextFreeRow(); ++row)
            list.setRow(row, empty);
        list.setNextFreeRow(record.startRow);
        const int next = list.nextFreeRow();
        // When the top visible row lies more than six rows below the new NextFreeRow, the grid
        // scrolls back to just above it: top 20 and next 10 give top 9.
        if (topVisibleRow - next > 6 && topVisibleRow != 1)
            result.topVisibleRow = next == 1 ? 1 : next - 1;
    }

    if (!record.fullWidthMode)
        document.fullWidthMode = false;
    return result;
}

}  // namespace generator
