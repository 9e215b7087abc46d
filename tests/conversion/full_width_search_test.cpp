/*
 * Checks searchFullWidth, which rereads the checked range a run left for a set and lists the
 * addresses of cells holding full-width text. The addresses follow the set's column order, each
 * column read top to bottom, with the remarks item last for a CableLine set. A search that finds
 * nothing lowers that set's flag and hides its tools. The result's flag stays while another set's
 * flag is raised or a result line holds full-width text. A failing spreadsheet returns what was
 * found so far.
 */
#include "conversion/full_width_search.h"

#include "full_width_test_fixture.h"

#include <array>

namespace {

using conversion::CheckedRange;
using conversion::ConversionMode;
using conversion::SearchOutcome;
using sheet::CellRef;
using Items = std::vector<std::string>;

class FullWidthSearch : public full_width_testing::FullWidthFixture {
protected:
    // set is a 0-based index, so search(1) looks at the second set.
    conversion::FullWidthSearch search(size_t set = 0)
    {
        return conversion::searchFullWidth(host, state, set);
    }
};

TEST_F(FullWidthSearch, ListsTheNumberingCellThatHoldsFullWidthText)
{
    for (int row = 1; row <= 3; ++row) {
        put(1, row, "W-" + std::to_string(row));
        put(2, row, "1");
        // Only F2 holds full-width text.
        put(6, row, row == 2 ? "ＡＢ１" : "N" + std::to_string(row));
    }
    auto wire = set(ConversionMode::WireAndPlate, "A", "1", "3");
    wire.count = "B";
    wire.numbering = "F";
    run({wire});
    ASSERT_TRUE(conversion::showsFullWidthTools(state, 0));
    // The run found full-width text in set 1, so its tools show.
    EXPECT_FALSE(conversion::showsFullWidthTools(state, 1));

    const auto found = search();
    EXPECT_EQ(found.outcome, SearchOutcome::Found);
    EXPECT_EQ(found.items, Items{"F2"});
    EXPECT_TRUE(state.setFullWidth[0]);
    EXPECT_TRUE(state.resultFullWidth);
    EXPECT_TRUE(conversion::showsFullWidthTools(state, 0));
    // Columns A-B in one block, F in another.
    using Range = std::pair<CellRef, CellRef>;
    EXPECT_EQ(host.blockReads, (std::vector<Range>{{CellRef{1, 1}, CellRef{2, 3}},
                                                   {CellRef{6, 1}, CellRef{6, 3}}}));
    EXPECT_EQ(host.cellReads, 0);
}

TEST_F(FullWidthSearch, ColumnsInTheSetsOrderEachFromRowStartToRowEnd)
{
    // ColumnSeries C, A, B (A repeated as column 4): one block A-C, items column by column.
    auto series = set(ConversionMode::ColumnSeries, "C", "2", "3");
    series.column2 = "A";
    series.column3 = "B";
    series.column4 = "A";
    put(1, 2, "ア");
    put(1, 3, "ａ");
    put(2, 3, "漢");
    put(3, 2, "２");
    put(3, 3, "x");
    put(3, 4, "ｚ");  // below row end
    run({series});

    const auto found = search();
    // Column A appears once although the set names it twice.
    EXPECT_EQ(found.items, (Items{"C2", "A2", "A3", "B3"}));
    ASSERT_EQ(host.blockReads.size(), 1u);
    EXPECT_EQ(host.blockReads[0], (std::pair{CellRef{1, 2}, CellRef{3, 3}}));
}

TEST_F(FullWidthSearch, TheFullWidthTestOfTheMarkingList)
{
    struct Case {
        const char* text;
        bool listed;
    };
    const Case cases[] = {
        {"【1】-5", false},     // the first pair of marks is left out
        {"【1】【2】", true},   // the second pair counts
        {"ｹｰﾌﾞﾙ", false},      // half-width katakana are single bytes
        {"線1", true},         // kanji
        {"あ", true},          // hiragana
        {"　", true},          // the ideographic space
        {"A-01", false},
        {"", false},
    };
    auto single = set(ConversionMode::SingleColumn, "A", "1", "9");
    put(1, 9, "漢");  // the run sees full-width text
    int row = 0;
    for (const Case& c : cases)
        put(1, ++row, c.text);
    run({single});

    // The expected addresses follow the rows the cases were put in, then A9.
    Items expected;
    row = 0;
    for (const Case& c : cases) {
        ++row;
        if (c.listed)
            expected.push_back("A" + std::to_string(row));
    }
    expected.push_back("A9");
    EXPECT_EQ(search().items, expected);
}

TEST_F(FullWidthSearch, RemarksOfACableLineSetAreListedAfterTheCells)
{
    auto cable = set(ConversionMode::CableLine, "A", "1", "2");
    cable.column2 = "B";
    // The remarks are text, not a column; full-width remarks add the remarks item after the cell
    // addresses.
    cable.column3 = sj("ケーブル");
    put(1, 1, "W-1");
    put(2, 2, "１２");
    run({cable});

    EXPECT_EQ(search().items, (Items{"B2", conversion::remarksItem()}));
    EXPECT_EQ(conversion::remarksItem(), sj("備考欄"));

    // Half-width remarks are not listed.
    cable.column3 = sj("ｹｰﾌﾞﾙ");
    run({cable});
    EXPECT_EQ(search().items, Items{"B2"});
}

TEST_F(FullWidthSearch, NothingFoundHidesTheToolsAndLowersTheFlags)
{
    put(1, 1, "ＡＢ");
    put(2, 1, "漢");
    run({set(ConversionMode::SingleColumn, "A", "1", "1"),
         set(ConversionMode::SingleColumn, "B", "1", "1")});
    host.activeSheet().cells.clear();  // the user fixed the sheet by hand...
    state.result.lines = {"AB\t1\t", "B\t1\t"};  // ...and the result holds none either

    // The search goes by the sheet as it is now, not by what the run saw.
    auto found = search(0);
    EXPECT_EQ(found.outcome, SearchOutcome::NothingFound);
    EXPECT_TRUE(found.items.empty());
    EXPECT_FALSE(conversion::showsFullWidthTools(state, 0));
    EXPECT_TRUE(conversion::showsFullWidthTools(state, 1));
    EXPECT_TRUE(state.resultFullWidth);  // set 2's flag is still raised

    found = search(1);
    EXPECT_EQ(found.outcome, SearchOutcome::NothingFound);
    // Both sets searched empty and the lines hold no full-width text, so every flag is down.
    EXPECT_EQ(state.setFullWidth, (std::array<bool, 3>{false, false, false}));
    EXPECT_FALSE(state.resultFullWidth);
}

TEST_F(FullWidthSearch, TheResultsFlagStaysWhileItsLinesHoldFullWidthText)
{
    // The replacement put the full-width text in; the sheet has none to find.
    auto single = set(ConversionMode::SingleColumn, "A", "1", "1");
    single.replacementOn = true;
    single.first = {"-", sj("－"), ""};
    put(1, 1, "W-1");
    run({single});
    ASSERT_TRUE(state.resultFullWidth);

    // The sheet holds nothing to find, so the set's tools hide, but the result keeps its flag
    // because its line still holds full-width text.
    EXPECT_EQ(search().outcome, SearchOutcome::NothingFound);
    EXPECT_FALSE(conversion::showsFullWidthTools(state, 0));
    EXPECT_TRUE(state.resultFullWidth);
}

TEST_F(FullWidthSearch, AFailingSpreadsheetEndsTheScanAndKeepsTheTools)
{
    auto series = set(ConversionMode::ColumnSeries, "A", "1", "2");
    series.column2 = "C";
    put(1, 1, "ア");
    put(3, 2, "イ");
    run({series});

    host.failAfter = 1;  // column A's block passes, column C's fails
    auto found = search();
    EXPECT_EQ(found.outcome, SearchOutcome::SpreadsheetFailed);
    // The items found before the failure are returned.
    EXPECT_EQ(found.items, Items{"A1"});

    host.busy = true;
    found = search();
    // A busy spreadsheet returns no items, and the tools and the result's flag stay.
    EXPECT_EQ(found.outcome, SearchOutcome::SpreadsheetFailed);
    EXPECT_TRUE(found.items.empty());
    EXPECT_TRUE(conversion::showsFullWidthTools(state, 0));
    EXPECT_TRUE(state.resultFullWidth);

    host.busy = false;
    // Once the spreadsheet answers again, the full search finds both cells.
    EXPECT_EQ(search().items, (Items{"A1", "C2"}));
}

TEST_F(FullWidthSearch, WithoutACheckedRangeNothingIsReadOrChanged)
{
    put(1, 1, "ア");
    run({set(ConversionMode::SingleColumn, "A", "1", "1")});
    conversion::dropFullWidthTools(state, 0);  // the set's mode changed
    EXPECT_FALSE(conversion::showsFullWidthTools(state, 0));

    const auto found = search();
    // EmptyRange comes without any read and leaves both flags raised.
    EXPECT_EQ(found.outcome, SearchOutcome::EmptyRange);
    EXPECT_TRUE(host.blockReads.empty());
    EXPECT_TRUE(state.setFullWidth[0]);
    EXPECT_TRUE(state.resultFullWidth);

    // A range missing a row, as no run leaves one, counts as empty too.
    state.checkedRanges[1] = CheckedRange{ConversionMode::SingleColumn, {"A"}, "1", "", ""};
    EXPECT_EQ(search(1).outcome, SearchOutcome::EmptyRange);

    // The next run brings the tools back.
    run({set(ConversionMode::SingleColumn, "A", "1", "1")});
    EXPECT_TRUE(conversion::showsFullWidthTools(state, 0));
}

TEST_F(FullWidthSearch, RowEndBelowRowStartFindsNothing)
{
    state.checkedRanges[0] = CheckedRange{ConversionMode::SingleColumn, {"A"}, "5", "3", ""};
    state.setFullWidth[0] = true;
    put(1, 4, "ア");
    // Unlike a missing range, a row end below the row start gives NothingFound, still without
    // reading.
    EXPECT_EQ(search().outcome, SearchOutcome::NothingFound);
    EXPECT_TRUE(host.blockReads.empty());
}

}  // namespace
