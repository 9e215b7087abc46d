/*
 * Tests ScreenReader, which reads a FakeDesktop and the program's two QWidget windows to fill the
 * situations used by the tick and the hook rules. The fixture sets a 1366x728 work area and the
 * pointer, places orange and blue at the right edge, and registers an active spreadsheet main
 * window under kCalc. Each test flips widget visibility or desktop fields and reads again. The
 * reader keeps the spreadsheet window's id between reads, and when that window is lost it searches
 * for it again only every kSearchEvery reads.
 */
#include "docking/ui/screen_reader.h"

#include "support/ui/fake_desktop.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using docking::Rect;
using docking::ui::ScreenReader;
using testing_support::FakeDesktop;

// Key under which the fake desktop holds the spreadsheet's main window and under which the reader
// looks it up.
const QString kCalc = QStringLiteral("libreoffice-calc");

// Converts a QRect field by field so it can be compared with the reader's Rect results.
Rect rectOf(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

class ScreenReaderTest : public ::testing::Test {
protected:
    ScreenReaderTest()
    {
        desktop.area = {0, 0, 1366, 728};
        desktop.cursor = {400, 300};
        orange.setGeometry(816, 0, 550, 728);
        blue.setGeometry(1166, 0, 200, 728);
        // The window is registered with id 42 and frame {0, 0, 816, 728}; the reader reports both
        // back. Making it active puts the spreadsheet in front.
        desktop.mainWindows[kCalc] = {42, {0, 0, 816, 728}, true, false};
        desktop.active = 42;
    }

    FakeDesktop desktop;
    QWidget orange;
    QWidget blue;
    // Declared after desktop, so desktop is constructed first: members are initialised in
    // declaration order.
    ScreenReader reader{desktop, kCalc};
    ScreenReader::Windows windows{&orange, &blue, false};
};

TEST_F(ScreenReaderTest, ReadsTheScreenTheTickSees)
{
    orange.show();
    // The true and false passed here come back as fileDialogOpen and linked.
    auto s = reader.tickSituation(windows, true, false);
    EXPECT_EQ(reader.devicePixelRatio(), 1.0);  // the offscreen platform is unscaled
    EXPECT_EQ(s.pointer, (docking::Point{400, 300}));
    EXPECT_EQ(s.workArea, (Rect{0, 0, 1366, 728}));
    EXPECT_TRUE(s.orangeVisible);
    EXPECT_FALSE(s.blueVisible);
    // The frame around the window, not the window (Qt's offscreen platform draws one too).
    EXPECT_EQ(s.windowFrame, rectOf(orange.frameGeometry()));
    // Without this check, the equality above could not tell the frame from the window geometry.
    EXPECT_NE(orange.frameGeometry(), orange.geometry());
    EXPECT_TRUE(s.spreadsheetVisible);
    EXPECT_EQ(s.spreadsheetFrame, (Rect{0, 0, 816, 728}));
    EXPECT_TRUE(s.spreadsheetInFront);
    EXPECT_TRUE(s.fileDialogOpen);
    EXPECT_FALSE(s.linked);
    EXPECT_EQ(reader.spreadsheetWindow(), 42u);

    // Blue mode: the narrow window's frame.
    orange.hide();
    blue.show();
    s = reader.tickSituation(windows, false, true);
    EXPECT_FALSE(s.orangeVisible);
    EXPECT_TRUE(s.blueVisible);
    EXPECT_EQ(s.windowFrame, rectOf(blue.frameGeometry()));

    // Another window in front; a minimised spreadsheet is still there.
    desktop.active = 7;
    desktop.mainWindows[kCalc].shown = false;
    desktop.mainWindows[kCalc].minimised = true;
    s = reader.tickSituation(windows, false, true);
    // A minimised spreadsheet still counts as visible. Activating id 7 is what takes it out of
    // front.
    EXPECT_TRUE(s.spreadsheetVisible);
    EXPECT_FALSE(s.spreadsheetInFront);
}

TEST_F(ScreenReaderTest, AMissingSpreadsheetIsLookedForOncePerSecond)
{
    orange.show();
    // The first read searches once and finds id 42. The following 50 reads reuse the id without
    // searching.
    reader.tickSituation(windows, false, true);
    EXPECT_EQ(desktop.searches, 1);
    for (int i = 0; i < 50; ++i)
        reader.tickSituation(windows, false, true);
    EXPECT_EQ(desktop.searches, 1);  // found once, then asked about by its id

    desktop.mainWindows.clear();  // Calc closed
    // Three search periods with no window give exactly three more searches, and the remembered id
    // drops to 0.
    for (int i = 0; i < ScreenReader::kSearchEvery * 3; ++i)
        EXPECT_FALSE(reader.tickSituation(windows, false, true).spreadsheetVisible);
    EXPECT_EQ(desktop.searches, 1 + 3);
    EXPECT_EQ(reader.spreadsheetWindow(), 0u);

    // Calc started again under another id: found at the next search.
    desktop.mainWindows[kCalc] = {43, {0, 0, 1366, 728}, true, false};
    bool seen = false;
    // The loop is capped at one search period: the new id 43 must be found within it.
    for (int i = 0; i < ScreenReader::kSearchEvery && !seen; ++i)
        seen = reader.tickSituation(windows, false, true).spreadsheetVisible;
    EXPECT_TRUE(seen);
    EXPECT_EQ(reader.spreadsheetWindow(), 43u);
}

TEST_F(ScreenReaderTest, ReadsWhatTheHookRulesSee)
{
    orange.show();
    // The three flags come back as dockingRunning, sheetLinkFlag and printing, as the checks of
    // both reads show.
    auto s = reader.hookSituation(windows, true, true, false);
    ASSERT_TRUE(s.windowFrame);
    EXPECT_EQ(*s.windowFrame, rectOf(orange.frameGeometry()));
    EXPECT_TRUE(s.spreadsheetInFront);
    EXPECT_TRUE(s.dockingRunning && s.sheetLinkFlag);
    EXPECT_FALSE(s.printing || s.layoutDialogShown);

    orange.hide();
    desktop.active = 7;
    s = reader.hookSituation(windows, false, false, true);
    // A hidden working window gives an empty windowFrame.
    EXPECT_FALSE(s.windowFrame);
    EXPECT_FALSE(s.spreadsheetInFront);
    EXPECT_TRUE(s.printing);
}

}  // namespace
