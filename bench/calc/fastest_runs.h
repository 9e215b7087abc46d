#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

namespace calc_bench {

// The fastest run of each named measurement, for the summary a program prints after its runs.
inline std::map<std::string, double> secondsPerRun;

// Keeps `seconds` as the fastest run of `name` when it is.
inline void keepFastest(const char* name, double seconds)
{
    auto it = secondsPerRun.find(name);
    if (it == secondsPerRun.end() || seconds < it->second)
        secondsPerRun[name] = seconds;
}

// Runs `body` once per iteration, timed by hand (the benchmark uses manual time) and kept in
// secondsPerRun when it is the fastest so far.
template <class F>
void timed(benchmark::State& state, const char* name, F&& body)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        keepFastest(name, seconds);
    }
}

}  // namespace calc_bench
