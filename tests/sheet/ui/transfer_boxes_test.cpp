/*
 * Tests the filters that TransferBoxes installs on the panel's column and row boxes. The tests
 * cover which keys each box accepts, what leaving a box with a text that names no column or row
 * does, how Enter and the arrow keys move between the boxes and the transfer button, and that
 * destroying the panel with a box focused runs no filter on it. The window is shown and activated
 * in SetUp so that focus changes arrive as they would for a user. The transfer callback only
 * counts runs.
 */
#include "sheet/ui/transfer_boxes.h"
#include "sheet/ui/transfer_panel.h"

#include "sheet/ui/sheet_messages.h"
#include "support/ui/scripted_dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TransferBoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        other = new QLineEdit(window.get());
        panel = new sheet::ui::TransferPanel(window.get());
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(other);
        layout->addWidget(panel);
        // No transfer command is attached; the callback only counts how often Enter asks for a
        // transfer.
        new sheet::ui::TransferBoxes(*panel, dialogs, [this] { ++transfers; });
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Types into a box and leaves it for another field, as a click elsewhere would.
    QString typeAndLeave(QLineEdit* box, const QString& keys)
    {
        box->clear();
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(box, keys);
        // Moving the focus with a mouse reason triggers the box's leave check. The event
        // processing lets any refocus of the box finish before its text is read.
        other->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        return box->text();
    }

    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<QWidget> window;
    QLineEdit* other = nullptr;
    sheet::ui::TransferPanel* panel = nullptr;
    int transfers = 0;  // runs of the transfer command
};

TEST_F(TransferBoxesTest, ColumnBoxTakesDigitsAndCapitalsAndRefusesTheRest)
{
    QLineEdit* column = panel->columnBox();
    // Both "-" and "b" are refused, one message each, and the capital A is kept.
    EXPECT_EQ(typeAndLeave(column, QStringLiteral("A-b")), QStringLiteral("A"));
    EXPECT_EQ(dialogs.informed, QStringList(2, sheet::ui::messages::columnKeyRefused()));
    // The row box keeps the digits and drops the letter.
    EXPECT_EQ(typeAndLeave(panel->rowBox(), QStringLiteral("1x2")), QStringLiteral("12"));
    EXPECT_EQ(dialogs.informed.size(), 2);  // the row box drops other keys silently
}

TEST_F(TransferBoxesTest, LeavingWithATextThatNamesNoColumnOrRowEmptiesTheBox)
{
    struct Case {
        QString typed;
        bool kept;
    };
    // A column is taken as a number from 1 to 100 or as letters from A to CV (column 100). "CW"
    // and "101" are one past that limit. Zero, three letters and mixed text are refused too.
    const Case columns[] = {{QStringLiteral("27"), true},  {QStringLiteral("100"), true},
                            {QStringLiteral("CV"), true},  {QStringLiteral("Z"), true},
                            {QStringLiteral("CW"), false}, {QStringLiteral("101"), false},
                            {QStringLiteral("0"), false},  {QStringLiteral("ABC"), false},
                            {QStringLiteral("A1"), false}};
    for (const Case& c : columns) {
        const QString left = typeAndLeave(panel->columnBox(), c.typed);
        EXPECT_EQ(left, c.kept ? c.typed : QString()) << c.typed.toStdString();
        // A refused text empties the box and keeps the focus there for a correction. An accepted
        // text lets the focus leave.
        EXPECT_EQ(panel->columnBox()->hasFocus(), !c.kept) << c.typed.toStdString();
    }
    // A row with a leading zero is refused the same way, and row 1000 is accepted.
    EXPECT_EQ(typeAndLeave(panel->rowBox(), QStringLiteral("05")), QString());
    EXPECT_TRUE(panel->rowBox()->hasFocus());
    EXPECT_EQ(typeAndLeave(panel->rowBox(), QStringLiteral("1000")), QStringLiteral("1000"));
}

TEST_F(TransferBoxesTest, EnterAndArrowsWalkTheBoxesAndEnterTransfers)
{
    QLineEdit* column = panel->columnBox();
    QLineEdit* row = panel->rowBox();

    column->setFocus();
    QTest::keyClick(column, Qt::Key_Return);  // empty: stays
    EXPECT_TRUE(column->hasFocus());
    QTest::keyClicks(column, QStringLiteral("B"));
    // Right and Left step between the column and row boxes.
    QTest::keyClick(column, Qt::Key_Right);
    EXPECT_TRUE(row->hasFocus());
    QTest::keyClick(row, Qt::Key_Left);
    EXPECT_TRUE(column->hasFocus());
    // Enter in a filled column box moves on to the row box.
    QTest::keyClick(column, Qt::Key_Return);
    EXPECT_TRUE(row->hasFocus());

    QTest::keyClick(row, Qt::Key_Return);  // empty row box: nothing
    EXPECT_EQ(transfers, 0);
    QTest::keyClicks(row, QStringLiteral("3"));
    // Enter in a filled row box runs exactly one transfer.
    QTest::keyClick(row, Qt::Key_Return);
    EXPECT_EQ(transfers, 1);
    EXPECT_EQ(row->text(), QStringLiteral("3"));  // Enter is never typed into a box

    panel->transferButton()->setFocus();
    // Left on the transfer button goes back to the row box.
    QTest::keyClick(panel->transferButton(), Qt::Key_Left);
    EXPECT_TRUE(row->hasFocus());
}

}  // namespace

TEST_F(TransferBoxesTest, PanelDestroyedWithAFocusedBoxRunsNoFilterOnIt)
{
    // The focused box loses the focus while the panel is being destroyed; the boxes' filter
    // must be gone by then (under the sanitizers a call into the half-destroyed panel fails).
    QLineEdit* column = panel->columnBox();
    column->setFocus(Qt::MouseFocusReason);
    // "CW" is a column the box would refuse on leaving, so any filter that ran during destruction
    // would show up as a message.
    QTest::keyClicks(column, QStringLiteral("CW"));
    ASSERT_TRUE(column->hasFocus());
    QPointer<QLineEdit> watched(column);
    // Deleting the panel destroys its child boxes, and the QPointer confirms the focused box is
    // gone.
    delete panel;
    panel = nullptr;
    EXPECT_TRUE(watched.isNull());
    QApplication::processEvents();  // no refocus of a box that is gone
    // No refusal message means the leave check never ran on the box.
    EXPECT_TRUE(dialogs.informed.isEmpty());
}
