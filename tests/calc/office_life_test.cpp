/*
 * Runs each test on its own office to see how the host behaves when that office dies in the middle
 * of a transfer, when quit is asked while another document is open, and when the host has to start
 * an office itself. A DyingHost kills the office on a chosen write, and starting the TestOffice
 * again on the same host brings up a fresh office on the same pipe and profile.
 */
#include "office_fixture.h"

#include "sheet/transfer.h"
#include "support/cp932_literals.h"
#include "support/list_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

using calc_testing::DyingHost;
using calc_testing::TestOffice;
using marking_list::CountBoxMode;
using marking_list::MarkingList;
using sheet::SpreadsheetError;

namespace {

// Builds a three-box list of `rows` rows, each a numbered text with the counts 1 and 2.
void fillThreeBox(MarkingList& list, int rows)
{
    std::vector<std::vector<std::string>> cells;
    for (int i = 1; i <= rows; ++i)
        cells.push_back({sj("線") + std::to_string(i), "1", "", "2", ""});
    testing_support::fillRows(list, CountBoxMode::ThreeBox, cells);
}

}  // namespace

TEST(OfficeLife, DeathInTheMiddleOfATransferIsReportedAndANewOfficeIsPickedUp)
{
    TestOffice office;
    DyingHost host(office.hostOptions(), office);
    office.start(host);
    host.newWorkbook();

    MarkingList list;
    fillThreeBox(list, 40);
    const std::string image = list.snapshot(1);
    host.killAtWrite = 1;  // the spaced rows go in with one write
    const auto failed = sheet::runTransfer(host, list, {1, 1, 1, false, false, false});
    EXPECT_FALSE(failed.done);
    EXPECT_EQ(failed.rowsWritten, 0);
    EXPECT_EQ(list.snapshot(1), image) << "the list is untouched";
    EXPECT_FALSE(host.isRunning());
    EXPECT_THROW(host.cellText({1, 1}), SpreadsheetError);
    EXPECT_THROW(host.sheetNames(), SpreadsheetError);

    office.start(host);  // a new office on the same pipe and profile
    host.killAtWrite = -1;
    host.newWorkbook();
    // Column 2, row 3, no spacing: the 40 rows end at row 42, so the next free row is 43. The
    // second count, the fourth value of each row, lands in column 2 + 3 = 5.
    const auto done = sheet::runTransfer(host, list, {2, 3, 0, false, false, false});
    ASSERT_TRUE(done.done);
    EXPECT_EQ(done.nextRow, 43);
    EXPECT_EQ(host.cellText({2, 42}), sj("線40"));
    EXPECT_EQ(host.cellText({5, 42}), "2");
}

TEST(OfficeLife, QuitLeavesAnOfficeThatHoldsOtherDocuments)
{
    TestOffice office;
    calc::CalcHost host(office.hostOptions());
    office.start(host);
    host.newWorkbook();
    const std::string other = host.activeWorkbookName();
    host.newWorkbook();
    ASSERT_EQ(host.documentCount(), 2);

    host.closeActiveWorkbook();
    EXPECT_EQ(host.documentCount(), 1);
    host.quit();
    // waitForExit is expected to time out here, because quit has to leave the office running while
    // it still holds the other workbook.
    EXPECT_FALSE(office.process().waitForExit(1000))
        << "the office still holds a document; it ended with " << office.process().exitCode();
    EXPECT_TRUE(host.isRunning());
    EXPECT_EQ(host.activeWorkbookName(), other);
}

TEST(OfficeLife, HostStartsAnOfficeAndQuitEndsItWhenEmpty)
{
    TestOffice office;  // its options only: the host starts the process itself
    calc::CalcHost host(office.hostOptions());
    EXPECT_FALSE(host.isRunning());
    EXPECT_THROW(host.sheetNames(), SpreadsheetError);

    host.newWorkbook();
    ASSERT_NE(host.ownOffice(), nullptr);
    EXPECT_GT(host.ownOffice()->pid(), 0);
    EXPECT_TRUE(host.isRunning());
    EXPECT_TRUE(host.isVisible());
    host.closeActiveWorkbook();
    host.quit();
    // Generous: a loaded machine may take a while to shut an office down.
    EXPECT_TRUE(host.ownOffice()->waitForExit(60000));
    EXPECT_FALSE(host.isRunning());
}
