#pragma once

#include <optional>
#include <string_view>

namespace sheet {

// Sizes that a sheet keeps when it is saved as an Excel workbook: a column is 0 to 255
// characters wide, a row 0 to 409 points high.
inline constexpr double kMaxColumnWidth = 255.0;
inline constexpr double kMaxRowHeight = 409.0;

// Millimetres typed into the layout dialog as a column width in half-width characters:
// w ÷ 25.4 × 72 ÷ 11 × 2 − 0.7 (the dialog's rule; the device seal sheet leaves out the 0.7).
double layoutCharactersFromMillimetres(double millimetres);

// Millimetres typed into the layout dialog as a row height in points: h ÷ 25.4 × 79 (the
// dialog's rule, 79 and not 72 to the inch; the device seal sheet uses 72).
double layoutPointsFromMillimetres(double millimetres);

// The device seal sheet's own rules, without the dialog's corrections: w ÷ 25.4 × 72 ÷ 11 × 2
// characters and h ÷ 25.4 × 72 points.
double sealCharactersFromMillimetres(double millimetres);
double sealPointsFromMillimetres(double millimetres);

// A length typed as digits with at most one decimal point ("12", "12.5", ".5", "3.").
// Nothing for an empty text, a second point or any other character.
std::optional<double> parseLength(std::string_view text);

}  // namespace sheet
