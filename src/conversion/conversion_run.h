#pragma once

#include "conversion/conversion_result.h"
#include "conversion/settings_set.h"
#include "sheet/spreadsheet_host.h"

#include <span>

namespace conversion {

// How a run ended. The window turns each into its message; the command line into its
// message and exit code.
enum class RunOutcome {
    Finished,           // every set read to its last row
    LimitReached,       // the result reached 1000 rows; nothing further was read
    SpreadsheetClosed,  // the spreadsheet application is not open; nothing changed
    SpreadsheetBusy,    // the spreadsheet refused the first look; nothing changed
    MissingInput,       // a set lacks a required text
    InvalidInput,       // a row, count or index of a set is not a whole number
    BadColumn,          // a column box of a set names no column its field reaches
    SpreadsheetFailed,  // the spreadsheet failed while the sets were read
};

struct RunReport {
    RunOutcome outcome = RunOutcome::Finished;
    int set = 0;  // the set (1 to 3) that stopped the run
    SetField field = SetField::Column1;  // its box, for the input outcomes

    // Past the first look at the spreadsheet: the state was reset for the run (a new run
    // emptied the result, so the window empties its list as well).
    bool started() const;
    // The finishing steps ran: the result goes to the list, saving and marking are offered.
    bool finished() const;
};

// One conversion run over the current sheet. `sets` are the sets in use, set 1 first. A new
// run discards the result; an append adds to it. Each set is checked before it is read; its
// columns are read in one block per run of neighbouring columns over its rows, never cell by
// cell. A failed check or a failing spreadsheet ends the run with the rows read so far kept
// in the result and the finishing steps skipped. The finishing steps here: the next run's
// kind becomes new, the checked ranges of the sets whose rows hold full-width text are
// filled, and the result's full-width flag is raised when any set's is.
RunReport runConversion(sheet::SpreadsheetHost& host, ConversionState& state,
                        std::span<const SettingsSet> sets, RunKind kind,
                        bool blankForEmptyText);

// "追加取消": the lines of the last append go, the set flags and the checked ranges stay.
void undoAppend(ConversionState& state);

}  // namespace conversion
