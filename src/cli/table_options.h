#pragma once

#include "cli/arguments.h"
#include "ctk/applied_conditions.h"

#include <string>

namespace cli {

// False, after a usage message, when a table option comes without --table-file.
bool tableOptionsComplete(const std::string& command, const Arguments& args);

// Fills `conditions` from --table-file, --table, --destination, --work-length and --hosei.
// `applied` tells whether a table file was given. Returns kExitOk, or the exit status after
// a message that starts with the command's name.
int readTableOptions(const std::string& command, const Arguments& args,
                     ctk::AppliedConditions& conditions, bool& applied);

}  // namespace cli
