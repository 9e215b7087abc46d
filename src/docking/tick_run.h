#pragma once

#include "docking/docking_tick.h"

#include <string>
#include <vector>

namespace docking {

// The keys that do nothing in the spreadsheet once the program handed it the keyboard by
// mouse, by the names SpreadsheetHost::makeKeysInert takes.
const std::vector<std::string>& sheetKeysMadeInert();

// What a tick's actions do, carried out by the window wiring through the spreadsheet host
// and the desktop. The spreadsheet's failures arrive as sheet::SpreadsheetError.
class TickEffects {
public:
    virtual ~TickEffects() = default;

    virtual void dockSpreadsheet(const Rect& rect) = 0;
    virtual void raiseSpreadsheet() = 0;
    virtual void forceProgramToFront() = 0;
    virtual void setSheetLinkFlag() = 0;
    virtual void makeSheetKeysInert(const std::vector<std::string>& keys) = 0;
    virtual void probeActiveCell() = 0;
    virtual void linkFirstWorkbook(const Rect& dockingRect) = 0;
    virtual void returnToOrange() = 0;
};

enum class TickOutcome { Done, StopTimer };

// Carries out a plan in its order. A failure of the spreadsheet stops the timer silently and
// drops the spreadsheet's remaining steps; a busy spreadsheet found by the probe gets F1
// made inert first (a failure of that too is ignored). The return to orange mode still
// happens, so that the program never stays without a visible window.
TickOutcome runTick(const TickPlan& plan, TickEffects& effects);

}  // namespace docking
