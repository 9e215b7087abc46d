#pragma once

#include "platform/input_hook.h"

namespace testing_support {

// An input hook that a test feeds by hand, as the desktop would.
class FakeInputHook final : public platform::InputHook {
public:
    bool available = true;
    int installs = 0;

    bool install(Observer observer) override
    {
        if (!available)
            return false;
        observer_ = std::move(observer);
        ++installs;
        return true;
    }
    void remove() override { observer_ = nullptr; }
    bool isInstalled() const override { return static_cast<bool>(observer_); }

    // Delivers one event as if it happened now; nothing when the hook is not installed.
    void send(EventKind kind, QPoint pointer)
    {
        if (observer_)
            observer_(Event{kind, pointer});
    }

private:
    Observer observer_;
};

}  // namespace testing_support
