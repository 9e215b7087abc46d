#pragma once

#include "conversion/settings_set.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace conversion {

// The marking rows of the conversion runs: one line per row, "text TAB count TAB numbering",
// at most 1000 lines.
struct ConversionResult {
    static constexpr int kMaxRows = 1000;

    std::vector<std::string> lines;

    int rowCount() const { return static_cast<int>(lines.size()); }
    // The lines, each ended by CR LF: what a blue save writes before its empty line.
    std::string text() const;
};

// A set's range as the last run read it, for the full-width search: the columns as letters in
// the order they are scanned, the rows as typed, and the remarks text in CableLine.
struct CheckedRange {
    ConversionMode mode = ConversionMode::WireAndPlate;
    std::vector<std::string> columns;
    std::string rowStart;
    std::string rowEnd;
    std::string remarks;
    friend bool operator==(const CheckedRange&, const CheckedRange&) = default;
};

// Where a set's rows stand in the result after the last run.
struct RowBlock {
    int first = 0;  // 0-based line of the result
    int count = 0;
    friend bool operator==(const RowBlock&, const RowBlock&) = default;
};

enum class RunKind { New, Append };

// What the blue window keeps between runs. The runs and the undo of an append change it; the
// full-width search and the half-width conversion change the flags, the checked ranges and
// the lines of a set.
struct ConversionState {
    ConversionResult result;
    RunKind kind = RunKind::New;  // the kind of the next run started by "CTK 変換"
    int appendStart = 0;          // the row count before the last append; 0 after a new run
    std::array<bool, 3> setFullWidth{};  // a set's rows of the current run hold full-width text
    bool resultFullWidth = false;        // the result is saved in the Windows-font variant
    std::array<std::optional<CheckedRange>, 3> checkedRanges;
    std::array<RowBlock, 3> blocks;  // the rows each set produced in the last run
    bool limitReached = false;       // the last run stopped at 1000 rows
};

}  // namespace conversion
