#include "ctk/ui/orange_rendering.h"

#include "app/program_state.h"
#include "ctk/ui/marked_count_choice.h"

namespace ctk::ui {

namespace {

bool threeBox(const marking_list::MarkingList& list)
{
    return list.layout() == marking_list::CountBoxMode::ThreeBox;
}

}  // namespace

OrangeRendering::OrangeRendering(app::ProgramState& state, const MarkedCountChoice& markedCount)
    : state_(state), markedCount_(markedCount)
{
}

std::optional<QString> OrangeRendering::markedCountCaption() const
{
    if (!threeBox(state_.list))
        return std::nullopt;
    return markedCount_.caption();
}

RenderResult OrangeRendering::render(bool /*marking*/, const AppliedConditions* table)
{
    const int countColumn = threeBox(state_.list) ? markedCount_.column() : 0;
    const FontVariant variant =
        state_.fullWidthMode ? FontVariant::WindowsFont : FontVariant::MarkerFont;
    return renderOrange(table, variant, state_.list, countColumn);
}

void OrangeRendering::rendered(bool /*marking*/)
{
    if (state_.fullWidthMode)
        state_.generatorUndoVisible = false;
}

}  // namespace ctk::ui
