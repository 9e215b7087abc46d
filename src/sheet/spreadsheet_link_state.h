#pragma once

#include <string>

namespace sheet {

// The program's link with the spreadsheet application.
struct SpreadsheetLinkState {
    // The spreadsheet was running and visible when last looked at (commands look again).
    bool visible = false;
    // A workbook is linked: opened or created through the program, or found at showing.
    bool linked = false;
    // SheetLinkFlag: docked and linked; while on, a workbook close started inside the
    // spreadsheet is refused.
    bool sheetLinkFlag = false;
    bool printing = false;  // from the spreadsheet's before-print until activation
    // A workbook close through the program is under way (ends 100 ms after the command).
    bool closeInProgress = false;
    std::string linkedWorkbook;  // CP932 names of the linked workbook and sheet
    std::string linkedSheet;
};

}  // namespace sheet
