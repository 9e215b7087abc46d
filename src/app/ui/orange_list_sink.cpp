/*
 * Writes conversion results into the document's list, records each write as one undo step in the
 * document history, then scrolls the orange grid. Both take methods snapshot the list up to its
 * next free row before writing, and changed pairs that before-image with the after-image.
 */
#include "app/ui/orange_list_sink.h"

#include "marking_list/list_document.h"
#include "conversion/list_copy.h"
#include "marking_list/ui/marking_grid.h"

namespace app::ui {

OrangeListSink::OrangeListSink(marking_list::ListDocument& document,
                               marking_list::ui::MarkingGrid& grid)
    : document_(document), grid_(grid)
{
}

void OrangeListSink::emptyList()
{
    conversion::emptyListCells(document_.list);
}

void OrangeListSink::scrollToFirstRow()
{
    grid_.setTopVisibleRow(1);
}

void OrangeListSink::takeResult(const conversion::ConversionResult& result, int firstVisibleRow)
{
    std::string before = document_.list.snapshot(document_.list.nextFreeRow());
    conversion::copyIntoList(result, document_.list);
    changed(std::move(before), firstVisibleRow);
}

void OrangeListSink::takeResultAfterUndoAppend(const conversion::ConversionResult& result,
                                               int firstVisibleRow)
{
    std::string before = document_.list.snapshot(document_.list.nextFreeRow());
    // Same path as takeResult except that the rows are written with refillList instead of
    // copyIntoList.
    conversion::refillList(result, document_.list);
    changed(std::move(before), firstVisibleRow);
}

void OrangeListSink::changed(std::string before, int firstVisibleRow)
{
    // One undo point per run: the list before it can be had back with "元に戻す".
    document_.history.changeBegins(std::move(before));
    // The after-image is taken the same way, up to the list's next free row after the write, so
    // both images cover matching spans.
    document_.history.changeDone(document_.list.snapshot(document_.list.nextFreeRow()));
    grid_.setTopVisibleRow(firstVisibleRow);
}

}  // namespace app::ui
