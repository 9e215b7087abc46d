/*
 * Repeats the handed-in tick every 50 ms through a QTimer. start leaves a running timer alone, so
 * repeated starts never push its next tick back.
 */
#include "sheet/ui/docking_timer.h"

namespace sheet::ui {

DockingTimer::DockingTimer(QObject* parent) : QObject(parent)
{
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &DockingTimer::tick);
}

void DockingTimer::start()
{
    if (!timer_.isActive())
        timer_.start();
}

void DockingTimer::stop()
{
    timer_.stop();
}

void DockingTimer::tick()
{
    if (tick_)
        tick_();
}

}  // namespace sheet::ui
