/*
 * Connects the blue window's result to the CTK rendering flow. render takes the marking path,
 * which reads the orange list, or the save path, which reads the state alone. After a save in the
 * Windows font, rendered calls the hide callback when one is set.
 */
#include "conversion/ui/blue_rendering_step.h"

#include "conversion/blue_rendering.h"

namespace conversion::ui {

BlueRenderingStep::BlueRenderingStep(const ConversionState& state,
                                     const marking_list::MarkingList& list,
                                     std::function<void()> hideAppend)
    : state_(state), list_(list), hideAppend_(std::move(hideAppend))
{
}

ctk::RenderResult BlueRenderingStep::render(bool marking, const ctk::AppliedConditions* table)
{
    return marking ? renderMarking(state_, list_, table) : renderSave(state_, table);
}

void BlueRenderingStep::rendered(bool marking)
{
    if (!marking && resultVariant(state_) == ctk::FontVariant::WindowsFont && hideAppend_)
        hideAppend_();
}

}  // namespace conversion::ui
