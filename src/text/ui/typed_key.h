#pragma once

#include <QKeyEvent>
#include <QString>

namespace text::ui {

// A key press that types a character (not a command or a control key): the program's boxes
// check such keys against their rules before the character goes in.
inline bool typesText(const QKeyEvent* key)
{
    const QString t = key->text();
    if (t.isEmpty())
        return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return t[0].isPrint() || t[0].unicode() >= 0x80;
}

}  // namespace text::ui
