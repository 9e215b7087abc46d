/*
 * Times pasting a 1000-line clipboard into a new list document, once per paste mode picked by the
 * benchmark argument. Making the document is paused out of the timing, so only the paste is
 * measured.
 */
#include "marking_list/list_document.h"
#include "marking_list/clipboard_commands.h"

#include <benchmark/benchmark.h>

#include <memory>

#include <string>

// Pasting 1000 clipboard lines into an empty list, both ways. Goal: under 2 ms.
static void BM_PasteThousandLines(benchmark::State& bench)
{
    std::string clipboard;
    // Each line has three tab-separated fields and ends in CR LF.
    for (int i = 1; i <= 1000; ++i)
        clipboard += "W-" + std::to_string(i) + "\t2\tF\r\n";
    // Arg(0) runs Overwrite and Arg(1) runs Insert.
    const auto mode = bench.range(0) ? marking_list::PasteMode::Insert
                                     : marking_list::PasteMode::Overwrite;
    for (auto _ : bench) {
        bench.PauseTiming();
        auto document = std::make_unique<marking_list::ListDocument>();
        bench.ResumeTiming();

        const auto result = marking_list::paste(*document, clipboard, {1, 1, 1, 1}, mode, true);
        benchmark::DoNotOptimize(result.rowsWritten);
    }
}
BENCHMARK(BM_PasteThousandLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
