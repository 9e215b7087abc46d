// The whole "転送" command against a headless office it starts itself, from the command's
// start to its return: a 1000-row 1BOX list with counts and numbering end values, written
// "連続", "1行置" and "3行置", each with insert mode off and on and the width link on, and in
// reverse order; beside them the same transfer written one call per cell. Each transfer also
// counts the writes the program makes into the office's pipe: one per call or release, and a
// few more when a large block goes out in parts while the office is busy. The table at the
// end shows the fastest of the runs with its count.
//
// With --visible-office the office shows its windows (run it under Xvfb), so the time spent
// redrawing the sheet counts as it does for the user.
//
// Goals, checked at the end (the program exits with 1 when one is missed): "連続" under
// 100 ms, every other variant under 200 ms, each at least 20 times faster than cell by cell.

#include "app/program_state.h"
#include "bench_office.h"
#include "calc/calc_host.h"
#include "platform/dialogs.h"
#include "sheet/transfer.h"
#include "sheet/ui/spreadsheet_link.h"
#include "sheet/ui/transfer_command.h"
#include "sheet/ui/transfer_panel.h"
#include "sheet/ui/ui_thread_bridge.h"
#include "support/ui/fake_desktop.h"
#include "text/cp932.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <map>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// Every message to the office goes out through send() on the UNO pipe's socket; counting the
// calls here counts the round trips and releases a transfer costs (a large message may take
// several sends).
std::atomic<long> sendCalls{0};

}  // namespace

extern "C" ssize_t send(int fd, const void* buffer, size_t length, int flags)
{
    using Send = ssize_t (*)(int, const void*, size_t, int);
    static const auto real = reinterpret_cast<Send>(dlsym(RTLD_NEXT, "send"));
    ++sendCalls;
    return real(fd, buffer, length, flags);
}

namespace {

constexpr int kRows = 1000;

// Says yes to the overwrite question.
class YesDialogs final : public platform::Dialogs {
public:
    int informed = 0;
    void inform(QWidget*, const QString&) override { ++informed; }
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

struct Variant {
    const char* name;
    int spacing;
    bool insertMode;
    bool widthLink;
    bool reverse;
};

constexpr Variant kVariants[] = {
    {"contiguous", 0, false, true, false},
    {"contiguous/insert", 0, true, true, false},
    {"every 2nd row", 1, false, true, false},
    {"every 2nd row/insert", 1, true, true, false},
    {"every 4th row", 3, false, true, false},
    {"every 4th row/insert", 3, true, true, false},
    {"contiguous/reverse", 0, false, true, true},
    {"every 2nd row/reverse", 1, false, true, true},
};
constexpr const char* kNaive = "cell by cell";

struct Measured {
    double seconds = 1e9;  // fastest run
    long sends = 0;        // messages of that run
};

calc::CalcHost* host = nullptr;
app::ProgramState* state = nullptr;
sheet::ui::TransferPanel* panel = nullptr;
sheet::ui::TransferCommand* command = nullptr;
YesDialogs* dialogs = nullptr;
std::map<std::string, Measured> results;

void record(const std::string& name, double seconds, long sends)
{
    Measured& m = results[name];
    if (seconds < m.seconds)
        m = {seconds, sends};
}

template <class F>
void timed(benchmark::State& bench, const std::string& name, F&& body)
{
    for (auto _ : bench) {
        const long sendsBefore = sendCalls;
        const auto start = std::chrono::steady_clock::now();
        body();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long sends = sendCalls - sendsBefore;
        bench.SetIterationTime(seconds);
        bench.counters["sends"] = static_cast<double>(sends);
        record(name, seconds, sends);
    }
}

void BM_TransferCommand(benchmark::State& bench, Variant variant)
{
    host->newWorkbook();  // every variant on a sheet of its own
    panel->setSpacing(variant.spacing);
    panel->setInsertMode(variant.insertMode);
    panel->widthLinkBox()->setChecked(variant.widthLink);
    const QString next = QString::number(1 + (variant.spacing + 1) * kRows);
    timed(bench, variant.name, [&] {
        panel->columnBox()->setText(QStringLiteral("B"));
        panel->rowBox()->setText(QStringLiteral("1"));
        if (variant.reverse)
            command->transferReversed();
        else
            command->transfer();
        if (dialogs->informed != 0 || panel->rowBox()->text() != next) {
            std::fprintf(stderr, "%s: the transfer failed\n", variant.name);
            std::exit(1);
        }
    });
}

// The transfer's steps with every cell written by a call of its own.
void naiveTransfer(const sheet::TransferRequest& request)
{
    const sheet::TransferPlan plan = sheet::planTransfer(state->document.list, request);
    const int step = request.spacing + 1;
    host->selectRange({plan.firstColumn, plan.firstRow}, {plan.firstColumn, plan.firstRow});
    for (int column : plan.textColumns)
        host->setTextFormat({column, plan.firstRow}, {column, plan.lastRow});
    host->setCentred({plan.firstColumn, plan.firstRow}, {plan.lastColumn, plan.lastRow});
    for (size_t i = 0; i < plan.rows.size(); ++i) {
        const int row = plan.firstRow + static_cast<int>(i) * step;
        for (size_t c = 0; c < plan.rows[i].size(); ++c) {
            const int column = plan.firstColumn + static_cast<int>(c);
            const bool number = column != plan.firstColumn && column != plan.lastColumn;
            host->pasteBlockText({column, row}, {{plan.rows[i][c]}}, {number});
        }
    }
    host->selectRange({plan.firstColumn, plan.nextRow}, {plan.firstColumn, plan.nextRow});
}

void BM_TransferCellByCell(benchmark::State& bench)
{
    host->newWorkbook();
    timed(bench, kNaive, [] { naiveTransfer({2, 1, 0, false, false, false}); });
}

void registerBenchmarks()
{
    for (const Variant& v : kVariants)
        benchmark::RegisterBenchmark(v.name, BM_TransferCommand, v)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    benchmark::RegisterBenchmark(kNaive, BM_TransferCellByCell)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

void fillList(marking_list::MarkingList& list)
{
    list.setLayout(marking_list::CountBoxMode::OneBox);
    const std::string terminal = text::literal("端子");
    for (int i = 1; i <= kRows; ++i) {
        std::string text = i % 10 == 1 ? terminal + text::literal("【") + std::to_string(i) +
                                             text::literal("】")
                                       : "0" + std::to_string(100 + i);
        list.appendRow({text, std::to_string(i % 3 + 1), i % 10 == 1 ? std::to_string(i + 9) : ""});
    }
}

// Prints each variant against the goals; false when one is missed.
bool reportGoals()
{
    const auto naive = results.find(kNaive);
    if (naive == results.end())
        return true;  // filtered out: nothing to compare with
    bool met = true;
    std::printf("\n%-24s %10s %8s %10s\n", "transfer", "ms", "sends", "x faster");
    std::printf("%-24s %10.1f %8ld %10s\n", kNaive, naive->second.seconds * 1000,
                naive->second.sends, "");
    for (const Variant& v : kVariants) {
        const auto it = results.find(v.name);
        if (it == results.end())
            continue;
        const double ms = it->second.seconds * 1000;
        const double ratio = naive->second.seconds / it->second.seconds;
        const double goalMs = v.spacing == 0 && !v.insertMode ? 100 : 200;
        const bool ok = ms < goalMs && ratio >= 20;
        std::printf("%-24s %10.1f %8ld %10.0f %s\n", v.name, ms, it->second.sends, ratio,
                    ok ? "" : "(goal missed)");
        met = met && ok;
    }
    return met;
}

// Takes --visible-office out of the arguments; true when it was there.
bool takeVisibleOffice(int& argc, char** argv)
{
    bool found = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--visible-office")
            found = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return found;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool visibleOffice = takeVisibleOffice(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const calc_bench::ScratchDir dir;
    if (dir.path().empty())
        return 1;
    calc::CalcHost::Options options = calc_bench::officeOptions(dir.path(), !visibleOffice);
    options.post = sheet::ui::queuedOnUiThread(&app);
    options.whileWaiting = sheet::ui::paintWithoutInput();

    int status = 0;
    {
        app::ProgramState programState;
        fillList(programState.document.list);
        QWidget window;
        auto* transferPanel = new sheet::ui::TransferPanel(&window);
        YesDialogs yes;
        calc::CalcHost calcHost(options);
        testing_support::FakeDesktop desktop;
        sheet::ui::SpreadsheetLink link(programState.spreadsheet, calcHost, desktop);
        sheet::ui::TransferCommand transferCommand(programState.document.list, link, yes,
                                                   *transferPanel);
        host = &calcHost;
        state = &programState;
        panel = transferPanel;
        command = &transferCommand;
        dialogs = &yes;
        try {
            calcHost.newWorkbook();
            registerBenchmarks();
            benchmark::RunSpecifiedBenchmarks();
            if (!reportGoals())
                status = 1;
        } catch (const sheet::SpreadsheetError& e) {
            std::fprintf(stderr, "spreadsheet failed: %s\n", e.what());
            status = 1;
        }
        // The workbooks stay unsaved.
        calc_bench::endOffice(calcHost, calc_bench::OfficeEnd::Discard);
        host = nullptr;
    }
    benchmark::Shutdown();
    return status;
}
