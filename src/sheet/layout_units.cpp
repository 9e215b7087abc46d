/*
 * Converts millimetres to column characters and row points, both by the layout dialog's rules and
 * by the device seal sheet's rules; the dialog's width rule is built on the seal rule. Also parses
 * typed lengths.
 */
#include "sheet/layout_units.h"

#include <charconv>
#include <string>

namespace sheet {

namespace {
constexpr double kMillimetresPerInch = 25.4;
}

double layoutCharactersFromMillimetres(double millimetres)
{
    // For example, 16 mm gives about 8.25 characters by the seal rule and about 7.55 by this one.
    return sealCharactersFromMillimetres(millimetres) - 0.7;
}

double layoutPointsFromMillimetres(double millimetres)
{
    return millimetres / kMillimetresPerInch * 79.0;
}

double sealCharactersFromMillimetres(double millimetres)
{
    return millimetres / kMillimetresPerInch * 72.0 / 11.0 * 2.0;
}

double sealPointsFromMillimetres(double millimetres)
{
    return millimetres / kMillimetresPerInch * 72.0;
}

std::optional<double> parseLength(std::string_view text)
{
    int digits = 0;
    int points = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    // A lone "." has no digit and is refused. So is "1.2.3".
    if (digits == 0 || points > 1)
        return std::nullopt;
    // from_chars reads neither a leading nor a trailing lone point: add the missing zeros.
    std::string padded = "0" + std::string(text);
    if (points == 1)
        padded += '0';
    double value = 0;
    const auto [end, error] = std::from_chars(padded.data(), padded.data() + padded.size(), value);
    if (error != std::errc() || end != padded.data() + padded.size())
        return std::nullopt;
    return value;
}

}  // namespace sheet
