/*
 * Turns the typed column and row lists of the layout commands into sorted numbers, each listed
 * once. parseList splits the text at commas. It reads a plain item with its first reader and each
 * end of a "start:end" item with its second. Columns use different readers for these two cases,
 * rows the same one. One refused item makes the whole list nothing.
 */
#include "sheet/range_list.h"

#include "sheet/column_names.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace sheet {
namespace {

bool allLetters(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

std::optional<int> columnItem(std::string_view name)
{
    if (!allLetters(name))
        return std::nullopt;
    const auto number = columnNumber(name);  // nothing beyond three letters
    // Only the layout limit is checked here: "IW" would be column 257 and is refused.
    if (!number || *number > kLastLayoutColumn)
        return std::nullopt;
    return number;
}

// A range uses the first letter of each end only.
std::optional<int> columnRangeEnd(std::string_view name)
{
    if (!allLetters(name))
        return std::nullopt;
    return columnNumber(name.substr(0, 1));
}

std::optional<int> rowItem(std::string_view digits)
{
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(),
                                       [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long long row = 0;
    // A digit string too long for long long makes from_chars report an error, so it is refused
    // like any row above kLastLayoutRow.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
    if (error != std::errc() || end != digits.data() + digits.size() || row < 1 ||
        row > kLastLayoutRow)
        return std::nullopt;
    return static_cast<int>(row);
}

using ItemReader = std::function<std::optional<int>(std::string_view)>;

std::optional<std::vector<int>> parseList(std::string_view list, const ItemReader& single,
                                          const ItemReader& rangeEnd)
{
    if (list.empty())
        return std::nullopt;
    std::vector<int> named;
    size_t start = 0;
    // Using <= lets a trailing comma give one more, empty item, so "A," is refused rather than
    // read as "A".
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view item = list.substr(start, comma - start);
        const size_t colon = item.find(':');
        if (colon == std::string_view::npos) {
            const auto one = single(item);
            if (!one)
                return std::nullopt;
            named.push_back(*one);
        } else {
            const std::string_view tail = item.substr(colon + 1);
            // Each item may hold only one colon, so "A:B:C" is refused.
            if (tail.find(':') != std::string_view::npos)
                return std::nullopt;
            const auto from = rangeEnd(item.substr(0, colon));
            const auto to = rangeEnd(tail);
            if (!from || !to)
                return std::nullopt;
            // An end before its start adds nothing, so a list made only of such ranges gives an
            // empty vector rather than nothing.
            for (int i = *from; i <= *to; ++i)
                named.push_back(i);
        }
        start = comma + 1;
    }
    // Example: "C:A,B,A:C" collects 2, 1, 2, 3 and returns 1, 2, 3.
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    return named;
}

}  // namespace

std::optional<std::vector<int>> parseColumnList(std::string_view list)
{
    return parseList(list, columnItem, columnRangeEnd);
}

std::optional<std::vector<int>> parseRowList(std::string_view list)
{
    return parseList(list, rowItem, rowItem);
}

}  // namespace sheet
