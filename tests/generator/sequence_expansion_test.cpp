/*
 * Tests expandSequence, the generator's OK. The cases cover how three serial ranges and two wire
 * texts combine into row texts, which cells each count-box layout fills, and which fields are
 * emptied afterwards. They also cover the stop outcomes for equal ends, for nothing to generate
 * and for a full list, the undo record and list snapshots left behind, insertion at the cursor in
 * string insert mode, and the top row that keeps new rows in view. Each Expansion starts from an
 * empty program state, so a case sees only what it sets itself.
 */
#include "app/program_state.h"
#include "generator/sequence_expansion.h"
#include "marking_list/list_undo.h"
#include "support/cp932_literals.h"

#include <gtest/gtest.h>

using generator::ExpansionContext;
using generator::ExpansionOutcome;
using generator::GeneratorFields;
using generator::GeneratorUndoRecord;
using generator::RangeMode;
using generator::SerialRange;
using marking_list::CountBoxMode;

namespace {

using Texts = std::vector<std::string>;

// A Span-mode range with no middle value and not fixed, as most cases need.
SerialRange span(const char* start, const char* end)
{
    return {start, "", end, RangeMode::Span, false};
}

// Column 1 of every filled row from the given row on, stopping before the first free row.
Texts markingTexts(const app::ProgramState& state, int first = 1)
{
    Texts texts;
    for (int r = first; r < state.document.list.nextFreeRow(); ++r)
        texts.push_back(state.document.list.cell(1, r));
    return texts;
}

// Bundles the state, the fields and the undo record that expandSequence both reads and changes, so
// a test can inspect all three after the call.
struct Expansion {
    app::ProgramState state;
    GeneratorFields fields;
    GeneratorUndoRecord record;

    // An empty context appends; later calls pass the insertion row and then the top visible row.
    generator::ExpansionResult ok(ExpansionContext context = {})
    {
        return generator::expandSequence(state.document, state.textRegisters, fields, record, context);
    }
};

}  // namespace

// Row text here is range 1, wire text 1, range 2, wire text 2 and range 3 in that order, for
// example 1 with "-" with A giving "1-A". Ranges combine as nested loops; serialFirst decides
// which range varies fastest.
TEST(SequenceExpansion, RowsFromRangesAndWireTexts)
{
    struct Case {
        const char* name;
        std::array<SerialRange, 3> ranges;
        std::string wire1, wire2;
        bool serialFirst;
        Texts expected;
    };
    // An incomplete range such as start 1 with no end is emptied and adds nothing, so only "X" is
    // left; Pair gives its start and its end, and Triple gives its three values.
    const Case cases[] = {
        {"range and wire text", {span("1", "3"), {}, {}}, "-R", "", false, {"1-R", "2-R", "3-R"}},
        {"range 3 fastest", {span("1", "2"), span("A", "B"), {}}, "-", "", false,
         {"1-A", "1-B", "2-A", "2-B"}},
        {"range 1 fastest", {span("1", "2"), span("A", "B"), {}}, "-", "", true,
         {"1-A", "2-A", "1-B", "2-B"}},
        {"three ranges", {span("1", "2"), span("a", "b"), span("X", "Y")}, "", "", false,
         {"1aX", "1aY", "1bX", "1bY", "2aX", "2aY", "2bX", "2bY"}},
        {"range 2 alone", {SerialRange{}, span("1", "3"), SerialRange{}}, "", "A", false, {"1A", "2A", "3A"}},
        {"incomplete range emptied", {span("1", ""), {}, {}}, "X", "", false, {"X"}},
        {"wire texts only", std::array<SerialRange, 3>{}, "MCB", "-1", false, {"MCB-1"}},
        {"pair and triple", {SerialRange{"R", "", "T", RangeMode::Pair, false},
                             SerialRange{"1", "2", "3", RangeMode::Triple, false}, {}},
         "", "", false, {"R1", "R2", "R3", "T1", "T2", "T3"}},
    };
    for (const auto& c : cases) {
        Expansion e;
        e.fields.ranges = c.ranges;
        e.fields.wireTexts = {c.wire1, c.wire2};
        e.fields.serialFirstPriorityShown = true;
        e.fields.serialFirstPriority = c.serialFirst;
        const auto result = e.ok();
        EXPECT_EQ(result.outcome, ExpansionOutcome::Generated) << c.name;
        EXPECT_EQ(markingTexts(e.state), c.expected) << c.name;
        EXPECT_EQ(result.rowsWritten, static_cast<int>(c.expected.size())) << c.name;
    }
}

// Two ranges of three give 3 × 3 = 9 rows; the second row shows which range moves first, "1-2"
// against "2-1".
TEST(SequenceExpansion, NineRowsNestedBothWays)
{
    for (bool serialFirst : {false, true}) {
        Expansion e;
        e.fields.ranges = {span("1", "3"), span("1", "3"), {}};
        e.fields.wireTexts = {"-", ""};
        e.fields.serialFirstPriorityShown = true;
        e.fields.serialFirstPriority = serialFirst;
        e.ok();
        const Texts texts = markingTexts(e.state);
        ASSERT_EQ(texts.size(), 9u);
        EXPECT_EQ(texts[1], serialFirst ? "2-1" : "1-2");
    }
}

// OneBox rows hold text, count and numbering end; ThreeBox rows hold text, three counts and
// numbering end; Text rows hold only text and count. countsAfter lists which count fields keep
// their text afterwards.
TEST(SequenceExpansion, CellsPerLayout)
{
    struct Case {
        CountBoxMode layout;
        std::array<std::string, 3> counts;
        Texts row;
        std::array<std::string, 3> countsAfter;
    };
    // In ThreeBox, the filled first or second box is kept and the third emptied; the third is kept
    // only when the first two are empty.
    const Case cases[] = {
        {CountBoxMode::OneBox, {"2", "", ""}, {"1-R", "2", "F"}, {"2", "", ""}},
        {CountBoxMode::ThreeBox, {"2", "", "5"}, {"1-R", "2", "", "5", "F"}, {"2", "", ""}},
        {CountBoxMode::ThreeBox, {"", "3", "5"}, {"1-R", "", "3", "5", "F"}, {"", "3", ""}},
        {CountBoxMode::ThreeBox, {"", "", "5"}, {"1-R", "", "", "5", "F"}, {"", "", "5"}},
        {CountBoxMode::Text, {sj("盤A"), "", ""}, {"1-R", sj("盤A")}, {sj("盤A"), "", ""}},
    };
    for (const auto& c : cases) {
        Expansion e;
        e.state.document.list.setLayout(c.layout);
        e.fields.ranges[0] = span("1", "2");
        e.fields.wireTexts = {"-R", ""};
        e.fields.counts = c.counts;
        e.fields.numberingEnd = "F";
        e.ok();
        EXPECT_EQ(e.state.document.list.row(1), c.row);
        EXPECT_EQ(e.fields.counts, c.countsAfter);
        // The numbering end is emptied after every OK in this test.
        EXPECT_EQ(e.fields.numberingEnd, "");
    }
}

// Equal ends stop the OK before any row is made, even in history mode: no entry is filed, the list
// stays empty and the range keeps its text.
TEST(SequenceExpansion, StartEqualToEndStopsWithoutRows)
{
    const std::pair<SerialRange, int> cases[] = {
        {span("5", "5"), 0},
        {SerialRange{"R", "", "R", RangeMode::Pair, false}, 0},
    };
    for (const auto& [range, index] : cases) {
        Expansion e;
        e.fields.ranges[0] = range;
        e.state.textRegisters.setHistoryMode(true);
        const auto result = e.ok();
        EXPECT_EQ(result.outcome, ExpansionOutcome::StartEqualsEnd);
        EXPECT_EQ(result.rangeWithEqualEnds, index);
        EXPECT_FALSE(result.historyEntry.has_value());
        EXPECT_TRUE(e.state.document.list.isEmpty());
        EXPECT_EQ(e.fields.ranges[0], range);  // the user corrects the end field
    }
    // The third range has equal ends, so the reported index is 2, counting from 0.
    Expansion e;
    e.fields.ranges = {span("1", "2"), {}, span("A", "A")};
    EXPECT_EQ(e.ok().rangeWithEqualEnds, 2);
}

// A start left empty makes the range incomplete: it is reset to an empty range, nothing is
// generated, no history entry is filed and the generator undo stays hidden.
TEST(SequenceExpansion, NothingToGenerate)
{
    Expansion e;
    e.fields.ranges[1] = span("", "9");
    e.state.textRegisters.setHistoryMode(true);
    const auto result = e.ok();
    EXPECT_EQ(result.outcome, ExpansionOutcome::NothingToGenerate);
    EXPECT_EQ(e.fields.ranges[1], SerialRange{});
    EXPECT_FALSE(result.historyEntry.has_value());
    EXPECT_FALSE(e.state.document.history.generatorUndoVisible());
}

// 995 rows leave room for 5, so of 1 to 10 only 1 to 5 are written into rows 996 to 1000, and row
// 1000 holds "5".
TEST(SequenceExpansion, FillsTheListToThousandRows)
{
    Expansion e;
    for (int i = 1; i <= 995; ++i)
        e.state.document.list.appendRow({"x", "", ""});
    e.fields.ranges[0] = span("1", "10");
    auto result = e.ok();
    EXPECT_EQ(result.outcome, ExpansionOutcome::ListBecameFull);
    EXPECT_EQ(result.rowsWritten, 5);
    EXPECT_EQ(e.state.document.list.nextFreeRow(), 1001);
    EXPECT_EQ(e.state.document.list.cell(1, 1000), "5");

    e.fields.ranges[0] = span("1", "3");
    e.state.textRegisters.setHistoryMode(true);
    // On a full list nothing is written, yet the history entry is still filed in register 0 and
    // the complete range keeps its text.
    result = e.ok();
    EXPECT_EQ(result.outcome, ExpansionOutcome::ListAlreadyFull);
    EXPECT_EQ(result.historyEntry, "[1-3][][]");
    EXPECT_EQ(e.state.textRegisters.text(0), "[1-3][][]");  // filed although nothing was made
    EXPECT_EQ(e.fields.ranges[0], span("1", "3"));  // nothing emptied but incomplete ranges
}

// Full-width mode is set from the generated row text; each case pairs a wire text with the mode
// expected afterwards.
TEST(SequenceExpansion, FullWidthModeFollowsTheRowText)
{
    const std::pair<std::string, bool> cases[] = {
        {sj("【1】A"), false},
        {sj("【1】【2】"), true},
        {sj("ｱｲ"), false},
        {std::string(300, 'A') + sj("表"), true},
    };
    for (const auto& [wire, fullWidth] : cases) {
        Expansion e;
        e.fields.wireTexts[0] = wire;
        e.ok();
        EXPECT_EQ(e.state.document.fullWidthMode, fullWidth) << text::toUtf8(wire);
    }
}

// After an OK, fixed ranges keep their text, while unfixed ones are emptied but keep their mode,
// as range 3 keeps Triple.
TEST(SequenceExpansion, FieldsAfterGeneration)
{
    Expansion e;
    e.fields.ranges = {span("1", "2"), span("A", "B"), SerialRange{"R", "S", "T", RangeMode::Triple, false}};
    e.fields.ranges[0].fixed = true;
    e.fields.ranges[1].fixed = true;
    e.fields.wireTexts = {"W1", "W2"};
    e.fields.serialFirstPriorityShown = true;
    e.ok();
    EXPECT_EQ(e.fields.ranges[0].start, "1");
    EXPECT_EQ(e.fields.ranges[1].end, "B");
    EXPECT_EQ(e.fields.ranges[2], (SerialRange{"", "", "", RangeMode::Triple, false}));
    // With ranges 1 and 2 fixed, the priority choice stays shown; wire text 2, not fixed, is
    // emptied.
    EXPECT_TRUE(e.fields.serialFirstPriorityShown);  // ranges 1 and 2 fixed
    EXPECT_EQ(e.fields.wireTexts[0], "W1");
    EXPECT_EQ(e.fields.wireTexts[1], "");

    // Here range 1 is not fixed and range 3 is, so range 1 is emptied and the priority choice is
    // hidden.
    Expansion fixedWire;
    fixedWire.fields.ranges = {span("1", "2"), {}, span("A", "B")};
    fixedWire.fields.ranges[2].fixed = true;
    fixedWire.fields.wireTexts = {"W1", "W2"};
    fixedWire.fields.wireFixed[0] = true;
    fixedWire.fields.serialFirstPriorityShown = true;
    fixedWire.ok();
    EXPECT_FALSE(fixedWire.fields.serialFirstPriorityShown);
    EXPECT_EQ(fixedWire.fields.wireTexts[1], "W2");
    EXPECT_EQ(fixedWire.fields.ranges[0].start, "");
}

TEST(SequenceExpansion, UndoRecordAndListImage)
{
    Expansion e;
    e.state.document.list.appendRow({"old", "1", ""});
    marking_list::takeSnapshot(e.state.document, 1);
    const std::string before = e.state.document.history.listSnapshot();
    e.state.document.fullWidthMode = false;
    e.fields.ranges[0] = span("1", "2");
    e.fields.ranges[1] = span("9", "");  // emptied, but recorded as typed
    e.fields.wireTexts = {"-", ""};
    e.fields.serialFirstPriorityShown = true;
    e.fields.serialFirstPriority = true;
    const GeneratorFields typed = e.fields;
    e.ok();
    // The record keeps the fields as they were typed, including the incomplete range that the OK
    // emptied.
    EXPECT_EQ(e.record.fields, typed);
    EXPECT_EQ(e.record.serialFirstPriorityState, 2);
    // Row 1 already held "old", so the appended rows start at row 2.
    EXPECT_EQ(e.record.startRow, 2);
    EXPECT_EQ(e.record.insertionRow, 0);
    // The snapshot taken before the OK becomes the undo image, and the list image afterwards holds
    // the old row and both new rows.
    EXPECT_EQ(e.state.document.history.undoSnapshot(), before);
    EXPECT_EQ(e.state.document.history.listSnapshot(), "4\r\nold\t1\t\r\n1-\t\t\r\n2-\t\t");
    EXPECT_TRUE(e.state.document.history.generatorUndoVisible());
    EXPECT_TRUE(e.state.document.history.undoEnabled());
    EXPECT_FALSE(e.state.document.history.redoEnabled());
}

TEST(SequenceExpansion, StringInsertModeInsertsAtTheCursor)
{
    Expansion e;
    for (const char* t : {"A", "B", "C"})
        e.state.document.list.appendRow({t, "", ""});
    e.state.document.stringInsertMode = true;
    // Passing true, or a cursor row of 4 (the first free row), gives 0, meaning append; cursor row
    // 2 inside the list gives row 2.
    EXPECT_EQ(generator::insertionRowFor(e.state.document, true, 2), 0);
    EXPECT_EQ(generator::insertionRowFor(e.state.document, false, 4), 0);
    const int row = generator::insertionRowFor(e.state.document, false, 2);
    ASSERT_EQ(row, 2);
    e.fields.ranges[0] = span("1", "3");
    const auto result = e.ok({row, 1});
    // The three new rows go in at row 2 and push B and C down; the next insertion row is 2 + 3 =
    // 5, which is also the record's end row.
    EXPECT_EQ(markingTexts(e.state), (Texts{"A", "1", "2", "3", "B", "C"}));
    EXPECT_EQ(result.nextInsertionRow, 5);
    EXPECT_EQ(e.record.insertionRow, 2);
    EXPECT_EQ(e.record.endRow, 5);
}

TEST(SequenceExpansion, InsertionStopsAtThousandRowsWithoutLosingOne)
{
    Expansion e;
    for (int i = 1; i <= 998; ++i)
        e.state.document.list.appendRow({std::to_string(i), "", ""});
    e.state.document.stringInsertMode = true;
    e.fields.ranges[0] = span("a", "f");
    // With 998 rows only two more fit, so just "a" and "b" go in at rows 10 and 11, and the old
    // row 998 moves to row 1000 without any row being pushed out.
    const auto result = e.ok({10, 1});
    EXPECT_EQ(result.outcome, ExpansionOutcome::ListBecameFull);
    EXPECT_EQ(result.rowsWritten, 2);
    EXPECT_EQ(e.state.document.list.cell(1, 11), "b");
    EXPECT_EQ(e.state.document.list.cell(1, 1000), "998");
    EXPECT_EQ(e.state.document.list.nextFreeRow(), 1001);
}

TEST(SequenceExpansion, ScrollKeepsTheNewRowsInView)
{
    struct Case {
        int rowsBefore;
        int top;
        const char* end;
        int expectedTop;
    };
    // Each case gives the rows already filled, the top row before the OK, the range's end (the
    // start is always 0) and the expected top row.
    const Case cases[] = {
        {0, 1, "5", 1},
        {0, 1, "19", 8},     // rows 0..19: NextFreeRow 21, top 21 - 13
        {980, 967, "20", 986},
        {100, 300, "1", 101},  // the top row was below the list
    };
    for (const auto& c : cases) {
        Expansion e;
        for (int i = 0; i < c.rowsBefore; ++i)
            e.state.document.list.appendRow({"x", "", ""});
        e.fields.ranges[0] = span("0", c.end);
        EXPECT_EQ(e.ok({0, c.top}).topVisibleRow, c.expectedTop) << c.rowsBefore << " " << c.top;
    }
}

// Numbering state is on when the wire text holds both 【 and 】, and off when only the opening mark
// is typed.
TEST(SequenceExpansion, NumberingStateWhenBothMarksAreTyped)
{
    Expansion e;
    e.fields.wireTexts = {sj("【1】"), ""};
    e.fields.wireFixed[0] = true;
    EXPECT_TRUE(e.ok().numberingState);
    Expansion open;
    open.fields.wireTexts = {sj("【1"), ""};
    EXPECT_FALSE(open.ok().numberingState);
}
