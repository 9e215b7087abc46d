#pragma once

#include "app/ui/key_menu.h"

namespace app::ui {

// The orange-mode window's background menu, its items in the order the user sees them.
class WindowMenu final : public KeyMenu {
    Q_OBJECT
public:
    enum class Item {
        Undo,           // "取消" (Esc)
        SwitchToSheet,  // "エクセル＜＞Velmora切替" (F1)
        BlueMode,       // "ブルーモード切替" (Shift+F1)
        GridEdit,       // "グリッド内編集" (F2)
        GridMarks,      // "グリッド内多段改行・ナンバーリング" (F3)
        StringInsert,   // "文字挿入モード" (F4)
        LineBreakMark,  // "多段改行記号　　　｜" (F5)
        NumberingMark,  // "ナンバーリング記号　【】" (F6)
        Lock,           // "ロック" (F7)
        CtkSave,        // "CTK保存" (F8)
        Transfer,       // "転送" (F9)
        Marking,        // "マーキング" (F10)
        Clear,          // "クリア" (F11)
        DeleteAll,      // "全行削除" (F12)
    };

    explicit WindowMenu(QWidget* window);

    QAction* action(Item item) const { return actionAt(static_cast<int>(item)); }
    void bind(Item item, std::function<void()> command)
    {
        bindAt(static_cast<int>(item), std::move(command));
    }
};

// The blue-mode window's background menu.
class BlueWindowMenu final : public KeyMenu {
    Q_OBJECT
public:
    enum class Item {
        SwitchToSheet,  // "エクセル＜＞Velmora切替" (F1)
        CtkSave,        // "CTK保存" (F8)
        ConvertNew,     // "CTK変換（新規）" (F9)
        Marking,        // "マーキング" (F10)
        OrangeMode,     // "オレンジモード切替" (Shift+F1)
    };

    explicit BlueWindowMenu(QWidget* window);

    QAction* action(Item item) const { return actionAt(static_cast<int>(item)); }
    void bind(Item item, std::function<void()> command)
    {
        bindAt(static_cast<int>(item), std::move(command));
    }
};

}  // namespace app::ui
