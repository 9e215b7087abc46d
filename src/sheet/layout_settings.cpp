/*
 * Parses the dialog's list and size boxes and converts millimetres. apply then checks them in a
 * fixed order, and only when all checks pass does setInRuns call the host's width or height
 * setter, through a member pointer, once per run of consecutive numbers. A SpreadsheetError
 * partway through becomes SpreadsheetFailed.
 */
#include "sheet/layout_settings.h"

#include "sheet/layout_units.h"
#include "sheet/range_list.h"

#include <optional>
#include <vector>

namespace sheet {
namespace {

using SetSizes = void (SpreadsheetHost::*)(int, const std::vector<double>&);

// One call per run of consecutive numbers in the ascending `numbers`.
void setInRuns(SpreadsheetHost& host, SetSizes set, const std::vector<int>& numbers, double size)
{
    // `first` marks the start of the current run. For {1,2,3,5,7,8} the calls are (1, three
    // sizes), (5, one) and (7, two). An empty list makes no call.
    size_t first = 0;
    for (size_t i = 1; i <= numbers.size(); ++i) {
        // Letting i reach numbers.size() flushes the last run. Without it, the final run would
        // never be set.
        if (i == numbers.size() || numbers[i] != numbers[i - 1] + 1) {
            (host.*set)(numbers[first], std::vector<double>(i - first, size));
            first = i;
        }
    }
}

LayoutOutcome apply(SpreadsheetHost& host, std::string_view list, std::string_view value,
                    const std::optional<std::vector<int>>& numbers, std::optional<double> size,
                    double maxSize, SetSizes set)
{
    // The order of these checks decides which outcome is shown. Because empty boxes are tested
    // first, an empty value box gives Incomplete rather than NotANumber.
    if (list.empty() || value.empty())
        return LayoutOutcome::Incomplete;
    if (!size)
        return LayoutOutcome::NotANumber;
    if (!numbers)
        return LayoutOutcome::BadList;
    // Zero is allowed. The range is checked after conversion, so a millimetre value is limited by
    // the size it converts to.
    if (*size < 0 || *size > maxSize)
        return LayoutOutcome::SizeOutOfRange;
    try {
        // Runs set before a failing call stay set.
        setInRuns(host, set, *numbers, *size);
    } catch (const SpreadsheetError&) {
        return LayoutOutcome::SpreadsheetFailed;
    }
    return LayoutOutcome::Done;
}

}  // namespace

LayoutOutcome applyColumnWidth(SpreadsheetHost& host, std::string_view list, std::string_view width,
                               WidthUnit unit)
{
    // The value is converted only when it parsed. For example, 10 mm becomes 10 ÷ 25.4 × 72 ÷ 11 ×
    // 2 − 0.7, about 4.45 characters.
    std::optional<double> characters = parseLength(width);
    if (characters && unit == WidthUnit::Millimetres)
        characters = layoutCharactersFromMillimetres(*characters);
    return apply(host, list, width, parseColumnList(list), characters, kMaxColumnWidth,
                 &SpreadsheetHost::setColumnWidths);
}

LayoutOutcome applyRowHeight(SpreadsheetHost& host, std::string_view list, std::string_view height,
                             HeightUnit unit)
{
    // For example, 10 mm becomes 10 ÷ 25.4 × 79, about 31.1 points.
    std::optional<double> points = parseLength(height);
    if (points && unit == HeightUnit::Millimetres)
        points = layoutPointsFromMillimetres(*points);
    return apply(host, list, height, parseRowList(list), points, kMaxRowHeight,
                 &SpreadsheetHost::setRowHeights);
}

}  // namespace sheet
