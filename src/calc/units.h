#pragma once

#include <algorithm>
#include <cmath>

// Calc keeps lengths in 1/100 mm; the program speaks characters (column widths) and points
// (row heights, page margins).
namespace calc {

// Hundredths of a millimetre per character of column width: the rule of Calc's Excel import
// and export, so that a width in characters means the same in Calc and in Excel.
inline constexpr double kHundredthMmPerCharacter = 195.8;

inline constexpr double hundredthMmToCharacters(double h) { return h / kHundredthMmPerCharacter; }
inline constexpr double charactersToHundredthMm(double c) { return c * kHundredthMmPerCharacter; }
// 72 points to the inch, 2540 hundredths of a millimetre to the inch.
inline constexpr double hundredthMmToPoints(double h) { return h * 72.0 / 2540.0; }
inline constexpr double pointsToHundredthMm(double p) { return p * 2540.0 / 72.0; }

// Calc stores column widths and row heights in twips (1/1440 inch) and converts them to and
// from 1/100 mm, rounding each way. Widths and heights are therefore written as the 1/100 mm
// of a whole number of twips, and read back through the twips they stand for: a column width
// then reads back the same to a hundredth of a character (a twip is 0.009 character), a row
// height to a twentieth of a point, as Excel keeps it.
inline constexpr long twipsToHundredthMm(long twips) { return (twips * 127 + 36) / 72; }
inline constexpr long hundredthMmToTwips(long h) { return (h * 72 + 63) / 127; }
inline constexpr double kTwipsPerCharacter = kHundredthMmPerCharacter * 72.0 / 127.0;

inline double columnWidthFromHundredthMm(long h)
{
    return static_cast<double>(hundredthMmToTwips(h)) / kTwipsPerCharacter;
}
// Of the twips next to the width, the one nearest to it among those that read back as the
// same hundredth of a character.
inline long columnWidthHundredthMm(double characters)
{
    const long wanted = std::lround(characters * 100);
    const long nearest = std::lround(characters * kTwipsPerCharacter);
    long best = nearest;
    for (const long twips : {nearest, nearest - 1, nearest + 1}) {
        if (twips >= 0 && std::lround(static_cast<double>(twips) / kTwipsPerCharacter * 100) == wanted) {
            best = twips;
            break;
        }
    }
    return twipsToHundredthMm(std::max(best, 0L));
}
inline double rowHeightFromHundredthMm(long h)
{
    return static_cast<double>(hundredthMmToTwips(h)) / 20.0;
}
inline long rowHeightHundredthMm(double points)
{
    return twipsToHundredthMm(std::max(std::lround(points * 20), 0L));
}

}  // namespace calc
