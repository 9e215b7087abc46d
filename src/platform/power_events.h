#pragma once

#include <functional>

namespace platform {

// Tells the program when the computer is about to sleep and when it woke up, so that the
// timers rest meanwhile. logind over D-Bus in the product, a fake in tests.
class PowerEvents {
public:
    enum class Change { Suspending, Resumed };
    using Observer = std::function<void(Change)>;

    virtual ~PowerEvents() = default;

    // Delivered on the user-interface thread; an empty observer stops the deliveries.
    virtual void setObserver(Observer observer) = 0;
};

}  // namespace platform
