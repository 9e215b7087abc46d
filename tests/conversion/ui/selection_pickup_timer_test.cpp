#include "blue_panels_fixture.h"

#include "conversion/ui/selection_pickup_timer.h"

#include <QCheckBox>

namespace {

using conversion::ui::SelectionPickupTimer;

class SelectionPickupTimerTest : public BluePanelsTest {
protected:
    SelectionPickupTimerTest() : pickup(host, *view, [this] { return blueActive; }) {}

    // The user goes over to the spreadsheet: the blue window is no longer the active one.
    void leaveForTheSheet() { blueActive = false; }

    // Runs the timer's ticks as the event loop would; returns how many ran.
    int runTicks()
    {
        int ran = 0;
        while (pickup.timer().isActive() && ran < 10) {
            pickup.tick();
            ++ran;
        }
        return ran;
    }

    void select(int column, int firstRow, int rowCount)
    {
        host.active = {column, firstRow};
        host.selection = {firstRow, rowCount};
    }

    bool blueActive = true;
    SelectionPickupTimer pickup;
};

TEST_F(SelectionPickupTimerTest, SelectedCellsFillTheBoxTheUserWasEditing)
{
    focus(1, F::Column1);
    leaveForTheSheet();
    select(3, 5, 16);  // C5:C20
    pickup.selectionChanged();
    EXPECT_EQ(runTicks(), 3);
    EXPECT_FALSE(pickup.timer().isActive());
    EXPECT_EQ(box(1, F::Column1)->text(), u("C"));
    EXPECT_EQ(box(1, F::RowStart)->text(), u("5"));
    EXPECT_EQ(box(1, F::RowEnd)->text(), u("20"));
    EXPECT_EQ(box(1, F::Count)->text(), u("D"));
}

TEST_F(SelectionPickupTimerTest, OnlyTheEditedSetOutsideColumnSeriesTakesIt)
{
    set(1)->nextSetSwitch()->click();
    set(1)->changeMode(M::SingleColumn);
    box(1, F::Count)->setText(u("2"));
    focus(2, F::RowEnd);
    leaveForTheSheet();
    select(120, 7, 1);  // beyond CV
    pickup.workbookActivated();
    EXPECT_EQ(runTicks(), 1);
    EXPECT_EQ(box(2, F::Column1)->text(), u("CV"));
    EXPECT_EQ(box(2, F::Count)->text(), u("CW"));
    EXPECT_EQ(box(2, F::RowEnd)->text(), u("7"));
    EXPECT_TRUE(box(1, F::Column1)->text().isEmpty());  // set 1 was not being edited

    set(2)->changeMode(M::ColumnSeries);
    focus(2, F::Column1);
    leaveForTheSheet();
    select(4, 9, 2);
    pickup.selectionChanged();
    runTicks();
    EXPECT_EQ(box(2, F::Column1)->text(), u("CV"));  // nothing picked up in ColumnSeries
}

TEST_F(SelectionPickupTimerTest, NothingWhileTheBlueWindowIsActive)
{
    focus(1, F::Column1);
    select(3, 5, 1);
    pickup.selectionChanged();
    EXPECT_EQ(runTicks(), 3);
    EXPECT_TRUE(box(1, F::Column1)->text().isEmpty());

    // Boxes that do not take a pickup: the count, and no box at all.
    focus(1, F::Count);
    leaveForTheSheet();
    pickup.selectionChanged();
    runTicks();
    EXPECT_TRUE(box(1, F::Column1)->text().isEmpty());
}

TEST_F(SelectionPickupTimerTest, FailingSpreadsheetStopsTheTicksAtOnce)
{
    focus(1, F::Column1);
    leaveForTheSheet();
    host.busy = true;
    pickup.selectionChanged();
    EXPECT_EQ(runTicks(), 1);
    EXPECT_EQ(pickup.ticksLeft(), 0);
    EXPECT_TRUE(box(1, F::Column1)->text().isEmpty());
}

}  // namespace
