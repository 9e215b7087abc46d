/*
 * Runs the ctk command. It checks the layout and count-column options, reads TAB-separated rows
 * into a MarkingList of that layout, and applies any table given through the shared table options.
 * It then renders the orange-mode CTK bytes and writes them to -o or standard output. Option
 * errors found before the input is read return kExitUsage, and a refused input, list or render
 * returns kExitRefused. loadTables serves other commands that read a table file.
 */
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/io.h"
#include "cli/messages.h"
#include "cli/table_options.h"
#include "ctk/applied_conditions.h"
#include "ctk/feed_correction.h"
#include "ctk/table_file.h"
#include "ctk/table_selection.h"
#include "ctk/work_length.h"
#include "ctk/writer.h"
#include "files/whole_file.h"
#include "marking_list/marking_list.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace cli {

namespace {

std::optional<int> wholeNumber(const std::string& word)
{
    int value = 0;
    // from_chars must consume the whole word, so "2x", an empty word, a leading '+' and
    // out-of-range values all yield nothing.
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

std::string tableLoadReason(const ctk::TableFile& tables)
{
    // Loaded maps to the empty reason; loadTables only asks for a reason when loading failed.
    switch (tables.outcome) {
    case ctk::TableLoad::NotFound:
    case ctk::TableLoad::Unreadable: return problemWords(tables.problem);
    case ctk::TableLoad::TooLarge: return "too large for a table file";
    case ctk::TableLoad::NotText: return "not a Shift-JIS text file";
    case ctk::TableLoad::Empty: return "holds no table";
    case ctk::TableLoad::Loaded: break;
    }
    return "";
}

}  // namespace

// Loads a table file for the commands that read one; nothing after a message.
std::optional<ctk::TableFile> loadTables(const std::string& command, const std::string& path)
{
    ctk::TableFile tables = ctk::loadTableFile(path);
    if (!tables.loaded()) {
        complain(command + ": " + path + ": " + tableLoadReason(tables));
        return std::nullopt;
    }
    return tables;
}

int runCtk(const std::vector<std::string>& words)
{
    const ArgumentSpec spec{
        {"layout", "count-column", "table-file", "table", "destination", "work-length", "hosei",
         "o"},
        {},
        1};
    std::string error;
    const auto args = parseArguments(words, spec, error);
    if (!args) {
        complain("ctk: " + error);
        return kExitUsage;
    }
    int layout = 0;
    // parseLayoutWord is called with allowText false, so "text" is refused here though expand
    // accepts it.
    if (const auto* word = args->value("layout"); word && !parseLayoutWord(*word, false, layout)) {
        complain("ctk: --layout takes 1box or 3box");
        return kExitUsage;
    }
    const auto mode = static_cast<marking_list::CountBoxMode>(layout);
    int countColumn = 1;
    if (const auto* word = args->value("count-column")) {
        const auto n = wholeNumber(*word);
        // Example: --count-column 3 with --layout 1box is refused; with 3box it becomes index 2
        // for renderOrange.
        if (!n || *n < 1 || *n > 3 || (mode != marking_list::CountBoxMode::ThreeBox && *n != 1)) {
            complain("ctk: --count-column takes 1, 2 or 3, and 2 or 3 only with --layout 3box");
            return kExitUsage;
        }
        countColumn = *n;
    }
    // Checked before the rows are read, so an incomplete table option fails without consuming
    // standard input.
    if (!tableOptionsComplete("ctk", *args))
        return kExitUsage;

    // The rows, as the list would hold them.
    const std::string input = args->positional.empty() ? std::string() : args->positional[0];
    const auto bytes = readInput(input);
    if (!bytes)
        return kExitRefused;
    const auto rows = readRows(*bytes);
    if (!rows)
        return kExitRefused;
    // Too many rows are refused as a whole rather than cut at the list's capacity.
    if (rows->size() > static_cast<size_t>(marking_list::MarkingList::kRows)) {
        complain(messages::kListFull);
        return kExitRefused;
    }
    marking_list::MarkingList list;
    list.setLayout(mode);
    for (const auto& row : *rows)
        list.appendRow(row);
    list.recomputeNextFreeRow();  // trailing empty rows are no rows of the list

    // The applied table, with the adjustments typed into the window's boxes.
    ctk::AppliedConditions conditions;
    bool tableApplied = false;
    if (const int status = readTableOptions("ctk", *args, conditions, tableApplied);
        status != kExitOk)
        return status;

    // Any full-width text selects the Windows-font variant; a render that then fails is reported
    // with the message that this save needs a table.
    const auto variant = list.examineFullWidth().fullWidth ? ctk::FontVariant::WindowsFont
                                                           : ctk::FontVariant::MarkerFont;
    // A null conditions pointer tells renderOrange that no table was applied; the count column is
    // passed zero-based.
    const auto rendered = ctk::renderOrange(tableApplied ? &conditions : nullptr, variant, list,
                                            countColumn - 1);
    if (!rendered.ok()) {
        complain(messages::kWindowsFontSaveNeedsTable);
        return kExitRefused;
    }
    if (const auto* out = args->value("o")) {
        if (const auto written = files::writeWholeFile(*out, rendered.bytes); !written.ok()) {
            complain("ctk: " + *out + ": " + written.detail);
            return kExitRefused;
        }
        return kExitOk;
    }
    // Without -o the rendered bytes go to standard output unchanged, as CP932.
    std::fwrite(rendered.bytes.data(), 1, rendered.bytes.size(), stdout);
    return kExitOk;
}

}  // namespace cli
