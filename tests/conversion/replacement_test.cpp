/*
 * Tests of applyPair, which replaces a single occurrence of a target chosen by an optional 1-based
 * index, and of Replacements, which applies a first pair and then an optional second pair to the
 * first one's output. The cases cover out-of-range indexes, non-overlapping matches, empty inputs
 * and double-byte characters.
 */
#include "conversion/replacement.h"

#include "support/cp932_literals.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using conversion::applyPair;

TEST(Replacement, OnlyOneOccurrenceIsReplaced)
{
    const struct {
        const char* text;
        const char* target;
        const char* replacement;
        std::optional<int> index;
        const char* result;
    } cases[] = {
        {"1-2-3", "-", "/", std::nullopt, "1/2-3"},
        {"1-2-3", "-", "/", 1, "1/2-3"},
        {"1-2-3", "-", "/", 2, "1-2/3"},
        {"1-2-3", "-", "/", 3, "1-2-3"},  // two occurrences only
        {"1-2", "-", "/", 3, "1/2"},      // a single occurrence is always replaced
        {"123", "-", "/", std::nullopt, "123"},
        {"AAA", "AA", "X", std::nullopt, "XA"},  // occurrences do not overlap
        {"AAA", "AA", "X", 2, "XA"},
        {"AAAA", "AA", "X", 2, "AAX"},
        {"a-b-c-d-e-f", "-", "+", 5, "a-b-c-d-e+f"},
        {"A-1", "A-1", "B-22", std::nullopt, "B-22"},
        {"", "-", "/", std::nullopt, ""},
        {"1-2", "", "/", std::nullopt, "1-2"},
        {"1-2-3", "-", "", 2, "1-23"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(applyPair(c.text, c.target, c.replacement, c.index), c.result)
            << c.text << " " << c.target << " " << c.index.value_or(0);
    }
}

TEST(Replacement, TargetNeverMatchesInsideADoubleByteCharacter)
{
    // The second byte of "ソ" is 0x5C, a backslash.
    const std::string text = sj("ソ\\1");
    // Only the standalone backslash is replaced, not the byte inside the preceding character.
    EXPECT_EQ(applyPair(text, "\\", "/", std::nullopt), sj("ソ/1"));
    // Occurrences are counted by character, so index 2 picks the second kanji.
    EXPECT_EQ(applyPair(sj("盤盤A"), sj("盤"), "P", 2), sj("盤PA"));
}

TEST(Replacement, SecondPairActsOnTheFirstsResult)
{
    // "R1" becomes "RS1" after the first pair and then "RT1" after the second.
    const conversion::Replacements both{{"R", "RS", std::nullopt}, {{"S", "T", std::nullopt}}};
    EXPECT_EQ(both.apply("R1"), "RT1");
    EXPECT_EQ(both.apply("S1"), "T1");  // the first pair finds nothing, the second still acts
    const conversion::Replacements firstOnly{{"R", "RS", std::nullopt}, std::nullopt};
    EXPECT_EQ(firstOnly.apply("R1"), "RS1");
}

}  // namespace
