/*
 * Tests the whole-file helpers: line splitting and joining, replacing a file's contents in one
 * write, and the error and problem codes that reads and writes report. A fixture gives each test
 * its own folder under the system temp directory and deletes it afterwards. Several tests count
 * that folder's entries to check that a write leaves nothing beside the target, whether it
 * succeeded or failed. Read results carry an optional byte string, an error and a problem; write
 * results carry ok(), an optional problem and a detail text.
 */
#include "files/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep parallel runs and separate tests from sharing one
        // folder.
        dir = std::filesystem::temp_directory_path() /
              ("velmora-files-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override
    {
        // Gives the owner full rights on the folder first, so remove_all can list and delete its
        // entries whatever a test changed.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

}  // namespace

TEST(SplitLines, AcceptsEveryLineEnd)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(files::splitLines("a\r\nb\r\n"), (V{"a", "b"}));
    // A lone CR ends a line just as LF and CRLF do, and a last line without an ending still
    // counts.
    EXPECT_EQ(files::splitLines("a\nb\rc"), (V{"a", "b", "c"}));
    // A final line end adds no empty line, so two CRLFs give two lines; joinLines is the reverse
    // and ends every line with CRLF.
    EXPECT_EQ(files::splitLines("a\r\n\r\n"), (V{"a", ""}));
    EXPECT_EQ(files::splitLines(""), V{});
    EXPECT_EQ(files::joinLines({"a", ""}), "a\r\n\r\n");
}

TEST_F(WholeFileTest, WritesWholeAndReplaces)
{
    const auto path = dir / "f.txt";
    ASSERT_TRUE(files::writeWholeFile(path, "old").ok());
    ASSERT_TRUE(files::writeWholeFile(path, "new").ok());
    EXPECT_EQ(*files::readWholeFile(path).bytes, "new");
    // The one entry left is f.txt itself, so the replace left no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // no temp left
}

TEST_F(WholeFileTest, FailedReplaceLeavesNoTemporaryFile)
{
    // A folder where the file should go cannot be replaced, even by root.
    const auto path = dir / "f.txt";
    std::filesystem::create_directories(path / "inside");
    EXPECT_FALSE(files::writeWholeFile(path, "new").ok());
    EXPECT_TRUE(std::filesystem::is_directory(path / "inside"));
    // Only the folder f.txt remains, with its contents untouched; the failed write cleaned up
    // after itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(WholeFileTest, WriteIntoMissingFolderFails)
{
    // Missing parent folders are not created, so the write fails.
    EXPECT_FALSE(files::writeWholeFile(dir / "no" / "such" / "f.txt", "x").ok());
}

TEST_F(WholeFileTest, ReadReportsMissingAndTooLarge)
{
    EXPECT_EQ(files::readWholeFile(dir / "none").error, files::ReadError::NotFound);
    ASSERT_TRUE(files::writeWholeFile(dir / "big", std::string(1000, 'x')).ok());
    // A limit of 999 below the 1000-byte size gives no bytes at all rather than a cut-down read.
    const auto read = files::readWholeFile(dir / "big", 999);
    EXPECT_FALSE(read.bytes);
    EXPECT_EQ(read.error, files::ReadError::TooLarge);
}

TEST_F(WholeFileTest, OnlyRegularFilesAreReadAndReplaced)
{
    // A named pipe would block the read for ever; a folder is no file either.
    const auto pipe = dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The pipe and the test folder itself are both refused, for reading and for writing.
    for (const auto& path : {pipe, dir}) {
        const auto read = files::readWholeFile(path);
        EXPECT_FALSE(read.bytes) << path;
        EXPECT_EQ(read.error, files::ReadError::Unreadable) << path;
        EXPECT_EQ(read.problem, files::Problem::NotRegularFile) << path;
        const auto written = files::writeWholeFile(path, "x");
        ASSERT_FALSE(written.ok()) << path;
        EXPECT_EQ(*written.problem, files::Problem::NotRegularFile) << path;
    }
    // The refused write did not replace the pipe with a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));  // left as it was
}

TEST_F(WholeFileTest, ProblemsNameTheirCause)
{
    EXPECT_EQ(files::readWholeFile(dir / "none").problem, files::Problem::NotFound);
    const auto intoMissing = files::writeWholeFile(dir / "no" / "f.txt", "x");
    ASSERT_FALSE(intoMissing.ok());
    EXPECT_EQ(*intoMissing.problem, files::Problem::FolderMissing);
    EXPECT_FALSE(intoMissing.detail.empty());
    ASSERT_TRUE(files::writeWholeFile(dir / "big", std::string(100, 'x')).ok());
    EXPECT_EQ(files::readWholeFile(dir / "big", 99).problem, files::Problem::TooLarge);
    // Root ignores permission bits, so the NoPermission case only holds for other users.
    if (::geteuid() != 0) {  // root reads any file
        ASSERT_TRUE(files::writeWholeFile(dir / "locked", "x").ok());
        // The file is left without rights; TearDown can still delete it, since deleting depends on
        // the folder's rights.
        std::filesystem::permissions(dir / "locked", std::filesystem::perms::none);
        EXPECT_EQ(files::readWholeFile(dir / "locked").problem, files::Problem::NoPermission);
    }
}
