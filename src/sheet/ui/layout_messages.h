/*
 * Message texts the layout dialog shows when it refuses input or a correction, plus the advice
 * shown before the device seal sheet's workbook is added. Each function returns a new QString
 * built from a literal, and lines are broken with \r\n.
 */
#pragma once

#include <QString>

// The texts of the layout dialog's refusals.
namespace sheet::ui::messages {

inline QString columnListRefused()
{
    // The example shows the accepted list form: ranges as first:last, joined by commas. The row
    // text below uses the same form.
    return QStringLiteral("設定列の指定に誤りがあります\r\n（例　A:F,G,I,K,M:P）");
}

inline QString rowListRefused()
{
    return QStringLiteral("設定行の指定に誤りがあります\r\n（例　1:15,17,19,21,23:30）");
}

inline QString columnWidthOutOfRange()
{
    // States the allowed width range in characters; the row text below states it in points.
    return QStringLiteral("列幅は0～255文字の範囲で指定してください");
}

inline QString rowHeightOutOfRange()
{
    return QStringLiteral("行高さは0～409ポイントの範囲で指定してください");
}

inline QString correctionRangeRefused()
{
    return QStringLiteral("補正列はA～Z、補正行は1～65536の数字で指定してください");
}

inline QString correctionTargetZero()
{
    return QStringLiteral("目標長さは0より大きい値で指定してください");
}

inline QString correctionPrintTooLong()
{
    // The refusal for a correction whose measured print is at least twice the target length.
    return QStringLiteral("印刷実測値が目標長さの2倍以上のため補正できません");
}

inline QString correctedSizeOutOfRange()
{
    return QStringLiteral("補正後の列幅・行高さが設定できる範囲（列幅0～255文字、"
                          "行高さ0～409ポイント）を超えるため補正できません");
}

}  // namespace sheet::ui::messages

namespace sheet::ui::messages {

// Shown before the device seal sheet's new workbook is added.
inline QString sealSheetAdvice()
{
    return QStringLiteral(
        "万一に備えての保存をお勧めします\r\n\r\n"
        "※注意 エクセル側の操作で一部使用できないものがあります\r\n\r\n"
        "・セル選択状態でBSキー・Deleteキーが使用できません（セル内の編集では使用できます）\r\n"
        " ＞Ctrl＋Deleteキーで使用できます\r\n\r\n"
        "・エクセルを閉じることが出来ません  ＞Velmora側で閉じてください\r\n\r\n"
        "・ファンクションキーF1～F12が使用できません");
}

}  // namespace sheet::ui::messages
