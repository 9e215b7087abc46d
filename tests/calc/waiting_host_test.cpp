// A Calc host that keeps the UI going: operations run on its call thread, and one that takes
// longer than the patience lets the caller's waiting work run until it returns.

#include "office_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using calc_testing::TestOffice;
using sheet::SpreadsheetError;
using sheet::SpreadsheetEvent;
using sheet::SpreadsheetEventKind;

namespace {

using Block = std::vector<std::vector<std::string>>;

// The UI thread's queue of tasks, as queued invocations would make it.
struct UiQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
    void post(std::function<void()> task)
    {
        std::lock_guard lock(mutex);
        tasks.push_back(std::move(task));
    }
    void runAll()
    {
        std::vector<std::function<void()>> now;
        {
            std::lock_guard lock(mutex);
            now.swap(tasks);
        }
        for (auto& t : now)
            t();
    }
};

}  // namespace

TEST(WaitingHost, TheUiRunsDuringOperationsAndCannotStartAnother)
{
    TestOffice office;
    UiQueue ui;
    int waits = 0;
    bool inOperation = false;
    int eventsDuringOperation = 0;
    int selectionEvents = 0;
    std::vector<std::string> refusals;

    auto options = office.hostOptions();
    options.post = [&ui](std::function<void()> task) { ui.post(std::move(task)); };
    options.patienceMs = 0;  // every operation lets the UI run
    calc::CalcHost* self = nullptr;
    options.whileWaiting = [&] {
        ++waits;
        ui.runAll();  // the UI paints and handles what was queued
        // A timer of the UI asking the spreadsheet meanwhile is refused, never let in.
        try {
            self->cellText({1, 1});
            refusals.push_back("let in");
        } catch (const SpreadsheetError&) {
            refusals.push_back("refused");
        }
        EXPECT_TRUE(self->isRunning());
    };
    calc::CalcHost host(options);
    self = &host;
    office.start(host);
    host.newWorkbook();
    ASSERT_GT(waits, 0);

    host.setEventListener([&](const SpreadsheetEvent& event) {
        if (inOperation)
            ++eventsDuringOperation;
        if (event.kind == SpreadsheetEventKind::SheetSelectionChange)
            ++selectionEvents;
        return false;
    });

    // Results are those of a host without the call thread.
    inOperation = true;
    host.setBlockText({2, 2}, Block{{"0042", "x"}, {"y", "12"}});
    host.selectRange({3, 4}, {3, 4});  // Calc tells of the selection inside this call
    const Block read = host.blockText({2, 2}, {3, 3});
    inOperation = false;
    EXPECT_EQ(read, (Block{{"0042", "x"}, {"y", "12"}}));
    EXPECT_EQ(host.activeCell(), (sheet::CellRef{3, 4}));

    EXPECT_EQ(eventsDuringOperation, 0) << "events wait until the operation is done";
    for (int i = 0; i < 100 && selectionEvents == 0; ++i) {
        ui.runAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_GT(selectionEvents, 0) << "and are heard afterwards";

    ASSERT_FALSE(refusals.empty());
    EXPECT_EQ(std::count(refusals.begin(), refusals.end(), "refused"),
              static_cast<long>(refusals.size()));
    host.setEventListener({});
}
