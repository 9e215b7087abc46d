#include "docking/docking_tick.h"
#include "docking/tick_run.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The user types in the program beside a docked, linked spreadsheet; the pointer rests in
// the program's column.
docking::TickSituation quietScreen()
{
    docking::TickSituation s;
    s.pointer = {1000, 300};
    s.workArea = {0, 0, 1366, 728};
    s.orangeVisible = true;
    s.windowFrame = {816, 0, 550, 728};
    s.windowActive = true;
    s.applicationActive = true;
    s.spreadsheetVisible = true;
    s.spreadsheetFrame = {0, 0, 816, 728};
    s.linked = true;
    return s;
}

// Effects that count instead of acting: a quiet tick must not reach them at all.
class CountingEffects final : public docking::TickEffects {
public:
    long calls = 0;
    void dockSpreadsheet(const docking::Rect&) override { ++calls; }
    void raiseSpreadsheet() override { ++calls; }
    void forceProgramToFront() override { ++calls; }
    void setSheetLinkFlag() override { ++calls; }
    void makeSheetKeysInert(const std::vector<std::string>&) override { ++calls; }
    void probeActiveCell() override { ++calls; }
    void linkFirstWorkbook(const docking::Rect&) override { ++calls; }
    void returnToOrange() override { ++calls; }
};

}  // namespace

// A DockingTimer tick with nothing to do: the rules decide and the plan runs, with no call
// into the spreadsheet. Goal: under 50 microseconds (the timer ticks 20 times a second).
static void BM_QuietTick(benchmark::State& bench)
{
    docking::DockingTicker ticker;
    docking::DockingFlags flags;
    CountingEffects effects;
    const docking::TickSituation s = quietScreen();
    for (auto _ : bench) {
        const auto plan = ticker.tick(s, flags);
        benchmark::DoNotOptimize(docking::runTick(plan, effects));
    }
    if (effects.calls != 0)
        bench.SkipWithError("a quiet tick called the spreadsheet or the desktop");
}
BENCHMARK(BM_QuietTick)->Unit(benchmark::kMicrosecond);

// The same while the user works in the spreadsheet and the pointer keeps moving over it:
// every step is weighed, and only the probe of the active cell is asked for.
static void BM_TickWhileTheSheetLeads(benchmark::State& bench)
{
    docking::DockingTicker ticker;
    docking::DockingFlags flags;
    docking::TickSituation s = quietScreen();
    s.windowActive = false;
    s.applicationActive = false;
    s.spreadsheetInFront = true;
    s.pointer = {400, 300};
    for (auto _ : bench) {
        s.pointer.x ^= 1;  // moved since the last tick
        const auto plan = ticker.tick(s, flags);
        benchmark::DoNotOptimize(plan.actions.data());
    }
}
BENCHMARK(BM_TickWhileTheSheetLeads)->Unit(benchmark::kMicrosecond);
