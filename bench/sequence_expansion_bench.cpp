/*
 * Times one sequence expansion from fixed generator fields into a new document and register set.
 * Building those inputs is paused out of the timing, so only expandSequence is counted.
 */
#include "generator/sequence_expansion.h"
#include "generator/text_registers.h"
#include "marking_list/list_document.h"

#include <benchmark/benchmark.h>

#include <memory>

// One OK that expands a range into a full list of 1000 rows. Goal: under 2 ms.
static void BM_ExpandThousandRows(benchmark::State& bench)
{
    for (auto _ : bench) {
        bench.PauseTiming();
        // The document, registers, fields and undo record are rebuilt on each pass, so rows
        // written by one pass do not carry into the next.
        auto document = std::make_unique<marking_list::ListDocument>();
        generator::TextRegisters registers;
        generator::GeneratorFields fields;
        // Every field is given as text, as typed into the generator: the first range runs 1 to 10,
        // the second 001 to 100.
        fields.ranges[0].start = "1";
        fields.ranges[0].end = "10";
        fields.ranges[1].start = "001";
        fields.ranges[1].end = "100";
        fields.wireTexts[0] = "-";
        fields.wireTexts[1] = "-R";
        fields.counts[0] = "2";
        generator::GeneratorUndoRecord record;
        bench.ResumeTiming();

        const auto result = generator::expandSequence(*document, registers, fields, record, {});
        benchmark::DoNotOptimize(result.rowsWritten);
    }
}
BENCHMARK(BM_ExpandThousandRows)->Unit(benchmark::kMillisecond);
