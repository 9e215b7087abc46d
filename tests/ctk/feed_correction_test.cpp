/*
 * Checks the feed-correction arithmetic, the typed-percentage reading, the number checks on the
 * boxes and the applying of a work length. The percentage is terminal/strip × hosei, cut (not
 * rounded) to one decimal, and it is accepted only from 80 to 120. For example, 210/200 × 98.5 =
 * 103.425, which cuts to 103.4.
 */
#include "ctk/feed_correction.h"
#include "ctk/work_length.h"
#include "ctk_fixtures.h"

#include <gtest/gtest.h>

using ctk::FeedOutcome;

TEST(FeedCorrection, CutsToOneDecimalOnTheBinaryValues)
{
    struct Case {
        const char* terminal;
        const char* strip;
        const char* hosei;
        FeedOutcome outcome;
        const char* text;
    };
    // 203/200 × 100 is 101.5 on paper, but 1.015 held as a double is slightly less, so the cut
    // gives 101.4. 250/200 gives 125, above 120, and 79/100 gives 79, below 80. Equal lengths or a
    // zero length give NoChange, and blanks around the hosei are skipped.
    const Case cases[] = {
        {"210", "200", "100", FeedOutcome::Computed, "105"},
        {"203", "200", "100", FeedOutcome::Computed, "101.4"},  // 1.015 lies just below
        {"57", "50", "100", FeedOutcome::Computed, "114"},      // double throughout: 113.9
        {"200", "203", "100", FeedOutcome::Computed, "98.5"},
        {"80", "100", "100", FeedOutcome::Computed, "80"},
        {"120", "100", "100", FeedOutcome::Computed, "120"},
        {"210", "200", " 98.5 ", FeedOutcome::Computed, "103.4"},
        {"250", "200", "100", FeedOutcome::OutOfRange, ""},
        {"79", "100", "100", FeedOutcome::OutOfRange, ""},
        {"210", "200", "", FeedOutcome::OutOfRange, ""},       // the table has no percentage
        {"200", "200", "100", FeedOutcome::NoChange, ""},
        {"0", "200", "100", FeedOutcome::NoChange, ""},
        {"200", "0", "100", FeedOutcome::NoChange, ""},
    };
    // Both the outcome and the text are checked; the text stays empty unless the outcome is
    // Computed.
    for (const Case& c : cases) {
        const auto result = ctk::computeFeedCorrection(c.terminal, c.strip, c.hosei);
        EXPECT_EQ(result.outcome, c.outcome) << c.terminal << "/" << c.strip;
        EXPECT_EQ(result.text, c.text) << c.terminal << "/" << c.strip;
    }
    // Carried in double precision all the way, 57/50 would cut to 113.9.
    const double q = 57.0 / 50.0;
    // volatile forces the product into a stored double, so the check sees plain double arithmetic:
    // 1.14 × 100 lands just below 114 and cuts to 1139 tenths, while feedPercentage yields exactly
    // 114.
    const volatile double product = q * 100.0;
    EXPECT_EQ(static_cast<long>(product * 10.0), 1139);
    EXPECT_EQ(ctk::feedPercentage(57, 50, 100), 114.0);
}

TEST(FeedCorrection, TypedPercentage)
{
    // A typed percentage is kept only from 80 to 120 and comes back without trailing zeros, so
    // 101.40 becomes 101.4; a malformed or empty entry gives nothing.
    const std::pair<const char*, const char*> accepted[] = {
        {"100.0", "100"}, {"80", "80"}, {"120", "120"}, {"101.40", "101.4"}, {".5e", nullptr},
        {"79.9", nullptr}, {"120.1", nullptr}, {"1.2.3", nullptr}, {".", nullptr}, {"", nullptr},
    };
    for (const auto& [typed, expected] : accepted) {
        const auto value = ctk::acceptTypedPercentage(typed);
        if (expected)
            EXPECT_EQ(value, std::optional<std::string>(expected)) << typed;
        else
            EXPECT_FALSE(value.has_value()) << typed;
    }
}

TEST(FeedCorrection, NumbersAndWholeNumbersOfTheBoxes)
{
    struct Case {
        const char* text;
        bool number;
        bool whole;
    };
    // Blanks around a number are allowed; a leading or trailing point still reads as a number, but
    // not as a whole number.
    const Case cases[] = {
        {"1200", true, true}, {" 210 ", true, true}, {"0", true, true},   {"12.5", true, false},
        {"1.", true, false},  {".5", true, false},   {".", false, false}, {"1.2.3", false, false},
        {"", false, false},   {"12a", false, false}, {"..", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ctk::readNumber(c.text).has_value(), c.number) << c.text;
        EXPECT_EQ(ctk::readsAsWholeNumber(c.text), c.whole) << c.text;
    }
}

TEST(WorkLength, AppliesOnlyANewNonEmptyValue)
{
    ctk::AppliedConditions conditions;
    // applyWorkLength reports whether it changed anything: it does not without a filled table, or
    // for a value that is empty, equal to the one the table holds, or not a number.
    EXPECT_FALSE(ctk::applyWorkLength(conditions, "1200", "30"));  // no table
    conditions.fill(twentyTables(), 0, "");
    EXPECT_FALSE(ctk::applyWorkLength(conditions, "", "30"));
    EXPECT_FALSE(ctk::applyWorkLength(conditions, "30", "30"));
    for (const char* noNumber : {"1.2.3", ".", ".."})
        EXPECT_FALSE(ctk::applyWorkLength(conditions, noNumber, "30")) << noNumber;
    EXPECT_EQ(conditions.line(9), "WorkLength=30");
    // A new value is written to both conditions entries read by line(9) and line(43).
    EXPECT_TRUE(ctk::applyWorkLength(conditions, "1200", "30"));
    EXPECT_EQ(conditions.line(9), "WorkLength=1200");
    EXPECT_EQ(conditions.line(43), "WorkLength=1200");
}
