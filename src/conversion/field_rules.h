#pragma once

#include "conversion/column_spec.h"
#include "conversion/settings_set.h"

#include <optional>
#include <string>
#include <string_view>

// The rules of a settings set's boxes that do not depend on widgets: which keys they take,
// which column names and numbers each column box holds, and what leaving a box keeps.
namespace conversion {

// The column box a field of the set is, in the set's mode; nothing for the boxes that do not
// name a column there (the count in the first three modes, column 3 in CableLine, ...).
std::optional<ColumnField> columnFieldOf(ConversionMode mode, SetField field);

// Digits only, at least one.
bool isWholeNumber(std::string_view text);
// Its value; nothing when the text is no whole number or too large a one.
std::optional<int> wholeNumber(std::string_view text);

// ---- Keys --------------------------------------------------------------------------

// What a box takes as typed keys.
enum class KeyRule {
    ColumnKeys,  // digits and capital letters; another key draws the column-key message
    Digits,      // another key is dropped silently
    IndexDigits, // "1" to "5", others dropped silently
    Any,
};
KeyRule keyRule(ConversionMode mode, SetField field);
bool acceptsKey(KeyRule rule, char c);

// The most bytes a box holds; 0 for no limit.
int maxLength(SetField field);

// Column boxes (and the count box in WireAndPlate): digits and capital letters. Another key
// is dropped with "列指定は数字・英大文字のみ入力できます"; Backspace and Enter always pass.
bool isColumnKey(char c);
// Row boxes and the count box in the first three modes: digits, others dropped silently.
bool isDigitKey(char c);
// The occurrence index boxes: "1" to "5".
bool isIndexKey(char c);

// ---- Leaving a box -----------------------------------------------------------------

enum class LeaveOutcome {
    Keep,
    ClearAndStay,          // the box is emptied and keeps the focus
    ClearAndGoToRowStart,  // row end is emptied, the focus goes to row start
};

// A column box of the given kind.
LeaveOutcome leaveColumnBox(std::string_view text, ColumnField field);
// The count box in SingleColumn, ColumnSeries and CableLine: empty, or a whole number that
// does not begin with "0".
LeaveOutcome leaveCountBox(std::string_view text);
// Row start: a text beginning with "0" goes.
LeaveOutcome leaveRowStart(std::string_view text);
// Row end: not without a row start, and not below it.
LeaveOutcome leaveRowEnd(std::string_view rowStart, std::string_view rowEnd);

// ---- A whole set, as if typed --------------------------------------------------------

// Why the boxes could not hold a set's texts, for texts that arrive without typing (the
// command line): the first shown box, in the Enter order, that would have refused its text.
struct TypedRefusal {
    enum class Reason {
        ColumnKey,  // a key the column boxes refuse: "列指定は数字・英大文字のみ入力できます"
        Key,        // a key the box drops silently
        TooLong,    // longer than the box holds
        Cleared,    // the box would be emptied when left
    };
    SetField field = SetField::Column1;
    Reason reason = Reason::Key;
    friend bool operator==(const TypedRefusal&, const TypedRefusal&) = default;
};
std::optional<TypedRefusal> refusedAsTyped(const SettingsSet& set);

}  // namespace conversion
