/*
 * Tests ListCommands against plain fakes: scripted dialog answers, a clipboard held in a QString,
 * and a grid that only records its selection and top row. Each test sets the selection in FakeGrid
 * and calls a command. It then checks the document's rows, the questions and messages shown, the
 * clipboard text and the signals emitted.
 */
#include "support/ui/scripted_dialogs.h"
#include "marking_list/ui/list_commands.h"

#include "marking_list/list_document.h"
#include "marking_list/ui/list_messages.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "support/cp932_literals.h"
#include "support/list_builder.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>

namespace {

using marking_list::CellRange;
using marking_list::ui::ListCommands;
using Answer = platform::Dialogs::Answer;
using Texts = std::vector<std::string>;

// Turns UTF-8 literals into QString for comparing messages and clipboard text.
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

using testing_support::ScriptedDialogs;

class MemoryClipboard final : public platform::Clipboard {
public:
    QString content;
    // An empty string counts as no text.
    bool hasText() const override { return !content.isEmpty(); }
    QString text() const override { return content; }
    void setText(const QString& text) override { content = text; }
    void clear() override { content.clear(); }
};

class FakeGrid final : public marking_list::ui::GridAccess {
public:
    // CellRange in left, top, right, bottom order; the selection is a single cell at row 1 until a
    // test sets it.
    CellRange selected{1, 1, 1, 1};
    int top = 1;
    CellRange selection() const override { return selected; }
    int topVisibleRow() const override { return top; }
    void setTopVisibleRow(int row) override { top = row; }
    void select(const CellRange& range) override { selected = range; }
};

class ListCommandsTest : public ::testing::Test {
protected:
    marking_list::ListDocument document;
    ScriptedDialogs dialogs;
    MemoryClipboard clipboard;
    FakeGrid grid;
    ListCommands commands{document, dialogs, clipboard, grid, nullptr};

    Texts markingTexts() const
    {
        Texts texts;
        for (int r = 1; r < document.list.nextFreeRow(); ++r)
            texts.push_back(document.list.cell(1, r));
        return texts;
    }
    void fill(int rows) { testing_support::fillNumbered(document.list, rows); }
};

}  // namespace

TEST_F(ListCommandsTest, DeleteAllAsksAndOnlyYesDeletes)
{
    fill(3);
    QSignalSpy back(&commands, &ListCommands::backToGenerator);
    QSignalSpy emptied(&commands, &ListCommands::listEmptied);
    dialogs.answers = {Answer::Cancel, Answer::Yes};

    // The Cancel answer keeps all rows, yet backToGenerator is still emitted.
    commands.deleteAll();
    EXPECT_EQ(dialogs.asked, QStringList{u("グリッド内の文字列を\r\nすべて削除しますか？")});
    EXPECT_EQ(document.list.rowCount(), 3);
    EXPECT_EQ(back.count(), 1);

    // Yes empties the list, emitting listEmptied once and backToGenerator again.
    commands.deleteAll();
    EXPECT_TRUE(document.list.isEmpty());
    EXPECT_EQ(emptied.count(), 1);
    EXPECT_EQ(back.count(), 2);

    commands.deleteAll();  // an empty list is not asked about
    EXPECT_EQ(dialogs.asked.size(), 2);
}

TEST_F(ListCommandsTest, CopyAndCutPutTheListFormatOnTheClipboard)
{
    document.list.appendRow({sj("盤-1"), "2", ""});
    document.list.appendRow({"B", "3", "F"});
    grid.selected = {1, 1, 2, 2};
    commands.copy();
    // Only columns 1 to 2 of rows 1 and 2 are copied, each row ended by CR LF. The CP932 cell
    // comes back as its Unicode text.
    EXPECT_EQ(clipboard.content, u("盤-1\t2\r\nB\t3\r\n"));
    grid.selected = {2, 2, 3, 2};
    commands.cut();
    // Cut copies columns 2 to 3 of row 2 and empties them, leaving the marking text.
    EXPECT_EQ(clipboard.content, u("3\tF\r\n"));
    EXPECT_EQ(document.list.row(2), (Texts{"B", "", ""}));
}

TEST_F(ListCommandsTest, PasteAsksInsertOrOverwrite)
{
    fill(2);
    grid.selected = {1, 2, 1, 2};
    clipboard.content = u("端子A\t1\nB\t2\n");  // line ends of this desktop's programs
    dialogs.answers = {Answer::Yes};
    commands.paste();
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(dialogs.asked[0], u("選択されているセル位置に挿入しますか？\r\n（\"いいえ\"を選択すると上書きされます）"));
    // Yes inserts the two lines at row 2, pushing the old row 2 down behind them.
    EXPECT_EQ(markingTexts(), (Texts{"1", sj("端子A"), "B", "2"}));

    dialogs.answers = {Answer::No};
    clipboard.content = u("X\r\n");
    // No overwrites from the still-selected row 2, so only that row's marking text changes.
    commands.paste();
    EXPECT_EQ(markingTexts(), (Texts{"1", "X", "B", "2"}));
}

TEST_F(ListCommandsTest, PastePastTheLimitAsksAgain)
{
    fill(995);
    QString ten;
    for (int i = 0; i < 10; ++i)
        ten += u("L\r\n");
    clipboard.content = ten;

    // Inserting at row 1 would grow 995 rows past 1000, so a second question names the row count;
    // answering No cancels the paste.
    dialogs.answers = {Answer::Yes, Answer::No};
    commands.paste();
    ASSERT_EQ(dialogs.asked.size(), 2);
    EXPECT_EQ(dialogs.asked[1], u("グリッドに995行あります。\r\n貼り付け後が1000行を超えた部分はカットされます。\r\nよろしいですか？"));
    EXPECT_EQ(document.list.cell(1, 1), "1");

    dialogs.answers = {Answer::No, Answer::Yes};
    // Overwriting from row 995 with 10 lines would reach row 1004. After Yes, the lines past row
    // 1000 are dropped, so row 1000 is filled and the first free row is 1001. The asked list keeps
    // growing across pastes.
    grid.selected = {1, 995, 1, 995};
    commands.paste();
    EXPECT_EQ(dialogs.asked[3], u("貼り付ける文字列が10行あります。\r\n貼り付け後が1000行を超えた部分はカットされます。\r\nよろしいですか？"));
    EXPECT_EQ(document.list.nextFreeRow(), 1001);
    EXPECT_EQ(document.list.cell(1, 1000), "L");
}

TEST_F(ListCommandsTest, PasteRefusesTextTheMarkingDataCannotHold)
{
    fill(1);
    // The emoji has no CP932 form, so paste shows a message before asking anything and changes
    // nothing.
    clipboard.content = u("A\U0001F600\r\n");
    commands.paste();
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(dialogs.informed, QStringList{marking_list::ui::messages::clipboardNotCp932()});
    EXPECT_EQ(markingTexts(), Texts{"1"});
    EXPECT_FALSE(document.history.undoEnabled());
}

TEST_F(ListCommandsTest, InsertRowsIntoAFullListIsRefusedWithAMessage)
{
    fill(1000);
    // A full list refuses an insert at row 3 with a message and keeps row 1000 as it was.
    grid.selected = {1, 3, 1, 3};
    commands.insertRows();
    EXPECT_EQ(dialogs.informed, QStringList{marking_list::ui::messages::insertRowsWouldOverflow()});
    EXPECT_EQ(document.list.cell(1, 1000), "1000");
}

TEST_F(ListCommandsTest, UndoPrefersTheGeneratorsOwnUndo)
{
    fill(2);
    QSignalSpy generatorUndo(&commands, &ListCommands::generatorUndoRequested);
    document.history.generatorInput(document.list.snapshot(3));
    // While the generator's undo is shown, undo only emits generatorUndoRequested and leaves the
    // rows alone.
    commands.undo();
    EXPECT_EQ(generatorUndo.count(), 1);
    EXPECT_EQ(document.list.rowCount(), 2);

    // With it hidden, undo and redo work on the list. Undo also selects row 2, the row selected
    // before the reverse.
    document.history.hideGeneratorUndo();
    grid.selected = {1, 2, 1, 2};
    commands.reverse();
    EXPECT_EQ(markingTexts(), (Texts{"2", "1"}));
    commands.undo();
    EXPECT_EQ(markingTexts(), (Texts{"1", "2"}));
    EXPECT_EQ(grid.selected.top, 2);
    commands.redo();
    EXPECT_EQ(markingTexts(), (Texts{"2", "1"}));
}

TEST_F(ListCommandsTest, StringInsertModeSignalsOnlyChanges)
{
    fill(1);
    QSignalSpy changed(&commands, &ListCommands::stringInsertModeChanged);
    commands.setStringInsertMode(true);
    commands.setStringInsertMode(true);
    commands.setStringInsertMode(false);
    // There are two emissions, one per actual change, each carrying the new state.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_TRUE(changed[0][0].toBool());
    EXPECT_FALSE(changed[1][0].toBool());
}
