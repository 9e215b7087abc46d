/*
 * Renders the blue window's CTK output from the conversion state. The save path and the marking
 * path both choose the font variant from resultFullWidth and pass the optional table straight to
 * the ctk renderers.
 */
#include "conversion/blue_rendering.h"

#include "marking_list/marking_list.h"

namespace conversion {

ctk::FontVariant resultVariant(const ConversionState& state)
{
    return state.resultFullWidth ? ctk::FontVariant::WindowsFont : ctk::FontVariant::MarkerFont;
}

ctk::RenderResult renderSave(const ConversionState& state, const ctk::AppliedConditions* table)
{
    return ctk::renderBlueSave(table, resultVariant(state), state.result.text());
}

ctk::RenderResult renderMarking(const ConversionState& state,
                                const marking_list::MarkingList& list,
                                const ctk::AppliedConditions* table)
{
    // The list range starts at 0 and is sized by the result's row count, so only as many list rows
    // as the last result holds are rendered, with any edits made in the list.
    return ctk::renderBlueMarking(table, resultVariant(state),
                                  ctk::listPieces(list, 0, state.result.rowCount()));
}

}  // namespace conversion
