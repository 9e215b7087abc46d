#pragma once

#include "conversion/row_building.h"
#include "conversion/settings_set.h"

namespace conversion {

// Why a set cannot be run, in the order the checks are made.
enum class SetCheckOutcome {
    Valid,
    MissingInput,  // a required box or the first pair's texts are empty
    BadColumn,     // a column box names no column its field reaches
    InvalidInput,  // a row, the count or an occurrence index is not a whole number
};

struct SetCheck {
    SetCheckOutcome outcome = SetCheckOutcome::Valid;
    SetField field = SetField::Column1;  // the box that failed
    SetPlan plan;                        // when valid
};

// Checks a set as a run starts: required boxes (column 1, the rows and the count, in
// ColumnSeries also column 2; in WireAndPlate the count is the count column), the first
// pair's texts when replacement is on, the column boxes of the mode, then the numbers.
// Rows are 1 to 9999, as their four-digit boxes hold. A valid set comes with its plan.
SetCheck checkSet(const SettingsSet& set, bool blankForEmptyText);

}  // namespace conversion
