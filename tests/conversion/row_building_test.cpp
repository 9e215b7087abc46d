/*
 * Tests of buildRows, which reads one sheet row for a SetPlan through a CellReader and returns
 * MarkingRows. Each row has a TAB-joined line (text, count, numbering) and a checkText. The tests
 * cover each mode's layout, where replacements apply, the blank for empty text, holdsFullWidth
 * over the check text, and blanksEmptyText as read from an applied-conditions table.
 */
#include "conversion/row_building.h"

#include "ctk/applied_conditions.h"
#include "ctk/condition_template.h"
#include "ctk/table_file.h"
#include "support/cp932_literals.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using conversion::ConversionMode;
using conversion::MarkingRow;
using conversion::SetPlan;

// Cells by address ("C12"); every read is recorded in order.
using Cells = std::map<std::string, std::string>;

// Serves cells from a map by address such as "C12". A missing address returns an empty string, and
// every read is appended to reads.
class MapCells final : public conversion::CellReader {
public:
    explicit MapCells(Cells cells) : cells_(std::move(cells)) {}
    std::string cell(std::string_view column, int row) override
    {
        const std::string address = std::string(column) + std::to_string(row);
        reads.push_back(address);
        const auto it = cells_.find(address);
        return it == cells_.end() ? std::string() : it->second;
    }
    std::vector<std::string> reads;

private:
    std::map<std::string, std::string> cells_;
};

// A base plan that reads only A1. Each test then sets its mode's own fields.
SetPlan plan(ConversionMode mode)
{
    SetPlan p;
    p.mode = mode;
    p.column1 = "A";
    p.rowStart = 1;
    p.rowEnd = 1;
    return p;
}

std::vector<std::string> lines(const std::vector<MarkingRow>& rows)
{
    std::vector<std::string> out;
    for (const auto& r : rows)
        out.push_back(r.line);
    return out;
}

// A single pair with no index, so only the first dash in a text is replaced.
conversion::Replacements dashToSlash() { return {{"-", "/", std::nullopt}, std::nullopt}; }

TEST(RowBuilding, SingleColumnWritesTheSetsCount)
{
    const struct {
        const char* cell;
        bool replacement;
        const char* line;
        const char* check;
    } cases[] = {
        {"A-01", false, "A-01\t2\t", "A-01"},
        {"A-01", true, "A/01\t2\t", "A/01"},
        {"", false, "\t2\t", ""},
        {"", true, "\t\t", ""},  // an empty text under replacement goes without its count
    };
    for (const auto& c : cases) {
        SetPlan p = plan(ConversionMode::SingleColumn);
        p.count = "2";
        if (c.replacement)
            p.replacements = dashToSlash();
        MapCells cells(Cells{{"A1", c.cell}});
        // The third argument is the sheet row to read.
        const auto rows = conversion::buildRows(p, cells, 1);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].line, c.line) << c.cell << " " << c.replacement;
        EXPECT_EQ(rows[0].checkText, c.check);
    }
}

TEST(RowBuilding, ColumnSeriesGivesOneRowPerGivenColumnInOrder)
{
    SetPlan p = plan(ConversionMode::ColumnSeries);
    p.column1 = "B";
    p.column2 = "C";
    p.column4 = "E";  // column 3 not given
    p.count = "1";
    p.replacements = dashToSlash();
    // D1 is present only to show that the missing column 3 is skipped: D is never read.
    MapCells cells(Cells{{"B1", "X-1"}, {"C1", "Y-1"}, {"E1", "Z-1"}, {"B2", "X-2"}, {"D1", "no"}});
    std::vector<std::string> all;
    for (int row = 1; row <= 2; ++row)
        for (const auto& line : lines(conversion::buildRows(p, cells, row)))
            all.push_back(line);
    // Each sheet row reads B, C and E in that order. Empty cells still produce rows that carry the
    // count.
    EXPECT_EQ(cells.reads, (std::vector<std::string>{"B1", "C1", "E1", "B2", "C2", "E2"}));
    EXPECT_EQ(all, (std::vector<std::string>{"X/1\t1\t", "Y/1\t1\t", "Z/1\t1\t", "X/2\t1\t",
                                             "\t1\t", "\t1\t"}));
}

TEST(RowBuilding, CableLineJoinsCableLengthAndRemarks)
{
    const struct {
        const char* length;
        const char* remarks;
        const char* text;
    } cases[] = {
        {"12", "盤A", "W-101,12m,盤A"},
        {"", "盤A", "W-101,盤A"},
        {"12", "", "W-101,12m"},
        {"", "", "W-101"},
    };
    for (const auto& c : cases) {
        SetPlan p = plan(ConversionMode::CableLine);
        p.column2 = "B";
        p.remarks = sj(c.remarks);
        p.count = "4";
        MapCells cells(Cells{{"A1", "W-101"}, {"B1", c.length}});
        const auto rows = conversion::buildRows(p, cells, 1);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].line, sj(c.text) + "\t4\t") << c.text;
        EXPECT_EQ(rows[0].checkText, sj(c.text));
        // Only the remarks contain full-width text here, so holdsFullWidth follows whether remarks
        // were given.
        EXPECT_EQ(conversion::holdsFullWidth(rows[0]), std::string(c.remarks).size() > 0);
    }
}

TEST(RowBuilding, CableLineReplacesTheCableOnly)
{
    SetPlan p = plan(ConversionMode::CableLine);
    p.column2 = "B";
    p.remarks = "R-1";
    p.count = "1";
    p.replacements = conversion::Replacements{{"1", "9", std::nullopt}, std::nullopt};
    MapCells cells(Cells{{"A1", "W-1"}, {"B1", "1"}});
    // The replacement touches only the cable: the length "1" and the "1" in the remarks stay.
    EXPECT_EQ(conversion::buildRows(p, cells, 1)[0].line, "W-9,1m,R-1\t1\t");
}

TEST(RowBuilding, WireAndPlateTakesCountAndNumberingFromTheRow)
{
    SetPlan p = plan(ConversionMode::WireAndPlate);
    p.countColumn = "B";
    p.numberingColumn = "C";
    p.replacements = conversion::Replacements{{"1", "9", std::nullopt}, std::nullopt};
    MapCells cells(Cells{{"A1", "R1"}, {"B1", "1"}, {"C1", "11"}, {"A2", "R2"}, {"B2", "x"}});
    // The count and numbering come from B and C of the same row and are not replaced. Row 2's
    // count "x" is copied as it stands, and its missing numbering is left empty.
    EXPECT_EQ(conversion::buildRows(p, cells, 1)[0].line, "R9\t1\t11");
    EXPECT_EQ(conversion::buildRows(p, cells, 2)[0].line, "R2\tx\t");

    const auto row = conversion::buildRows(p, cells, 1)[0];
    // checkText is the text with the count appended directly, then a TAB and the numbering: "R9" +
    // "1" + TAB + "11".
    EXPECT_EQ(row.checkText, "R91\t11");
}

TEST(RowBuilding, WireAndPlateBlankForAnEmptyWireInFeedModes)
{
    for (bool blank : {false, true}) {
        SetPlan p = plan(ConversionMode::WireAndPlate);
        p.countColumn = "B";
        p.blankForEmptyText = blank;
        MapCells cells(Cells{{"B1", "3"}});
        // An empty wire text becomes a single space only when the plan asks for it.
        EXPECT_EQ(conversion::buildRows(p, cells, 1)[0].line, blank ? " \t3\t" : "\t3\t");
    }
}

TEST(RowBuilding, FullWidthLookedForInTheWholeCheckText)
{
    SetPlan p = plan(ConversionMode::WireAndPlate);
    p.countColumn = "B";
    p.numberingColumn = "C";
    MapCells cells(Cells{{"A1", "R1"}, {"B1", "1"}, {"C1", sj("二")}, {"A2", sj("【1】-5")}, {"B2", "1"},
                    {"A3", sj("ｹｰﾌﾞﾙ")}, {"B3", "2"}});
    // Row 1 is flagged only because of its kanji numbering. The brackets in row 2 and the
    // half-width katakana in row 3 are not counted.
    EXPECT_TRUE(conversion::holdsFullWidth(conversion::buildRows(p, cells, 1)[0]));
    EXPECT_FALSE(conversion::holdsFullWidth(conversion::buildRows(p, cells, 2)[0]));
    EXPECT_FALSE(conversion::holdsFullWidth(conversion::buildRows(p, cells, 3)[0]));
}

TEST(RowBuilding, BlankRuleFollowsTheAppliedWorkModeLine)
{
    // Without a table, empty text is never blanked.
    EXPECT_FALSE(conversion::blanksEmptyText(nullptr));
    ctk::AppliedConditions table;
    const auto recordWithMode = [](const char* mode) {
        ctk::TableRecord record;
        // Forty numbered columns, so that the work-mode value column falls inside the record.
        for (int i = 0; i < 40; ++i)
            record.columns.push_back(std::to_string(i));
        record.columns[static_cast<size_t>(
            ctk::ConditionTemplate::valueColumn(ctk::ConditionTemplate::kWorkModeLine))] = mode;
        return record;
    };
    // Only the exact values "2" and "3" turn blanking on, so "23" does not.
    for (const auto& [mode, blank] : {std::pair{"2", true}, {"3", true}, {"1", false},
                                      {"0", false}, {"23", false}}) {
        // Each fill replaces the table with the one record.
        table.fill({recordWithMode(mode)}, 0, "");
        EXPECT_EQ(conversion::blanksEmptyText(&table), blank) << mode;
    }
}

}  // namespace
