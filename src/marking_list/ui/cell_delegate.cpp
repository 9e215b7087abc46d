/*
 * Draws and edits the list grid's cells for a Qt item view, reading the layout, grid mode and
 * full-width mode from the shared ListDocument on each call. createEditor builds a frameless line
 * edit tagged with its 1-based column and installs the delegate itself as that editor's event
 * filter. eventFilter uses the tag to drop typed characters and committed input-method text that
 * the column refuses. setModelData checks the whole text again before writing, since pasted text
 * never passes the key filter. It emits editCommitted only when the model accepts the change.
 */
#include "marking_list/ui/cell_delegate.h"

#include "marking_list/cell_input.h"
#include "text/ui/cp932_validator.h"
#include "text/ui/qt_text.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace marking_list::ui {

namespace {

// A dynamic property that marks a widget as one of this delegate's editors and holds its 1-based
// column.
const char* const kColumnProperty = "velmoraColumn";

bool typedTextAccepted(CountBoxMode mode, int column, const QString& typed)
{
    // Text that cannot be converted to bytes is refused, just like text the cell's rules refuse.
    const std::optional<std::string> bytes = text::fromQString(typed);
    return bytes && cellAccepts(mode, column, *bytes);
}

}  // namespace

QColor CellDelegate::background(bool fullWidthMode)
{
    // Cells of a list that holds full-width text are painted pale yellow instead of white.
    return fullWidthMode ? QColor(255, 255, 202) : QColor(Qt::white);
}

QColor CellDelegate::selectionColour()
{
    return {221, 244, 247};
}

CellDelegate::CellDelegate(ListDocument& document, QObject* parent)
    : QStyledItemDelegate(parent), document_(document)
{
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    // A cell that only has focus is painted like a selected one.
    const bool marked = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    painter->save();
    painter->fillRect(option.rect, marked ? selectionColour() : background(document_.fullWidthMode));
    painter->setClipRect(option.rect);
    painter->setFont(option.font);
    painter->setPen(Qt::black);
    const QString text = index.data(Qt::DisplayRole).toString();
    // One line from 2 pixels right of and below the corner; no mnemonic, so "&" shows as is.
    painter->drawText(option.rect.adjusted(2, 2, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setValidator(new text::Cp932Validator(editor));
    // Model columns count from 0 and the list's columns from 1, so every check and property uses
    // index.column() + 1.
    const int column = index.column() + 1;
    editor->setProperty(kColumnProperty, column);
    const CountBoxMode mode = document_.list.layout();
    const bool markerMode = document_.gridMode == GridMode::LineBreakMarker ||
                            document_.gridMode == GridMode::NumberingMarker;
    // Free input (an input method for Japanese) only where any text is taken.
    const bool freeText = acceptedCharacters(mode, column).empty() && !(markerMode && column <= 3);
    editor->setAttribute(Qt::WA_InputMethodEnabled, freeText);
    // The delegate filters its own editors. The const_cast is needed because createEditor is a
    // const override.
    editor->installEventFilter(const_cast<CellDelegate*>(this));
    if (document_.gridMode == GridMode::Edit)
        Q_EMIT editStarted();
    return editor;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(index.data(Qt::EditRole).toString());
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (line == nullptr)
        return;
    const QString value = line->text();
    // An unchanged text is not written back, so no editCommitted follows a plain open and close of
    // the editor.
    if (value == index.data(Qt::EditRole).toString())
        return;
    // Pasted text passes no key filter: refuse it whole when the cell does not take it.
    if (!typedTextAccepted(document_.list.layout(), index.column() + 1, value))
        return;
    if (model->setData(index, value, Qt::EditRole))
        Q_EMIT editCommitted();
}

void CellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

bool CellDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // An object without the column property is not one of these editors, so its events get only
    // the default handling.
    const QVariant column = watched->property(kColumnProperty);
    if (!column.isValid())
        return QStyledItemDelegate::eventFilter(watched, event);
    const CountBoxMode mode = document_.list.layout();
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Keys held with Ctrl or Meta are treated as shortcuts and never dropped. Neither are keys
        // with no printable text, such as Backspace.
        const bool control = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
        const bool character = !typed.isEmpty() && typed.at(0).isPrint() && !control;
        if (character && !typedTextAccepted(mode, column.toInt(), typed))
            return true;  // dropped
    } else if (event->type() == QEvent::InputMethod) {
        auto* im = static_cast<QInputMethodEvent*>(event);
        if (!im->commitString().isEmpty() &&
            !typedTextAccepted(mode, column.toInt(), im->commitString())) {
            // Keep the composition going, drop only the text CP932 or the cell refuses.
            QInputMethodEvent without(im->preeditString(), im->attributes());
            QCoreApplication::sendEvent(watched, &without);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

}  // namespace marking_list::ui
