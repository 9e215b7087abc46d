#include "office_fixture.h"

#include "conversion/conversion_run.h"
#include "conversion/found_cell.h"
#include "conversion/full_width_search.h"
#include "conversion/half_width_conversion.h"
#include "conversion/list_copy.h"
#include "marking_list/marking_list.h"
#include "support/cp932_literals.h"

#include <gtest/gtest.h>

using calc_testing::CalcSuite;
using sheet::CellRef;

namespace {

using Items = std::vector<std::string>;

class CalcFullWidthTest : public CalcSuite {};

}  // namespace

// Wire texts in A (full-width letters, katakana, a kanji cell, a plain text), counts in B as
// numbers, formulas in C: searched, converted and searched again through a real office.
TEST_F(CalcFullWidthTest, SearchConvertAndSearchAgain)
{
    host().pasteBlockText({1, 1},
                          {{sj("ＴＢ１－２"), "1", ""},
                           {sj("ケーブル"), "2", ""},
                           {sj("端子台"), "3", ""},
                           {"W-4", "4", ""}},
                          {false, true, false});
    host().setCellFormula({3, 1}, "=B1*10");
    host().setCellFormula({3, 2}, "=ISNUMBER(B2)");

    conversion::SettingsSet wire;
    wire.column1 = "A";
    wire.count = "B";
    wire.numbering = "C";
    wire.rowStart = "1";
    wire.rowEnd = "4";
    const conversion::SettingsSet sets[] = {wire};
    conversion::ConversionState state;
    ASSERT_TRUE(
        conversion::runConversion(host(), state, sets, conversion::RunKind::New, false).finished());
    marking_list::MarkingList list;
    conversion::copyIntoList(state.result, list);
    ASSERT_TRUE(conversion::showsFullWidthTools(state, 0));

    const auto found = conversion::searchFullWidth(host(), state, 0);
    EXPECT_EQ(found.items, (Items{"A1", "A2", "A3"}));
    EXPECT_EQ(conversion::selectFoundCell(host(), found.items[1]),
              conversion::CellChoice::Selected);
    EXPECT_EQ(host().activeCell(), (CellRef{1, 2}));

    const auto report = conversion::convertToHalfWidth(host(), state, 0, list);
    EXPECT_EQ(report.outcome, conversion::HalfWidthOutcome::Converted);
    EXPECT_EQ(host().blockText({1, 1}, {1, 4}),
              (std::vector<std::vector<std::string>>{
                  {"TB1-2"}, {sj("ｹｰﾌﾞﾙ")}, {sj("端子台")}, {"W-4"}}));
    EXPECT_EQ(list.cell(1, 2), sj("ｹｰﾌﾞﾙ"));
    // Cells the mapping leaves alone keep what they are: numbers, formulas.
    EXPECT_EQ(host().cellFormula({3, 1}), "=B1*10");
    EXPECT_EQ(host().cellText({3, 1}), "10");
    EXPECT_EQ(host().cellText({3, 2}), "1");  // B2 is still a number

    // The kanji has no half-width form: the search again lists it alone.
    EXPECT_EQ(report.search.outcome, conversion::SearchOutcome::Found);
    EXPECT_EQ(report.search.items, Items{"A3"});
    EXPECT_TRUE(state.resultFullWidth);
}
