/*
 * Runs the import command: it takes one file path, imports that CTK file into a fresh marking
 * list, and prints the imported rows as UTF-8 TAB-separated lines on standard output. A refused
 * file gets one message on standard error from refuse and exits with kExitRefused. A run that
 * stops at the import limit still prints the rows it took, then names the limit and also exits
 * refused. A missing or malformed path exits with kExitUsage.
 */
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/io.h"
#include "cli/messages.h"
#include "ctk/import.h"
#include "marking_list/marking_list.h"

namespace cli {

namespace {

// Why a file gave no rows; the refused Windows-font file gets the window's own message.
int refuse(const std::string& path, const ctk::ImportResult& result)
{
    // runImport calls refuse only for the other outcomes, so Imported and LimitReached write
    // nothing here; the switch still names every outcome.
    switch (result.outcome) {
    case ctk::ImportOutcome::NotFound: complain(path + ": no such file"); break;
    case ctk::ImportOutcome::Unreadable:
        complain(path + ": " + problemWords(result.problem));
        break;
    case ctk::ImportOutcome::TooLarge: complain(path + ": too large for a CTK file"); break;
    case ctk::ImportOutcome::NotText:
        complain(path + ": not a Shift-JIS text file");
        break;
    case ctk::ImportOutcome::MultiRowRefused: complain(messages::kMultiRowRefused); break;
    case ctk::ImportOutcome::UnknownFontFlag:
        complain(path + ": a font flag other than 0 or 1; nothing imported");
        break;
    case ctk::ImportOutcome::Imported:
    case ctk::ImportOutcome::LimitReached: break;
    }
    return kExitRefused;
}

}  // namespace

int runImport(const std::vector<std::string>& words)
{
    std::string error;
    const auto args = parseArguments(words, {{}, {}, 1}, error);
    // A failed parse reports the parser's own error text; a parse that succeeds but has no path
    // asks "which file?".
    if (!args || args->positional.empty()) {
        complain("import: " + (args ? std::string("which file?") : error));
        return kExitUsage;
    }
    const std::string& path = args->positional[0];
    marking_list::MarkingList list;
    const auto result = ctk::importCtkFile(list, path);
    if (result.outcome != ctk::ImportOutcome::Imported &&
        result.outcome != ctk::ImportOutcome::LimitReached)
        return refuse(path, result);

    std::vector<std::vector<std::string>> rows;
    // Rows are read from 1 up to, but not including, nextFreeRow, so the list's row 0 is never
    // printed.
    for (int r = 1; r < list.nextFreeRow(); ++r)
        rows.push_back(list.row(r));
    printRows(rows);
    if (result.outcome == ctk::ImportOutcome::LimitReached) {
        // The limit that stopped the import chooses the message: the Windows-font limit gets the
        // 100-row text, and any other limit gets the 1000-row text.
        complain(result.limit == ctk::kWindowsFontImportLimit ? messages::kImportLimit100
                                                              : messages::kImportLimit1000);
        return kExitRefused;
    }
    return kExitOk;
}

}  // namespace cli
