/*
 * Turns a command's table options into applied conditions. readTableOptions first checks that no
 * table option comes without --table-file. It then loads the table file, picks the record by
 * --table (1-based on the command line, 0-based inside), checks --destination and fills the
 * conditions. Only after that does it apply --work-length and --hosei, because both depend on the
 * filled record. Each refusal prints one message naming the command and returns the usage or
 * refused status.
 */
#include "cli/table_options.h"

#include "cli/commands.h"
#include "cli/io.h"
#include "cli/messages.h"
#include "ctk/feed_correction.h"
#include "ctk/table_file.h"
#include "ctk/table_selection.h"
#include "ctk/work_length.h"

#include <algorithm>
#include <charconv>

namespace cli {

namespace {

// Accepts only a decimal that fills the whole word: "12" gives 12, while "12a" and " 12" give
// nothing, and so does a value outside int's range.
std::optional<int> wholeNumber(const std::string& word)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

}  // namespace

bool tableOptionsComplete(const std::string& command, const Arguments& args)
{
    // With --table-file present, every other table option is allowed; the check only catches
    // options given without it.
    if (args.value("table-file"))
        return true;
    for (const char* needsTable : {"table", "destination", "work-length", "hosei"}) {
        if (args.value(needsTable)) {
            complain(command + ": --" + needsTable + " needs --table-file");
            return false;
        }
    }
    return true;
}

int readTableOptions(const std::string& command, const Arguments& args,
                     ctk::AppliedConditions& conditions, bool& applied)
{
    const std::string* tablePath = args.value("table-file");
    // applied is set before any check, so it reports a given --table-file even when an error
    // status is returned later.
    applied = tablePath != nullptr;
    if (!tableOptionsComplete(command, args))
        return kExitUsage;
    if (!tablePath)
        return kExitOk;

    const auto tables = loadTables(command, *tablePath);
    if (!tables)
        return kExitRefused;
    // Without --table, the first record (index 0) is used.
    int index = 0;
    if (const auto* word = args.value("table")) {
        const auto k = wholeNumber(*word);
        // For example, a file with 3 records accepts --table 1 to 3 and stores index 0 to 2;
        // --table 0 or --table 4 is a usage error.
        if (!k || *k < 1 || *k > static_cast<int>(tables->records.size())) {
            complain(command + ": --table takes 1 to " + std::to_string(tables->records.size()) +
                     ", the tables of " + *tablePath);
            return kExitUsage;
        }
        index = *k - 1;
    }
    std::string destination;
    if (const auto* word = args.value("destination")) {
        if (!ctk::isDestinationItem(*word)) {
            complain(command + ": --destination takes \"Table 0\" to \"Table 20\"");
            return kExitUsage;
        }
        destination = *word;
    }
    conditions.fill(tables->records, index, destination);
    // The record whose work length is used comes from appliedRecordIndex(index), not from index
    // directly.
    const auto& record = tables->records[static_cast<size_t>(ctk::appliedRecordIndex(index))];
    if (const auto* length = args.value("work-length")) {
        // The work length must have at most 5 characters, each one a decimal-box character, and
        // must read as a number.
        if (length->size() > 5 ||
            !std::all_of(length->begin(), length->end(), ctk::isDecimalBoxChar) ||
            !ctk::readNumber(*length)) {
            complain(command + ": --work-length takes a number of up to 5 digits and one point");
            return kExitUsage;
        }
        ctk::applyWorkLength(conditions, *length, record.workLength());
    }
    if (const auto* typed = args.value("hosei")) {
        // The check runs against the filled conditions, so the chosen table decides whether feed
        // correction is allowed.
        if (!conditions.allowsFeedCorrection()) {
            complain(command + ": --hosei needs a table of WorkMode 2 or 3");
            return kExitUsage;
        }
        const auto percentage = ctk::acceptTypedPercentage(*typed);
        if (!percentage) {
            // An out-of-range percentage repeats the window's own message and is a refusal, not a
            // usage error.
            complain(messages::kFeedOutOfRange);
            return kExitRefused;
        }
        conditions.setHosei(*percentage);
    }
    return kExitOk;
}

}  // namespace cli
