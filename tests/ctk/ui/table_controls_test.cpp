/*
 * Tests TableControls inside a real, shown Qt window, with a fake desktop for the pointer position
 * and scripted dialogs that record messages instead of showing them. Each fixture loads a
 * twenty-table fixture file, so the first table is applied before a test starts. Tests then type
 * keys, move focus and toggle check boxes, and read back the applied condition lines, the shared
 * adjustments and where the keyboard focus went. Most values are only applied when a box loses
 * focus or gets Enter, so the order of focus changes in each test is part of what is checked.
 */
#include "ctk/adjustments.h"
#include "ctk/table_file.h"
#include "ctk/ui/adjust_box.h"
#include "ctk/ui/ctk_messages.h"
#include "ctk/ui/destination_box.h"
#include "ctk/ui/table_controls.h"
#include "ctk/ui/table_selector.h"
#include "support/ui/fake_desktop.h"
#include "support/ui/fake_shell.h"
#include "support/ui/scripted_dialogs.h"
#include "support/cp932_literals.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using testing_support::FakeDesktop;
using testing_support::FakeShell;
using testing_support::ScriptedDialogs;
using ctk::ui::TableControls;

namespace {

// Reloads the fixture on every call, so each TableControls gets its own freshly parsed file; the
// directory comes from a compile-time macro.
ctk::TableFile tables()
{
    return ctk::loadTableFile(std::filesystem::path(VELMORA_FIXTURES_DIR) / "ctk" /
                              "tables20.sp3");
}

class TableControlsTest : public ::testing::Test {
protected:
    // `controls` takes references to `adjustments`, `desktop` and `dialogs`, and `&window` as
    // parent. Members are built in declaration order, and all of these are declared before
    // `controls`, so they exist when it is constructed.
    explicit TableControlsTest(ctk::ui::WindowKind kind = ctk::ui::WindowKind::Orange)
        : controls(kind, adjustments, desktop, dialogs, &window)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&generator);
        layout->addWidget(&controls);
        // The return-focus callback both counts calls and moves focus to `generator`, so a test
        // can check whether the controls handed focus back and where it landed.
        controls.setReturnFocus([this] {
            ++focusReturns;
            generator.setFocus();
        });
        // Loading before the window is shown applies the first table, which every TEST_F starts
        // from.
        controls.load(tables(), "");
        // The window is shown and made active because Qt only delivers focus-in and focus-out
        // events to widgets of the active window, and those events are what apply typed values.
        window.show();
        QApplication::setActiveWindow(&window);
        generator.setFocus();
    }

    // Focuses the widget first so the simulated keys go to a widget that also receives the later
    // focus-out.
    void type(QWidget* w, const QString& text)
    {
        w->setFocus();
        QTest::keyClicks(w, text);
    }

    // Dereferences without a check: applied() is null when no table is applied (no table file, or
    // a layout without tables), so call this only while a table is in force.
    const ctk::AppliedConditions& conditions() { return *controls.applied(); }

    ctk::SharedAdjustments adjustments;
    FakeDesktop desktop;
    ScriptedDialogs dialogs;
    QWidget window;
    QLineEdit generator;
    TableControls controls;
    // Incremented only by the return-focus callback; tests compare it with an earlier value or
    // with zero.
    int focusReturns = 0;
};

// The blue window's controls, with its two focus targets standing in for the run button and
// "マーキング".
class BlueTableControlsTest : public TableControlsTest {
protected:
    // The blue kind changes hints, labels, the key-release check of the number boxes and the focus
    // moves after Enter.
    BlueTableControlsTest() : TableControlsTest(ctk::ui::WindowKind::Blue)
    {
        // The buttons are added to the layout and shown so they can actually take the keyboard
        // focus that the focus moves hand them.
        for (QPushButton* button : {&conversion, &marking}) {
            window.layout()->addWidget(button);
            button->show();
        }
        // Replaces returning focus in two places: after a work length is applied focus goes to
        // `conversion`, after a computed correction to `marking`.
        ctk::ui::TableControls::FocusMoves moves;
        moves.afterWorkLength = [this] { conversion.setFocus(); };
        moves.afterCorrection = [this] { marking.setFocus(); };
        controls.setFocusMoves(std::move(moves));
    }

    QPushButton conversion{QStringLiteral("新規 変換")};
    QPushButton marking{QStringLiteral("マーキング")};
};

}  // namespace

// A default-constructed TableFile has no tables, so the controls stay hidden and nothing is
// applied.
TEST(TableControlsLoad, WithoutTheTableFileEverythingIsHidden)
{
    ctk::SharedAdjustments adjustments;
    FakeDesktop desktop;
    ScriptedDialogs dialogs;
    QWidget window;
    TableControls controls(ctk::ui::WindowKind::Orange, adjustments, desktop, dialogs, &window);
    controls.load(ctk::TableFile{}, "");
    window.show();
    EXPECT_FALSE(controls.isVisible());
    EXPECT_FALSE(controls.tableApplied());
    EXPECT_EQ(controls.applied(), nullptr);
}

TEST_F(TableControlsTest, LoadAppliesTheFirstTable)
{
    // Twenty entries, one per table in the fixture; the first is selected and its button colour
    // reflects that table.
    ASSERT_EQ(controls.selector()->count(), 20);
    EXPECT_EQ(controls.selectorText(), QStringLiteral("TB用 (Table1)"));
    EXPECT_EQ(controls.selector()->palette().color(QPalette::Button), QColor(170, 255, 213));
    EXPECT_EQ(conditions().line(6), sj("Comment=TB用"));
    EXPECT_TRUE(controls.feedCheck()->isVisible());  // WorkMode 3
    // A layout that allows no table hides the selector and the work-length check and withdraws the
    // applied conditions, so applied() turns null.
    controls.setLayoutAllowsTable(false);            // TEXT layout
    EXPECT_FALSE(controls.selector()->isVisible());
    EXPECT_FALSE(controls.workLengthCheck()->isVisible());
    EXPECT_EQ(controls.applied(), nullptr);
}

TEST_F(TableControlsTest, SelectionChangeColoursRefillsAndSwitchesOff)
{
    controls.feedCheck()->setChecked(true);
    controls.percentageBox()->setText(QStringLiteral("110"));
    controls.percentageBox()->setFocus();
    // Moving focus away from the percentage box is what applies 110; nothing is applied while it
    // still has focus.
    generator.setFocus();  // leaving applies the typed percentage
    EXPECT_EQ(conditions().line(19), "Hosei=110");

    // Selecting another table refills every line from that table: the correction switches off and
    // hides, the percentage returns to 100, the table's work length of 40 comes in, the stored
    // percentage is emptied and focus is handed back.
    controls.selectTable(2);  // WorkMode 1
    EXPECT_EQ(controls.selector()->palette().color(QPalette::Button), QColor(255, 170, 255));
    EXPECT_FALSE(controls.feedCheck()->isChecked());
    EXPECT_FALSE(controls.feedCheck()->isVisible());
    EXPECT_EQ(conditions().line(19), "Hosei=100");
    EXPECT_EQ(conditions().line(9), "WorkLength=40");
    EXPECT_TRUE(adjustments.percentage.empty());
    EXPECT_GE(focusReturns, 1);

    controls.selectTable(1);  // WorkMode 2
    EXPECT_TRUE(controls.feedCheck()->isVisible());
}

// The fake cursor decides how selector focus is treated: reached by Tab with the pointer far away,
// focus is passed on through the return callback; clicked with the pointer over the selector, the
// selector keeps focus and no return is counted.
TEST_F(TableControlsTest, SelectorPassesKeyboardFocusOn)
{
    const int before = focusReturns;
    desktop.cursor = {-1000, -1000};  // the pointer far away
    controls.selector()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focusReturns, before + 1);
    desktop.cursor = controls.selector()->mapToGlobal(QPoint(3, 3));
    generator.setFocus();
    controls.selector()->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(focusReturns, before + 1);
    EXPECT_TRUE(controls.selector()->hasFocus());
}

// Checking the work-length box fills it with the table's 30 and focuses it. Enter writes the value
// into both WorkLength lines, stores it as text in the shared override and ends the feed
// correction.
TEST_F(TableControlsTest, WorkLengthEnterWritesBothLinesAndEndsTheFeedCorrection)
{
    controls.feedCheck()->setChecked(true);
    controls.workLengthCheck()->setChecked(true);
    EXPECT_EQ(controls.workLengthBox()->text(), QStringLiteral("30"));
    EXPECT_TRUE(controls.workLengthBox()->hasFocus());
    // Only characters that keep a readable number are accepted, so "1200a" leaves "1200".
    QTest::keyClicks(controls.workLengthBox(), QStringLiteral("1200a"));  // "a" is refused
    QTest::keyClick(controls.workLengthBox(), Qt::Key_Return);
    EXPECT_EQ(conditions().line(9), "WorkLength=1200");
    EXPECT_EQ(conditions().line(43), "WorkLength=1200");
    EXPECT_EQ(adjustments.workLengthOverride, "1200");
    EXPECT_FALSE(controls.feedCheck()->isChecked());

    // Emptied and left: the table's value comes back into the box, nothing is applied.
    controls.workLengthBox()->setFocus();
    // An emptied box is refilled with the table's value when left, and the earlier applied value
    // stays.
    controls.workLengthBox()->clear();
    generator.setFocus();
    EXPECT_EQ(controls.workLengthBox()->text(), QStringLiteral("30"));
    EXPECT_EQ(conditions().line(9), "WorkLength=1200");

    // Unchecking restores the table's 30 and clears the override.
    controls.workLengthCheck()->setChecked(false);
    EXPECT_EQ(conditions().line(9), "WorkLength=30");
    EXPECT_TRUE(adjustments.workLengthOverride.empty());
}

// Each case switches the correction on, types the terminal length, presses Enter (which moves to
// the strip box), types the strip length and presses Enter. For 57 and 50 the percentage is 114;
// 203 and 200 is expected as 101.4, not the 101.5 a plain rounding would give; 250 and 200 (125)
// is refused.
TEST_F(TableControlsTest, FeedCorrectionFromTheMeasuredLengths)
{
    struct Case {
        const char* terminal;
        const char* strip;
        const char* hosei;  // nullptr: refused with the range message
    };
    const Case cases[] = {{"203", "200", "101.4"}, {"57", "50", "114"}, {"250", "200", nullptr}};
    for (const Case& c : cases) {
        controls.feedCheck()->setChecked(true);
        EXPECT_EQ(controls.percentageBox()->text(), QStringLiteral("100"));
        EXPECT_TRUE(controls.terminalBox()->hasFocus());
        QTest::keyClicks(controls.terminalBox(), QString::fromLatin1(c.terminal));
        QTest::keyClick(controls.terminalBox(), Qt::Key_Return);
        ASSERT_TRUE(controls.stripBox()->hasFocus());
        QTest::keyClicks(controls.stripBox(), QString::fromLatin1(c.strip));
        // Cleared before the Enter that computes, so only this case's message is counted.
        dialogs.informed.clear();
        QTest::keyClick(controls.stripBox(), Qt::Key_Return);
        if (c.hosei) {
            EXPECT_EQ(conditions().line(19), std::string("Hosei=") + c.hosei);
            EXPECT_EQ(conditions().line(53), std::string("Hosei=") + c.hosei);
            EXPECT_EQ(adjustments.terminalLength, c.terminal);
            EXPECT_TRUE(dialogs.informed.isEmpty());
        } else {
            EXPECT_EQ(dialogs.informed, QStringList{ctk::ui::messages::feedOutOfRange()});
            EXPECT_TRUE(controls.stripBox()->text().isEmpty());
            EXPECT_TRUE(controls.stripBox()->hasFocus());
            EXPECT_EQ(conditions().line(19), "Hosei=100");
        }
        // Switching the correction off resets Hosei to 100 and clears the stored terminal length,
        // which lets the next case start from the same state.
        controls.feedCheck()->setChecked(false);
        EXPECT_EQ(conditions().line(19), "Hosei=100");
        EXPECT_TRUE(adjustments.terminalLength.empty());
    }
}

TEST_F(TableControlsTest, TypedPercentageIsCheckedWhenLeft)
{
    controls.feedCheck()->setChecked(true);
    controls.percentageBox()->setFocus();
    controls.percentageBox()->setText(QStringLiteral("100.0"));
    generator.setFocus();
    EXPECT_EQ(conditions().line(19), "Hosei=100");
    controls.percentageBox()->setFocus();
    controls.percentageBox()->setText(QStringLiteral("79.9"));
    generator.setFocus();
    EXPECT_EQ(dialogs.informed, QStringList{ctk::ui::messages::feedOutOfRange()});
    EXPECT_EQ(controls.percentageBox()->text(), QStringLiteral("100"));
    EXPECT_TRUE(controls.percentageBox()->hasFocus());
}

// The destination is only turned into a TableNo line by prepareForRendering; "Table 5" writes
// TableNo=5, while "Table 0" writes TableNo=2 into another line.
TEST_F(TableControlsTest, DestinationTableNamesTheTableNumberAtRendering)
{
    controls.selectTable(1);
    controls.setDestination("Table 5");
    controls.prepareForRendering();
    EXPECT_EQ(conditions().line(5), "TableNo=5");
    EXPECT_EQ(conditions().line(19), "Hosei=98.5");  // every other value from the 2nd line
    controls.setDestination("Table 0");
    controls.prepareForRendering();
    EXPECT_EQ(conditions().line(34), "TableNo=2");
}

// The destination box offers 21 entries and starts at "Table 0". A text not among them ("Table
// 21") is emptied on leaving and pulls focus back; a listed one is kept and focus moves on.
TEST(DestinationBox, LeftWithAnUnknownTextIsEmptiedAndKeepsTheFocus)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new ctk::ui::DestinationTableBox(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(box);
    layout->addWidget(other);
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(box->count(), 21);
    EXPECT_EQ(box->destination(), QStringLiteral("Table 0"));

    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Table 21"), QString()},
        {QStringLiteral("Table 5"), QStringLiteral("Table 5")},
    };
    for (const auto& [typed, kept] : cases) {
        box->setFocus();
        box->setEditText(typed);
        other->setFocus();
        // Lets any focus handling queued by the box run before the result is read.
        QApplication::processEvents();
        EXPECT_EQ(box->destination(), kept);
        EXPECT_EQ(box->hasFocus(), kept.isEmpty()) << typed.toStdString();
    }
}

// Each window has its own hints; with the feed correction on, the orange check box turns into
// "%" without a hint beside the percentage box, the blue one keeps its caption and labels the
// box "送り補正" … "%".
TEST(TableControlsKinds, HintsAndLabelsOfEachWindow)
{
    struct Case {
        ctk::ui::WindowKind kind;
        QString workLengthCheckHint;
        QString workLengthBoxHint;
        QString terminalHint;
        QString stripHint;
        QString feedCaptionWhenOn;
        QString feedHintWhenOn;
    };
    const QString feedHint = QStringLiteral(
        "送り補正の前にテストマーキングしてください（’I’をTBの数＋１でマーキング）");
    const Case cases[] = {
        {ctk::ui::WindowKind::Orange,
         QStringLiteral("クリックするとテーブルのワーク長を変更できます\r\n（チェックをはずすと元の"
                        "ワーク長に戻ります）"),
         QStringLiteral("ワーク長の設定（テキストボックスが表示\r\nされている間のみ設定が有効になりま"
                        "す）"),
         QStringLiteral("端子台の長さを入力（両端の実測値）"),
         QStringLiteral("テストマーキングの記銘板の長さを入力"), QStringLiteral("%"), QString()},
        {ctk::ui::WindowKind::Blue, QString(),
         QStringLiteral(
             "ワーク長の設定（テキストボックス表示がされている間のみ設定が有効になります）"),
         QStringLiteral("端子台の長さを入力（実測値）"),
         QStringLiteral("テストマーキングの記名板の長さを入力"), QStringLiteral("送り補正"),
         feedHint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ctk::SharedAdjustments adjustments;
        FakeDesktop desktop;
        ScriptedDialogs dialogs;
        QWidget window;
        // Created with `new` and parented to `window`, so Qt deletes it with the window at the end
        // of each iteration.
        auto* controls = new TableControls(c.kind, adjustments, desktop, dialogs, &window);
        controls->load(tables(), "");
        window.show();
        EXPECT_EQ(controls->workLengthCheck()->toolTip(), c.workLengthCheckHint);
        EXPECT_EQ(controls->workLengthBox()->toolTip(), c.workLengthBoxHint);
        EXPECT_EQ(controls->terminalBox()->toolTip(), c.terminalHint);
        EXPECT_EQ(controls->stripBox()->toolTip(), c.stripHint);
        EXPECT_EQ(controls->percentageBox()->toolTip(), QStringLiteral("送り補正の数値％"));
        EXPECT_EQ(controls->feedCheck()->toolTip(), feedHint);

        // Turning the correction on changes the check box caption and hint by kind; only blue
        // creates a separate label, and it is shown only while the correction is on.
        controls->feedCheck()->setChecked(true);
        EXPECT_EQ(controls->feedCheck()->text(), c.feedCaptionWhenOn);
        EXPECT_EQ(controls->feedCheck()->toolTip(), c.feedHintWhenOn);
        const bool blue = c.kind == ctk::ui::WindowKind::Blue;
        EXPECT_EQ(controls->feedLabel() != nullptr, blue);
        if (blue) {
            EXPECT_TRUE(controls->feedLabel()->isVisible());
            EXPECT_EQ(controls->feedLabel()->text(), QStringLiteral("送り補正"));
        }

        controls->feedCheck()->setChecked(false);
        EXPECT_EQ(controls->feedCheck()->text(), QStringLiteral("送り補正"));
        EXPECT_EQ(controls->feedCheck()->toolTip(), feedHint);
        if (blue) {
            EXPECT_FALSE(controls->feedLabel()->isVisible());
        }
    }
}

// After every key release the blue boxes drop a text that cannot be read: the work length
// must read as a number, the measured lengths as whole numbers. The focus stays in the box.
// Texts set without typing (a paste) are checked at the next key.
TEST_F(BlueTableControlsTest, KeyReleaseEmptiesUnreadableNumbers)
{
    // Both boxes are switched on first so all three number boxes are visible. The check runs on
    // each key release, so typed "1.2.3" keeps "3": "1.2." is unreadable and emptied, then "3"
    // comes in. Likewise "." is dropped, "..5" ends as "5", and a trailing dot as in "1." still
    // reads as a number.
    controls.workLengthCheck()->setChecked(true);
    controls.feedCheck()->setChecked(true);
    struct Case {
        ctk::ui::AdjustBox* box;
        const char* typed;  // replaces the box's text key by key
        const char* set;    // or: put into the box, then End is pressed
        const char* kept;
    };
    // The length boxes first: a work length applied on leaving its box ends the correction.
    const Case cases[] = {
        {controls.terminalBox(), "210", nullptr, "210"},
        {controls.terminalBox(), nullptr, "2.5", ""},
        {controls.stripBox(), nullptr, "20.", ""},
        {controls.stripBox(), nullptr, "200", "200"},
        {controls.workLengthBox(), "1.2.3", nullptr, "3"},  // "1.2." is dropped
        {controls.workLengthBox(), ".", nullptr, ""},
        {controls.workLengthBox(), "..5", nullptr, "5"},
        {controls.workLengthBox(), "12.5", nullptr, "12.5"},
        {controls.workLengthBox(), "1.", nullptr, "1."},
        {controls.workLengthBox(), nullptr, "1.2.3", ""},
        {controls.workLengthBox(), nullptr, "1200", "1200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : c.set);
        c.box->setFocus();
        c.box->clear();
        if (c.typed) {
            QTest::keyClicks(c.box, QString::fromLatin1(c.typed));
        } else {
            // setText does not trigger the check; the End key's release does, so "2.5" in a
            // terminal box (whole numbers only) and "1.2.3" in the work-length box are emptied.
            c.box->setText(QString::fromLatin1(c.set));
            QTest::keyClick(c.box, Qt::Key_End);
        }
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.kept));
        EXPECT_TRUE(c.box->hasFocus());
    }
}

// The orange box keeps what was typed until it is left; a text that is no number is then
// neither applied nor left standing: the table's work length comes back.
TEST_F(TableControlsTest, OrangeBoxesKeepWhatWasTypedUntilLeft)
{
    // Orange does not check on key release: "1.2.3" stays until focus leaves, then the table's 30
    // returns and both WorkLength lines keep 30.
    controls.workLengthCheck()->setChecked(true);
    QTest::keyClicks(controls.workLengthBox(), QStringLiteral("1.2.3"));
    EXPECT_EQ(controls.workLengthBox()->text(), QStringLiteral("1.2.3"));
    generator.setFocus();
    EXPECT_EQ(controls.workLengthBox()->text(), QStringLiteral("30"));
    EXPECT_EQ(conditions().line(9), "WorkLength=30");
    EXPECT_EQ(conditions().line(43), "WorkLength=30");
}

// Enter moves the blue focus on: the work length to the run button, a computed correction to
// the last shown of the run and marking buttons, the percentage to its check box. Out of
// range, only Enter puts the focus back into the test-strip box.
TEST_F(BlueTableControlsTest, EnterMovesTheFocusOnTowardsTheConversion)
{
    // Enter applies 1200 and, through the blue focus moves, lands on the conversion button.
    controls.workLengthCheck()->setChecked(true);
    QTest::keyClicks(controls.workLengthBox(), QStringLiteral("1200"));
    QTest::keyClick(controls.workLengthBox(), Qt::Key_Return);
    EXPECT_EQ(conditions().line(9), "WorkLength=1200");
    EXPECT_TRUE(conversion.hasFocus());

    controls.feedCheck()->setChecked(true);
    QTest::keyClicks(controls.terminalBox(), QStringLiteral("210"));
    QTest::keyClick(controls.terminalBox(), Qt::Key_Return);
    QTest::keyClicks(controls.stripBox(), QStringLiteral("200"));
    QTest::keyClick(controls.stripBox(), Qt::Key_Return);
    // 210 over 200 gives 105, and the correction's focus move lands on marking.
    EXPECT_EQ(conditions().line(19), "Hosei=105");
    EXPECT_TRUE(marking.hasFocus());

    controls.percentageBox()->setFocus();
    // Selects the shown 100 so the typed digits replace it instead of being appended.
    controls.percentageBox()->selectAll();
    QTest::keyClicks(controls.percentageBox(), QStringLiteral("110"));
    QTest::keyClick(controls.percentageBox(), Qt::Key_Return);
    EXPECT_TRUE(controls.feedCheck()->hasFocus());
    EXPECT_EQ(conditions().line(19), "Hosei=110");  // leaving the box applied it
    // None of the blue Enter paths used the return callback.
    EXPECT_EQ(focusReturns, 0);

    // 250 / 200 is out of range: left by a click the focus goes where the user took it.
    for (const bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter);
        dialogs.informed.clear();
        // 250 over 200 is 125%, out of range. Set directly, so only leaving the strip box triggers
        // the check.
        controls.terminalBox()->setText(QStringLiteral("250"));
        controls.stripBox()->setFocus();
        controls.stripBox()->setText(QStringLiteral("200"));
        if (byEnter)
            QTest::keyClick(controls.stripBox(), Qt::Key_Return);
        else
            generator.setFocus();
        EXPECT_EQ(dialogs.informed, QStringList{ctk::ui::messages::feedOutOfRange()});
        EXPECT_TRUE(controls.stripBox()->text().isEmpty());
        // Only Enter pulls focus back into the strip box; a focus-out by click leaves focus where
        // it went. Either way the previously applied 110 stays.
        EXPECT_EQ(controls.stripBox()->hasFocus(), byEnter);
        EXPECT_EQ(conditions().line(19), "Hosei=110");
    }
}

// A feed correction is measured for one work length: applying another ends it, applying the
// same one again (leaving its box, a mode switch) keeps it.
TEST_F(TableControlsTest, TheSameWorkLengthAppliedAgainKeepsTheFeedCorrection)
{
    // Builds a 1200 work length and a 105 correction measured for it before the two checks.
    controls.workLengthCheck()->setChecked(true);
    QTest::keyClicks(controls.workLengthBox(), QStringLiteral("1200"));
    QTest::keyClick(controls.workLengthBox(), Qt::Key_Return);
    controls.feedCheck()->setChecked(true);
    QTest::keyClicks(controls.terminalBox(), QStringLiteral("210"));
    QTest::keyClick(controls.terminalBox(), Qt::Key_Return);
    QTest::keyClicks(controls.stripBox(), QStringLiteral("200"));
    QTest::keyClick(controls.stripBox(), Qt::Key_Return);
    ASSERT_EQ(conditions().line(19), "Hosei=105");

    // Leaving the box with 1200 unchanged and a handOver both apply the same length again, so the
    // correction and the stored "105" survive.
    controls.workLengthBox()->setFocus();
    generator.setFocus();
    controls.handOver();
    EXPECT_TRUE(controls.feedCheck()->isChecked());
    EXPECT_EQ(conditions().line(19), "Hosei=105");
    EXPECT_EQ(adjustments.percentage, "105");

    controls.workLengthBox()->setFocus();
    // A different work length applied on leaving ends the correction and resets Hosei to 100.
    controls.workLengthBox()->setText(QStringLiteral("1300"));
    generator.setFocus();
    EXPECT_EQ(conditions().line(9), "WorkLength=1300");
    EXPECT_FALSE(controls.feedCheck()->isChecked());
    EXPECT_EQ(conditions().line(19), "Hosei=100");
}
