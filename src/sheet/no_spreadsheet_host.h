/*
 * Implements every SpreadsheetHost operation with no application behind it. isRunning, isVisible
 * and hasActiveWorkbook answer false; quit, setEventListener and setUserCloseRefused do nothing;
 * every other call throws SpreadsheetError through fail(). As a result, callers that already catch
 * SpreadsheetError, such as the layout and print correction commands, report a failure instead of
 * acting.
 */
#pragma once

#include "sheet/spreadsheet_host.h"

namespace sheet {

// The spreadsheet host of a build without a spreadsheet application: never running or
// visible, and every operation fails as a missing application would.
class NoSpreadsheetHost final : public SpreadsheetHost {
public:
    // This answers rather than throwing, so a caller can test for the application without
    // catching.
    bool isRunning() const override { return false; }
    bool isVisible() const override { return false; }
    void show() override { fail(); }
    void maximizeActiveWindow() override { fail(); }
    // fail is [[noreturn]], so the overrides that return a value need no return statement.
    CellRef activeCell() override { fail(); }
    std::string activeCellValue() override { fail(); }
    RowSpan selectedRows() override { fail(); }
    void makeKeysInert(const std::vector<std::string>&) override { fail(); }
    // Quitting here does nothing, so ending the program never throws from this host.
    void quit() override {}

    void openWorkbook(const std::string&) override { fail(); }
    void openWorkbookReadOnly(const std::string&, TextEncoding) override { fail(); }
    void newWorkbook() override { fail(); }
    // This answers false rather than throwing, in line with isRunning.
    bool hasActiveWorkbook() override { return false; }
    std::string activeWorkbookName() override { fail(); }
    void closeActiveWorkbook() override { fail(); }

    std::vector<std::string> sheetNames() override { fail(); }
    std::string activeSheetName() override { fail(); }
    void renameActiveSheet(const std::string&) override { fail(); }
    void activateSheet(const std::string&) override { fail(); }
    void selectRange(CellRef, CellRef) override { fail(); }

    std::string cellText(CellRef) override { fail(); }
    void setCellText(CellRef, const std::string&) override { fail(); }
    std::vector<std::vector<std::string>> blockText(CellRef, CellRef) override { fail(); }
    void setBlockText(CellRef, const std::vector<std::vector<std::string>>&) override { fail(); }
    void pasteBlockText(CellRef, const std::vector<std::vector<std::string>>&,
                        const std::vector<bool>&) override
    {
        fail();
    }
    void pasteSpacedRows(CellRef, int, const std::vector<std::vector<std::string>>&,
                         const std::vector<bool>&) override
    {
        fail();
    }
    void patchBlockText(CellRef, const CellPatch&) override { fail(); }
    void insertCellsShiftDown(CellRef, CellRef) override { fail(); }

    void setTextFormat(CellRef, CellRef) override { fail(); }
    void setCentred(CellRef, CellRef) override { fail(); }
    void setWrapText(CellRef, CellRef) override { fail(); }
    double columnWidth(int) override { fail(); }
    void setColumnWidth(int, double) override { fail(); }
    double rowHeight(int) override { fail(); }
    void setRowHeight(int, double) override { fail(); }
    void setColumnWidths(int, const std::vector<double>&) override { fail(); }
    void setRowHeights(int, const std::vector<double>&) override { fail(); }
    void setSheetFont(const std::string&, double) override { fail(); }
    PageMargins pageMargins() override { fail(); }
    void setPageMargins(const PageMargins&) override { fail(); }

    WindowRect mainWindowRect() override { fail(); }
    void setMainWindowRect(const WindowRect&) override { fail(); }
    void raiseMainWindow() override { fail(); }

    // The listener is dropped; no events ever come.
    void setEventListener(EventListener) override {}
    void setUserCloseRefused(bool) override {}

private:
    // Every failing operation throws this same message.
    [[noreturn]] static void fail() { throw SpreadsheetError("no spreadsheet application"); }
};

}  // namespace sheet
