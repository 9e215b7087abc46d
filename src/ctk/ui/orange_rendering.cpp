/*
 * Renders the orange window's list for the CTK commands. The layout, full-width mode and chosen
 * count column are read from the shared document and choice at each call, not stored.
 */
#include "ctk/ui/orange_rendering.h"

#include "marking_list/list_document.h"
#include "ctk/ui/marked_count_choice.h"

namespace ctk::ui {

namespace {

bool threeBox(const marking_list::MarkingList& list)
{
    return list.layout() == marking_list::CountBoxMode::ThreeBox;
}

}  // namespace

OrangeRendering::OrangeRendering(marking_list::ListDocument& document,
                                 const MarkedCountChoice& markedCount)
    : document_(document), markedCount_(markedCount)
{
}

std::optional<QString> OrangeRendering::markedCountCaption() const
{
    if (!threeBox(document_.list))
        return std::nullopt;
    return markedCount_.caption();
}

RenderResult OrangeRendering::render(bool /*marking*/, const AppliedConditions* table)
{
    // Outside 3BOX the count column is always 0, whatever the radio buttons show.
    const int countColumn = threeBox(document_.list) ? markedCount_.column() : 0;
    const FontVariant variant =
        document_.fullWidthMode ? FontVariant::WindowsFont : FontVariant::MarkerFont;
    return renderOrange(table, variant, document_.list, countColumn);
}

void OrangeRendering::rendered(bool /*marking*/)
{
    // Only a full-width (Windows-font) rendering changes the history; a marker-font one leaves it
    // as it is.
    if (document_.fullWidthMode)
        document_.history.hideGeneratorUndo();
}

}  // namespace ctk::ui
