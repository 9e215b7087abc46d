/*
 * Exercises the binding between the panel's sheet combo box and the sheets of the linked workbook.
 * The fixture links the first workbook and puts the focus on the generator field. The binding gets
 * a callback that sends the focus back there, and most finished edits are expected to end with
 * that focus return. The helpers enter the box, type into its line edit key by key, press Enter
 * and click away, so the binding's key and focus handling is what renames, refuses or restores the
 * sheet name.
 */
#include "sheet/ui/sheet_box_binding.h"

#include "sheet/ui/sheet_messages.h"
#include "sheet_ui_fixture.h"

#include <QAbstractItemView>

namespace {

using Answer = platform::Dialogs::Answer;

class SheetBoxBindingTest : public SheetUiTest {
protected:
    // The binding is built before the constructor body runs, so linking and showing happen with
    // the binding already attached to the box.
    SheetBoxBindingTest() : binding(*link, *sheetBox(), dialogs, [this] { backToGenerator(); })
    {
        linkFirstWorkbook();
        showWindow();
        generator->setFocus();
    }

    QComboBox* box() const { return sheetBox(); }

    void enterBox()
    {
        // The mouse focus reason imitates a user click. The assertion fails here when the binding
        // refuses entry.
        box()->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(box()->hasFocus());
    }
    void typeInBox(const QString& text)
    {
        // Select-all followed by Backspace clears the edit, so typing an empty text leaves the box
        // empty.
        box()->lineEdit()->selectAll();
        QTest::keyClick(box(), Qt::Key_Backspace);
        // Each character goes out as its own key event with Key_unknown and only the text, so the
        // binding's per-key filtering sees every character, including non-Latin ones.
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, box(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    void pressEnter() { QTest::keyClick(box(), Qt::Key_Return); }
    void leaveBox()
    {
        panel->columnBox()->setFocus(Qt::MouseFocusReason);
        // Processing events lets the focus-out handling and any queued focus return finish before
        // the test asserts.
        QApplication::processEvents();
    }
    std::vector<std::string> hostSheets() const
    {
        std::vector<std::string> names;
        // The names are read from the host, so the tests check what the spreadsheet holds rather
        // than what the box shows.
        for (const auto& s : host.workbooks.front().sheets)
            names.push_back(s.name);
        return names;
    }

    sheet::ui::SheetBoxBinding binding;
};

TEST_F(SheetBoxBindingTest, EnteredOnlyWhileTheSpreadsheetIsVisibleAndColouredMeanwhile)
{
    const QColor normal = box()->palette().color(QPalette::Base);
    host.visible = false;
    // While the host is not visible the box does not keep the focus, and the focus stays on the
    // generator.
    box()->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(generator->hasFocus());

    host.visible = true;
    enterBox();
    // The box has a distinct base colour while it is being edited, and the original colour comes
    // back on leaving.
    EXPECT_EQ(box()->palette().color(QPalette::Base), QColor(182, 254, 236));
    leaveBox();
    EXPECT_EQ(box()->palette().color(QPalette::Base), normal);
}

TEST_F(SheetBoxBindingTest, CharactersASheetNameCannotHoldAreDropped)
{
    enterBox();
    typeInBox(QStringLiteral("A:B/C*D?E[F]G\\H"));
    EXPECT_EQ(box()->currentText(), QStringLiteral("ABCDEFGH"));
}

TEST_F(SheetBoxBindingTest, EnterRenamesTheLinkedSheetAfterTheQuestion)
{
    enterBox();
    typeInBox(QStringLiteral("端子台"));
    dialogs.answers.push_back(Answer::Yes);
    pressEnter();

    // The question quotes the old and new names. After Yes, the host's first sheet, the linked
    // sheet, the first box item and the box text all carry the new name, and the other sheets keep
    // their places.
    EXPECT_EQ(dialogs.asked,
              QStringList{QStringLiteral("シート名:[ Sheet1 ] を [ 端子台 ] に変更しますか？")});
    EXPECT_EQ(hostSheets(), (std::vector<std::string>{sj("端子台"), "Sheet2", sj("集計")}));
    EXPECT_EQ(state.spreadsheet.linkedSheet, sj("端子台"));
    EXPECT_EQ(sheetBoxItems().front(), QStringLiteral("端子台"));
    EXPECT_EQ(box()->currentText(), QStringLiteral("端子台"));
    EXPECT_TRUE(generator->hasFocus());
}

TEST_F(SheetBoxBindingTest, LeavingRenamesWithItsOwnQuestionAndCancelPutsTheNameBack)
{
    enterBox();
    typeInBox(QStringLiteral("盤1"));
    dialogs.answers.push_back(Answer::Yes);
    leaveBox();
    // The question asked on leaving is worded with different spacing from the Enter question in
    // the previous test.
    EXPECT_EQ(dialogs.asked,
              QStringList{QStringLiteral("シート名:[ Sheet1 ]を [ 盤1 ]に変更しますか？")});
    EXPECT_EQ(hostSheets().front(), sj("盤1"));
    EXPECT_TRUE(generator->hasFocus());

    enterBox();
    typeInBox(QStringLiteral("盤2"));
    // No answer is queued, and the binding is expected to treat that as Cancel: the host keeps the
    // name from the first rename and the box shows it again.
    pressEnter();  // Cancel
    EXPECT_EQ(hostSheets().front(), sj("盤1"));
    EXPECT_EQ(box()->currentText(), QStringLiteral("盤1"));
    EXPECT_TRUE(generator->hasFocus());
}

TEST_F(SheetBoxBindingTest, ANameOfAnotherSheetIsRefusedByEnterAndByLeaving)
{
    const QString inUse = QStringLiteral("シート名:[集計] は使用されています");
    enterBox();
    typeInBox(QStringLiteral("集計"));
    pressEnter();
    // A name already used by another sheet is only reported; no question is asked.
    EXPECT_EQ(dialogs.informed, QStringList{inUse});
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(box()->hasFocus()) << "Enter keeps the box for a correction";
    EXPECT_EQ(box()->currentText(), QStringLiteral("Sheet1")) << "the sheet's real name";
    // The real name comes back fully selected, so the next keystroke replaces it.
    EXPECT_EQ(box()->lineEdit()->selectedText(), QStringLiteral("Sheet1"));
    EXPECT_EQ(hostSheets().front(), "Sheet1");

    typeInBox(QStringLiteral("集計"));
    leaveBox();
    // Leaving with the same name gives the same report, but here the focus goes back to the
    // generator.
    EXPECT_EQ(dialogs.informed, (QStringList{inUse, inUse}));
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(box()->currentText(), QStringLiteral("Sheet1"));
    EXPECT_EQ(hostSheets().front(), "Sheet1");
    EXPECT_TRUE(generator->hasFocus());
}

TEST_F(SheetBoxBindingTest, AnEmptiedBoxGetsTheLinkedNameBack)
{
    enterBox();
    // Typing an empty text only clears the box.
    typeInBox(QString());
    EXPECT_TRUE(box()->currentText().isEmpty());
    leaveBox();
    // On leaving, the empty box is refilled with the linked name, with no question and no message.
    EXPECT_EQ(box()->currentText(), QStringLiteral("Sheet1"));
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

TEST_F(SheetBoxBindingTest, ARenameTheSpreadsheetRefusesShowsTheNameTheSheetKept)
{
    enterBox();
    typeInBox(QStringLiteral("New"));
    dialogs.answers.push_back(Answer::Yes);
    // With failAfter at 0 the very first host call fails, and that call is the rename.
    host.failAfter = 0;  // the rename itself fails
    pressEnter();
    EXPECT_EQ(hostSheets().front(), "Sheet1");
    EXPECT_EQ(state.spreadsheet.linkedSheet, "Sheet1");
    // The box shows the name the host still holds, not the typed one.
    EXPECT_EQ(box()->currentText(), QStringLiteral("Sheet1"));
}

TEST_F(SheetBoxBindingTest, ChoosingASheetActivatesItAndFollowsItsCell)
{
    host.active = {100, 3};
    enterBox();
    // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a choice from
    // the list would emit it.
    box()->setCurrentIndex(1);
    Q_EMIT box()->activated(1);
    EXPECT_EQ(host.workbooks.front().activeSheet, 1);
    EXPECT_EQ(state.spreadsheet.linkedSheet, "Sheet2");
    EXPECT_EQ(box()->currentText(), QStringLiteral("Sheet2"));
    // The active cell's column 100 is shown as "CV" (3×26 + 22).
    EXPECT_EQ(panel->columnBox()->text(), QStringLiteral("CV"));
    EXPECT_EQ(panel->rowBox()->text(), QStringLiteral("3"));
    EXPECT_TRUE(generator->hasFocus());
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

TEST_F(SheetBoxBindingTest, ClosingTheListReturnsTheFocus)
{
    enterBox();
    // Opening and then hiding the popup must return the focus to the generator and leave the
    // current text unchanged.
    box()->showPopup();
    ASSERT_TRUE(box()->view()->window()->isVisible());
    box()->hidePopup();
    QApplication::processEvents();
    // The offscreen platform does not give the window its activation back by itself.
    EXPECT_EQ(window.focusWidget(), generator);
    EXPECT_EQ(box()->currentText(), QStringLiteral("Sheet1"));
}

}  // namespace
