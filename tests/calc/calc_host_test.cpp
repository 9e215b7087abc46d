/*
 * Exercises the spreadsheet host that CalcSuite supplies through host(). It covers unit
 * conversions between 1/100 mm, characters, points and twips, and cell and block text. It also
 * covers selection, inserting and formatting cells, sizes and margins, opening, naming and closing
 * workbooks and sheets, and event delivery. Cells are addressed as {column, row}, as the selection
 * and block tests show, and column 0 is refused. Refused operations throw SpreadsheetError. Events
 * reach a listener only once drainUntil runs the posted queue, so a test must drain before
 * checking what was heard.
 */
#include "office_fixture.h"

#include "calc/units.h"
#include "support/cp932_literals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

using calc_testing::CalcSuite;
using sheet::CellRef;
using sheet::SpreadsheetError;
using sheet::SpreadsheetEventKind;

namespace {

// Adds nothing to CalcSuite; it only gives the host tests a fixture name of their own.
class CalcHostTest : public CalcSuite {};

using Block = std::vector<std::vector<std::string>>;

}  // namespace

TEST(CalcUnits, ConversionRules)
{
    struct Case {
        double hundredths;
        double characters;
        double points;
    };
    // Each row is one length in three units: 195.8 hundredths of a mm make one character and 2540
    // hundredths (one inch) make 72 points, so 1958 gives 10 characters and 1958 × 72 / 2540 =
    // 55.5024 points; the zero row checks that nothing is added at the origin.
    const Case cases[] = {{195.8, 1, 5.5502}, {2540, 12.9724, 72}, {1958, 10, 55.5024},
                          {0, 0, 0}};
    for (const auto& c : cases) {
        // Each conversion is checked both ways; the return trips allow 1e-2 because the characters
        // and points columns are rounded to four places.
        EXPECT_NEAR(calc::hundredthMmToCharacters(c.hundredths), c.characters, 1e-4);
        EXPECT_NEAR(calc::charactersToHundredthMm(c.characters), c.hundredths, 1e-2);
        EXPECT_NEAR(calc::hundredthMmToPoints(c.hundredths), c.points, 1e-4);
        EXPECT_NEAR(calc::pointsToHundredthMm(c.points), c.hundredths, 1e-2);
    }
}

TEST(CalcUnits, WidthsAndHeightsReadBackThroughTheTwipsCalcKeeps)
{
    // What Calc keeps of a width or height written in 1/100 mm, handed back in 1/100 mm.
    auto kept = [](long h) { return calc::twipsToHundredthMm(calc::hundredthMmToTwips(h)); };
    // Every column width from 0 to 255.00 characters in steps of 1/100 must survive the trip to
    // twips and back and read as the same hundredth; ASSERT stops at the first failure instead of
    // reporting thousands.
    for (long hundredths = 0; hundredths <= 25500; ++hundredths) {
        const double characters = hundredths / 100.0;
        const long back = kept(calc::columnWidthHundredthMm(characters));
        ASSERT_EQ(std::lround(calc::columnWidthFromHundredthMm(back) * 100), hundredths)
            << characters;
    }
    // Widths that are not whole hundredths still round to their nearest hundredth after the trip,
    // down to 0.004 characters, which reads back as 0.
    for (const double characters : {9.6078, 8.2462, 9.605, 0.004}) {
        const long back = kept(calc::columnWidthHundredthMm(characters));
        EXPECT_EQ(std::lround(calc::columnWidthFromHundredthMm(back) * 100),
                  std::lround(characters * 100))
            << characters;
    }
    // Row heights are checked on every twentieth of a point, one twip each, up to 409 points, and
    // must come back exactly.
    for (long twentieths = 0; twentieths <= 409 * 20; ++twentieths) {
        const double points = twentieths / 20.0;
        ASSERT_DOUBLE_EQ(calc::rowHeightFromHundredthMm(kept(calc::rowHeightHundredthMm(points))),
                         points);
    }
    // A height off that grid comes back on it: 31.1024 points reads as 31.1.
    EXPECT_DOUBLE_EQ(calc::rowHeightFromHundredthMm(kept(calc::rowHeightHundredthMm(31.1024))),
                     31.1);
}

TEST_F(CalcHostTest, CellsAndBlocksKeepText)
{
    // The leading zero survives, so text written here is not turned into a number.
    host().setCellText({1, 1}, "0042");
    host().setCellText({2, 1}, sj("端子台【1】"));
    EXPECT_EQ(host().cellText({1, 1}), "0042");
    EXPECT_EQ(host().cellText({2, 1}), sj("端子台【1】"));
    // Writing an empty string empties the cell.
    host().setCellText({2, 1}, "");
    EXPECT_EQ(host().cellText({2, 1}), "");

    // The third row is short; blockText pads it with empty cells to the block's width, columns 3
    // to 5 and rows 10 to 12.
    const Block block{{"A", sj("盤"), "007"}, {"1.50", "", "x"}, {"last"}};
    host().setBlockText({3, 10}, block);
    const Block expected{{"A", sj("盤"), "007"}, {"1.50", "", "x"}, {"last", "", ""}};
    EXPECT_EQ(host().blockText({3, 10}, {5, 12}), expected);
    // {5, 12} is the bottom-right cell that the short row left unset.
    EXPECT_EQ(host().cellText({5, 12}), "");
}

// The changed cells of a block written in one call around a formula that stays.
TEST_F(CalcHostTest, PatchingABlockLeavesTheOtherCellsAsTheyAre)
{
    // The third argument marks which columns are pasted as numbers; only column B is, which the
    // ISNUMBER check below relies on.
    host().pasteBlockText({1, 1}, {{"a", "5", "0042"}, {"b", "6", "x"}}, {false, true, false});
    // B2 becomes a formula whose value, 5 + 1, is the same 6 the block held.
    host().setCellFormula({2, 2}, "=B1+1");

    // std::nullopt leaves a cell as it is, so only C1 and A2 change and B2 keeps its formula.
    host().patchBlockText({1, 1}, {{std::nullopt, std::nullopt, std::string("0043")},
                                   {std::string("B"), std::nullopt, std::nullopt}});
    EXPECT_EQ(host().blockText({1, 1}, {3, 2}), (Block{{"a", "5", "0043"}, {"B", "6", "x"}}));
    EXPECT_EQ(host().cellFormula({2, 2}), "=B1+1");
    host().setCellFormula({4, 1}, "=ISNUMBER(B1)");
    // ISNUMBER(B1) giving 1 shows that the untouched B1 is still a number and was not rewritten as
    // text by the patch.
    EXPECT_EQ(host().cellText({4, 1}), "1");

    // Every cell given: the block as it is, below and right of the cells above.
    using Text = std::optional<std::string>;
    host().patchBlockText({5, 3}, {{Text("p"), Text("1")}, {Text("q"), Text("")}});
    // The block covers columns 5 and 6, rows 3 and 4.
    EXPECT_EQ(host().blockText({5, 3}, {6, 4}), (Block{{"p", "1"}, {"q", ""}}));
}

TEST_F(CalcHostTest, SelectionAndActiveCell)
{
    host().setCellText({2, 3}, "here");
    // Column B, rows 3 to 7: the active cell is the first corner, and the row count includes both
    // ends, 7 − 3 + 1 = 5.
    host().selectRange({2, 3}, {2, 7});
    EXPECT_EQ(host().activeCell(), (CellRef{2, 3}));
    EXPECT_EQ(host().activeCellValue(), "here");
    const auto rows = host().selectedRows();
    EXPECT_EQ(rows.firstRow, 3);
    EXPECT_EQ(rows.rowCount, 5);

    // A one-cell range far from A1 also becomes the active cell.
    host().selectRange({102, 40}, {102, 40});
    EXPECT_EQ(host().activeCell(), (CellRef{102, 40}));
    EXPECT_THROW(host().selectRange({0, 1}, {1, 1}), SpreadsheetError);
}

TEST_F(CalcHostTest, InsertCellsMovesOnlyTheRangeColumnsDown)
{
    host().setBlockText({1, 1}, Block{{"a1", "b1", "c1"}, {"a2", "b2", "c2"}});
    // Inserts three rows of cells in columns A and B only: the texts of rows 1 and 2 there move to
    // rows 4 and 5, while column C stays put.
    host().insertCellsShiftDown({1, 1}, {2, 3});
    EXPECT_EQ(host().blockText({1, 1}, {3, 5}),
              (Block{{"", "", "c1"}, {"", "", "c2"}, {"", "", ""}, {"a1", "b1", ""}, {"a2", "b2", ""}}));
}

TEST_F(CalcHostTest, FormatsTextCentredWrapped)
{
    // The cell starts without the text format "@", so the later check shows that setTextFormat set
    // it.
    EXPECT_NE(host().cellStyle({2, 2}).numberFormat, "@");
    // Text format covers B2 to C4, centring only B2 and wrapping only C4; each setting must stay
    // inside its own range.
    host().setTextFormat({2, 2}, {3, 4});
    host().setCentred({2, 2}, {2, 2});
    host().setWrapText({3, 4}, {3, 4});
    EXPECT_EQ(host().cellStyle({3, 4}).numberFormat, "@");
    EXPECT_TRUE(host().cellStyle({2, 2}).centred);
    EXPECT_FALSE(host().cellStyle({3, 4}).centred);
    EXPECT_TRUE(host().cellStyle({3, 4}).wrapped);
    EXPECT_FALSE(host().cellStyle({2, 2}).wrapped);
    // D4 lies just outside the text-format range.
    EXPECT_NE(host().cellStyle({4, 4}).numberFormat, "@");
}

TEST_F(CalcHostTest, WidthsHeightsAndMarginsInCharactersAndPoints)
{
    // Widths are set and read in characters, heights in points.
    host().setColumnWidth(3, 10);
    host().setRowHeight(4, 20);
    EXPECT_NEAR(host().columnWidth(3), 10, 0.01);
    EXPECT_NEAR(host().rowHeight(4), 20, 0.03);  // Calc keeps 1/100 mm: 0.028 pt
    EXPECT_GT(std::abs(host().columnWidth(2) - 10), 0.5) << "other columns keep their width";

    // Margins are given as left, right, top, bottom, the order in which the checks below read
    // them.
    host().setPageMargins({36, 54, 72, 18});
    const auto m = host().pageMargins();
    EXPECT_NEAR(m.left, 36, 0.03);
    EXPECT_NEAR(m.right, 54, 0.03);
    EXPECT_NEAR(m.top, 72, 0.03);
    EXPECT_NEAR(m.bottom, 18, 0.03);
}

TEST_F(CalcHostTest, OpensExcelAndOdfWorkbooks)
{
    // The same three-sheet fixture in each format, each workbook closed before the next one opens.
    for (const char* name : {"three_sheets.xls", "three_sheets.xlsx", "three_sheets.ods"}) {
        host().openWorkbook(fixtureCopy(name));
        EXPECT_EQ(host().activeWorkbookName(), name);
        EXPECT_EQ(host().sheetNames(), (std::vector<std::string>{sj("一覧"), "Two", "Three"}));
        EXPECT_EQ(host().activeSheetName(), sj("一覧"));
        // Both cells read back as text, "0042" keeping its leading zero.
        EXPECT_EQ(host().blockText({1, 1}, {2, 2}),
                  (Block{{"0042", "42"}, {sj("端子台"), "1.5"}}));
        host().closeActiveWorkbook();
    }
    EXPECT_THROW(host().openWorkbook("/no/such/file.xls"), SpreadsheetError);
}

TEST_F(CalcHostTest, SheetsActivateAndRename)
{
    host().openWorkbook(fixtureCopy("three_sheets.ods"));
    host().activateSheet("Two");
    EXPECT_EQ(host().activeSheetName(), "Two");
    EXPECT_EQ(host().cellText({1, 1}), "two");
    // An unknown sheet name throws.
    EXPECT_THROW(host().activateSheet("Four"), SpreadsheetError);

    host().renameActiveSheet(sj("二番"));
    EXPECT_EQ(host().sheetNames(), (std::vector<std::string>{sj("一覧"), sj("二番"), "Three"}));
    // A duplicate name, names with ":" or brackets, and the empty name are each refused, and none
    // of them changes the active sheet's name.
    for (const char* refused : {"Three", "a:b", "x[1]", ""})
        EXPECT_THROW(host().renameActiveSheet(refused), SpreadsheetError) << refused;
    EXPECT_EQ(host().activeSheetName(), sj("二番"));
    host().closeActiveWorkbook();
}

TEST_F(CalcHostTest, NewWorkbooksAndClosingTheActiveOne)
{
    // After newWorkbook, closing the new workbook still leaves one active, under a different name.
    const std::string first = host().activeWorkbookName();
    host().newWorkbook();
    const std::string second = host().activeWorkbookName();
    EXPECT_NE(first, second);
    host().closeActiveWorkbook();
    EXPECT_TRUE(host().hasActiveWorkbook());
    EXPECT_NE(host().activeWorkbookName(), second);
}

TEST_F(CalcHostTest, OwnClosesWorkWhileUserClosesAreRefused)
{
    // With user closes refused, the host's own closeActiveWorkbook still removes a document,
    // leaving one fewer in the count; the flag is cleared at the end so later tests start without
    // it.
    host().setUserCloseRefused(true);
    host().newWorkbook();
    const int before = host().documentCount();
    host().closeActiveWorkbook();
    EXPECT_EQ(host().documentCount(), before - 1);
    host().setUserCloseRefused(false);
}

TEST_F(CalcHostTest, EventsArriveThroughThePostedQueue)
{
    std::vector<SpreadsheetEventKind> heard;
    // The listener pushes into heard, a local captured by reference, so the listener is cleared at
    // the end of the test, before heard goes away.
    host().setEventListener([&](const sheet::SpreadsheetEvent& e) {
        heard.push_back(e.kind);
        return false;
    });
    auto saw = [&](SpreadsheetEventKind kind) {
        return std::find(heard.begin(), heard.end(), kind) != heard.end();
    };
    // Two selection changes in a row; neither is heard until the queue is drained.
    host().selectRange({3, 3}, {3, 3});
    host().selectRange({4, 4}, {4, 4});
    EXPECT_TRUE(heard.empty()) << "nothing is delivered outside the UI thread's queue";
    EXPECT_TRUE(drainUntil([&] { return saw(SpreadsheetEventKind::SheetSelectionChange); }));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), SpreadsheetEventKind::SheetSelectionChange), 1)
        << "repeats of one change arrive once";

    host().setCellText({1, 1}, "changed");
    EXPECT_TRUE(drainUntil([&] { return saw(SpreadsheetEventKind::SheetChange); }));

    // Opening another workbook and switching its sheet must raise a sheet activation.
    host().openWorkbook(fixtureCopy("three_sheets.ods"));
    host().activateSheet("Three");
    EXPECT_TRUE(drainUntil([&] { return saw(SpreadsheetEventKind::SheetActivate); }));
    host().closeActiveWorkbook();
    host().setEventListener(nullptr);
}
