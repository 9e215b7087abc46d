// velmora-cli convert as a user runs it: the real binary against workbooks of every format,
// made here by LibreOffice from one flat spreadsheet, and its -o file against the blue
// window's save of the same sheet read through the suite's own office.

#include "cli/cli_runner.h"
#include "conversion/blue_rendering.h"
#include "conversion/conversion_run.h"
#include "conversion/row_building.h"
#include "ctk/applied_conditions.h"
#include "ctk/table_file.h"
#include "files/whole_file.h"
#include "office_fixture.h"
#include "support/cp932_literals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

namespace {

namespace fs = std::filesystem;
using calc_testing::TestOffice;

// Sheet "配線" behind a cover sheet: wire texts, counts (numbers), numbering, lengths.
//   R-1    2  N1  12
//   盤A-2  3
//   S-1-1  1  N3   5
constexpr const char* kFlatWorkbook = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2"
 office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet>
<table:table table:name="表紙"><table:table-row><table:table-cell office:value-type="string"><text:p>cover</text:p></table:table-cell></table:table-row></table:table>
<table:table table:name="配線">
<table:table-row>
 <table:table-cell office:value-type="string"><text:p>R-1</text:p></table:table-cell>
 <table:table-cell office:value-type="float" office:value="2"><text:p>2</text:p></table:table-cell>
 <table:table-cell office:value-type="string"><text:p>N1</text:p></table:table-cell>
 <table:table-cell office:value-type="float" office:value="12"><text:p>12</text:p></table:table-cell>
</table:table-row>
<table:table-row>
 <table:table-cell office:value-type="string"><text:p>盤A-2</text:p></table:table-cell>
 <table:table-cell office:value-type="float" office:value="3"><text:p>3</text:p></table:table-cell>
</table:table-row>
<table:table-row>
 <table:table-cell office:value-type="string"><text:p>S-1-1</text:p></table:table-cell>
 <table:table-cell office:value-type="float" office:value="1"><text:p>1</text:p></table:table-cell>
 <table:table-cell office:value-type="string"><text:p>N3</text:p></table:table-cell>
 <table:table-cell office:value-type="float" office:value="5"><text:p>5</text:p></table:table-cell>
</table:table-row>
</table:table>
</office:spreadsheet></office:body></office:document>
)";
// The wire sheet's three rows as CSV, the short second row padded with empty fields; the suite
// writes it once as is and once through sj.
constexpr const char* kSheetAsCsv = "R-1,2,N1,12\n盤A-2,3,,\nS-1-1,1,N3,5\n";

// The command's temporary folder goes to a folder of the test's own while this lives.
class ScopedTemporaryFolder {
public:
    // Creates the folder, keeps any earlier TMPDIR and points TMPDIR at the folder for the whole
    // process, so commands started while this object lives see it.
    explicit ScopedTemporaryFolder(const fs::path& folder) : folder_(folder)
    {
        fs::create_directories(folder_);
        if (const char* old = std::getenv("TMPDIR"))
            old_ = old;
        ::setenv("TMPDIR", folder_.c_str(), 1);
    }
    // Restores the earlier TMPDIR, or unsets it if there was none, then removes the folder; the
    // error_code overload keeps a failed removal from throwing out of the destructor.
    ~ScopedTemporaryFolder()
    {
        if (old_)
            ::setenv("TMPDIR", old_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // The folder's direct entries; the tests check only their count and names.
    std::vector<fs::path> entries() const
    {
        return {fs::directory_iterator(folder_), fs::directory_iterator()};
    }

private:
    fs::path folder_;
    std::optional<std::string> old_;
};

// a is taken by value so it can be extended and returned, with b's items following a's.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One wire set: text from A, count from B, numbering from C, over rows 1 to 3.
const std::vector<std::string> kWireSet{"--mode", "wire", "--col1", "A", "--count", "B",
                                        "--numbering", "C", "--rows", "1-3"};

class CliConvert : public calc_testing::CalcSuite {
protected:
    static void SetUpTestSuite()
    {
        CalcSuite::SetUpTestSuite();
        // Owned by the suite: made here and deleted in TearDownTestSuite, so path() works only
        // between the two.
        folder_ = new fs::path(fs::path(TestOffice::scratchDir()) / "convert");
        fs::create_directories(*folder_);
        std::ofstream(*folder_ / "book.fods", std::ios::binary) << kFlatWorkbook;
        // The office writes each format from the flat file, with a profile of its own.
        for (const char* format : {"xlsx", "ods", "xls"}) {
            // A headless conversion of book.fods into the format, with a profile folder of its own
            // under the scratch folder and its output silenced.
            const std::string command =
                std::string(VELMORA_SOFFICE_BIN) + " --headless --norestore" +
                " -env:UserInstallation=file://" + TestOffice::scratchDir() + "/convert-profile" +
                " --convert-to " + format + " --outdir " + folder_->string() + " " +
                (*folder_ / "book.fods").string() + " > /dev/null 2>&1";
            // A new profile makes the first start end early, before converting.
            for (int attempt = 0; attempt < 2 && !fs::exists(path(std::string("book.") + format));
                 ++attempt)
                std::system(command.c_str());
        }
        // Both CSV files hold the same cells as the wire sheet, so all five inputs must give the
        // same lines.
        std::ofstream(*folder_ / "utf8.csv", std::ios::binary) << kSheetAsCsv;
        std::ofstream(*folder_ / "cp932.csv", std::ios::binary) << sj(kSheetAsCsv);
    }
    static void TearDownTestSuite()
    {
        // Frees the folder path before the base suite tears down.
        delete folder_;
        folder_ = nullptr;
        CalcSuite::TearDownTestSuite();
    }
    // Valid only while folder_ is set, between SetUpTestSuite and TearDownTestSuite.
    static std::string path(const std::string& name) { return (*folder_ / name).string(); }

    // The -o file's bytes against the blue window's save of the same sets over the same sheet.
    std::string windowSave(const std::string& workbook,
                           const std::vector<conversion::SettingsSet>& sets,
                           const ctk::AppliedConditions* table)
    {
        // Opens the workbook read-only with UTF-8 text, on the same sheet the commands name with
        // --sheet.
        host().openWorkbookReadOnly(workbook, sheet::TextEncoding::Utf8);
        host().activateSheet(sj("配線"));
        conversion::ConversionState state;
        // A New run of the sets, with blank handling taken from the table through blanksEmptyText;
        // it must finish, not stop on a message.
        const auto report = conversion::runConversion(host(), state, sets,
                                                      conversion::RunKind::New,
                                                      conversion::blanksEmptyText(table));
        EXPECT_EQ(report.outcome, conversion::RunOutcome::Finished);
        // The workbook is closed before rendering; the saved bytes come only from state and the
        // table.
        host().closeActiveWorkbook();
        return conversion::renderSave(state, table).bytes;
    }

    static fs::path* folder_;
};

fs::path* CliConvert::folder_ = nullptr;

}  // namespace

TEST_F(CliConvert, EveryFormatGivesTheSameLinesForTheFourModesAndBothReplacements)
{
    // Set 1 wire with count and numbering columns; set 2 one column with the second of two
    // dashes replaced; set 3 two columns in series.
    const std::vector<std::string> threeSets = joined(
        joined(kWireSet, {"--mode", "single", "--col1", "A", "--count", "5", "--rows", "2-3",
                          "--replace", "-", "/", "--nth", "2"}),
        {"--mode", "series", "--col1", "1", "--col2", "C", "--count", "1", "--rows", "1-2"});
    // Set 1 gives each row's A, B and C; set 2 gives rows 2 and 3 with count 5, S-1-1 becoming
    // S-1/1; set 3 gives A then C of rows 1 and 2, each with count 1, and row 2's empty C becomes
    // an empty text.
    const std::string threeSetsOut = "R-1\t2\tN1\n盤A-2\t3\t\nS-1-1\t1\tN3\n"
                                     "盤A/2\t5\t\nS-1/1\t5\t\n"
                                     "R-1\t1\t\nN1\t1\t\n盤A-2\t1\t\n\t1\t\n";
    // Cable with length column and remarks; one column with the second pair acting on the
    // first pair's result.
    const std::vector<std::string> twoSets{
        "--mode", "cable", "--col1", "A", "--col2", "D", "--remarks", "盤", "--count", "2",
        "--rows", "1-2", "--mode", "single", "--col1", "A", "--count", "1", "--rows", "1-1",
        "--replace", "R", "RS", "--replace2", "S", "T"};
    // Cable lines join A, D's length with "m" and the remarks, as in R-1,12m,盤; row 2 has no
    // length and drops that part. The second set replaces R with RS and then S with T in that
    // result, so R-1 becomes RT-1.
    const std::string twoSetsOut = "R-1,12m,盤\t2\t\n盤A-2,盤\t2\t\nRT-1\t1\t\n";

    // Every format must give exactly the same standard output; CSV files take no --sheet.
    for (const char* name : {"book.xlsx", "book.ods", "book.xls", "utf8.csv", "cp932.csv"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(path(name)));
        const bool csv = fs::path(name).extension() == ".csv";
        const std::vector<std::string> front =
            csv ? std::vector<std::string>{"convert", path(name)}
                : std::vector<std::string>{"convert", "--sheet", "配線", path(name)};
        const auto three = runCli(joined(front, threeSets));
        EXPECT_EQ(three.status, 0) << three.err;
        EXPECT_EQ(three.out, threeSetsOut);
        const auto two = runCli(joined(front, twoSets));
        EXPECT_EQ(two.status, 0) << two.err;
        EXPECT_EQ(two.out, twoSetsOut);
    }
}

TEST_F(CliConvert, WithoutSheetTheFirstSheetIsReadAndAnUnknownSheetIsNamed)
{
    const auto first = runCli({"convert", path("book.ods"), "--mode", "single", "--col1", "A",
                               "--count", "1", "--rows", "1-1"});
    EXPECT_EQ(first.status, 0) << first.err;
    // Without --sheet the first sheet, the cover, is read: its one cell with count 1.
    EXPECT_EQ(first.out, "cover\t1\t\n");

    const auto unknown = runCli(joined({"convert", "--sheet", "結線", path("book.ods")}, kWireSet));
    // An unknown sheet exits with 1 and one line naming the file and the sheet, and prints nothing
    // on standard output.
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, "convert: " + path("book.ods") + ": no sheet named 結線\n");
    EXPECT_TRUE(unknown.out.empty());
}

TEST_F(CliConvert, AStopOnAMessageExitsWithOneAndTheMessageAlone)
{
    // Set 1 is fine; set 2 lacks its count: the window's message, and nothing printed.
    const auto missing = runCli(joined(joined({"convert", path("utf8.csv")}, kWireSet),
                                       {"--mode", "single", "--col1", "A", "--rows", "1-3"}));
    // The exit status is 1 even though set 1 alone would succeed.
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "未入力箇所があります\n");
    EXPECT_TRUE(missing.out.empty());
}

TEST_F(CliConvert, The1000RowStopPrintsTheFirst1000RowsAndSaysSo)
{
    std::string rows;
    // 1200 rows of W-i with count 1 and numbering i.
    for (int i = 1; i <= 1200; ++i)
        rows += "W-" + std::to_string(i) + ",1," + std::to_string(i) + "\n";
    std::ofstream(path("long.csv"), std::ios::binary) << rows;
    const auto run = runCli({"convert", path("long.csv"), "--mode", "wire", "--col1", "A",
                             "--count", "B", "--numbering", "C", "--rows", "1-1200"});
    // Past 1000 lines the run stops: status 1, the message on standard error, and exactly the
    // first 1000 lines printed.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "マーキングデータが1000個になりました\n");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1000);
    // rfind starts at size() − 2 to step over the final newline, so the substring is the whole
    // last line, the one for row 1000.
    EXPECT_EQ(run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1), "W-1000\t1\t1000\n");
}

TEST_F(CliConvert, TheOutputFileIsTheBlueWindowsSaveByteForByte)
{
    const std::string tablePath = std::string(VELMORA_CTK_FIXTURES_DIR) + "/tables3.sp3";
    // The conditions that windowSave renders with are filled from the fixture's records.
    const auto tables = ctk::loadTableFile(tablePath);
    ASSERT_TRUE(tables.loaded());
    ctk::AppliedConditions table;
    table.fill(tables.records, 1, "");

    // The same set as kWireSet, for the window's side of the comparison.
    conversion::SettingsSet wire;
    wire.column1 = "A";
    wire.count = "B";
    wire.numbering = "C";
    wire.rowStart = "1";
    wire.rowEnd = "3";
    const std::string out = path("wires.cta");
    // Japanese in the result: the Windows-font variant, with table 2 applied.
    const auto withTable = runCli(joined(
        {"convert", "--sheet", "配線", "--table-file", tablePath, "--table", "2", "-o", out,
         path("book.xlsx")},
        kWireSet));
    EXPECT_EQ(withTable.status, 0) << withTable.err;
    // With -o the lines go to the file, and standard output stays empty.
    EXPECT_TRUE(withTable.out.empty());
    const std::string expected = windowSave(path("book.xlsx"), {wire}, &table);
    ASSERT_FALSE(expected.empty());
    // value_or("") makes a missing or unreadable file compare unequal to the non-empty
    // expectation.
    EXPECT_EQ(files::readWholeFile(out).bytes.value_or(""), expected);

    // Marker font without a table: rows 3 only.
    wire.rowStart = wire.rowEnd = "3";
    // The window's set was narrowed to row 3 above, to match --rows 3-3 below.
    const std::string ctk = path("wires.ctk");
    const auto noTable = runCli({"convert", "--sheet", "配線", "-o", ctk, path("book.xlsx"),
                                 "--mode", "wire", "--col1", "A", "--count", "B", "--numbering",
                                 "C", "--rows", "3-3"});
    EXPECT_EQ(noTable.status, 0) << noTable.err;
    EXPECT_EQ(files::readWholeFile(ctk).bytes.value_or(""),
              windowSave(path("book.xlsx"), {wire}, nullptr));

    // Japanese without a table cannot be saved; nothing is written.
    const std::string refused = path("refused.ctk");
    const auto windowsFont = runCli(joined(
        {"convert", "--sheet", "配線", "-o", refused, path("book.xlsx")}, kWireSet));
    // Refused: status 1, the window's two-line message with its \r\n kept, and no file created.
    EXPECT_EQ(windowsFont.status, 1);
    EXPECT_EQ(windowsFont.err, "テーブルファイル(velmorad.sp3)がありませんので\r\nWindows "
                               "フォントでの保存はできません\n");
    EXPECT_FALSE(fs::exists(refused));
}

TEST_F(CliConvert, TheWorkbookIsLeftAsItWasAndNoOfficeStaysBehind)
{
    // Records the workbook's bytes, its modification time and the number of files beside it, so
    // the run can be shown to change none of them.
    const fs::path book = path("book.xlsx");
    const std::string before = files::readWholeFile(book).bytes.value_or("");
    const auto modified = fs::last_write_time(book);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(book.parent_path()))
        ++entries;

    // Made before runCli, so TMPDIR already points at the empty folder when the command starts.
    const ScopedTemporaryFolder temporary(fs::path(TestOffice::scratchDir()) / "tmp-clean");
    const auto run = runCli(joined({"convert", "--sheet", "配線", book.string()}, kWireSet));
    EXPECT_EQ(run.status, 0) << run.err;
    // The command's office profile went with it.
    EXPECT_TRUE(temporary.entries().empty());
    EXPECT_EQ(files::readWholeFile(book).bytes.value_or(""), before);
    EXPECT_EQ(fs::last_write_time(book), modified);
    std::size_t after = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(book.parent_path()))
        ++after;
    EXPECT_EQ(after, entries) << "a lock file or another file was left beside the workbook";
}

TEST_F(CliConvert, CsvCellsStayAsWrittenNotNumbersOrDates)
{
    // A leading zero, a text that looks like a date, and a quoted field holding a comma.
    std::ofstream(path("plain.csv"), std::ios::binary) << "007,1-2,\"3,4\"\n";
    const auto run = runCli({"convert", path("plain.csv"), "--mode", "series", "--col1", "A",
                             "--col2", "B", "--col3", "C", "--count", "1", "--rows", "1-1"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Each cell comes out as written in the file, the quoted field as 3,4 without its quotes.
    EXPECT_EQ(run.out, "007\t1\t\n1-2\t1\t\n3,4\t1\t\n");
}

namespace {

// The first process whose parent is `parent`, or 0.
pid_t childOf(pid_t parent)
{
    // Entries that are not processes have no stat file and are skipped when getline fails; the
    // first match in directory order is returned.
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // pid (name) state ppid ...: the name may hold blanks, so read after its ')'.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t ppid = 0;
        // After ')' come the state letter and then the parent pid.
        if (rest >> state >> ppid && ppid == parent)
            return static_cast<pid_t>(std::stoi(entry.path().filename().string()));
    }
    return 0;
}

// Gone, or ended and waiting to be reaped.
bool ended(pid_t pid)
{
    // A missing stat file means the process is gone; otherwise the state letter, two characters
    // after ')', is Z for a zombie.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    return line.substr(line.rfind(')') + 2, 1) == "Z";
}

}  // namespace

TEST_F(CliConvert, AnInterruptedCommandEndsItsOffice)
{
    const ScopedTemporaryFolder temporary(fs::path(TestOffice::scratchDir()) / "tmp-interrupted");
    // The child runs the real command with its output discarded; _exit(127) ends it at once if
    // execl fails, without running the test process's exit handlers.
    const pid_t cli = ::fork();
    if (cli == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        const std::string book = path("book.ods");
        ::execl(VELMORA_CLI_PATH, VELMORA_CLI_PATH, "convert", book.c_str(), "--mode", "wire",
                "--col1", "A", "--count", "B", "--rows", "1-3", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // A new profile makes the office end once and start again: wait for the second one.
    pid_t first = 0, office = 0;
    // Polls every 5 ms, up to 1000 times, for a child of the command other than the first one
    // seen, which is the office started again with its new profile.
    for (int i = 0; i < 1000 && (office == 0 || office == first); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        office = childOf(cli);
        if (first == 0)
            first = office;
    }
    ASSERT_NE(office, 0) << "the command started no office";
    ASSERT_NE(office, first) << "the office did not start again after making its profile";
    ::kill(cli, SIGTERM);
    int status = 0;
    ::waitpid(cli, &status, 0);
    // The command must have ended by SIGTERM itself.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    // How soon does not matter here, only that it ends: a loaded machine may take seconds.
    bool gone = false;
    // Up to 3000 checks 10 ms apart, about 30 seconds, for the office to end or turn zombie.
    for (int i = 0; i < 3000 && !gone; ++i) {
        gone = ended(office);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(gone) << "office " << office << " outlived the command";
    // An office that survives is killed so it does not outlast the test.
    if (!gone)
        ::kill(office, SIGKILL);
    // Its pipe went with it (the profile folder stays for the temporary folder's cleaner).
    const auto left = temporary.entries();
    // Only the profile folder may remain in the temporary folder; the office's pipe, named from
    // the user id and that folder's name, must be gone.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_FALSE(fs::exists("/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_velmora_cli_" +
                            left[0].filename().string()));
}
