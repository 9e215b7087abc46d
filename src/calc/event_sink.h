#pragma once

#include "calc/uno_names.h"

#include <com/sun/star/awt/Key.hpp>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace calc {

// The keys makeKeysInert accepts, by the names it takes them by.
inline constexpr std::array<std::pair<const char*, sal_Int16>, 14> kInertKeyNames{{
    {"{BS}", awt::Key::BACKSPACE}, {"{DELETE}", awt::Key::DELETE},
    {"{F1}", awt::Key::F1},        {"{F2}", awt::Key::F2},
    {"{F3}", awt::Key::F3},        {"{F4}", awt::Key::F4},
    {"{F5}", awt::Key::F5},        {"{F6}", awt::Key::F6},
    {"{F7}", awt::Key::F7},        {"{F8}", awt::Key::F8},
    {"{F9}", awt::Key::F9},        {"{F10}", awt::Key::F10},
    {"{F11}", awt::Key::F11},      {"{F12}", awt::Key::F12},
}};

// What the listeners on the bridge's threads share with the host. They decide from atomic
// state only and never wait for the UI thread.
struct EventSink final : std::enable_shared_from_this<EventSink> {
    std::mutex mutex;
    sheet::SpreadsheetHost::EventListener listener;
    std::function<void(std::function<void()>)> post;

    std::atomic<bool> dead{false};
    std::atomic<bool> refuseUserClose{false};
    std::atomic<int> ownClose{0};               // closes and quits made by the host itself
    std::atomic<uint32_t> inertKeys{0};         // bit i: kInertKeyNames[i]
    std::atomic<unsigned> generation{0};        // bumped when the active workbook may change
    std::atomic<bool> selectionPending{false};  // Calc repeats a selection change 3-4 times

    bool closeRefused() const { return refuseUserClose && ownClose == 0; }

    // Set on the UI thread while it waits for an operation and keeps painting meanwhile: an
    // event that reaches it then is held and handed over again once the operation is done,
    // so that the program hears of it when it can ask the spreadsheet.
    std::atomic<bool> holding{false};
    std::vector<SpreadsheetEventKind> held;  // guarded by the mutex

    void emit(SpreadsheetEventKind kind)
    {
        if (kind == SpreadsheetEventKind::SheetSelectionChange && selectionPending.exchange(true))
            return;
        dispatch(kind);
    }

    void dispatch(SpreadsheetEventKind kind)
    {
        auto self = shared_from_this();
        auto deliver = [self, kind] { self->deliver(kind); };
        std::function<void(std::function<void()>)> p;
        {
            std::lock_guard lock(mutex);
            p = post;
        }
        if (p)
            p(deliver);
        else
            deliver();
    }

    // Runs where `post` runs its tasks (the UI thread).
    void deliver(SpreadsheetEventKind kind)
    {
        sheet::SpreadsheetHost::EventListener l;
        {
            std::lock_guard lock(mutex);
            if (holding) {
                held.push_back(kind);
                return;
            }
            l = listener;
        }
        if (kind == SpreadsheetEventKind::SheetSelectionChange)
            selectionPending = false;
        if (l)
            l(SpreadsheetEvent{kind, {}, {}});
    }

    // The operation is done: the held events go out again, in their order.
    void releaseHeld()
    {
        std::vector<SpreadsheetEventKind> kinds;
        {
            std::lock_guard lock(mutex);
            holding = false;
            kinds = std::exchange(held, {});
        }
        for (const auto kind : kinds)
            dispatch(kind);
    }
};

}  // namespace calc
