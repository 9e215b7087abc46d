/*
 * Checks CallThread::run, which runs a function on its own thread and returns when that function
 * ends. A call shorter than the timeout never runs the third argument, the waiting work. A call
 * running past the timeout makes the caller run that work until the call returns. A thrown
 * exception reaches the caller and leaves the thread usable.
 */
#include "calc/call_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

TEST(CallThread, ShortCallsReturnWithoutTheWaitingWork)
{
    calc::CallThread thread;
    int waited = 0;
    for (int i = 0; i < 50; ++i) {
        int result = 0;
        bool onThread = false;
        thread.run(
            [&] {
                result = i * 2;
                onThread = thread.onThread();
            },
            1h, [&] { ++waited; });
        EXPECT_EQ(result, i * 2);
        EXPECT_TRUE(onThread);
    }
    EXPECT_FALSE(thread.onThread());
    EXPECT_EQ(waited, 0);
}

TEST(CallThread, ALongCallKeepsTheWaitingWorkGoingUntilItReturns)
{
    calc::CallThread thread;
    std::atomic<int> waited{0};
    // The call ends only once the caller has done its waiting work three times.
    thread.run(
        [&] {
            // Spins until the caller's waiting work has run three times; waited is atomic because
            // both threads touch it.
            while (waited < 3)
                std::this_thread::yield();
        },
        0ms, [&] { ++waited; });
    EXPECT_GE(waited, 3);

    const int before = waited;
    thread.run([] {}, 1h, [&] { ++waited; });
    EXPECT_EQ(waited, before) << "the next short call waits quietly again";
}

TEST(CallThread, TheCallsFailureReachesTheCaller)
{
    calc::CallThread thread;
    EXPECT_THROW(thread.run([] { throw std::runtime_error("gone"); }, 1h, [] {}),
                 std::runtime_error);
    int result = 0;
    thread.run([&] { result = 7; }, 1h, [] {});
    EXPECT_EQ(result, 7);
}
