// velmora-cli convert of a 1000-row .xlsx wire list (count and numbering columns), end to end
// as a script runs it (the command starts and ends its own office), against the same
// conversion's run alone in an office that is already up. The workbook is written by the
// office from a CSV at the start; everything lives in a temporary folder that goes at the end.

#include "calc/calc_host.h"
#include "bench_office.h"
#include "fastest_runs.h"
#include "wire_list_set.h"
#include "conversion/conversion_run.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 1000;
calc::CalcHost* host = nullptr;
fs::path workbook;
using calc_bench::secondsPerRun;
using calc_bench::timed;

// The command as a script runs it, its lines going nowhere.
void BM_ConvertCommand(benchmark::State& state)
{
    timed(state, "command", [] {
        const pid_t pid = ::fork();
        if (pid == 0) {
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            ::execl(VELMORA_CLI_PATH, VELMORA_CLI_PATH, "convert", workbook.c_str(), "--mode",
                    "wire", "--col1", "A", "--count", "B", "--numbering", "C", "--rows",
                    "1-1000", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // The thousandth row is the result's last: the run ends on its 1000-row message.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 1)
            std::abort();
    });
}

void BM_RunInOpenOffice(benchmark::State& state)
{
    const conversion::SettingsSet sets[] = {calc_bench::wireListSet(kRows)};
    timed(state, "run", [&] {
        conversion::ConversionState result;
        const auto report =
            conversion::runConversion(*host, result, sets, conversion::RunKind::New, false);
        if (!report.finished() || result.result.rowCount() != kRows ||
            result.result.lines[9] != "W1010\t2\t10")
            std::abort();
        benchmark::DoNotOptimize(result.result.lines.data());
    });
}

BENCHMARK(BM_ConvertCommand)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RunInOpenOffice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

bool makeWorkbook(const fs::path& dir)
{
    {
        std::ofstream csv(dir / "wires.csv", std::ios::binary);
        for (int i = 1; i <= kRows; ++i)
            csv << "W" << 1000 + i << ',' << i % 3 + 1 << ',' << (i % 10 == 0 ? i : 0) << '\n';
    }
    const std::string command = std::string(VELMORA_SOFFICE_BIN) +
                                " --headless --norestore -env:UserInstallation=file://" +
                                (dir / "convert-profile").string() + " --convert-to xlsx --outdir " +
                                dir.string() + " " + (dir / "wires.csv").string() +
                                " > /dev/null 2>&1";
    // A new profile makes the first start end early, before converting.
    for (int attempt = 0; attempt < 2 && !fs::exists(dir / "wires.xlsx"); ++attempt)
        std::system(command.c_str());
    return fs::exists(dir / "wires.xlsx");
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const calc_bench::ScratchDir dir;
    if (dir.path().empty())
        return 1;
    int status = 0;
    if (!makeWorkbook(dir.path())) {
        std::fprintf(stderr, "the office did not write the workbook\n");
        status = 1;
    }
    workbook = fs::path(dir.path()) / "wires.xlsx";

    calc::CalcHost::Options options = calc_bench::officeOptions(dir.path());
    if (status == 0) {
        calc::CalcHost calcHost(options);
        host = &calcHost;
        try {
            calcHost.openWorkbookReadOnly(workbook.string(), sheet::TextEncoding::Utf8);
            benchmark::RunSpecifiedBenchmarks();
        } catch (const sheet::SpreadsheetError& e) {
            std::fprintf(stderr, "spreadsheet failed: %s\n", e.what());
            status = 1;
        }
        if (secondsPerRun.size() == 2)
            std::printf("convert of %d rows: %.0f ms with the office's start and end, "
                        "%.1f ms for the run in an open office\n",
                        kRows, secondsPerRun["command"] * 1000, secondsPerRun["run"] * 1000);
        calc_bench::endOffice(calcHost, calc_bench::OfficeEnd::Quit);
        host = nullptr;
    }
    benchmark::Shutdown();
    return status;
}
