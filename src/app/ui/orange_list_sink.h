#pragma once

#include "conversion/ui/result_sink.h"

namespace marking_list {
struct ListDocument;
}
namespace marking_list::ui {
class MarkingGrid;
}

namespace app::ui {

// The conversion runs' rows go into the orange window's list, with the undo point of the
// shared history, and the orange grid scrolls as the run leaves it.
class OrangeListSink final : public conversion::ui::ResultSink {
public:
    OrangeListSink(marking_list::ListDocument& document, marking_list::ui::MarkingGrid& grid);

    void emptyList() override;
    void scrollToFirstRow() override;
    void takeResult(const conversion::ConversionResult& result, int firstVisibleRow) override;
    void takeResultAfterUndoAppend(const conversion::ConversionResult& result,
                                   int firstVisibleRow) override;

private:
    void changed(std::string before, int firstVisibleRow);

    marking_list::ListDocument& document_;
    marking_list::ui::MarkingGrid& grid_;
};

}  // namespace app::ui
