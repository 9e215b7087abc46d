#include "calc/calc_host.h"

#include "calc/calc_host_impl.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>

#include <algorithm>

// Rewriting some cells of a block: the changed cells get their new texts, every other cell
// keeps what it holds.
namespace calc {

namespace {

using Grid = Sequence<Sequence<uno::Any>>;

// The rows of `array` from `first` to `last`, as a block of their own.
Grid rowsOf(const Grid& array, sal_Int32 first, sal_Int32 last)
{
    if (first == 0 && last == array.getLength() - 1)
        return array;
    Grid part(last - first + 1);
    auto* out = part.getArray();
    for (sal_Int32 r = first; r <= last; ++r)
        out[r - first] = array[r];
    return part;
}

void write(const Reference<table::XCellRange>& block, sal_Int32 firstColumn, sal_Int32 firstRow,
           const Grid& cells)
{
    Reference<css_sheet::XCellRangeData> data(
        block->getCellRangeByPosition(firstColumn, firstRow,
                                      firstColumn + cells[0].getLength() - 1,
                                      firstRow + cells.getLength() - 1),
        UNO_QUERY_THROW);
    data->setDataArray(cells);
}

// Calc refits the height of every row a write touches, which for Japanese text costs many
// times the write itself; the refitting is held off while the block goes in.
class HeightFitPause {
public:
    explicit HeightFitPause(const Reference<frame::XModel>& model)
        : document_(model, UNO_QUERY_THROW)
    {
        bool enabled = false;
        document_->getPropertyValue(property()) >>= enabled;
        if (enabled) {
            document_->setPropertyValue(property(), uno::Any(false));
            paused_ = true;
        }
    }
    ~HeightFitPause()
    {
        if (!paused_)
            return;
        try {
            document_->setPropertyValue(property(), uno::Any(true));
        } catch (const uno::Exception&) {
            // The office is gone or busy; the write's own failure is what the caller hears.
        }
    }
    HeightFitPause(const HeightFitPause&) = delete;
    HeightFitPause& operator=(const HeightFitPause&) = delete;

private:
    static OUString property() { return "IsAdjustHeightEnabled"; }
    Reference<beans::XPropertySet> document_;
    bool paused_ = false;
};

}  // namespace

void CalcHost::patchBlockText(CellRef topLeft, const CellPatch& rows)
{
    // Only the rows from the first to the last one with a text take part.
    size_t first = rows.size();
    size_t last = 0;
    size_t width = 0;
    bool whole = true;  // every cell of those rows gets a text
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c]) {
                first = std::min(first, r);
                last = r;
                width = std::max(width, c + 1);
            }
    if (first == rows.size())
        return;
    for (size_t r = first; r <= last && whole; ++r)
        for (size_t c = 0; c < width && whole; ++c)
            whole = c < rows[r].size() && rows[r][c];

    impl_->run([&] {
        const auto height = static_cast<sal_Int32>(last - first + 1);
        const auto w = static_cast<sal_Int32>(width);
        const CellRef from{topLeft.column, topLeft.row + static_cast<int>(first)};
        const auto block = impl_->range(from, {from.column + w - 1, from.row + height - 1});

        // The cells left alone are written back as they are, numbers as numbers, so that the
        // block still goes in one call; a formula cell cannot be, and splits the write.
        Grid array(height);
        std::vector<std::vector<bool>> held(static_cast<size_t>(height),
                                            std::vector<bool>(width, false));
        if (whole) {
            auto* out = array.getArray();
            for (sal_Int32 r = 0; r < height; ++r)
                out[r].realloc(w);
        } else {
            Reference<css_sheet::XCellRangeData> data(block, UNO_QUERY_THROW);
            array = data->getDataArray();
            Reference<css_sheet::XCellRangesQuery> query(block, UNO_QUERY_THROW);
            for (const auto& a : query->queryContentCells(css_sheet::CellFlags::FORMULA)
                                     ->getRangeAddresses())
                for (sal_Int32 r = a.StartRow; r <= a.EndRow; ++r)
                    for (sal_Int32 c = a.StartColumn; c <= a.EndColumn; ++c)
                        held[static_cast<size_t>(r - from.row + 1)]
                            [static_cast<size_t>(c - from.column + 1)] = true;
        }
        auto* out = array.getArray();
        for (size_t r = 0; r < static_cast<size_t>(height); ++r) {
            const auto& texts = rows[first + r];
            auto* cells = out[r].getArray();
            for (size_t c = 0; c < texts.size(); ++c)
                if (texts[c]) {
                    cells[c] <<= fromCp932(*texts[c]);
                    held[r][c] = false;
                }
        }

        const auto rowHeld = [&](sal_Int32 r) {
            const auto& h = held[static_cast<size_t>(r)];
            return std::find(h.begin(), h.end(), true) != h.end();
        };
        const HeightFitPause pause(impl_->activeModel());
        sal_Int32 runStart = 0;
        for (sal_Int32 r = 0; r <= height; ++r) {
            if (r < height && !rowHeld(r))
                continue;
            if (r > runStart)
                write(block, 0, runStart, rowsOf(array, runStart, r - 1));
            runStart = r + 1;
            if (r == height)
                break;
            // A row with a formula that stays: its new texts one by one.
            const auto& texts = rows[first + static_cast<size_t>(r)];
            for (size_t c = 0; c < texts.size(); ++c)
                if (texts[c]) {
                    Grid one(1);
                    one.getArray()[0] = Sequence<uno::Any>(&array[r][static_cast<sal_Int32>(c)], 1);
                    write(block, static_cast<sal_Int32>(c), r, one);
                }
        }
    });
}

}  // namespace calc
