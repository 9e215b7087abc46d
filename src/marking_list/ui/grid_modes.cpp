/*
 * Drives the grid's modes. startMode and switchOff set document_.gridMode, then applyLook redraws
 * the header, fixed colour, pointer and panels, and setEditing picks the edit triggers. A filter
 * on the grid viewport turns left presses in column 1 into marker clicks (markerPress). A filter
 * on each in-place QLineEdit sends numbering-mode keys to numberingKey and numberingEnter, which
 * walk step_ through Count and EndValue across the marked row. The single-shot markerTimer_ clears
 * clickInProgress_ after each click, and further presses are swallowed until it fires. Application
 * focus changes end modes through generatorFocused and gridFocusLost, and undoStateChanged
 * refreshes every undo control from document_.history.
 */
#include "marking_list/ui/grid_modes.h"

#include "marking_list/cell_input.h"
#include "marking_list/grid_mode_rules.h"
#include "marking_list/list_undo.h"
#include "marking_list/marker_rules.h"
#include "marking_list/ui/grid_menu.h"
#include "marking_list/ui/line_break_panel.h"
#include "marking_list/ui/marking_grid.h"
#include "marking_list/ui/marking_list_model.h"
#include "marking_list/ui/mode_messages.h"
#include "platform/dialogs.h"
#include "text/full_width.h"
#include "text/ui/qt_text.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace marking_list::ui {

namespace {

using Item = GridMenu::Item;

// Dynamic property set on an editor once watchEditor has connected its textEdited guard, so a
// later watch of the same editor does not connect the guard a second time.
const char* const kWatchedProperty = "velmoraMarkerWatched";

// A set mode alone decides the header, and only with no mode does stringInsert choose between the
// two plain headers; the ThreeBox layout takes the shorter variant of each.
QString column1Header(GridMode mode, bool stringInsert, CountBoxMode layout)
{
    const bool threeBox = layout == CountBoxMode::ThreeBox;
    switch (mode) {
    case GridMode::Edit:
        return threeBox ? QStringLiteral("　　 編　集　モ　ー　ド") : QStringLiteral("　　　　　編　集　モ　ー　ド");
    case GridMode::LineBreakMarker:
        return threeBox ? QStringLiteral("   多段改行記号挿入") : QStringLiteral("　　多段改行記号挿入モード");
    case GridMode::NumberingMarker:
        return threeBox ? QStringLiteral("ナンバーリング記号挿入") : QStringLiteral(" ナンバーリング記号挿入モード");
    case GridMode::None:
        break;
    }
    if (stringInsert)
        return threeBox ? QStringLiteral("　  文字列挿入モード") : QStringLiteral("　　　  文字列挿入モード");
    return threeBox ? QStringLiteral("　   マーキングデータ") : QStringLiteral("　　　  マーキングデータ");
}

// Header colour per mode; GridMode::None yields nullopt, so applyLook leaves the header palettes
// as it finds them.
std::optional<QColor> fixedColour(GridMode mode)
{
    switch (mode) {
    case GridMode::Edit: return QColor(255, 255, 128);
    case GridMode::LineBreakMarker: return QColor(255, 128, 128);
    case GridMode::NumberingMarker: return QColor(155, 199, 242);
    case GridMode::None: break;
    }
    return std::nullopt;
}

bool markerMode(GridMode mode)
{
    return mode == GridMode::LineBreakMarker || mode == GridMode::NumberingMarker;
}

// An editor text that text::fromQString yields nothing for comes back as an empty string.
std::string cp932(const QLineEdit* editor)
{
    return text::fromQString(editor->text()).value_or(std::string());
}

}  // namespace

// Wires everything up. The single-shot timer drives markerTick, and the viewport filter catches
// marker clicks. A right-button press on the grid marks its context menu as open for the focus
// rules. The panels' OK and Undo buttons go to the operations of this class.
GridModes::GridModes(ListDocument& document, platform::Dialogs& dialogs, const Parts& parts, QObject* parent)
    : QObject(parent), document_(document), dialogs_(dialogs), parts_(parts)
{
    markerTimer_.setSingleShot(true);
    markerTimer_.setInterval(kMarkerInterval);
    connect(&markerTimer_, &QTimer::timeout, this, &GridModes::markerTick);

    parts_.grid->viewport()->installEventFilter(this);
    connect(parts_.grid, &MarkingGrid::mousePressed, this, [this](Qt::MouseButton button) {
        gridMenuOpen_ = button == Qt::RightButton;
    });
    connect(qApp, &QApplication::focusChanged, this, &GridModes::onFocusChanged);

    TextOperationsPanel* text = parts_.textPanel;
    // The text panel asks for the characters accepted in the selection's left column; a column
    // below 1 falls back to column 1's set.
    text->setCellCharacters([this] {
        const int column = parts_.grid->selectionLeftColumn();
        return QString::fromLatin1(acceptedCharacters(document_.list.layout(), column < 1 ? 1 : column));
    });
    connect(text, &TextOperationsPanel::okClicked, this, &GridModes::runTextOperation);
    connect(text, &TextOperationsPanel::undoClicked, this, &GridModes::panelUndo);
    connect(parts_.lineBreakPanel, &LineBreakPanel::okClicked, this, &GridModes::runBulkLineBreak);
    connect(parts_.lineBreakPanel, &LineBreakPanel::undoClicked, this, &GridModes::panelUndo);
    // The half-width button is optional; it is shown only while the document is in full-width mode
    // and then follows the grid's full-width changes.
    if (parts_.halfWidthButton) {
        parts_.halfWidthButton->setToolTip(QStringLiteral("グリッド内の全角文字を半角に変換します"));
        connect(parts_.halfWidthButton, &QPushButton::clicked, this, &GridModes::convertToHalfWidth);
        parts_.halfWidthButton->setVisible(document_.fullWidthMode);
        connect(parts_.grid, &MarkingGrid::fullWidthModeChanged, parts_.halfWidthButton, &QWidget::setVisible);
    }
    // One slot keeps the menu's Undo and Redo and both panels' Undo buttons in step with the
    // history, so every change of undo state must emit this signal.
    connect(this, &GridModes::undoStateChanged, this, [this] {
        const UndoHistory& history = document_.history;
        parts_.menu->setWanted(Item::Undo, history.undoEnabled());
        parts_.menu->setWanted(Item::Redo, history.redoEnabled());
        parts_.textPanel->setUndoEnabled(history.textPanelUndoEnabled());
        parts_.lineBreakPanel->setUndoEnabled(history.textPanelUndoEnabled());
    });
    // Applies the look of whatever mode the document already holds.
    applyLook();
}

GridModes::~GridModes() = default;

void GridModes::setBackToGenerator(std::function<void()> back)
{
    backToGenerator_ = std::move(back);
}

// ---- switching ------------------------------------------------------------------------

void GridModes::startMode(GridMode mode)
{
    MarkingGrid* grid = parts_.grid;
    // The row cursor stops and the grid takes the focus first; then an open editor is committed so
    // its text is in the list before the mode changes.
    grid->rowCursorTimer().stop();
    grid->setFocus(Qt::OtherFocusReason);
    gridMenuOpen_ = false;
    if (QLineEdit* editor = openEditor())
        commitEditor(editor);
    document_.gridMode = mode;
    // Forgetting the clicked cell's text keeps guardFullWidth from restoring a cell remembered in
    // an earlier mode.
    markerText_.reset();
    clearNumberingSteps();
    applyLook();
    // In Edit mode setEditing(false) still restores the grid's own triggers (see setEditing); in
    // the marker modes it closes them.
    setEditing(false);
    // Edit mode may re-offer the generator's undo; a marker mode tells the history that a marker
    // session begins, and the signal shows the new state.
    if (mode == GridMode::Edit) {
        enableUndoAfterGeneratorInput();
    } else {
        document_.history.markerModeBegins();
        Q_EMIT undoStateChanged();
    }
}

void GridModes::switchOff()
{
    // Commits no editor itself (startMode and endModes commit first), and restarts the row cursor
    // unless string insert mode is on.
    document_.gridMode = GridMode::None;
    markerText_.reset();
    clearNumberingSteps();
    applyLook();
    if (!document_.stringInsertMode)
        parts_.grid->rowCursorTimer().start();
    setEditing(false);
    // Edit is offered only with a non-empty list; both marker modes additionally need the list not
    // to be full-width and the layout not to be Text.
    parts_.menu->setWanted(Item::Edit, !document_.list.isEmpty());
    const bool marks =
        !document_.list.isEmpty() && !document_.fullWidthMode && document_.list.layout() != CountBoxMode::Text;
    parts_.menu->setWanted(Item::LineBreakMark, marks);
    parts_.menu->setWanted(Item::NumberingMark, marks);
}

void GridModes::endModes()
{
    // Commits an open editor, turns every mode off, then returns the focus through the generator
    // callback when one was set.
    if (QLineEdit* editor = openEditor())
        commitEditor(editor);
    switchOff();
    if (backToGenerator_)
        backToGenerator_();
}

void GridModes::enableUndoAfterGeneratorInput()
{
    if (document_.history.offerGeneratorUndo())
        Q_EMIT undoStateChanged();
}

void GridModes::pressF2()
{
    // The mode-key rules decide F2 from the mode, the menu's Edit item and whether the grid menu
    // is open; only StartEdit and EndModes are acted on here.
    ModeKeyContext c;
    c.mode = document_.gridMode;
    c.editItemEnabled = parts_.menu->isWanted(Item::Edit);
    c.gridMenuOpen = gridMenuOpen_;
    const ModeKeyOutcome outcome = marking_list::pressF2(c);
    if (outcome.action == ModeKeyAction::StartEdit)
        startMode(GridMode::Edit);
    else if (outcome.action == ModeKeyAction::EndModes)
        endModes();
}

void GridModes::pressF3()
{
    // F3 works the same way; a refused full-width list is reported before the action runs, and
    // StartEdit or Nothing leaves everything as it is.
    ModeKeyContext c;
    c.layout = document_.list.layout();
    c.mode = document_.gridMode;
    c.lineBreakItemEnabled = parts_.menu->isWanted(Item::LineBreakMark);
    c.numberingItemEnabled = parts_.menu->isWanted(Item::NumberingMark);
    c.listShown = !document_.list.isEmpty();
    c.gridMenuOpen = gridMenuOpen_;
    const ModeKeyOutcome outcome = marking_list::pressF3(c);
    if (outcome.fullWidthRefused)
        dialogs_.inform(parts_.grid->window(), messages::fullWidthInList());
    switch (outcome.action) {
    case ModeKeyAction::StartLineBreak: startMode(GridMode::LineBreakMarker); break;
    case ModeKeyAction::StartNumbering: startMode(GridMode::NumberingMarker); break;
    case ModeKeyAction::EndModes: endModes(); break;
    case ModeKeyAction::StartEdit:
    case ModeKeyAction::Nothing: break;
    }
}

void GridModes::generatorFocused()
{
    // Only Edit and the line-break marker mode end here; numbering mode is left alone. The list is
    // snapshotted from the selection's top row unless the grid's context menu was open.
    enableUndoAfterGeneratorInput();
    const GridMode mode = document_.gridMode;
    if (mode != GridMode::Edit && mode != GridMode::LineBreakMarker)
        return;
    if (!gridMenuOpen_)
        takeSnapshot(document_, parts_.grid->selectionTopRow());
    switchOff();
}

void GridModes::gridFocusLost()
{
    // Leaving the grid ends only numbering mode, and not while the grid's context menu holds the
    // focus.
    enableUndoAfterGeneratorInput();
    if (document_.gridMode != GridMode::NumberingMarker || gridMenuOpen_)
        return;
    takeSnapshot(document_, parts_.grid->selectionTopRow());
    switchOff();
}

bool GridModes::insideGrid(const QWidget* w) const
{
    return w != nullptr && (w == parts_.grid || parts_.grid->isAncestorOf(w));
}

void GridModes::onFocusChanged(QWidget* old, QWidget* now)
{
    // Called for every focus change in the application; a change that lands in another window is
    // ignored.
    if (now == nullptr || now->window() != parts_.grid->window())
        return;  // another window (a message box, the menu) or the program left
    // A grid editor gets the key filter and the full-width guard as soon as it takes the focus,
    // including editors opened by the grid's own edit triggers.
    if (auto* editor = qobject_cast<QLineEdit*>(now); editor && editor->parentWidget() == parts_.grid->viewport())
        watchEditor(editor);
    // Generator fields come first, so a move from the grid straight into the generator goes to
    // generatorFocused and not to gridFocusLost.
    if (parts_.generator && parts_.generator->isAncestorOf(now) && qobject_cast<QLineEdit*>(now))
        generatorFocused();
    else if (insideGrid(old) && !insideGrid(now))
        gridFocusLost();
}

void GridModes::applyLook()
{
    const GridMode mode = document_.gridMode;
    MarkingGrid* grid = parts_.grid;
    grid->listModel()->setColumn1Header(
        column1Header(mode, document_.stringInsertMode, document_.list.layout()));
    grid->refreshFixedColour();
    // Header palettes are changed only for a mode that has a fixed colour.
    if (const auto colour = fixedColour(mode)) {
        for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
            QPalette p = header->palette();
            p.setColor(QPalette::Button, *colour);
            p.setColor(QPalette::Window, *colour);
            header->setPalette(p);
        }
    }
    // The pointing-hand cursor marks the marker modes.
    if (markerMode(mode))
        grid->viewport()->setCursor(Qt::PointingHandCursor);
    else
        grid->viewport()->unsetCursor();
    // The text panel shows only in Edit mode and the line-break panel only in its marker mode; the
    // optional transfer panel shows with no mode or in numbering mode.
    parts_.textPanel->setVisible(mode == GridMode::Edit);
    parts_.lineBreakPanel->setVisible(mode == GridMode::LineBreakMarker);
    if (parts_.transferPanel)
        parts_.transferPanel->setVisible(mode == GridMode::None || mode == GridMode::NumberingMarker);
}

void GridModes::setEditing(bool on)
{
    // On lets double clicks and any key open the editor. Off restores the grid's own triggers in
    // Edit mode and allows no user trigger in any other mode.
    if (on)
        parts_.grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    else if (document_.gridMode == GridMode::Edit)
        parts_.grid->refreshEditTriggers();  // typing and double clicks open the editor
    else
        parts_.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// ---- marker clicks ------------------------------------------------------------------------

void GridModes::markerTick()
{
    // Timer tick: the next marker click is accepted again, and in Edit mode editing is switched
    // back on.
    clickInProgress_ = false;
    if (document_.gridMode == GridMode::Edit)
        setEditing(true);
}

QLineEdit* GridModes::openEditor() const
{
    // Finds the editor on the current cell through indexWidget, or nullptr when none is open.
    const QModelIndex current = parts_.grid->currentIndex();
    return current.isValid() ? qobject_cast<QLineEdit*>(parts_.grid->indexWidget(current)) : nullptr;
}

QLineEdit* GridModes::openEditor(int column, int row)
{
    MarkingGrid* grid = parts_.grid;
    const QModelIndex index = grid->listModel()->index(row - 1, column - 1);
    if (!index.isValid())
        return nullptr;
    grid->selectCell(column, row);
    grid->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(index));
    if (editor)
        watchEditor(editor);
    return editor;
}

void GridModes::commitEditor(QLineEdit* editor)
{
    // Emits the delegate's own signals as the view does: commitData first, so setModelData writes
    // the text, then closeEditor with NoHint so no other cell opens.
    QAbstractItemDelegate* delegate = parts_.grid->itemDelegate();
    Q_EMIT delegate->commitData(editor);
    Q_EMIT delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void GridModes::closeEditorUnchanged(QLineEdit* editor)
{
    // Closes without committing, so the list keeps its text; RevertModelCache drops any cached
    // edit.
    Q_EMIT parts_.grid->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

// Returns true when the press was a marker click (handled here, not by the grid).
bool GridModes::markerPress(const QPoint& at)
{
    MarkingGrid* grid = parts_.grid;
    const QModelIndex index = grid->indexAt(at);
    // A press outside column 1 is left to the grid but still restarts the timer.
    if (!index.isValid() || index.column() != 0) {
        markerTimer_.start();
        return false;
    }
    // A press while the previous click's timer is still running is swallowed.
    if (clickInProgress_)
        return true;
    clickInProgress_ = true;
    gridMenuOpen_ = false;
    document_.history.hideGeneratorUndo();
    Q_EMIT undoStateChanged();

    // Model rows are 0-based and list rows 1-based: a press on model row 3 works on list row 4.
    const int row = index.row() + 1;
    const std::string before = document_.list.cell(1, row);
    // markerText_ and markerRow_ let guardFullWidth put this cell back if full-width text is typed
    // into it.
    markerText_ = before;
    markerRow_ = row;

    // The editor opens on the cell and the click itself says where its caret stands.
    QLineEdit* editor = openEditor(1, row);
    // With no editor the press still counts as handled, and the timer is restarted.
    if (editor == nullptr) {
        markerTimer_.start();
        return true;
    }
    // The click point is mapped into the editor to give the caret, clamped at 0 when it lies
    // outside the text.
    const size_t caret = static_cast<size_t>(std::max(0, editor->cursorPositionAt(editor->mapFrom(grid->viewport(), at))));

    const bool numbering = document_.gridMode == GridMode::NumberingMarker;
    // The marker rules return the new text, the caret and whether editing goes on.
    const MarkerClick click = numbering ? clickNumbering(before, caret) : clickLineBreak(before, caret);
    editor->setText(text::toQString(click.text));
    editor->setCursorPosition(static_cast<int>(click.caret));

    // In numbering mode, a complete bracket pair commits column 1 at once and opens column 2 for
    // the count, at step Count.
    if (numbering) {
        markedRow_ = row;
        if (hasCompleteBracket(click.text)) {
            commitEditor(editor);
            step_ = NumberingStep::Count;
            setEditing(true);
            openEditor(2, row);
            markerTimer_.start();
            return true;
        }
    }
    // Any other click that does not keep editing commits the cell and closes editing.
    if (!click.keepEditing) {
        commitEditor(editor);
        setEditing(false);
    }
    // After the commit: a change of the row refreshes an open editor from the list.
    if (numbering && hasNoBracket(click.text))
        document_.list.setCell(numberingEndColumn(document_.list.layout()), row, std::string());
    markerTimer_.start();
    return true;
}

// ---- editors in the marker modes ---------------------------------------------------------

void GridModes::watchEditor(QLineEdit* editor)
{
    // Ahead of the delegate's own filter, so the numbering keys are decided here first.
    editor->removeEventFilter(this);
    editor->installEventFilter(this);
    // watchEditor runs on every focus change and on every openEditor, so the flag makes sure the
    // textEdited guard is connected only once per editor.
    if (editor->property(kWatchedProperty).toBool())
        return;
    editor->setProperty(kWatchedProperty, true);
    connect(editor, &QLineEdit::textEdited, this, [this, editor] { guardFullWidth(editor); });
}

void GridModes::guardFullWidth(QLineEdit* editor)
{
    // Acts only in marker modes. Text that converts and is not full width is kept. Text that does
    // not convert, or is full width, closes the editor unchanged, restores the remembered cell and
    // is reported.
    if (!markerMode(document_.gridMode))
        return;
    const std::optional<std::string> typed = text::fromQString(editor->text());
    if (typed && !text::isFullWidth(*typed))
        return;
    const int row = parts_.grid->currentIndex().row() + 1;
    closeEditorUnchanged(editor);
    setEditing(false);
    // The restore is limited to the row of the last marker click, so a remembered text never lands
    // in another row.
    if (markerText_ && markerRow_ == row)
        document_.list.setCell(1, row, *markerText_);
    dialogs_.inform(parts_.grid->window(), messages::fullWidthTyped());
}

void GridModes::clearNumberingSteps()
{
    step_ = NumberingStep::None;
}

bool GridModes::numberingKey(QLineEdit* editor, QKeyEvent* event)
{
    const int column = parts_.grid->currentIndex().column() + 1;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        numberingEnter(editor);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        clearNumberingSteps();
        setEditing(false);
        return false;
    case Qt::Key_Left:
        if (column == 2) {
            clearNumberingSteps();
            setEditing(false);
        }
        return false;
    default:
        break;
    }
    const QString typed = event->text();
    const bool control = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    // Keys without printable text, or with Control or Meta held, are passed on to the editor.
    if (typed.isEmpty() || !typed.at(0).isPrint() || control)
        return false;  // Backspace, arrows and the like
    // While a step runs, a count column accepts characters passing isDecimalDigit; every other
    // cell uses isHexDigit. Any character above 0x7F, or one failing its test, drops the whole
    // key.
    const bool count = step_ != NumberingStep::None && isCountColumn(document_.list.layout(), column);
    for (const QChar c : typed) {
        const char ch = c.toLatin1();
        if (c.unicode() > 0x7F || !(count ? isDecimalDigit(ch) : isHexDigit(ch)))
            return true;  // dropped
    }
    return false;
}

void GridModes::numberingEnter(QLineEdit* editor)
{
    const QModelIndex at = parts_.grid->currentIndex();
    const int column = at.column() + 1;
    const int row = at.row() + 1;
    const CountBoxMode layout = document_.list.layout();
    const int endColumn = numberingEndColumn(layout);
    // Column 1 closes a bracket only on the marked row, with no step running and no marker click's
    // timer pending.
    if (column == 1 && row == markedRow_ && step_ == NumberingStep::None && !clickInProgress_) {
        // When no bracket can be closed at the caret, the cell is only committed below.
        if (const auto closed = closeBracketAtCaret(cp932(editor), static_cast<size_t>(editor->cursorPosition()))) {
            editor->setText(text::toQString(*closed));
            commitEditor(editor);
            step_ = NumberingStep::Count;
            setEditing(true);
            openEditor(2, row);
            return;
        }
    } else if (step_ == NumberingStep::Count && row == markedRow_ && isCountColumn(layout, column)) {
        commitEditor(editor);
        step_ = NumberingStep::EndValue;
        setEditing(true);
        openEditor(endColumn, row);
        return;
    } else if (column == endColumn && row == markedRow_ && step_ != NumberingStep::None && !editor->text().isEmpty()) {
        commitEditor(editor);
        clearNumberingSteps();
        setEditing(false);
        return;
    }
    commitEditor(editor);
}

bool GridModes::eventFilter(QObject* watched, QEvent* event)
{
    const GridMode mode = document_.gridMode;
    // Viewport events matter only in marker modes, and among them only left presses and left
    // double clicks.
    if (watched == parts_.grid->viewport()) {
        if (!markerMode(mode))
            return false;
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                return false;
            if (event->type() == QEvent::MouseButtonDblClick) {
                const QModelIndex index = parts_.grid->indexAt(mouse->position().toPoint());
                return index.isValid() && index.column() == 0;  // the press already did the work
            }
            return markerPress(mouse->position().toPoint());
        }
        return false;
    }
    // A watched editor's key presses go to numberingKey only in numbering mode; in every other
    // mode they fall through to the delegate's filter.
    if (event->type() == QEvent::KeyPress && mode == GridMode::NumberingMarker) {
        if (auto* editor = qobject_cast<QLineEdit*>(watched))
            return numberingKey(editor, static_cast<QKeyEvent*>(event));
    }
    return false;
}

}  // namespace marking_list::ui
