#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

namespace testing_support {

// Types into the focused widget as a keyboard would; Japanese goes through key events that
// carry the text, one character at a time.
inline void typeIntoFocus(const QString& s)
{
    for (const QChar ch : s) {
        QWidget* target = QApplication::focusWidget();
        if (ch.unicode() < 0x80)
            QTest::keyClick(target, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
    }
}

}  // namespace testing_support
