/*
 * Tests of convertToHalfWidth, which turns one settings set's full-width text into half width in
 * the sheet cells, in the copied list rows and in the run's result lines, then searches again for
 * what is left. Each test first calls run(), so state and list hold a finished conversion before
 * convert() is called. The tests then check the outcome, the follow-up search and the fake host's
 * read and write counters. producedListRows, which picks the list rows that belong to a set, is
 * also tested directly with hand-made blocks.
 */
#include "conversion/half_width_conversion.h"

#include "conversion/found_cell.h"
#include "full_width_test_fixture.h"

#include <array>

namespace {

using conversion::ConversionMode;
using conversion::HalfWidthOutcome;
using conversion::ListRows;
using conversion::SearchOutcome;
using sheet::CellRef;
using Items = std::vector<std::string>;

class HalfWidthConversion : public full_width_testing::FullWidthFixture {
protected:
    // set is the zero-based index of the settings set. The report carries the outcome, the search
    // that followed and, when it changed, the remarks text.
    conversion::HalfWidthReport convert(size_t set = 0)
    {
        return conversion::convertToHalfWidth(host, state, set, list);
    }
};

TEST_F(HalfWidthConversion, TheNumberingCellInTheSheetTheListAndTheResult)
{
    // Only row 2 gets a full-width numbering text, so exactly one sheet cell has anything to
    // change.
    for (int row = 1; row <= 3; ++row) {
        put(1, row, "W-" + std::to_string(row));
        put(2, row, "1");
        put(6, row, row == 2 ? "ＡＢ－１" : "");
    }
    // In WireAndPlate the count and numbering boxes name columns, here B and F.
    auto wire = set(ConversionMode::WireAndPlate, "A", "1", "3");
    wire.count = "B";
    wire.numbering = "F";
    run({wire});
    // Before conversion the list's numbering column still holds the full-width text copied from
    // F2.
    ASSERT_EQ(list.cell(3, 2), sj("ＡＢ－１"));

    const auto report = convert();
    EXPECT_EQ(report.outcome, HalfWidthOutcome::Converted);
    EXPECT_EQ(cell(6, 2), "AB-1");
    EXPECT_EQ(list.cell(3, 2), "AB-1");
    // Result line index 1 is sheet row 2: the text, count and numbering joined by TABs.
    EXPECT_EQ(state.result.lines[1], "W-2\t1\tAB-1");
    // The search again: nothing left, the tools hide, the result goes in the marker's font.
    EXPECT_EQ(report.search.outcome, SearchOutcome::NothingFound);
    EXPECT_FALSE(conversion::showsFullWidthTools(state, 0));
    EXPECT_FALSE(state.resultFullWidth);
    // Only the changed cell was written, in one call.
    EXPECT_EQ(host.patchedCells, (std::vector<CellRef>{CellRef{6, 2}}));
    // Block calls only: the single-cell counters stay at zero, so the conversion never reads or
    // writes cell by cell.
    EXPECT_EQ(host.blockWrites, 1);
    EXPECT_EQ(host.cellWrites, 0);
    EXPECT_EQ(host.cellReads, 0);
}

TEST_F(HalfWidthConversion, TheSharedMappingOverARange)
{
    struct Case {
        const char* before;
        const char* after;
    };
    // Each case goes in its own row of column A, rows 1 to 8, matching the set's range.
    const Case cases[] = {
        {"ＴＢ１－２", "TB1-2"},         // full-width letters, digits and signs
        {"Ａ　Ｂ", "A B"},               // the ideographic space
        {"ケーブル", "ｹｰﾌﾞﾙ"},           // voiced katakana split into base and mark
        {"パネル", "ﾊﾟﾈﾙ"},
        {"端子台ＴＢ", "端子台TB"},       // kanji stay
        {"ひらがな", "ひらがな"},         // hiragana stay
        {"【１】", "【1】"},              // the marks stay
        {"W-1", "W-1"},
    };
    int row = 0;
    for (const Case& c : cases)
        put(1, ++row, c.before);
    run({set(ConversionMode::SingleColumn, "A", "1", "8")});

    convert();
    row = 0;
    for (const Case& c : cases) {
        ++row;
        // The streamed text names the failing case.
        EXPECT_EQ(cell(1, row), sj(c.after)) << c.before;
        EXPECT_EQ(list.cell(1, row), sj(c.after)) << c.before;
    }
    // Kanji and hiragana remain: the search lists them and the tools stay.
    EXPECT_TRUE(conversion::showsFullWidthTools(state, 0));
    EXPECT_TRUE(state.resultFullWidth);
}

TEST_F(HalfWidthConversion, ALongTextIsWrittenWhole)
{
    // 150 katakana become 300 half-width characters; the expected size of 300 means each one takes
    // a single byte and nothing is cut off.
    std::string katakana;
    std::string expected;
    for (int i = 0; i < 150; ++i) {
        katakana += "ガ";
        expected += "ｶﾞ";
    }
    put(1, 1, katakana);
    run({set(ConversionMode::SingleColumn, "A", "1", "1")});

    convert();
    EXPECT_EQ(cell(1, 1), sj(expected.c_str()));
    EXPECT_EQ(cell(1, 1).size(), 300u);
    EXPECT_EQ(list.cell(1, 1).size(), 300u);
}

TEST_F(HalfWidthConversion, UnchangedAndEmptyCellsAreNotWritten)
{
    // WireAndPlate A-C: one block read, one write of the changed cells only.
    for (int row = 1; row <= 4; ++row) {
        // Only A3 holds full-width text; rows 1, 2 and 4 are already half width.
        put(1, row, row == 3 ? "Ｗ３" : "W" + std::to_string(row));
        put(2, row, "2");
    }
    // Half-width katakana in the numbering column needs no change and must not be written.
    put(3, 4, "ｲ");
    // The range runs to row 5, which is empty in every column.
    auto wire = set(ConversionMode::WireAndPlate, "A", "1", "5");
    wire.count = "B";
    wire.numbering = "C";
    run({wire});

    convert();
    ASSERT_EQ(host.blockReads.size(), 2u);  // the conversion's and the search's
    // The single read covers A1:C5, that is the text, count and numbering columns over the whole
    // row range. CellRef is column first, then row.
    EXPECT_EQ(host.blockReads[0], (std::pair{CellRef{1, 1}, CellRef{3, 5}}));
    EXPECT_EQ(host.blockWrites, 1);
    EXPECT_EQ(host.patchedCells, (std::vector<CellRef>{CellRef{1, 3}}));
    EXPECT_EQ(cell(1, 3), "W3");

    // A range with nothing to change is read and not written at all.
    host.patchedCells.clear();
    host.blockWrites = 0;
    // The set is marked again by hand so that the second convert reads the range once more instead
    // of stopping for an empty range.
    state.setFullWidth[0] = true;
    convert();
    EXPECT_EQ(host.blockWrites, 0);
}

TEST_F(HalfWidthConversion, RemarksGoToTheBoxAndTheNextSearchPassesThem)
{
    auto cable = set(ConversionMode::CableLine, "A", "1", "1");
    // In CableLine, column 3 holds the remarks text itself, not a column letter.
    cable.column3 = sj("ケーブル");
    put(1, 1, "W-1");
    run({cable});
    // Full-width remarks show up in the search as a remarks item instead of a cell address.
    ASSERT_EQ(conversion::searchFullWidth(host, state, 0).items,
              Items{conversion::remarksItem()});
    // The remarks item names no cell, so it cannot be selected in the sheet.
    EXPECT_EQ(conversion::selectFoundCell(host, conversion::remarksItem()),
              conversion::CellChoice::Refused);

    const auto report = convert();
    ASSERT_TRUE(report.remarks);
    EXPECT_EQ(*report.remarks, sj("ｹｰﾌﾞﾙ"));
    // The list row joins cable and remarks with a comma. No length column is given, so the row has
    // only these two parts.
    EXPECT_EQ(list.cell(1, 1), sj("W-1,ｹｰﾌﾞﾙ"));
    EXPECT_EQ(report.search.outcome, SearchOutcome::NothingFound);
    EXPECT_FALSE(state.resultFullWidth);
}

TEST_F(HalfWidthConversion, OnlyTheRowsTheSetProduced)
{
    // Set 1 in ColumnSeries with four columns over 5 rows (20 list rows), set 2 in
    // SingleColumn over 5 rows (rows 21 to 25).
    auto series = set(ConversionMode::ColumnSeries, "A", "1", "5");
    series.column2 = "B";
    series.column3 = "C";
    series.column4 = "D";
    // Columns A to E all hold full-width text. Set 1 reads A to D and set 2 reads E.
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column)
            put(column, row, "ア");
    run({series, set(ConversionMode::SingleColumn, "E", "1", "5")});
    // 4 columns × 5 rows = 20 rows for set 1, plus 5 rows for set 2, which puts the next free row
    // at 26.
    ASSERT_EQ(list.nextFreeRow(), 26);
    // The ListRows are 1-based list rows from first to last, inclusive.
    EXPECT_EQ(conversion::producedListRows(state, 0, 26), (ListRows{1, 20}));
    EXPECT_EQ(conversion::producedListRows(state, 1, 26), (ListRows{21, 25}));

    convert(0);
    EXPECT_EQ(list.cell(1, 20), sj("ｱ"));
    EXPECT_EQ(list.cell(1, 21), sj("ア"));
    // Line index 19 is list row 20, the last row of set 1. Index 20 is row 21, the first row of
    // set 2, and it is left full width.
    EXPECT_EQ(state.result.lines[19], sj("ｱ\t1\t"));
    EXPECT_EQ(state.result.lines[20], sj("ア\t1\t"));
    EXPECT_EQ(cell(5, 1), sj("ア"));  // set 2's column
    EXPECT_TRUE(state.resultFullWidth);  // set 2's rows still hold full-width text
}

TEST_F(HalfWidthConversion, TheRowsOfEachSet)
{
    using conversion::RowBlock;
    struct Case {
        const char* what;
        std::array<RowBlock, 3> blocks;
        bool limitReached;
        int nextFreeRow;
        std::array<ListRows, 3> rows;
    };
    // In a finished run, each set's rows are counted back from nextFreeRow using the blocks' row
    // counts. Case 1 gives 26..28, then 21..25, then 1..20. When limitReached is set, the rows are
    // offset+1 to offset+count instead, and the last case shows that nextFreeRow does not move
    // them.
    const Case cases[] = {
        {"complete run: counted back from NextFreeRow",
         {RowBlock{0, 20}, RowBlock{20, 5}, RowBlock{25, 3}}, false, 29,
         {ListRows{1, 20}, ListRows{21, 25}, ListRows{26, 28}}},
        {"complete run, a row added in the list since",
         {RowBlock{0, 4}, RowBlock{4, 2}, RowBlock{}}, false, 8,
         {ListRows{2, 5}, ListRows{6, 7}, ListRows{8, 7}}},
        {"a set whose row end was below its row start produced no rows",
         {RowBlock{0, 3}, RowBlock{3, 0}, RowBlock{3, 2}}, false, 6,
         {ListRows{1, 3}, ListRows{4, 3}, ListRows{4, 5}}},
        {"append: the blocks end at NextFreeRow",
         {RowBlock{10, 2}, RowBlock{}, RowBlock{}}, false, 13,
         {ListRows{11, 12}, ListRows{13, 12}, ListRows{13, 12}}},
        {"cut short at 1000 rows: where the run put them",
         {RowBlock{0, 990}, RowBlock{990, 10}, RowBlock{1000, 0}}, true, 1001,
         {ListRows{1, 990}, ListRows{991, 1000}, ListRows{1001, 1000}}},
        {"cut short, rows removed in the list since",
         {RowBlock{0, 998}, RowBlock{998, 2}, RowBlock{}}, true, 900,
         {ListRows{1, 998}, ListRows{999, 1000}, ListRows{1, 0}}},
    };
    for (const Case& c : cases) {
        state.blocks = c.blocks;
        state.limitReached = c.limitReached;
        for (size_t set = 0; set < 3; ++set) {
            const ListRows rows = conversion::producedListRows(state, set, c.nextFreeRow);
            // An empty range is checked only for last < first, because its exact bounds vary
            // ({8,7}, {1,0}).
            if (c.rows[set].last < c.rows[set].first)
                EXPECT_LT(rows.last, rows.first) << c.what << ", set " << set + 1;
            else
                EXPECT_EQ(rows, c.rows[set]) << c.what << ", set " << set + 1;
        }
    }
}

TEST_F(HalfWidthConversion, ARunCutShortAtTheLimitTouchesOnlyItsOwnRows)
{
    // Set 1 over 1200 sheet rows stops at 1000; set 2 is never read.
    for (int row = 1; row <= 1200; ++row)
        put(1, row, "ア");
    put(2, 1, "イ");
    run({set(ConversionMode::SingleColumn, "A", "1", "1200"),
         set(ConversionMode::SingleColumn, "B", "1", "1")});
    ASSERT_TRUE(state.limitReached);
    EXPECT_EQ(conversion::producedListRows(state, 0, list.nextFreeRow()), (ListRows{1, 1000}));

    convert(0);
    EXPECT_EQ(list.cell(1, 1), sj("ｱ"));
    EXPECT_EQ(list.cell(1, 1000), sj("ｱ"));
    // The sheet range is converted down to row 1200, although only 1000 of its rows reached the
    // list.
    EXPECT_EQ(cell(1, 1200), sj("ｱ"));  // the whole range in the sheet
}

TEST_F(HalfWidthConversion, AFailingSpreadsheetEndsTheWritingAndKeepsWhatWasWritten)
{
    auto cable = set(ConversionMode::CableLine, "A", "1", "2");
    cable.column2 = "C";
    // The remarks box text is kanji followed by a full-width letter.
    cable.column3 = sj("盤Ａ");
    put(1, 1, "Ｗ１");
    put(3, 1, "１２");
    run({cable});

    host.failAfter = 2;  // column A is read and written, column C's read fails
    const auto report = convert();
    EXPECT_EQ(report.outcome, HalfWidthOutcome::SpreadsheetFailed);
    EXPECT_EQ(cell(1, 1), "W1");
    // C1 keeps its full-width text because its read failed.
    EXPECT_EQ(cell(3, 1), sj("１２"));
    EXPECT_FALSE(report.remarks);  // the remarks box keeps its text
    // The list's rows are the program's own and are converted all the same.
    EXPECT_EQ(list.cell(1, 1), sj("W1,12m,盤A"));
    // The search after it ran and found what is left.
    EXPECT_EQ(report.search.outcome, SearchOutcome::Found);
    // The search lists C1 first and then the remarks item.
    EXPECT_EQ(report.search.items, (Items{"C1", conversion::remarksItem()}));
}

TEST_F(HalfWidthConversion, WithoutACheckedRangeNothingIsTouched)
{
    put(1, 1, "ア");
    run({set(ConversionMode::SingleColumn, "A", "1", "1")});
    // Dropping the tools clears set 0's full-width mark, so convert has no range to work on.
    conversion::dropFullWidthTools(state, 0);

    const auto report = convert();
    EXPECT_EQ(report.outcome, HalfWidthOutcome::EmptyRange);
    // Nothing was read, written or changed in the list and the result.
    EXPECT_TRUE(host.blockReads.empty());
    EXPECT_EQ(host.blockWrites, 0);
    EXPECT_EQ(list.cell(1, 1), sj("ア"));
    EXPECT_EQ(state.result.lines[0], sj("ア\t1\t"));
}

}  // namespace
