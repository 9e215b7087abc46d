#pragma once

#include <string>

// How a cell that holds a number is read as text when its user sees a date or a time: in the
// way a Japanese sheet shows them by default.
namespace calc {

// A spreadsheet date-time (days since 1899-12-30, the time as the day's fraction), to the
// second: "2024/1/15" for a whole day, "8:30" or "8:30:15" for a time alone (below one day),
// "2024/1/15 8:30" for both.
std::string dateTimeText(double serial);

}  // namespace calc
