#include "conversion/field_rules.h"

#include <algorithm>
#include <charconv>

namespace conversion {

namespace {

constexpr int kHighestResolvable = 102;  // "CX"

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }

// The number of a digits-only text, or nothing when it does not fit.
std::optional<int> numberOf(std::string_view text)
{
    if (!isWholeNumber(text))
        return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "A".."Z", "AA".."BZ", "CA".."C?" as a column number; nothing for other texts.
std::optional<int> lettersNumber(std::string_view text)
{
    if (text.size() == 1 && isCapital(text[0]))
        return text[0] - 'A' + 1;
    if (text.size() == 2 && text[0] >= 'A' && text[0] <= 'C' && isCapital(text[1]))
        return (text[0] - 'A' + 1) * 26 + (text[1] - 'A' + 1);
    return std::nullopt;
}

}  // namespace

int highestColumn(ColumnField field)
{
    switch (field) {
    case ColumnField::Column:
        return 100;
    case ColumnField::CountColumn:
        return 101;
    case ColumnField::NumberingColumn:
        return 102;
    }
    return 100;
}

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
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> columnSpecNumber(std::string_view text, ColumnField field)
{
    const std::optional<int> number = isWholeNumber(text) ? numberOf(text) : lettersNumber(text);
    if (!number || *number < 1 || *number > highestColumn(field))
        return std::nullopt;
    return number;
}

bool isValidColumnSpec(std::string_view text, ColumnField field)
{
    return text.empty() || columnSpecNumber(text, field).has_value();
}

std::string resolveColumn(std::string_view text)
{
    if (lettersNumber(text))
        return std::string(text);
    const std::optional<int> number = numberOf(text);
    if (!number || *number < 1 || *number > kHighestResolvable)
        return {};
    const int n = *number;
    if (n <= 26)
        return std::string(1, static_cast<char>('A' + n - 1));
    const int first = (n - 1) / 26;  // 1: A?, 2: B?, 3: C?
    return {static_cast<char>('A' + first - 1), static_cast<char>('A' + (n - 1) % 26)};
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
        return mode == ConversionMode::CableLine ? KeyRule::Any : KeyRule::ColumnKeys;
    case SetField::RowStart:
    case SetField::RowEnd:
        return KeyRule::Digits;
    case SetField::Count:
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
    default:
        return 0;
    }
}

bool isColumnKey(char c) { return isDigitKey(c) || isCapital(c); }
bool isDigitKey(char c) { return c >= '0' && c <= '9'; }
bool isIndexKey(char c) { return c >= '1' && c <= '5'; }

LeaveOutcome leaveColumnBox(std::string_view text, ColumnField field)
{
    return isValidColumnSpec(text, field) ? LeaveOutcome::Keep : LeaveOutcome::ClearAndStay;
}

LeaveOutcome leaveCountBox(std::string_view text)
{
    if (text.empty())
        return LeaveOutcome::Keep;
    if (!isWholeNumber(text) || text.front() == '0')
        return LeaveOutcome::ClearAndStay;
    return LeaveOutcome::Keep;
}

LeaveOutcome leaveRowStart(std::string_view text)
{
    return !text.empty() && text.front() == '0' ? LeaveOutcome::ClearAndStay : LeaveOutcome::Keep;
}

LeaveOutcome leaveRowEnd(std::string_view rowStart, std::string_view rowEnd)
{
    if (rowEnd.empty())
        return LeaveOutcome::Keep;
    if (rowStart.empty())
        return LeaveOutcome::ClearAndGoToRowStart;
    const auto start = numberOf(rowStart);
    const auto end = numberOf(rowEnd);
    if (start && end && *end < *start)
        return LeaveOutcome::ClearAndStay;
    return LeaveOutcome::Keep;
}

namespace {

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
        if (!fieldShown(set, field))
            continue;
        const std::string& text = fieldText(set, field);
        const KeyRule rule = keyRule(set.mode, field);
        for (char c : text)
            if (!acceptsKey(rule, c))
                return TypedRefusal{field, rule == KeyRule::ColumnKeys ? Reason::ColumnKey
                                                                       : Reason::Key};
        const int limit = maxLength(field);
        if (limit > 0 && text.size() > static_cast<size_t>(limit))
            return TypedRefusal{field, Reason::TooLong};
        if (leaving(set, field) != LeaveOutcome::Keep)
            return TypedRefusal{field, Reason::Cleared};
    }
    return std::nullopt;
}

}  // namespace conversion
