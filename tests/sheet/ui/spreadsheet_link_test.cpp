/*
 * Checks how the spreadsheet link reacts to events fired by the in-memory host: selection changes,
 * sheet and workbook activation, close requests, printing and sheet edits. Following the active
 * cell runs on a short follow timer. The tests call followTick() by hand instead of waiting on the
 * event loop, and runOut() ticks until the timer stops, capped at ten ticks. Selection changes
 * start following only while the docking timer runs. Printing stops that timer and keeps sheet
 * changes from restarting it.
 */
#include "sheet/ui/spreadsheet_link.h"

#include "sheet_ui_fixture.h"

namespace {

using Kind = sheet::SpreadsheetEventKind;

class SpreadsheetLinkTest : public SheetUiTest {
protected:
    SpreadsheetLinkTest()
    {
        linkFirstWorkbook();
        window.show();
    }

    void runOut()
    {
        for (int i = 0; i < 10 && link->followTimer().isActive(); ++i)
            link->followTick();
    }
};

TEST_F(SpreadsheetLinkTest, SelectionChangesAreFollowedWhileDockingRuns)
{
    host.active = {28, 7};
    host.fire(Kind::SheetSelectionChange);
    // The docking timer is idle, so this selection change starts no following.
    EXPECT_FALSE(link->followTimer().isActive());

    link->dockingTimer().start();
    host.fire(Kind::SheetSelectionChange);
    EXPECT_TRUE(link->followTimer().isActive());
    // Following uses a 1 ms interval and three ticks, and each tick reads the host's active cell
    // at that moment.
    EXPECT_EQ(link->followTimer().interval(), 1);
    EXPECT_EQ(link->followTicksLeft(), 3);

    struct Case {
        sheet::CellRef cell;
        const char* column;
        const char* row;
    };
    // Column 28 is "AB" (26 + 2). Column 102 is shown as "CV", the same as column 100. Row 1000
    // passes through unchanged.
    for (const Case& c : {Case{{28, 7}, "AB", "7"}, Case{{102, 40}, "CV", "40"},
                          Case{{1, 1000}, "A", "1000"}}) {
        host.active = c.cell;
        link->followTick();
        EXPECT_EQ(panel->columnBox()->text(), QLatin1String(c.column));
        EXPECT_EQ(panel->rowBox()->text(), QLatin1String(c.row));
    }
    EXPECT_FALSE(link->followTimer().isActive()) << "three ticks, then it stops";
}

TEST_F(SpreadsheetLinkTest, AnActivatedSheetIsShownAndLinked)
{
    host.workbooks.front().activeSheet = 2;
    host.fire(Kind::SheetActivate);
    // A sheet activation queues a single tick. After that tick, the box selects the sheet and the
    // state links it, and the box still lists three sheets.
    EXPECT_EQ(link->followTicksLeft(), 1);
    runOut();
    EXPECT_EQ(state.spreadsheet.linkedSheet, sj("集計"));
    EXPECT_EQ(sheetBox()->currentText(), QStringLiteral("集計"));
    EXPECT_EQ(sheetBoxItems().size(), 3);
}

TEST_F(SpreadsheetLinkTest, AnotherWorkbookComingToTheFrontFillsTheSheetBox)
{
    // The second workbook's active sheet index is 1, so after following, the box lists that
    // workbook's two sheets and selects "More".
    host.workbooks.push_back({"Other.xls", {{"Data", {}, {}, {}, {}, {}}, {"More", {}, {}, {}, {}, {}}}, 1});
    host.activeWorkbook = 1;
    host.fire(Kind::WorkbookActivate);
    runOut();
    EXPECT_EQ(state.spreadsheet.linkedWorkbook, "Other.xls");
    EXPECT_EQ(sheetBoxItems(), (QStringList{QStringLiteral("Data"), QStringLiteral("More")}));
    EXPECT_EQ(sheetBox()->currentText(), QStringLiteral("More"));
}

TEST_F(SpreadsheetLinkTest, AFailureStopsTheTimerAtOnce)
{
    link->dockingTimer().start();
    host.fire(Kind::SheetSelectionChange);
    // The next host call fails inside the tick. The timer stops at once and the remaining ticks
    // drop to zero.
    host.failAfter = 0;
    link->followTick();
    EXPECT_FALSE(link->followTimer().isActive());
    EXPECT_EQ(link->followTicksLeft(), 0);
}

TEST_F(SpreadsheetLinkTest, CloseRefusalPrintingAndChangesKeepTheFlags)
{
    state.spreadsheet.sheetLinkFlag = true;
    // The close-request result follows sheetLinkFlag: true while the flag is set, false once it is
    // cleared.
    EXPECT_TRUE(host.fire(Kind::WorkbookBeforeClose));
    state.spreadsheet.sheetLinkFlag = false;
    EXPECT_FALSE(host.fire(Kind::WorkbookBeforeClose));

    link->dockingTimer().start();
    // A print event stops docking and sets the printing flag.
    host.fire(Kind::WorkbookBeforePrint);
    EXPECT_FALSE(link->dockingTimer().isRunning());
    EXPECT_TRUE(state.spreadsheet.printing);
    host.fire(Kind::SheetChange);
    EXPECT_FALSE(link->dockingTimer().isRunning()) << "not while printing";

    state.spreadsheet.printing = false;
    // With printing cleared, a sheet change starts the docking timer again.
    host.fire(Kind::SheetChange);
    EXPECT_TRUE(link->dockingTimer().isRunning());
}

}  // namespace
