/*
 * Checks a settings set in a fixed order and, once every check passes, translates it into the
 * SetPlan that the row builder reads. The first failure decides both the outcome and the box
 * reported, so an empty box is reported before a bad column, and a bad column before a bad number.
 * Column texts become letters through ColumnSpec and numeric texts pass through wholeNumber. The
 * mode decides which boxes feed which plan fields.
 */
#include "conversion/set_validation.h"

#include "conversion/field_rules.h"

namespace conversion {

namespace {

constexpr int kHighestRow = 9999;

SetCheck failed(SetCheckOutcome outcome, SetField field)
{
    SetCheck check;
    check.outcome = outcome;
    check.field = field;
    return check;
}

ResolvedPair resolvedPair(const ReplacementPair& pair)
{
    // A non-empty index has already passed wholeNumber by the time this runs, and the resolved
    // value feeds applyPair's choice of occurrence.
    return {pair.target, pair.replacement, wholeNumber(pair.index)};
}

}  // namespace

SetCheck checkSet(const SettingsSet& set, bool blankForEmptyText)
{
    const ConversionMode mode = set.mode;

    for (SetField field : {SetField::Column1, SetField::Column2, SetField::RowStart,
                           SetField::RowEnd, SetField::Count}) {
        // Column2 is required only in ColumnSeries. Count is required in every mode, and in
        // WireAndPlate it is the count column.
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
        // Empty boxes, and boxes for which columnFieldOf gives no kind in this mode, skip the
        // column check.
        const auto kind = columnFieldOf(mode, field);
        const std::string& text = fieldText(set, field);
        if (kind && !text.empty() && !ColumnSpec{text}.number(*kind))
            return failed(SetCheckOutcome::BadColumn, field);
    }

    const auto start = wholeNumber(set.rowStart);
    if (!start || *start < 1 || *start > kHighestRow)
        return failed(SetCheckOutcome::InvalidInput, SetField::RowStart);
    const auto end = wholeNumber(set.rowEnd);
    if (!end || *end < 1 || *end > kHighestRow)
        return failed(SetCheckOutcome::InvalidInput, SetField::RowEnd);
    // In WireAndPlate the count box names a column and was checked as one above, so the number
    // check is skipped there.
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
    plan.column1 = ColumnSpec{set.column1}.letters();
    switch (mode) {
    case ConversionMode::SingleColumn:
        plan.count = set.count;
        break;
    case ConversionMode::ColumnSeries:
        plan.column2 = ColumnSpec{set.column2}.letters();
        plan.column3 = ColumnSpec{set.column3}.letters();
        plan.column4 = ColumnSpec{set.column4}.letters();
        plan.count = set.count;
        break;
    case ConversionMode::CableLine:
        plan.column2 = ColumnSpec{set.column2}.letters();
        // CableLine's third box is free text and is copied as the remarks without being resolved
        // as a column.
        plan.remarks = set.column3;
        plan.count = set.count;
        break;
    case ConversionMode::WireAndPlate:
        plan.countColumn = ColumnSpec{set.count}.letters();
        plan.numberingColumn = ColumnSpec{set.numbering}.letters();
        plan.blankForEmptyText = blankForEmptyText;
        break;
    }
    if (set.replacementOn) {
        Replacements replacements{resolvedPair(set.first), std::nullopt};
        // The second pair joins only when both of its texts are filled. A half-filled second pair
        // is dropped without an error, while an incomplete first pair stops the run.
        if (!set.second.target.empty() && !set.second.replacement.empty())
            replacements.second = resolvedPair(set.second);
        plan.replacements = std::move(replacements);
    }
    return check;
}

}  // namespace conversion
