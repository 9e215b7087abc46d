#pragma once

#include <QKeySequence>
#include <QObject>

#include <functional>
#include <initializer_list>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace app::ui {

// A working window's background menu: each item has a key that acts wherever the focus is
// in the window. An item stands disabled, its key doing nothing, until its command is bound.
class KeyMenu : public QObject {
    Q_OBJECT
public:
    struct Entry {
        const char16_t* text;
        QKeySequence key;
    };

    KeyMenu(QWidget* window, std::initializer_list<Entry> entries);

    QMenu* menu() const { return menu_; }

protected:
    QAction* actionAt(int index) const { return actions_.at(static_cast<size_t>(index)); }
    void bindAt(int index, std::function<void()> command);

private:
    QMenu* menu_;
    std::vector<QAction*> actions_;
};

}  // namespace app::ui
