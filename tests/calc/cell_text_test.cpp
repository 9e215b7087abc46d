/*
 * Checks dateTimeText, which turns a sheet's day serial into date and time text: day 0 is
 * 1899/12/30, the fraction is the time of day, and seconds show only when nonzero.
 */
#include "calc/cell_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DateTimeText, DatesAndTimesAsAJapaneseSheetShowsThem)
{
    const struct {
        double serial;
        const char* text;
    } cases[] = {
        {45306, "2024/1/15"},
        {1, "1899/12/31"},
        {-1, "1899/12/29"},
        {61, "1900/3/1"},
        {0.5, "12:00"},
        {0, "0:00"},
        {0.35434027777777777, "8:30:15"},
        {45306.354166666664, "2024/1/15 8:30"},
        {2958465, "9999/12/31"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc::dateTimeText(c.serial), c.text) << c.serial;
}

TEST(DateTimeText, NoDateForWhatNoCalendarHolds)
{
    // Serials beyond any date, and NaN, give empty text.
    EXPECT_EQ(calc::dateTimeText(1e300), "");
    EXPECT_EQ(calc::dateTimeText(std::numeric_limits<double>::quiet_NaN()), "");
}

}  // namespace
