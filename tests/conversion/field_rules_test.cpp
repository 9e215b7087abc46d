/*
 * Checks the rules for a settings set's boxes. A column box takes letters or a column number,
 * which ColumnSpec turns into letters; a plain column box reaches CV, the count column CW and the
 * numbering column CX. Leaving a box keeps its text, or clears it and keeps the focus, or, for a
 * row end without a row start, moves the focus to the row start. Which keys a box takes and
 * whether it names a column depend on the set's mode, and refusedAsTyped applies all these rules
 * to a whole set at once.
 */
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
    // Numbers count columns from A = 1, so 27 is AA because 26 is Z, and 100 = 3 × 26 + 22 gives C
    // then the 22nd letter, V. Leading zeros are allowed, so 007 is G. Anything past 102 (CX)
    // gives no letters, and so do zero, lower case, a mix of digits and letters, and an
    // eleven-digit number.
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
        EXPECT_EQ(conversion::ColumnSpec{c.spec}.letters(), c.letters) << c.spec;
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
    // Each box keeps text up to its own last column, given as letters or as a number. A plain
    // column box stops at CV (100), the count box reaches CW (101) and the numbering box CX (102).
    // An empty box is kept; whatever keptIn rejects is cleared on leaving and the focus stays.
    for (const auto& c : cases) {
        EXPECT_EQ(conversion::ColumnSpec{c.text}.keptIn(c.field), c.kept)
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
    // Column keys are the digits and the upper-case letters only, and index keys run from 1 to 5.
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
    // A count must be empty or a number above zero without leading zeros.
    for (const auto& c : counts)
        EXPECT_EQ(conversion::leaveCountBox(c.text), c.outcome) << c.text;

    // A row start with a leading zero is cleared.
    EXPECT_EQ(conversion::leaveRowStart("012"), LeaveOutcome::ClearAndStay);
    EXPECT_EQ(conversion::leaveRowStart("12"), LeaveOutcome::Keep);
    EXPECT_EQ(conversion::leaveRowStart(""), LeaveOutcome::Keep);

    // leaveRowEnd takes the row start first and the row end second, and compares them as numbers.
    // An end below the start is cleared, an equal one is kept, and an end given without a start is
    // cleared with the focus moved to the row start.
    EXPECT_EQ(conversion::leaveRowEnd("12", "9"), LeaveOutcome::ClearAndStay);
    EXPECT_EQ(conversion::leaveRowEnd("12", "12"), LeaveOutcome::Keep);
    EXPECT_EQ(conversion::leaveRowEnd("9", "12"), LeaveOutcome::Keep);  // compared as numbers
    EXPECT_EQ(conversion::leaveRowEnd("", "5"), LeaveOutcome::ClearAndGoToRowStart);
    EXPECT_EQ(conversion::leaveRowEnd("", ""), LeaveOutcome::Keep);
}

TEST(SettingsSet, ModeChangeEmptiesACountThatMeansNothingToTheNewMode)
{
    // In WireAndPlate the count is a column, while in SingleColumn and ColumnSeries it is a
    // number.
    SettingsSet set;  // WireAndPlate
    set.count = "D";
    conversion::changeMode(set, ConversionMode::SingleColumn);
    EXPECT_EQ(set.count, "");
    set.count = "3";
    conversion::changeMode(set, ConversionMode::ColumnSeries);
    EXPECT_EQ(set.count, "3");
    conversion::changeMode(set, ConversionMode::WireAndPlate);
    // Moving from a number mode back to WireAndPlate empties even "3", although that is a valid
    // column number.
    EXPECT_EQ(set.count, "");
    set.count = "D";
    conversion::changeMode(set, ConversionMode::WireAndPlate);
    // Choosing the mode the set already has leaves the count alone.
    EXPECT_EQ(set.count, "D");
}

TEST(SettingsSet, FieldsShownFollowModeAndReplacement)
{
    SettingsSet set;
    // A default set is WireAndPlate, which shows the numbering box but neither column 2 nor the
    // replacement boxes.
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
    // The replacement boxes appear once replacementOn is set.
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
    // copySettings copies the mode, columns, rows, count and replacement switch. Of the first pair
    // it takes only the target and index, so the middle field keeps "keep", and the second pair
    // stays as it was.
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

namespace {

using conversion::TypedRefusal;

// A WireAndPlate set that refusedAsTyped accepts; each case changes it in one way.
SettingsSet typedWireSet()
{
    SettingsSet set;
    set.column1 = "A";
    set.rowStart = "1";
    set.rowEnd = "5";
    set.count = "B";
    return set;
}

TEST(SetFieldRules, KeysFollowTheBoxAndTheMode)
{
    using conversion::KeyRule;
    using conversion::keyRule;
    // The count box takes column keys where it names a column and digits where it holds a number.
    // CableLine's column 3 holds remarks and takes any key, even a non-ASCII byte.
    EXPECT_EQ(keyRule(ConversionMode::WireAndPlate, SetField::Count), KeyRule::ColumnKeys);
    EXPECT_EQ(keyRule(ConversionMode::SingleColumn, SetField::Count), KeyRule::Digits);
    EXPECT_EQ(keyRule(ConversionMode::CableLine, SetField::Column3), KeyRule::Any);
    EXPECT_EQ(keyRule(ConversionMode::ColumnSeries, SetField::Column3), KeyRule::ColumnKeys);
    EXPECT_EQ(keyRule(ConversionMode::ColumnSeries, SetField::SecondIndex), KeyRule::IndexDigits);
    EXPECT_FALSE(conversion::acceptsKey(KeyRule::IndexDigits, '6'));
    EXPECT_TRUE(conversion::acceptsKey(KeyRule::Any, '\xE0'));
    // A row end has at most four digits, so 9999 at most, and a numbering box holds at most three
    // characters.
    EXPECT_EQ(conversion::maxLength(SetField::RowEnd), 4);
    EXPECT_EQ(conversion::maxLength(SetField::Numbering), 3);
    EXPECT_EQ(conversion::maxLength(SetField::Column3), 0);
}

TEST(SetFieldRules, WholeSetAsTypedRefusesWhatTheBoxesWould)
{
    using R = TypedRefusal::Reason;
    const struct {
        const char* name;
        void (*change)(SettingsSet&);
        std::optional<TypedRefusal> refusal;
    } cases[] = {
        {"fine", [](SettingsSet&) {}, std::nullopt},
        {"lower case column", [](SettingsSet& s) { s.column1 = "a"; },
         TypedRefusal{SetField::Column1, R::ColumnKey}},
        {"count column CW", [](SettingsSet& s) { s.count = "CW"; }, std::nullopt},
        {"column CW", [](SettingsSet& s) { s.column1 = "CW"; },
         TypedRefusal{SetField::Column1, R::Cleared}},
        {"row with a letter", [](SettingsSet& s) { s.rowStart = "1a"; },
         TypedRefusal{SetField::RowStart, R::Key}},
        {"row of five digits", [](SettingsSet& s) { s.rowEnd = "10000"; },
         TypedRefusal{SetField::RowEnd, R::TooLong}},
        {"row end below start", [](SettingsSet& s) { s.rowEnd = "0"; },
         TypedRefusal{SetField::RowEnd, R::Cleared}},
        {"row start 0", [](SettingsSet& s) { s.rowStart = "0"; },
         TypedRefusal{SetField::RowStart, R::Cleared}},
        {"numbering CX", [](SettingsSet& s) { s.numbering = "CX"; }, std::nullopt},
        {"hidden column 2 not looked at", [](SettingsSet& s) { s.column2 = "x"; }, std::nullopt},
        {"count 05 in SingleColumn",
         [](SettingsSet& s) { s.mode = ConversionMode::SingleColumn; s.count = "05"; },
         TypedRefusal{SetField::Count, R::Cleared}},
        {"count column in SingleColumn",
         [](SettingsSet& s) { s.mode = ConversionMode::SingleColumn; },
         TypedRefusal{SetField::Count, R::Key}},
        {"remarks take anything",
         [](SettingsSet& s) { s.mode = ConversionMode::CableLine; s.count = "1"; s.column3 = "a b"; },
         std::nullopt},
        {"index 6",
         [](SettingsSet& s) { s.replacementOn = true; s.first = {"-", "/", "6"}; },
         TypedRefusal{SetField::FirstIndex, R::Key}},
        {"index of two digits",
         [](SettingsSet& s) { s.replacementOn = true; s.second = {"-", "/", "12"}; },
         TypedRefusal{SetField::SecondIndex, R::TooLong}},
    };
    // refusedAsTyped gives the box and one of four reasons. ColumnKey is a key no column box
    // takes. Key is a key outside the box's own rule, such as a letter in a row or in a
    // digits-only count. TooLong means past maxLength. Cleared means leaving the box would clear
    // it: CW in a plain column box, a row end below the start, a row start or count starting with
    // 0. Boxes the mode hides are not looked at.
    for (const auto& c : cases) {
        // Each case starts from a fresh set, so only its own change counts.
        SettingsSet set = typedWireSet();
        c.change(set);
        EXPECT_EQ(conversion::refusedAsTyped(set), c.refusal) << c.name;
    }
}

}  // namespace
