#include "app/ui/generator_hookup.h"
#include "app/ui/orange_window.h"
#include "app/ui/window_menu.h"
#include "generator/ui/generator_panel.h"
#include "marking_list/ui/line_break_panel.h"
#include "marking_list/ui/marking_grid.h"
#include "support/ui/orange_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using generator::GeneratorPanel;
using F = generator::PanelField;
using Item = app::ui::WindowMenu::Item;

class GeneratorHookupTest : public testing_support::OrangeWindowFixture {
protected:
    void SetUp() override
    {
        createWindow();
        panel = new GeneratorPanel(state.document, state.textRegisters, dialogs, window.get());
        app::ui::attachGenerator(*window, *panel);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void trigger(Item item) { window->windowMenu().action(item)->trigger(); }

    GeneratorPanel* panel = nullptr;
};

TEST_F(GeneratorHookupTest, OkFillsTheGridAndTheWindowKeysReachThePanel)
{
    EXPECT_TRUE(window->generatorSlot()->isAncestorOf(panel));
    QLineEdit* wire1 = panel->field(F::Wire1);
    EXPECT_TRUE(wire1->hasFocus());  // the window asks for the generator when shown

    panel->field(F::Start1)->setText(QStringLiteral("1"));
    panel->field(F::End1)->setText(QStringLiteral("3"));
    wire1->setText(QStringLiteral("-R"));
    panel->field(F::Count1)->setFocus();
    QTest::keyClick(panel->field(F::Count1), Qt::Key_Return);
    ASSERT_EQ(state.document.list.rowCount(), 3);
    EXPECT_TRUE(window->grid()->rowCursorTimer().isActive());
    window->grid()->rowCursorTick();
    EXPECT_EQ(window->grid()->selectionTopRow(), 4);  // the cursor follows NextFreeRow

    trigger(Item::Undo);  // Esc outside the grid takes the generator's input back
    EXPECT_EQ(state.document.list.rowCount(), 0);
    EXPECT_EQ(panel->field(F::End1)->text(), QStringLiteral("3"));

    trigger(Item::Clear);  // F11
    EXPECT_TRUE(panel->field(F::End1)->text().isEmpty());
    wire1->setText(QStringLiteral("X"));
    trigger(Item::Lock);  // F7 on the focused wire text
    EXPECT_TRUE(panel->wireFixedBox(0)->isChecked());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Control);  // Ctrl alone
    EXPECT_TRUE(window->grid()->hasFocus());
    EXPECT_FALSE(window->grid()->rowCursorTimer().isActive());
    QTest::keyClick(window->grid(), Qt::Key_Alt);  // Alt alone comes back
    EXPECT_TRUE(panel->field(F::Wire2)->hasFocus());  // wire text 1 is fixed
}

// The grid menu's Ctrl shortcuts follow the state the generator leaves, without the menu
// having been opened first.
TEST_F(GeneratorHookupTest, CtrlZRightAfterAnOkTakesItBack)
{
    panel->field(F::Wire1)->setText(QStringLiteral("A"));
    panel->field(F::Count1)->setFocus();
    QTest::keyClick(panel->field(F::Count1), Qt::Key_Return);
    ASSERT_EQ(state.document.list.rowCount(), 1);
    window->stateRefreshTick();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Control);  // Ctrl alone: to the grid
    ASSERT_TRUE(window->grid()->hasFocus());
    QTest::keyClick(window->grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state.document.list.rowCount(), 0);
}

// However FullWidthMode comes on, the whole grid shows it and "半角変換" is offered; both go
// when the list is half-width again.
TEST_F(GeneratorHookupTest, FullWidthTextFromTheGeneratorShowsTheFullWidthLook)
{
    QPushButton* halfWidth = nullptr;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("半角変換"))
            halfWidth = b;
    ASSERT_NE(halfWidth, nullptr);
    EXPECT_TRUE(halfWidth->isHidden());

    panel->field(F::Wire1)->setText(QStringLiteral("漢字"));
    panel->field(F::Count1)->setFocus();
    QTest::keyClick(panel->field(F::Count1), Qt::Key_Return);
    ASSERT_EQ(state.document.list.rowCount(), 1);
    window->stateRefreshTick();
    EXPECT_TRUE(state.document.fullWidthMode);
    EXPECT_FALSE(halfWidth->isHidden());

    trigger(Item::Undo);  // the generator takes its input back
    window->stateRefreshTick();
    EXPECT_FALSE(state.document.fullWidthMode);
    EXPECT_TRUE(halfWidth->isHidden());
}

TEST_F(GeneratorHookupTest, F12DeletesAllRowsAfterAskingAndF4SwitchesStringInsertMode)
{
    panel->field(F::Start1)->setText(QStringLiteral("1"));
    panel->field(F::End1)->setText(QStringLiteral("3"));
    panel->field(F::Count1)->setFocus();
    QTest::keyClick(panel->field(F::Count1), Qt::Key_Return);
    ASSERT_EQ(state.document.list.rowCount(), 3);
    window->stateRefreshTick();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    EXPECT_TRUE(state.document.stringInsertMode);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    EXPECT_FALSE(state.document.stringInsertMode);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);  // the question is cancelled
    EXPECT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(state.document.list.rowCount(), 3);
    dialogs.answers.push_back(platform::Dialogs::Answer::Yes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    EXPECT_EQ(state.document.list.rowCount(), 0);
}

TEST_F(GeneratorHookupTest, EscTakesBackTheBulkLineBreakWhenNothingElseIs)
{
    marking_list::MarkingList before;
    before.appendRow({"AB"});
    state.document.list.appendRow({"A|B"});  // as a bulk line break left it
    trigger(Item::Undo);  // nothing offered to take back anywhere
    EXPECT_EQ(state.document.list.cell(1, 1), "A|B");

    state.document.history.textPanelChange(before.snapshot(before.nextFreeRow()));
    window->lineBreakPanel()->setUndoEnabled(true);
    trigger(Item::Undo);
    EXPECT_EQ(state.document.list.cell(1, 1), "AB");
}

}  // namespace
