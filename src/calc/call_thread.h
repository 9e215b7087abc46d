#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace calc {

// Runs calls into the office on a thread of its own while the calling (UI) thread waits, so
// that the UI can keep painting when a call takes long: after `patience` the waiting thread
// calls `whileWaiting` over and over until the call has returned. One call at a time.
class CallThread final {
public:
    CallThread() = default;
    ~CallThread();
    CallThread(const CallThread&) = delete;
    CallThread& operator=(const CallThread&) = delete;

    // Runs `call` on the thread and returns when it has; its exception is rethrown here.
    void run(const std::function<void()>& call, std::chrono::milliseconds patience,
             const std::function<void()>& whileWaiting);
    // True on the thread itself, inside a call.
    bool onThread() const { return std::this_thread::get_id() == threadId_; }

private:
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const std::function<void()>* call_ = nullptr;
    std::exception_ptr failure_;
    bool done_ = false;
    bool stop_ = false;
    std::thread thread_;
    std::thread::id threadId_;
};

}  // namespace calc
