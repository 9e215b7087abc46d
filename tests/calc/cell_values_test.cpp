#include "office_fixture.h"

#include "support/cp932_literals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using calc_testing::CalcSuite;

namespace {

// What the sheet hands over as text for each kind of cell, one cell and in a block alike: the
// cell as its user typed it or sees it. Cells entered here through the host get no date
// format, so the dates and times come from a workbook.
class CalcCellValuesTest : public CalcSuite {};

TEST_F(CalcCellValuesTest, CellsReadAsTheirUserSeesThem)
{
    const struct {
        const char* input;  // as typed into the cell (a formula starts with "=")
        const char* text;
    } cases[] = {
        {"12", "12"},
        {"-3", "-3"},
        {"1.5", "1.5"},
        {"0.1", "0.1"},
        {"=0.1+0.2", "0.3"},
        {"=10/4", "2.5"},
        {"1E+20", "1E+20"},
        {"=1/0", "#DIV/0!"},
        {"=NA()", "#N/A"},
        {"W-1", "W-1"},
        {"", ""},
    };
    std::vector<std::string> expected;
    int row = 1;
    for (const auto& c : cases)
        host().setCellFormula({2, row++}, c.input);
    for (const auto& c : cases)
        expected.push_back(c.text);

    const auto block = host().blockText({2, 1}, {2, row - 1});
    std::vector<std::string> read;
    for (const auto& r : block)
        read.push_back(r.at(0));
    EXPECT_EQ(read, expected);

    row = 1;
    for (const auto& c : cases)
        EXPECT_EQ(host().cellText({2, row++}), c.text) << c.input;
}

// A workbook as its user made it, with the cells formatted as typed.
TEST_F(CalcCellValuesTest, FormattedCellsOfAWorkbook)
{
    host().openWorkbook(fixtureCopy("cell_kinds.fods"));
    const std::vector<std::string> expected{
        "12", "12",  // a whole number shown as "12.0" is still 12
        "1.5", "2024/1/15", "8:30", "8:30:15", "2024/1/15 8:30", "#DIV/0!", "#N/A",
        "45306",  // a formula's date is read as its number, the day's serial
        "W-1", ""};
    const auto block = host().blockText({1, 1}, {1, static_cast<int>(expected.size())});
    std::vector<std::string> read;
    for (const auto& r : block)
        read.push_back(r.at(0));
    EXPECT_EQ(read, expected);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(host().cellText({1, static_cast<int>(i) + 1}), expected[i]) << i + 1;
}

}  // namespace
