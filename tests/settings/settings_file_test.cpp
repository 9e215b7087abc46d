/*
 * Exercises settings::SettingsFile, which holds the settings file as a list of numbered lines,
 * against real files in a temporary folder for each process. The tests write files with
 * files::writeWholeFile, then load, change and save them, and read the bytes back to check line
 * counts, padding, the lines that the named setters write, and how a failed read is remembered.
 */
#include "settings/settings_file.h"
#include "files/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name carries the process id so that parallel runs do not share it; TearDown
        // removes it whole.
        dir = std::filesystem::temp_directory_path() /
              ("velmora-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        path = dir / settings::SettingsFile::fileName();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Writes count lines, L0, L1 and so on, joined by files::joinLines, to the settings path.
    void writeLines(int count, const std::string& prefix = "L")
    {
        std::vector<std::string> lines;
        for (int i = 0; i < count; ++i)
            lines.push_back(prefix + std::to_string(i));
        ASSERT_TRUE(files::writeWholeFile(path, files::joinLines(lines)).ok());
    }
    std::filesystem::path dir;
    std::filesystem::path path;
};

}  // namespace

TEST_F(SettingsFileTest, ShortFileIsPaddedTo51AndSavedPadded)
{
    writeLines(10);
    settings::SettingsFile settings;
    ASSERT_TRUE(settings.load(path));
    // A 10-line file is padded to 51 lines, and save writes all 51.
    settings.padShortImage();
    EXPECT_EQ(settings.lineCount(), 51);
    ASSERT_TRUE(settings.save(path).ok());
    EXPECT_EQ(files::splitLines(*files::readWholeFile(path).bytes).size(), 51u);
}

TEST_F(SettingsFileTest, FiftyLinesStayFifty)
{
    writeLines(50);
    settings::SettingsFile settings;
    ASSERT_TRUE(settings.load(path));
    // Exactly 50 lines is not short: padding leaves 50, while 10 lines became 51.
    settings.padShortImage();
    EXPECT_EQ(settings.lineCount(), 50);
}

TEST_F(SettingsFileTest, LinesPastFiftySurviveASave)
{
    writeLines(60);
    settings::SettingsFile settings;
    ASSERT_TRUE(settings.load(path));
    settings.padShortImage();
    settings.setTextRegister(0, "A-register");
    ASSERT_TRUE(settings.save(path).ok());
    settings::SettingsFile again;
    ASSERT_TRUE(again.load(path));
    EXPECT_EQ(again.lineCount(), 60);
    EXPECT_EQ(again.line(20), "A-register");
    EXPECT_EQ(again.line(59), "L59");
}

TEST_F(SettingsFileTest, NamedLinesAndWholeLineChecks)
{
    settings::SettingsFile settings;
    settings.setLine(47, "CHECK8 ");
    settings.setLine(48, "CHECK35");
    EXPECT_FALSE(settings.historyMode());
    EXPECT_TRUE(settings.transferInsertMode());
    settings.setHistoryMode(true);
    EXPECT_EQ(settings.line(47), "CHECK8");
    settings.setSerialDefinition(19, "A-Z");
    settings.setTextRegister(25, "Z");
    settings.setDestinationTable("Table 3");
    EXPECT_EQ(settings.line(19), "A-Z");
    EXPECT_EQ(settings.line(45), "Z");
    EXPECT_EQ(settings.line(46), "Table 3");
    // A line past the end reads as empty rather than failing.
    EXPECT_EQ(settings.line(1000), "");
}

TEST_F(SettingsFileTest, MissingFileLoadsNothingAndNewFileHas51EmptyLines)
{
    settings::SettingsFile settings;
    EXPECT_FALSE(settings.load(path));
    // writeNewFile makes 51 empty lines, each ended by CRLF.
    ASSERT_TRUE(settings::SettingsFile::writeNewFile(path).ok());
    ASSERT_TRUE(settings.load(path));
    EXPECT_EQ(settings.lineCount(), 51);
    std::string expected;
    for (int i = 0; i < 51; ++i)
        expected += "\r\n";
    EXPECT_EQ(*files::readWholeFile(path).bytes, expected);
}

TEST_F(SettingsFileTest, HostileContentLoads)
{
    std::string bytes(1 << 20, '\x81');  // a megabyte of lone lead bytes on one line
    // Lone lead bytes, FF FE, a NUL and 0x80 must all load; only line counts and lengths are
    // checked, not the text.
    bytes += std::string("\r\n\xFF\xFE\x00\x80\r\n", 8);
    for (int i = 0; i < 100000; ++i)
        bytes += "x\n";
    ASSERT_TRUE(files::writeWholeFile(path, bytes).ok());
    settings::SettingsFile settings;
    ASSERT_TRUE(settings.load(path));
    // The megabyte line, the line of binary bytes and 100000 lines ended by a bare LF make 100002
    // lines, so a lone LF also ends a line.
    EXPECT_EQ(settings.lineCount(), 100002);
    // The first line keeps all 2^20 of its bytes.
    EXPECT_EQ(settings.line(0).size(), size_t{1} << 20);
}

TEST_F(SettingsFileTest, AnUnreadableFileIsKnownSoNoSaveReplacesItUnasked)
{
    settings::SettingsFile missing;
    EXPECT_FALSE(missing.load(path));
    // A missing file is NotFound and leaves nothing that a save could lose.
    EXPECT_EQ(missing.loadProblem(), files::Problem::NotFound);
    EXPECT_FALSE(missing.wouldReplaceUnreadFile());  // nothing there to lose

    // A folder where the file should be: it exists and cannot be read.
    std::filesystem::create_directories(path);
    settings::SettingsFile unread;
    EXPECT_FALSE(unread.load(path));
    EXPECT_EQ(unread.loadProblem(), files::Problem::NotRegularFile);
    // A folder at the path loads as NotRegularFile and is remembered as something that exists but
    // was not read.
    EXPECT_TRUE(unread.wouldReplaceUnreadFile());
    std::filesystem::remove(path);

    // Once the image is saved, the file holds it and nothing unread remains.
    unread.setLine(3, "A-Z");
    // A successful save clears that state, and the following load reports no problem.
    ASSERT_TRUE(unread.save(path).ok());
    EXPECT_FALSE(unread.wouldReplaceUnreadFile());
    ASSERT_TRUE(unread.load(path));
    EXPECT_FALSE(unread.loadProblem());
}
