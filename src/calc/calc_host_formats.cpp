/*
 * Reads and writes the look of the active sheet through the office's property sets: a cell's
 * number format, alignment, wrapping and Asian font, the sheet's column widths and row heights,
 * the sheet's font, and the margins of its page style. Widths, heights and margins are kept in
 * hundredths of a millimetre and are converted to and from the program's characters and points by
 * the units helpers. Every public method runs its body through Impl::run, so it attaches to the
 * office first and any failure reaches the caller as SpreadsheetError. Columns and rows are
 * 1-based here and become the office's 0-based indexes before use.
 */
#include "calc/calc_host.h"

#include "calc/calc_host_impl.h"
#include "calc/units.h"

#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include <cmath>

// Formats of the active sheet: number formats, alignment, column widths, row heights, the
// sheet's font and the page margins.
namespace calc {

// Finds the page style by the name held in the sheet's PageStyle property, looked up in the
// workbook's PageStyles family; a missing name throws, and run turns that into SpreadsheetError.
Reference<beans::XPropertySet> CalcHost::Impl::pageStyle()
{
    Reference<beans::XPropertySet> sheetProps(activeSheet(), UNO_QUERY_THROW);
    OUString styleName;
    sheetProps->getPropertyValue("PageStyle") >>= styleName;
    Reference<style::XStyleFamiliesSupplier> families(activeModel(), UNO_QUERY_THROW);
    Reference<container::XNameAccess> pageStyles(
        families->getStyleFamilies()->getByName("PageStyles"), UNO_QUERY_THROW);
    return Reference<beans::XPropertySet>(pageStyles->getByName(styleName), UNO_QUERY_THROW);
}

CalcHost::CellStyle CalcHost::cellStyle(CellRef cell)
{
    return impl_->run([&] {
        CellStyle style;
        // A range from the cell to itself gives access to that single cell's properties.
        Reference<beans::XPropertySet> props(impl_->range(cell, cell), UNO_QUERY_THROW);
        sal_Int32 key = 0;
        props->getPropertyValue("NumberFormat") >>= key;
        Reference<util::XNumberFormatsSupplier> supplier(impl_->activeModel(), UNO_QUERY_THROW);
        OUString code;
        // The stored value is only a key; the format string comes from the active workbook's
        // number formats table.
        supplier->getNumberFormats()->getByKey(key)->getPropertyValue("FormatString") >>= code;
        style.numberFormat = utf8Of(code);
        table::CellHoriJustify horizontal = table::CellHoriJustify_STANDARD;
        props->getPropertyValue("HoriJustify") >>= horizontal;
        sal_Int32 vertical = 0;
        props->getPropertyValue("VertJustify") >>= vertical;
        // Counts as centred only when both directions are centred, matching what setCentred
        // writes: horizontal CENTER and vertical constant 2.
        style.centred = horizontal == table::CellHoriJustify_CENTER && vertical == 2;
        props->getPropertyValue("IsTextWrapped") >>= style.wrapped;
        OUString font;
        // Only the Asian font name and height are read; setSheetFont writes the same value to both
        // the Asian and the Latin properties.
        props->getPropertyValue("CharFontNameAsian") >>= font;
        style.fontName = toCp932(font);
        float height = 0;
        props->getPropertyValue("CharHeightAsian") >>= height;
        style.fontSize = height;
        return style;
    });
}

void CalcHost::setTextFormat(CellRef from, CellRef to)
{
    impl_->run([&] {
        // A workbook keeps the key of a format for its life: looked up once per workbook.
        auto model = impl_->activeModel();
        // Only one workbook's key is cached: switching to another workbook repeats the lookup and
        // replaces both the key and its owner.
        if (model != impl_->textFormatOwner) {
            Reference<util::XNumberFormatsSupplier> supplier(model, UNO_QUERY_THROW);
            auto formats = supplier->getNumberFormats();
            const lang::Locale locale;
            // queryKey gives a negative key when the code is not yet known, and the format is then
            // added with the same locale, so later queries find it.
            sal_Int32 key = formats->queryKey("@", locale, false);
            if (key < 0)
                key = formats->addNew("@", locale);
            impl_->textFormatKey = key;
            impl_->textFormatOwner = model;
        }
        Reference<beans::XPropertySet> props(impl_->range(from, to), UNO_QUERY_THROW);
        props->setPropertyValue("NumberFormat", uno::Any(impl_->textFormatKey));
    });
}

void CalcHost::setCentred(CellRef from, CellRef to)
{
    impl_->run([&] {
        Reference<beans::XMultiPropertySet> props(impl_->range(from, to), UNO_QUERY_THROW);
        // Both in one call (names in alphabetical order). VertJustify takes the
        // CellVertJustify2 constants: 2 is centre.
        Sequence<OUString> names(2);
        names.getArray()[0] = "HoriJustify";
        names.getArray()[1] = "VertJustify";
        Sequence<uno::Any> values(2);
        values.getArray()[0] <<= table::CellHoriJustify_CENTER;
        values.getArray()[1] <<= sal_Int32(2);
        props->setPropertyValues(names, values);
    });
}

void CalcHost::setWrapText(CellRef from, CellRef to)
{
    impl_->run([&] {
        Reference<beans::XPropertySet> props(impl_->range(from, to), UNO_QUERY_THROW);
        props->setPropertyValue("IsTextWrapped", uno::Any(true));
    });
}

namespace {
// Values below 1 throw before the office is asked; values beyond the sheet's last column are left
// for getByIndex to reject.
Reference<beans::XPropertySet> columnProps(const Reference<css_sheet::XSpreadsheet>& s, int column)
{
    if (column < 1)
        throw SpreadsheetError("column out of range");
    Reference<table::XColumnRowRange> cr(s, UNO_QUERY_THROW);
    return Reference<beans::XPropertySet>(cr->getColumns()->getByIndex(column - 1),
                                          UNO_QUERY_THROW);
}
Reference<beans::XPropertySet> rowProps(const Reference<css_sheet::XSpreadsheet>& s, int row)
{
    if (row < 1)
        throw SpreadsheetError("row out of range");
    Reference<table::XColumnRowRange> cr(s, UNO_QUERY_THROW);
    return Reference<beans::XPropertySet>(cr->getRows()->getByIndex(row - 1), UNO_QUERY_THROW);
}
sal_Int32 hundredths(double value) { return static_cast<sal_Int32>(std::lround(value)); }
}  // namespace

double CalcHost::columnWidth(int column)
{
    return impl_->run([&] {
        sal_Int32 width = 0;
        // The office reports the width in hundredths of a millimetre, and the units helper turns
        // it into characters.
        columnProps(impl_->activeSheet(), column)->getPropertyValue("Width") >>= width;
        return columnWidthFromHundredthMm(width);
    });
}

void CalcHost::setColumnWidth(int column, double characters)
{
    impl_->run([&] {
        columnProps(impl_->activeSheet(), column)
            ->setPropertyValue("Width", uno::Any(static_cast<sal_Int32>(columnWidthHundredthMm(characters))));
    });
}

double CalcHost::rowHeight(int row)
{
    return impl_->run([&] {
        sal_Int32 height = 0;
        // Height comes back in hundredths of a millimetre and is converted to points.
        rowProps(impl_->activeSheet(), row)->getPropertyValue("Height") >>= height;
        return rowHeightFromHundredthMm(height);
    });
}

void CalcHost::setRowHeight(int row, double points)
{
    impl_->run([&] {
        rowProps(impl_->activeSheet(), row)
            ->setPropertyValue("Height", uno::Any(static_cast<sal_Int32>(rowHeightHundredthMm(points))));
    });
}

namespace {
// Runs of equal sizes: [first, last) index ranges of `sizes` whose values are the same, so
// that each run is set with one call on the rows or columns it covers.
template <typename SetRun>
void forEachRun(const std::vector<double>& sizes, SetRun setRun)
{
    size_t first = 0;
    // i runs one past the end so the last run is flushed. For sizes {8, 8, 12} the calls are (0,
    // 1, 8) and (2, 2, 12), with the last index inclusive; an empty vector makes no call.
    for (size_t i = 1; i <= sizes.size(); ++i) {
        if (i == sizes.size() || sizes[i] != sizes[first]) {
            setRun(static_cast<sal_Int32>(first), static_cast<sal_Int32>(i - 1), sizes[first]);
            first = i;
        }
    }
}
}  // namespace

void CalcHost::setColumnWidths(int firstColumn, const std::vector<double>& characters)
{
    impl_->run([&] {
        // Checked before any run, so a bad start leaves every column untouched.
        if (firstColumn < 1)
            throw SpreadsheetError("column out of range");
        auto s = impl_->activeSheet();
        const sal_Int32 base = firstColumn - 1;
        // Run offsets are relative to firstColumn. With firstColumn 3 and widths {10, 10}, one
        // call sets the columns at indexes 2 and 3, through a range one row high whose column set
        // takes the width at once.
        forEachRun(characters, [&](sal_Int32 from, sal_Int32 to, double width) {
            Reference<table::XColumnRowRange> cr(
                s->getCellRangeByPosition(base + from, 0, base + to, 0), UNO_QUERY_THROW);
            Reference<beans::XPropertySet> props(cr->getColumns(), UNO_QUERY_THROW);
            props->setPropertyValue("Width",
                                    uno::Any(static_cast<sal_Int32>(columnWidthHundredthMm(width))));
        });
    });
}

void CalcHost::setRowHeights(int firstRow, const std::vector<double>& points)
{
    impl_->run([&] {
        if (firstRow < 1)
            throw SpreadsheetError("row out of range");
        auto s = impl_->activeSheet();
        const sal_Int32 base = firstRow - 1;
        // Works the same way as for columns, but with a range one column wide that spans the run's
        // rows.
        forEachRun(points, [&](sal_Int32 from, sal_Int32 to, double height) {
            Reference<table::XColumnRowRange> cr(
                s->getCellRangeByPosition(0, base + from, 0, base + to), UNO_QUERY_THROW);
            Reference<beans::XPropertySet> props(cr->getRows(), UNO_QUERY_THROW);
            props->setPropertyValue("Height",
                                    uno::Any(static_cast<sal_Int32>(rowHeightHundredthMm(height))));
        });
    });
}

void CalcHost::setSheetFont(const std::string& name, double size)
{
    impl_->run([&] {
        Reference<beans::XPropertySet> props(impl_->activeSheet(), UNO_QUERY_THROW);
        const OUString font = fromCp932(name);
        // Narrowed to float because the office's CharHeight properties hold a float.
        const auto height = static_cast<float>(size);
        // Japanese text is drawn with the Asian font of a cell, Latin text with the other.
        props->setPropertyValue("CharFontName", uno::Any(font));
        props->setPropertyValue("CharFontNameAsian", uno::Any(font));
        props->setPropertyValue("CharHeight", uno::Any(height));
        props->setPropertyValue("CharHeightAsian", uno::Any(height));
    });
}

sheet::PageMargins CalcHost::pageMargins()
{
    return impl_->run([&] {
        auto style = impl_->pageStyle();
        auto get = [&](const char* name) {
            sal_Int32 v = 0;
            // If the value can't be read as an integer, v stays 0 and that margin reads as 0
            // points.
            style->getPropertyValue(OUString::createFromAscii(name)) >>= v;
            return hundredthMmToPoints(v);
        };
        // Aggregate initialisation fills the fields in declaration order, so the four values must
        // stay in the order of the PageMargins fields.
        return sheet::PageMargins{get("LeftMargin"), get("RightMargin"), get("TopMargin"),
                                  get("BottomMargin")};
    });
}

void CalcHost::setPageMargins(const sheet::PageMargins& margins)
{
    impl_->run([&] {
        auto style = impl_->pageStyle();
        auto set = [&](const char* name, double points) {
            // The hundredths are rounded to the nearest whole number, not truncated, before they
            // are stored as an integer.
            style->setPropertyValue(OUString::createFromAscii(name),
                                    uno::Any(hundredths(pointsToHundredthMm(points))));
        };
        set("LeftMargin", margins.left);
        set("RightMargin", margins.right);
        set("TopMargin", margins.top);
        set("BottomMargin", margins.bottom);
    });
}

}  // namespace calc
