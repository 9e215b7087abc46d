/*
 * Supplies the key menus of the two working windows as lists of captions and shortcuts handed to
 * KeyMenu. The order of each list must match the Item enum in the header, because bind and action
 * turn an item into its position in the list. Reordering, adding or removing an entry without
 * changing the enum the same way would send commands to the wrong entry.
 */
#include "app/ui/window_menu.h"

namespace app::ui {

// Fourteen entries, Esc, then F1, Shift+F1 and F2 through F12, in the same order as
// WindowMenu::Item from Undo to DeleteAll.
WindowMenu::WindowMenu(QWidget* window)
    : KeyMenu(window, {
                          {u"取消", QKeySequence(Qt::Key_Escape)},
                          {u"エクセル＜＞Velmora切替", QKeySequence(Qt::Key_F1)},
                          {u"ブルーモード切替", QKeySequence(Qt::SHIFT | Qt::Key_F1)},
                          {u"グリッド内編集", QKeySequence(Qt::Key_F2)},
                          {u"グリッド内多段改行・ナンバーリング", QKeySequence(Qt::Key_F3)},
                          {u"文字挿入モード", QKeySequence(Qt::Key_F4)},
                          {u"多段改行記号　　　｜", QKeySequence(Qt::Key_F5)},
                          {u"ナンバーリング記号　【】", QKeySequence(Qt::Key_F6)},
                          {u"ロック", QKeySequence(Qt::Key_F7)},
                          {u"CTK保存", QKeySequence(Qt::Key_F8)},
                          {u"転送", QKeySequence(Qt::Key_F9)},
                          {u"マーキング", QKeySequence(Qt::Key_F10)},
                          {u"クリア", QKeySequence(Qt::Key_F11)},
                          {u"全行削除", QKeySequence(Qt::Key_F12)},
                      })
{
}

// Here the mode switch on Shift+F1 comes last, matching BlueWindowMenu::Item; of the keys this
// menu shares with the orange one, only F9 carries a different command.
BlueWindowMenu::BlueWindowMenu(QWidget* window)
    : KeyMenu(window, {
                          {u"エクセル＜＞Velmora切替", QKeySequence(Qt::Key_F1)},
                          {u"CTK保存", QKeySequence(Qt::Key_F8)},
                          {u"CTK変換（新規）", QKeySequence(Qt::Key_F9)},
                          {u"マーキング", QKeySequence(Qt::Key_F10)},
                          {u"オレンジモード切替", QKeySequence(Qt::SHIFT | Qt::Key_F1)},
                      })
{
}

}  // namespace app::ui
