/*
 * Filters key and focus events of the panel's column box, row box and transfer button. Key presses
 * in the boxes go to columnKey or rowKey, which return true to swallow a key and false to pass it
 * on to the line edit. Focus changes repaint a box from the palette saved at construction. A real
 * focus-out parses the text, and when it does not parse, the box is emptied and takes the focus
 * back.
 */
#include "sheet/ui/transfer_boxes.h"

#include "platform/dialogs.h"
#include "sheet/transfer.h"
#include "sheet/ui/sheet_messages.h"
#include "sheet/ui/transfer_panel.h"
#include "text/ui/editing_colour.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace sheet::ui {
namespace {

bool isAltAlone(const QKeyEvent* key) { return key->key() == Qt::Key_Alt; }

bool isEnter(const QKeyEvent* key)
{
    // Return is the main keyboard's key and Enter the keypad's; both count.
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A key that types a character (not Backspace, Enter or a movement key).
bool typesCharacter(const QKeyEvent* key)
{
    const QString text = key->text();
    // Some keys put control characters into text(), such as Backspace's 0x08 or Enter's 0x0d, and
    // these lie below 0x20; Delete gives 0x7f, and movement keys give empty text.
    return !text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7f;
}

std::string latin1(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace

TransferBoxes::TransferBoxes(TransferPanel& panel, platform::Dialogs& dialogs,
                             std::function<void()> transfer)
    : QObject(&panel),
      panel_(panel),
      dialogs_(dialogs),
      transfer_(std::move(transfer)),
      normalPalette_(panel.columnBox()->palette())
{
    for (QLineEdit* box : {panel_.columnBox(), panel_.rowBox()}) {
        // Column names and row numbers are typed as they are, never through an input method.
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->installEventFilter(this);
    }
    panel_.transferButton()->installEventFilter(this);
}

bool TransferBoxes::eventFilter(QObject* watched, QEvent* event)
{
    auto* column = panel_.columnBox();
    auto* row = panel_.rowBox();
    // Only Left is taken on the button: it goes back to the row box with its text selected, so
    // typing replaces it.
    if (watched == panel_.transferButton()) {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Left) {
            row->setFocus(Qt::OtherFocusReason);
            row->selectAll();
            return true;
        }
        return false;
    }
    if (watched != column && watched != row)
        return false;
    auto* box = static_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        return box == column ? columnKey(key) : rowKey(key);
    }
    case QEvent::FocusIn:
        paint(box, true);
        return false;
    case QEvent::FocusOut: {
        paint(box, false);
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box or another window takes the focus for a while; the user has not
        // left the box.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        const std::string text = latin1(box->text());
        if (box == column)
            left(box, text.empty() || transferColumnFromBox(text).has_value());
        else
            left(box, text.empty() || transferRowFromBox(text).has_value());
        return false;
    }
    default:
        return false;
    }
}

bool TransferBoxes::columnKey(QKeyEvent* key)
{
    QLineEdit* column = panel_.columnBox();
    if (isAltAlone(key))
        return true;
    if (isEnter(key)
        || (key->key() == Qt::Key_Right && column->cursorPosition() == column->text().size()
            && !column->hasSelectedText())) {
        if (!column->text().isEmpty()) {
            panel_.rowBox()->setFocus(Qt::TabFocusReason);
            panel_.rowBox()->selectAll();
        }
        // Enter is always swallowed, and Right only when it moved the focus. With "AB" and the
        // cursor at 2, Right jumps to the row box; in an empty box it passes on to the line edit.
        return isEnter(key) || !column->text().isEmpty();
    }
    if (key->key() == Qt::Key_Backspace || !typesCharacter(key))
        return false;
    const QChar c = key->text().at(0);
    // Only ASCII characters are checked; one accepted here is passed on for the line edit to
    // insert.
    if (c.unicode() < 0x80 && isTransferColumnKey(static_cast<char>(c.unicode())))
        return false;
    dialogs_.inform(panel_.window(), messages::columnKeyRefused());
    return true;
}

bool TransferBoxes::rowKey(QKeyEvent* key)
{
    QLineEdit* row = panel_.rowBox();
    if (isAltAlone(key))
        return true;
    // Only the row box's text is checked here; the transfer command checks both boxes again.
    if (isEnter(key)) {
        if (!row->text().isEmpty())
            transfer_();
        return true;
    }
    if (key->key() == Qt::Key_Left && row->cursorPosition() == 0 && !row->hasSelectedText()) {
        panel_.columnBox()->setFocus(Qt::BacktabFocusReason);
        panel_.columnBox()->selectAll();
        return true;
    }
    if (key->key() == Qt::Key_Backspace || !typesCharacter(key))
        return false;
    const QChar c = key->text().at(0);
    // Unlike the column box, the row box swallows a refused character without a message.
    return !(c.unicode() < 0x80 && isTransferRowKey(static_cast<char>(c.unicode())));
}

void TransferBoxes::left(QLineEdit* box, bool valid)
{
    if (valid)
        return;
    box->clear();
    // Back into the box once the focus change that left it has finished.
    QTimer::singleShot(0, box, [box] { box->setFocus(Qt::OtherFocusReason); });
}

void TransferBoxes::paint(QLineEdit* box, bool focused)
{
    // Each paint starts from the saved palette, so a focus-out drops the editing colour entirely.
    QPalette p = normalPalette_;
    if (focused)
        p.setColor(QPalette::Base, text::ui::editingColour());
    box->setPalette(p);
}

}  // namespace sheet::ui
