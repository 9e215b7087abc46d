#pragma once

#include <QValidator>

namespace text {

// Refuses an edit (typed, pasted or committed by the input method) that would put a
// character CP932 cannot hold into the field: such text is refused where it is entered,
// never turned into "?" later. A pasted TAB becomes a blank and line ends are dropped, so no
// field or cell ever holds a separator of the program's files.
// The TAB-to-blank and line-end rule of every text field, for validators of their own.
void removeSeparators(QString& input, int& pos);

class Cp932Validator final : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};

}  // namespace text
