// Transfer of a 1000-row 3BOX list into Calc and reading 1000 × 4 cells back, in blocks
// (one call each) against cell by cell. Starts its own headless office with a private
// profile and ends it. The block paths must be at least 50 times faster; the program says
// so at the end and exits with 1 when they are not.

#include "calc/calc_host.h"
#include "bench_office.h"
#include "fastest_runs.h"
#include "marking_list/marking_list.h"
#include "sheet/transfer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>

namespace {

// Set by main only while its CalcHost lives and reset to null before that host is destroyed; every
// benchmark dereferences it, so they must run inside that block.
calc::CalcHost* host = nullptr;
// Points at main's list, which is filled before any benchmark runs and outlives them all.
marking_list::MarkingList* list = nullptr;
using calc_bench::secondsPerRun;
using calc_bench::timed;

constexpr int kRows = 1000;
constexpr int kReadColumns = 4;

// The whole list goes over in one runTransfer call; an unfinished transfer aborts, so a failure is
// never timed as a fast write.
void BM_TransferBlock(benchmark::State& state)
{
    timed(state, "write block", [] {
        const auto result = sheet::runTransfer(*host, *list, {1, 1, 0, false, false, false});
        if (!result.done)
            std::abort();
    });
}

// One setCellText call per cell, so 1000 rows make 1000 × columnCount remote calls.
void BM_TransferCellByCell(benchmark::State& state)
{
    timed(state, "write cells", [] {
        for (int row = 1; row <= kRows; ++row)
            for (int column = 1; column <= list->columnCount(); ++column)
                host->setCellText({column, row}, list->cell(column, row));
    });
}

// One blockText call for the cells from column 1, row 1 through column 4, row 1000, read back from
// what the write benchmarks left in the sheet.
void BM_ReadBlock(benchmark::State& state)
{
    timed(state, "read block", [] {
        benchmark::DoNotOptimize(host->blockText({1, 1}, {kReadColumns, kRows}));
    });
}

void BM_ReadCellByCell(benchmark::State& state)
{
    timed(state, "read cells", [] {
        for (int row = 1; row <= kRows; ++row)
            for (int column = 1; column <= kReadColumns; ++column)
                benchmark::DoNotOptimize(host->cellText({column, row}));
    });
}

// Block paths run 10 times and keep their fastest; cell-by-cell paths run once, since each makes
// thousands of remote calls.
BENCHMARK(BM_TransferBlock)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_TransferCellByCell)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadBlock)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReadCellByCell)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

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

    // Row 10, for example, holds "W1010", "2", "", "0" and "10": the count is i % 3 + 1, and only
    // every tenth row has a numbering.
    marking_list::MarkingList markingList;
    markingList.setLayout(marking_list::CountBoxMode::ThreeBox);
    for (int i = 1; i <= kRows; ++i)
        markingList.appendRow({"W" + std::to_string(1000 + i), std::to_string(i % 3 + 1), "",
                               std::to_string(i % 5), i % 10 == 0 ? std::to_string(i) : ""});
    list = &markingList;

    int status = 0;
    {
        calc::CalcHost calcHost(options);
        host = &calcHost;
        try {
            calcHost.newWorkbook();
            benchmark::RunSpecifiedBenchmarks();
        } catch (const sheet::SpreadsheetError& e) {
            std::fprintf(stderr, "spreadsheet failed: %s\n", e.what());
            status = 1;
        }
        // The ratios need all four measurements; a benchmark left out by a filter leaves fewer
        // names in the map, and then no verdict is given. For example, 2 s cell by cell against
        // 0.02 s in a block gives 100, which passes.
        if (status == 0 && secondsPerRun.size() == 4) {
            const double write = secondsPerRun["write cells"] / secondsPerRun["write block"];
            const double read = secondsPerRun["read cells"] / secondsPerRun["read block"];
            std::printf("block write %.0f times faster than cell by cell, block read %.0f times\n",
                        write, read);
            if (write < 50 || read < 50) {
                std::printf("the block paths are less than 50 times faster\n");
                status = 1;
            }
        }
        // Ending here, before the host goes out of scope, lets the office quit or be killed after
        // 5 s.
        calc_bench::endOffice(calcHost, calc_bench::OfficeEnd::Quit);
        host = nullptr;
    }
    benchmark::Shutdown();
    return status;
}
