/*
 * Checks the text operation panel and the line break panel: which characters each input field
 * accepts, and how Return, the arrow keys, mouse clicks and way choices move the focus, clear
 * fields and fill the request that an OK hands on. Focus tests show and activate the panel first,
 * because keys reach the focused field only in an active window. After okClicked, the requests are
 * read back through replaceInput, insertInput or request.
 */
#include "marking_list/ui/line_break_panel.h"
#include "marking_list/ui/operation_field.h"
#include "marking_list/ui/text_operations_panel.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using marking_list::Placement;
using marking_list::ui::LineBreakPanel;
using marking_list::ui::OperationField;
using marking_list::ui::TextOperationsPanel;
using Field = TextOperationsPanel::Field;
using Op = TextOperationsPanel::Operation;

namespace {

// Focus and key navigation need an active window, and qWaitForWindowActive waits until the window
// system grants it.
void showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Types one character as an input method would, for text QTest::keyClicks cannot type.
void typeChar(QWidget* w, const QString& ch)
{
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, ch, Qt::NoModifier);
}

// Sends a press and a release of one key to the widget.
void press(QWidget* w, Qt::Key key)
{
    QTest::keyClick(w, key);
}

TEST(OperationPanels, FieldsTakeOnlyTheirCharacters)
{
    TextOperationsPanel panel;
    QString cellRule = QStringLiteral("1234567890");  // a count column is selected
    // The function captures cellRule by reference, and later typing follows the changed rule
    // without the panel being told. So clearing cellRule further down switches the allowed
    // characters.
    panel.setCellCharacters([&] { return cellRule; });
    struct Case {
        Field field;
        const char* typed;
        const char* kept;
    };
    // Each typed string is filtered character by character. In the replace occurrence field, "6a3"
    // keeps only "3"; in the insert position field, "09" keeps "9"; and the keyword field takes
    // any text but stops at 10 characters.
    const Case cases[] = {
        {Field::ReplaceOccurrence, "6a3", "3"},
        {Field::InsertPosition, "09", "9"},
        {Field::DeleteOccurrence, "51", "5"},    // one character
        {Field::ReplaceTarget, "1A2", "12"},    // the count column's digits
        {Field::InsertText, "x7", "7"},
        {Field::InsertKeyword, "AB-CDEFGHIJK", "AB-CDEFGHI"},  // any text, at most 10
    };
    for (const Case& c : cases) {
        OperationField* f = panel.field(c.field);
        QTest::keyClicks(f, QString::fromLatin1(c.typed));
        EXPECT_EQ(f->text(), QString::fromLatin1(c.kept)) << c.typed;
    }
    cellRule.clear();  // column 1: any text CP932 holds
    OperationField* replacement = panel.field(Field::Replacement);
    for (const QString& ch : {QStringLiteral("A"), QStringLiteral("\u00e9"), QStringLiteral("B")})
        typeChar(replacement, ch);  // é has no CP932 form
    EXPECT_EQ(replacement->text(), QStringLiteral("AB"));
    typeChar(replacement, QStringLiteral("漢"));
    EXPECT_EQ(replacement->text(), QStringLiteral("AB漢"));
    // A paste of two spreadsheet cells: the TAB becomes a blank, the line end goes, so the
    // operation cannot write a separator into the cells.
    replacement->insert(QStringLiteral("C\tD\r\n"));
    EXPECT_EQ(replacement->text(), QStringLiteral("AB漢C D"));
}

TEST(OperationPanels, ReplaceKeyboardFlow)
{
    TextOperationsPanel panel;
    showActive(panel);
    QSignalSpy ok(&panel, &TextOperationsPanel::okClicked);
    OperationField* target = panel.field(Field::ReplaceTarget);
    target->setFocus();
    // Return in an empty field keeps the focus, so the flow cannot move on without a target.
    press(target, Qt::Key_Return);  // empty: stays
    EXPECT_EQ(QApplication::focusWidget(), target);
    EXPECT_EQ(target->text(), QString());
    QTest::keyClicks(target, QStringLiteral("AB"));
    press(target, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), panel.field(Field::ReplaceOccurrence));
    // Down moves from the occurrence field to the replacement and leaves the occurrence empty.
    press(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), panel.field(Field::Replacement));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("X"));
    // Return in the replacement field ends the flow by emitting okClicked with the operation.
    press(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(ok.count(), 1);
    EXPECT_EQ(ok.at(0).at(0).value<Op>(), Op::Replace);
    const auto input = panel.replaceInput();
    EXPECT_EQ(input.target, "AB");
    // The occurrence field was left empty and reads as 0.
    EXPECT_EQ(input.occurrence, 0);
    EXPECT_EQ(input.replacement, "X");
}

TEST(OperationPanels, InsertSwitchesBetweenPositionAndKeyword)
{
    TextOperationsPanel panel;
    showActive(panel);
    // Insert starts with the position way, so the keyword field is hidden.
    panel.chooseOperation(Op::Insert);
    OperationField* position = panel.field(Field::InsertPosition);
    OperationField* keyword = panel.field(Field::InsertKeyword);
    EXPECT_TRUE(position->isVisible());
    EXPECT_FALSE(keyword->isVisible());
    position->setFocus();
    press(position, Qt::Key_Down);  // chooses the keyword way
    EXPECT_TRUE(panel.byKeywordChoice()->isChecked());
    EXPECT_FALSE(position->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), keyword);
    QTest::keyClicks(keyword, QStringLiteral("-"));
    // Right moves on only when the caret is at the end of the text, which it is right after typing
    // "-".
    press(keyword, Qt::Key_Right);  // at the end of the text
    EXPECT_EQ(QApplication::focusWidget(), panel.field(Field::InsertOccurrence));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    // Going back with Up keeps the keyword's text, unlike in the line break panel, which is why
    // insertInput still sees "-" and 2.
    keyword->setFocus();
    press(keyword, Qt::Key_Up);
    EXPECT_TRUE(panel.byPositionChoice()->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), position);

    // The choices are set directly, so the request reads the keyword way with After placement.
    panel.byKeywordChoice()->setChecked(true);
    panel.afterChoice()->setChecked(true);
    const auto request = panel.insertInput();
    EXPECT_TRUE(request.byKeyword);
    EXPECT_EQ(request.keyword, "-");
    EXPECT_EQ(request.occurrence, 2);
    EXPECT_EQ(request.placement, Placement::After);
}

TEST(OperationPanels, BulkPanelWayAndFlow)
{
    LineBreakPanel panel;
    showActive(panel);
    QSignalSpy ok(&panel, &LineBreakPanel::okClicked);
    OperationField* minLength = panel.field(LineBreakPanel::Field::MinLength);
    OperationField* position = panel.field(LineBreakPanel::Field::Position);
    OperationField* keyword = panel.field(LineBreakPanel::Field::Keyword);
    QTest::keyClicks(position, QStringLiteral("3"));
    // Choosing the keyword way empties the position field and moves the focus to the keyword
    // field.
    panel.byKeywordChoice()->setChecked(true);
    EXPECT_EQ(position->text(), QString());  // emptied
    EXPECT_EQ(QApplication::focusWidget(), keyword);
    QTest::keyClicks(keyword, QStringLiteral("AB"));
    // Clicking the position field switches the way back and empties the keyword field.
    QTest::mouseClick(position, Qt::LeftButton);  // clicking the position chooses its way
    EXPECT_TRUE(panel.byPositionChoice()->isChecked());
    EXPECT_EQ(keyword->text(), QString());

    minLength->setFocus();
    press(minLength, Qt::Key_Return);  // empty: stays
    EXPECT_EQ(QApplication::focusWidget(), minLength);
    QTest::keyClicks(minLength, QStringLiteral("4"));
    press(minLength, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), position);
    // Return in an empty position field emits no OK, whereas in the empty minimum length field it
    // only kept the focus.
    press(position, Qt::Key_Return);  // empty position: no OK
    EXPECT_EQ(ok.count(), 0);
    QTest::keyClicks(position, QStringLiteral("2"));
    press(position, Qt::Key_Return);
    EXPECT_EQ(ok.count(), 1);
    const auto request = panel.request();
    EXPECT_EQ(request.minLength, 4);
    EXPECT_FALSE(request.byKeyword);
    EXPECT_EQ(request.position, 2);
    // Before is the expected placement because no placement choice was touched.
    EXPECT_EQ(request.placement, Placement::Before);
}

}  // namespace
