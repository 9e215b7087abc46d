/*
 * Checks that ListCommandsBinding connects a ListPanel's buttons, grid menu actions and Ctrl
 * shortcuts to the list commands, using scripted dialog answers and a fake clipboard. The panel is
 * shown as the active window with the grid focused, so the shortcuts reach the grid. After each
 * fill, the panel's control states are applied by hand.
 */
#include "marking_list/ui/list_commands_binding.h"

#include "marking_list/control_states.h"
#include "marking_list/list_document.h"
#include "marking_list/ui/grid_menu.h"
#include "marking_list/ui/list_commands.h"
#include "marking_list/ui/list_panel.h"
#include "marking_list/ui/marking_grid.h"
#include "support/cp932_literals.h"
#include "support/ui/fake_clipboard.h"
#include "support/ui/scripted_dialogs.h"
#include "support/list_builder.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using marking_list::ui::GridMenu;
using marking_list::ui::ListCommands;
using marking_list::ui::ListCommandsBinding;
using marking_list::ui::ListPanel;
using Answer = platform::Dialogs::Answer;
using Item = GridMenu::Item;

namespace {

class ListCommandsBindingTest : public ::testing::Test {
protected:
    marking_list::ListDocument document;
    testing_support::ScriptedDialogs dialogs;
    testing_support::FakeClipboard clipboard;
    ListPanel panel{document};
    // Declared after panel and document, so it is built once both exist and is destroyed first.
    ListCommandsBinding binding{panel, document, dialogs, clipboard};

    void SetUp() override
    {
        panel.resize(420, 500);
        panel.show();
        QApplication::setActiveWindow(&panel);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
        panel.grid()->setFocus();
    }

    // Rows, then the window's state refresh.
    void fill(std::initializer_list<const char*> texts)
    {
        testing_support::fillTexts(document.list, {texts.begin(), texts.end()});
        // Applying the states enables the buttons and actions that depend on the rows.
        panel.applyStates(marking_list::controlStates(document, {}));
    }
    QAction* action(Item item) { return panel.gridMenu().action(item); }
    void ctrl(Qt::Key key, Qt::KeyboardModifiers extra = Qt::NoModifier)
    {
        QTest::keyClick(panel.grid(), key, Qt::ControlModifier | extra);
    }
    QString header() const
    {
        return panel.grid()->model()->headerData(0, Qt::Horizontal).toString();
    }
};

}  // namespace

TEST_F(ListCommandsBindingTest, ButtonsRunTheirCommands)
{
    fill({"A", "B"});
    QPushButton* deleteLast = panel.button(ListPanel::Button::DeleteLast);
    QPushButton* deleteAll = panel.button(ListPanel::Button::DeleteAll);
    ASSERT_TRUE(deleteLast->isEnabled());
    deleteLast->click();
    EXPECT_EQ(document.list.rowCount(), 1);
    EXPECT_TRUE(action(Item::Undo)->isEnabled());

    // Delete all asks first, and the scripted Yes lets it go ahead.
    dialogs.answers = {Answer::Yes};
    deleteAll->click();
    EXPECT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(document.list.isEmpty());
}

TEST_F(ListCommandsBindingTest, CtrlShortcutsActWhileTheGridHasTheFocus)
{
    fill({"A", "B", "C"});
    // Ctrl+A selects every row. Ctrl+C copies them in the list format: tab-separated cells, with
    // each row ended by CR LF.
    ctrl(Qt::Key_A);
    ctrl(Qt::Key_C);
    ASSERT_TRUE(clipboard.content.has_value());
    EXPECT_EQ(*clipboard.content, QStringLiteral("A\t1\t\r\nB\t1\t\r\nC\t1\t\r\n"));

    action(Item::ReverseOrder)->trigger();
    EXPECT_EQ(document.list.cell(1, 1), "C");
    // Ctrl+Z undoes the reverse and Ctrl+Shift+Z redoes it.
    ctrl(Qt::Key_Z);
    EXPECT_EQ(document.list.cell(1, 1), "A");
    EXPECT_FALSE(action(Item::Undo)->isEnabled());
    EXPECT_TRUE(action(Item::Redo)->isEnabled());
    ctrl(Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_EQ(document.list.cell(1, 1), "C");
}

TEST_F(ListCommandsBindingTest, PasteIsOfferedOnlyWithClipboardText)
{
    fill({"A"});
    // Paste is enabled or disabled when the menu is about to show, so that signal is emitted by
    // hand before each check.
    Q_EMIT panel.gridMenu().menu()->aboutToShow();
    EXPECT_FALSE(action(Item::Paste)->isEnabled());
    clipboard.content = QStringLiteral("X\r\n");
    Q_EMIT panel.gridMenu().menu()->aboutToShow();
    ASSERT_TRUE(action(Item::Paste)->isEnabled());
    // Answering No to the insert question overwrites the selected cell in row 1.
    dialogs.answers = {Answer::No};
    ctrl(Qt::Key_V);
    EXPECT_EQ(document.list.cell(1, 1), "X");
}

TEST_F(ListCommandsBindingTest, StringInsertModeShowsInTheHeader)
{
    fill({"A"});
    action(Item::StringInsertOn)->trigger();
    EXPECT_TRUE(document.stringInsertMode);
    EXPECT_EQ(header(), QString::fromUtf8("　　　  文字列挿入モード"));
    EXPECT_TRUE(action(Item::StringInsertOff)->isEnabled());
    EXPECT_FALSE(action(Item::StringInsertOn)->isEnabled());
    action(Item::StringInsertOff)->trigger();
    EXPECT_EQ(header(), QString::fromUtf8("　　　  マーキングデータ"));
}
