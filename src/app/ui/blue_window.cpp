#include "app/ui/blue_window.h"

#include "app/ui/messages.h"
#include "app/ui/right_edge_placer.h"
#include "app/ui/window_menu.h"
#include "app/ui/working_window_look.h"
#include "conversion/sets_layout.h"
#include "conversion/ui/run_buttons.h"
#include "conversion/ui/settings_sets_view.h"
#include "ctk/ui/ctk_panel.h"
#include "platform/dialogs.h"
#include "platform/qt/event_filters.h"
#include "sheet/ui/workbook_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace app::ui {

namespace {

// As tall as the sets want while the window has room, shorter when it has not: then the
// boxes shown scroll, with a narrow scroll bar in the window's right margin.
class SetsScrollArea final : public QScrollArea {
public:
    SetsScrollArea(conversion::ui::SettingsSetsView* sets, QWidget* parent) : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:vertical { width: 8px; }"));
        setWidget(sets);
        setWidgetResizable(true);
        viewport()->setAutoFillBackground(false);
        sets->setAutoFillBackground(false);
        connect(sets, &conversion::ui::SettingsSetsView::neededHeightChanged, this, [this] {
            updateGeometry();
            QEvent relayout(QEvent::LayoutRequest);  // the scroll bar follows the new need
            QCoreApplication::sendEvent(this, &relayout);
        });
    }

    QSize sizeHint() const override { return widget()->sizeHint(); }
    QSize minimumSizeHint() const override { return {widget()->sizeHint().width(), 0}; }
};

}  // namespace

BlueWindow::BlueWindow(sheet::SpreadsheetHost& host, platform::Desktop& desktop,
                       platform::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint),
      dialogs_(dialogs),
      sets_(new conversion::ui::SettingsSetsView(host, dialogs, this)),
      runButtons_(new conversion::ui::RunButtons(this)),
      ctkPanel_(new ctk::ui::CtkPanel(this)),
      workbookBox_(new sheet::ui::WorkbookBox(sheet::ui::WorkbookBox::Kind::Blue, this)),
      hintButton_(new QPushButton(hintButtonCaption(false), this)),
      orangeModeButton_(new QPushButton(QStringLiteral("オレンジモード"), this)),
      windowMenu_(new BlueWindowMenu(this))
{
    dressWorkingWindow(*this, caption(), colour());
    hintButton_->setAccessibleName(QStringLiteral("ヒント"));
    orangeModeButton_->setAccessibleName(orangeModeButton_->text());
    orangeModeButton_->setToolTip(orangeModeHint(false));

    // What stands below the sets follows set 1, the rightmost panel.
    auto* below = new QWidget(this);
    below->setFixedWidth(conversion::kSetPanelWidth);
    auto* column = new QVBoxLayout(below);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(runButtons_);
    column->addWidget(ctkPanel_);
    column->addWidget(workbookBox_);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(hintButton_);
    modeRow->addWidget(orangeModeButton_, 1);
    column->addLayout(modeRow);

    auto* belowRow = new QHBoxLayout;
    belowRow->addStretch(1);
    belowRow->addWidget(below);
    belowRow->addSpacing(blueWindowRightMargin());

    // On a short screen the sets yield: they scroll, while what stands below set 1 keeps its
    // place, so the run buttons and "オレンジモード" (where the pointer is put) stay in view.
    setsArea_ = new SetsScrollArea(sets_, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(4);
    layout->addWidget(setsArea_);
    layout->addLayout(belowRow);
    layout->addStretch(1);
    // A box that Enter, a run or a pickup puts the focus into scrolls into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == nullptr || !sets_->isAncestorOf(now))
            return;
        // The whole box, not only its caret (as the scroll area's own rule would).
        const QRect box(now->mapTo(sets_, QPoint(0, 0)), now->size());
        setsArea_->ensureVisible(box.center().x(), box.center().y(), 0, box.height() / 2 + 4);
    });

    placer_ = new RightEdgePlacer(*this, desktop, conversion::blueWindowWidth(1));
}

BlueWindow::~BlueWindow()
{
    platform::qt::removeEventFiltersOfTree(this);
}

int BlueWindow::blueWindowRightMargin()
{
    // Set 1 stands at the same distance from the window's right edge whatever sets are used.
    return conversion::blueWindowWidth(1) - conversion::setPanelLeft(1, 1) -
           conversion::kSetPanelWidth;
}

void BlueWindow::showHintsOn(bool on)
{
    hintButton_->setText(hintButtonCaption(on));
    orangeModeButton_->setToolTip(orangeModeHint(on));
}

QString BlueWindow::orangeModeHint(bool hintsOn)
{
    // With hints off it still tells the one thing a user of this window must know.
    return hintsOn ? QStringLiteral("オレンジモードに切替えます　(ショートカットShift+F1)")
                   : QStringLiteral("Velmoraを閉じるにはオレンジモードで閉じます");
}

void BlueWindow::placeOnScreen(int innerWidth)
{
    placer_->setInnerWidth(innerWidth);
}

void BlueWindow::focusHome()
{
    sets_->focusFirstBox();
}

void BlueWindow::closeWithProgram()
{
    closingWithProgram_ = true;
    close();
}

void BlueWindow::closeEvent(QCloseEvent* event)
{
    if (closingWithProgram_ || !isVisible()) {
        event->accept();
        return;
    }
    event->ignore();
    dialogs_.inform(this, messages::blueModeCannotClose());
}

void BlueWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    // Once the window manager has framed the window, place it again with the frame known.
    QTimer::singleShot(0, placer_, &RightEdgePlacer::place);
    Q_EMIT shown();
}

void BlueWindow::contextMenuEvent(QContextMenuEvent* event)
{
    windowMenu_->menu()->popup(event->globalPos());
    event->accept();
}

}  // namespace app::ui
