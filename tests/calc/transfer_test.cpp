#include "office_fixture.h"

#include "sheet/transfer.h"
#include "support/cp932_literals.h"
#include "support/list_builder.h"

#include <gtest/gtest.h>

using calc_testing::CalcSuite;
using marking_list::CountBoxMode;
using marking_list::MarkingList;
using sheet::CellRef;
using sheet::TransferRequest;

namespace {

using Block = std::vector<std::vector<std::string>>;

class CalcTransferTest : public CalcSuite {
protected:
    void fill(CountBoxMode mode, const Block& rows)
    {
        testing_support::fillRows(list, mode, rows);
    }
    sheet::TransferResult transfer(TransferRequest request)
    {
        return sheet::runTransfer(host(), list, request);
    }
    MarkingList list;
};

}  // namespace

TEST_F(CalcTransferTest, EverySpacingWritesTheBlockAndMovesTheTarget)
{
    fill(CountBoxMode::ThreeBox,
         {{"R1", "1", "", "2", ""}, {sj("盤【1】"), "", "3", "", "5"}, {"0042", "", "", "", ""}});
    for (int spacing = 0; spacing <= 3; ++spacing) {
        SCOPED_TRACE(spacing);
        const int column = 1 + spacing * 6;
        const auto result = transfer({column, 2, spacing, false, false, false});
        ASSERT_TRUE(result.done);
        const int step = spacing + 1;
        EXPECT_EQ(result.nextRow, 2 + 3 * step);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(host().blockText({column, 2 + i * step}, {column + 4, 2 + i * step}),
                      Block{list.row(i + 1)});
        if (spacing > 0) {
            EXPECT_EQ(host().cellText({column, 3}), "");  // the rows between stay empty
        }
        EXPECT_EQ(host().activeCell(), (CellRef{column, result.nextRow}));
        // Text columns keep "0042" as it is, counts go in as numbers; the block is centred.
        EXPECT_EQ(host().cellStyle({column, 2}).numberFormat, "@");
        EXPECT_EQ(host().cellStyle({column + 4, 2}).numberFormat, "@");
        EXPECT_NE(host().cellStyle({column + 1, 2}).numberFormat, "@");
        EXPECT_TRUE(host().cellStyle({column + 2, 2}).centred);
    }
}

TEST_F(CalcTransferTest, InsertModeMovesOnlyTheBlockColumnsDown)
{
    host().setBlockText({1, 1}, Block{{"a1", "b1", "c1", "d1"}});
    fill(CountBoxMode::OneBox, {{"X", "1", ""}, {"Y", "", ""}});
    ASSERT_TRUE(transfer({1, 1, 0, true, false, false}).done);
    EXPECT_EQ(host().blockText({1, 1}, {4, 3}),
              (Block{{"X", "1", "", "d1"}, {"Y", "", "", ""}, {"a1", "b1", "c1", ""}}));

    // Without counts or numbering only the text column moves.
    list.clear();
    fill(CountBoxMode::OneBox, {{"Z", "", ""}});
    ASSERT_TRUE(transfer({2, 1, 0, true, false, false}).done);
    EXPECT_EQ(host().blockText({1, 1}, {3, 2}), (Block{{"X", "Z", ""}, {"Y", "1", ""}}));
}

TEST_F(CalcTransferTest, ReverseOrderAndTheWidthLink)
{
    fill(CountBoxMode::Text, {{"A1", ""}, {"A2", ""}, {"ABCDEFGHIJ", ""}});
    host().setColumnWidth(2, 8.43);
    host().setColumnWidth(3, 13);
    ASSERT_TRUE(transfer({2, 1, 0, false, true, true}).done);
    EXPECT_EQ(host().blockText({2, 1}, {2, 3}), (Block{{"ABCDEFGHIJ"}, {"A2"}, {"A1"}}));
    EXPECT_NEAR(host().columnWidth(2), 12, 0.01);  // 10 bytes + 2

    ASSERT_TRUE(transfer({3, 1, 0, false, true, false}).done);
    EXPECT_NEAR(host().columnWidth(3), 13, 0.01);  // wide enough already
}

TEST_F(CalcTransferTest, SpacedRowsLeaveTheRowsBetweenAsTheyWere)
{
    fill(CountBoxMode::OneBox, {{"0042", "2", "7"},
                                {sj("端子【1】"), "1", ""},
                                {"B3", "", "9"},
                                {"B4", "3", ""},
                                {"B5", "12", "0"},
                                {"B6", "1", ""}});
    // Two rows between each list row; the block is B2:D17, list rows 2, 5, 8, 11, 14, 17.
    host().setCellText({2, 3}, "keep");              // between rows 1 and 2
    host().setCellFormula({3, 7}, "=1+1");           // between rows 2 and 3
    host().pasteBlockText({4, 12}, {{"5"}}, {true});  // a number between rows 4 and 5
    host().setCellNote({3, 16}, "note");             // a note on an empty cell, rows 5 and 6
    host().setWrapText({2, 9}, {4, 10});             // formats on empty cells, rows 3 and 4
    host().setTextFormat({3, 4}, {3, 4});            // a count cell formatted as text
    host().setCellText({5, 6}, "beside");            // beside the block, not in it

    const auto result = transfer({2, 2, 2, false, false, false});
    ASSERT_TRUE(result.done);
    EXPECT_EQ(result.nextRow, 20);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(host().blockText({2, 2 + 3 * i}, {4, 2 + 3 * i}), Block{list.row(i + 1)}) << i;
    // "0042" stays text (checked above: a number would read "42"); a count is a number,
    // where a text would read "'12".
    EXPECT_EQ(host().cellFormula({3, 14}), "12");

    EXPECT_EQ(host().cellText({2, 3}), "keep");
    EXPECT_EQ(host().cellFormula({3, 7}), "=1+1");
    EXPECT_EQ(host().cellText({3, 7}), "2");
    EXPECT_EQ(host().cellFormula({4, 12}), "5");
    EXPECT_EQ(host().cellNote({3, 16}), "note");
    EXPECT_EQ(host().cellText({3, 16}), "");
    for (int row : {9, 10})
        for (int column = 2; column <= 4; ++column)
            EXPECT_TRUE(host().cellStyle({column, row}).wrapped) << column << " " << row;
    EXPECT_EQ(host().cellStyle({3, 4}).numberFormat, "@");
    EXPECT_EQ(host().cellText({5, 6}), "beside");
    // Every other cell between the list rows is as empty as before.
    const Block between = host().blockText({2, 2}, {4, 17});
    int filled = 0;
    for (size_t r = 0; r < between.size(); ++r)
        if (r % 3 != 0)
            for (const auto& cell : between[r])
                filled += !cell.empty();
    EXPECT_EQ(filled, 3);  // "keep", the formula's 2 and the 5
}
