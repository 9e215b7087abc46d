#include "text/ui/cp932_validator.h"

#include "text/ui/qt_text.h"

namespace text {

void removeSeparators(QString& input, int& pos)
{
    // A TAB or a line end in a field would split the cell and the line of every file the text
    // reaches. Copying two spreadsheet cells gives "A\tB\r\n": the TAB becomes a blank, the line
    // ends are dropped.
    for (qsizetype i = input.size(); i-- > 0;) {
        const QChar c = input.at(i);
        if (c == u'\t') {
            input[i] = u' ';
        } else if (c == u'\r' || c == u'\n') {
            input.remove(i, 1);
            if (i < pos)
                --pos;
        }
    }
}

QValidator::State Cp932Validator::validate(QString& input, int& pos) const
{
    removeSeparators(input, pos);
    return fromQString(input) ? Acceptable : Invalid;
}

}  // namespace text
