/*
 * Reads typed lengths and percentages as plain unsigned decimals and derives a feed percentage
 * from the ratio of terminal to strip length times a table percentage, truncated to one decimal.
 * computeFeedCorrection() chooses among no change, out of range and computed, and
 * acceptTypedPercentage() applies the same limits to a typed value.
 */
#include "ctk/feed_correction.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ctk {

// The product below is formed in long double, so its truncation depends on a 64-bit significand;
// other targets fail to build.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the feed correction is defined on a 64-bit significand (x87 extended precision)");

std::optional<double> readNumber(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    // Only digits and at most one point pass, so a sign, exponent or comma makes the text
    // unreadable.
    bool digit = false;
    int points = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    if (!digit || points > 1)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text that from_chars cannot take whole, such as an out-of-range value, reads as no number.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool readsAsWholeNumber(std::string_view text)
{
    // "12" is a whole number, "12.0" is not, though both read as 12.
    return readNumber(text).has_value() && text.find('.') == std::string_view::npos;
}

std::string formatPercentage(double value)
{
    char buffer[64];
    // Shortest round-trip form: 100.0 gives "100", 98.5 gives "98.5".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc())
        return {};
    return std::string(buffer, end);
}

double feedPercentage(double terminal, double strip, double tablePercentage)
{
    const double ratio = terminal / strip;
    const long double product = static_cast<long double>(ratio) *
                                static_cast<long double>(tablePercentage) * 10.0L;
    const double rounded = static_cast<double>(product);
    // Terminal 10, strip 8, table 80: ratio 1.25, product 1000, result 100.0; terminal 3, strip 2,
    // table 66.7: product about 1000.5, truncated to 1000, result 100.0.
    return std::trunc(rounded) / 10.0;
}

FeedResult computeFeedCorrection(std::string_view terminalLength, std::string_view stripLength,
                                 std::string_view tableHosei)
{
    FeedResult result;
    const std::optional<double> terminal = readNumber(terminalLength);
    const std::optional<double> strip = readNumber(stripLength);
    // Equal or zero lengths need no correction, so the table is not read; "12" and "12.0" count as
    // equal.
    if (!terminal || !strip || *terminal == *strip || *terminal == 0 || *strip == 0) {
        result.outcome = FeedOutcome::NoChange;
        return result;
    }
    const std::optional<double> table = readNumber(tableHosei);
    if (!table) {
        result.outcome = FeedOutcome::OutOfRange;
        return result;
    }
    const double p = feedPercentage(*terminal, *strip, *table);
    if (p > kMaxPercentage || p < kMinPercentage) {
        result.outcome = FeedOutcome::OutOfRange;
        // The percentage is kept for the caller, but no text is formed.
        result.percentage = p;
        return result;
    }
    result.outcome = FeedOutcome::Computed;
    result.percentage = p;
    result.text = formatPercentage(p);
    return result;
}

std::optional<std::string> acceptTypedPercentage(std::string_view typed)
{
    const std::optional<double> value = readNumber(typed);
    if (!value || *value < kMinPercentage || *value > kMaxPercentage)
        return std::nullopt;
    // "095.0" comes back as "95" when it lies within the limits.
    return formatPercentage(*value);
}

}  // namespace ctk
