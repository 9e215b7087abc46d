/*
 * Runs a conversion from the command line. The words are split at each mode into shared options
 * plus one to three settings sets, which are parsed and checked as the window's boxes would take
 * them. Then the workbook and -o paths are checked and a CSV's encoding sniffed. A private office
 * opens the workbook read-only, the named or first sheet is activated, and the run's lines go to
 * stdout or a rendered save to -o. Each failure goes through complain and returns a nonzero exit
 * status.
 */
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/convert_sets.h"
#include "cli/io.h"
#include "cli/messages.h"
#include "cli/private_office.h"
#include "cli/table_options.h"
#include "conversion/blue_rendering.h"
#include "conversion/conversion_run.h"
#include "conversion/field_rules.h"
#include "conversion/row_building.h"
#include "ctk/applied_conditions.h"
#include "files/whole_file.h"
#include "text/cp932.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

// velmora-cli convert: the blue window's conversion run over a workbook's sheet, without the
// window, in an office of its own.
namespace cli {

namespace {

namespace fs = std::filesystem;
using conversion::RunOutcome;

// Starts every message, so each complaint names the command it came from.
constexpr const char* kCommand = "convert";
constexpr std::size_t kMaxSets = 3;
// Larger than any wire list; only the CSV's character set is looked at.
constexpr std::size_t kMaxCsvBytes = std::size_t{256} << 20;

std::string lowerExtension(const std::string& path)
{
    // Lowercased so that "BOOK.XLSX" passes the extension check as ".xlsx".
    std::string ext = fs::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

bool isWorkbookExtension(const std::string& ext)
{
    return ext == ".xls" || ext == ".xlsx" || ext == ".ods" || ext == ".csv";
}

// UTF-8 when every byte reads as UTF-8 that Shift-JIS can hold (plain ASCII is either);
// otherwise the file is taken as CP932.
std::optional<sheet::TextEncoding> csvEncoding(const std::string& path)
{
    // The whole file is read only to decide its encoding. A file past kMaxCsvBytes is refused as
    // too large rather than guessed at.
    const auto read = files::readWholeFile(path, kMaxCsvBytes);
    if (!read.bytes) {
        complain(std::string(kCommand) + ": " + path +
                 (read.error == files::ReadError::TooLarge ? ": larger than 256 MiB, not read"
                                                           : ": cannot be read"));
        return std::nullopt;
    }
    std::string_view bytes = *read.bytes;
    // A UTF-8 byte order mark settles it without testing the rest of the bytes.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return sheet::TextEncoding::Utf8;
    return text::toCp932(bytes) ? sheet::TextEncoding::Utf8 : sheet::TextEncoding::Cp932;
}

// What a typed text would have drawn in the window, or the command's own word for it; the
// exit status. A column the box does not reach stops as the run would stop on it.
int complainRefused(int setNumber, const conversion::SettingsSet& set,
                    const conversion::TypedRefusal& refusal)
{
    using Reason = conversion::TypedRefusal::Reason;
    const std::string where = std::string(kCommand) + ": set " + std::to_string(setNumber) +
                              ": " + optionOf(set.mode, refusal.field) + ": ";
    // A column-key refusal prints the shared message and then its own line, returning
    // kExitRefused. Key, TooLong, and a Cleared refusal on a field that is no column fall out of
    // the switch to kExitUsage.
    switch (refusal.reason) {
    case Reason::ColumnKey:
        complain(messages::kColumnKeyRefused);
        complain(where + "a column is given by capital letters or a number");
        return kExitRefused;
    case Reason::Key: complain(where + "holds a character the box does not take"); break;
    case Reason::TooLong: complain(where + "longer than the box holds"); break;
    case Reason::Cleared:
        if (const auto kind = conversion::columnFieldOf(set.mode, refusal.field)) {
            // The highest column is named both ways, as letters through ColumnSpec and as a
            // number, so the message gives the range in either form.
            const int last = conversion::highestColumn(*kind);
            const std::string lastLetters =
                conversion::ColumnSpec{std::to_string(last)}.letters();
            complain(where + text::toUtf8(conversion::fieldText(set, refusal.field)) +
                     " is no column this box reaches (A to " + lastLetters + ", 1 to " +
                     std::to_string(last) + ")");
            return kExitRefused;
        }
        complain(where + "not a value the box keeps");
        break;
    }
    return kExitUsage;
}

// A finished run's output: the result's lines, or with -o the file of a blue save.
int writeResult(const conversion::ConversionState& state, const ctk::AppliedConditions* table,
                const std::string* out)
{
    // Without -o each result line is converted to UTF-8, ended by a newline and sent to stdout in
    // one write.
    if (!out) {
        std::string text;
        for (const auto& line : state.result.lines)
            text += text::toUtf8(line) + '\n';
        std::fwrite(text.data(), 1, text.size(), stdout);
        return kExitOk;
    }
    const auto rendered = conversion::renderSave(state, table);
    // Any failed render is reported with the message that a Windows-font save needs a table.
    if (!rendered.ok()) {
        complain(messages::kWindowsFontSaveNeedsTable);
        return kExitRefused;
    }
    // The rendered bytes go to -o as a whole. A failed write reports the path with the writer's
    // own detail.
    if (const auto written = files::writeWholeFile(*out, rendered.bytes); !written.ok()) {
        complain(std::string(kCommand) + ": " + *out + ": " + written.detail);
        return kExitRefused;
    }
    return kExitOk;
}

int reportStop(const conversion::RunReport& report,
               const std::vector<conversion::SettingsSet>& sets, const std::string& workbook)
{
    const std::string where = std::string(kCommand) + ": set " + std::to_string(report.set);
    // Every outcome returns kExitRefused; only the message differs, and the three office failures
    // share one.
    switch (report.outcome) {
    case RunOutcome::MissingInput: complain(messages::kMissingInput); break;
    case RunOutcome::InvalidInput: complain(messages::kInvalidInput); break;
    case RunOutcome::BadColumn: {
        // report.set counts from 1, like the set numbers in the messages, hence the minus one.
        const auto& set = sets[static_cast<size_t>(report.set - 1)];
        complain(where + ": " + optionOf(set.mode, report.field) +
                 ": the column lies beyond the columns this box reaches");
        break;
    }
    case RunOutcome::SpreadsheetClosed:
    case RunOutcome::SpreadsheetBusy:
    case RunOutcome::SpreadsheetFailed:
        complain(std::string(kCommand) + ": " + workbook + ": LibreOffice failed while reading");
        break;
    // Listed so that the switch names every outcome; they add no message.
    case RunOutcome::Finished:
    case RunOutcome::LimitReached: break;
    }
    return kExitRefused;
}

}  // namespace

int runConvert(const std::vector<std::string>& words)
{
    // groups[0] holds the words before the first mode: the shared options and the workbook. Each
    // later group is one settings set.
    const auto groups = splitAtModes(words);
    const ArgumentSpec spec{
        {"sheet", "table-file", "table", "destination", "work-length", "hosei", "o"}, {}, 1};
    std::string error;
    const auto args = parseArguments(groups[0], spec, error);
    if (!args) {
        complain(std::string(kCommand) + ": " + error);
        return kExitUsage;
    }
    if (args->positional.empty()) {
        complain(std::string(kCommand) + ": no WORKBOOK given; see velmora-cli convert --help");
        return kExitUsage;
    }
    const std::string workbook = args->positional[0];
    // One group means no set was given. More than kMaxSets + 1 groups means more than three sets.
    if (groups.size() < 2 || groups.size() > kMaxSets + 1) {
        complain(std::string(kCommand) + ": give one to three sets, each starting with --mode");
        return kExitUsage;
    }
    // The extension decides whether the file is taken at all and, for .csv, whether its bytes are
    // examined later.
    if (!isWorkbookExtension(lowerExtension(workbook))) {
        complain(std::string(kCommand) + ": " + workbook +
                 ": not a .xls, .xlsx, .ods or .csv file");
        return kExitUsage;
    }
    if (!tableOptionsComplete(kCommand, *args))
        return kExitUsage;

    std::vector<conversion::SettingsSet> sets;
    for (size_t i = 1; i < groups.size(); ++i) {
        auto set = parseSet(groups[i], static_cast<int>(i));
        if (!set)
            return kExitUsage;
        sets.push_back(std::move(*set));
    }
    // The boxes would not have held these texts: the run never starts.
    for (size_t i = 0; i < sets.size(); ++i) {
        // Every set is checked before any run, so the first refused set ends the command with
        // nothing opened.
        if (const auto refusal = conversion::refusedAsTyped(sets[i]))
            return complainRefused(static_cast<int>(i) + 1, sets[i], *refusal);
    }
    std::optional<std::string> sheetName;
    if (const auto* name = args->value("sheet")) {
        // The sheet name is compared with the workbook's names in CP932, so it is converted first.
        // A failed conversion ends the command as a usage error.
        sheetName = argumentToCp932(std::string(kCommand) + ": --sheet", *name);
        if (!sheetName)
            return kExitUsage;
    }

    ctk::AppliedConditions conditions;
    bool tableApplied = false;
    if (const int status = readTableOptions(kCommand, *args, conditions, tableApplied);
        status != kExitOk)
        return status;
    // A null table means none was applied; both the run and the save read it that way.
    const ctk::AppliedConditions* table = tableApplied ? &conditions : nullptr;

    std::error_code ec;
    // A directory is reported as "not a file" and a missing path as "no such file", all before any
    // office starts.
    if (!fs::is_regular_file(workbook, ec)) {
        complain(std::string(kCommand) + ": " + workbook +
                 (fs::exists(workbook, ec) ? ": not a file" : ": no such file"));
        return kExitRefused;
    }
    const std::string* out = args->value("o");
    // Only an existing -o can be the workbook. equivalent compares the files themselves, so
    // another spelling of the same path is caught too.
    if (out && fs::exists(*out, ec) && fs::equivalent(*out, workbook, ec)) {
        complain(std::string(kCommand) + ": -o " + *out + " is the workbook itself");
        return kExitUsage;
    }
    auto encoding = sheet::TextEncoding::Utf8;
    // Only a CSV is examined; every other workbook is opened with Utf8.
    if (lowerExtension(workbook) == ".csv") {
        const auto found = csvEncoding(workbook);
        if (!found)
            return kExitRefused;
        encoding = *found;
    }

    PrivateOffice office;
    if (!office.start(error)) {
        complain(std::string(kCommand) + ": " + error);
        return kExitRefused;
    }
    sheet::SpreadsheetHost& host = office.host();
    const std::string absolute = fs::absolute(workbook, ec).string();
    try {
        // Opened read-only, so the run cannot change the workbook.
        host.openWorkbookReadOnly(absolute, encoding);
    } catch (const sheet::SpreadsheetError& e) {
        complain(std::string(kCommand) + ": " + workbook + ": LibreOffice cannot open it (" +
                 e.what() + ")");
        return kExitRefused;
    }
    try {
        const auto names = host.sheetNames();
        // A named sheet must exist. Without --sheet the first sheet is activated, and a workbook
        // with no sheets is left as it opened.
        if (sheetName) {
            if (std::find(names.begin(), names.end(), *sheetName) == names.end()) {
                complain(std::string(kCommand) + ": " + workbook + ": no sheet named " +
                         text::toUtf8(*sheetName));
                return kExitRefused;
            }
            host.activateSheet(*sheetName);
        } else if (!names.empty()) {
            host.activateSheet(names.front());
        }
    } catch (const sheet::SpreadsheetError& e) {
        complain(std::string(kCommand) + ": " + workbook + ": LibreOffice failed (" + e.what() +
                 ")");
        return kExitRefused;
    }

    conversion::ConversionState state;
    const auto report = conversion::runConversion(host, state, sets, conversion::RunKind::New,
                                                  conversion::blanksEmptyText(table));
    // An unfinished run goes to reportStop, which returns kExitRefused, and nothing is written.
    if (!report.finished())
        return reportStop(report, sets, workbook);
    // A failed write returns its own status before the limit is looked at.
    const int status = writeResult(state, table, out);
    if (status != kExitOk)
        return status;
    if (report.outcome == RunOutcome::LimitReached) {
        // The rows up to the limit are written, as the window keeps them; the script learns
        // that the sheet held more.
        complain(messages::kResultBecameFull);
        return kExitRefused;
    }
    return kExitOk;
}

}  // namespace cli
