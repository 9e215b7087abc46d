#pragma once

#include <QObject>

#include <memory>

namespace conversion::ui {
class BlueRenderingStep;
class ConversionCommands;
class FullWidthCommands;
class QtWaitCursor;
class SelectionPickupTimer;
}  // namespace conversion::ui
namespace marking_list::ui {
class MarkingGrid;
}
namespace sheet::ui {
class SheetBoxBinding;
class SpreadsheetLink;
class WorkbookCommands;
}  // namespace sheet::ui

namespace app {
struct FileLocations;
struct ProgramState;
}  // namespace app

namespace app::ui {

class BlueWindow;
class Hints;
class OrangeListSink;
struct Services;

// Joins the blue-mode window to the program: its workbook box to the spreadsheet link, its
// CTK panel to the shared table file with the blue rendering, the conversion commands to
// the orange list, the sets' full-width tools to the runs and the sheet, the selection pickup to the spreadsheet's events, its keys and its hint
// button; and what happens each time it is shown.
class BlueModeHookup final : public QObject {
    Q_OBJECT
public:
    BlueModeHookup(BlueWindow& window, ProgramState& state, sheet::ui::SpreadsheetLink& link,
                   const Services& services, const FileLocations& locations, Hints* hints,
                   marking_list::ui::MarkingGrid& orangeGrid);
    ~BlueModeHookup() override;

    conversion::ui::ConversionCommands& conversion() { return *conversion_; }
    conversion::ui::FullWidthCommands& fullWidth() { return *fullWidth_; }
    conversion::ui::SelectionPickupTimer& pickup() { return *pickup_; }
    sheet::ui::WorkbookCommands& workbook() { return *workbook_; }

    // The window has become visible: the spreadsheet docked beside it and its sheets shown,
    // or, without one, every box of the sets emptied and the window narrow again.
    void windowShown();

private:
    BlueWindow& window_;
    ProgramState& state_;
    sheet::ui::SpreadsheetLink& link_;
    const Services& services_;
    std::unique_ptr<conversion::ui::BlueRenderingStep> rendering_;
    std::unique_ptr<OrangeListSink> sink_;
    std::unique_ptr<conversion::ui::QtWaitCursor> cursor_;
    std::unique_ptr<conversion::ui::FullWidthCommands> fullWidth_;
    std::unique_ptr<conversion::ui::ConversionCommands> conversion_;
    conversion::ui::SelectionPickupTimer* pickup_;
    sheet::ui::WorkbookCommands* workbook_;
    sheet::ui::SheetBoxBinding* sheetBox_;
};

}  // namespace app::ui
