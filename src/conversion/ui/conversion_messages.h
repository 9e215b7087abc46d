#pragma once

#include <QString>

// The fixed texts of the blue-mode window's settings sets and conversion commands.
namespace conversion::ui::messages {

inline QString columnKeyRefused() { return QStringLiteral("列指定は数字・英大文字のみ入力できます"); }
inline QString openSpreadsheetFirst() { return QStringLiteral("エクセルファイルを開いてください"); }
inline QString spreadsheetBusy()
{
    return QStringLiteral("エクセルが編集中です(またはエクセルシートがその他のウィンドウに隠れています)");
}
inline QString missingInput() { return QStringLiteral("未入力箇所があります"); }
inline QString invalidInput() { return QStringLiteral("入力が正しくありません"); }
inline QString limitReached() { return QStringLiteral("マーキングデータが1000個になりました"); }
// After a run that read every set; seven full-width blanks stand before the parenthesis.
inline QString finished(int rows)
{
    return QStringLiteral("終わりました(マーキングデータ合計") + QString::number(rows) +
           QStringLiteral("個)\r\n\r\n　　　　　　　(変換結果はオレンジモード)");
}

// Hints of the run buttons.
inline QString firstConversionHint()
{
    return QStringLiteral("エクセルの指定列行をCTKデータに変換します（１０００行（全角文字が含まれる場合は"
                          "１００行）まで変換できます ショートカット F9）");
}
inline QString newConversionHint()
{
    return QStringLiteral("前回変換したデータをクリアして新規に変換します（１０００行（全角文字が含まれる"
                          "場合は１００行）まで変換できます ショートカット F9）");
}
inline QString appendConversionHint()
{
    return QStringLiteral("前回変換したデータに追加変換します（１０００行（全角文字が含まれる場合は１００行）"
                          "まで変換できます）");
}
// The append button's hint as the pointer enters it: with hints on, and with hints off (then
// the button shows it on its own).
inline QString appendConversionHintOnEnter()
{
    return QStringLiteral("前回変換したデータに追加変換します（１０００行まで変換できます）");
}
inline QString convertedSoFar(int rows)
{
    return QStringLiteral("マーキングデータ合計") + QString::number(rows) + QStringLiteral("個変換済");
}

}  // namespace conversion::ui::messages
