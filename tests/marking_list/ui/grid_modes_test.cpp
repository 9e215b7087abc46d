/*
 * Drives GridModes inside a real window: the marking grid of a ListPanel with its menu, the text
 * operations and line-break panels, a transfer widget, a generator field and a half-width button.
 * Tests switch modes with F2, F3 or startMode, click into cells at character offsets and type into
 * the grid's editor. They then check gridMode, the cells, the header title and colour, the cursor
 * and which panels are shown. A click only takes effect after markerTick, and an editor's Enter
 * only after pending events run, so the helpers do both. The timed state refresh is called by hand
 * through refresh.
 */
#include "marking_list/control_states.h"
#include "marking_list/list_undo.h"
#include "marking_list/ui/grid_menu.h"
#include "marking_list/ui/grid_modes.h"
#include "marking_list/ui/line_break_panel.h"
#include "marking_list/ui/list_panel.h"
#include "marking_list/ui/marking_grid.h"
#include "marking_list/ui/operation_field.h"
#include "marking_list/ui/text_operations_panel.h"
#include "support/cp932_literals.h"
#include "support/ui/scripted_dialogs.h"
#include "text/ui/qt_text.h"
#include "support/list_builder.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using marking_list::GridMode;
using marking_list::ui::GridModes;
using marking_list::ui::TextOperationsPanel;

namespace {

// The grid with its menu, the two mode panels, a stand-in for the transfer panel and a
// generator field, in one shown and active window.
class GridModesTest : public ::testing::Test {
protected:
    // The document is declared before window, so it outlives every widget that refers to it. modes
    // is declared last and destroyed first.
    marking_list::ListDocument document;
    testing_support::ScriptedDialogs dialogs;
    QWidget window;
    // Every widget is parented to window, which deletes them; grid belongs to the list panel.
    marking_list::ui::ListPanel* listPanel = new marking_list::ui::ListPanel(document, &window);
    marking_list::ui::MarkingGrid* grid = listPanel->grid();
    TextOperationsPanel* textPanel = new TextOperationsPanel(&window);
    marking_list::ui::LineBreakPanel* lineBreakPanel = new marking_list::ui::LineBreakPanel(&window);
    QWidget* transfer = new QWidget(&window);
    QWidget* generator = new QWidget(&window);
    // The field sits inside generator, so focusing it means the focus enters the generator.
    QLineEdit* wireText = new QLineEdit(generator);
    QPushButton* halfWidth = new QPushButton(QStringLiteral("半角変換"), &window);
    std::unique_ptr<GridModes> modes;
    // Counts the calls of the back-to-generator callback.
    int backToGenerator = 0;

    void SetUp() override
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(listPanel, 1);
        auto* side = new QVBoxLayout;
        for (QWidget* w : {generator, static_cast<QWidget*>(textPanel), static_cast<QWidget*>(lineBreakPanel), transfer,
                           static_cast<QWidget*>(halfWidth)})
            side->addWidget(w);
        layout->addLayout(side);
        window.resize(900, 600);
        // Parts hands GridModes the widgets it shows, hides and recolours for each mode.
        GridModes::Parts parts;
        parts.grid = grid;
        parts.menu = &listPanel->gridMenu();
        parts.textPanel = textPanel;
        parts.lineBreakPanel = lineBreakPanel;
        parts.transferPanel = transfer;
        parts.halfWidthButton = halfWidth;
        parts.generator = generator;
        modes = std::make_unique<GridModes>(document, dialogs, parts);
        // The callback records the call and moves the focus into the generator field.
        modes->setBackToGenerator([this] {
            ++backToGenerator;
            wireText->setFocus();
        });
        // The window is shown and made active so that focus changes, such as wireText->setFocus,
        // are delivered.
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void fill(std::initializer_list<const char*> texts)
    {
        // The literals are UTF-8 and the list holds CP932, so each one goes through sj first.
        std::vector<std::string> cp932;
        for (const char* t : texts)
            cp932.push_back(sj(t));
        testing_support::fillTexts(document.list, cp932);
        refresh();
    }
    // What the state refresh does every 100 ms.
    void refresh() { listPanel->applyStates(marking_list::refreshControlStates(document, {})); }

    // Column 0's horizontal header carries the mode's title.
    QString header() const { return grid->model()->headerData(0, Qt::Horizontal).toString(); }
    // The open editor is the line edit set as the index widget on the current cell; it is null
    // when none is open.
    QLineEdit* editor() const { return qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex())); }
    std::string cell(int column, int row) const { return document.list.cell(column, row); }

    // Clicks into the marking text of `row` just after its first `chars` characters.
    void clickAt(int row, int chars)
    {
        // Grid rows are 0-based and list rows are 1-based.
        const QModelIndex index = grid->model()->index(row - 1, 0);
        const QRect rect = grid->visualRect(index);
        const QString shown = text::toQString(cell(1, row));
        // x is 2 pixels past the cell's left edge plus the width of the first chars characters in
        // the grid's font. y is the row's middle.
        const int x = rect.left() + 2 + QFontMetrics(grid->font()).horizontalAdvance(shown.left(chars));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(x, rect.center().y()));
        modes->markerTick();  // the 100 ms marker timer runs out
    }
    void typeText(const QString& s)
    {
        for (const QChar c : s)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // The item views commit an editor's Enter through a queued call.
    void enter()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
};

TEST_F(GridModesTest, F3CyclesTheMarkerModesWithTheirLook)
{
    fill({"ABC"});
    struct Look {
        GridMode mode;
        QString header;
        QColor fixed;
        bool transferShown;
        bool lineBreakPanelShown;
    };
    const QColor face = grid->palette().color(QPalette::Button);
    // Each F3 press moves one step: line-break marker, then numbering marker, then back to no
    // mode. Each step has its own title, header colour and panel visibility.
    const Look looks[] = {
        {GridMode::LineBreakMarker, QStringLiteral("　　多段改行記号挿入モード"), QColor(255, 128, 128), false, true},
        {GridMode::NumberingMarker, QStringLiteral(" ナンバーリング記号挿入モード"), QColor(155, 199, 242), true, false},
        {GridMode::None, QStringLiteral("　　　  マーキングデータ"), face, true, false},
    };
    for (const Look& look : looks) {
        modes->pressF3();
        refresh();
        EXPECT_EQ(document.gridMode, look.mode);
        EXPECT_EQ(header(), look.header);
        EXPECT_EQ(grid->horizontalHeader()->palette().color(QPalette::Button), look.fixed);
        EXPECT_EQ(transfer->isVisible(), look.transferShown);
        EXPECT_EQ(lineBreakPanel->isVisible(), look.lineBreakPanelShown);
        EXPECT_EQ(grid->viewport()->cursor().shape(),
                  look.mode == GridMode::None ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
    // Over the three presses the callback ran once.
    EXPECT_EQ(backToGenerator, 1);
}

TEST_F(GridModesTest, F2StartsAndEndsEditModeAndAGeneratorFieldEndsIt)
{
    fill({"ABC"});
    modes->pressF2();
    refresh();
    EXPECT_EQ(document.gridMode, GridMode::Edit);
    EXPECT_EQ(header(), QStringLiteral("　　　　　編　集　モ　ー　ド"));
    EXPECT_TRUE(textPanel->isVisible());
    EXPECT_FALSE(transfer->isVisible());
    // In edit mode, a double click or any key opens the editor.
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    QTest::mouseClick(textPanel->okButton(TextOperationsPanel::Operation::Replace), Qt::LeftButton);
    EXPECT_EQ(document.gridMode, GridMode::Edit);  // the panel's own controls keep the mode
    modes->pressF2();
    EXPECT_EQ(document.gridMode, GridMode::None);
    EXPECT_TRUE(transfer->isVisible());

    modes->pressF2();
    ASSERT_EQ(document.gridMode, GridMode::Edit);
    // Focus entering the generator field ends edit mode and hides the text panel.
    wireText->setFocus();
    EXPECT_EQ(document.gridMode, GridMode::None);
    EXPECT_FALSE(textPanel->isVisible());
}

TEST_F(GridModesTest, AnInGridEditInEditModeCanBeUndone)
{
    fill({"ABC"});
    document.history.takeSnapshot(document.list.snapshot(1));  // as taken after the rows came in
    modes->startMode(GridMode::Edit);
    grid->selectCell(1, 1);
    QTest::keyClick(grid, Qt::Key_Z);  // typing opens the editor
    ASSERT_NE(editor(), nullptr);
    enter();
    // Typing replaces the whole cell; the unshifted Z key gives "z".
    EXPECT_EQ(cell(1, 1), "z");
    // The in-grid edit offers undo, and undo restores the snapshot taken before it.
    EXPECT_TRUE(document.history.undoEnabled());
    marking_list::undo(document, 1, 1);
    EXPECT_EQ(cell(1, 1), "ABC");
}

TEST_F(GridModesTest, LineBreakClicksPutAndRemoveTheMarkAtTheClickedCharacter)
{
    fill({"ABC", "A|B|C"});
    modes->startMode(GridMode::LineBreakMarker);
    // The click after two characters of "ABC" puts the mark between B and C.
    clickAt(1, 2);
    EXPECT_EQ(cell(1, 1), "AB|C");
    EXPECT_EQ(editor(), nullptr);  // committed
    clickAt(1, 3);  // just after the mark
    EXPECT_EQ(cell(1, 1), "ABC");
    // The click after the first "A" of "A|B|C" lands beside the first mark and removes only that
    // mark.
    clickAt(2, 1);
    EXPECT_EQ(cell(1, 2), "AB|C");
    // Marker clicks take no undo image.
    EXPECT_FALSE(document.history.undoEnabled());
}

TEST_F(GridModesTest, NumberingClicksThenCountAndEndValue)
{
    fill({"X1", "X"});
    modes->startMode(GridMode::NumberingMarker);
    // When text follows the click point, the opening mark is put in and committed at once.
    clickAt(1, 1);
    EXPECT_EQ(cell(1, 1), sj("X【1"));
    EXPECT_EQ(editor(), nullptr);

    clickAt(2, 1);  // after the last character: the editor stays open for the start value
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), QStringLiteral("X【"));
    typeText(QStringLiteral("G0"));  // G is no hexadecimal digit
    enter();
    // Enter closes the number with the closing mark and moves the editor on; only the 0 of "G0"
    // was kept.
    EXPECT_EQ(cell(1, 2), sj("X【0】"));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(grid->currentIndex().column(), 1);  // the count of the row
    // Only the 5 of "A5" reaches the count column.
    typeText(QStringLiteral("A5"));
    enter();
    EXPECT_EQ(cell(2, 2), "5");
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(grid->currentIndex().column(), 2);  // the numbering end value
    // Only the F of "ZF" is kept, and after the end value the editor closes.
    typeText(QStringLiteral("ZF"));
    enter();
    EXPECT_EQ(cell(3, 2), "F");
    EXPECT_EQ(editor(), nullptr);

    clickAt(2, 2);  // beside "【": removed, and with it the end value's meaning
    EXPECT_EQ(cell(1, 2), sj("X0】"));
    // Once both marks are gone, the row's end value column is empty.
    clickAt(2, 3);
    EXPECT_EQ(cell(1, 2), "X0");
    EXPECT_EQ(cell(3, 2), "");
}

TEST_F(GridModesTest, FullWidthTypedInAMarkerModeIsRefused)
{
    fill({"AB"});
    modes->startMode(GridMode::LineBreakMarker);
    clickAt(1, 2);  // "|" at the end, the editor stays open
    ASSERT_NE(editor(), nullptr);
    // The full-width character brings the refusal, closes the editor and drops the pending mark.
    typeText(QStringLiteral("漢"));
    EXPECT_EQ(dialogs.informed, QStringList{QStringLiteral("全角文字（漢字、ひらがな等）の入力はできません")});
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(cell(1, 1), "AB");
}

TEST_F(GridModesTest, NumberingModeEndsWhenTheGridLosesTheFocus)
{
    fill({"AB"});
    modes->startMode(GridMode::NumberingMarker);
    // A click on a text panel button comes first. The mode is only checked once a line-break panel
    // field takes the focus.
    QTest::mouseClick(textPanel->okButton(TextOperationsPanel::Operation::Replace), Qt::LeftButton);
    lineBreakPanel->field(marking_list::ui::LineBreakPanel::Field::MinLength)->setFocus();
    EXPECT_EQ(document.gridMode, GridMode::None);
}

TEST_F(GridModesTest, ReplaceReportsTheCountAndThePanelUndoRestores)
{
    fill({"AB-AB", "CD", "AB"});
    modes->startMode(GridMode::Edit);
    // Rows 1 to 3 of the marking column are selected for the replace.
    grid->selectionModel()->select(QItemSelection(grid->model()->index(0, 0), grid->model()->index(2, 0)),
                                   QItemSelectionModel::ClearAndSelect);
    marking_list::changeDone(document, 1);  // an earlier change offers "元に戻す"
    QTest::keyClicks(textPanel->field(TextOperationsPanel::Field::ReplaceTarget), QStringLiteral("AB"));
    QTest::keyClicks(textPanel->field(TextOperationsPanel::Field::ReplaceOccurrence), QStringLiteral("2"));
    QTest::keyClicks(textPanel->field(TextOperationsPanel::Field::Replacement), QStringLiteral("X"));
    QTest::mouseClick(textPanel->okButton(TextOperationsPanel::Operation::Replace), Qt::LeftButton);
    EXPECT_EQ(dialogs.informed.value(0), QStringLiteral("2箇所：文字(列)の置換が終わりました"));
    // Two places change, one in row 1 and one in row 3; "CD" holds no "AB".
    EXPECT_EQ(cell(1, 1), "AB-X");
    EXPECT_EQ(cell(1, 3), "X");
    EXPECT_FALSE(document.history.undoEnabled());  // the panels' "取消" take its place
    // Both panels' undo buttons are enabled, even the text panel's Insert one.
    EXPECT_TRUE(textPanel->undoButton(TextOperationsPanel::Operation::Insert)->isEnabled());
    EXPECT_TRUE(lineBreakPanel->undoButton()->isEnabled());

    // The panel undo restores both rows, puts the current cell on the first free row and offers no
    // redo.
    QTest::mouseClick(textPanel->undoButton(TextOperationsPanel::Operation::Replace), Qt::LeftButton);
    EXPECT_EQ(cell(1, 1), "AB-AB");
    EXPECT_EQ(cell(1, 3), "AB");
    EXPECT_EQ(grid->currentIndex().row() + 1, document.list.nextFreeRow());
    EXPECT_FALSE(textPanel->undoButton(TextOperationsPanel::Operation::Replace)->isEnabled());
    EXPECT_FALSE(document.history.redoEnabled());
}

TEST_F(GridModesTest, NotFoundLeavesTheListAndUndoAsTheyWere)
{
    fill({"AB"});
    modes->startMode(GridMode::Edit);
    grid->selectCell(1, 1);
    marking_list::changeDone(document, 1);  // an earlier change offers "元に戻す"
    textPanel->chooseOperation(TextOperationsPanel::Operation::Delete);
    QTest::keyClicks(textPanel->field(TextOperationsPanel::Field::DeleteTarget), QStringLiteral("Q"));
    QTest::mouseClick(textPanel->okButton(TextOperationsPanel::Operation::Delete), Qt::LeftButton);
    // When nothing is found, only the message appears: "元に戻す" is still offered and the panel
    // offers no undo.
    EXPECT_EQ(dialogs.informed, QStringList{QStringLiteral("選択範囲内に削除対象文字(列)がありません")});
    EXPECT_TRUE(document.history.undoEnabled());
    EXPECT_FALSE(textPanel->isUndoEnabled());
}

TEST_F(GridModesTest, BulkLineBreakCountsTheRows)
{
    fill({"ABCD", "AB", "A|BCD"});
    modes->startMode(GridMode::LineBreakMarker);
    grid->selectionModel()->select(QItemSelection(grid->model()->index(0, 0), grid->model()->index(2, 0)),
                                   QItemSelectionModel::ClearAndSelect);
    // Rows of at least 4 characters get a mark at position 2.
    QTest::keyClicks(lineBreakPanel->field(marking_list::ui::LineBreakPanel::Field::MinLength), QStringLiteral("4"));
    QTest::keyClicks(lineBreakPanel->field(marking_list::ui::LineBreakPanel::Field::Position), QStringLiteral("2"));
    QTest::mouseClick(lineBreakPanel->okButton(), Qt::LeftButton);
    // Only one place is counted, row 1, while row 3 already read that way.
    EXPECT_EQ(dialogs.informed.value(0), QStringLiteral("1箇所：多段改行の一括挿入が終わりました"));
    EXPECT_EQ(cell(1, 1), "A|BCD");
    EXPECT_EQ(cell(1, 3), "A|BCD");
}

TEST_F(GridModesTest, HalfWidthConversionKeepsAnUndoPoint)
{
    fill({"ＡＢＣ１"});
    grid->settle();  // as after a paint
    // Full-width text in the list makes the button appear after settling.
    EXPECT_TRUE(halfWidth->isVisible());
    QTest::mouseClick(halfWidth, Qt::LeftButton);
    EXPECT_EQ(cell(1, 1), "ABC1");
    EXPECT_TRUE(document.history.undoEnabled());
    // The undo image holds the list as it was before the conversion, in the history's text format.
    EXPECT_EQ(document.history.undoSnapshot(), "2\r\n" + sj("ＡＢＣ１") + "\t1\t");
    EXPECT_EQ(backToGenerator, 1);
    grid->settle();
    // With no full-width text left, the next settle hides the button.
    EXPECT_FALSE(halfWidth->isVisible());
}

}  // namespace
