/*
 * Drives the seal-sheet command through the shared sheet UI fixture. Each test either triggers the
 * command's action or calls run() directly, then checks the scripted dialogs, the in-memory host's
 * workbooks and formats, the program state and the transfer panel's boxes. The cases cover the
 * format-menu entry, a full run that adds and lays out a linked workbook, a busy spreadsheet, and
 * a host failure partway through the formatting.
 */
#include "sheet/ui/seal_sheet_command.h"

#include "sheet/ui/layout_messages.h"
#include "sheet_ui_fixture.h"
#include "sheet/ui/sheet_messages.h"

#include <QAction>
#include <QMenu>

namespace {

class SealSheetCommandTest : public SheetUiTest {
protected:
    // The base fixture is constructed first, so link, panel and dialogs already exist when the
    // command is built from them.
    SealSheetCommandTest() : command(*link, *panel, dialogs) {}
    sheet::ui::SealSheetCommand command;
};

}  // namespace

TEST_F(SealSheetCommandTest, IsTheEntryOfTheFormatMenu)
{
    EXPECT_EQ(command.action()->text(), QStringLiteral("デバイスシール（IDEC） BNM-D1"));
    // The command's action is the format menu's only entry.
    EXPECT_EQ(panel->formatMenu()->actions(), QList<QAction*>{command.action()});
    // The menu starts disabled and is enabled by linking a workbook. Unlinking afterwards leaves
    // it enabled.
    EXPECT_FALSE(panel->formatMenu()->isEnabled()) << "offered once a workbook is linked";
    panel->setWorkbookLinked(true);
    EXPECT_TRUE(panel->formatMenu()->isEnabled());
    panel->setWorkbookLinked(false);
    EXPECT_TRUE(panel->formatMenu()->isEnabled()) << "it makes a workbook of its own";
    EXPECT_FALSE(panel->layoutSettingsAction()->isEnabled());
}

TEST_F(SealSheetCommandTest, AddsALinkedWorkbookLaidOutForSeals)
{
    showWindow();
    // The active cell starts away from A1 so that the later check shows the command moving it to
    // {1, 1}.
    host.active = {4, 9};
    command.action()->trigger();

    // The advice is the only message on a successful run.
    EXPECT_EQ(dialogs.informed, QStringList{sheet::ui::messages::sealSheetAdvice()});
    EXPECT_TRUE(sheet::ui::messages::sealSheetAdvice().endsWith(
        QStringLiteral("・ファンクションキーF1～F12が使用できません")));
    // The fixture starts with one workbook. The command adds a second at index 1, makes it active
    // and links it, and index 0 keeps no formats.
    ASSERT_EQ(host.workbooks.size(), 2u);
    EXPECT_EQ(host.activeWorkbook, 1);
    EXPECT_EQ(state.spreadsheet.linkedWorkbook, host.workbooks[1].name);
    EXPECT_TRUE(state.spreadsheet.linked);
    EXPECT_TRUE(panel->workbookLinked());
    // The boxes follow the new sheet's active cell, A1, and not the {4, 9} set before the run.
    EXPECT_EQ(panel->columnBox()->text(), QStringLiteral("A"));
    EXPECT_EQ(panel->rowBox()->text(), QStringLiteral("1"));
    EXPECT_EQ(sheetBox()->currentText(), QStringLiteral("Sheet1"));

    // A column width, the height of row 43 and the text of cell {1, 3} sample the layout written
    // into the new sheet. The width is compared within 1e-3 because it is a floating value.
    EXPECT_NEAR(host.columnWidth(1), 8.246, 1e-3);
    EXPECT_DOUBLE_EQ(host.rowHeight(43), 24.75);
    EXPECT_EQ(host.cellText({1, 3}), "21");
    EXPECT_EQ(host.active, (sheet::CellRef{1, 1}));
    EXPECT_TRUE(host.workbooks[0].sheets[0].columnWidths.empty()) << "the old workbook stays";
}

TEST_F(SealSheetCommandTest, ABusySpreadsheetIsToldAndNothingChanges)
{
    showWindow();
    host.busy = true;
    command.run();
    // The advice comes before the busy check, so both messages appear, in this order.
    EXPECT_EQ(dialogs.informed, (QStringList{sheet::ui::messages::sealSheetAdvice(),
                                             sheet::ui::messages::spreadsheetBusy()}));
    // A busy host leaves the workbook count at 1, the state unlinked and the column box empty.
    EXPECT_EQ(host.workbooks.size(), 1u);
    EXPECT_FALSE(state.spreadsheet.linked);
    EXPECT_TRUE(panel->columnBox()->text().isEmpty());
}

TEST_F(SealSheetCommandTest, AFormattingFailureStopsSilently)
{
    showWindow();
    host.failAfter = 14;  // the steps of adding, linking and showing, then a few formats
    command.run();
    // No busy message follows the failure, unlike the busy case.
    EXPECT_EQ(dialogs.informed, QStringList{sheet::ui::messages::sealSheetAdvice()});
    // The workbook was already added and linked, and the column box filled, before the failing
    // format step.
    EXPECT_EQ(host.workbooks.size(), 2u);
    EXPECT_EQ(panel->columnBox()->text(), QStringLiteral("A"));
    EXPECT_TRUE(host.activeSheet().rowHeights.empty()) << "the rows were not reached";
}
