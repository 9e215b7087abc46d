#pragma once

#include "conversion/field_rules.h"

#include <QValidator>

#include <functional>

namespace conversion::ui {

// What a settings-set box holds, however the text arrives (typed, pasted, dropped): the
// characters its key rule accepts, CP932 text only, no TAB or line end. Column boxes take
// small letters as capitals, as a column is always named in capitals. The rule follows the
// set's mode, hence the function.
class SetBoxValidator final : public QValidator {
    Q_OBJECT

public:
    SetBoxValidator(std::function<KeyRule()> rule, QObject* parent);

    State validate(QString& input, int& pos) const override;

    // The text a key rule lets through, or nothing when it refuses a character.
    static std::optional<QString> accepted(KeyRule rule, const QString& text);

private:
    std::function<KeyRule()> rule_;
};

}  // namespace conversion::ui
