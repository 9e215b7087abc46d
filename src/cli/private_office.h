#pragma once

#include "sheet/spreadsheet_host.h"

#include <memory>
#include <string>

namespace cli {

// A headless LibreOffice of the command's own: a fresh profile in a temporary folder and a
// pipe of its own, so that an office the user runs is never touched. It ends with the object
// (and on Ctrl+C or a termination signal), and its folder goes with it.
class PrivateOffice final {
public:
    PrivateOffice();
    ~PrivateOffice();
    PrivateOffice(const PrivateOffice&) = delete;
    PrivateOffice& operator=(const PrivateOffice&) = delete;

    // Starts the office and connects to it. False, with the reason in `error`, when there is
    // no office to start or it does not answer.
    bool start(std::string& error);
    // The office's spreadsheet host; valid after a successful start.
    sheet::SpreadsheetHost& host();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace cli
