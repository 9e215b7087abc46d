#include "platform/qt/event_filters.h"

#include <QCoreApplication>
#include <QObject>

namespace platform::qt {

void removeEventFiltersOfTree(QObject* root)
{
    QList<QObject*> tree = root->findChildren<QObject*>();
    tree.prepend(root);
    QCoreApplication* app = QCoreApplication::instance();
    for (QObject* filter : tree) {
        if (app)
            app->removeEventFilter(filter);
        for (QObject* watched : tree)
            watched->removeEventFilter(filter);
    }
}

}  // namespace platform::qt
