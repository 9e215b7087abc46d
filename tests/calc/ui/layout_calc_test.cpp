// The device seal sheet and the layout dialog against a real headless office.

#include "office_fixture.h"

#include "app/program_state.h"
#include "sheet/ui/layout_dialog.h"
#include "sheet/ui/seal_sheet_command.h"
#include "sheet/ui/spreadsheet_link.h"
#include "sheet/ui/transfer_panel.h"
#include "sheet/ui/ui_thread_bridge.h"
#include "support/cp932_literals.h"
#include "support/ui/fake_desktop.h"
#include "support/ui/scripted_dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Seals a fresh sheet through the command, checks the layout it wrote, then drives the layout
// dialog: columns J:K are set to 20 mm wide, and column J alone is corrected from a measured
// print.
TEST(LayoutOnCalc, SealSheetThenWidthAndCorrectionThroughTheDialog)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* panel = new sheet::ui::TransferPanel(&window);
    layout->addWidget(panel);

    calc_testing::TestOffice office;
    calc::CalcHost::Options options = office.hostOptions();
    // The host gets its posting and waiting hooks from the UI bridge, as the program sets them up,
    // so this test runs with the same threading as the running program.
    options.post = sheet::ui::queuedOnUiThread(&window);
    options.whileWaiting = sheet::ui::paintWithoutInput();
    calc::CalcHost host(options);
    office.start(host);

    testing_support::FakeDesktop desktop;
    testing_support::ScriptedDialogs dialogs;
    app::ProgramState state;
    sheet::ui::SpreadsheetLink link(state.spreadsheet, host, desktop);
    link.setWorkingWindow(&window);
    panel->follow(link);
    sheet::ui::SealSheetCommand seal(link, *panel, dialogs);
    window.show();
    // The window has to be active before any command runs, so the test stops here if it never
    // becomes active.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    seal.run();
    // Sealing shows exactly one message; on failure, all messages are printed, joined by '|'.
    ASSERT_EQ(dialogs.informed.size(), 1) << dialogs.informed.join(u'|').toStdString();
    EXPECT_TRUE(state.spreadsheet.linked);
    EXPECT_EQ(panel->columnBox()->text(), QStringLiteral("A"));
    EXPECT_EQ(panel->rowBox()->text(), QStringLiteral("1"));
    // CellRef is {column, row}, so {1, 1} is A1, the same cell the panel's column and row boxes
    // show.
    EXPECT_EQ(host.activeCell(), (sheet::CellRef{1, 1}));
    EXPECT_NEAR(host.columnWidth(1), 8.246, 0.01);
    EXPECT_NEAR(host.columnWidth(8), 12, 0.005);  // Calc keeps whole twips
    EXPECT_DOUBLE_EQ(host.rowHeight(2), 12.5);
    EXPECT_DOUBLE_EQ(host.rowHeight(3), 24.75);
    // Column A holds "21" in row 3 and "1" in row 43, and E20 carries the "@" number format, which
    // is text.
    EXPECT_EQ(host.cellText({1, 3}), "21");
    EXPECT_EQ(host.cellText({1, 43}), "1");
    EXPECT_EQ(host.cellStyle({5, 20}).numberFormat, "@");

    // The first callback reports whether the link refreshed and the window is still visible; the
    // second makes the link active again.
    sheet::ui::LayoutDialog dialog(
        host, dialogs, window,
        {[&] { return link.refreshVisible() && window.isVisible(); }, [&] { link.linkActive(); }});
    dialog.showOverServed();
    dialog.columnListBox()->setText(QStringLiteral("J:K"));
    dialog.widthMillimetresButton()->setChecked(true);
    dialog.widthBox()->setText(QStringLiteral("20"));
    dialog.setColumnsButton()->click();
    // The width is read back in the host's own unit, not millimetres: 20 mm reads as 9.61 once
    // rounded to two decimals, for both J (10) and K (11).
    EXPECT_DOUBLE_EQ(std::round(host.columnWidth(10) * 100) / 100, 9.61);
    EXPECT_DOUBLE_EQ(std::round(host.columnWidth(11) * 100) / 100, 9.61);

    dialog.correctionColumnFromBox()->setText(QStringLiteral("J"));
    dialog.correctionColumnToBox()->setText(QStringLiteral("J"));
    dialog.columnTargetBox()->setText(QStringLiteral("100"));
    dialog.columnMeasuredBox()->setText(QStringLiteral("102"));
    const double before = host.columnWidth(10);
    dialog.correctButton()->click();
    // A target of 100 and a measured 102 scale the width by 100/102 ≈ 0.9804. For a width near
    // 9.61 that is about 0.004 away from before * 0.98, which is inside the 0.005 tolerance.
    EXPECT_NEAR(host.columnWidth(10), before * 0.98, 0.005);
    // The correction range is J to J, so K keeps its width.
    EXPECT_DOUBLE_EQ(host.columnWidth(11), before);
    // The measured box is cleared after a correction, and no message is added beyond the one from
    // sealing.
    EXPECT_TRUE(dialog.columnMeasuredBox()->text().isEmpty());
    EXPECT_EQ(dialogs.informed.size(), 1) << dialogs.informed.join(u'|').toStdString();
    dialog.closeButton()->click();
    // Closing the dialog leaves the main window enabled.
    EXPECT_TRUE(window.isEnabled());

    host.closeActiveWorkbook();
}

}  // namespace
