/*
 * Checks the blue window's width and each settings set's left edge against the number of sets in
 * use, with each extra set adding a panel 190 wide and newer sets standing further left.
 */
#include "conversion/sets_layout.h"

#include <gtest/gtest.h>

namespace {

using conversion::blueWindowWidth;
using conversion::setPanelLeft;

TEST(SetsLayout, WindowWidensByOnePanelPerSet)
{
    EXPECT_EQ(blueWindowWidth(1), 200);
    // Each set adds 190 to the width: 200 for one set, 200 + 190 = 390 for two, 390 + 190 = 580
    // for three.
    EXPECT_EQ(blueWindowWidth(2), 390);
    EXPECT_EQ(blueWindowWidth(3), 580);
}

TEST(SetsLayout, NewestSetStandsLeftmost)
{
    const struct {
        int setsInUse;
        int set;
        int left;
    } cases[] = {
        {1, 1, 1},
        {2, 2, 1}, {2, 1, 191},
        {3, 3, 1}, {3, 2, 191}, {3, 1, 381},
    };
    for (const auto& c : cases)
        EXPECT_EQ(setPanelLeft(c.set, c.setsInUse), c.left) << c.set << " of " << c.setsInUse;
}

}  // namespace
