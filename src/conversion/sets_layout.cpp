/*
 * Computes panel positions from the set count, clamped to 1 to 3, so any argument falls on the
 * nearest valid layout.
 */
#include "conversion/sets_layout.h"

#include <algorithm>

namespace conversion {

namespace {
int clampedSets(int setsInUse) { return std::clamp(setsInUse, 1, 3); }
}  // namespace

int blueWindowWidth(int setsInUse)
{
    return 10 + kSetPanelWidth * clampedSets(setsInUse);
}

int setPanelLeft(int set, int setsInUse)
{
    return 1 + kSetPanelWidth * (clampedSets(setsInUse) - std::clamp(set, 1, 3));
}

}  // namespace conversion
