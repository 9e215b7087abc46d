#pragma once

#include <string>

// What the blue-mode window converts: up to three settings sets, each naming the sheet
// columns to read, the row range, the count and how the cells become marking rows. Every
// field holds its text exactly as typed (CP932); it is interpreted only when a run starts.
namespace conversion {

// The work modes in the order of their radio items (index 0 to 3).
enum class ConversionMode {
    SingleColumn = 0,  // "一列のみ連続": one column, one marking row per sheet row
    ColumnSeries = 1,  // "複数列を連続（エリマキ）": two to four columns, one row per column
    CableLine = 2,     // "複数列を一行に（ケーブル№）": cable, length and remarks on one line
    WireAndPlate = 3,  // "線番・記銘板等": wire text, a count column and a numbering column
};

// Replaces one occurrence of `target` by `replacement`; `index` (empty, or "1".."5") picks
// which occurrence when the target appears more than once.
struct ReplacementPair {
    std::string target;
    std::string replacement;
    std::string index;
    friend bool operator==(const ReplacementPair&, const ReplacementPair&) = default;
};

struct SettingsSet {
    ConversionMode mode = ConversionMode::WireAndPlate;
    std::string column1;
    std::string column2;    // ColumnSeries: second column; CableLine: the length column
    std::string column3;    // ColumnSeries: third column; CableLine: the remarks text
    std::string column4;    // ColumnSeries only
    std::string rowStart;
    std::string rowEnd;
    std::string count;      // WireAndPlate: the column that holds each row's count
    std::string numbering;  // WireAndPlate only: the numbering column
    bool replacementOn = false;
    ReplacementPair first;
    ReplacementPair second;  // acts on the result of the first
    friend bool operator==(const SettingsSet&, const SettingsSet&) = default;
};

// The edit boxes of a set, in the order Enter walks through them.
enum class SetField {
    Column1,
    Column2,
    Column3,
    Column4,
    RowStart,
    RowEnd,
    Count,
    Numbering,
    FirstTarget,
    FirstReplacement,
    SecondTarget,
    SecondReplacement,
    FirstIndex,   // not in the Enter order
    SecondIndex,  // not in the Enter order
};

// The text of a box of the set.
const std::string& fieldText(const SettingsSet& set, SetField field);

// Whether the mode shows the field (the replacement boxes follow the replacement switch).
bool fieldShown(const SettingsSet& set, SetField field);

// The count box after the set's mode changed to `mode`: a count column means nothing to the
// other modes and a number means nothing to WireAndPlate, so such a text is emptied.
std::string countAfterModeChange(ConversionMode mode, const std::string& count);

// Changes the set's mode; the count box follows the rule above. Other texts are kept.
void changeMode(SettingsSet& set, ConversionMode mode);

// "設定1をコピー" / "設定2をコピー": the mode, the columns, the rows, the count and the
// numbering column; with replacement on, the first target and its index only (the target
// keeps its first replacement and its second pair); with replacement off, the target's
// replacement is switched off and its texts stay.
void copySettings(const SettingsSet& source, SettingsSet& target);

}  // namespace conversion
