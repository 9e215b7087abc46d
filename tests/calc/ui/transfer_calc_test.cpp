// "転送" against a real headless office that dies in the middle of a transfer.

#include "office_fixture.h"

#include "app/program_state.h"
#include "sheet/ui/sheet_messages.h"
#include "sheet/ui/spreadsheet_link.h"
#include "sheet/ui/transfer_command.h"
#include "sheet/ui/transfer_panel.h"
#include "support/cp932_literals.h"
#include "sheet/ui/ui_thread_bridge.h"
#include "support/ui/fake_desktop.h"
#include "support/ui/scripted_dialogs.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using calc_testing::DyingHost;
using calc_testing::TestOffice;

// A widget that counts its paintings.
class PaintProbe final : public QWidget {
public:
    using QWidget::QWidget;
    // Counts paint events; the second test reads it to show the window repainted while spreadsheet
    // calls were waiting.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The first transfer runs into an office that dies at its first write and must leave the panel and
// the list as they were; a second office, started on the same host, then takes a full transfer.
TEST(TransferOnCalc, AnOfficeDyingMidTransferIsReportedAndANewOneTakesTheNextTransfer)
{
    QWidget window;
    auto* panel = new sheet::ui::TransferPanel(&window);
    TestOffice office;
    // As the program has it: the calls run on the host's call thread while the UI waits.
    auto options = office.hostOptions();
    options.whileWaiting = sheet::ui::paintWithoutInput();
    DyingHost host(options, office);
    office.start(host);
    host.newWorkbook();

    app::ProgramState state;
    // Six rows, "端子1" to "端子6", each with count "2", in the one-count-box layout.
    state.document.list.setLayout(marking_list::CountBoxMode::OneBox);
    for (int i = 1; i <= 6; ++i)
        state.document.list.appendRow({sj("端子") + std::to_string(i), "2", ""});
    testing_support::ScriptedDialogs dialogs;
    testing_support::FakeDesktop desktop;
    sheet::ui::SpreadsheetLink link(state.spreadsheet, host, desktop);
    sheet::ui::TransferCommand command(state.document.list, link, dialogs, *panel);
    // Insert mode with one spacing row, starting at B2.
    panel->setInsertMode(true);
    panel->setSpacing(1);
    panel->columnBox()->setText(QStringLiteral("B"));
    panel->rowBox()->setText(QStringLiteral("2"));

    // With killAtWrite at 1 the host's office dies during the transfer; after the restart it is
    // set to -1 and the second transfer completes.
    host.killAtWrite = 1;
    panel->transferButton()->click();
    // The only message is the busy one; the row box still shows the start row 2, and the list
    // keeps its six rows.
    EXPECT_EQ(dialogs.informed, QStringList{sheet::ui::messages::spreadsheetBusy()});
    EXPECT_EQ(panel->rowBox()->text(), QStringLiteral("2"));
    EXPECT_EQ(state.document.list.rowCount(), 6) << "the list is untouched";

    // A new office on the same pipe: the program goes on without a restart.
    dialogs.informed.clear();
    office.start(host);
    host.newWorkbook();
    host.killAtWrite = -1;
    // With no spacing the six rows land on rows 2 to 7, so the last name is in B7, its count in
    // C7, and the row box moves on to 8.
    panel->setSpacing(0);
    panel->transferButton()->click();
    EXPECT_TRUE(dialogs.informed.isEmpty());
    EXPECT_EQ(host.cellText({2, 7}), sj("端子6"));
    EXPECT_EQ(host.cellText({3, 7}), "2");
    EXPECT_EQ(panel->rowBox()->text(), QStringLiteral("8"));
}

// Three hundred rows make a long transfer, during which the busy cursor and the repainting are
// watched from the host's waiting hook.
TEST(TransferOnCalc, TheWindowPaintsUnderTheBusyCursorWhileCalcWorks)
{
    QWidget window;
    auto* panel = new sheet::ui::TransferPanel(&window);
    auto* probe = new PaintProbe(&window);
    window.show();
    TestOffice office;
    auto options = office.hostOptions();
    options.patienceMs = 0;  // every spreadsheet call counts as a long one here
    // The calls before the overwrite question run without the busy cursor; from the first
    // one under it, every later one is under it too.
    int busyWaits = 0;
    int idleWaitsAfterBusy = 0;
    // Each wait is counted as busy or idle according to the override cursor, then asks the probe
    // to repaint and lets the paint step run, so probe paints show the window painted during
    // waits.
    options.whileWaiting = [&, paint = sheet::ui::paintWithoutInput()] {
        const QCursor* cursor = QApplication::overrideCursor();
        if (cursor && cursor->shape() == Qt::WaitCursor)
            ++busyWaits;
        else if (busyWaits > 0)
            ++idleWaitsAfterBusy;
        probe->update();
        paint();
    };
    calc::CalcHost host(options);
    office.start(host);
    host.newWorkbook();

    app::ProgramState state;
    state.document.list.setLayout(marking_list::CountBoxMode::OneBox);
    // Rows "01" to "0300", each with count "2".
    for (int i = 1; i <= 300; ++i)
        state.document.list.appendRow({"0" + std::to_string(i), "2", ""});
    testing_support::ScriptedDialogs dialogs;
    testing_support::FakeDesktop desktop;
    sheet::ui::SpreadsheetLink link(state.spreadsheet, host, desktop);
    sheet::ui::TransferCommand command(state.document.list, link, dialogs, *panel);
    panel->setSpacing(1);
    panel->columnBox()->setText(QStringLiteral("C"));
    panel->rowBox()->setText(QStringLiteral("4"));
    // The one scripted Yes answers the overwrite question.
    dialogs.answers = {testing_support::ScriptedDialogs::Answer::Yes};
    // Waits made during setup, such as creating the workbook, are not counted.
    busyWaits = 0;
    probe->paints = 0;

    panel->transferButton()->click();
    EXPECT_GT(busyWaits, 0);
    EXPECT_EQ(idleWaitsAfterBusy, 0) << "the busy cursor stays while the window paints";
    EXPECT_GT(probe->paints, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "and goes when the transfer ends";
    EXPECT_TRUE(dialogs.informed.isEmpty());
    // Spacing 1 from row 4 puts row i at 4 + 2(i − 1): row 300 lands on 602, with its name in C
    // and count in D. Row 603 stays empty as the spacing row, and the next start is 604.
    EXPECT_EQ(panel->rowBox()->text(), QStringLiteral("604"));
    EXPECT_EQ(host.cellText({3, 602}), "0300");
    EXPECT_EQ(host.cellText({4, 602}), "2");
    EXPECT_EQ(host.cellText({3, 603}), "");
}

}  // namespace
