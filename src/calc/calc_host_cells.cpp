/*
 * Reads and writes the cells of the active sheet. Impl::range turns the program's 1-based CellRef
 * pairs into a Calc range on the active sheet. Reading goes through rangeTexts, which fetches a
 * whole block with one data-array call and converts strings to CP932 and numbers to text. Only
 * when the block held numbers or empty values does it run two more queries, which rewrite date
 * cells and error cells as the sheet shows them. Writing builds rectangular arrays of Any values
 * and sends each block with a single setDataArray; a spaced paste splits into several such calls
 * only where a row between already holds content. Each public operation runs its body through
 * impl_->run, directly or through another operation.
 */
#include "calc/calc_host.h"

#include "calc/calc_host_impl.h"
#include "calc/cell_text.h"
#include "calc/view_data.h"

#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/CellInsertMode.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeMovement.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XSheetAnnotation.hpp>
#include <com/sun/star/sheet/XSheetAnnotationAnchor.hpp>
#include <com/sun/star/sheet/XSheetAnnotations.hpp>
#include <com/sun/star/sheet/XSheetAnnotationsSupplier.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include <algorithm>
#include <optional>

// Cells of the active sheet: the active cell and the selection, reading and writing cells
// and blocks, pasting rows (spaced or not), and inserting cells.
namespace calc {

// Corners may come in any order: from (3,5) to (1,2) gives columns 0..2 and rows 1..4. Both
// corners are checked first, so no negative index reaches getCellRangeByPosition. The range lies
// on whatever activeSheet returns, which throws when there is no workbook or no active sheet.
Reference<table::XCellRange> CalcHost::Impl::range(CellRef from, CellRef to)
{
    checkCell(from);
    checkCell(to);
    return activeSheet()->getCellRangeByPosition(
        std::min(from.column, to.column) - 1, std::min(from.row, to.row) - 1,
        std::max(from.column, to.column) - 1, std::max(from.row, to.row) - 1);
}

void CalcHost::Impl::checkCell(CellRef c)
{
    // Only the lower bound of 1 is tested here; no upper limit is checked in this code.
    if (c.column < 1 || c.row < 1)
        throw SpreadsheetError("cell address out of range");
}

// A string is converted to CP932 and a double goes through numberText. Any other value, including
// the empty Any of an empty or error cell, gives an empty string.
std::string CalcHost::Impl::cellString(const uno::Any& value)
{
    OUString s;
    if (value >>= s)
        return toCp932(s);
    double d = 0;
    if (value >>= d)
        return numberText(d);
    return {};
}

std::vector<std::vector<std::string>> CalcHost::Impl::rangeTexts(
    const Reference<table::XCellRange>& range)
{
    Reference<css_sheet::XCellRangeData> data(range, UNO_QUERY_THROW);
    const auto array = data->getDataArray();
    std::vector<std::vector<std::string>> rows;
    rows.reserve(static_cast<size_t>(array.getLength()));
    // These two flags decide whether the extra queries below run at all, so a block of plain text
    // costs only the one getDataArray call.
    bool numbers = false;
    bool gaps = false;  // empty cells, and error values, which read as nothing
    for (const auto& r : array) {
        auto& row = rows.emplace_back();
        row.reserve(static_cast<size_t>(r.getLength()));
        for (const auto& v : r) {
            numbers = numbers || v.getValueTypeClass() == uno::TypeClass_DOUBLE;
            gaps = gaps || !v.hasValue();
            row.push_back(cellString(v));
        }
    }
    if (!numbers && !gaps)
        return rows;

    // The block's date and time cells and its error cells, one query each: a date is a number
    // to the sheet but no user reads it as one, and an error should show as the sheet shows
    // it rather than vanish.
    Reference<css_sheet::XCellRangeAddressable> addressable(range, UNO_QUERY_THROW);
    // Query results carry sheet addresses. Subtracting the block's origin indexes into rows: for a
    // block starting at B3 (row 2, column 1), a found cell at sheet row 4, column 2 lands in
    // rows[2][1].
    const auto origin = addressable->getRangeAddress();
    Reference<css_sheet::XCellRangesQuery> query(range, UNO_QUERY_THROW);
    const auto eachCell = [&](const Reference<css_sheet::XSheetCellRanges>& found,
                              const std::function<void(sal_Int32, sal_Int32)>& take) {
        for (const auto& a : found->getRangeAddresses())
            for (sal_Int32 r = a.StartRow; r <= a.EndRow; ++r)
                for (sal_Int32 c = a.StartColumn; c <= a.EndColumn; ++c)
                    take(r - origin.StartRow, c - origin.StartColumn);
    };
    // A date cell's value is a serial number, so it was first written by numberText. It is
    // replaced only when dateTimeText returns non-empty text; otherwise the plain number stays.
    if (numbers) {
        eachCell(query->queryContentCells(css_sheet::CellFlags::DATETIME),
                 [&](sal_Int32 r, sal_Int32 c) {
                     double serial = 0;
                     if (array[r][c] >>= serial)
                         if (std::string text = dateTimeText(serial); !text.empty())
                             rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = std::move(text);
                 });
    }
    if (gaps) {
        // Error cells are few; each is read as shown.
        eachCell(query->queryFormulaCells(css_sheet::FormulaResult::ERROR),
                 [&](sal_Int32 r, sal_Int32 c) {
                     // getCellByPosition takes the column first and is relative to the block,
                     // while rows is indexed row first.
                     Reference<css_text::XTextRange> shown(range->getCellByPosition(c, r),
                                                           UNO_QUERY_THROW);
                     rows[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                         toCp932(shown->getString());
                 });
    }
    return rows;
}

namespace {
// Callers pass a one-cell range, so its top-left cell is that cell.
Reference<table::XCell> cellOf(const Reference<table::XCellRange>& range)
{
    return range->getCellByPosition(0, 0);
}
}  // namespace

std::string CalcHost::cellFormula(CellRef cell)
{
    return impl_->run([&] { return toCp932(cellOf(impl_->range(cell, cell))->getFormula()); });
}

void CalcHost::setCellFormula(CellRef cell, const std::string& formula)
{
    impl_->run([&] { cellOf(impl_->range(cell, cell))->setFormula(fromCp932(formula)); });
}

std::string CalcHost::cellNote(CellRef cell)
{
    return impl_->run([&] {
        Reference<css_sheet::XSheetAnnotationAnchor> anchor(cellOf(impl_->range(cell, cell)),
                                                            UNO_QUERY_THROW);
        Reference<css_text::XTextRange> note(anchor->getAnnotation(), UNO_QUERY_THROW);
        return toCp932(note->getString());
    });
}

void CalcHost::setCellNote(CellRef cell, const std::string& note)
{
    impl_->run([&] {
        // Called only for its address check; the result is dropped, so a bad address throws before
        // any note is inserted.
        impl_->range(cell, cell);  // checks the address
        Reference<css_sheet::XSheetAnnotationsSupplier> supplier(impl_->activeSheet(),
                                                                 UNO_QUERY_THROW);
        // insertNew takes 0-based column and row, hence the subtractions.
        supplier->getAnnotations()->insertNew(
            table::CellAddress{0, cell.column - 1, cell.row - 1}, fromCp932(note));
    });
}

// The controller's view data is a string; activeCellFromViewData parses the active cell from it,
// and an unparseable string throws rather than giving a guessed cell.
CellRef CalcHost::activeCell()
{
    return impl_->run([&] {
        OUString data;
        impl_->activeController()->getViewData() >>= data;
        auto cell = activeCellFromViewData(utf8Of(data));
        if (!cell)
            throw SpreadsheetError("the active cell cannot be read");
        return *cell;
    });
}

// Two separate operations: the active cell is read first, then its text through cellText.
std::string CalcHost::activeCellValue() { return cellText(activeCell()); }

sheet::RowSpan CalcHost::selectedRows()
{
    return impl_->run([&] {
        Reference<view::XSelectionSupplier> supplier(impl_->activeController(), UNO_QUERY_THROW);
        Reference<css_sheet::XCellRangeAddressable> addressable(supplier->getSelection(),
                                                                UNO_QUERY);
        if (!addressable.is()) {
            // Several ranges or a drawing object: the row of the active cell.
            return sheet::RowSpan{activeCell().row, 1};
        }
        const auto a = addressable->getRangeAddress();
        // RowSpan is the 1-based first row and the row count: a selection of sheet rows 3..5
        // (0-based) gives {4, 3}.
        return sheet::RowSpan{a.StartRow + 1, a.EndRow - a.StartRow + 1};
    });
}

void CalcHost::selectRange(CellRef from, CellRef to)
{
    impl_->run([&] {
        auto r = impl_->range(from, to);
        // range() above goes through activeSheet and activeModel, which refresh cachedController;
        // it must run before cachedController is read here.
        Reference<view::XSelectionSupplier> supplier(impl_->cachedController, UNO_QUERY_THROW);
        supplier->select(uno::Any(r));
    });
}

std::string CalcHost::cellText(CellRef cell)
{
    // A one-cell range always yields a 1×1 result, so at(0).at(0) is the cell's text.
    return impl_->run([&] { return impl_->rangeTexts(impl_->range(cell, cell)).at(0).at(0); });
}

void CalcHost::setCellText(CellRef cell, const std::string& text)
{
    impl_->run([&] {
        Reference<css_sheet::XCellRangeData> data(impl_->range(cell, cell), UNO_QUERY_THROW);
        Sequence<uno::Any> row(1);
        // The Any holds a string, so "12" is stored as text, unlike a number column in
        // pasteBlockText.
        row.getArray()[0] <<= fromCp932(text);
        Sequence<Sequence<uno::Any>> rows(1);
        rows.getArray()[0] = row;
        data->setDataArray(rows);
    });
}

std::vector<std::vector<std::string>> CalcHost::blockText(CellRef from, CellRef to)
{
    return impl_->run([&] { return impl_->rangeTexts(impl_->range(from, to)); });
}

namespace {

// Rows of texts as a rectangle: shorter rows padded with empty strings, which empty those
// cells. Nothing for a block without cells.
Sequence<Sequence<OUString>> rectangle(const std::vector<std::vector<std::string>>& rows)
{
    // Width is the longest row: {{"a"}, {"b","c"}} becomes 2×2, with the first row's second cell
    // an empty string.
    size_t width = 0;
    for (const auto& r : rows)
        width = std::max(width, r.size());
    // Covers both no rows and rows that are all empty; callers then write nothing.
    if (width == 0)
        return {};
    Sequence<Sequence<OUString>> array(static_cast<sal_Int32>(rows.size()));
    auto* out = array.getArray();
    for (size_t r = 0; r < rows.size(); ++r) {
        Sequence<OUString> row(static_cast<sal_Int32>(width));
        auto* cells = row.getArray();
        for (size_t c = 0; c < rows[r].size(); ++c)
            cells[c] = fromCp932(rows[r][c]);
        out[r] = row;
    }
    return array;
}

// A plain decimal number: an optional minus, digits, and decimals after one point.
std::optional<double> plainNumber(const OUString& text)
{
    sal_Int32 i = text.getLength() > 0 && text[0] == u'-' ? 1 : 0;
    int digits = 0;
    bool point = false;
    for (; i < text.getLength(); ++i) {
        if (text[i] >= u'0' && text[i] <= u'9')
            ++digits;
        else if (text[i] == u'.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    return text.toDouble();
}

CellRef bottomRightOf(CellRef topLeft, const Sequence<Sequence<OUString>>& array)
{
    // Uses the first row's length, which rectangle makes equal for all rows. With topLeft (2,3)
    // and 2 rows of 3 cells the result is (4,4). The array must not be empty.
    return {topLeft.column + array[0].getLength() - 1, topLeft.row + array.getLength() - 1};
}

// One row of cells as a paste enters them: in the number columns a plain number becomes a
// number, every other text stays text ("0042" included).
Sequence<uno::Any> pastedCells(const Sequence<OUString>& texts,
                               const std::vector<bool>& numberColumns)
{
    Sequence<uno::Any> row(texts.getLength());
    auto* cells = row.getArray();
    for (sal_Int32 c = 0; c < texts.getLength(); ++c) {
        const auto column = static_cast<size_t>(c);
        // numberColumns is indexed by 0-based column within the block; columns past its end, and
        // an empty text in a number column, are written as text.
        const bool numbers = column < numberColumns.size() && numberColumns[column];
        if (const auto value = numbers ? plainNumber(texts[c]) : std::nullopt)
            cells[c] <<= *value;
        else
            cells[c] <<= texts[c];
    }
    return row;
}

// A row between written rows, as empty cells. An empty text leaves an empty cell as it is.
Sequence<uno::Any> emptyCells(sal_Int32 width)
{
    Sequence<uno::Any> row(width);
    auto* cells = row.getArray();
    for (sal_Int32 c = 0; c < width; ++c)
        cells[c] <<= OUString();
    return row;
}

// What makes a cell more than empty: anything that writing a block over it would change.
constexpr sal_Int32 kCellContent = css_sheet::CellFlags::VALUE | css_sheet::CellFlags::DATETIME |
                                   css_sheet::CellFlags::STRING |
                                   css_sheet::CellFlags::ANNOTATION |
                                   css_sheet::CellFlags::FORMULA;

}  // namespace

void CalcHost::setBlockText(CellRef topLeft, const std::vector<std::vector<std::string>>& rows)
{
    // No number columns, so every cell is written as text.
    pasteBlockText(topLeft, rows, {});
}

void CalcHost::pasteBlockText(CellRef topLeft, const std::vector<std::vector<std::string>>& rows,
                              const std::vector<bool>& numberColumns)
{
    impl_->run([&] {
        const auto texts = rectangle(rows);
        // Nothing to write for an empty block; the range is not even built, so topLeft is not
        // checked then.
        if (!texts.hasElements())
            return;
        Sequence<Sequence<uno::Any>> array(texts.getLength());
        auto* out = array.getArray();
        for (sal_Int32 r = 0; r < texts.getLength(); ++r)
            out[r] = pastedCells(texts[r], numberColumns);
        // The target range is exactly as large as the array, as setDataArray needs.
        Reference<css_sheet::XCellRangeData> data(
            impl_->range(topLeft, bottomRightOf(topLeft, texts)), UNO_QUERY_THROW);
        data->setDataArray(array);
    });
}

void CalcHost::pasteSpacedRows(CellRef topLeft, int rowStep,
                               const std::vector<std::vector<std::string>>& rows,
                               const std::vector<bool>& numberColumns)
{
    // A step of 1, 0 or less is taken as rows written next to each other.
    if (rowStep <= 1) {
        pasteBlockText(topLeft, rows, numberColumns);
        return;
    }
    impl_->run([&] {
        const auto texts = rectangle(rows);
        if (!texts.hasElements())
            return;
        const sal_Int32 width = texts[0].getLength();
        const sal_Int32 count = texts.getLength();
        // Rows land every rowStep rows: 3 rows with step 3 cover 7 rows, at offsets 0, 3 and 6.
        const sal_Int32 height = (count - 1) * rowStep + 1;
        const auto block = impl_->range(
            topLeft, {topLeft.column + width - 1, topLeft.row + height - 1});

        // The rows between are written as empty cells wherever they are empty already (no
        // change at all), so the whole block goes in one call; a row between that holds
        // anything splits the block there and is left out.
        std::vector<bool> held(static_cast<size_t>(height), false);
        Reference<css_sheet::XCellRangesQuery> query(block, UNO_QUERY_THROW);
        // Query results carry sheet rows; subtracting top gives offsets into held, clamped to the
        // block.
        const sal_Int32 top = topLeft.row - 1;
        for (const auto& a : query->queryContentCells(kCellContent)->getRangeAddresses())
            for (sal_Int32 r = std::max(a.StartRow, top); r <= std::min(a.EndRow, top + height - 1);
                 ++r)
                held[static_cast<size_t>(r - top)] = true;
        // For i = 0 and step 3 this checks offsets 1 and 2.
        const auto heldBetween = [&](sal_Int32 i) {  // between list rows i and i + 1
            for (sal_Int32 r = i * rowStep + 1; r < (i + 1) * rowStep; ++r)
                if (held[static_cast<size_t>(r)])
                    return true;
            return false;
        };

        const auto empty = emptyCells(width);
        sal_Int32 first = 0;
        // Collects list rows first..last while the rows between them are empty and writes the
        // group when a held gap follows or the list ends. With 3 rows, step 3 and offset 4 held,
        // the first call writes list rows 0..1 (offsets 0..3) and the second writes list row 2
        // alone (offset 6), leaving offset 4 untouched.
        for (sal_Int32 last = 0; last < count; ++last) {
            if (last + 1 < count && !heldBetween(last))
                continue;
            // Group of (last - first) list rows plus gaps: 2 list rows at step 3 give 4 array
            // rows.
            Sequence<Sequence<uno::Any>> array((last - first) * rowStep + 1);
            auto* out = array.getArray();
            for (sal_Int32 r = 0; r < array.getLength(); ++r)
                out[r] = r % rowStep == 0 ? pastedCells(texts[first + r / rowStep], numberColumns)
                                          : empty;
            Reference<css_sheet::XCellRangeData> data(
                block->getCellRangeByPosition(0, first * rowStep, width - 1, last * rowStep),
                UNO_QUERY_THROW);
            data->setDataArray(array);
            first = last + 1;
        }
    });
}

void CalcHost::insertCellsShiftDown(CellRef from, CellRef to)
{
    impl_->run([&] {
        auto s = impl_->activeSheet();
        Reference<css_sheet::XCellRangeAddressable> addressable(
            impl_->range(from, to), UNO_QUERY_THROW);
        Reference<css_sheet::XCellRangeMovement> movement(s, UNO_QUERY_THROW);
        // The range's cells are inserted and the cells beneath move down by its height, within its
        // columns only.
        movement->insertCells(addressable->getRangeAddress(), css_sheet::CellInsertMode_DOWN);
    });
}

}  // namespace calc
