/*
 * Shows the marking list as a table view over MarkingListModel, with CellDelegate for in-cell
 * editing, and maps between the view's 0-based model indexes and the list's 1-based rows and
 * columns. Changes to the list are settled in a queued call and also after each paint. settle
 * copies the list's full-width and numbering state into the document, signals a change in
 * full-width mode, and hands the history any snapshot it asked for. Presses on cells and on both
 * headers stop the row-cursor timer and report through mousePressed and selectionTextChanged. A
 * row number dragged to a new place moves the list's row, and the header section goes back to
 * where it was.
 */
#include "marking_list/ui/marking_grid.h"

#include "marking_list/ui/cell_delegate.h"
#include "marking_list/ui/marking_list_model.h"
#include "platform/qt/event_filters.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace marking_list::ui {

namespace {
// The colour of the fixed header areas while string-insert mode is on.
const QColor kInsertModeFixed(128, 255, 128);
}

MarkingGrid::MarkingGrid(ListDocument& document, QWidget* parent)
    : QTableView(parent),
      document_(document),
      model_(new MarkingListModel(document.list, this)),
      delegate_(new CellDelegate(document, this))
{
    setModel(model_);
    setItemDelegate(delegate_);
    setAccessibleName(QStringLiteral("マーキングデータ"));
    QFont gridFont(QStringLiteral("ＭＳ Ｐゴシック"));
    gridFont.setPixelSize(15);
    setFont(gridFont);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::ClickFocus);  // out of the Tab order
    setCornerButtonEnabled(false);

    QHeaderView* rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed resize mode and a minimum equal to the default keep every row at kRowHeight.
    rows->setDefaultSectionSize(kRowHeight);
    rows->setMinimumSectionSize(kRowHeight);
    rows->setFixedWidth(kRowNumberWidth);
    rows->setDefaultAlignment(Qt::AlignCenter);
    rows->setSectionsMovable(true);   // moving a row by its number
    rows->setSectionsClickable(false);  // selection on the numbers is ours
    // Presses and releases on the row numbers reach eventFilter before the header handles them.
    rows->viewport()->installEventFilter(this);
    connect(rows, &QHeaderView::sectionMoved, this, &MarkingGrid::onRowDragged);

    QHeaderView* columns = horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setSectionsClickable(false);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setFixedHeight(kRowHeight + 2);
    // The column headers' presses and releases are diverted the same way.
    columns->viewport()->installEventFilter(this);

    // A model reset re-applies the column widths for the list's current layout.
    connect(model_, &MarkingListModel::modelReset, this, &MarkingGrid::applyLayout);
    // Each list change asks for one queued settle.
    connect(model_, &MarkingListModel::listChanged, this, &MarkingGrid::scheduleSettle);
    // The history is told when a cell edit begins and when it is committed. Only commits made in
    // edit mode count as an undo step and reach undoPointKept.
    connect(delegate_, &CellDelegate::editStarted, this, [this] { document_.history.inGridEditBegins(); });
    connect(delegate_, &CellDelegate::editCommitted, this, [this] {
        // Marks placed in the marker modes are not undone step by step.
        const bool undoable = document_.gridMode == GridMode::Edit;
        document_.history.inGridEditDone(undoable);
        if (undoable)
            Q_EMIT undoPointKept();
    });

    // On each tick the timer puts the selection on column 1 of the next free row; any press on the
    // grid or its headers stops it.
    rowCursorTimer_.setInterval(kTimerInterval);
    connect(&rowCursorTimer_, &QTimer::timeout, this, &MarkingGrid::rowCursorTick);

    // Initial widths, header colour and edit triggers come from the document's current state.
    applyLayout();
    refreshFixedColour();
    refreshEditTriggers();
}

MarkingGrid::~MarkingGrid()
{
    // Runs while this object still filters its header viewports, before the QTableView base is
    // destroyed.
    platform::qt::removeEventFiltersOfTree(this);
}

QList<int> MarkingGrid::layoutWidths(CountBoxMode mode)
{
    // Pixel widths per column, left to right: one box gives 3 columns, three boxes 5, text 2. An
    // unlisted mode gives no widths and leaves the columns as they are.
    switch (mode) {
    case CountBoxMode::OneBox: return {205, 40, 97};
    case CountBoxMode::ThreeBox: return {160, 40, 40, 40, 60};
    case CountBoxMode::Text: return {205, 135};
    }
    return {};
}

void MarkingGrid::applyLayout()
{
    const QList<int> widths = layoutWidths(document_.list.layout());
    for (int c = 0; c < widths.size(); ++c)
        setColumnWidth(c, widths.at(c));
    scheduleSettle();
}

void MarkingGrid::scheduleSettle()
{
    // settlePending_ collapses several changes made in one event-loop turn into a single queued
    // settle. Because settle clears the flag first, a change made during settle queues another.
    if (settlePending_)
        return;
    settlePending_ = true;
    QMetaObject::invokeMethod(this, &MarkingGrid::settle, Qt::QueuedConnection);
}

void MarkingGrid::settle()
{
    settlePending_ = false;
    const MarkingList::FullWidthState fw = document_.list.examineFullWidth();
    // numberingPresent and fullWidthMode are written every time; the repaint and
    // fullWidthModeChanged come only when the state differs from what was last shown.
    document_.numberingPresent = fw.numberingPresent;
    document_.fullWidthMode = fw.fullWidth;
    if (fw.fullWidth != shownFullWidth_) {
        shownFullWidth_ = fw.fullWidth;
        viewport()->update();
        Q_EMIT fullWidthModeChanged(fw.fullWidth);
    }
    if (document_.history.snapshotRequested())
        document_.history.takeRequestedSnapshot(document_.list.snapshot(selectionTopRow()));
}

void MarkingGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // settle also runs after every paint, so the document's full-width state stays current even
    // without a queued call.
    settle();
}

int MarkingGrid::selectionTopRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // Rows come back 1-based. With nothing selected the current cell's row is used, or row 1 when
    // there is no current cell.
    if (selected.isEmpty())
        return currentIndex().isValid() ? currentIndex().row() + 1 : 1;
    int top = selected.constFirst().row();
    for (const QModelIndex& i : selected)
        top = std::min(top, i.row());
    return top + 1;
}

int MarkingGrid::selectionLeftColumn() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return 0;
    int left = selected.constFirst().column();
    for (const QModelIndex& i : selected)
        left = std::min(left, i.column());
    return left + 1;
}

bool MarkingGrid::selectionHoldsText() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return std::any_of(selected.begin(), selected.end(), [this](const QModelIndex& i) {
        // Model indexes are 0-based while the list's cell(column, row) is 1-based; one non-empty
        // cell is enough.
        return !document_.list.cell(i.column() + 1, i.row() + 1).empty();
    });
}

void MarkingGrid::selectRange(int firstColumn, int firstRow, int lastColumn, int lastRow)
{
    // Columns past the model's last are clamped, so a caller can ask for columns 1 to 3 on the
    // 2-column text layout: columnCount 2 gives maxColumn 1, and column 3 becomes index 1. Rows
    // are not clamped: an out-of-range row gives an invalid index and nothing changes.
    const int maxColumn = model_->columnCount() - 1;
    const QModelIndex from = model_->index(firstRow - 1, std::min(firstColumn - 1, maxColumn));
    const QModelIndex to = model_->index(lastRow - 1, std::min(lastColumn - 1, maxColumn));
    if (!from.isValid() || !to.isValid())
        return;
    // The current index moves to the first corner without selecting; then the range replaces the
    // whole selection.
    selectionModel()->setCurrentIndex(from, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
}

void MarkingGrid::selectCell(int column, int row)
{
    const QModelIndex cell = model_->index(row - 1, column - 1);
    // A cell outside the model is ignored.
    if (cell.isValid())
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
}

void MarkingGrid::scrollRows(int rows)
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() + rows);
}

int MarkingGrid::topVisibleRow() const
{
    // With per-item scrolling the scrollbar value is the 0-based top row, so value 0 reads as row
    // 1.
    return verticalScrollBar()->value() + 1;
}

void MarkingGrid::setTopVisibleRow(int row)
{
    verticalScrollBar()->setValue(row - 1);
}

void MarkingGrid::scrollAfterAppend(int oldNextFreeRow)
{
    const int newNextFreeRow = oldNextFreeRow + 1;
    const int top = topVisibleRow();
    // Example: oldNextFreeRow 20 gives a new free row of 21. With top 1, the test 1 + 12 = 13 < 21
    // holds, so the top becomes 8 and row 20 shows with 12 rows above it. When the new free row
    // lies above the top, as with 6 under top 10, the next check scrolls up to row 5.
    if (newNextFreeRow > 13 && top + 12 < newNextFreeRow && top < 986)
        setTopVisibleRow(oldNextFreeRow - 12);
    if (newNextFreeRow < topVisibleRow())
        setTopVisibleRow(newNextFreeRow - 1);
}

void MarkingGrid::refreshFixedColour()
{
    // The normal colour comes from the grid's own palette, so leaving insert mode restores it.
    const QColor fixed = document_.stringInsertMode ? kInsertModeFixed
                                                 : palette().color(QPalette::Button);
    // Both the Button and Window roles are set so each header is fully recoloured.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        QPalette p = header->palette();
        p.setColor(QPalette::Button, fixed);
        p.setColor(QPalette::Window, fixed);
        header->setPalette(p);
    }
}

void MarkingGrid::refreshEditTriggers()
{
    // Only edit mode lets a double-click or a key press start editing.
    setEditTriggers(document_.gridMode == GridMode::Edit
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
}

void MarkingGrid::rowCursorTick()
{
    // The row is capped at kRows, so on a full list the cursor stays on the last row. The
    // selection is reset only when it isn't exactly that one cell, so repeated ticks don't keep
    // changing it.
    const int row = std::min(document_.list.nextFreeRow(), MarkingList::kRows);
    const QModelIndex cell = model_->index(row - 1, 0);
    if (selectionModel()->currentIndex() != cell ||
        selectionModel()->selectedIndexes() != QModelIndexList{cell})
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
}

void MarkingGrid::mousePressEvent(QMouseEvent* event)
{
    rowCursorTimer_.stop();
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        // A right-click on an unselected cell selects just that cell. On an already selected cell
        // the selection stays, so the menu acts on all of it. The base handler never sees
        // right-clicks.
        if (at.isValid() && !selectionModel()->isSelected(at))
            selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
        event->accept();
    } else {
        QTableView::mousePressEvent(event);
    }
    // The signals follow the selection change, so listeners read the new selection.
    Q_EMIT mousePressed(event->button());
    Q_EMIT selectionTextChanged(selectionHoldsText());
}

void MarkingGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    Q_EMIT selectionTextChanged(selectionHoldsText());
}

void MarkingGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Alt) {  // swallowed in every state
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void MarkingGrid::contextMenuEvent(QContextMenuEvent* event)
{
    // The grid shows no menu of its own; the panel pops its GridMenu at this global position.
    Q_EMIT contextMenuWanted(event->globalPos());
    event->accept();
}

bool MarkingGrid::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    // Only presses and releases on the two header viewports are diverted; every other event goes
    // to the base filter.
    if (press || release) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == verticalHeader()->viewport())
            return rowNumberEvent(mouse);
        if (watched == horizontalHeader()->viewport())
            return headerEvent(mouse);
    }
    return QTableView::eventFilter(watched, event);
}

// Row numbers: a press selects columns 1 to 3 of the row (and may start dragging it); the
// release leaves just its column 1 selected.
bool MarkingGrid::rowNumberEvent(QMouseEvent* event)
{
    // logicalIndexAt gives -1 outside any section, so row is 0 there and both row checks fail.
    const int row = verticalHeader()->logicalIndexAt(event->position().toPoint()) + 1;
    if (event->type() == QEvent::MouseButtonPress) {
        rowCursorTimer_.stop();
        // selectRange clamps the columns on narrower layouts.
        if (row >= 1 && event->button() == Qt::LeftButton)
            selectRange(1, row, 3, row);
        Q_EMIT mousePressed(event->button());
        Q_EMIT selectionTextChanged(selectionHoldsText());
    } else if (row >= 1 && event->button() == Qt::LeftButton) {
        selectCell(1, row);
        Q_EMIT selectionTextChanged(selectionHoldsText());
    }
    return false;  // the header goes on with its own handling (dragging the number)
}

// Column headers: in edit mode and the line-break marker mode, a release selects the column
// over the rows of the list.
bool MarkingGrid::headerEvent(QMouseEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        rowCursorTimer_.stop();
        Q_EMIT mousePressed(event->button());
        // A press is only reported; the column is selected on release.
        return false;
    }
    const bool selectsColumn = document_.gridMode == GridMode::Edit ||
                               document_.gridMode == GridMode::LineBreakMarker;
    const int column = horizontalHeader()->logicalIndexAt(event->position().toPoint()) + 1;
    // Only filled rows are selected: with nextFreeRow 6, a release over column 2 selects column 2
    // of rows 1 to 5.
    if (selectsColumn && column >= 1 && !document_.list.isEmpty()) {
        selectRange(column, 1, column, document_.list.nextFreeRow() - 1);
        Q_EMIT selectionTextChanged(selectionHoldsText());
    }
    return false;
}

// The header has already moved the section; put it back and move the list's row instead, so
// the numbers keep reading 1 to 1000 from the top.
void MarkingGrid::onRowDragged(int, int oldVisual, int newVisual)
{
    // moveSection below emits sectionMoved again, and the flag stops that nested call.
    if (restoringSection_)
        return;
    restoringSection_ = true;
    verticalHeader()->moveSection(newVisual, oldVisual);
    restoringSection_ = false;

    // Visual positions are 0-based and list rows 1-based. After the move, the next free row is
    // recomputed, column 1 of the row's new place is selected, and the history gets a snapshot
    // with that row at the top.
    document_.list.moveRow(oldVisual + 1, newVisual + 1);
    document_.list.recomputeNextFreeRow();
    selectCell(1, newVisual + 1);
    document_.history.rowMoved(document_.list.snapshot(selectionTopRow()));
    // A moved row counts as an undo point, like a committed edit.
    Q_EMIT undoPointKept();
}

}  // namespace marking_list::ui
