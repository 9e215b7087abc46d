#pragma once

#include "platform/clipboard.h"

#include <QMetaObject>

#include <optional>

namespace platform {

// The system clipboard through QClipboard (the X11 CLIPBOARD selection). Whether it holds
// text is asked ten times a second by the window's state refresh; on X11 each answer is a
// trip to the server (and to the program that owns the clipboard), so it is kept until the
// clipboard changes.
class QtClipboard final : public Clipboard {
public:
    QtClipboard();
    ~QtClipboard() override;
    QtClipboard(const QtClipboard&) = delete;
    QtClipboard& operator=(const QtClipboard&) = delete;

    bool hasText() const override;
    QString text() const override;
    void setText(const QString& text) override;
    void clear() override;

private:
    mutable std::optional<bool> hasText_;
    QMetaObject::Connection changes_;
};

}  // namespace platform
