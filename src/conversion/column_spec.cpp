/*
 * Reads what was typed into a column box as a column number, within the reach of that box's kind,
 * and writes a column as letters. number and letters both accept either a decimal text or the
 * letters lettersNumber reads.
 */
#include "conversion/column_spec.h"

#include "conversion/field_rules.h"

namespace conversion {

namespace {

constexpr int kHighestResolvable = 102;  // "CX"

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }

// "A".."Z", "AA".."BZ", "CA".."C?" as a column number; nothing for other texts.
std::optional<int> lettersNumber(std::string_view text)
{
    if (text.size() == 1 && isCapital(text[0]))
        return text[0] - 'A' + 1;
    // Two letters give the first letter's place times 26 plus the second's: "AB" is 1*26+2 = 28
    // and "CX" is 3*26+24 = 102, while "CZ" gives 104, which number refuses in every box.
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
    // A value outside the three enumerators falls back to the plain column box's limit.
    return 100;
}

std::optional<int> ColumnSpec::number(ColumnField field) const
{
    std::optional<int> column = wholeNumber(text);
    if (!column)
        column = lettersNumber(text);
    // The number is tried before the letters; "101" passes in the count box but is refused in a
    // column box, whose limit is 100.
    if (!column || *column < 1 || *column > highestColumn(field))
        return std::nullopt;
    return column;
}

bool ColumnSpec::keptIn(ColumnField field) const
{
    return text.empty() || number(field).has_value();
}

std::string ColumnSpec::letters() const
{
    // Letters are returned as typed, even when they lie past every box's reach, such as "CZ".
    if (lettersNumber(text))
        return std::string(text);
    const std::optional<int> column = wholeNumber(text);
    if (!column || *column < 1 || *column > kHighestResolvable)
        return {};
    const int n = *column;
    if (n <= 26)
        return std::string(1, static_cast<char>('A' + n - 1));
    const int first = (n - 1) / 26;  // 1: A?, 2: B?, 3: C?
    // For example, 28 gives first = 27/26 = 1, so 'A', and 27%26 = 1, so 'B', making "AB"; 102
    // gives 'C' and 101%26 = 23, so 'X'.
    return {static_cast<char>('A' + first - 1), static_cast<char>('A' + (n - 1) % 26)};
}

}  // namespace conversion
