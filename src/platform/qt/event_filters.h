#pragma once

class QObject;

namespace platform::qt {

// A widget's destructor body runs before its children are destroyed, and their teardown still
// sends events (a focused box loses the focus, a shown one is hidden). An event filter that
// belongs to the widget or to one of its helpers would then run on a half-destroyed object.
// Called first in such a destructor: removes every object of the tree, the root included, from
// the event filters of every object of the tree and of the application.
void removeEventFiltersOfTree(QObject* root);

}  // namespace platform::qt
