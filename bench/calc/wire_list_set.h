#pragma once

#include "conversion/settings_set.h"

#include <string>

namespace calc_bench {

// The settings set of the benchmarks' wire lists: WireAndPlate over rows 1 to `rows`, the
// wire text in column A, the count in B and the numbering in C.
inline conversion::SettingsSet wireListSet(int rows)
{
    conversion::SettingsSet set;
    set.column1 = "A";
    set.count = "B";
    set.numbering = "C";
    set.rowStart = "1";
    set.rowEnd = std::to_string(rows);
    return set;
}

}  // namespace calc_bench
