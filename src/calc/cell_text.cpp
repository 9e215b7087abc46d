/*
 * Turns a spreadsheet serial into text. The serial is rounded to whole seconds and split into days
 * and seconds of the day. The helpers below print a time, a date or both.
 */
#include "calc/cell_text.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace calc {

namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;

std::string timeText(long long seconds)
{
    const long long h = seconds / 3600;
    const long long m = seconds / 60 % 60;
    const long long s = seconds % 60;
    char buf[32];
    if (s == 0)
        std::snprintf(buf, sizeof buf, "%lld:%02lld", h, m);
    else
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", h, m, s);
    return buf;
}

std::string dayText(long long days)
{
    using namespace std::chrono;
    // Day 0 is the serial's epoch, so a serial of 1 gives 1899/12/31.
    const year_month_day date{sys_days{1899y / December / 30} + std::chrono::days{days}};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%u/%u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return buf;
}

}  // namespace

std::string dateTimeText(double serial)
{
    // Far beyond any date a sheet holds (year 9999 is about 2.9 million days).
    if (!std::isfinite(serial) || std::fabs(serial) > 1e8)
        return {};
    const long long total = std::llround(serial * kSecondsPerDay);
    long long days = total / kSecondsPerDay;
    long long seconds = total % kSecondsPerDay;
    // Division truncates toward zero. Serial -0.25 gives a total of -21600, so days is 0 and
    // seconds is -21600; this moves it to day -1 at 64800 seconds, and the text is "1899/12/29
    // 18:00".
    if (seconds < 0) {
        seconds += kSecondsPerDay;
        --days;
    }
    // Only a non-negative serial below one day prints as a time alone; a negative fraction keeps
    // its date.
    if (serial >= 0 && serial < 1)
        return timeText(seconds);
    if (seconds == 0)
        return dayText(days);
    return dayText(days) + " " + timeText(seconds);
}

}  // namespace calc
