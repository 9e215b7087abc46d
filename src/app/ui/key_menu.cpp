/*
 * Builds one disabled menu action per entry and also adds it to the window, so its key works
 * anywhere in the window; bindAt connects a command to an action and only then enables it.
 */
#include "app/ui/key_menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace app::ui {

KeyMenu::KeyMenu(QWidget* window, std::initializer_list<Entry> entries)
    : QObject(window), menu_(new QMenu(window))
{
    for (const Entry& entry : entries) {
        QAction* a = menu_->addAction(QString::fromUtf16(entry.text));
        a->setShortcut(entry.key);
        a->setShortcutContext(Qt::WindowShortcut);
        a->setEnabled(false);
        // Without this the shortcut would work only while the menu is open.
        window->addAction(a);
        actions_.push_back(a);
    }
}

void KeyMenu::bindAt(int index, std::function<void()> command)
{
    QAction* a = actionAt(index);
    connect(a, &QAction::triggered, this, [command = std::move(command)] { command(); });
    a->setEnabled(true);
}

}  // namespace app::ui
