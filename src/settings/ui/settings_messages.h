#pragma once

#include <QString>

namespace settings::ui::messages {

// The settings file could not be written.
inline QString settingsNotSaved(const QString& path, const QString& reason)
{
    return QStringLiteral("設定ファイルを保存できませんでした。\r\n%1\r\n（%2）").arg(path, reason);
}

// Before the image would replace a file that could not be read at start-up.
inline QString replaceUnreadSettings(const QString& path, const QString& reason)
{
    return QStringLiteral("起動時に読み込めなかった設定ファイルがあります。\r\n%1\r\n（%2）"
                          "\r\n\r\nこのファイルを今の設定で置き換えますか？")
        .arg(path, reason);
}

}  // namespace settings::ui::messages
