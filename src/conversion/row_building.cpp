/*
 * Turns one sheet row into marking-list lines by the plan's mode. Each mode reads its cells
 * through CellReader, passes the text cell through the plan's replacements when there are any, and
 * joins text, count and numbering with TABs. Each line comes with the check text that
 * holdsFullWidth later examines, and that text differs per mode. readColumns lists the cells each
 * mode reads. blanksEmptyText reads the applied table's WorkMode line to fill the plan's blank
 * rule.
 */
#include "conversion/row_building.h"

#include "ctk/applied_conditions.h"
#include "ctk/condition_template.h"
#include "text/full_width.h"

namespace conversion {

namespace {

std::string replaced(const SetPlan& plan, std::string text)
{
    // Only the text cell is replaced; length, count and numbering cells pass through unchanged.
    return plan.replacements ? plan.replacements->apply(text) : text;
}

std::string joined(std::string_view text, std::string_view count, std::string_view numbering)
{
    std::string line;
    // The two extra bytes are for the two TABs. With no numbering the line still ends in a TAB, as
    // "ABC\t1\t".
    line.reserve(text.size() + count.size() + numbering.size() + 2);
    line += text;
    line += '\t';
    line += count;
    line += '\t';
    line += numbering;
    return line;
}

MarkingRow singleColumn(const SetPlan& plan, CellReader& cells, int row)
{
    const std::string t = replaced(plan, cells.cell(plan.column1, row));
    // An empty text under replacement goes without its count.
    if (plan.replacements && t.empty())
        return {joined("", "", ""), t};
    return {joined(t, plan.count, ""), t};
}

MarkingRow cableLine(const SetPlan& plan, CellReader& cells, int row)
{
    const std::string t = replaced(plan, cells.cell(plan.column1, row));
    // Without a length column no cell is read, so the ",…m" part is left out. Example: "C1",
    // length "25" and remarks "RE" give "C1,25m,RE" as both the text and the check text.
    const std::string length = plan.column2.empty() ? std::string() : cells.cell(plan.column2, row);
    std::string check = t;
    if (!length.empty()) {
        check += ',';
        check += length;
        check += 'm';
    }
    if (!plan.remarks.empty()) {
        check += ',';
        check += plan.remarks;
    }
    return {joined(check, plan.count, ""), check};
}

MarkingRow wireAndPlate(const SetPlan& plan, CellReader& cells, int row)
{
    std::string t = replaced(plan, cells.cell(plan.column1, row));
    const std::string count = cells.cell(plan.countColumn, row);
    const std::string numbering =
        plan.numberingColumn.empty() ? std::string() : cells.cell(plan.numberingColumn, row);
    // Only an empty text after replacement is turned into one space, and the check text then
    // starts with that space.
    if (t.empty() && plan.blankForEmptyText)
        t.assign(1, ' ');
    // The check text has no TAB between text and count: "W1", "2" and "N" give "W12\tN".
    std::string check = t;
    check += count;
    check += '\t';
    check += numbering;
    return {joined(t, count, numbering), std::move(check)};
}

}  // namespace

std::vector<std::string> SetPlan::readColumns() const
{
    // Column 1 always comes first, so ColumnSeries output starts with its rows.
    std::vector<std::string> columns{column1};
    const auto add = [&](const std::string& column) {
        if (!column.empty())
            columns.push_back(column);
    };
    switch (mode) {
    case ConversionMode::SingleColumn:
        break;
    case ConversionMode::ColumnSeries:
        add(column2);
        add(column3);
        add(column4);
        break;
    case ConversionMode::CableLine:
        add(column2);
        break;
    case ConversionMode::WireAndPlate:
        add(countColumn);
        add(numberingColumn);
        break;
    }
    return columns;
}

bool blanksEmptyText(const ctk::AppliedConditions* table)
{
    if (!table)
        return false;
    const std::string& line = table->line(ctk::ConditionTemplate::kWorkModeLine);
    // The comparison is exact, so any other spelling of the line counts as false.
    return line == "WorkMode=2" || line == "WorkMode=3";
}

std::vector<MarkingRow> buildRows(const SetPlan& plan, CellReader& cells, int row)
{
    switch (plan.mode) {
    case ConversionMode::SingleColumn:
        return {singleColumn(plan, cells, row)};
    case ConversionMode::ColumnSeries: {
        std::vector<MarkingRow> rows;
        // This is one row per column, in readColumns order. Unlike SingleColumn, an empty text
        // under replacement keeps its count here.
        for (const std::string& column : plan.readColumns()) {
            const std::string t = replaced(plan, cells.cell(column, row));
            rows.push_back({joined(t, plan.count, ""), t});
        }
        return rows;
    }
    case ConversionMode::CableLine:
        return {cableLine(plan, cells, row)};
    case ConversionMode::WireAndPlate:
        return {wireAndPlate(plan, cells, row)};
    }
    // Reached only for a mode value outside the enum, which yields no rows.
    return {};
}

bool holdsFullWidth(const MarkingRow& row)
{
    return !row.checkText.empty() && text::isFullWidth(row.checkText);
}

}  // namespace conversion
