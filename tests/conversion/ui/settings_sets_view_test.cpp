/*
 * Drives the settings-sets view through the BluePanelsTest fixture: clicking a set's next-set
 * switch adds or removes sets 2 and 3. The tests check the width the host is asked for, where each
 * set sits, which box holds the focus and which messages appear. The fixture's host.visible and
 * widthApplies flags decide whether a spreadsheet counts as open and whether the window takes a
 * new width. widths collects each width requested, and dialogs.informed collects each message
 * shown.
 */
#include "blue_panels_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

class SettingsSetsViewTest : public BluePanelsTest {
protected:
    // Set n's nextSetSwitch turns on set n+1, so set(1)'s switch governs set 2 and set(2)'s switch
    // governs set 3.
    QCheckBox* useSet2() const { return set(1)->nextSetSwitch(); }
    QCheckBox* useSet3() const { return set(2)->nextSetSwitch(); }

    // Left edges of sets 1 to 3 in order, with -1 for a hidden set; for example {191, 1, -1} means
    // two sets are shown and set 2 is at the left.
    std::vector<int> lefts() const
    {
        std::vector<int> x;
        for (int n = 1; n <= 3; ++n)
            x.push_back(set(n)->isVisible() ? set(n)->x() : -1);
        return x;
    }
};

TEST_F(SettingsSetsViewTest, SetsAreRefusedWithoutAnOpenSpreadsheet)
{
    // With no spreadsheet open the click is undone and only the message appears; no width is
    // requested.
    host.visible = false;
    useSet2()->click();
    EXPECT_FALSE(useSet2()->isChecked());
    EXPECT_FALSE(set(2)->isVisible());
    EXPECT_EQ(view->setsInUse(), 1);
    EXPECT_TRUE(widths.empty());
    EXPECT_EQ(dialogs.informed, QStringList{u("エクセルファイルを開いてください")});
}

TEST_F(SettingsSetsViewTest, EachSetWidensTheWindowNewestFirst)
{
    // With one set, it sits at x=1 in a window 200 wide.
    EXPECT_EQ(lefts(), (std::vector<int>{1, -1, -1}));
    EXPECT_EQ(view->width(), 200);

    set(2)->changeMode(M::SingleColumn);
    useSet2()->click();
    // Each set adds 190, so 200 + 190 = 390; set 1 moves right by the same 190 to 191, and the new
    // set takes x=1.
    EXPECT_EQ(widths, std::vector<int>{390});
    EXPECT_EQ(view->width(), 390);
    EXPECT_EQ(lefts(), (std::vector<int>{191, 1, -1}));
    EXPECT_EQ(view->setOneLeft(), 191);
    EXPECT_EQ(set(2)->mode(), M::WireAndPlate);
    EXPECT_EQ(set(2)->label(F::Column1)->text(), u("線番列"));
    EXPECT_TRUE(box(2, F::Numbering)->isVisible());
    EXPECT_TRUE(box(2, F::Column1)->hasFocus());

    // A third set gives 390 + 190 = 580; the newest set sits at 1, set 2 at 191 and set 1 at 381.
    useSet3()->click();
    EXPECT_EQ(widths, (std::vector<int>{390, 580}));
    EXPECT_EQ(lefts(), (std::vector<int>{381, 191, 1}));
    EXPECT_TRUE(box(3, F::Column1)->hasFocus());
    EXPECT_EQ(view->setsForRun().size(), 3u);

    // Turning set 3 off shrinks the window back to 390 and moves the focus to set 2's first box.
    useSet3()->click();
    EXPECT_EQ(widths.back(), 390);
    EXPECT_EQ(lefts(), (std::vector<int>{191, 1, -1}));
    EXPECT_TRUE(box(2, F::Column1)->hasFocus());
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

TEST_F(SettingsSetsViewTest, SwitchingSetTwoOffTakesSetThreeAndTheReplacementsAlong)
{
    useSet2()->click();
    useSet3()->click();
    set(2)->replacementSwitch()->click();
    set(3)->replacementSwitch()->click();
    box(2, F::Column1)->setText(u("C"));
    box(2, F::RowStart)->setText(u("5"));

    // Turning set 2 off also turns set 3 off and clears both replacement switches, going straight
    // back to 200 with the focus in set 1.
    useSet2()->click();
    EXPECT_EQ(widths.back(), 200);
    EXPECT_EQ(lefts(), (std::vector<int>{1, -1, -1}));
    EXPECT_FALSE(useSet3()->isChecked());
    EXPECT_FALSE(set(2)->replacementSwitch()->isChecked());
    EXPECT_FALSE(set(3)->replacementSwitch()->isChecked());
    EXPECT_TRUE(box(1, F::Column1)->hasFocus());
    EXPECT_EQ(view->setsForRun().size(), 1u);

    useSet2()->click();  // back with its texts, in WireAndPlate
    EXPECT_EQ(box(2, F::Column1)->text(), u("C"));
    EXPECT_EQ(box(2, F::RowStart)->text(), u("5"));
    // WireAndPlate shows no replacement boxes, and set 3 stays off even though it was on before.
    EXPECT_FALSE(box(2, F::FirstTarget)->isVisible());
    EXPECT_FALSE(set(3)->isVisible());
}

TEST_F(SettingsSetsViewTest, SwitchGoesBackWhenTheWindowCannotTakeTheWidth)
{
    // The host refuses the width, so the switch goes back and the window keeps its width of 200.
    widthApplies = false;
    useSet2()->click();
    EXPECT_FALSE(useSet2()->isChecked());
    EXPECT_FALSE(set(2)->isVisible());
    EXPECT_EQ(view->width(), 200);

    widthApplies = true;
    useSet2()->click();
    widthApplies = false;
    useSet2()->click();  // switching off fails as well
    // A refused shrink leaves set 2 on and shown.
    EXPECT_TRUE(useSet2()->isChecked());
    EXPECT_TRUE(set(2)->isVisible());
    EXPECT_EQ(view->setsInUse(), 2);
}

TEST_F(SettingsSetsViewTest, SetOffWhileTheSpreadsheetIsClosedHidesItToo)
{
    useSet2()->click();
    // The spreadsheet closes while set 2 is on; switching set 2 off still takes effect, unlike
    // switching it on, but the message is shown as well.
    host.visible = false;
    useSet2()->click();
    EXPECT_FALSE(useSet2()->isChecked());
    EXPECT_FALSE(set(2)->isVisible());  // no set on screen that a run would skip
    EXPECT_EQ(view->setsInUse(), 1);
    EXPECT_EQ(dialogs.informed, QStringList{u("エクセルファイルを開いてください")});
}

TEST_F(SettingsSetsViewTest, EnterGoesOnToTheNextSetInUse)
{
    useSet2()->click();
    // Return in set 1's Numbering box moves to set 2's Column1, because set 2 is in use.
    focus(1, F::Numbering);
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), std::pair(2, F::Column1));

    int conversionWanted = 0;
    QObject::connect(view, &conversion::ui::SettingsSetsView::conversionButtonWanted,
                     [&] { ++conversionWanted; });
    // From the Numbering box of the last set in use, Down asks for the conversion button instead
    // of moving the focus.
    focus(2, F::Numbering);
    key(Qt::Key_Down);
    EXPECT_EQ(conversionWanted, 1);
}

TEST_F(SettingsSetsViewTest, CopyTakesTheFirstTargetAndIndexButNotTheRestOfThePairs)
{
    useSet2()->click();
    // Set 1 gets a CableLine set with replacements on, and set 2 gets different pairs beforehand,
    // so the copy's effect on each pair field can be seen.
    conversion::SettingsSet source;
    source.mode = M::CableLine;
    source.column1 = "B";
    source.column2 = "C";
    source.column3 = "盤A";
    source.rowStart = "2";
    source.rowEnd = "9";
    source.count = "1";
    source.replacementOn = true;
    source.first = {"-", "/", "2"};
    source.second = {"A", "B", "1"};
    set(1)->showSettings(source);

    conversion::SettingsSet before = set(2)->settings();
    before.first = {"x", "y", ""};
    before.second = {"p", "q", "3"};
    set(2)->showSettings(before);

    int modeChanges = 0;
    QObject::connect(view, &conversion::ui::SettingsSetsView::setModeChanged,
                     [&](int n) { modeChanges += n == 2; });
    set(2)->copyButton()->click();
    // The mode, columns, count and replacement switch follow set 1, but of the pairs only the
    // first pair's first and last fields come over; "y" stays and the second pair is untouched.
    const conversion::SettingsSet copied = set(2)->settings();
    EXPECT_EQ(copied.mode, M::CableLine);
    EXPECT_EQ(copied.column3, source.column3);
    EXPECT_EQ(copied.count, "1");
    EXPECT_TRUE(copied.replacementOn);
    EXPECT_EQ(copied.first, (conversion::ReplacementPair{"-", "y", "2"}));
    EXPECT_EQ(copied.second, before.second);
    EXPECT_TRUE(box(2, F::FirstTarget)->isVisible());
    EXPECT_TRUE(box(2, F::Column1)->hasFocus());
    EXPECT_EQ(modeChanges, 1);
    EXPECT_EQ(set(2)->label(F::Column1)->text(), u("ｹｰﾌﾞﾙ№列"));

    // A second copy in the same mode turns replacements off and hides the boxes without another
    // mode signal.
    source.replacementOn = false;
    set(1)->showSettings(source);
    set(2)->copyButton()->click();
    EXPECT_FALSE(set(2)->settings().replacementOn);
    EXPECT_FALSE(box(2, F::FirstTarget)->isVisible());
    EXPECT_EQ(modeChanges, 1);  // same mode: no mode change
}

TEST_F(SettingsSetsViewTest, WithoutASpreadsheetEveryBoxIsEmptiedAndSetsTwoAndThreeGo)
{
    useSet2()->click();
    useSet3()->click();
    box(1, F::Column1)->setText(u("A"));
    box(3, F::RowEnd)->setText(u("7"));
    // The call empties every box, including set 3's, and drops back to one set at width 200.
    view->clearWithoutSpreadsheet();
    EXPECT_EQ(view->setsInUse(), 1);
    EXPECT_EQ(widths.back(), 200);
    EXPECT_FALSE(useSet2()->isChecked());
    EXPECT_TRUE(box(1, F::Column1)->text().isEmpty());
    EXPECT_TRUE(box(3, F::RowEnd)->text().isEmpty());
}

}  // namespace
