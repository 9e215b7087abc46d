// velmora-cli convert: what is refused before any office is started.

#include "cli/cli_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Gives each test a per-process folder holding list.csv with one row, so the workbook path in most
// cases exists.
class ConvertUsage : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("velmora-convert-usage-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::ofstream(dir / "list.csv") << "W-1,2\n";
        csv = (dir / "list.csv").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    std::string csv;
};

}  // namespace

TEST_F(ConvertUsage, MalformedCommandLinesAreUsageErrorsNamingWhatIsWrong)
{
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // One complete wire set: the name column, the count column and the rows.
    const std::vector<std::string> wire{"--mode", "wire", "--col1", "A", "--count", "B",
                                        "--rows", "1-3"};
    // Returns front with back appended; both are taken by value, so the shared wire set is never
    // changed.
    auto with = [&](std::vector<std::string> front, std::vector<std::string> back = {}) {
        front.insert(front.end(), back.begin(), back.end());
        return front;
    };
    // Each --mode starts a new set, so four wire sets exceed the three allowed, and later messages
    // are prefixed with their set number. Every case must end with status 2, its message on err,
    // and nothing on out.
    const std::vector<Case> cases{
        {with({"convert"}, wire), "no WORKBOOK"},
        {{"convert", csv}, "one to three sets"},
        {with(with(with(with({"convert", csv}, wire), wire), wire), wire), "one to three sets"},
        {{"convert", csv, "--mode", "grid", "--col1", "A"}, "--mode takes single, series"},
        {with({"convert", csv}, {"--mode", "wire", "--col1", "A", "--col2", "B"}),
         "set 1: --col2 is no field of --mode wire"},
        {with({"convert", csv}, {"--mode", "cable", "--col1", "A", "--col3", "B"}),
         "--col3 is no field of --mode cable"},
        {with({"convert", csv}, {"--mode", "single", "--remarks", "x"}),
         "--remarks is no field of --mode single"},
        {with(with({"convert", csv}, wire), {"--nth", "2"}), "--nth needs --replace"},
        {with(with({"convert", csv}, wire), {"--replace", "A"}), "--replace needs two values"},
        {with({"convert", csv}, {"--mode", "wire", "--rows", "12"}), "--rows takes START-END"},
        {with(with({"convert", csv}, wire), {"--col1", "B"}), "--col1 is given twice"},
        {with({"convert", (dir / "list.txt").string()}, wire), "not a .xls, .xlsx, .ods or .csv"},
        {with({"convert", "--table", "2", csv}, wire), "--table needs --table-file"},
        {with({"convert", "-o", csv, csv}, wire), "is the workbook itself"},
        // Texts the boxes would not have kept: too long, cleared on leaving, a dropped key.
        {with({"convert", csv}, {"--mode", "single", "--col1", "A", "--count", "05", "--rows",
                                 "1-3"}),
         "--count: not a value the box keeps"},
        {with({"convert", csv}, {"--mode", "single", "--col1", "A", "--count", "1", "--rows",
                                 "12345-12346"}),
         "--rows: longer than the box holds"},
        {with(with({"convert", csv}, wire),
              {"--mode", "single", "--col1", "A", "--count", "1", "--rows", "9-3"}),
         "set 2: --rows: not a value the box keeps"},
    };
    for (const auto& c : cases) {
        const auto run = runCli(c.args);
        EXPECT_EQ(run.status, 2) << c.message << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << c.message;
    }
}

TEST_F(ConvertUsage, ColumnsTheBoxesRefuseStopBeforeAnyOfficeStarts)
{
    // A lowercase column letter is refused with status 1, not 2. The first line of err is the
    // box's own message, followed by the set and option it came from.
    const auto key = runCli({"convert", csv, "--mode", "wire", "--col1", "a", "--count", "B",
                             "--rows", "1-3"});
    EXPECT_EQ(key.status, 1);
    EXPECT_EQ(key.err.substr(0, key.err.find('\n')), "列指定は数字・英大文字のみ入力できます");
    EXPECT_NE(key.err.find("set 1: --col1:"), std::string::npos) << key.err;

    // Each box reaches its own distance: column 1 to CV, the count column to CW, the
    // numbering column to CX.
    struct Case {
        std::vector<std::string> fields;
        const char* message;  // empty: accepted
    };
    const std::vector<Case> cases{
        {{"--col1", "CW", "--count", "B"},
         "set 1: --col1: CW is no column this box reaches (A to CV, 1 to 100)"},
        {{"--col1", "101", "--count", "B"}, "--col1: 101 is no column this box reaches"},
        {{"--col1", "CV", "--count", "CX"},
         "--count: CX is no column this box reaches (A to CW, 1 to 101)"},
        {{"--col1", "A", "--count", "102"}, "--count: 102 is no column"},
        {{"--col1", "A", "--count", "B", "--numbering", "103"},
         "--numbering: 103 is no column this box reaches (A to CX, 1 to 102)"},
        {{"--col1", "100", "--count", "101", "--numbering", "CX"}, ""},
    };
    for (const auto& c : cases) {
        // gone.csv does not exist, so a case that passes the column checks ends at the missing
        // file instead.
        std::vector<std::string> args{"convert", (dir / "gone.csv").string(), "--mode", "wire",
                                      "--rows", "1-3"};
        args.insert(args.end(), c.fields.begin(), c.fields.end());
        const auto run = runCli(args);
        // An empty message marks a case that must be accepted: 100, 101 and CX are the last
        // columns the three boxes reach.
        if (*c.message == 0) {
            // Accepted: the command goes on to the workbook, which is missing.
            EXPECT_NE(run.err.find("no such file"), std::string::npos) << run.err;
            continue;
        }
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST_F(ConvertUsage, AMissingWorkbookIsNamedAndNoOfficeIsNeeded)
{
    // A missing workbook ends with status 1 and exactly this line, naming the path.
    const std::string missing = (dir / "gone.xlsx").string();
    const auto run = runCli({"convert", missing, "--mode", "wire", "--col1", "A", "--count", "B",
                             "--rows", "1-3"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "convert: " + missing + ": no such file\n");
}

TEST(ConvertHelp, ExplainsTheSetsInBothLanguages)
{
    const auto run = runCli({"convert", "--help"});
    EXPECT_EQ(run.status, 0);
    // The convert help must name the modes, --replace2, --sheet, the Japanese field label and the
    // usage; the top-level help must mention convert.
    for (const char* word : {"--mode single|series|cable|wire", "--replace2", "--sheet NAME",
                             "線番・記銘板等", "Usage"})
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    EXPECT_NE(runCli({"--help"}).out.find("velmora-cli convert"), std::string::npos);
}
