/*
 * Keeps an in-memory model of a spreadsheet application for tests: a list of workbooks, each a
 * list of sheets whose cells map (row, column) to non-empty text. Every host call first passes
 * through operation(), which counts it and throws while the application is not running, is busy,
 * or the failAfter countdown reaches zero, so a test can make any step fail. Calls then act on the
 * active workbook and its active sheet, found by index through workbook() and activeSheet(), and
 * update counters and logs that tests inspect. fire() hands events to the listener without
 * counting as an operation.
 */
#include "support/fake_spreadsheet_host.h"

#include "text/cp932.h"

#include <algorithm>
#include <filesystem>

namespace testing_support {

using sheet::CellRef;
using sheet::SpreadsheetError;

// Starts as a fresh application does, with Book1 holding one Sheet1, made active; notRunning()
// keeps this workbook and only clears running.
FakeSpreadsheetHost::FakeSpreadsheetHost()
{
    workbooks.push_back({"Book1", {{"Sheet1", {}, {}, {}, {}, {}}}, 0});
    activeWorkbook = 0;
}

void FakeSpreadsheetHost::operation()
{
    // Counted before the checks, so failed calls show in operations too. The running and busy
    // checks come before the countdown, so a call refused for being busy does not use it up. With
    // failAfter 2, the first two calls bring it to 0 and the third throws; resetting it to -1
    // makes that a single failure.
    ++operations;
    if (!running || busy)
        throw SpreadsheetError("spreadsheet not available");
    if (failAfter == 0) {
        failAfter = -1;
        throw SpreadsheetError("spreadsheet failed");
    }
    if (failAfter > 0)
        --failAfter;
}

FakeSpreadsheetHost::Workbook& FakeSpreadsheetHost::workbook()
{
    // activeWorkbook is -1 after quit or after the last workbook closes; callers then get a
    // SpreadsheetError instead of an out-of-range index.
    if (activeWorkbook < 0 || activeWorkbook >= static_cast<int>(workbooks.size()))
        throw SpreadsheetError("no active workbook");
    return workbooks[static_cast<size_t>(activeWorkbook)];
}

FakeSpreadsheetHost::Sheet& FakeSpreadsheetHost::activeSheet()
{
    Workbook& book = workbook();
    return book.sheets[static_cast<size_t>(book.activeSheet)];
}

bool FakeSpreadsheetHost::fire(sheet::SpreadsheetEventKind kind)
{
    // Not an operation: it is not counted and does not fail while busy. The names stay empty when
    // no workbook is active.
    if (!listener_)
        return false;
    sheet::SpreadsheetEvent event{kind, {}, {}};
    if (activeWorkbook >= 0) {
        event.workbookName = workbook().name;
        event.sheetName = activeSheet().name;
    }
    return listener_(event);
}

void FakeSpreadsheetHost::show()
{
    operation();
    visible = true;
}

void FakeSpreadsheetHost::maximizeActiveWindow() { operation(); }

CellRef FakeSpreadsheetHost::activeCell()
{
    operation();
    return active;
}

std::string FakeSpreadsheetHost::activeCellValue()
{
    operation();
    // cellText runs operation() again and bumps cellReads, so one call here counts as two
    // operations against failAfter.
    return cellText(active);
}

sheet::RowSpan FakeSpreadsheetHost::selectedRows()
{
    operation();
    return selection;
}

void FakeSpreadsheetHost::makeKeysInert(const std::vector<std::string>& keys)
{
    operation();
    // Keeps first-seen order and skips keys already recorded, so repeated calls add no duplicates.
    for (const auto& key : keys)
        if (std::find(inertKeys.begin(), inertKeys.end(), key) == inertKeys.end())
            inertKeys.push_back(key);
}

void FakeSpreadsheetHost::quit()
{
    operation();
    // From here on every further call throws in operation(), since running is false.
    quitCalled = true;
    running = false;
    workbooks.clear();
    activeWorkbook = -1;
}

void FakeSpreadsheetHost::openWorkbook(const std::string& path)
{
    operation();
    openedPaths.push_back(path);
    // Paths are UTF-8, workbook names CP932, as the application gives them.
    const std::string fileName = std::filesystem::path(path).filename().string();
    // If toCp932 fails, the UTF-8 file name is kept as it is; the new workbook, holding one
    // Sheet1, becomes active.
    workbooks.push_back({text::toCp932(fileName).value_or(fileName),
                         {{"Sheet1", {}, {}, {}, {}, {}}}, 0});
    activeWorkbook = static_cast<int>(workbooks.size()) - 1;
}

void FakeSpreadsheetHost::openWorkbookReadOnly(const std::string& path, sheet::TextEncoding)
{
    openWorkbook(path);
    // Recorded only after openWorkbook succeeds; the encoding argument is ignored.
    readOnlyPaths.push_back(path);
}

void FakeSpreadsheetHost::newWorkbook()
{
    operation();
    // The constructor's workbook is Book1, so the first call makes Book2 and the next Book3;
    // closing or quitting does not reset the counter.
    workbooks.push_back({"Book" + std::to_string(++newWorkbookCounter_ + 1),
                         {{"Sheet1", {}, {}, {}, {}, {}}}, 0});
    activeWorkbook = static_cast<int>(workbooks.size()) - 1;
}

bool FakeSpreadsheetHost::hasActiveWorkbook()
{
    operation();
    return activeWorkbook >= 0;
}

std::string FakeSpreadsheetHost::activeWorkbookName()
{
    operation();
    return workbook().name;
}

void FakeSpreadsheetHost::closeActiveWorkbook()
{
    operation();
    // Called for its check alone: it throws when no workbook is active, before anything is erased.
    workbook();
    workbooks.erase(workbooks.begin() + activeWorkbook);
    // The first remaining workbook becomes active, not a neighbour of the closed one.
    activeWorkbook = workbooks.empty() ? -1 : 0;
}

std::vector<std::string> FakeSpreadsheetHost::sheetNames()
{
    operation();
    std::vector<std::string> names;
    for (const auto& s : workbook().sheets)
        names.push_back(s.name);
    return names;
}

std::string FakeSpreadsheetHost::activeSheetName()
{
    operation();
    return activeSheet().name;
}

void FakeSpreadsheetHost::renameActiveSheet(const std::string& name)
{
    operation();
    // The active sheet itself is skipped, so renaming to its current name succeeds; a name clash
    // is reported before an empty name is.
    for (const auto& s : workbook().sheets)
        if (s.name == name && &s != &activeSheet())
            throw SpreadsheetError("sheet name in use");
    if (name.empty())
        throw SpreadsheetError("invalid sheet name");
    activeSheet().name = name;
}

void FakeSpreadsheetHost::activateSheet(const std::string& name)
{
    operation();
    Workbook& book = workbook();
    // The first sheet with that name wins; when nothing matches, the active sheet stays as it was.
    for (size_t i = 0; i < book.sheets.size(); ++i) {
        if (book.sheets[i].name == name) {
            book.activeSheet = static_cast<int>(i);
            return;
        }
    }
    throw SpreadsheetError("no such sheet");
}

void FakeSpreadsheetHost::selectRange(CellRef from, CellRef to)
{
    operation();
    active = from;
    // Only rows count: selecting from row 5 to row 3 gives a span starting at row 3 and covering 3
    // rows; columns are ignored.
    selection = {std::min(from.row, to.row), std::abs(to.row - from.row) + 1};
}

std::string FakeSpreadsheetHost::cellText(CellRef cell)
{
    operation();
    ++cellReads;
    const auto& cells = activeSheet().cells;
    auto it = cells.find({cell.row, cell.column});
    // Absent cells read as empty, matching setCellText, which never stores empty text.
    return it == cells.end() ? std::string() : it->second;
}

void FakeSpreadsheetHost::setCellText(CellRef cell, const std::string& text)
{
    operation();
    ++cellWrites;
    auto& cells = activeSheet().cells;
    // Erasing on empty text keeps the map free of empty strings, so an absent cell and a cleared
    // one look the same.
    if (text.empty())
        cells.erase({cell.row, cell.column});
    else
        cells[{cell.row, cell.column}] = text;
}

std::vector<std::vector<std::string>> FakeSpreadsheetHost::blockText(CellRef from, CellRef to)
{
    operation();
    // Logged before reading. A reversed row range yields no rows, and block reads never add to
    // cellReads.
    blockReads.emplace_back(from, to);
    std::vector<std::vector<std::string>> rows;
    const auto& cells = activeSheet().cells;
    // Both ends are inclusive: rows 2..3 and columns 1..3 give 2 rows of 3 strings each, empty
    // where no text is stored.
    for (int r = from.row; r <= to.row; ++r) {
        auto& row = rows.emplace_back();
        for (int c = from.column; c <= to.column; ++c) {
            auto it = cells.find({r, c});
            row.push_back(it == cells.end() ? std::string() : it->second);
        }
    }
    return rows;
}

void FakeSpreadsheetHost::setBlockText(CellRef topLeft,
                                       const std::vector<std::vector<std::string>>& rows)
{
    operation();
    ++blockWrites;
    auto& cells = activeSheet().cells;
    // Rows may differ in length; each starts at topLeft.column and only the cells given change.
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const std::pair<int, int> key{topLeft.row + static_cast<int>(r),
                                          topLeft.column + static_cast<int>(c)};
            if (rows[r][c].empty())
                cells.erase(key);
            else
                cells[key] = rows[r][c];
        }
    }
}

void FakeSpreadsheetHost::patchBlockText(CellRef topLeft, const CellPatch& rows)
{
    operation();
    ++blockWrites;
    auto& cells = activeSheet().cells;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            // An empty optional leaves the cell untouched and unlogged; an empty string clears the
            // cell.
            if (!rows[r][c])
                continue;
            // CellRef takes the column first, while the map key is (row, column).
            const CellRef cell{topLeft.column + static_cast<int>(c),
                               topLeft.row + static_cast<int>(r)};
            patchedCells.push_back(cell);
            if (rows[r][c]->empty())
                cells.erase({cell.row, cell.column});
            else
                cells[{cell.row, cell.column}] = *rows[r][c];
        }
    }
}

void FakeSpreadsheetHost::pasteSpacedRows(CellRef topLeft, int rowStep,
                                          const std::vector<std::vector<std::string>>& rows,
                                          const std::vector<bool>& numberColumns)
{
    operation();
    ++blockWrites;
    pastedNumberColumns = numberColumns;
    auto& cells = activeSheet().cells;
    for (size_t r = 0; r < rows.size(); ++r) {
        // With rowStep 3 starting at row 2, the rows land on 2, 5 and 8; the rows between keep
        // their text.
        const int row = topLeft.row + static_cast<int>(r) * rowStep;
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const std::pair<int, int> key{row, topLeft.column + static_cast<int>(c)};
            if (rows[r][c].empty())
                cells.erase(key);
            else
                cells[key] = rows[r][c];
        }
    }
}

void FakeSpreadsheetHost::insertCellsShiftDown(CellRef from, CellRef to)
{
    operation();
    const int height = to.row - from.row + 1;
    auto& cells = activeSheet().cells;
    // Built in a fresh map because moving cells in place could overwrite cells not yet visited.
    std::map<std::pair<int, int>, std::string> moved;
    for (auto& [key, value] : cells) {
        const bool inColumns = key.second >= from.column && key.second <= to.column;
        // From row 3 to row 4 gives a height of 2: a cell at row 3 within the range's columns
        // moves to row 5, while other columns and rows above stay put. Only text moves; formats
        // and sizes keep their rows.
        if (inColumns && key.first >= from.row)
            moved[{key.first + height, key.second}] = value;
        else
            moved[key] = value;
    }
    cells = std::move(moved);
}

void FakeSpreadsheetHost::setTextFormat(CellRef from, CellRef to)
{
    operation();
    activeSheet().textFormatted.emplace_back(from, to);
    // The range is always logged, but only areas of up to 100000 cells are marked cell by cell.
    // long long keeps the product from overflowing; 1000 rows by 200 columns is 200000 cells, so
    // that range is logged only.
    if (static_cast<long long>(to.row - from.row + 1) * (to.column - from.column + 1) > 100000)
        return;
    for (int r = from.row; r <= to.row; ++r)
        for (int c = from.column; c <= to.column; ++c)
            activeSheet().textFormat[{r, c}] = true;
}

void FakeSpreadsheetHost::setCentred(CellRef from, CellRef to)
{
    operation();
    activeSheet().centred.emplace_back(from, to);
}

void FakeSpreadsheetHost::setWrapText(CellRef from, CellRef to)
{
    operation();
    activeSheet().wrapped.emplace_back(from, to);
}

double FakeSpreadsheetHost::columnWidth(int column)
{
    operation();
    auto& widths = activeSheet().columnWidths;
    auto it = widths.find(column);
    // Columns never set report 8.38, and rows never set report 13.5 below.
    return it == widths.end() ? 8.38 : it->second;
}

void FakeSpreadsheetHost::setColumnWidth(int column, double characters)
{
    operation();
    ++sizeWrites;
    activeSheet().columnWidths[column] = characters;
}

double FakeSpreadsheetHost::rowHeight(int row)
{
    operation();
    auto& heights = activeSheet().rowHeights;
    auto it = heights.find(row);
    return it == heights.end() ? 13.5 : it->second;
}

void FakeSpreadsheetHost::setRowHeight(int row, double points)
{
    operation();
    ++sizeWrites;
    activeSheet().rowHeights[row] = points;
}

void FakeSpreadsheetHost::setColumnWidths(int firstColumn, const std::vector<double>& characters)
{
    operation();
    // One sizeWrites per call, however many widths it sets.
    ++sizeWrites;
    for (size_t i = 0; i < characters.size(); ++i)
        activeSheet().columnWidths[firstColumn + static_cast<int>(i)] = characters[i];
}

void FakeSpreadsheetHost::setRowHeights(int firstRow, const std::vector<double>& points)
{
    operation();
    ++sizeWrites;
    for (size_t i = 0; i < points.size(); ++i)
        activeSheet().rowHeights[firstRow + static_cast<int>(i)] = points[i];
}

void FakeSpreadsheetHost::setSheetFont(const std::string& name, double size)
{
    operation();
    activeSheet().fontName = name;
    activeSheet().fontSize = size;
}

sheet::PageMargins FakeSpreadsheetHost::pageMargins()
{
    operation();
    return activeSheet().margins;
}

void FakeSpreadsheetHost::setPageMargins(const sheet::PageMargins& margins)
{
    operation();
    activeSheet().margins = margins;
}

sheet::WindowRect FakeSpreadsheetHost::mainWindowRect()
{
    operation();
    // Window geometry belongs to the host, not to a workbook, so it survives quit.
    return windowRect;
}

void FakeSpreadsheetHost::setMainWindowRect(const sheet::WindowRect& rect)
{
    operation();
    windowRect = rect;
}

}  // namespace testing_support
