#pragma once

#include "app/version.h"

#include <QString>

// The application shell's fixed texts.
namespace app::ui::messages {

inline QString alreadyRunning()
{
    return QStringLiteral("すでに起動されています。");
}

inline QString screenTooLow()
{
    return QStringLiteral("Velmoraは画面の解像度が縦方向で768ピクセルに最適化されています\r\n\r\n"
                          "(画面の解像度を変更してください)");
}

inline QString confirmQuit()
{
    return QStringLiteral("Velmoraを終了しますか？");
}

inline QString closeSettingsFirst()
{
    return QStringLiteral("設定を閉じてください");
}

// A settings file that could not be written as the program closes: the user decides whether
// to quit anyway. `failure` names the file and the reason.
inline QString quitWithoutSettings(const QString& failure)
{
    return failure + QStringLiteral("\r\n\r\n保存せずに終了しますか？");
}

inline QString settingsNotCreated(const QString& path, const QString& reason)
{
    return QStringLiteral("設定ファイルを作成できませんでした。\r\n%1\r\n（%2）\r\n\r\n"
                          "登録した内容は終了時に保存されません。")
        .arg(path, reason);
}

// A settings file that exists but could not be read: the program runs on an empty image and
// leaves the file as it is.
inline QString settingsNotRead(const QString& path, const QString& reason)
{
    return QStringLiteral("設定ファイルを読み込めませんでした。\r\n%1\r\n（%2）\r\n\r\n"
                          "空の設定で起動します。このファイルはそのまま残します。")
        .arg(path, reason);
}


// The spreadsheet could not be linked while the window was being shown.
inline QString spreadsheetShowFailed()
{
    return QStringLiteral("エラーが発生しました。\r\n\r\nエクセルを閉じ、Velmoraを再起動してください。");
}

// Alt+F4 in the blue-mode window.
inline QString blueModeCannotClose()
{
    return QStringLiteral("ブルーモードでは閉じることができません\r\n\r\nオレンジモードで閉じてください");
}

// Switching to blue mode with rows in the list (1BOX and 3BOX).
inline QString blueModeOverwritesList()
{
    return QStringLiteral("ブルーモードの変換結果がグリッドに表示されます\r\n（現在のグリッド内のデータに上書きされます）\r\nよろしいですか？");
}
inline QString blueModeDeletesList()
{
    return QStringLiteral("ブルーモードの変換結果がグリッドに表示されます\r\n（現在のグリッド内のデータが削除されます）\r\nよろしいですか？");
}

// A mode switch whose spreadsheet refused to maximise its window.
inline QString spreadsheetBusy()
{
    return QStringLiteral("エクセルが編集中です(またはエクセルシートがその他のウィンドウに隠れています)");
}

// "Velmora Ver" and the program's version.
inline QString windowCaption()
{
    return QStringLiteral("Velmora Ver") + QString::fromLatin1(app::kVersion);
}

}  // namespace app::ui::messages
