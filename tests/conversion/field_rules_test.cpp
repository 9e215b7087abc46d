#include "conversion/field_rules.h"
#include "conversion/settings_set.h"

#include <gtest/gtest.h>

namespace {

using conversion::ColumnField;
using conversion::ConversionMode;
using conversion::LeaveOutcome;
using conversion::SetField;
using conversion::SettingsSet;

TEST(ColumnSpec, NumbersBecomeLettersUpToCx)
{
    const struct {
        const char* spec;
        const char* letters;
    } cases[] = {
        {"1", "A"},   {"26", "Z"},  {"27", "AA"}, {"52", "AZ"}, {"53", "BA"}, {"78", "BZ"},
        {"79", "CA"}, {"100", "CV"}, {"101", "CW"}, {"102", "CX"}, {"AB", "AB"}, {"C", "C"},
        {"007", "G"}, {"103", ""},  {"0", ""},    {"", ""},     {"1A", ""},   {"DA", ""},
        {"ab", ""},   {"99999999999", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(conversion::resolveColumn(c.spec), c.letters) << c.spec;
}

TEST(ColumnSpec, EachBoxReachesItsOwnLastColumn)
{
    const auto C = ColumnField::Column;
    const auto W = ColumnField::CountColumn;
    const auto N = ColumnField::NumberingColumn;
    const struct {
        const char* text;
        ColumnField field;
        bool kept;
    } cases[] = {
        {"", C, true},     {"A", C, true},    {"Z", C, true},    {"AZ", C, true},
        {"BZ", C, true},   {"CV", C, true},   {"CW", C, false},  {"CW", W, true},
        {"CX", W, false},  {"CX", N, true},   {"CY", N, false},  {"DA", N, false},
        {"100", C, true},  {"101", C, false}, {"101", W, true},  {"102", W, false},
        {"102", N, true},  {"103", N, false}, {"0", C, false},   {"ABC", C, false},
        {"A1", C, false},  {"1A", C, false},  {"a", C, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(conversion::isValidColumnSpec(c.text, c.field), c.kept)
            << c.text << " in field " << static_cast<int>(c.field);
        EXPECT_EQ(conversion::leaveColumnBox(c.text, c.field),
                  c.kept ? LeaveOutcome::Keep : LeaveOutcome::ClearAndStay)
            << c.text;
    }
}

TEST(ColumnSpec, BoxesNameColumnsOnlyWhereTheirModeReadsThem)
{
    using conversion::columnFieldOf;
    EXPECT_EQ(columnFieldOf(ConversionMode::WireAndPlate, SetField::Count), ColumnField::CountColumn);
    EXPECT_EQ(columnFieldOf(ConversionMode::WireAndPlate, SetField::Numbering),
              ColumnField::NumberingColumn);
    EXPECT_FALSE(columnFieldOf(ConversionMode::SingleColumn, SetField::Count));
    EXPECT_FALSE(columnFieldOf(ConversionMode::CableLine, SetField::Column3));  // the remarks
    EXPECT_EQ(columnFieldOf(ConversionMode::CableLine, SetField::Column2), ColumnField::Column);
    EXPECT_EQ(columnFieldOf(ConversionMode::ColumnSeries, SetField::Column4), ColumnField::Column);
    EXPECT_FALSE(columnFieldOf(ConversionMode::ColumnSeries, SetField::Numbering));
}

TEST(SetFieldRules, KeysEachBoxTakes)
{
    for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        EXPECT_TRUE(conversion::isColumnKey(c)) << c;
    for (char c : std::string("az-. \t"))
        EXPECT_FALSE(conversion::isColumnKey(c)) << c;
    EXPECT_TRUE(conversion::isDigitKey('0'));
    EXPECT_FALSE(conversion::isDigitKey('A'));
    EXPECT_TRUE(conversion::isIndexKey('1'));
    EXPECT_TRUE(conversion::isIndexKey('5'));
    EXPECT_FALSE(conversion::isIndexKey('0'));
    EXPECT_FALSE(conversion::isIndexKey('6'));
}

TEST(SetFieldRules, LeavingTheCountAndRowBoxes)
{
    const struct {
        const char* text;
        LeaveOutcome outcome;
    } counts[] = {
        {"", LeaveOutcome::Keep},   {"1", LeaveOutcome::Keep},           {"999", LeaveOutcome::Keep},
        {"0", LeaveOutcome::ClearAndStay}, {"05", LeaveOutcome::ClearAndStay},
        {"A", LeaveOutcome::ClearAndStay},
    };
    for (const auto& c : counts)
        EXPECT_EQ(conversion::leaveCountBox(c.text), c.outcome) << c.text;

    EXPECT_EQ(conversion::leaveRowStart("012"), LeaveOutcome::ClearAndStay);
    EXPECT_EQ(conversion::leaveRowStart("12"), LeaveOutcome::Keep);
    EXPECT_EQ(conversion::leaveRowStart(""), LeaveOutcome::Keep);

    EXPECT_EQ(conversion::leaveRowEnd("12", "9"), LeaveOutcome::ClearAndStay);
    EXPECT_EQ(conversion::leaveRowEnd("12", "12"), LeaveOutcome::Keep);
    EXPECT_EQ(conversion::leaveRowEnd("9", "12"), LeaveOutcome::Keep);  // compared as numbers
    EXPECT_EQ(conversion::leaveRowEnd("", "5"), LeaveOutcome::ClearAndGoToRowStart);
    EXPECT_EQ(conversion::leaveRowEnd("", ""), LeaveOutcome::Keep);
}

TEST(SettingsSet, ModeChangeEmptiesACountThatMeansNothingToTheNewMode)
{
    SettingsSet set;  // WireAndPlate
    set.count = "D";
    conversion::changeMode(set, ConversionMode::SingleColumn);
    EXPECT_EQ(set.count, "");
    set.count = "3";
    conversion::changeMode(set, ConversionMode::ColumnSeries);
    EXPECT_EQ(set.count, "3");
    conversion::changeMode(set, ConversionMode::WireAndPlate);
    EXPECT_EQ(set.count, "");
    set.count = "D";
    conversion::changeMode(set, ConversionMode::WireAndPlate);
    EXPECT_EQ(set.count, "D");
}

TEST(SettingsSet, FieldsShownFollowModeAndReplacement)
{
    SettingsSet set;
    EXPECT_TRUE(fieldShown(set, SetField::Numbering));
    EXPECT_FALSE(fieldShown(set, SetField::Column2));
    EXPECT_FALSE(fieldShown(set, SetField::FirstTarget));
    set.mode = ConversionMode::ColumnSeries;
    EXPECT_TRUE(fieldShown(set, SetField::Column4));
    EXPECT_FALSE(fieldShown(set, SetField::Numbering));
    set.mode = ConversionMode::CableLine;
    EXPECT_TRUE(fieldShown(set, SetField::Column3));
    EXPECT_FALSE(fieldShown(set, SetField::Column4));
    set.mode = ConversionMode::SingleColumn;
    EXPECT_FALSE(fieldShown(set, SetField::Column2));
    set.replacementOn = true;
    EXPECT_TRUE(fieldShown(set, SetField::SecondReplacement));
}

TEST(SettingsSet, CopyTakesTheFirstTargetAndIndexOnly)
{
    SettingsSet source;
    source.mode = ConversionMode::SingleColumn;
    source.column1 = "B";
    source.rowStart = "2";
    source.rowEnd = "9";
    source.count = "3";
    source.replacementOn = true;
    source.first = {"-", "/", "2"};
    source.second = {"R", "S", ""};

    SettingsSet target;  // WireAndPlate with a count column that SingleColumn cannot hold
    target.count = "D";
    target.numbering = "E";
    target.first = {"x", "keep", ""};
    target.second = {"y", "z", "1"};
    conversion::copySettings(source, target);

    EXPECT_EQ(target.mode, ConversionMode::SingleColumn);
    EXPECT_EQ(target.column1, "B");
    EXPECT_EQ(target.rowEnd, "9");
    EXPECT_EQ(target.count, "3");
    EXPECT_EQ(target.numbering, "");
    EXPECT_TRUE(target.replacementOn);
    EXPECT_EQ(target.first, (conversion::ReplacementPair{"-", "keep", "2"}));
    EXPECT_EQ(target.second, (conversion::ReplacementPair{"y", "z", "1"}));

    source.replacementOn = false;
    conversion::copySettings(source, target);
    EXPECT_FALSE(target.replacementOn);
    EXPECT_EQ(target.first.target, "-");  // hidden, not emptied
}

}  // namespace
