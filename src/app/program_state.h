#pragma once

#include "conversion/conversion_result.h"
#include "ctk/adjustments.h"
#include "ctk/table_file.h"
#include "generator/text_registers.h"
#include "marking_list/list_document.h"
#include "platform/file_dialog_state.h"
#include "sheet/spreadsheet_link_state.h"

namespace app {

// State that several parts of the program read and set: the list document, the spreadsheet
// link and the flags of the windows. One object, owned by the application, whose pieces are
// handed to those who need them; no globals.
struct ProgramState {
    // The marking list with its undo history and the grid modes.
    marking_list::ListDocument document;

    platform::FileDialogState fileDialog;  // an open or save dialog of the program is shown
    sheet::SpreadsheetLinkState spreadsheet;

    // The registers A-Z with their fixed flags and history mode; OK files its entry here.
    generator::TextRegisters textRegisters;
    // The serial-button settings panel ("設定") is open: marking, saving, closing the window
    // and switching to blue mode wait until it is closed.
    bool serialSettingsOpen = false;

    // The marker's table file, read once at start for both windows.
    ctk::TableFile tables;

    // Work-length override and feed correction, carried across a mode switch.
    ctk::SharedAdjustments adjustments;

    // The blue mode's conversion runs: their result and flags, for as long as the program
    // runs.
    conversion::ConversionState conversion;
};

}  // namespace app
