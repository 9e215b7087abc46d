/*
 * Runs velmora-cli in-process through runCli, which takes the arguments and optional input text
 * and returns the status with what went to out and err. The commands tested are expand, ctk,
 * import, tables and feed-correction, plus help and version. In these cases, malformed command
 * lines end with status 2 and refused values or files with status 1, and nothing is written to
 * out. Byte-for-byte expectations come from the ctk fixtures folder. CliFiles gives each test a
 * scratch folder that is removed afterwards.
 */
#include "cli/cli_runner.h"
#include "files/whole_file.h"
#include "support/cp932_literals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace {

// Builds the path of a file in the ctk subfolder of the fixtures folder.
std::string fixture(const char* name)
{
    return (std::filesystem::path(VELMORA_FIXTURES_DIR) / "ctk" / name).string();
}

// A file that cannot be read gives an empty string, so a comparison with it fails instead of
// throwing.
std::string fixtureBytes(const char* name)
{
    return files::readWholeFile(fixture(name)).bytes.value_or("");
}

class CliFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name carries the process id, so test processes running at the same time use
        // separate folders.
        dir = std::filesystem::temp_directory_path() /
              ("velmora-cli-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
    std::filesystem::path dir;
};

}  // namespace

TEST(CliExpand, RangesTextsAndCountsGiveTheGeneratorsRows)
{
    // Range 1-3 with text "-R" and count 2 gives three rows, each holding a name, the count and an
    // empty last field, in that order.
    const auto run = runCli({"expand", "--range1", "1-3", "--text1", "-R", "--count", "2"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "1-R\t2\t\n2-R\t2\t\n3-R\t2\t\n");

    // The same input as one register text.
    EXPECT_EQ(runCli({"expand", "--entry", "[1-3]-R[][]", "--count", "2"}).out, run.out);
}

TEST(CliExpand, PairsLayoutsAndJapanese)
{
    // The three-box layout takes a second count, so each row has name, count, second count and two
    // empty fields. "R S" lists two names rather than a range.
    const auto pair = runCli({"expand", "--layout", "3box", "--range1", "R S", "--text1", "-端子",
                              "--count", "1", "--count2", "2"});
    EXPECT_EQ(pair.status, 0) << pair.err;
    EXPECT_EQ(pair.out, "R-端子\t1\t2\t\t\nS-端子\t1\t2\t\t\n");
}

TEST(CliExpand, RefusalsAndUsageErrors)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    // Refused values end with status 1, while malformed command lines end with status 2; either
    // way, err must contain the message and out must stay empty.
    const Case cases[] = {
        {{"expand", "--text1", "A😀"}, 1, "--text1"},
        {{"expand"}, 1, "nothing to generate"},
        {{"expand", "--layout", "4box", "--text1", "A"}, 2, "--layout"},
        {{"expand", "--colour", "red"}, 2, "unknown option"},
        {{"expand", "--entry", "[1-2]", "--text1", "A"}, 2, "--entry"},
        {{"expand", "--range1"}, 2, "needs a value"},
        {{"nonsense"}, 2, "unknown command"},
        {{}, 2, "Usage"},
    };
    for (const auto& c : cases) {
        const auto run = runCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }
}

TEST(CliExpand, StopsAtRowThousandWithTheWindowsMessage)
{
    // Asking for 1200 rows stops at 1000 lines with status 1 and the row-limit message.
    const auto run = runCli({"expand", "--range1", "1-1200", "--count", "1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1000);
    EXPECT_EQ(run.err, "マーキングデータが1000行になりました\n");
}

TEST(CliCtk, WritesTheSameBytesAsTheOrangeWindow)
{
    struct Case {
        std::string rows;
        const char* table;
        const char* expected;
    };
    // The input rows may end in LF or CRLF; the output must match the saved files byte for byte.
    const Case cases[] = {
        {"A1\t5\t\nA2\t5\t\n", "1", "orange_marker_table1.cta"},
        {"A1\t5\t\r\nA2\t5\t\r\n", "2", "orange_marker_table2.cta"},
        {"漢字\t3\tF\nB\t2\t\n", "2", "orange_windows_table2.cta"},  // full width: Windows font
    };
    for (const auto& c : cases) {
        const auto run =
            runCli({"ctk", "--table-file", fixture("tables20.sp3"), "--table", c.table}, c.rows);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, fixtureBytes(c.expected)) << c.expected;
    }
}

TEST(CliCtk, WithoutTableAndThreeBoxCountColumn)
{
    // Without a table, lines end in CRLF, and the file closes with an empty row's line.
    auto run = runCli({"ctk"}, "A1\t5\t\n");
    EXPECT_EQ(run.out, "A1\t5\t\r\n\t\t\r\n");
    // With count column 2 in the three-box layout, the second of the three counts is kept:
    // "X1\t1\t2\t3\tN" becomes "X1\t2\tN".
    run = runCli({"ctk", "--layout", "3box", "--count-column", "2"}, "X1\t1\t2\t3\tN\n");
    EXPECT_EQ(run.out, "X1\t2\tN\r\n\t\t\r\n");

    run = runCli({"ctk"}, sj("漢字") + "\t1\n");  // not UTF-8: refused, nothing written
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    run = runCli({"ctk"}, "漢字\t1\n");  // full width needs a table
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "テーブルファイル(velmorad.sp3)がありませんので\r\nWindows フォントでの保存はできません\n");
}

TEST(CliCtk, AdjustmentsReachTheConditionLines)
{
    // The work length and the correction reach the output as condition lines, with 100.0 written
    // as 100.
    const auto run = runCli({"ctk", "--table-file", fixture("tables20.sp3"), "--table", "2",
                             "--work-length", "1200", "--hosei", "100.0"},
                            "A1\t5\t\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("WorkLength=1200\r\n"), std::string::npos);
    EXPECT_NE(run.out.find("Hosei=100\r\n"), std::string::npos);

    // A correction of 79.9 is out of range, ending with status 1 and the range message.
    const auto out = runCli({"ctk", "--table-file", fixture("tables20.sp3"), "--table", "2",
                             "--hosei", "79.9"},
                            "A1\t5\t\n");
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(out.err, "送り補正の範囲を超えています（長さ設定を変更してください）\n");

    // A work length that is no number would reach the marker as written.
    const auto noNumber = runCli({"ctk", "--table-file", fixture("tables20.sp3"), "--table",
                                  "2", "--work-length", "1.2.3"},
                                 "A1\t5\t\n");
    EXPECT_EQ(noNumber.status, 2);
    EXPECT_NE(noNumber.err.find("--work-length takes a number"), std::string::npos) << noNumber.err;
}

TEST_F(CliFiles, CtkFileImportsBackAndBadFilesAreRefused)
{
    // A file written by ctk imports back to its rows, plus the empty row's line the file ends
    // with.
    const std::string rows = "A-1\t5\t\n【1】X\t2\tF\n";
    auto run = runCli({"ctk", "-o", path("out.ctk")}, rows);
    ASSERT_EQ(run.status, 0) << run.err;
    run = runCli({"import", path("out.ctk")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, rows + "\t\t\n");  // the orange file ends with the empty row's line

    // A file of non-text bytes, together with missing files and a missing output folder, must each
    // end with status 1 and a message; args[1] names the case that failed.
    ASSERT_TRUE(files::writeWholeFile(path("binary.ctk"), std::string("\0\xFF\x81\r\x00", 5)).ok());
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"import", path("binary.ctk")},
             {"import", path("missing.ctk")},
             {"tables", path("missing.sp3")},
             {"ctk", path("missing.txt")},
             {"ctk", "-o", path("no/such/folder/x.ctk")}}) {
        run = runCli(args, "A\t1\n");
        EXPECT_EQ(run.status, 1) << args[1];
        EXPECT_FALSE(run.err.empty()) << args[1];
    }
}

TEST_F(CliFiles, EmptyTableFilesAndPipesAreRefusedWithAMessage)
{
    ASSERT_TRUE(files::writeWholeFile(path("empty.sp3"), "").ok());
    // A named pipe stands for a file that is not regular.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> args;
        std::string input;
        const char* message;
    };
    // An empty table file is refused whether it is used for a work length, a table choice or the
    // tables listing; the pipe is refused as table file, import source and ctk input.
    const Case cases[] = {
        {{"ctk", "--table-file", path("empty.sp3"), "--work-length", "100"}, "A\t1\n",
         "holds no table"},
        {{"ctk", "--table-file", path("empty.sp3"), "--table", "1"}, "A\t1\n", "holds no table"},
        {{"tables", path("empty.sp3")}, "", "holds no table"},
        {{"ctk", "--table-file", path("pipe")}, "A\t1\n", "not a regular file"},
        {{"import", path("pipe")}, "", "not a regular file"},
        {{"ctk", path("pipe")}, "", "not a regular file"},
    };
    for (const auto& c : cases) {
        const auto run = runCli(c.args, c.input);
        EXPECT_EQ(run.status, 1) << c.message << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }
}

TEST(CliCtk, MalformedUtf8IsRefusedWithTheLineNumber)
{
    // An overlong yen sign on line 2 would otherwise decode to a backslash.
    const auto rows = runCli({"ctk"}, "A\t1\nB\xE0\x82\xA5\t1\n");
    EXPECT_EQ(rows.status, 1);
    EXPECT_NE(rows.err.find("line 2: not valid UTF-8"), std::string::npos) << rows.err;
    EXPECT_EQ(rows.out, "");
    // The same malformed bytes in an option value are refused, with the option named.
    const auto option = runCli({"expand", "--text1", "A\xE0\x82\xA5"});
    EXPECT_EQ(option.status, 1);
    EXPECT_NE(option.err.find("--text1"), std::string::npos) << option.err;
    EXPECT_EQ(option.out, "");
}

TEST(CliTables, ListsTheSelectorItems)
{
    // The three-table fixture lists one line per table, with the table names in parentheses.
    const auto run = runCli({"tables", fixture("tables3.sp3")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3);
    EXPECT_NE(run.out.find(" (Table1)\n"), std::string::npos);
    EXPECT_NE(run.out.find(" (Table3)\n"), std::string::npos);
}

TEST(CliFeedCorrection, PrintsThePercentageBoxText)
{
    // Each case gives terminal, strip and table correction, and expects the printed box text,
    // which has no trailing ".0" (105, not 105.0).
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"210", "200", "100"}, "105\n"},
        {{"203", "200", "100"}, "101.4\n"},
        {{"57", "50", "100"}, "114\n"},
        {{"200", "203", "100"}, "98.5\n"},
    };
    for (const auto& [v, expected] : cases) {
        const auto run = runCli({"feed-correction", "--terminal", v[0], "--strip", v[1],
                                 "--table-hosei", v[2]});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, expected);
    }
    // A terminal of 250 against a strip of 200 is out of range, ending with status 1; leaving out
    // --strip and --table-hosei is a usage error, with status 2.
    const auto out = runCli({"feed-correction", "--terminal", "250", "--strip", "200",
                             "--table-hosei", "100"});
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(out.err, "送り補正の範囲を超えています（長さ設定を変更してください）\n");
    EXPECT_EQ(runCli({"feed-correction", "--terminal", "250"}).status, 2);
}

TEST(CliHelp, ExplainsEveryCommand)
{
    // Each command's help ends with status 0, names "velmora-cli" and the command, and includes an
    // example.
    for (const char* command : {"expand", "ctk", "import", "tables", "feed-correction"}) {
        const auto run = runCli({command, "--help"});
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.out.find("velmora-cli " + std::string(command)), std::string::npos);
        EXPECT_NE(run.out.find("Example"), std::string::npos) << command;
    }
}

TEST(CliVersion, PrintsTheProjectVersion)
{
    const auto run = runCli({"--version"});
    EXPECT_EQ(run.status, 0);
    // The version comes from the build's project version, with nothing on err.
    EXPECT_EQ(run.out, std::string("velmora-cli ") + VELMORA_PROJECT_VERSION + "\n");
    EXPECT_EQ(run.err, "");
}
