/*
 * Drives the marking grid through a real ListPanel built on a ListDocument, and checks the view,
 * its editor, its headers and its menus against changes made to the document's list. Each test
 * changes document.list or the history directly and then reads back the grid's model, header or
 * painted pixels, because the grid follows the list rather than holding data of its own. Cells are
 * addressed two ways: grid->model()->index takes a row and a column counted from 0, while
 * document.list.cell and row count from 1 and cell takes the column first. Tests that open
 * editors, paint or click must show the panel first.
 */
#include "marking_list/ui/cell_delegate.h"
#include "marking_list/ui/grid_menu.h"
#include "marking_list/ui/list_panel.h"
#include "marking_list/ui/marking_grid.h"
#include "marking_list/ui/marking_list_model.h"
#include "support/cp932_literals.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using marking_list::CountBoxMode;
using marking_list::ui::GridMenu;
using marking_list::ui::ListPanel;
using marking_list::ui::MarkingGrid;

namespace {

// Members initialize in declaration order, so document exists before panel takes it, and grid is
// read from a panel that is already built.
class MarkingGridTest : public ::testing::Test {
protected:
    marking_list::ListDocument document;
    ListPanel panel{document};
    MarkingGrid* grid = panel.grid();

    // A fixed size keeps visual rects and visible rows the same between runs; the scrolling test
    // enlarges it.
    void SetUp() override { panel.resize(420, 500); }

    // Appends one row per text with a count of "1" and an empty third cell, so the number of
    // filled rows equals the number of texts.
    void fill(std::initializer_list<const char*> texts)
    {
        for (const char* t : texts)
            document.list.appendRow({t, "1", ""});
    }
    QString header(int column) const
    {
        return grid->model()->headerData(column, Qt::Horizontal).toString();
    }
};

// Fatal mode aborts at the first broken model rule the tester sees, so the layout switch, the
// five-cell append and the removal must each emit consistent signals. The row count stays at 1000
// although only two rows hold data, and the vertical header numbers rows from 1.
TEST_F(MarkingGridTest, ModelPassesTheItemModelTesterThroughEdits)
{
    QAbstractItemModelTester tester(grid->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    fill({"A", "B"});
    document.list.setLayout(CountBoxMode::ThreeBox);
    document.list.appendRow({"C", "1", "2", "3", "F"});
    document.list.removeRows(1, 1);
    EXPECT_EQ(grid->model()->columnCount(), 5);
    EXPECT_EQ(grid->model()->rowCount(), 1000);
    EXPECT_EQ(grid->model()->headerData(999, Qt::Vertical).toString(), QStringLiteral("1000"));
}

TEST_F(MarkingGridTest, LayoutsHaveTheirWidthsAndHeaders)
{
    struct Case {
        CountBoxMode mode;
        QList<int> widths;
        QStringList headers;
    };
    const Case cases[] = {
        {CountBoxMode::OneBox, {205, 40, 97},
         {QStringLiteral("　　  　マーキングデータ"), QStringLiteral("個数"),
          QStringLiteral("ナンバーリング")}},
        {CountBoxMode::ThreeBox, {160, 40, 40, 40, 60},
         {QStringLiteral("　　 マーキングデータ"), QStringLiteral(" 1.25"), QStringLiteral(" 2.0"),
          QStringLiteral(" 5.5"), QStringLiteral("ナンバー")}},
        {CountBoxMode::Text, {205, 135},
         {QStringLiteral("　　  　マーキングデータ"), QStringLiteral("        文字列")}},
    };
    // The row number column has one width in every layout, so it is checked once, before the loop
    // switches layouts.
    EXPECT_EQ(grid->verticalHeader()->width(), 35);
    for (const Case& c : cases) {
        // The mode's number labels any failure with the pass of the loop it came from.
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Switching the layout replaces the columns, and the grid is expected to set each column's
        // width and header text in response.
        document.list.setLayout(c.mode);
        ASSERT_EQ(grid->model()->columnCount(), c.headers.size());
        for (int i = 0; i < c.headers.size(); ++i) {
            EXPECT_EQ(grid->columnWidth(i), c.widths.at(i));
            EXPECT_EQ(header(i), c.headers.at(i));
        }
    }
}

TEST_F(MarkingGridTest, EditorDropsWhatTheCellDoesNotTake)
{
    struct Case {
        CountBoxMode mode;
        int column;
        QString typed;
        bool kept;
    };
    // Columns here count from 1. In OneBox, column 3 takes "F" but not "G", and column 2 refuses a
    // letter. In ThreeBox, column 5 takes "F" and column 2 refuses it. Column 1 takes any
    // character with a CP932 form, and in Text mode column 2 takes "G".
    const Case cases[] = {
        {CountBoxMode::OneBox, 3, QStringLiteral("G"), false},
        {CountBoxMode::OneBox, 3, QStringLiteral("F"), true},
        {CountBoxMode::OneBox, 2, QStringLiteral("F"), false},
        {CountBoxMode::ThreeBox, 2, QStringLiteral("F"), false},
        {CountBoxMode::ThreeBox, 5, QStringLiteral("F"), true},
        {CountBoxMode::OneBox, 1, QStringLiteral("線"), true},
        {CountBoxMode::OneBox, 1, QStringLiteral("한"), false},  // no CP932 form
        {CountBoxMode::Text, 2, QStringLiteral("G"), true},
    };
    // Editing needs the document in Edit mode and the edit triggers refreshed from it, otherwise
    // edit() opens no editor.
    document.gridMode = marking_list::GridMode::Edit;
    grid->refreshEditTriggers();
    panel.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " in column " + std::to_string(c.column));
        document.list.setLayout(c.mode);
        const QModelIndex cell = grid->model()->index(0, c.column - 1);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        // A delegate's editor is usually a plain child of the view rather than an index widget,
        // hence the findChild fallback.
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
        if (editor == nullptr)
            editor = grid->findChild<QLineEdit*>();
        // Stops the test before typing into nothing if edit() opened no editor.
        ASSERT_NE(editor, nullptr);
        // Key_unknown with a text delivers the character as committed text, the way an input
        // method would, which keyClicks cannot do for a character such as "線".
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, c.typed, Qt::NoModifier);
        EXPECT_EQ(editor->text(), c.kept ? c.typed : QString());
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();  // the view commits Enter queued
        // The list stores CP932 bytes, so a kept character is compared only after text::toCp932
        // converts it.
        EXPECT_EQ(document.list.cell(c.column, 1), c.kept ? *text::toCp932(c.typed.toStdString())
                                                       : std::string());
        // Clearing puts the next case's target back into an empty row 1.
        document.list.clear();
    }
}

TEST_F(MarkingGridTest, EditorTurnsPastedTabsIntoBlanksAndDropsLineEnds)
{
    document.gridMode = marking_list::GridMode::Edit;
    grid->refreshEditTriggers();
    panel.show();
    const QModelIndex cell = grid->model()->index(0, 0);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    auto* editor = grid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // QLineEdit::insert takes the whole string in one step, as a paste does, so the tab and the CR
    // LF reach the editor together with the ordinary text.
    editor->insert(QStringLiteral("X\tY\r\nZ"));  // what a paste inserts
    EXPECT_EQ(editor->text(), QStringLiteral("X YZ"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(document.list.cell(1, 1), "X YZ");
}

TEST_F(MarkingGridTest, DraggingARowNumberMovesTheRowAndKeepsAnUndoPoint)
{
    fill({"R1", "R2", "R3", "R4", "R5"});
    // The image recorded here is the "before" image that the move is expected to keep as its undo
    // point.
    document.history.takeSnapshot(document.list.snapshot(1));
    const std::string before = document.history.listSnapshot();
    QSignalSpy hidden(&panel, &ListPanel::generatorUndoHidden);

    // moveSection takes visual positions counted from 0, so position 4 is row 5 and position 1 is
    // row 2. The grid is expected to move the data inside the list and put the header sections
    // back in order, so the row numbers keep reading 1, 2, 3.
    grid->verticalHeader()->moveSection(4, 1);  // row 5 above row 2

    EXPECT_EQ(document.list.row(2).front(), "R5");
    EXPECT_EQ(document.list.row(3).front(), "R2");
    EXPECT_EQ(grid->verticalHeader()->logicalIndex(1), 1);  // numbers still 1, 2, 3 ...
    EXPECT_EQ(grid->model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
    EXPECT_EQ(document.history.undoSnapshot(), before);
    // Moving a row offers undo, withdraws redo and emits generatorUndoHidden exactly once.
    EXPECT_TRUE(panel.gridMenu().isWanted(GridMenu::Item::Undo));
    EXPECT_FALSE(panel.gridMenu().isWanted(GridMenu::Item::Redo));
    EXPECT_EQ(hidden.count(), 1);

    document.list.restoreSnapshot(document.history.undoSnapshot());  // what "元に戻す" restores
    EXPECT_EQ(document.list.row(2).front(), "R2");
    EXPECT_EQ(document.list.row(5).front(), "R5");
}

TEST_F(MarkingGridTest, FullWidthTextTurnsTheGridLightYellow)
{
    panel.show();
    // Model index (5, 1) is row 6, column 2, which stays empty through every step, so its pixel
    // shows only the grid's background.
    const QPoint emptyCell = grid->visualRect(grid->model()->index(5, 1)).center();
    auto colourAt = [&] { return grid->viewport()->grab().toImage().pixelColor(emptyCell); };
    EXPECT_EQ(colourAt(), QColor(Qt::white));

    // One full-width cell sets fullWidthMode. The processEvents calls let the repaint happen
    // before the viewport is grabbed.
    document.list.appendRow({sj("制御盤"), "1", ""});
    QApplication::processEvents();
    EXPECT_TRUE(document.fullWidthMode);
    EXPECT_EQ(colourAt(), QColor(255, 255, 202));

    document.list.clear();
    QApplication::processEvents();
    EXPECT_FALSE(document.fullWidthMode);
    EXPECT_EQ(colourAt(), QColor(Qt::white));
}

TEST_F(MarkingGridTest, FillingAThousandRowsChangesTheViewOnce)
{
    QSignalSpy changed(grid->model(), &QAbstractItemModel::dataChanged);
    {
        // Appends inside the Batch scope are held back, and leaving the scope sends one
        // dataChanged for all 1000 rows. A thousand rows is the list's limit, so isFull turns
        // true.
        marking_list::MarkingList::Batch batch(document.list);
        for (int i = 1; i <= 1000; ++i)
            document.list.appendRow({std::to_string(i), "1", ""});
    }
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(document.list.isFull());
}

TEST_F(MarkingGridTest, AppendScrollsTheNewRowIntoSight)
{
    struct Case {
        int top;          // top visible row before
        int oldNextFree;  // NextFreeRow before the append
        int expectedTop;
    };
    // The cases expect the top row to become oldNextFree when that row is above the view, to
    // become oldNextFree - 12 when that is below the current top, and to stay otherwise. For
    // example, 40 - 12 = 28 becomes the top, while 35 - 12 = 23 lies above a top of 30, so 30
    // stays.
    const Case cases[] = {
        {1, 5, 1},      // near the top: no scrolling
        {1, 13, 1},     // new row 14 puts row 13 - 12 = 1 on top: where it is
        {1, 40, 28},    // far below the view: old - 12 on top
        {30, 35, 30},   // within the dozen rows below the top: stays
        {50, 10, 10},   // above the view: the new row comes to the top
    };
    panel.resize(420, 900);  // room for more rows than any case needs
    panel.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldNextFree);
        grid->setTopVisibleRow(c.top);
        // The assert stops a case whose starting position could not be set, so a wrong start is
        // not mistaken for a wrong scroll.
        ASSERT_EQ(grid->topVisibleRow(), c.top);
        grid->scrollAfterAppend(c.oldNextFree);
        EXPECT_EQ(grid->topVisibleRow(), c.expectedTop);
    }
}

TEST_F(MarkingGridTest, RowCursorFollowsNextFreeRowUntilTheMouseIsUsed)
{
    panel.show();
    fill({"A", "B", "C"});
    // The timer is started so that the later mouse press has something to stop; calling
    // rowCursorTick directly avoids waiting for the timer to fire.
    grid->rowCursorTimer().start();
    grid->rowCursorTick();
    // Three filled rows make the next free row row 4, which is model row 3 in the first column.
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(3, 0));

    const QPoint cell = grid->visualRect(grid->model()->index(0, 1)).center();
    // A press in a cell stops the row cursor and selects that cell's row, row 1 counted from 1.
    // Because the cell holds "1", the press also makes Copy wanted.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_FALSE(grid->rowCursorTimer().isActive());
    EXPECT_EQ(grid->selectionTopRow(), 1);
    EXPECT_TRUE(panel.gridMenu().isWanted(GridMenu::Item::Copy));  // "1" is text
}

TEST_F(MarkingGridTest, RowNumberPressSelectsTheRowAndReleaseItsFirstCell)
{
    document.list.setLayout(CountBoxMode::ThreeBox);
    panel.show();
    fill({"A", "B"});
    // x = 10 lands inside the row number column, and 5 pixels below the top of section 1 lands on
    // row 2's number.
    const QPoint number(10, grid->verticalHeader()->sectionViewportPosition(1) + 5);
    QTest::mousePress(grid->verticalHeader()->viewport(), Qt::LeftButton, {}, number);
    QModelIndexList selected = grid->selectionModel()->selectedIndexes();
    EXPECT_EQ(selected.size(), 3);  // columns 1 to 3 of row 2
    QTest::mouseRelease(grid->verticalHeader()->viewport(), Qt::LeftButton, {}, number);
    selected = grid->selectionModel()->selectedIndexes();
    EXPECT_EQ(selected, QModelIndexList{grid->model()->index(1, 0)});
}

TEST_F(MarkingGridTest, RightPressOffersRowCommandsOnlyWithRows)
{
    panel.show();
    const QPoint cell = grid->visualRect(grid->model()->index(0, 0)).center();
    // With an empty list no row command is wanted; once one row exists, both delete and insert
    // are.
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, cell);
    EXPECT_FALSE(panel.gridMenu().isWanted(GridMenu::Item::DeleteRows));
    fill({"A"});
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, cell);
    EXPECT_TRUE(panel.gridMenu().isWanted(GridMenu::Item::DeleteRows));
    EXPECT_TRUE(panel.gridMenu().isWanted(GridMenu::Item::InsertRows));
    // Not bound yet: wanted, but the item stands disabled.
    EXPECT_FALSE(panel.gridMenu().action(GridMenu::Item::DeleteRows)->isEnabled());
}

}  // namespace
