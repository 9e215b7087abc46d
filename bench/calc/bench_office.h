#pragma once

#include "calc/calc_host.h"

#include <string>

#include <unistd.h>

namespace calc_bench {

// A headless office of the benchmark's own: its pipe named by the process, its profile in
// `scratchDir`, and time enough for a new profile to be made.
inline calc::CalcHost::Options officeOptions(const std::string& scratchDir, bool headless = true)
{
    calc::CalcHost::Options options;
    options.office.pipeName = "velmora_bench_" + std::to_string(getpid());
    options.office.profileDir = scratchDir + "/profile";
    options.office.headless = headless;
    options.connectTimeoutMs = 120000;
    return options;
}

}  // namespace calc_bench
