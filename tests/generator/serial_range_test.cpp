/*
 * Tests the serial-range generator: rangeTexts expands a SerialRange into row texts up to a limit,
 * spanValues decides whether a start/end pair counts as decimal, hex or letters and what values it
 * runs between, and emptyIfIncomplete clears ranges that lack a required part. The helpers in the
 * anonymous namespace build the expected lists. Each counts inclusively from one value to the
 * other in either direction, so the tables read like the generator's own output.
 */
#include "generator/serial_range.h"
#include "support/cp932_literals.h"

#include <gtest/gtest.h>

using generator::RangeKind;
using generator::RangeMode;
using generator::SerialRange;

namespace {

using Texts = std::vector<std::string>;

// Runs a range that is not fixed, with a limit of 1000; the middle text only matters for Triple
// mode.
Texts run(const std::string& start, const std::string& end, RangeMode mode = RangeMode::Span,
          const std::string& middle = {})
{
    SerialRange range{start, middle, end, mode, false};
    return generator::rangeTexts(range, 1000);
}

// Concatenates expected lists in order, for runs whose texts change width part way, such as "8" to
// "0C".
Texts joined(std::initializer_list<Texts> parts)
{
    Texts all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Inclusive in both directions. The break after the push keeps `to` in the list, and from == to
// gives one text. Width only pads shorter numbers, so decimal(10, 1, 1) gives "10", "9", ..., "1".
Texts decimal(int from, int to, int width)
{
    Texts texts;
    const int step = from <= to ? 1 : -1;
    for (int v = from;; v += step) {
        std::string s = std::to_string(v);
        if (static_cast<int>(s.size()) < width)
            s.insert(0, static_cast<size_t>(width) - s.size(), '0');
        texts.push_back(s);
        if (v == to)
            break;
    }
    return texts;
}

// Upper-case, zero-padded hex, so hex(0x0A, 0x1F, 2) starts "0A", "0B". The 8-byte buffer holds at
// most 7 digits plus the terminator.
Texts hex(int from, int to, int width)
{
    Texts texts;
    const int step = from <= to ? 1 : -1;
    for (int v = from;; v += step) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "%0*X", width, v);
        texts.push_back(buffer);
        if (v == to)
            break;
    }
    return texts;
}

// Steps by character code, so letters('G', '9') also passes the punctuation between '9' and 'A'.
Texts letters(char from, char to)
{
    Texts texts;
    const int step = from <= to ? 1 : -1;
    for (int c = from;; c += step) {
        texts.push_back(std::string(1, static_cast<char>(c)));
        if (c == to)
            break;
    }
    return texts;
}

}  // namespace

TEST(SerialRange, ExampleRuns)
{
    struct Case {
        std::string start, end;
        RangeMode mode;
        std::string middle;
        Texts expected;
    };
    // "9" to "011" keeps the start as written and pads the rest to the end's width, while "8" to
    // "0C" pads every text to 2. "G" is not a hex digit, so "G" to "9" runs as letters.
    const Case cases[] = {
        {"1", "5", RangeMode::Span, "", decimal(1, 5, 1)},
        {"10", "1", RangeMode::Span, "", decimal(10, 1, 1)},
        {"01", "12", RangeMode::Span, "", decimal(1, 12, 2)},
        {"001", "120", RangeMode::Span, "", decimal(1, 120, 3)},
        {"0A", "1F", RangeMode::Span, "", hex(0x0A, 0x1F, 2)},
        {"FF", "00", RangeMode::Span, "", hex(0xFF, 0x00, 2)},
        {"A", "F", RangeMode::Span, "", hex(0xA, 0xF, 1)},
        {"A", "Z", RangeMode::Span, "", letters('A', 'Z')},
        {"a", "f", RangeMode::Span, "", letters('a', 'f')},
        {"R", "T", RangeMode::Pair, "", {"R", "T"}},
        {"R", "T", RangeMode::Triple, "S", {"R", "S", "T"}},
        {"9", "011", RangeMode::Span, "", {"9", "010", "011"}},
        {"1", "100", RangeMode::Span, "", decimal(1, 100, 1)},
        {"05", "1", RangeMode::Span, "", decimal(5, 1, 2)},
        {"8", "0C", RangeMode::Span, "", joined({hex(8, 9, 2), {"0A", "0B", "0C"}})},
        {"z", "w", RangeMode::Span, "", letters('z', 'w')},
        {"G", "9", RangeMode::Span, "", letters('G', '9')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.start, c.end, c.mode, c.middle), c.expected) << c.start << " " << c.end;
}

// spanValues reports the kind and the first and last values; for Letter these are the codes of the
// first characters.
TEST(SerialRange, KindFollowsTheTexts)
{
    struct Case {
        std::string start, end;
        RangeKind kind;
        long long first, last;
    };
    // A leading '-' and a 20-digit number too big for long long both fall back to Letter on the
    // first characters.
    const Case cases[] = {
        {"12", "345", RangeKind::Decimal, 12, 345},
        {"a", "10", RangeKind::Letter, 'a', '1'},  // a single a-f is a letter before hex
        {"ab", "c", RangeKind::Hex, 0xAB, 0xC},
        {"A", "5", RangeKind::Hex, 0xA, 5},
        {"g", "k", RangeKind::Letter, 'g', 'k'},
        {"Z", "A", RangeKind::Letter, 'Z', 'A'},
        {"-1", "5", RangeKind::Letter, '-', '5'},
        {"99999999999999999999", "1", RangeKind::Letter, '9', '1'},
    };
    for (const auto& c : cases) {
        const auto v = generator::spanValues(c.start, c.end);
        EXPECT_EQ(v.kind, c.kind) << c.start << " " << c.end;
        EXPECT_EQ(v.first, c.first) << c.start << " " << c.end;
        EXPECT_EQ(v.last, c.last) << c.start << " " << c.end;
    }
}

// A start and end of equal value give a single text, in the wider of the two spellings.
TEST(SerialRange, SameValueWrittenTwoWaysGivesThatValueOnce)
{
    EXPECT_EQ(run("5", "05"), Texts{"05"});
    EXPECT_EQ(run("A", "0A"), Texts{"0A"});
}

// A Span or Pair without both ends, and a Triple without its middle, is cleared in every text.
// Complete ranges stay as they are, even a Span carrying a middle text.
TEST(SerialRange, IncompleteRangesAreEmptied)
{
    struct Case {
        SerialRange before;
        SerialRange after;
    };
    const Case cases[] = {
        {{"1", "", "", RangeMode::Span, false}, {"", "", "", RangeMode::Span, false}},
        {{"", "", "5", RangeMode::Pair, false}, {"", "", "", RangeMode::Pair, false}},
        {{"R", "", "T", RangeMode::Triple, false}, {"", "", "", RangeMode::Triple, false}},
        {{"R", "S", "T", RangeMode::Triple, false}, {"R", "S", "T", RangeMode::Triple, false}},
        {{"1", "x", "3", RangeMode::Span, false}, {"1", "x", "3", RangeMode::Span, false}},
    };
    for (const auto& c : cases) {
        SerialRange range = c.before;
        generator::emptyIfIncomplete(range);
        EXPECT_EQ(range, c.after) << c.before.start << "/" << c.before.middle << "/" << c.before.end;
    }
    // An empty range still yields one empty text rather than no rows.
    EXPECT_EQ(run("", ""), Texts{""});
}

// 0 to 99999999999 would give 10^11 texts, so the limit alone decides the count.
TEST(SerialRange, LongRunsStopAtTheLimit)
{
    SerialRange range{"0", "", "99999999999", RangeMode::Span, false};
    EXPECT_EQ(generator::rangeTexts(range, 1000).size(), 1000u);
    // Fifteen hex digits still fit a long long, and counting down keeps that width.
    range = {"FFFFFFFFFFFFFFF", "", "0", RangeMode::Span, false};
    const auto texts = generator::rangeTexts(range, 3);
    EXPECT_EQ(texts, (Texts{"FFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFE", "FFFFFFFFFFFFFFD"}));
}

// Multi-byte texts are not stepped byte by byte; only the two given texts come out.
TEST(SerialRange, DoubleByteTextsAreNeverCutInHalf)
{
    EXPECT_EQ(run(sj("あ"), sj("う")), (Texts{sj("あ"), sj("う")}));
}

TEST(SerialRange, LetterRunsAcrossLeadBytesGiveOnlyWholeCharacters)
{
    // From "z" (0x7A) up to "ｱ" (0xB1) the byte values cross DEL, the lead bytes 0x81..0x9F and
    // the unused 0x80 and 0xA0: none of those may become a row text of its own.
    const Texts up = run("z", sj("ｱ"));
    ASSERT_FALSE(up.empty());
    EXPECT_EQ(up.front(), "z");
    EXPECT_EQ(up.back(), sj("ｱ"));
    EXPECT_EQ(up.size(), 5u + 17u);  // z { | } ~, then ｡ (0xA1) to ｱ (0xB1)
    // Checks runs in both directions and a long run from '!', so every skipped byte region is
    // crossed.
    for (const Texts& texts : {up, run(sj("ﾟ"), "~"), run("!", sj("ﾝ"))}) {
        for (const std::string& t : texts) {
            ASSERT_EQ(t.size(), 1u);
            const auto b = static_cast<unsigned char>(t[0]);
            EXPECT_TRUE((b >= 0x20 && b <= 0x7E) || (b >= 0xA1 && b <= 0xDF)) << int(b);
        }
    }
    EXPECT_EQ(run(sj("ﾟ"), "~").back(), "~");  // downwards too
    // The limit still counts the texts given.
    SerialRange range{"!", "", sj("ﾝ"), RangeMode::Span, false};
    EXPECT_EQ(generator::rangeTexts(range, 10).size(), 10u);
}
