/*
 * Exercises one settings-set panel through the keyboard, paste, focus and mouse. The tests cover
 * what each box accepts as it is typed into and as it is left, how the mode shows, labels and
 * hints the boxes, how Enter and the arrow keys move between shown boxes, the editing colour, the
 * replacement pairs, and a settings round trip. Set 1 starts in WireAndPlate, and the tests rely
 * on that. Focus moves and refusals are checked through hasFocus and through the dialogs' recorded
 * messages.
 */
#include "blue_panels_fixture.h"

#include "text/ui/editing_colour.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace {

using conversion::ui::SettingsSetPanel;

class SettingsSetPanelTest : public BluePanelsTest {};

TEST_F(SettingsSetPanelTest, ColumnBoxesTakeDigitsAndCapitalsOnly)
{
    focus(1, F::Column1);
    // The small c is taken as a capital. The hyphen is refused with one message.
    type(u("c-"));
    EXPECT_EQ(box(1, F::Column1)->text(), u("C"));  // a small letter goes in as a capital
    ASSERT_EQ(dialogs.informed.size(), 1);
    EXPECT_EQ(dialogs.informed[0], u("列指定は数字・英大文字のみ入力できます"));

    type(u("D12"));  // three characters at most
    // Column boxes hold at most three characters, so of "D12" only "D1" fits after "C".
    EXPECT_EQ(box(1, F::Column1)->text(), u("CD1"));
    box(1, F::Column1)->clear();

    // The count box of WireAndPlate names a column; in the other modes it takes digits and
    // drops anything else without a word.
    focus(1, F::Count);
    type(u("AB"));
    EXPECT_EQ(box(1, F::Count)->text(), u("AB"));
    set(1)->modeButton(M::SingleColumn)->click();
    focus(1, F::Count);
    type(u("1x2 3"));
    // Outside WireAndPlate the count takes digits only and drops the letter and the space
    // silently.
    EXPECT_EQ(box(1, F::Count)->text(), u("123"));

    focus(1, F::RowStart);
    type(u("9A9999"));
    // The letter is dropped silently. The row box holds at most four digits, so "9" plus "9999"
    // stops at "9999".
    EXPECT_EQ(box(1, F::RowStart)->text(), u("9999"));
    EXPECT_EQ(dialogs.informed.size(), 1);  // the column box's key only

    set(1)->replacementSwitch()->click();
    focus(1, F::FirstIndex);
    type(u("06"));
    // Both 0 and 6 fall outside 1 to 5 and are dropped, leaving the box empty.
    EXPECT_EQ(box(1, F::FirstIndex)->text(), u(""));  // 1 to 5 only
    type(u("3"));
    EXPECT_EQ(box(1, F::FirstIndex)->text(), u("3"));
    // None of these refusals added a message, so the column box's message is still the only one.
    EXPECT_EQ(dialogs.informed.size(), 1);
}

TEST_F(SettingsSetPanelTest, PastedTextMustFitTheBox)
{
    focus(1, F::Column1);
    // A paste is all or nothing: the space refuses all of "A B", while "ab" is taken whole and
    // made capital.
    box(1, F::Column1)->insert(u("A B"));  // as a paste arrives
    EXPECT_EQ(box(1, F::Column1)->text(), u(""));
    box(1, F::Column1)->insert(u("ab"));
    EXPECT_EQ(box(1, F::Column1)->text(), u("AB"));

    set(1)->replacementSwitch()->click();
    focus(1, F::FirstTarget);
    box(1, F::FirstTarget)->insert(u("盤\tA\r\n"));
    // The tab becomes a space and the line break is dropped.
    EXPECT_EQ(box(1, F::FirstTarget)->text(), u("盤 A"));
    // Text that cannot be written in CP932 is refused outright.
    box(1, F::FirstTarget)->insert(u("😀"));  // no CP932 form
    EXPECT_EQ(box(1, F::FirstTarget)->text(), u("盤 A"));
}

TEST_F(SettingsSetPanelTest, LeavingABoxKeepsOnlyWhatItCanHold)
{
    const struct {
        M mode;
        F field;
        const char* typed;
        bool kept;
    } cases[] = {
        {M::WireAndPlate, F::Column1, "CW", false},
        {M::WireAndPlate, F::Column1, "CV", true},
        {M::WireAndPlate, F::Column1, "101", false},
        {M::WireAndPlate, F::Column1, "1A", false},
        {M::WireAndPlate, F::Count, "CW", true},
        {M::WireAndPlate, F::Count, "101", true},
        {M::WireAndPlate, F::Count, "CX", false},
        {M::WireAndPlate, F::Numbering, "CX", true},
        {M::WireAndPlate, F::Numbering, "103", false},
        {M::SingleColumn, F::Count, "0", false},
        {M::SingleColumn, F::Count, "05", false},
        {M::SingleColumn, F::Count, "999", true},
        {M::ColumnSeries, F::Column3, "CW", false},
        {M::ColumnSeries, F::Column4, "ZZ", false},
        {M::CableLine, F::Column2, "DA", false},
        {M::WireAndPlate, F::RowStart, "012", false},
        {M::WireAndPlate, F::RowStart, "12", true},
    };
    for (const auto& c : cases) {
        set(1)->changeMode(c.mode);
        focus(1, c.field);
        box(1, c.field)->clear();
        type(u(c.typed));
        // A box that is left with a value it cannot hold is emptied and keeps the focus. No
        // message is shown.
        key(Qt::Key_Tab);  // leaves the box the ordinary way
        EXPECT_EQ(box(1, c.field)->text(), c.kept ? u(c.typed) : QString()) << c.typed;
        EXPECT_EQ(box(1, c.field)->hasFocus(), !c.kept) << c.typed;
        box(1, c.field)->clear();
    }
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

TEST_F(SettingsSetPanelTest, RowEndNeedsARowStartAndMayNotLieBelowIt)
{
    // Focus is moved as by Tab so that the box being left checks its text.
    const auto leaveTo = [this](F field) { box(1, field)->setFocus(Qt::TabFocusReason); };
    focus(1, F::RowStart);
    type(u("12"));
    leaveTo(F::RowEnd);
    type(u("9"));
    leaveTo(F::Count);
    // Row end 9 lies below row start 12, so it is emptied and keeps the focus. An equal end is
    // accepted.
    EXPECT_EQ(box(1, F::RowEnd)->text(), u(""));
    EXPECT_TRUE(box(1, F::RowEnd)->hasFocus());

    type(u("12"));
    leaveTo(F::Count);
    EXPECT_EQ(box(1, F::RowEnd)->text(), u("12"));
    EXPECT_TRUE(box(1, F::Count)->hasFocus());

    box(1, F::RowStart)->clear();
    leaveTo(F::RowEnd);
    leaveTo(F::Count);
    // With the row start emptied, leaving the row end empties it and sends the focus back to the
    // row start.
    EXPECT_EQ(box(1, F::RowEnd)->text(), u(""));
    EXPECT_TRUE(box(1, F::RowStart)->hasFocus());
}

TEST_F(SettingsSetPanelTest, ModeShowsAndLabelsItsBoxes)
{
    const struct {
        M mode;
        std::vector<std::pair<F, const char*>> shown;
        std::vector<F> hidden;
    } cases[] = {
        {M::SingleColumn, {{F::Column1, "列一番目"}, {F::Count, "個数"}},
         {F::Column2, F::Column3, F::Column4, F::Numbering}},
        {M::ColumnSeries,
         {{F::Column1, "列一番目"}, {F::Column2, "列二番目"}, {F::Column3, "列三番目(未入力可)"},
          {F::Column4, "列四番目(未入力可)"}, {F::Count, "個数"}},
         {F::Numbering}},
        {M::CableLine,
         {{F::Column1, "ｹｰﾌﾞﾙ№列"}, {F::Column2, "長さ列(未入力可)"},
          {F::Column3, "備考欄(未入力可)"}, {F::Count, "個数"}},
         {F::Column4, F::Numbering}},
        {M::WireAndPlate,
         {{F::Column1, "線番列"}, {F::Count, "個数列"}, {F::Numbering, "連番列(未入力可)"}},
         {F::Column2, F::Column3, F::Column4}},
    };
    for (const auto& c : cases) {
        set(1)->modeButton(c.mode)->click();
        EXPECT_EQ(set(1)->mode(), c.mode);
        // Every mode change puts the focus in Column1.
        EXPECT_TRUE(box(1, F::Column1)->hasFocus());
        for (const auto& [field, caption] : c.shown) {
            EXPECT_TRUE(box(1, field)->isVisible()) << caption;
            EXPECT_EQ(set(1)->label(field)->text(), u(caption));
        }
        for (F field : c.hidden) {
            EXPECT_FALSE(box(1, field)->isVisible()) << static_cast<int>(field);
            EXPECT_FALSE(set(1)->label(field)->isVisible()) << static_cast<int>(field);
        }
        EXPECT_TRUE(box(1, F::RowStart)->isVisible());
        EXPECT_TRUE(box(1, F::RowEnd)->isVisible());
    }
}

TEST_F(SettingsSetPanelTest, ColumnThreeTakesRemarksOnlyInCableLine)
{
    set(1)->changeMode(M::CableLine);
    focus(1, F::Column3);
    type(u("盤A-1"));
    EXPECT_EQ(box(1, F::Column3)->text(), u("盤A-1"));
    // Only CableLine's remarks box accepts input-method text and free remarks.
    EXPECT_TRUE(box(1, F::Column3)->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(box(1, F::Column3)->toolTip(), u("コメント等入力できます"));

    set(1)->changeMode(M::ColumnSeries);
    EXPECT_FALSE(box(1, F::Column3)->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(box(1, F::Column3)->toolTip(), u("列を指定します（ここにA(1)からCV(100)まで入力できます)"));
    focus(1, F::Column3);
    box(1, F::Column3)->clear();
    type(u("盤"));
    // In the other modes the same box is a column box again, so the character is refused with a
    // message.
    EXPECT_EQ(box(1, F::Column3)->text(), u(""));
    EXPECT_EQ(dialogs.informed.size(), 1);
}

TEST_F(SettingsSetPanelTest, CountThatMeansNothingToTheNewModeIsEmptied)
{
    ASSERT_TRUE(set(2)->nextSetSwitch() != nullptr);
    box(1, F::Count)->setText(u("E"));
    box(2, F::Count)->setText(u("D"));
    set(2)->changeMode(M::SingleColumn);
    // A column letter means nothing as a SingleColumn count, so it is emptied. Only set 2 changes.
    EXPECT_EQ(box(2, F::Count)->text(), u(""));
    EXPECT_EQ(box(1, F::Count)->text(), u("E"));  // set 1 is not touched

    box(2, F::Count)->setText(u("3"));
    set(2)->changeMode(M::CableLine);
    EXPECT_EQ(box(2, F::Count)->text(), u("3"));
    set(2)->changeMode(M::WireAndPlate);
    // Moving to WireAndPlate empties the digit count.
    EXPECT_EQ(box(2, F::Count)->text(), u(""));
}

TEST_F(SettingsSetPanelTest, HintsBelongToSetOneAndFollowItsMode)
{
    EXPECT_EQ(box(1, F::Count)->toolTip(), u("列を指定します（ここにA(1)からCV(100)まで入力できます)"));
    EXPECT_EQ(box(1, F::RowStart)->toolTip(), u("始行を入力します"));
    EXPECT_EQ(set(1)->modeButton(M::CableLine)->toolTip(),
              u("”複数列を一行に”はデータ列、長さ列、工番等を一行に指定行変換します"));
    set(1)->changeMode(M::SingleColumn);
    EXPECT_EQ(box(1, F::Count)->toolTip(), u("999個まで入力できます"));
    for (int n = 2; n <= 3; ++n) {
        // Sets 2 and 3 carry no hints.
        EXPECT_TRUE(box(n, F::Column1)->toolTip().isEmpty());
        EXPECT_TRUE(set(n)->modeButton(M::SingleColumn)->toolTip().isEmpty());
    }
}

TEST_F(SettingsSetPanelTest, EnterDownAndUpWalkTheShownBoxes)
{
    focus(1, F::Column1);
    std::vector<F> walked;
    for (int i = 0; i < 4; ++i) {
        // Return and Down alternate, and both move to the next shown box in WireAndPlate's order.
        key(i % 2 ? Qt::Key_Down : Qt::Key_Return);
        walked.push_back(focused()->second);
    }
    EXPECT_EQ(walked, (std::vector<F>{F::RowStart, F::RowEnd, F::Count, F::Numbering}));
    EXPECT_TRUE(box(1, F::Column1)->text().isEmpty());  // Enter went into no box

    int conversionWanted = 0;
    QObject::connect(view, &conversion::ui::SettingsSetsView::conversionButtonWanted,
                     [&] { ++conversionWanted; });
    // Enter on the last shown box does not wrap around. It signals for the conversion button.
    key(Qt::Key_Return);
    EXPECT_EQ(conversionWanted, 1);

    set(1)->changeMode(M::ColumnSeries);
    focus(1, F::RowStart);
    key(Qt::Key_Up);
    // Up from RowStart goes to the last column box the mode shows: Column4 in ColumnSeries and
    // Column3 in CableLine.
    EXPECT_EQ(focused(), std::pair(1, F::Column4));
    set(1)->changeMode(M::CableLine);
    focus(1, F::RowStart);
    key(Qt::Key_Up);
    EXPECT_EQ(focused(), std::pair(1, F::Column3));
    focus(1, F::Column1);
    key(Qt::Key_Up);
    // Up from Column1 stays there.
    EXPECT_EQ(focused(), std::pair(1, F::Column1));

    // With the replacement shown its boxes follow the count; back from the first target.
    set(1)->replacementSwitch()->click();
    // Showing the replacement pairs puts the focus in the first target, which Up and Return join
    // to Count.
    EXPECT_EQ(focused(), std::pair(1, F::FirstTarget));
    key(Qt::Key_Up);
    EXPECT_EQ(focused(), std::pair(1, F::Count));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), std::pair(1, F::FirstTarget));
}

TEST_F(SettingsSetPanelTest, FocusedBoxTakesTheEditingColour)
{
    const QColor normal = box(1, F::RowEnd)->palette().color(QPalette::Base);
    focus(1, F::Column1);
    EXPECT_EQ(box(1, F::Column1)->palette().color(QPalette::Base), text::ui::editingColour());
    EXPECT_EQ(set(1)->editingField(), F::Column1);
    focus(1, F::RowStart);
    EXPECT_EQ(box(1, F::Column1)->palette().color(QPalette::Base), normal);
    EXPECT_EQ(set(1)->editingField(), F::RowStart);

    // The program losing the focus to another window is not leaving the box.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Losing the focus to another window keeps the box as the one being edited, and keeps its
    // colour.
    EXPECT_FALSE(box(1, F::RowStart)->hasFocus());
    EXPECT_EQ(set(1)->editingField(), F::RowStart);
    EXPECT_EQ(box(1, F::RowStart)->palette().color(QPalette::Base), text::ui::editingColour());
}

TEST_F(SettingsSetPanelTest, ReplacementSwitchShowsThePairsAndKeepsTheirTexts)
{
    EXPECT_FALSE(box(1, F::FirstTarget)->isVisible());
    set(1)->replacementSwitch()->click();
    for (F field : {F::FirstTarget, F::FirstIndex, F::FirstReplacement, F::SecondTarget,
                    F::SecondIndex, F::SecondReplacement})
        EXPECT_TRUE(box(1, field)->isVisible()) << static_cast<int>(field);
    EXPECT_TRUE(box(1, F::FirstTarget)->hasFocus());
    type(u("-"));
    set(1)->replacementSwitch()->click();
    EXPECT_FALSE(box(1, F::FirstTarget)->isVisible());
    // Hiding the replacement pairs turns replacement off but keeps their texts.
    EXPECT_TRUE(set(1)->settings().first.target == "-");
    EXPECT_FALSE(set(1)->settings().replacementOn);
}

TEST_F(SettingsSetPanelTest, ClickOnTheEmptyPanelGoesToColumnOne)
{
    box(1, F::Column1)->setText(u("AB"));
    focus(1, F::RowStart);
    // The click falls low in the panel, below the boxes, and selects all of Column1's text.
    QTest::mouseClick(set(1), Qt::LeftButton, {}, QPoint(180, set(1)->height() - 5));
    EXPECT_TRUE(box(1, F::Column1)->hasFocus());
    EXPECT_EQ(box(1, F::Column1)->selectedText(), u("AB"));
}

TEST_F(SettingsSetPanelTest, SettingsRoundTripThroughTheBoxes)
{
    conversion::SettingsSet s;
    s.mode = M::ColumnSeries;
    s.column1 = "B";
    s.column2 = "C";
    s.column3 = "E";
    s.column4 = "27";
    s.rowStart = "1";
    s.rowEnd = "20";
    s.count = "2";
    s.replacementOn = true;
    s.first = {"-", "/", "2"};
    s.second = {"R", "RS", ""};
    set(3)->showSettings(s);
    // Every field shown in set 3 reads back unchanged, including a digit column, replacement, and
    // an empty index.
    EXPECT_EQ(set(3)->settings(), s);
    EXPECT_TRUE(set(3)->modeButton(M::ColumnSeries)->isChecked());
}

}  // namespace
