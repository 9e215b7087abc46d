#pragma once

#include "calc/calc_host.h"
#include "sheet/spreadsheet_host.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace calc_bench {

// A folder of the benchmark's own under /tmp, removed with all it holds at the end.
class ScratchDir final {
public:
    ScratchDir()
    {
        char name[] = "/tmp/velmora-bench-XXXXXX";
        if (mkdtemp(name) != nullptr)
            path_ = name;
    }
    ~ScratchDir()
    {
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // Empty when the folder could not be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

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

// How the benchmark's office ends: its workbook closed and the office asked to quit, or,
// for workbooks left unsaved, the office ended without asking.
enum class OfficeEnd { Quit, Discard };

inline void endOffice(calc::CalcHost& host, OfficeEnd end)
{
    if (end == OfficeEnd::Quit) {
        try {
            host.closeActiveWorkbook();
            host.quit();
        } catch (const sheet::SpreadsheetError&) {
        }
        if (auto* office = host.ownOffice(); office && !office->waitForExit(5000))
            office->kill();
        return;
    }
    host.detach();
    if (auto* office = host.ownOffice())
        office->kill();
}

}  // namespace calc_bench
