/*
 * Implements the rules of a settings set's boxes: which fields are column boxes in a mode, which
 * keys and how many bytes each box takes, and what leaving a box keeps. The key, length and leave
 * checks are separate functions that can run per keystroke or per focus change. refusedAsTyped
 * applies all three, in that order, to each shown box of a whole set in Enter order, for texts
 * that were never typed. columnFieldOf comes first in every leave check, so a field that is a
 * column box in the set's mode follows the column rule rather than its own.
 */
#include "conversion/field_rules.h"

#include <algorithm>
#include <charconv>

namespace conversion {

namespace {

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

// Column1 is a column box in every mode; Column2 only in ColumnSeries and CableLine; Column3 and
// Column4 only in ColumnSeries; Count and Numbering only in WireAndPlate, as the count and
// numbering columns. Row, index, target and replacement fields never are.
std::optional<ColumnField> columnFieldOf(ConversionMode mode, SetField field)
{
    switch (field) {
    case SetField::Column1:
        return ColumnField::Column;
    case SetField::Column2:
        if (mode == ConversionMode::ColumnSeries || mode == ConversionMode::CableLine)
            return ColumnField::Column;
        return std::nullopt;
    case SetField::Column3:
    case SetField::Column4:
        if (mode == ConversionMode::ColumnSeries)
            return ColumnField::Column;
        return std::nullopt;
    case SetField::Count:
        if (mode == ConversionMode::WireAndPlate)
            return ColumnField::CountColumn;
        return std::nullopt;
    case SetField::Numbering:
        if (mode == ConversionMode::WireAndPlate)
            return ColumnField::NumberingColumn;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

bool isWholeNumber(std::string_view text)
{
    // The empty text is no whole number, so an empty box never yields a value. Signs, spaces and
    // any non-ASCII byte fail the check.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> wholeNumber(std::string_view text)
{
    if (!isWholeNumber(text))
        return std::nullopt;
    int value = 0;
    // The digits have already passed, so the one failure left is a value beyond int: "99999999999"
    // gives result_out_of_range and nothing.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

KeyRule keyRule(ConversionMode mode, SetField field)
{
    switch (field) {
    case SetField::Column1:
    case SetField::Column2:
    case SetField::Column4:
    case SetField::Numbering:
        return KeyRule::ColumnKeys;
    case SetField::Column3:
        // In CableLine, Column3 is no column box (columnFieldOf gives nothing), so it takes any
        // key.
        return mode == ConversionMode::CableLine ? KeyRule::Any : KeyRule::ColumnKeys;
    case SetField::RowStart:
    case SetField::RowEnd:
        return KeyRule::Digits;
    case SetField::Count:
        // In WireAndPlate the count box names a column and takes column keys; in the other modes
        // it holds a number and takes digits.
        return mode == ConversionMode::WireAndPlate ? KeyRule::ColumnKeys : KeyRule::Digits;
    case SetField::FirstIndex:
    case SetField::SecondIndex:
        return KeyRule::IndexDigits;
    case SetField::FirstTarget:
    case SetField::FirstReplacement:
    case SetField::SecondTarget:
    case SetField::SecondReplacement:
        return KeyRule::Any;
    }
    // Reached only by a value outside the listed enumerators; such a field takes any key.
    return KeyRule::Any;
}

bool acceptsKey(KeyRule rule, char c)
{
    switch (rule) {
    case KeyRule::ColumnKeys:
        return isColumnKey(c);
    case KeyRule::Digits:
        return isDigitKey(c);
    case KeyRule::IndexDigits:
        return isIndexKey(c);
    case KeyRule::Any:
        return true;
    }
    return true;
}

int maxLength(SetField field)
{
    switch (field) {
    case SetField::Column1:
    case SetField::Column2:
    case SetField::Column4:
    case SetField::Count:
    case SetField::Numbering:
        return 3;
    case SetField::RowStart:
    case SetField::RowEnd:
        return 4;
    case SetField::FirstIndex:
    case SetField::SecondIndex:
        return 1;
    // Column3 and the target and replacement boxes fall here and have no length limit.
    default:
        return 0;
    }
}

// Only capital letters count, so "f" is refused while "F" and "12" pass.
bool isColumnKey(char c) { return isDigitKey(c) || isCapital(c); }
bool isDigitKey(char c) { return c >= '0' && c <= '9'; }
// "0" is refused, so an index box holds 1 to 5 only.
bool isIndexKey(char c) { return c >= '1' && c <= '5'; }

LeaveOutcome leaveColumnBox(std::string_view text, ColumnField field)
{
    // ColumnSpec::keptIn decides for the given kind of column box; whatever it rejects is emptied
    // and keeps the focus.
    return ColumnSpec{text}.keptIn(field) ? LeaveOutcome::Keep : LeaveOutcome::ClearAndStay;
}

LeaveOutcome leaveCountBox(std::string_view text)
{
    if (text.empty())
        return LeaveOutcome::Keep;
    // "0" and "012" are emptied, and so is any text with a non-digit; "12" stays.
    if (!isWholeNumber(text) || text.front() == '0')
        return LeaveOutcome::ClearAndStay;
    return LeaveOutcome::Keep;
}

LeaveOutcome leaveRowStart(std::string_view text)
{
    // Only the leading zero is checked here; the key rule already keeps the box to digits. Empty
    // stays.
    return !text.empty() && text.front() == '0' ? LeaveOutcome::ClearAndStay : LeaveOutcome::Keep;
}

LeaveOutcome leaveRowEnd(std::string_view rowStart, std::string_view rowEnd)
{
    if (rowEnd.empty())
        return LeaveOutcome::Keep;
    // A row end typed while row start is empty is emptied, and the focus moves to row start.
    if (rowStart.empty())
        return LeaveOutcome::ClearAndGoToRowStart;
    const auto start = wholeNumber(rowStart);
    const auto end = wholeNumber(rowEnd);
    // With row start "5", "20" stays and "3" is emptied. When either text fails to parse, for
    // being too large, the end is kept.
    if (start && end && *end < *start)
        return LeaveOutcome::ClearAndStay;
    return LeaveOutcome::Keep;
}

namespace {

// Leaving a box, as the window would judge it. The column check runs first, so Count in
// WireAndPlate goes through leaveColumnBox, never leaveCountBox.
LeaveOutcome leaving(const SettingsSet& set, SetField field)
{
    const std::string& text = fieldText(set, field);
    if (const auto column = columnFieldOf(set.mode, field))
        return leaveColumnBox(text, *column);
    switch (field) {
    case SetField::Count:
        return leaveCountBox(text);
    case SetField::RowStart:
        return leaveRowStart(text);
    case SetField::RowEnd:
        return leaveRowEnd(set.rowStart, text);
    default:
        return LeaveOutcome::Keep;
    }
}

}  // namespace

std::optional<TypedRefusal> refusedAsTyped(const SettingsSet& set)
{
    using Reason = TypedRefusal::Reason;
    for (SetField field : {SetField::Column1, SetField::Column2, SetField::Column3,
                           SetField::Column4, SetField::RowStart, SetField::RowEnd,
                           SetField::Count, SetField::Numbering, SetField::FirstTarget,
                           SetField::FirstIndex, SetField::FirstReplacement,
                           SetField::SecondTarget, SetField::SecondIndex,
                           SetField::SecondReplacement}) {
        // Hidden boxes are skipped, whatever their texts hold.
        if (!fieldShown(set, field))
            continue;
        const std::string& text = fieldText(set, field);
        const KeyRule rule = keyRule(set.mode, field);
        // Each byte is checked on its own, so a multi-byte character fails the column and digit
        // rules on its first byte. Only a ColumnKeys refusal reports ColumnKey; the others report
        // Key.
        for (char c : text)
            if (!acceptsKey(rule, c))
                return TypedRefusal{field, rule == KeyRule::ColumnKeys ? Reason::ColumnKey
                                                                       : Reason::Key};
        const int limit = maxLength(field);
        // The limit counts bytes, not characters.
        if (limit > 0 && text.size() > static_cast<size_t>(limit))
            return TypedRefusal{field, Reason::TooLong};
        // Keys and length are checked before the leave rule, so Cleared means the text could be
        // typed but would be emptied on leaving, e.g. row start "0".
        if (leaving(set, field) != LeaveOutcome::Keep)
            return TypedRefusal{field, Reason::Cleared};
    }
    return std::nullopt;
}

}  // namespace conversion
