#pragma once

#include "ctk/ui/rendering.h"

#include <functional>

namespace marking_list {
class MarkingList;
}

namespace conversion {
struct ConversionState;
}

namespace conversion::ui {

// The blue window's CTK file: "CTK 保存" writes the result's lines as they stand,
// "マーキング" the result's rows of the orange list as the user may have edited them; both
// in the Windows font while the result holds full-width text. A Windows-font save takes
// "追加 変換" away.
class BlueRenderingStep final : public ctk::ui::Rendering {
public:
    BlueRenderingStep(const ConversionState& state, const marking_list::MarkingList& list,
                      std::function<void()> hideAppend);

    std::optional<QString> markedCountCaption() const override { return std::nullopt; }
    ctk::RenderResult render(bool marking, const ctk::AppliedConditions* table) override;
    void rendered(bool marking) override;

private:
    const ConversionState& state_;
    const marking_list::MarkingList& list_;
    std::function<void()> hideAppend_;
};

}  // namespace conversion::ui
