/*
 * Provides an editable combo box of destination table names that accepts only its listed items.
 * Choosing an item, or leaving the box, emits destinationChanged with the current text; leaving
 * with any other text empties the box and pulls the focus back.
 */
#include "ctk/ui/destination_box.h"

#include "ctk/table_selection.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace ctk::ui {

DestinationTableBox::DestinationTableBox(QWidget* parent) : QComboBox(parent)
{
    setAccessibleName(QStringLiteral("テーブルデータ転送先"));
    setEditable(true);
    lineEdit()->setAccessibleName(accessibleName());
    // Typed text is never added as an item, so the list stays the fixed destination items.
    setInsertPolicy(QComboBox::NoInsert);
    for (int n = 0; n < kDestinationItems; ++n)
        addItem(QString::fromLatin1(destinationItem(n)));
    setEditText(QStringLiteral("Table 0"));
    connect(this, &QComboBox::textActivated, this, &DestinationTableBox::destinationChanged);
}

void DestinationTableBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // Losing focus to another window or to the box's own drop-down is not a real leave, so the
    // text is not checked then.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    const QString text = currentText();
    if (!isDestinationItem(text.toStdString())) {
        setEditText(QString());
        // The focus is being given to another widget right now; take it back afterwards.
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    }
    Q_EMIT destinationChanged(currentText());
}

}  // namespace ctk::ui
