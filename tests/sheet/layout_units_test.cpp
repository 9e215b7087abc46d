/*
 * Checks the four millimetre conversions and parseLength. For each length, the table gives a
 * layout pair at 79 points to the inch and a seal pair at 72 points to the inch. The layout
 * characters are always the seal characters less 0.7. Length text is read only as digits with at
 * most one point.
 */
#include "sheet/layout_units.h"

#include <gtest/gtest.h>

#include <optional>

TEST(LayoutUnits, MillimetresBecomeCharactersAndPoints)
{
    struct Case {
        double millimetres;
        double layoutCharacters;  // with the 0.7 taken off
        double layoutPoints;      // 79 to the inch
        double sealCharacters;
        double sealPoints;        // 72 to the inch
    };
    // 25.4 mm is one inch, so the points come out at exactly 79 and 72, while 0 mm shows the
    // offset alone.
    const Case cases[] = {
        {20, 9.6078, 62.2047, 10.3078, 56.6929},
        {10, 4.4539, 31.1024, 5.1539, 28.3465},
        {16, 7.5462, 49.7638, 8.2462, 45.3543},
        {18, 8.5770, 55.9843, 9.2770, 51.0236},
        {25.4, 12.3909, 79, 13.0909, 72},
        {0, -0.7, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(sheet::layoutCharactersFromMillimetres(c.millimetres), c.layoutCharacters, 1e-4)
            << c.millimetres;
        EXPECT_NEAR(sheet::layoutPointsFromMillimetres(c.millimetres), c.layoutPoints, 1e-4);
        EXPECT_NEAR(sheet::sealCharactersFromMillimetres(c.millimetres), c.sealCharacters, 1e-4);
        EXPECT_NEAR(sheet::sealPointsFromMillimetres(c.millimetres), c.sealPoints, 1e-4);
    }
}

TEST(LayoutUnits, LengthsAreDigitsWithOnePoint)
{
    // Leading zeros and a point at either end are accepted. A lone point, a second point, a sign,
    // an exponent, a space and a comma are refused. There is no upper limit while parsing, since
    // 999999 parses here, and its range is judged by the caller.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"10", 10},   {"12.5", 12.5}, {".5", 0.5},        {"3.", 3},
        {"0", 0},     {"007", 7},     {"999999", 999999}, {"", std::nullopt},
        {".", std::nullopt},          {"1.2.3", std::nullopt},
        {"-1", std::nullopt},         {"1e3", std::nullopt},
        {" 1", std::nullopt},         {"1,5", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const auto value = sheet::parseLength(text);
        // The ASSERT stops the case before a missing value could be dereferenced below.
        ASSERT_EQ(value.has_value(), expected.has_value()) << '"' << text << '"';
        if (expected) {
            EXPECT_DOUBLE_EQ(*value, *expected) << text;
        }
    }
}
