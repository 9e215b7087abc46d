#include "blue_panels_fixture.h"

#include "conversion/ui/conversion_commands.h"
#include "conversion/ui/result_sink.h"
#include "conversion/ui/run_buttons.h"
#include "conversion/ui/wait_cursor.h"
#include "support/cp932_literals.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QPushButton>

#include <memory>

namespace {

using conversion::ConversionResult;
using conversion::ui::RunButtons;
using B = RunButtons::Button;

// The orange list as the run sees it: what it was asked to do, in order.
class RecordingSink final : public conversion::ui::ResultSink {
public:
    // Names of the sink calls in the order the run made them, so tests can check that emptying and
    // scrolling come before a copy and that failed runs stop before it.
    std::vector<std::string> calls;
    std::vector<std::string> rows;  // the lines the list holds after the last copy
    // The top row the run passed with its last copy.
    int firstVisibleRow = 0;

    void emptyList() override
    {
        calls.push_back("empty");
        rows.clear();
    }
    void scrollToFirstRow() override { calls.push_back("top"); }
    void takeResult(const ConversionResult& result, int top) override
    {
        calls.push_back("result");
        rows = result.lines;
        firstVisibleRow = top;
    }
    void takeResultAfterUndoAppend(const ConversionResult& result, int top) override
    {
        calls.push_back("undo append");
        rows = result.lines;
        firstVisibleRow = top;
    }
};

// Counts waits and remembers whether a wait is still open, so a test can tell that each run
// restored the cursor even when it failed.
class CountingCursor final : public conversion::ui::WaitCursor {
public:
    bool waiting = false;
    int waits = 0;
    void wait() override
    {
        waiting = true;
        ++waits;
    }
    void restore() override { waiting = false; }
};

class ConversionCommandsTest : public BluePanelsTest {
protected:
    // Buttons sit at y 600 so they do not overlap the panels. Every Window callback writes into a
    // fixture field that tests read later.
    ConversionCommandsTest()
    {
        buttons = new RunButtons(&window);
        buttons->move(0, 600);
        conversion::ui::ConversionCommands::Window w;
        w.parent = &window;
        w.blanksEmptyText = [this] { return blankForEmptyText; };
        w.setSaveAndMarkShown = [this](bool shown) { saveAndMarkShown = shown; };
        w.focusMarking = [this] { ++markingFocused; };
        w.setFullWidthSearchShown = [this](int set, bool shown) {
            // Sets are numbered from 1 and the array from 0.
            fullWidthShown[static_cast<size_t>(set - 1)] = shown;
        };
        w.hintsOn = [this] { return hintsOn; };
        commands = std::make_unique<conversion::ui::ConversionCommands>(
            state, host, dialogs, cursor, sink, *view, *buttons, std::move(w));
    }

    // Column `column` of the sheet, rows from `first`, one text each.
    void fillColumn(int column, int first, const std::vector<std::string>& texts)
    {
        // Cells are keyed by (row, column), so the texts fill successive rows of one column.
        for (size_t i = 0; i < texts.size(); ++i)
            host.activeSheet().cells[{first + static_cast<int>(i), column}] = texts[i];
    }

    // The fields are given as text, just as typed into the boxes. For example, "B", "3", "7", "2"
    // means column B, rows 3 to 7, count 2.
    void singleColumn(int n, const char* column, const char* from, const char* to,
                      const char* count)
    {
        conversion::SettingsSet s;
        s.mode = M::SingleColumn;
        s.column1 = column;
        s.rowStart = from;
        s.rowEnd = to;
        s.count = count;
        set(n)->showSettings(s);
    }

    bool shown(B which) const { return buttons->isShown(which); }

    conversion::ConversionState state;
    RecordingSink sink;
    CountingCursor cursor;
    RunButtons* buttons = nullptr;
    std::unique_ptr<conversion::ui::ConversionCommands> commands;
    bool blankForEmptyText = false;
    bool saveAndMarkShown = false;
    int markingFocused = 0;
    // One flag per set, telling whether its full-width search is shown.
    std::array<bool, 3> fullWidthShown{};
    bool hintsOn = false;
};

TEST_F(ConversionCommandsTest, FirstRunFillsTheListAndOffersSavingAndMarking)
{
    // Column 2 is B, so rows 3 to 7 give five texts. Each list line is the text, a tab, the count
    // and a tab.
    fillColumn(2, 3, {"A-01", "A-02", "A-03", "A-04", "A-05"});
    singleColumn(1, "B", "3", "7", "2");
    ASSERT_TRUE(shown(B::First));
    ASSERT_FALSE(shown(B::New));

    buttons->button(B::First)->click();

    // The finishing message carries the total number of rows, here 5.
    EXPECT_EQ(dialogs.informed,
              QStringList{u("終わりました(マーキングデータ合計5個)\r\n\r\n　　　　　　　(変換結果はオレンジモード)")});
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"empty", "top", "result"}));
    ASSERT_EQ(sink.rows.size(), 5u);
    EXPECT_EQ(sink.rows.front(), "A-01\t2\t");
    EXPECT_EQ(sink.firstVisibleRow, 1);
    EXPECT_FALSE(shown(B::First));
    EXPECT_TRUE(shown(B::New));
    EXPECT_TRUE(shown(B::Append));
    EXPECT_FALSE(shown(B::UndoAppend));
    EXPECT_TRUE(saveAndMarkShown);
    EXPECT_EQ(markingFocused, 1);
    EXPECT_FALSE(cursor.waiting);
    EXPECT_EQ(cursor.waits, 1);
    // After the first run, the New button takes over as the conversion button.
    EXPECT_EQ(buttons->conversionButton(), buttons->button(B::New));
}

TEST_F(ConversionCommandsTest, AppendAndItsUndo)
{
    fillColumn(1, 1, {"a", "b", "c", "d", "e"});
    fillColumn(3, 1, {"x", "y", "z"});
    singleColumn(1, "A", "1", "5", "1");
    commands->convert();
    singleColumn(1, "C", "1", "3", "1");
    buttons->button(B::Append)->click();

    // 5 rows from A1:A5 plus 3 from C1:C3 give 8.
    EXPECT_EQ(state.result.rowCount(), 8);
    EXPECT_EQ(sink.rows.size(), 8u);
    EXPECT_EQ(sink.calls.back(), "result");
    // Only the first run emptied the list, so the count of "empty" calls stays at 1 after the
    // append.
    EXPECT_EQ(std::count(sink.calls.begin(), sink.calls.end(), "empty"), 1);  // an append keeps them
    EXPECT_TRUE(shown(B::UndoAppend));
    EXPECT_EQ(dialogs.informed.back(),
              u("終わりました(マーキングデータ合計8個)\r\n\r\n　　　　　　　(変換結果はオレンジモード)"));

    buttons->button(B::UndoAppend)->click();
    EXPECT_EQ(state.result.rowCount(), 5);
    EXPECT_EQ(sink.calls.back(), "undo append");
    // Undo returns the result to the first run's five rows, ending with "e".
    EXPECT_EQ(sink.rows.back(), "e\t1\t");
    EXPECT_FALSE(shown(B::UndoAppend));
    EXPECT_TRUE(shown(B::Append));

    // A new run takes the undo button away at once.
    buttons->button(B::Append)->click();
    ASSERT_TRUE(shown(B::UndoAppend));
    commands->convertNew();
    EXPECT_FALSE(shown(B::UndoAppend));
    // A new run drops the earlier rows and keeps only the 3 rows the set now names.
    EXPECT_EQ(state.result.rowCount(), 3);
}

TEST_F(ConversionCommandsTest, StopsAtAThousandRows)
{
    std::vector<std::string> texts;
    for (int i = 1; i <= 1200; ++i)
        texts.push_back(std::to_string(i));
    fillColumn(1, 1, texts);
    singleColumn(1, "A", "1", "1200", "1");
    // 1200 source rows exceed the cap, so the run stops and shows its own message instead of the
    // usual finishing one.
    commands->convert();

    EXPECT_EQ(dialogs.informed, QStringList{u("マーキングデータが1000個になりました")});
    EXPECT_EQ(sink.rows.size(), 1000u);
    EXPECT_EQ(sink.firstVisibleRow, 986);
    // With the cap reached, no append is offered, but a new run still is.
    EXPECT_FALSE(shown(B::Append));
    EXPECT_TRUE(shown(B::New));
    EXPECT_TRUE(saveAndMarkShown);
}

TEST_F(ConversionCommandsTest, RowEndBelowRowStartFinishesWithNothing)
{
    // Rows 7 to 3 select nothing. The run still finishes normally with a total of 0 and copies an
    // empty result.
    singleColumn(1, "A", "7", "3", "1");
    commands->convert();
    EXPECT_EQ(dialogs.informed,
              QStringList{u("終わりました(マーキングデータ合計0個)\r\n\r\n　　　　　　　(変換結果はオレンジモード)")});
    EXPECT_TRUE(saveAndMarkShown);
    EXPECT_EQ(sink.calls.back(), "result");
}

TEST_F(ConversionCommandsTest, ASetThatCannotRunStopsBeforeTheList)
{
    fillColumn(1, 1, {"a", "b"});
    singleColumn(1, "A", "1", "2", "1");
    set(1)->nextSetSwitch()->click();
    ASSERT_EQ(view->setsInUse(), 2);

    const struct {
        const char* column1;
        const char* rowStart;
        const char* message;  // none for a column no box reaches
        // The box of set 2 that should hold the focus after the run refuses the set.
        F box;
    } cases[] = {
        {"", "1", "未入力箇所があります", F::Column1},
        {"A", "1X", "入力が正しくありません", F::RowStart},
        {"CW", "1", nullptr, F::Column1},
    };
    for (const auto& c : cases) {
        dialogs.informed.clear();
        sink.calls.clear();
        // Starting each case from true shows that the refusal hides saving and marking again.
        saveAndMarkShown = true;
        conversion::SettingsSet s;
        s.column1 = c.column1;
        s.rowStart = c.rowStart;
        s.rowEnd = "2";
        s.count = "B";
        set(2)->showSettings(s);
        // The focus starts in set 1, so the later check shows it moved to set 2's offending box.
        focus(1, F::RowEnd);

        commands->convertNew();

        EXPECT_EQ(dialogs.informed, c.message ? QStringList{u(c.message)} : QStringList{})
            << c.column1;
        // Set 1 is read before set 2 is refused, so its two rows remain in the result, although
        // the list receives nothing.
        EXPECT_EQ(state.result.rowCount(), 2) << "set 1's rows stay in the result";
        EXPECT_EQ(sink.calls, (std::vector<std::string>{"empty", "top"})) << c.column1;
        EXPECT_FALSE(saveAndMarkShown);
        EXPECT_TRUE(shown(B::First));
        EXPECT_TRUE(box(2, c.box)->hasFocus()) << c.column1;
        EXPECT_FALSE(cursor.waiting);
    }
}

TEST_F(ConversionCommandsTest, NoSpreadsheetOrABusyOneChangesNothing)
{
    fillColumn(1, 1, {"a"});
    singleColumn(1, "A", "1", "1", "1");
    commands->convert();
    const auto before = state.result.lines;
    sink.calls.clear();
    dialogs.informed.clear();

    host.visible = false;
    // A hidden spreadsheet gives one message. A busy one gives a message for each of the two later
    // commands, and none of them touches the list or the result.
    commands->convertNew();
    host.visible = true;
    host.busy = true;
    commands->convertAppend();
    commands->convert();

    EXPECT_EQ(dialogs.informed,
              (QStringList{u("エクセルファイルを開いてください"),
                           u("エクセルが編集中です(またはエクセルシートがその他のウィンドウに隠れています)"),
                           u("エクセルが編集中です(またはエクセルシートがその他のウィンドウに隠れています)")}));
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_EQ(state.result.lines, before);
    EXPECT_TRUE(saveAndMarkShown);
    EXPECT_FALSE(cursor.waiting);
}

TEST_F(ConversionCommandsTest, SpreadsheetFailingMidRunKeepsTheRowsReadAndSkipsTheFinish)
{
    fillColumn(1, 1, {"a", "b", "c"});
    fillColumn(3, 1, {"x"});
    singleColumn(1, "A", "1", "3", "1");
    set(1)->nextSetSwitch()->click();
    singleColumn(2, "C", "1", "1", "1");
    // The sheet's first access and set 1's read succeed, and set 2's read fails.
    host.failAfter = 2;  // the first look and set 1's block pass, set 2's block fails

    commands->convert();

    EXPECT_EQ(dialogs.informed,
              QStringList{u("エクセルが編集中です(またはエクセルシートがその他のウィンドウに隠れています)")});
    // Set 1's three rows stay in the result. The list is emptied but never filled, and the
    // finishing steps (marking focus, save and mark) do not run.
    EXPECT_EQ(state.result.rowCount(), 3);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"empty", "top"}));
    EXPECT_FALSE(saveAndMarkShown);
    EXPECT_EQ(markingFocused, 0);
    EXPECT_TRUE(shown(B::First));
    EXPECT_FALSE(cursor.waiting);
}

TEST_F(ConversionCommandsTest, AnAppendFailingMidRunLeavesTheListAsTheLastRunLeftIt)
{
    fillColumn(1, 1, {"a", "b", "c"});
    singleColumn(1, "A", "1", "2", "1");
    commands->convert();
    ASSERT_EQ(sink.rows, (std::vector<std::string>{"a\t1\t", "b\t1\t"}));
    set(1)->nextSetSwitch()->click();
    singleColumn(2, "A", "3", "3", "1");
    sink.calls.clear();
    dialogs.informed.clear();
    host.failAfter = 2;  // the first look and set 1's block pass, set 2's block fails

    buttons->button(B::Append)->click();

    EXPECT_EQ(dialogs.informed,
              QStringList{u("エクセルが編集中です(またはエクセルシートがその他のウィンドウに隠れています)")});
    // An append does not empty the list, so on failure it only scrolled, and the list still shows
    // the first run's two rows.
    EXPECT_EQ(sink.calls, std::vector<std::string>{"top"}) << "nothing emptied, nothing copied";
    EXPECT_EQ(sink.rows, (std::vector<std::string>{"a\t1\t", "b\t1\t"}));
    // The result grew by set 1's two rows before set 2 failed, giving 2 + 2 = 4, while the list
    // still shows 2.
    EXPECT_EQ(state.result.rowCount(), 4) << "set 1's rows are kept in the result";
    EXPECT_FALSE(shown(B::UndoAppend));
    EXPECT_FALSE(saveAndMarkShown);
    EXPECT_FALSE(cursor.waiting);
}

TEST_F(ConversionCommandsTest, FullWidthRowsShowTheirSetsSearch)
{
    // sj turns the literal into the sheet's encoding, so A2 holds full-width text.
    fillColumn(1, 1, {"A", sj("盤1")});
    fillColumn(2, 1, {"1", "1"});
    conversion::SettingsSet s;
    s.column1 = "A";
    s.rowStart = "1";
    s.rowEnd = "2";
    s.count = "B";
    set(1)->showSettings(s);
    fullWidthShown = {true, true, true};

    commands->convert();

    // Only set 1 produced full-width rows, so the flags that were set to true for sets 2 and 3 are
    // cleared.
    EXPECT_EQ(fullWidthShown, (std::array<bool, 3>{true, false, false}));
    EXPECT_TRUE(state.resultFullWidth);
}

TEST_F(ConversionCommandsTest, EmptyWireTextBecomesABlankWhenTheTableAsksForIt)
{
    fillColumn(2, 1, {"3"});
    conversion::SettingsSet s;
    s.column1 = "A";
    s.rowStart = "1";
    s.rowEnd = "1";
    s.count = "B";
    set(1)->showSettings(s);
    blankForEmptyText = true;
    commands->convert();
    // A1 is empty, and with blanking asked for it becomes a single space before the count 3 from
    // column B.
    EXPECT_EQ(sink.rows, std::vector<std::string>{" \t3\t"});
}

TEST_F(ConversionCommandsTest, EnterPastTheLastBoxReachesTheConversionButtonAndPressesIt)
{
    fillColumn(1, 1, {"a"});
    singleColumn(1, "A", "1", "1", "1");
    focus(1, F::Count);
    // Set 1 is in SingleColumn, so Count is its last shown box. Enter there moves the focus to the
    // conversion button, and a second Enter presses it.
    key(Qt::Key_Return);
    EXPECT_TRUE(buttons->button(B::First)->hasFocus());
    key(Qt::Key_Return);
    EXPECT_EQ(state.result.rowCount(), 1);
    EXPECT_EQ(markingFocused, 1);

    focus(1, F::Count);
    key(Qt::Key_Return);
    // After a run, the conversion button is the New button, so Enter reaches that one instead.
    EXPECT_TRUE(buttons->button(B::New)->hasFocus());  // "CTK 変換" is gone after a run
}

TEST_F(ConversionCommandsTest, AppendButtonNamesTheRowsSoFarAsThePointerEnters)
{
    fillColumn(1, 1, {"a", "b"});
    singleColumn(1, "A", "1", "2", "1");
    commands->convert();
    QPushButton* append = buttons->button(B::Append);
    // Right after the run, the button carries its fixed hint.
    EXPECT_EQ(append->toolTip(),
              u("前回変換したデータに追加変換します（１０００行（全角文字が含まれる場合は１００行）まで変換できます）"));

    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(append, &enter);
    // As the pointer enters with hints off, the tip becomes the running total, here 2 rows.
    EXPECT_EQ(append->toolTip(), u("マーキングデータ合計2個変換済"));
    hintsOn = true;
    QApplication::sendEvent(append, &enter);
    // With hints on, entering shows a hint text that differs from the one the run set.
    EXPECT_EQ(append->toolTip(), u("前回変換したデータに追加変換します（１０００行まで変換できます）"));
}

}  // namespace
