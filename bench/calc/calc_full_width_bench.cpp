// The full-width search and the half-width conversion of a 1000-row, 3-column range (wire
// texts in katakana, counts as numbers, a numbering column with some full-width cells),
// through the set's checked range after a run, against a headless office this program starts
// with a private profile and ends. Each must take under 100 ms; the program says so at the
// end and exits with 1 when one does not.

#include "calc/calc_host.h"
#include "conversion/conversion_run.h"
#include "conversion/full_width_search.h"
#include "conversion/half_width_conversion.h"
#include "conversion/list_copy.h"
#include "bench_office.h"
#include "fastest_runs.h"
#include "wire_list_set.h"
#include "marking_list/marking_list.h"
#include "text/cp932.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

calc::CalcHost* host = nullptr;
using calc_bench::secondsPerRun;
using calc_bench::timed;

constexpr int kRows = 1000;

// A: "ケーブル-n" (every cell changes), B: counts as numbers, C: "ＮＯ．n" on every tenth row.
std::vector<std::vector<std::string>> sheetRows()
{
    const std::string cable = text::literal("ケーブル-");
    const std::string numbering = text::literal("ＮＯ．");
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= kRows; ++i)
        rows.push_back({cable + std::to_string(i), std::to_string(i % 3 + 1),
                        i % 10 == 0 ? numbering + std::to_string(i) : ""});
    return rows;
}

void fillSheet()
{
    host->pasteBlockText({1, 1}, sheetRows(), {false, true, false});
}

// The state a run leaves, with the result in the orange list.
void runOnce(conversion::ConversionState& state, marking_list::MarkingList& list)
{
    const conversion::SettingsSet sets[] = {calc_bench::wireListSet(kRows)};
    if (!conversion::runConversion(*host, state, sets, conversion::RunKind::New, false)
             .finished() ||
        !state.setFullWidth[0])
        std::abort();
    conversion::copyIntoList(state.result, list);
}

void BM_FullWidthSearch(benchmark::State& bench)
{
    conversion::ConversionState state;
    marking_list::MarkingList list;
    runOnce(state, list);
    timed(bench, "search", [&] {
        const auto found = conversion::searchFullWidth(*host, state, 0);
        if (found.items.size() != kRows + kRows / 10)
            std::abort();
    });
}

// Each conversion starts from the full-width sheet and a fresh run, outside the timing.
void BM_HalfWidthConversion(benchmark::State& bench)
{
    for (auto _ : bench) {
        fillSheet();
        conversion::ConversionState state;
        marking_list::MarkingList list;
        runOnce(state, list);
        const auto start = std::chrono::steady_clock::now();
        const auto report = conversion::convertToHalfWidth(*host, state, 0, list);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (report.outcome != conversion::HalfWidthOutcome::Converted ||
            report.search.outcome != conversion::SearchOutcome::NothingFound ||
            list.cell(3, 10) != "NO.10")
            std::abort();
        bench.SetIterationTime(seconds);
        calc_bench::keepFastest("conversion", seconds);
    }
}

BENCHMARK(BM_FullWidthSearch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_HalfWidthConversion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const calc_bench::ScratchDir dir;
    if (dir.path().empty())
        return 1;
    calc::CalcHost::Options options = calc_bench::officeOptions(dir.path());

    int status = 0;
    {
        calc::CalcHost calcHost(options);
        host = &calcHost;
        try {
            calcHost.newWorkbook();
            fillSheet();
            benchmark::RunSpecifiedBenchmarks();
        } catch (const sheet::SpreadsheetError& e) {
            std::fprintf(stderr, "spreadsheet failed: %s\n", e.what());
            status = 1;
        }
        if (status == 0 && secondsPerRun.size() == 2) {
            const double search = secondsPerRun["search"];
            const double conversion = secondsPerRun["conversion"];
            std::printf("%d rows x 3 columns: search %.1f ms, conversion with its search %.1f ms\n",
                        kRows, search * 1000, conversion * 1000);
            if (search > 0.1 || conversion > 0.1) {
                std::printf("the search or the conversion is slower than 100 ms\n");
                status = 1;
            }
        }
        calc_bench::endOffice(calcHost, calc_bench::OfficeEnd::Quit);
        host = nullptr;
    }
    benchmark::Shutdown();
    return status;
}
