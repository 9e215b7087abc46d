#pragma once

#include "sheet/spreadsheet_host.h"

namespace sheet {

// Lays out the active sheet for printing IDEC BNM-D1 device seals: every cell centred,
// wrapped, text-formatted and in "ＭＳ Ｐゴシック" 10 pt; the page margins; column A 16 mm
// and columns B to H 12 characters wide; row 1 18 mm high, then 21 numbered seal rows
// (rows 3 to 43, numbered 21 down to 1 in column A, 24.75 pt) between 12.5-pt spacer rows
// (rows 2 to 42); finally A1 selected. Each kind of setting is one call on the host.
// Throws SpreadsheetError at the first failure; what was formatted before it stays.
void formatDeviceSealSheet(SpreadsheetHost& host);

// The seal rows: the first and last sheet row of the layout and the number a row shows.
inline constexpr int kSealFirstRow = 2;
inline constexpr int kSealLastRow = 43;
inline constexpr int sealNumber(int row) { return (45 - row) / 2; }

}  // namespace sheet
