/*
 * Runs each call handed to run on one worker thread, started by the first run, while the caller
 * waits. run publishes a pointer to the call and clears done_ under the mutex; loop runs the call
 * with the mutex unlocked and records done_ and failure_; run then rethrows any failure. The
 * borrowed pointer stays valid because run never returns before done_ is set.
 */
#include "calc/call_thread.h"

#include <utility>

namespace calc {

CallThread::~CallThread()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that the loop cannot test its predicate, miss stop_ and then sleep
        // forever.
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void CallThread::run(const std::function<void()>& call, std::chrono::milliseconds patience,
                     const std::function<void()>& whileWaiting)
{
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { loop(); });
        threadId_ = thread_.get_id();
    }
    call_ = &call;
    done_ = false;
    failure_ = nullptr;
    wake_.notify_one();
    if (!finished_.wait_for(lock, patience, [this] { return done_; })) {
        // A long call: the UI keeps going between short waits.
        while (!done_) {
            // Released so that the worker can take the mutex to report done_ while the UI work
            // runs.
            lock.unlock();
            whileWaiting();
            lock.lock();
            finished_.wait_for(lock, std::chrono::milliseconds(10), [this] { return done_; });
        }
    }
    call_ = nullptr;
    if (auto failure = std::exchange(failure_, nullptr))
        std::rethrow_exception(failure);
}

void CallThread::loop()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || (call_ && !done_); });
        if (stop_)
            return;
        const std::function<void()>& call = *call_;
        lock.unlock();
        std::exception_ptr failure;
        try {
            call();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        failure_ = failure;
        done_ = true;
        finished_.notify_one();
    }
}

}  // namespace calc
