#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

QtClipboard::QtClipboard()
{
    // Any program's copy, this one's included, makes the next question go to the clipboard.
    changes_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                                [this] { hasText_.reset(); });
}

QtClipboard::~QtClipboard()
{
    QObject::disconnect(changes_);
}

bool QtClipboard::hasText() const
{
    if (!hasText_) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        hasText_ = data != nullptr && data->hasText();
    }
    return *hasText_;
}

QString QtClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

void QtClipboard::setText(const QString& text)
{
    hasText_.reset();
    QGuiApplication::clipboard()->setText(text);
}

void QtClipboard::clear()
{
    hasText_.reset();
    QGuiApplication::clipboard()->clear();
}

}  // namespace platform
