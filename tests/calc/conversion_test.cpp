/*
 * Runs one conversion set at a time against a 4×4 block and checks the lines produced in each of
 * the four modes. SetUp pastes the block before every test, with columns B to D entered as
 * numbers. convert runs a New conversion, expects it to finish and returns the result lines. set
 * gives the defaults, text from A over rows 1 to 4 with count 2, which each case then changes.
 */
#include "office_fixture.h"

#include "conversion/conversion_run.h"
#include "support/cp932_literals.h"

#include <gtest/gtest.h>

#include <vector>

using calc_testing::CalcSuite;
using conversion::ConversionMode;
using conversion::RunKind;
using conversion::RunOutcome;
using conversion::SettingsSet;

namespace {

class CalcConversionTest : public CalcSuite {
protected:
    // Rows 1-4 of columns A-D: texts, whole numbers entered as numbers, an empty cell and
    // Japanese text.
    void SetUp() override
    {
        CalcSuite::SetUp();
        host().pasteBlockText({1, 1},
                              {{"W-1", "12", "3", "1"},
                               {"", "7", "2", ""},
                               {sj("端子台"), "", "1", "5"},
                               {"0042", "100", "10", "6"}},
                              {false, true, true, true});
    }
    std::vector<std::string> convert(const SettingsSet& set)
    {
        conversion::ConversionState state;
        const SettingsSet sets[] = {set};
        const auto report = conversion::runConversion(host(), state, sets, RunKind::New, false);
        EXPECT_EQ(report.outcome, RunOutcome::Finished);
        return state.result.lines;
    }
    static SettingsSet set(ConversionMode mode)
    {
        SettingsSet s;
        s.mode = mode;
        s.column1 = "A";
        s.rowStart = "1";
        s.rowEnd = "4";
        s.count = "2";
        return s;
    }
};

TEST_F(CalcConversionTest, EachModeReadsTheSheetAsTyped)
{
    SettingsSet single = set(ConversionMode::SingleColumn);
    // The empty A2 still gives a line, with empty text.
    EXPECT_EQ(convert(single), (std::vector<std::string>{"W-1\t2\t", "\t2\t", sj("端子台") + "\t2\t",
                                                        "0042\t2\t"}));

    SettingsSet series = set(ConversionMode::ColumnSeries);
    series.column2 = "B";
    // Series reads A then B of each row, rows 1 and 2: W-1, 12, then the empty A2, then 7.
    series.rowEnd = "2";
    EXPECT_EQ(convert(series),
              (std::vector<std::string>{"W-1\t2\t", "12\t2\t", "\t2\t", "7\t2\t"}));

    SettingsSet cable = set(ConversionMode::CableLine);
    // Column "2" reads B, and each length gains "m", so 12 becomes 12m; the empty B3 drops the
    // length, and column3 is appended as the remarks.
    cable.column2 = "2";
    cable.column3 = sj("盤A");
    EXPECT_EQ(convert(cable), (std::vector<std::string>{
                                  sj("W-1,12m,盤A") + "\t2\t", sj(",7m,盤A") + "\t2\t",
                                  sj("端子台,盤A") + "\t2\t", sj("0042,100m,盤A") + "\t2\t"}));

    SettingsSet wire = set(ConversionMode::WireAndPlate);
    // Count and numbering come from C and D: row 1 gives 3 and 1, and row 2's empty D leaves the
    // numbering empty.
    wire.count = "C";
    wire.numbering = "D";
    EXPECT_EQ(convert(wire), (std::vector<std::string>{"W-1\t3\t1", "\t2\t", sj("端子台") + "\t1\t5",
                                                      "0042\t10\t6"}));
}

}  // namespace
