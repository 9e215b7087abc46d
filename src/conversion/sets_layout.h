#pragma once

// Where the blue-mode window's settings sets stand: the window widens by one panel for each
// set in use and keeps its right edge at the screen's, with the newest set at the left.
namespace conversion {

inline constexpr int kSetPanelWidth = 190;

// 200 with set 1 only, 390 with sets 1 and 2, 580 with all three.
int blueWindowWidth(int setsInUse);

// The left edge of set `set` (1 to 3) inside the window while `setsInUse` sets are shown:
// set 1 alone at 1; with two sets set 2 at 1 and set 1 at 191; with three 3, 2, 1 at 1, 191,
// 381. What lies below the panels follows set 1.
int setPanelLeft(int set, int setsInUse);

}  // namespace conversion
