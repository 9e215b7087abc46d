#include "app/ui/orange_window.h"

#include "app/ui/hints.h"
#include "app/ui/messages.h"
#include "app/ui/window_menu.h"
#include "app/ui/working_window_look.h"
#include "app/ui/right_edge_placer.h"
#include "ctk/ui/ctk_commands.h"
#include "ctk/ui/ctk_panel.h"
#include "ctk/ui/orange_rendering.h"
#include "files/ui/problem_text.h"
#include "marking_list/ui/grid_menu.h"
#include "marking_list/ui/grid_modes.h"
#include "marking_list/ui/line_break_panel.h"
#include "marking_list/ui/list_commands.h"
#include "marking_list/ui/list_commands_binding.h"
#include "marking_list/ui/list_panel.h"
#include "marking_list/ui/marking_grid.h"
#include "marking_list/ui/marking_list_model.h"
#include "marking_list/ui/text_operations_panel.h"
#include "platform/clipboard.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/qt/event_filters.h"
#include "sheet/ui/transfer_panel.h"
#include "text/ui/qt_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace app::ui {

using marking_list::GridMode;

namespace {

// A control under the pointer keeps the window menu away; panels and labels do not.
bool isControl(const QWidget* w)
{
    for (; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
            qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
            qobject_cast<const QAbstractScrollArea*>(w))
            return true;
    }
    return false;
}

}  // namespace

OrangeWindow::OrangeWindow(ProgramState& state, settings::ui::SettingsStore& store,
                           const FileLocations& locations, Services services, Hints* hints,
                           QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      locations_(locations),
      settings_(store),
      services_(services),
      hints_(hints)
{
    dressWorkingWindow(*this, messages::windowCaption(), colour());

    // The state a new window starts from.
    state_.document.list.clear();
    state_.document.gridMode = GridMode::None;
    state_.document.stringInsertMode = false;
    state_.document.history.dropSnapshotRequest();
    state_.fileDialog.open = false;
    services_.clipboard.clear();

    buildFrame();
    placer_ = new RightEdgePlacer(*this, services_.desktop, kInnerWidth);
    placeOnScreen();

    ctkPanel_->setDestinationTable(text::toQString(settings().destinationTable()));
    attachCtkCommands();

    stateRefreshTimer_.setInterval(kTimerInterval);
    connect(&stateRefreshTimer_, &QTimer::timeout, this, &OrangeWindow::stateRefreshTick);
    qApp->installEventFilter(this);

    // Caps Lock stays on while the program runs (forced once, here).
    if (!services_.desktop.capsLockOn())
        services_.desktop.toggleCapsLock();
    stateRefreshTick();
}

OrangeWindow::~OrangeWindow()
{
    platform::qt::removeEventFiltersOfTree(this);
}

void OrangeWindow::attachCtkCommands()
{
    using marking_list::ui::GridMenu;
    GridMenu& gridMenu = listPanel_->gridMenu();
    rendering_ = std::make_unique<ctk::ui::OrangeRendering>(state_.document,
                                                            *ctkPanel_->markedCountChoice());
    const ctk::ui::CtkPanel::Pieces pieces{
        state_.document,   state_.adjustments, state_.fileDialog, state_.serialSettingsOpen,
        services_.desktop, services_.dialogs,  services_.shell};
    const ctk::ui::CtkPanel::Files files{state_.tables, locations_.tableFolders.front(),
                                         locations_.handOffFolder};
    ctkPanel_->attach(
        ctk::ui::WindowKind::Orange, pieces, *rendering_, files, [this] { Q_EMIT generatorFocusWanted(); },
        [&gridMenu] { gridMenu.setWanted(GridMenu::Item::Import, false); });
    gridMenu.bind(GridMenu::Item::Import, [this] { ctkPanel_->importFile(); });
    // F8 and F10 run the commands of their buttons, and only while the button is shown.
    auto offered = [this](ctk::ui::CtkPanel::Button which) {
        const QPushButton* button = ctkPanel_->button(which);
        return !button->isHidden() && button->isEnabled();
    };
    windowMenu_->bind(WindowMenu::Item::CtkSave, [this, offered] {
        if (offered(ctk::ui::CtkPanel::Button::Save))
            ctkPanel_->commands()->save();
    });
    windowMenu_->bind(WindowMenu::Item::Marking, [this, offered] {
        if (offered(ctk::ui::CtkPanel::Button::Marking))
            ctkPanel_->commands()->mark();
    });
}

settings::SettingsFile& OrangeWindow::settings()
{
    return settings_.image();
}

QString OrangeWindow::settingsPath() const
{
    return settings_.path();
}

marking_list::ui::MarkingGrid* OrangeWindow::grid() const
{
    return listPanel_->grid();
}

void OrangeWindow::buildFrame()
{
    generatorSlot_ = new QWidget(this);
    generatorSlot_->setObjectName(QStringLiteral("generatorSlot"));
    // The generator takes the height its rows need, all of them; the list takes the rest.
    generatorSlot_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    generatorLayout_ = new QVBoxLayout(generatorSlot_);
    generatorLayout_->setContentsMargins(0, 0, 0, 0);

    listPanel_ = new marking_list::ui::ListPanel(state_.document, this);
    transferPanel_ = new sheet::ui::TransferPanel(this);
    ctkPanel_ = new ctk::ui::CtkPanel(this);
    textOperationsPanel_ = new marking_list::ui::TextOperationsPanel(this);
    lineBreakPanel_ = new marking_list::ui::LineBreakPanel(this);
    halfWidthButton_ = new QPushButton(QStringLiteral("半角変換"), this);
    halfWidthButton_->setFocusPolicy(Qt::NoFocus);

    blueModeButton_ = new QPushButton(QStringLiteral("ブルーモード"), this);
    blueModeButton_->setToolTip(QStringLiteral("ブルーモードに切替えます　(ショートカットShift+ F1)"));
    blueModeButton_->setEnabled(false);  // until the mode switch is joined
    hintButton_ = new QPushButton(hintButtonCaption(false), this);
    closeButton_ = new QPushButton(QStringLiteral("閉じる"), this);
    for (QPushButton* b : {blueModeButton_, hintButton_, closeButton_})
        b->setFocusPolicy(Qt::NoFocus);
    hintButton_->setMinimumHeight(36);
    if (hints_ != nullptr) {
        connect(hintButton_, &QPushButton::clicked, this, [this] {
            hints_->setOn(!hints_->isOn());
            Q_EMIT generatorFocusWanted();
        });
        connect(hints_, &Hints::toggled, this,
                [this](bool on) { hintButton_->setText(hintButtonCaption(on)); });
        hintButton_->setText(hintButtonCaption(hints_->isOn()));
    } else {
        hintButton_->setEnabled(false);
    }
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

    // The side column keeps what the list leaves of the window's width; its widgets fit it.
    auto* sideColumn = new QWidget(this);
    sideColumn->setFixedWidth(kInnerWidth - 2 * kFrameMargin - kListPanelWidth - kColumnSpacing);
    auto* side = new QVBoxLayout(sideColumn);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(3);
    side->addWidget(transferPanel_);
    side->addWidget(textOperationsPanel_);
    side->addWidget(lineBreakPanel_);
    side->addWidget(halfWidthButton_);
    side->addWidget(ctkPanel_);
    side->addStretch(1);
    // At 768 pixels the side column is short of height: the window's own buttons stand in
    // the row under the grid, and the column's buttons keep to the height of their text.
    for (QPushButton* b : {blueModeButton_, hintButton_, closeButton_})
        listPanel_->addTrailingButton(b);
    for (QPushButton* b : sideColumn->findChildren<QPushButton*>())
        b->setFixedHeight(kSideButtonHeight);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(kColumnSpacing);
    // The list keeps the width of its widest layout (1BOX: 35 + 205 + 40 + 97 px and the
    // scroll bar); the side column takes what is left.
    listPanel_->setFixedWidth(kListPanelWidth);
    lower->addWidget(listPanel_);
    lower->addWidget(sideColumn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin);
    layout->setSpacing(4);
    layout->addWidget(generatorSlot_);
    layout->addLayout(lower, 1);

    windowMenu_ = new WindowMenu(this);
    buildGridModes();

    // The list commands behind the list panel's buttons and grid menu.
    listCommandsBinding_ = new marking_list::ui::ListCommandsBinding(
        *listPanel_, state_.document, services_.dialogs, services_.clipboard);
    listCommandsBinding_->setParent(this);
    connect(&listCommandsBinding_->commands(), &marking_list::ui::ListCommands::backToGenerator,
            this, &OrangeWindow::generatorFocusWanted);
    // An emptied list has no marker text left to come back to.
    connect(&listCommandsBinding_->commands(), &marking_list::ui::ListCommands::listEmptied,
            this, [this] { gridModes_->forgetMarkerText(); });
    connect(listPanel_->grid()->listModel(), &QAbstractItemModel::modelReset, this,
            &OrangeWindow::stateRefreshTick);
    attachListKeys();
}

void OrangeWindow::attachListKeys()
{
    using marking_list::ui::GridMenu;
    // F12 runs "全行削除" while it is offered; it asks before it deletes.
    windowMenu_->bind(WindowMenu::Item::DeleteAll, [this] {
        if (listPanel_->button(marking_list::ui::ListPanel::Button::DeleteAll)->isEnabled())
            listCommands().deleteAll();
    });
    // F4 switches string-insert mode on while the grid menu offers it, and off otherwise;
    // a grid mode ends first, as the focus goes back to the generator.
    windowMenu_->bind(WindowMenu::Item::StringInsert, [this] {
        if (listPanel_->gridMenu().action(GridMenu::Item::StringInsertOn)->isEnabled()) {
            listCommands().setStringInsertMode(true);
            return;
        }
        if (state_.document.gridMode != GridMode::None)
            Q_EMIT generatorFocusWanted();
        listCommands().setStringInsertMode(false);
    });
}

void OrangeWindow::buildGridModes()
{
    using marking_list::ui::GridMenu;
    marking_list::ui::GridModes::Parts parts;
    parts.grid = listPanel_->grid();
    parts.menu = &listPanel_->gridMenu();
    parts.textPanel = textOperationsPanel_;
    parts.lineBreakPanel = lineBreakPanel_;
    parts.transferPanel = transferPanel_;
    parts.halfWidthButton = halfWidthButton_;
    parts.generator = generatorSlot_;
    gridModes_ = new marking_list::ui::GridModes(state_.document, services_.dialogs, parts, this);
    gridModes_->setBackToGenerator([this] { Q_EMIT generatorFocusWanted(); });
    windowMenu_->bind(WindowMenu::Item::GridEdit, [this] { gridModes_->pressF2(); });
    windowMenu_->bind(WindowMenu::Item::GridMarks, [this] { gridModes_->pressF3(); });
    GridMenu& menu = listPanel_->gridMenu();
    menu.bind(GridMenu::Item::Edit, [this] { gridModes_->startMode(GridMode::Edit); });
    menu.bind(GridMenu::Item::LineBreakMark, [this] { gridModes_->startMode(GridMode::LineBreakMarker); });
    menu.bind(GridMenu::Item::NumberingMark, [this] { gridModes_->startMode(GridMode::NumberingMarker); });
}

marking_list::ui::ListCommands& OrangeWindow::listCommands()
{
    return listCommandsBinding_->commands();
}

void OrangeWindow::setGeneratorPanel(QWidget* panel)
{
    generatorLayout_->addWidget(panel);
}

void OrangeWindow::setCloseGuard(std::function<bool()> guard)
{
    closeGuard_ = std::move(guard);
}

void OrangeWindow::addSettingsWriter(std::function<void(settings::SettingsFile&)> writer)
{
    settingsWriters_.push_back(std::move(writer));
}

void OrangeWindow::placeOnScreen()
{
    placer_->place();
}

void OrangeWindow::stateRefreshTick()
{
    marking_list::RefreshContext context;
    context.spreadsheetVisible = state_.spreadsheet.visible;
    context.selectionStartsInColumn1 = grid()->selectionLeftColumn() <= 1;
    const marking_list::ControlStates states =
        marking_list::refreshControlStates(state_.document, context);
    grid()->settle();
    listPanel_->applyStates(states);
    listCommandsBinding_->syncMenu();
    ctkPanel_->setButtonsVisible(states.ctkButtonsVisible);
    ctkPanel_->setMarkedCountChoiceVisible(states.markedCountChoiceVisible);
    transferPanel_->reverseTransferAction()->setEnabled(states.reverseTransferEnabled);
    transferPanel_->followLayout(state_.document.list.layout());
    Q_EMIT controlStatesRefreshed(states);
}

void OrangeWindow::applyShownSettings()
{
    transferPanel_->setInsertMode(settings().transferInsertMode());
    transferPanel_->showNoSpreadsheet();
}

void OrangeWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window restored from the task bar is not shown anew: what the user set stays.
    if (event->spontaneous())
        return;
    applyShownSettings();
    Q_EMIT shown();
    stateRefreshTimer_.start();
    grid()->rowCursorTimer().start();
    // Once the window manager has framed the window, place it again with the frame known.
    QTimer::singleShot(0, this, &OrangeWindow::placeOnScreen);
    Q_EMIT generatorFocusWanted();
}

void OrangeWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        stateRefreshTimer_.stop();
        grid()->rowCursorTimer().stop();
    }
}

void OrangeWindow::writeSettings()
{
    for (const auto& writer : settingsWriters_)
        writer(settings());
    settings().setTransferInsertMode(transferPanel_->insertMode());
}

bool OrangeWindow::saveSettings()
{
    // A file that could not be read at start-up is replaced only with the user's Yes; with a
    // No the program quits and leaves it as it is.
    if (settings_.save(this) != settings::ui::SettingsStore::Saved::Failed)
        return true;
    // Never silent: the user chooses between quitting without the settings and staying.
    return services_.dialogs.ask(this, messages::quitWithoutSettings(settings_.failure()),
                                 platform::Dialogs::Buttons::YesCancel) ==
           platform::Dialogs::Answer::Yes;
}

void OrangeWindow::closeEvent(QCloseEvent* event)
{
    if (closeConfirmed_) {
        event->accept();
        return;
    }
    event->ignore();
    if (closeGuard_ && closeGuard_()) {
        services_.dialogs.inform(this, messages::closeSettingsFirst());
        return;
    }
    if (services_.dialogs.ask(this, messages::confirmQuit(),
                              platform::Dialogs::Buttons::YesCancel) !=
        platform::Dialogs::Answer::Yes) {
        Q_EMIT generatorFocusWanted();
        return;
    }
    writeSettings();
    if (!saveSettings()) {
        Q_EMIT generatorFocusWanted();
        return;
    }
    stateRefreshTimer_.stop();
    grid()->rowCursorTimer().stop();
    Q_EMIT quitting();
    // Caps Lock was forced on for the program's life; it goes off with it.
    if (services_.desktop.capsLockOn())
        services_.desktop.toggleCapsLock();
    closeConfirmed_ = true;
    event->accept();
    Q_EMIT closed();
}

void OrangeWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (isControl(childAt(event->pos())))
        return;
    windowMenu_->menu()->popup(event->globalPos());
    event->accept();
}

// The mouse wheel anywhere over the window scrolls the grid one row per notch.
bool OrangeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == this) {
            const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
            if (delta != 0) {
                const int notches = std::max(1, std::abs(delta) / 120);
                grid()->scrollRows(delta < 0 ? notches : -notches);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace app::ui
