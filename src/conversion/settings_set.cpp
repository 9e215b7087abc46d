/*
 * Gives access to a set's boxes by SetField and holds the rules that tie the boxes to the mode:
 * which boxes show, what happens to the count text when the mode changes, and what copying one set
 * into another carries over. changeMode is where the count rule runs. copySettings goes through
 * changeMode and then overwrites the count with the source's text.
 */
#include "conversion/settings_set.h"

#include "conversion/field_rules.h"

namespace conversion {

const std::string& fieldText(const SettingsSet& set, SetField field)
{
    switch (field) {
    case SetField::Column1: return set.column1;
    case SetField::Column2: return set.column2;
    case SetField::Column3: return set.column3;
    case SetField::Column4: return set.column4;
    case SetField::RowStart: return set.rowStart;
    case SetField::RowEnd: return set.rowEnd;
    case SetField::Count: return set.count;
    case SetField::Numbering: return set.numbering;
    case SetField::FirstTarget: return set.first.target;
    case SetField::FirstReplacement: return set.first.replacement;
    case SetField::SecondTarget: return set.second.target;
    case SetField::SecondReplacement: return set.second.replacement;
    case SetField::FirstIndex: return set.first.index;
    case SetField::SecondIndex: return set.second.index;
    }
    // Reached only for a value outside the enum. It falls back to column 1 so that a reference is
    // always returned.
    return set.column1;
}

bool fieldShown(const SettingsSet& set, SetField field)
{
    const ConversionMode mode = set.mode;
    switch (field) {
    case SetField::Column1:
    case SetField::RowStart:
    case SetField::RowEnd:
    case SetField::Count:
        return true;
    case SetField::Column2:
    case SetField::Column3:
        // In CableLine, Column3 is shown as the remarks box.
        return mode == ConversionMode::ColumnSeries || mode == ConversionMode::CableLine;
    case SetField::Column4:
        return mode == ConversionMode::ColumnSeries;
    case SetField::Numbering:
        return mode == ConversionMode::WireAndPlate;
    case SetField::FirstTarget:
    case SetField::FirstReplacement:
    case SetField::SecondTarget:
    case SetField::SecondReplacement:
    case SetField::FirstIndex:
    case SetField::SecondIndex:
        // The two occurrence index boxes follow the replacement switch like the texts do.
        return set.replacementOn;
    }
    return false;
}

std::string countAfterModeChange(ConversionMode mode, const std::string& count)
{
    // Example: moving to WireAndPlate empties a count of "3" and keeps "D"; moving to any other
    // mode keeps "3" and empties "D".
    const bool number = isWholeNumber(count);
    if (mode == ConversionMode::WireAndPlate)
        return number ? std::string() : count;
    return number ? count : std::string();
}

void changeMode(SettingsSet& set, ConversionMode mode)
{
    set.mode = mode;
    set.count = countAfterModeChange(mode, set.count);
}

void copySettings(const SettingsSet& source, SettingsSet& target)
{
    // The count that changeMode leaves is replaced a few lines below by the source's count, so
    // only the mode change itself takes effect here.
    if (target.mode != source.mode)
        changeMode(target, source.mode);
    target.column1 = source.column1;
    target.column2 = source.column2;
    target.column3 = source.column3;
    target.column4 = source.column4;
    target.rowStart = source.rowStart;
    target.rowEnd = source.rowEnd;
    target.count = source.count;
    target.numbering = source.numbering;
    target.replacementOn = source.replacementOn;
    if (source.replacementOn) {
        target.first.target = source.first.target;
        target.first.index = source.first.index;
    }
}

}  // namespace conversion
