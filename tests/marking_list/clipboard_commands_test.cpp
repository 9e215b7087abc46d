/*
 * Tests the marking list's clipboard commands on a ListDocument. copyText and cut turn a cell
 * range into tab-separated lines ending in CR LF, and paste parses clipboard bytes into rows in
 * Overwrite or Insert mode. When a paste would run past row 1000, it returns NeedsOverLimitConsent
 * with a count for the question and changes nothing until called again with consent true. Cut and
 * paste leave undo steps that undo restores, and paste also sets fullWidthMode from the pasted
 * lines.
 */
#include "marking_list/list_document.h"
#include "marking_list/clipboard_commands.h"
#include "marking_list/list_undo.h"
#include "support/cp932_literals.h"
#include "support/list_builder.h"

#include <gtest/gtest.h>

using marking_list::CellRange;
using marking_list::CountBoxMode;
using marking_list::PasteMode;
using marking_list::PasteOutcome;

namespace {

using Texts = std::vector<std::string>;

void fillNumbered(marking_list::ListDocument& document, int rows)
{
    testing_support::fillNumbered(document.list, rows);
}

// A one-cell range. CellRange takes the first column and row, then the last column and row, so
// CellRange{1, 1, 2, 2} covers columns 1 to 2 of rows 1 to 2.
CellRange at(int column, int row)
{
    return {column, row, column, row};
}

}  // namespace

TEST(ClipboardCommands, CutTwoByTwo)
{
    marking_list::ListDocument document;
    document.list.appendRow({"a", "b", "x"});
    document.list.appendRow({"c", "d", "y"});
    EXPECT_EQ(marking_list::copyText(document.list, CellRange{1, 1, 2, 2}), "a\tb\r\nc\td\r\n");
    EXPECT_EQ(marking_list::cut(document, CellRange{1, 1, 2, 2}), "a\tb\r\nc\td\r\n");
    EXPECT_EQ(document.list.row(1), (Texts{"", "", "x"}));
    EXPECT_EQ(document.list.row(2), (Texts{"", "", "y"}));
    EXPECT_EQ(document.list.nextFreeRow(), 3);  // the rows stay
    EXPECT_TRUE(document.history.undoEnabled());
    marking_list::undo(document, 1, 1);
    EXPECT_EQ(document.list.row(2), (Texts{"c", "d", "y"}));
}

TEST(ClipboardCommands, CopyEndsEveryRowAndStaysInsideTheLayout)
{
    marking_list::ListDocument document;
    document.list.setLayout(CountBoxMode::Text);
    document.list.appendRow({sj("漢字"), "t"});
    document.list.appendRow({"", ""});
    // Columns 1 to 5 are asked for but only two fields per row come out in the Text layout; the
    // empty row still gives a tab and CR LF.
    EXPECT_EQ(marking_list::copyText(document.list, CellRange{1, 1, 5, 2}), sj("漢字") + "\tt\r\n\t\r\n");
    // A single empty cell copies as CR LF alone.
    EXPECT_EQ(marking_list::copyText(document.list, CellRange{2, 2, 2, 2}), "\r\n");
}

TEST(ClipboardCommands, PasteParsesLines)
{
    struct Case {
        const char* name;
        std::string clipboard;
        int column;
        std::vector<Texts> rows;  // rows 1.. of a 1BOX list afterwards
    };
    // Each case pastes at row 1 of the given column into an empty 1BOX list, whose rows have three
    // cells, and lists every row expected afterwards.
    const Case cases[] = {
        {"cr lf lines", "A\t1\r\nB\t2\r\n", 1, {{"A", "1", ""}, {"B", "2", ""}}},
        {"cr only", "A\rB\r", 1, {{"A", "", ""}, {"B", "", ""}}},
        {"text after the last cr is ignored", "A\r\nB", 1, {{"A", "", ""}}},
        {"fields past the layout dropped", "x\ty\tz\r\n", 2, {{"", "x", "y"}}},
        {"no cr: one line", "ABC", 1, {{"ABC", "", ""}}},
        {"no cr with tab splits", "A\t5", 1, {{"A", "5", ""}}},
        {"lone lf stays out of cells", "A\nB\r\n", 1, {{"AB", "", ""}}},
        {"lf lf after cr", "A\r\n\nB\r\n", 1, {{"A", "", ""}, {"B", "", ""}}},
        {"empty line", "\r\nC\r\n", 1, {{"", "", ""}, {"C", "", ""}}},
        {"double-byte text", sj("ア表\t3") + "\r\n", 1, {{sj("ア表"), "3", ""}}},
    };
    for (const auto& c : cases) {
        marking_list::ListDocument document;
        const auto result =
            marking_list::paste(document, c.clipboard, at(c.column, 1), PasteMode::Overwrite, false);
        ASSERT_EQ(result.outcome, PasteOutcome::Pasted) << c.name;
        // nextFreeRow one past the last expected row shows that no extra rows were made.
        EXPECT_EQ(document.list.nextFreeRow(), static_cast<int>(c.rows.size()) + 1) << c.name;
        for (size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(document.list.row(static_cast<int>(r) + 1), c.rows[r]) << c.name << " row " << r + 1;
    }
}

TEST(ClipboardCommands, PasteWordWithInsertAddsOneRow)
{
    marking_list::ListDocument document;
    document.list.appendRow({"A", "1", ""});
    document.list.appendRow({"B", "2", ""});
    // With no CR the text is one line; Insert puts it in row 2 and pushes B to row 3.
    marking_list::paste(document, "ABC", at(1, 2), PasteMode::Insert, false);
    EXPECT_EQ(document.list.cell(1, 2), "ABC");
    EXPECT_EQ(document.list.cell(1, 3), "B");
    EXPECT_EQ(document.list.nextFreeRow(), 4);
    EXPECT_TRUE(document.history.undoEnabled());
    marking_list::undo(document, 1, 1);
    EXPECT_EQ(document.list.cell(1, 2), "B");
    EXPECT_EQ(document.list.nextFreeRow(), 3);
}

TEST(ClipboardCommands, PasteOverwriteKeepsTheRows)
{
    marking_list::ListDocument document;
    fillNumbered(document, 3);
    marking_list::paste(document, "X\r\nY\r\n", at(1, 2), PasteMode::Overwrite, false);
    EXPECT_EQ(document.list.cell(1, 1), "1");
    EXPECT_EQ(document.list.cell(1, 2), "X");
    EXPECT_EQ(document.list.cell(1, 3), "Y");
    EXPECT_EQ(document.list.cell(2, 3), "1");  // only the pasted field is written
    EXPECT_EQ(document.list.nextFreeRow(), 4);
}

TEST(ClipboardCommands, InsertPastTheLimitAsksWithTheRowCountThenCuts)
{
    marking_list::ListDocument document;
    fillNumbered(document, 995);
    std::string ten;
    for (int i = 0; i < 10; ++i)
        ten += "L" + std::to_string(i) + "\r\n";

    // 995 rows plus 10 inserted lines would pass row 1000, so paste stops and asks; for Insert the
    // question count is the list's row count, 995.
    auto result = marking_list::paste(document, ten, at(1, 1), PasteMode::Insert, false);
    EXPECT_EQ(result.outcome, PasteOutcome::NeedsOverLimitConsent);
    EXPECT_EQ(result.questionCount, 995);
    EXPECT_EQ(document.list.cell(1, 1), "1");  // unchanged until the user agrees
    EXPECT_FALSE(document.history.undoEnabled());

    // With consent the 10 lines take rows 1 to 10 and old rows move down 10. The five that would
    // pass row 1000 are cut, so old row 990 ends at row 1000.
    result = marking_list::paste(document, ten, at(1, 1), PasteMode::Insert, true);
    EXPECT_EQ(result.outcome, PasteOutcome::Pasted);
    EXPECT_EQ(document.list.nextFreeRow(), 1001);
    EXPECT_EQ(document.list.cell(1, 1), "L0");
    EXPECT_EQ(document.list.cell(1, 11), "1");
    EXPECT_EQ(document.list.cell(1, 1000), "990");
}

TEST(ClipboardCommands, OverLimitQuestions)
{
    struct Case {
        const char* name;
        int rows;
        int top;
        std::string clipboard;
        PasteMode mode;
        bool asks;
        int count;
    };
    // For Overwrite the question count is the number of pasted lines. Inserting one word into a
    // full 1000-row list asks with 1000, while overwriting the same list does not ask.
    const Case cases[] = {
        {"overwrite counts the lines", 995, 1, "a\rb\rc\rd\re\rf\r", PasteMode::Overwrite, true, 6},
        {"overwrite within the list", 995, 1, "a\rb\rc\rd\re\r", PasteMode::Overwrite, false, 0},
        {"overwrite running past row 1000", 0, 999, "a\rb\rc\r", PasteMode::Overwrite, true, 3},
        {"insert into a full list, no cr", 1000, 5, "word", PasteMode::Insert, true, 1000},
        {"overwrite into a full list, no cr", 1000, 5, "word", PasteMode::Overwrite, false, 0},
        {"insert that fits", 998, 1, "a\r\nb\r\n", PasteMode::Insert, false, 0},
    };
    for (const auto& c : cases) {
        marking_list::ListDocument document;
        fillNumbered(document, c.rows);
        const auto result = marking_list::paste(document, c.clipboard, at(1, c.top), c.mode, false);
        EXPECT_EQ(result.outcome == PasteOutcome::NeedsOverLimitConsent, c.asks) << c.name;
        EXPECT_EQ(result.questionCount, c.count) << c.name;
    }
}

TEST(ClipboardCommands, HugeAndBinaryTextStopsAtRowThousand)
{
    // 200000 CR-ended lines, and 300000 bytes cycling through every byte value, far exceed the
    // limit. Even with consent the list must end by row 1000 and no cell may hold a tab, CR or LF.
    std::string huge;
    for (int i = 0; i < 200000; ++i)
        huge += "row\t" + std::to_string(i % 100) + "\r";
    std::string binary;
    for (int i = 0; i < 300000; ++i)
        binary += static_cast<char>((i * 131) & 0xFF);
    for (const std::string* text : {&huge, &binary}) {
        for (PasteMode mode : {PasteMode::Insert, PasteMode::Overwrite}) {
            marking_list::ListDocument document;
            fillNumbered(document, 500);
            marking_list::paste(document, *text, at(1, 400), mode, true);
            EXPECT_LE(document.list.nextFreeRow(), 1001);
            for (int r = 1; r <= 1000; ++r)
                for (int c = 1; c <= 3; ++c)
                    ASSERT_EQ(document.list.cell(c, r).find_first_of("\t\r\n"), std::string::npos);
        }
    }
}

TEST(ClipboardCommands, PastedFullWidthLineSwitchesFullWidthMode)
{
    // Pairs each clipboard text with the fullWidthMode paste should leave. The second case shows a
    // later line can set it, and the fourth that text with no CR counts as well.
    const std::pair<std::string, bool> cases[] = {
        {sj("【1】A") + "\r\n", false},
        {"A\r\n" + sj("表") + "\r\n", true},
        {sj("ｱｲｳ") + "\r\n", false},
        {sj("表"), true},
    };
    for (const auto& [clipboard, fullWidth] : cases) {
        marking_list::ListDocument document;
        marking_list::paste(document, clipboard, at(1, 1), PasteMode::Overwrite, false);
        // The clipboard is turned into UTF-8 only to label a failure message.
        EXPECT_EQ(document.fullWidthMode, fullWidth) << text::toUtf8(clipboard);
    }
}
