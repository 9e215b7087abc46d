// A WireAndPlate conversion of 1000 sheet rows with a count and a numbering column, through
// the run (block reads) into the orange list, against the same rows built from reads cell by
// cell. Starts its own headless office with a private profile and ends it. The run must take
// under 100 ms and be at least 50 times faster than cell by cell; the program says so at the
// end and exits with 1 when it is not.

#include "calc/calc_host.h"
#include "fastest_runs.h"
#include "conversion/conversion_run.h"
#include "conversion/list_copy.h"
#include "conversion/row_building.h"
#include "conversion/set_validation.h"
#include "marking_list/marking_list.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace {

calc::CalcHost* host = nullptr;
using calc_bench::secondsPerRun;
using calc_bench::timed;

constexpr int kRows = 1000;

conversion::SettingsSet wireSet()
{
    conversion::SettingsSet set;
    set.column1 = "A";
    set.count = "B";
    set.numbering = "C";
    set.rowStart = "1";
    set.rowEnd = std::to_string(kRows);
    return set;
}

void BM_ConversionRun(benchmark::State& state)
{
    const conversion::SettingsSet sets[] = {wireSet()};
    timed(state, "run", [&] {
        conversion::ConversionState result;
        marking_list::MarkingList list;
        const auto report =
            conversion::runConversion(*host, result, sets, conversion::RunKind::New, false);
        // Row 10 holds the numbers 2 and 10, which must come back as their digits.
        if (!report.finished() || result.result.rowCount() != kRows ||
            result.result.lines[9] != "W1010\t2\t10")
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
    const auto check = conversion::checkSet(wireSet(), false);
    timed(state, "cells", [&] {
        CellByCell cells;
        std::vector<std::string> lines;
        for (int row = 1; row <= kRows; ++row)
            for (auto& marking : conversion::buildRows(check.plan, cells, row))
                lines.push_back(std::move(marking.line));
        benchmark::DoNotOptimize(lines.data());
    });
}

BENCHMARK(BM_ConversionRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ConversionCellByCell)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    char dir[] = "/tmp/velmora-bench-XXXXXX";
    if (!mkdtemp(dir))
        return 1;
    calc::CalcHost::Options options;
    options.office.pipeName = "velmora_bench_" + std::to_string(getpid());
    options.office.profileDir = std::string(dir) + "/profile";
    options.office.headless = true;
    options.connectTimeoutMs = 120000;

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
            benchmark::RunSpecifiedBenchmarks();
        } catch (const sheet::SpreadsheetError& e) {
            std::fprintf(stderr, "spreadsheet failed: %s\n", e.what());
            status = 1;
        }
        if (status == 0 && secondsPerRun.size() == 2) {
            const double run = secondsPerRun["run"];
            const double ratio = secondsPerRun["cells"] / run;
            std::printf("conversion of %d rows: %.1f ms, %.0f times faster than cell by cell\n",
                        kRows, run * 1000, ratio);
            if (run > 0.1 || ratio < 50) {
                std::printf("the conversion is slower than 100 ms or less than 50 times faster\n");
                status = 1;
            }
        }
        try {
            calcHost.closeActiveWorkbook();
            calcHost.quit();
        } catch (const sheet::SpreadsheetError&) {
        }
        if (auto* office = calcHost.ownOffice(); office && !office->waitForExit(5000))
            office->kill();
        host = nullptr;
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    benchmark::Shutdown();
    return status;
}
