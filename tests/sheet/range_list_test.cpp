/*
 * Checks parseColumnList and parseRowList. Each reads a text of single items and from:to ranges
 * joined by commas into numbers, or into nullopt when any item is bad. The cases expect ascending
 * numbers with duplicates dropped. Columns are letters from A = 1 up to IV = 256, with lower case
 * accepted, and rows run from 1 to 65536. A reversed range gives an empty list instead of a
 * refusal.
 */
#include "sheet/range_list.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

using List = std::optional<std::vector<int>>;

namespace {
// Returns the numbers from to to, both ends included.
std::vector<int> span(int from, int to)
{
    std::vector<int> numbers(static_cast<size_t>(to - from + 1));
    std::iota(numbers.begin(), numbers.end(), from);
    return numbers;
}
}  // namespace

TEST(RangeList, ColumnLists)
{
    // Within a range each end counts only by its first letter, so AB:CZ is A:C. A single item uses
    // all its letters, so AA is 27. Empty items, a dangling comma or colon, two colons, digits and
    // spaces are all refused.
    const std::pair<const char*, List> cases[] = {
        {"A:F,G,I,K,M:P", std::vector{1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14, 15, 16}},
        {"C", std::vector{3}},
        {"AA", std::vector{27}},
        {"AA:AC", std::vector{1}},   // a range uses single letters
        {"AB:CZ", std::vector{1, 2, 3}},
        {"A:Z", span(1, 26)},
        {"Z:A", std::vector<int>{}},  // end before start: nothing
        {"B,B,A:C", std::vector{1, 2, 3}},
        {"IV", std::vector{256}},
        {"c:d", std::vector{3, 4}},
        {"IW", std::nullopt},  // beyond an Excel sheet
        {"AAAA", std::nullopt},
        {"", std::nullopt},
        {":", std::nullopt},
        {",", std::nullopt},
        {"::", std::nullopt},
        {",A", std::nullopt},
        {"A,", std::nullopt},
        {"A::C", std::nullopt},
        {"A:B:C", std::nullopt},
        {"A1", std::nullopt},
        {"A:1", std::nullopt},
        {"A B", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(sheet::parseColumnList(text), expected) << '"' << text << '"';
}

TEST(RangeList, RowLists)
{
    std::vector<int> example = span(1, 15);
    for (int row : {17, 19, 21})
        example.push_back(row);
    for (int row = 23; row <= 30; ++row)
        example.push_back(row);
    // Row 0, row 65537 and a range end past 65536 are refused. A number too long for any integer
    // is refused, not wrapped. Decimals and letters fail as well.
    const std::pair<const char*, List> cases[] = {
        {"1:15,17,19,21,23:30", example},
        {"5:3", std::vector<int>{}},
        {"7", std::vector{7}},
        {"3:3", std::vector{3}},
        {"65536", std::vector{65536}},
        {"0", std::nullopt},
        {"65537", std::nullopt},
        {"1:999999", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {":", std::nullopt},
        {",", std::nullopt},
        {"::", std::nullopt},
        {",1", std::nullopt},
        {"1:", std::nullopt},
        {"A", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(sheet::parseRowList(text), expected) << '"' << text << '"';
}

TEST(RangeList, LongListsAreReadWhole)
{
    std::string columns;
    std::string rows;
    // This builds the columns A to Z repeated to 200 items, and the rows 1, 3, … 399, which are
    // 200 distinct odd numbers.
    for (int i = 0; i < 200; ++i) {
        columns += std::string(i ? "," : "") + static_cast<char>('A' + i % 26);
        rows += (i ? "," : "") + std::to_string(2 * i + 1);
    }
    // The repeats collapse, so the column list reads back as 1–26.
    EXPECT_EQ(sheet::parseColumnList(columns), span(1, 26));
    const auto parsed = sheet::parseRowList(rows);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->size(), 200u);
    EXPECT_EQ(parsed->back(), 399);
    EXPECT_FALSE(sheet::parseColumnList(columns + ",")) << "one bad item refuses the whole list";
}
