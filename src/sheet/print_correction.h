#pragma once

#include "sheet/spreadsheet_host.h"

#include <optional>
#include <string>

namespace sheet {

// The scale a measured test print asks for: 2 − measured ÷ target, so that a print 2 % too
// long shrinks the sizes by 2 % and one 2 % too short grows them by 2 %. Nothing when the
// target is not above zero, or when the factor would not be above zero (a print twice as
// long as the target or more), since no sheet size can be zero or less.
std::optional<double> correctionFactor(double target, double measured);

// The four boxes of one part of the correction, as typed.
struct CorrectionBoxes {
    std::string from;      // columns: one letter A-Z; rows: a row number
    std::string to;
    std::string target;    // mm
    std::string measured;  // mm
    bool filled() const
    {
        return !from.empty() && !to.empty() && !target.empty() && !measured.empty();
    }
};

enum class CorrectionOutcome {
    Done,
    Incomplete,         // neither part has its four boxes filled: nothing done
    NotANumber,         // a target or measured box holds no number
    BadRange,           // a from or to box names no column (A-Z) or row of the sheet
    TargetNotPositive,  // a target of zero
    PrintTooLong,       // the measured print is twice the target or longer
    SizeOutOfRange,     // a corrected size would be beyond what a sheet keeps
    SpreadsheetFailed,  // what was set before the failure stays
};

// Scales the widths of the columns from `columns.from` to `columns.to` and the heights of the
// rows from `rows.from` to `rows.to` of the active sheet, each part by its own factor and only
// when its four boxes are filled. Both parts are checked and the current sizes read before
// anything is set, so that a refusal leaves every size as it was. A range whose end comes
// before its start covers nothing.
CorrectionOutcome applyPrintCorrection(SpreadsheetHost& host, const CorrectionBoxes& columns,
                                       const CorrectionBoxes& rows);

}  // namespace sheet
