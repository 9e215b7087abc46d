/*
 * Derives the orange-mode window's control states from the list document and the refresh context
 * as plain booleans, so that one refresh result can be compared with the last by ==.
 * refreshControlStates first recomputes NextFreeRow from the cells and then reads the document
 * through controlStates. controlStates itself changes nothing, so it can run on a const document.
 */
#include "marking_list/control_states.h"

namespace marking_list {

ControlStates controlStates(const ListDocument& document, const RefreshContext& context)
{
    const bool empty = document.list.isEmpty();
    const CountBoxMode layout = document.list.layout();
    const bool markerMode = document.gridMode == GridMode::LineBreakMarker ||
                            document.gridMode == GridMode::NumberingMarker;

    ControlStates s;
    s.listEmpty = empty;
    s.stringInsertEnabled = !empty && !document.stringInsertMode;
    s.editEnabled = !empty && document.gridMode != GridMode::Edit;
    // The marks have no meaning in the TEXT layout nor in a list of full-width text.
    const bool marksPossible = !empty && !document.fullWidthMode && layout != CountBoxMode::Text;
    s.lineBreakMarkEnabled = marksPossible && document.gridMode != GridMode::LineBreakMarker;
    s.numberingMarkEnabled = marksPossible && document.gridMode != GridMode::NumberingMarker;
    s.selectAllEnabled = !empty;
    s.reverseOrderEnabled = !empty;
    s.importEnabled = empty && layout == CountBoxMode::OneBox;
    s.layoutSelectorVisible = empty;
    s.markedCountChoiceVisible = !empty && layout == CountBoxMode::ThreeBox;
    s.ctkButtonsVisible = !empty && layout != CountBoxMode::Text;
    s.reverseTransferEnabled = !empty && context.spreadsheetVisible;
    // Cell editing is switched on only for a non-empty list in one of the two marker modes, and
    // only once the selection no longer starts in column 1.
    s.switchEditingOn = !empty && markerMode && !context.selectionStartsInColumn1;
    return s;
}

ControlStates refreshControlStates(ListDocument& document, const RefreshContext& context)
{
    // Recomputed before the states are read, so they follow a NextFreeRow that matches the cells.
    document.list.recomputeNextFreeRow();
    return controlStates(document, context);
}

}  // namespace marking_list
