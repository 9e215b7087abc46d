/*
 * Checks a settings-set box's text against the key rule that the set's current mode gives, and
 * writes the accepted text back into the box.
 */
#include "conversion/ui/set_box_validator.h"

#include "text/ui/cp932_validator.h"
#include "text/ui/qt_text.h"

namespace conversion::ui {

SetBoxValidator::SetBoxValidator(std::function<KeyRule()> rule, QObject* parent)
    : QValidator(parent), rule_(std::move(rule))
{
}

std::optional<QString> SetBoxValidator::accepted(KeyRule rule, const QString& text)
{
    // The Any rule lets the whole text through when it converts to CP932.
    if (rule == KeyRule::Any)
        return text::fromQString(text) ? std::optional<QString>(text) : std::nullopt;
    QString out = text;
    for (QChar& ch : out) {
        // Only column keys raise small letters, before the check, so "ab" becomes "AB".
        if (rule == KeyRule::ColumnKeys && ch >= u'a' && ch <= u'z')
            ch = ch.toUpper();
        // Any character from 0x80 up refuses the whole text; the cast to char is only reached
        // below that.
        if (ch.unicode() >= 0x80 || !acceptsKey(rule, static_cast<char>(ch.unicode())))
            return std::nullopt;
    }
    return out;
}

QValidator::State SetBoxValidator::validate(QString& input, int& pos) const
{
    // Separators are removed first, with the cursor position following them, so pasted text
    // containing them can still pass.
    text::removeSeparators(input, pos);
    const auto kept = accepted(rule_(), input);
    // A refused text is Invalid, never Intermediate, so the box keeps its previous text.
    if (!kept)
        return Invalid;
    input = *kept;
    return Acceptable;
}

}  // namespace conversion::ui
