/*
 * Tests of checkSet, which checks a settings set's shown boxes in a fixed order: missing inputs
 * first, then column ranges, then numbers. It reports the first failing box, and for a valid set
 * it fills a plan with column letters, numeric rows and the replacements. Hidden boxes are
 * skipped, and the count box means a column in WireAndPlate but a number in the other modes.
 */
#include "conversion/set_validation.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using conversion::ConversionMode;
using conversion::SetCheckOutcome;
using conversion::SetField;
using conversion::SettingsSet;

// A valid set in the default mode: text in A, rows 1 to 5, count taken from column B.
SettingsSet wireSet()
{
    SettingsSet set;
    set.column1 = "A";
    set.rowStart = "1";
    set.rowEnd = "5";
    set.count = "B";
    return set;
}

TEST(SetValidation, ChecksInTheirOrder)
{
    const struct {
        const char* name;
        std::function<void(SettingsSet&)> change;
        SetCheckOutcome outcome;
        SetField field;
    } cases[] = {
        {"valid", [](SettingsSet&) {}, SetCheckOutcome::Valid, SetField::Column1},
        {"no column 1", [](SettingsSet& s) { s.column1.clear(); }, SetCheckOutcome::MissingInput,
         SetField::Column1},
        {"no count column", [](SettingsSet& s) { s.count.clear(); },
         SetCheckOutcome::MissingInput, SetField::Count},
        {"no row end", [](SettingsSet& s) { s.rowEnd.clear(); }, SetCheckOutcome::MissingInput,
         SetField::RowEnd},
        {"missing before a bad column",
         [](SettingsSet& s) { s.column1 = "200"; s.rowStart.clear(); },
         SetCheckOutcome::MissingInput, SetField::RowStart},
        {"replacement without its text",
         [](SettingsSet& s) { s.replacementOn = true; s.first.target = "-"; },
         SetCheckOutcome::MissingInput, SetField::FirstReplacement},
        {"replacement texts hidden",
         [](SettingsSet& s) { s.first.target = "-"; }, SetCheckOutcome::Valid, SetField::Column1},
        {"column 101", [](SettingsSet& s) { s.column1 = "101"; }, SetCheckOutcome::BadColumn,
         SetField::Column1},
        {"count column 101", [](SettingsSet& s) { s.count = "101"; }, SetCheckOutcome::Valid,
         SetField::Column1},
        {"count column 102", [](SettingsSet& s) { s.count = "102"; },
         SetCheckOutcome::BadColumn, SetField::Count},
        {"numbering 102", [](SettingsSet& s) { s.numbering = "102"; }, SetCheckOutcome::Valid,
         SetField::Column1},
        {"numbering CY", [](SettingsSet& s) { s.numbering = "CY"; },
         SetCheckOutcome::BadColumn, SetField::Numbering},
        {"bad column before a bad row",
         [](SettingsSet& s) { s.column1 = "0"; s.rowStart = "x"; },
         SetCheckOutcome::BadColumn, SetField::Column1},
        {"row start not a number", [](SettingsSet& s) { s.rowStart = "1a"; },
         SetCheckOutcome::InvalidInput, SetField::RowStart},
        {"row 0", [](SettingsSet& s) { s.rowStart = "0"; }, SetCheckOutcome::InvalidInput,
         SetField::RowStart},
        {"row past 9999", [](SettingsSet& s) { s.rowEnd = "10000"; },
         SetCheckOutcome::InvalidInput, SetField::RowEnd},
        {"row end below start", [](SettingsSet& s) { s.rowStart = "5"; s.rowEnd = "0003"; }, SetCheckOutcome::Valid,
         SetField::Column1},
        {"index not a number",
         [](SettingsSet& s) { s.replacementOn = true; s.first = {"-", "/", "x"}; },
         SetCheckOutcome::InvalidInput, SetField::FirstIndex},
        {"second index not a number",
         [](SettingsSet& s) { s.replacementOn = true; s.first = {"-", "/", ""}; s.second.index = "?"; },
         SetCheckOutcome::InvalidInput, SetField::SecondIndex},
        {"hidden column 2 not checked", [](SettingsSet& s) { s.column2 = "999"; },
         SetCheckOutcome::Valid, SetField::Column1},
    };
    for (const auto& c : cases) {
        SettingsSet set = wireSet();
        c.change(set);
        const auto check = conversion::checkSet(set, false);
        EXPECT_EQ(check.outcome, c.outcome) << c.name;
        // The reported box is compared only when the set is invalid.
        if (c.outcome != SetCheckOutcome::Valid) {
            EXPECT_EQ(check.field, c.field) << c.name;
        }
    }
}

TEST(SetValidation, TheCountOfTheOtherModesIsANumber)
{
    SettingsSet set = wireSet();
    set.mode = ConversionMode::ColumnSeries;
    set.count = "2";
    // ColumnSeries shows column 2, which is still empty, so the set is missing an input.
    EXPECT_EQ(conversion::checkSet(set, false).outcome, SetCheckOutcome::MissingInput);  // column 2
    set.column2 = "27";
    EXPECT_EQ(conversion::checkSet(set, false).outcome, SetCheckOutcome::Valid);
    // Outside WireAndPlate a letter is not a valid count.
    set.count = "B";
    const auto check = conversion::checkSet(set, false);
    EXPECT_EQ(check.outcome, SetCheckOutcome::InvalidInput);
    EXPECT_EQ(check.field, SetField::Count);

    set.mode = ConversionMode::CableLine;
    set.count = "1";
    set.column3 = "盤 ABC 999";  // the remarks, not a column
    EXPECT_EQ(conversion::checkSet(set, false).outcome, SetCheckOutcome::Valid);
}

TEST(SetValidation, PlanHoldsResolvedColumnsAndTheReplacements)
{
    SettingsSet set = wireSet();
    set.column1 = "27";
    set.count = "101";
    set.numbering = "102";
    set.rowStart = "3";
    set.rowEnd = "12";
    set.replacementOn = true;
    set.first = {"-", "/", "2"};
    set.second = {"R", "", "1"};  // not used without its replacement
    // The second argument is true here, and the plan's blankForEmptyText comes out true.
    const auto check = conversion::checkSet(set, true);
    ASSERT_EQ(check.outcome, SetCheckOutcome::Valid);
    // Numbers resolve to letters: 27 → AA, 101 → CW, 102 → CX.
    EXPECT_EQ(check.plan.column1, "AA");
    EXPECT_EQ(check.plan.countColumn, "CW");
    EXPECT_EQ(check.plan.numberingColumn, "CX");
    EXPECT_EQ(check.plan.rowStart, 3);
    EXPECT_EQ(check.plan.rowEnd, 12);
    EXPECT_TRUE(check.plan.blankForEmptyText);
    ASSERT_TRUE(check.plan.replacements);
    EXPECT_EQ(check.plan.replacements->first.index, 2);
    // The second pair has no replacement text, so the plan keeps only the first pair.
    EXPECT_FALSE(check.plan.replacements->second);
    // The columns to read are the text, count and numbering columns, in that order.
    EXPECT_EQ(check.plan.readColumns(), (std::vector<std::string>{"AA", "CW", "CX"}));
}

}  // namespace
