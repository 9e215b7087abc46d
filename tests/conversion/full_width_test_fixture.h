#pragma once

#include "conversion/conversion_run.h"
#include "conversion/list_copy.h"
#include "marking_list/marking_list.h"

#include "support/cp932_literals.h"
#include "support/fake_spreadsheet_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace full_width_testing {

// A fake sheet, the blue window's state and the orange list, with runs made as the window
// makes them: the result copied into the list at the end.
class FullWidthFixture : public ::testing::Test {
protected:
    // Cells by address, texts in UTF-8: {"F2", "ＡＢ１"}.
    void put(int column, int row, const std::string& utf8)
    {
        host.activeSheet().cells[{row, column}] = sj(utf8.c_str());
    }
    std::string cell(int column, int row)
    {
        const auto& cells = host.activeSheet().cells;
        const auto it = cells.find({row, column});
        return it == cells.end() ? std::string() : it->second;
    }
    void run(const std::vector<conversion::SettingsSet>& sets,
             conversion::RunKind kind = conversion::RunKind::New)
    {
        const auto report = conversion::runConversion(host, state, sets, kind, false);
        ASSERT_TRUE(report.finished());
        conversion::copyIntoList(state.result, list);
        host.blockReads.clear();
        host.blockWrites = 0;
    }
    static conversion::SettingsSet set(conversion::ConversionMode mode, const char* column1,
                                       const char* start, const char* end)
    {
        conversion::SettingsSet s;
        s.mode = mode;
        s.column1 = column1;
        s.rowStart = start;
        s.rowEnd = end;
        s.count = mode == conversion::ConversionMode::WireAndPlate ? "" : "1";
        return s;
    }

    testing_support::FakeSpreadsheetHost host;
    conversion::ConversionState state;
    marking_list::MarkingList list;
};

}  // namespace full_width_testing
