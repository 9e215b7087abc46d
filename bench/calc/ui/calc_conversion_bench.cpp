// A WireAndPlate conversion of 1000 sheet rows with a count and a numbering column, three
// ways against the same sheet of a headless office the program starts itself:
//   command  F9 in the blue window of the whole program, as main() builds it, until the rows
//            stand in the orange list (its message box answers at once);
//   run      the core run alone (block reads) and the copy into a list;
//   cells    the same rows built from reads cell by cell.
// The command must take under 100 ms and be at least 50 times faster than cell by cell; the
// program says so at the end and exits with 1 when it is not.

#include "app/file_locations.h"
#include "app/ui/blue_window.h"
#include "app/ui/orange_window.h"
#include "app/ui/program.h"
#include "app/ui/window_menu.h"
#include "calc/calc_host.h"
#include "conversion/conversion_run.h"
#include "conversion/list_copy.h"
#include "conversion/row_building.h"
#include "conversion/set_validation.h"
#include "conversion/ui/conversion_messages.h"
#include "conversion/ui/settings_set_panel.h"
#include "conversion/ui/settings_sets_view.h"
#include "bench_office.h"
#include "fastest_runs.h"
#include "wire_list_set.h"
#include "marking_list/marking_list.h"
#include "platform/dialogs.h"
#include "sheet/ui/ui_thread_bridge.h"
#include "support/ui/fake_clipboard.h"
#include "support/ui/fake_desktop.h"
#include "support/ui/fake_shell.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

calc::CalcHost* host = nullptr;
app::ui::Program* program = nullptr;
using calc_bench::secondsPerRun;
using calc_bench::timed;

constexpr int kRows = 1000;

// Notes the messages and says yes to every question.
class YesDialogs final : public platform::Dialogs {
public:
    QStringList informed;
    void inform(QWidget*, const QString& text) override { informed.append(text); }
    Answer ask(QWidget*, const QString&, Buttons) override { return Answer::Yes; }
    std::optional<QString> openFileName(QWidget*, const QString&, const QStringList&) override
    {
        return std::nullopt;
    }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QStringList&,
                                        const QString&) override
    {
        return std::nullopt;
    }
};
YesDialogs* dialogs = nullptr;

// Row 10 holds the numbers 2 and 10, which must come back as their digits.
constexpr const char* kRowTen = "W1010\t2\t10";

void BM_ConversionCommand(benchmark::State& state)
{
    app::ui::BlueWindow& blue = *program->blueWindow();
    blue.sets()->panel(1)->showSettings(calc_bench::wireListSet(kRows));
    QAction* f9 = blue.windowMenu().action(app::ui::BlueWindowMenu::Item::ConvertNew);
    const marking_list::MarkingList& list = program->state().document.list;
    timed(state, "command", [&] {
        dialogs->informed.clear();
        f9->trigger();
        // Every run starts by emptying the list: the rows and the message are this run's. The
        // 1000th row is the limit's.
        if (dialogs->informed != QStringList{conversion::ui::messages::limitReached()} ||
            list.nextFreeRow() != kRows + 1 ||
            list.cell(1, 10) + "\t" + list.cell(2, 10) + "\t" + list.cell(3, 10) != kRowTen) {
            std::fprintf(stderr, "the command did not convert: %s\n",
                         dialogs->informed.join(u'|').toStdString().c_str());
            std::exit(1);
        }
    });
}

void BM_ConversionRun(benchmark::State& state)
{
    const conversion::SettingsSet sets[] = {calc_bench::wireListSet(kRows)};
    timed(state, "run", [&] {
        conversion::ConversionState result;
        marking_list::MarkingList list;
        const auto report =
            conversion::runConversion(*host, result, sets, conversion::RunKind::New, false);
        if (!report.finished() || result.result.rowCount() != kRows ||
            result.result.lines[9] != kRowTen)
            std::abort();
        conversion::copyIntoList(result.result, list);
        benchmark::DoNotOptimize(list.nextFreeRow());
    });
}

// The same rows from one remote call per cell.
class CellByCell final : public conversion::CellReader {
public:
    std::string cell(std::string_view column, int row) override
    {
        const auto number = column == "A" ? 1 : column == "B" ? 2 : 3;
        return host->cellText({number, row});
    }
};

void BM_ConversionCellByCell(benchmark::State& state)
{
    const auto check = conversion::checkSet(calc_bench::wireListSet(kRows), false);
    timed(state, "cells", [&] {
        CellByCell cells;
        std::vector<std::string> lines;
        for (int row = 1; row <= kRows; ++row)
            for (auto& marking : conversion::buildRows(check.plan, cells, row))
                lines.push_back(std::move(marking.line));
        benchmark::DoNotOptimize(lines.data());
    });
}

BENCHMARK(BM_ConversionCommand)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ConversionRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ConversionCellByCell)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Prints the figures against the goals; false when one is missed.
bool reportGoals()
{
    const auto command = secondsPerRun.find("command");
    const auto cells = secondsPerRun.find("cells");
    if (command == secondsPerRun.end() || cells == secondsPerRun.end())
        return true;  // filtered out: nothing to compare
    const double ratio = cells->second / command->second;
    std::printf("conversion of %d rows from F9 to the orange list: %.1f ms, %.0f times faster "
                "than cell by cell (%.0f ms)\n",
                kRows, command->second * 1000, ratio, cells->second * 1000);
    if (const auto run = secondsPerRun.find("run"); run != secondsPerRun.end())
        std::printf("the run alone: %.1f ms\n", run->second * 1000);
    if (command->second > 0.1 || ratio < 50) {
        std::printf("the conversion is slower than 100 ms or less than 50 times faster\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const calc_bench::ScratchDir dir;
    if (dir.path().empty())
        return 1;
    // As the program has it: events queued to the UI thread, calls waited for while painting.
    calc::CalcHost::Options options = calc_bench::officeOptions(dir.path());
    options.post = sheet::ui::queuedOnUiThread(&app);
    options.whileWaiting = sheet::ui::paintWithoutInput();

    int status = 0;
    {
        calc::CalcHost calcHost(options);
        host = &calcHost;
        try {
            calcHost.newWorkbook();
            std::vector<std::vector<std::string>> rows;
            for (int i = 1; i <= kRows; ++i)
                rows.push_back({"W" + std::to_string(1000 + i), std::to_string(i % 3 + 1),
                                i % 10 == 0 ? std::to_string(i) : ""});
            // Counts and numbering as numbers, as a user's wire list holds them.
            calcHost.pasteBlockText({1, 1}, rows, {false, true, true});

            QTemporaryDir programDir;
            testing_support::FakeDesktop desktop;
            YesDialogs yes;
            testing_support::FakeClipboard clipboard;
            testing_support::FakeShell shell;
            app::ui::Program wholeProgram(
                app::FileLocations::besideProgram(programDir.path().toStdString()),
                {desktop, yes, clipboard, shell, calcHost});
            wholeProgram.start();
            wholeProgram.orangeWindow()->blueModeButton()->click();
            program = &wholeProgram;
            dialogs = &yes;
            if (!wholeProgram.blueWindow()->isVisible() || !yes.informed.isEmpty()) {
                std::fprintf(stderr, "blue mode refused: %s\n",
                             yes.informed.join(u'|').toStdString().c_str());
                status = 1;
            } else {
                benchmark::RunSpecifiedBenchmarks();
                if (!reportGoals())
                    status = 1;
            }
            program = nullptr;
            dialogs = nullptr;
        } catch (const sheet::SpreadsheetError& e) {
            std::fprintf(stderr, "spreadsheet failed: %s\n", e.what());
            status = 1;
        }
        // The workbook stays unsaved.
        calc_bench::endOffice(calcHost, calc_bench::OfficeEnd::Discard);
        host = nullptr;
    }
    benchmark::Shutdown();
    return status;
}
