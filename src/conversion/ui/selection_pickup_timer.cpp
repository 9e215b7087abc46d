/*
 * Counts down a few timer ticks after a spreadsheet notification, reading the current selection on
 * each tick and handing it to every set in use. A new notification restarts the count at its own
 * number; the count reaching zero, or a failed read, stops the timer.
 */
#include "conversion/ui/selection_pickup_timer.h"

#include "conversion/selection_pickup.h"
#include "conversion/ui/settings_set_panel.h"
#include "conversion/ui/settings_sets_view.h"

namespace conversion::ui {

SelectionPickupTimer::SelectionPickupTimer(sheet::SpreadsheetHost& host, SettingsSetsView& sets,
                                           std::function<bool()> blueWindowActive,
                                           QObject* parent)
    : QObject(parent), host_(host), sets_(sets), blueWindowActive_(std::move(blueWindowActive))
{
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &SelectionPickupTimer::tick);
}

void SelectionPickupTimer::start(int ticks)
{
    ticksLeft_ = ticks;
    timer_.start();
}

void SelectionPickupTimer::stop()
{
    ticksLeft_ = 0;
    timer_.stop();
}

void SelectionPickupTimer::tick()
{
    // A tick that comes with no count left only stops the timer.
    if (ticksLeft_ <= 0) {
        stop();
        return;
    }
    // While the blue window is active the tick reads nothing but still counts down; with no
    // activity function given, every tick reads.
    if (!(blueWindowActive_ && blueWindowActive_())) {
        const auto selection = readSelection(host_);
        // A failed read stops the remaining ticks at once.
        if (!selection) {
            stop();
            return;
        }
        // Each panel decides for itself whether it takes the selection.
        for (int set = 1; set <= sets_.setsInUse(); ++set)
            sets_.panel(set)->pickUp(*selection);
    }
    // For example, start(3): the third tick takes the count from 1 to 0 and stops the timer.
    if (--ticksLeft_ <= 0)
        stop();
}

}  // namespace conversion::ui
