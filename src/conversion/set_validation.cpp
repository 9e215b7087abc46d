#include "conversion/set_validation.h"

#include "conversion/field_rules.h"

#include <array>
#include <charconv>

namespace conversion {

namespace {

constexpr int kHighestRow = 9999;

std::optional<int> wholeNumber(const std::string& text)
{
    if (!isWholeNumber(text))
        return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

SetCheck failed(SetCheckOutcome outcome, SetField field)
{
    SetCheck check;
    check.outcome = outcome;
    check.field = field;
    return check;
}

ResolvedPair resolvedPair(const ReplacementPair& pair)
{
    return {pair.target, pair.replacement, wholeNumber(pair.index)};
}

}  // namespace

SetCheck checkSet(const SettingsSet& set, bool blankForEmptyText)
{
    const ConversionMode mode = set.mode;

    for (SetField field : {SetField::Column1, SetField::Column2, SetField::RowStart,
                           SetField::RowEnd, SetField::Count}) {
        const bool required = field != SetField::Column2 || mode == ConversionMode::ColumnSeries;
        if (required && fieldText(set, field).empty())
            return failed(SetCheckOutcome::MissingInput, field);
    }
    if (set.replacementOn) {
        if (set.first.target.empty())
            return failed(SetCheckOutcome::MissingInput, SetField::FirstTarget);
        if (set.first.replacement.empty())
            return failed(SetCheckOutcome::MissingInput, SetField::FirstReplacement);
    }

    for (SetField field : {SetField::Column1, SetField::Column2, SetField::Column3,
                           SetField::Column4, SetField::Count, SetField::Numbering}) {
        const auto kind = columnFieldOf(mode, field);
        const std::string& text = fieldText(set, field);
        if (kind && !text.empty() && !columnSpecNumber(text, *kind))
            return failed(SetCheckOutcome::BadColumn, field);
    }

    const auto start = wholeNumber(set.rowStart);
    if (!start || *start < 1 || *start > kHighestRow)
        return failed(SetCheckOutcome::InvalidInput, SetField::RowStart);
    const auto end = wholeNumber(set.rowEnd);
    if (!end || *end < 1 || *end > kHighestRow)
        return failed(SetCheckOutcome::InvalidInput, SetField::RowEnd);
    if (mode != ConversionMode::WireAndPlate && !isWholeNumber(set.count))
        return failed(SetCheckOutcome::InvalidInput, SetField::Count);
    if (set.replacementOn) {
        if (!set.first.index.empty() && !wholeNumber(set.first.index))
            return failed(SetCheckOutcome::InvalidInput, SetField::FirstIndex);
        if (!set.second.index.empty() && !wholeNumber(set.second.index))
            return failed(SetCheckOutcome::InvalidInput, SetField::SecondIndex);
    }

    SetCheck check;
    SetPlan& plan = check.plan;
    plan.mode = mode;
    plan.rowStart = *start;
    plan.rowEnd = *end;
    plan.column1 = resolveColumn(set.column1);
    switch (mode) {
    case ConversionMode::SingleColumn:
        plan.count = set.count;
        break;
    case ConversionMode::ColumnSeries:
        plan.column2 = resolveColumn(set.column2);
        plan.column3 = resolveColumn(set.column3);
        plan.column4 = resolveColumn(set.column4);
        plan.count = set.count;
        break;
    case ConversionMode::CableLine:
        plan.column2 = resolveColumn(set.column2);
        plan.remarks = set.column3;
        plan.count = set.count;
        break;
    case ConversionMode::WireAndPlate:
        plan.countColumn = resolveColumn(set.count);
        plan.numberingColumn = resolveColumn(set.numbering);
        plan.blankForEmptyText = blankForEmptyText;
        break;
    }
    if (set.replacementOn) {
        Replacements replacements{resolvedPair(set.first), std::nullopt};
        if (!set.second.target.empty() && !set.second.replacement.empty())
            replacements.second = resolvedPair(set.second);
        plan.replacements = std::move(replacements);
    }
    return check;
}

}  // namespace conversion
