/*
 * Qt widget tests for LayoutDialog, which sits over a served window, keeps it disabled while
 * shown, and holds boxes for a column list and width, a row list and height, and two sets of four
 * print correction boxes. The fixture builds the dialog on a fake host and on scripted dialogs
 * that record every message shown. It passes two callbacks: one says whether both the host and the
 * served window are visible, and the other stores the active sheet name. The tests type through
 * QTest so each box's key filter applies, then check the focus moves on Enter, the sizes set, the
 * messages told and the reset done by clear.
 */
#include "sheet/ui/layout_dialog.h"

#include "sheet/ui/layout_messages.h"
#include "sheet/ui/sheet_messages.h"
#include "support/fake_spreadsheet_host.h"
#include "support/ui/scripted_dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using sheet::ui::LayoutDialog;

class LayoutDialogTest : public ::testing::Test {
protected:
    LayoutDialogTest()
        : dialog(host, dialogs, served,
                 {[this] { return host.isVisible() && served.isVisible(); },
                  [this] { linked = host.activeSheetName(); }})
    {
        // The served window must be visible, or the first callback would block every command.
        served.show();
    }

    void type(QLineEdit* box, const char* text)
    {
        box->setFocus();
        // keyClicks sends one key press per character, so the box filters each key, unlike
        // setText.
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
    void showDialog()
    {
        // The wait for activation lets later key clicks reach the dialog. A failed ASSERT here
        // only leaves this helper.
        dialog.showOverServed();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QList<QLineEdit*> boxes() const
    {
        // These are the twelve text boxes in the dialog's order, used by the clear test.
        return {dialog.columnListBox(), dialog.widthBox(), dialog.rowListBox(),
                dialog.heightBox(), dialog.correctionColumnFromBox(),
                dialog.correctionColumnToBox(), dialog.columnTargetBox(),
                dialog.columnMeasuredBox(), dialog.correctionRowFromBox(),
                dialog.correctionRowToBox(), dialog.rowTargetBox(), dialog.rowMeasuredBox()};
    }

    testing_support::FakeSpreadsheetHost host;
    testing_support::ScriptedDialogs dialogs;
    QWidget served;
    std::string linked;
    // The dialog is declared last, so host, dialogs, served and linked are already built when it
    // takes them.
    LayoutDialog dialog;
};

}  // namespace

TEST_F(LayoutDialogTest, ShowsOverTheDisabledWindowUntilClosedAnyWay)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("列幅・行高さ・印刷補正設定"));
    // The dialog stays on top and has no close, minimise or maximise button, so it is closed only
    // by its own button or Escape.
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(166, 202, 240));
    EXPECT_EQ(dialog.columnListBox()->toolTip(),
              QStringLiteral("連続は「 ： 」不連続は「 , 」を間に入れる（例　A:F,G,I,K,M:P）"));
    EXPECT_EQ(dialog.rowListBox()->toolTip(),
              QStringLiteral("連続は「 ： 」不連続は「 , 」を間に入れる（例　1:15,17,19,21,23:30）"));
    EXPECT_EQ(dialog.correctionColumnToBox()->toolTip(), QStringLiteral("列の範囲は最大A～Zまで"));
    EXPECT_EQ(dialog.correctionRowFromBox()->toolTip(), QStringLiteral("数字で指定"));

    showDialog();
    // It is placed 500 pixels left of the screen's right edge and 360 pixels down.
    EXPECT_EQ(dialog.pos(), QPoint(dialog.screen()->geometry().width() - 500, 360));
    // Whole on a 1366x768 screen: at most 500 pixels wide and 768 − 360 high (with a frame).
    EXPECT_LE(dialog.width(), 490);
    EXPECT_LE(dialog.height(), 380);
    // The served window is disabled while the dialog shows and enabled again when it closes.
    EXPECT_FALSE(served.isEnabled());
    dialog.closeButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(served.isEnabled());

    showDialog();
    EXPECT_FALSE(served.isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(served.isEnabled()) << "Escape closes it too";
}

TEST_F(LayoutDialogTest, BoxesTakeOnlyTheirKeys)
{
    showDialog();
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* kept;
    } cases[] = {
        {dialog.columnListBox(), "A1:b,F;G", "A:,FG"},
        {dialog.widthBox(), "1x2.5mm", "12.5"},
        {dialog.rowListBox(), "1:A5,7.", "1:5,7"},
        {dialog.heightBox(), "-3.5e", "3.5"},
        {dialog.correctionColumnFromBox(), "aBC", "B"},
        {dialog.correctionRowToBox(), "1a2", "12"},
        {dialog.columnMeasuredBox(), "10,2", "102"},
    };
    for (const auto& c : cases) {
        type(c.box, c.typed);
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.kept)) << c.typed;
        // Backspace gets through every filter.
        QTest::keyClick(c.box, Qt::Key_Backspace);
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.kept).chopped(1)) << "Backspace works";
    }
    dialog.columnListBox()->clear();
    // A text inserted with any refused character is dropped whole instead of being filtered.
    dialog.columnListBox()->insert(QStringLiteral("A;B"));
    EXPECT_EQ(dialog.columnListBox()->text(), QString()) << "a pasted text with other characters";
}

TEST_F(LayoutDialogTest, EnterWalksTheBoxesAndRunsTheCommands)
{
    showDialog();
    // Enter in an empty box leaves the focus there.
    enter(dialog.columnListBox());
    EXPECT_TRUE(dialog.columnListBox()->hasFocus()) << "an empty box keeps the focus";
    type(dialog.columnListBox(), "A:F,G,I,K,M:P");
    enter(dialog.columnListBox());
    ASSERT_TRUE(dialog.widthBox()->hasFocus());
    type(dialog.widthBox(), "10");
    // Enter in the width box runs the column command with the list and width typed above.
    enter(dialog.widthBox());
    EXPECT_EQ(dialog.columnListBox()->text(), QStringLiteral("A:F,G,I,K,M:P")) << "no Enter typed";
    for (int column : {1, 6, 7, 9, 11, 13, 16})
        EXPECT_DOUBLE_EQ(host.columnWidth(column), 10) << column;
    for (int column : {8, 10, 12, 17})
        EXPECT_EQ(host.activeSheet().columnWidths.count(column), 0u) << column;
    EXPECT_TRUE(dialog.widthBox()->hasFocus());
    // After a command the focus stays in the size box, with its text selected for retyping.
    EXPECT_EQ(dialog.widthBox()->selectedText(), QStringLiteral("10"));
    EXPECT_EQ(linked, "Sheet1");

    type(dialog.rowListBox(), "1:15,17,19,21,23:30");
    enter(dialog.rowListBox());
    dialog.heightMillimetresButton()->setChecked(true);
    type(dialog.heightBox(), "10");
    enter(dialog.heightBox());
    // 10 mm in height is 10 / 25.4 × 79 ≈ 31.10 points, set on every listed row.
    EXPECT_NEAR(host.rowHeight(23), 31.10, 5e-3);
    EXPECT_EQ(host.activeSheet().rowHeights.size(), 26u);
    EXPECT_TRUE(dialog.heightBox()->hasFocus());

    const QList<QLineEdit*> chain{
        dialog.correctionColumnFromBox(), dialog.correctionColumnToBox(),
        dialog.columnTargetBox(),         dialog.columnMeasuredBox(),
        dialog.correctionRowFromBox(),    dialog.correctionRowToBox(),
        dialog.rowTargetBox(),            dialog.rowMeasuredBox()};
    const char* typed[] = {"A", "B", "100", "102", "1", "2", "50", "49"};
    // Row 2 is reset to 20 so its corrected height, 20 × 1.02 = 20.4, is easy to check, while row
    // 1 keeps its 31.10 from above.
    host.activeSheet().rowHeights[2] = 20;
    for (int i = 0; i < chain.size(); ++i) {
        // Each Enter moves the focus to the next correction box. The first box gets its focus from
        // typing.
        ASSERT_TRUE(chain[i]->hasFocus() || i == 0) << i;
        type(chain[i], typed[i]);
        enter(chain[i]);
    }
    EXPECT_TRUE(dialog.correctButton()->hasFocus());
    EXPECT_DOUBLE_EQ(host.columnWidth(1), 10) << "Enter stops at 補正 without pressing it";
    // Space presses the focused button. Columns A and B go from 10 to 10 × 0.98, and rows scale by
    // 2 − 49/50 = 1.02.
    QTest::keyClick(dialog.correctButton(), Qt::Key_Space);
    EXPECT_NEAR(host.columnWidth(1), 9.8, 1e-9);
    EXPECT_NEAR(host.columnWidth(2), 9.8, 1e-9);
    EXPECT_NEAR(host.rowHeight(1), 10 / 25.4 * 79 * 1.02, 1e-9);
    EXPECT_NEAR(host.rowHeight(2), 20.4, 1e-9);
    // On success the measured boxes are emptied and the target boxes keep their values.
    EXPECT_TRUE(dialog.columnMeasuredBox()->text().isEmpty());
    EXPECT_TRUE(dialog.rowMeasuredBox()->text().isEmpty());
    EXPECT_EQ(dialog.columnTargetBox()->text(), QStringLiteral("100"));
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

TEST_F(LayoutDialogTest, BadListsAndSizesEndInAMessageAndSetNothing)
{
    showDialog();
    const struct {
        const char* list;
        const char* width;
        QString message;  // empty: nothing is told
    } cases[] = {
        {":", "10", sheet::ui::messages::columnListRefused()},
        {",", "10", sheet::ui::messages::columnListRefused()},
        {"::", "10", sheet::ui::messages::columnListRefused()},
        {",A", "10", sheet::ui::messages::columnListRefused()},
        {"Z:A", "10", QString()},
        {"A:C", "1.2.3", sheet::ui::messages::spreadsheetBusy()},
        {"A:C", "999999", sheet::ui::messages::columnWidthOutOfRange()},
    };
    for (const auto& c : cases) {
        dialogs.informed.clear();
        dialog.columnListBox()->setText(QString::fromLatin1(c.list));
        dialog.widthBox()->setText(QString::fromLatin1(c.width));
        dialog.setColumnsButton()->click();
        EXPECT_EQ(dialogs.informed, c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.list << " " << c.width;
        EXPECT_TRUE(host.activeSheet().columnWidths.empty()) << c.list << " " << c.width;
    }

    // A 200-item list is accepted as it is by the parser, with no message.
    QString many;
    for (int i = 0; i < 200; ++i)
        many += (i ? QStringLiteral(",") : QString()) + QChar(u'A' + i % 26);
    dialogs.informed.clear();
    dialog.columnListBox()->setText(many);
    dialog.widthBox()->setText(QStringLiteral("5"));
    dialog.setColumnsButton()->click();
    EXPECT_TRUE(dialogs.informed.isEmpty());
    EXPECT_DOUBLE_EQ(host.columnWidth(26), 5);

    // A reversed row range sets nothing and tells nothing.
    dialog.rowListBox()->setText(QStringLiteral("5:3"));
    dialog.heightBox()->setText(QStringLiteral("20"));
    dialog.setRowsButton()->click();
    EXPECT_TRUE(host.activeSheet().rowHeights.empty());
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

TEST_F(LayoutDialogTest, CorrectionRefusesAPrintTwiceTooLong)
{
    showDialog();
    host.activeSheet().columnWidths = {{1, 10.0}};
    dialog.correctionColumnFromBox()->setText(QStringLiteral("A"));
    dialog.correctionColumnToBox()->setText(QStringLiteral("A"));
    dialog.columnTargetBox()->setText(QStringLiteral("100"));
    // A measured 200 against a target of 100 gives the factor 0, which is refused with a message.
    // Width A keeps its 10 and the measured box keeps its text.
    dialog.columnMeasuredBox()->setText(QStringLiteral("200"));
    dialog.correctButton()->click();
    EXPECT_EQ(dialogs.informed, QStringList{sheet::ui::messages::correctionPrintTooLong()});
    EXPECT_DOUBLE_EQ(host.columnWidth(1), 10.0);
    EXPECT_EQ(dialog.columnMeasuredBox()->text(), QStringLiteral("200")) << "kept to be mended";

    dialogs.informed.clear();
    // With the measured 200 still in place, a target of 0 is reported with its own message.
    dialog.columnTargetBox()->setText(QStringLiteral("0"));
    dialog.correctButton()->click();
    EXPECT_EQ(dialogs.informed, QStringList{sheet::ui::messages::correctionTargetZero()});
}

TEST_F(LayoutDialogTest, CommandsActOnlyOnAVisibleSpreadsheetAndTellItsFailures)
{
    showDialog();
    dialog.columnListBox()->setText(QStringLiteral("A"));
    dialog.widthBox()->setText(QStringLiteral("10"));
    // While the host is hidden the first callback returns false, so the command silently does
    // nothing.
    host.visible = false;
    dialog.setColumnsButton()->click();
    EXPECT_TRUE(dialogs.informed.isEmpty());
    EXPECT_TRUE(host.activeSheet().columnWidths.empty());

    host.visible = true;
    host.failAfter = 1;  // linking works, setting the width fails
    dialog.setColumnsButton()->click();
    // A host failure is told as the busy message, and no width is set.
    EXPECT_EQ(dialogs.informed, QStringList{sheet::ui::messages::spreadsheetBusy()});
    EXPECT_TRUE(host.activeSheet().columnWidths.empty());
}

TEST_F(LayoutDialogTest, ClearEmptiesEveryBoxAndResetsTheUnits)
{
    showDialog();
    for (QLineEdit* box : boxes())
        box->setText(QStringLiteral("1"));
    // Both millimetre units are picked first, so the clear is seen to reset them to characters and
    // points.
    dialog.widthMillimetresButton()->setChecked(true);
    dialog.heightMillimetresButton()->setChecked(true);
    dialog.clearButton()->click();
    for (QLineEdit* box : boxes())
        EXPECT_TRUE(box->text().isEmpty()) << box->accessibleName().toStdString();
    EXPECT_TRUE(dialog.charactersButton()->isChecked());
    EXPECT_TRUE(dialog.pointsButton()->isChecked());
    EXPECT_EQ(boxes().size(), 12);
}
