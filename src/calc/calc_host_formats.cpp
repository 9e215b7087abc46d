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
        Reference<beans::XPropertySet> props(impl_->range(cell, cell), UNO_QUERY_THROW);
        sal_Int32 key = 0;
        props->getPropertyValue("NumberFormat") >>= key;
        Reference<util::XNumberFormatsSupplier> supplier(impl_->activeModel(), UNO_QUERY_THROW);
        OUString code;
        supplier->getNumberFormats()->getByKey(key)->getPropertyValue("FormatString") >>= code;
        style.numberFormat = utf8Of(code);
        table::CellHoriJustify horizontal = table::CellHoriJustify_STANDARD;
        props->getPropertyValue("HoriJustify") >>= horizontal;
        sal_Int32 vertical = 0;
        props->getPropertyValue("VertJustify") >>= vertical;
        style.centred = horizontal == table::CellHoriJustify_CENTER && vertical == 2;
        props->getPropertyValue("IsTextWrapped") >>= style.wrapped;
        return style;
    });
}

void CalcHost::setTextFormat(CellRef from, CellRef to)
{
    impl_->run([&] {
        // A workbook keeps the key of a format for its life: looked up once per workbook.
        auto model = impl_->activeModel();
        if (model != impl_->textFormatOwner) {
            Reference<util::XNumberFormatsSupplier> supplier(model, UNO_QUERY_THROW);
            auto formats = supplier->getNumberFormats();
            const lang::Locale locale;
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
        columnProps(impl_->activeSheet(), column)->getPropertyValue("Width") >>= width;
        return hundredthMmToCharacters(width);
    });
}

void CalcHost::setColumnWidth(int column, double characters)
{
    impl_->run([&] {
        columnProps(impl_->activeSheet(), column)
            ->setPropertyValue("Width", uno::Any(hundredths(charactersToHundredthMm(characters))));
    });
}

double CalcHost::rowHeight(int row)
{
    return impl_->run([&] {
        sal_Int32 height = 0;
        rowProps(impl_->activeSheet(), row)->getPropertyValue("Height") >>= height;
        return hundredthMmToPoints(height);
    });
}

void CalcHost::setRowHeight(int row, double points)
{
    impl_->run([&] {
        rowProps(impl_->activeSheet(), row)
            ->setPropertyValue("Height", uno::Any(hundredths(pointsToHundredthMm(points))));
    });
}

void CalcHost::setSheetFont(const std::string& name, double size)
{
    impl_->run([&] {
        Reference<beans::XPropertySet> props(impl_->activeSheet(), UNO_QUERY_THROW);
        const OUString font = fromCp932(name);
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
            style->getPropertyValue(OUString::createFromAscii(name)) >>= v;
            return hundredthMmToPoints(v);
        };
        return sheet::PageMargins{get("LeftMargin"), get("RightMargin"), get("TopMargin"),
                                  get("BottomMargin")};
    });
}

void CalcHost::setPageMargins(const sheet::PageMargins& margins)
{
    impl_->run([&] {
        auto style = impl_->pageStyle();
        auto set = [&](const char* name, double points) {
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
