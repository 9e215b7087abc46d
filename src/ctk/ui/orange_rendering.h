#pragma once

#include "ctk/ui/rendering.h"

namespace marking_list {
struct ListDocument;
}

namespace ctk::ui {

class MarkedCountChoice;

// The orange window's CTK file: rows 1 to NextFreeRow of its list, in the Windows font while
// the list holds full-width text; in the 3BOX layout with the count column chosen below the
// buttons. A Windows-font file ends the generator's own "取消".
class OrangeRendering final : public Rendering {
public:
    OrangeRendering(marking_list::ListDocument& document, const MarkedCountChoice& markedCount);

    std::optional<QString> markedCountCaption() const override;
    RenderResult render(bool marking, const AppliedConditions* table) override;
    void rendered(bool marking) override;

private:
    marking_list::ListDocument& document_;
    const MarkedCountChoice& markedCount_;
};

}  // namespace ctk::ui
