/*
 * Builds the "エクセル操作" group box with all its widgets in one grid, and a right-click menu whose
 * items start disabled. follow connects a SpreadsheetLink so that the active cell fills the target
 * boxes and an unlink empties them. setWorkbookLinked then enables the menu items that have what
 * they need. Other objects bind behaviour to the widgets through the getters.
 */
#include "sheet/ui/transfer_panel.h"

#include "platform/qt/event_filters.h"
#include "sheet/ui/spreadsheet_link.h"
#include "sheet/ui/workbook_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sheet::ui {

TransferPanel::TransferPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("エクセル操作"), parent),
      workbookBox_(new WorkbookBox(WorkbookBox::Kind::Orange, this)),
      columnBox_(new QLineEdit(this)),
      rowBox_(new QLineEdit(this)),
      spacingGroup_(new QButtonGroup(this)),
      insertMode_(new QCheckBox(QStringLiteral("挿入モード"), this)),
      widthLink_(new QCheckBox(QStringLiteral("セル幅連動"), this)),
      transfer_(new QPushButton(QStringLiteral("転送"), this))
{
    // Only the length is capped here; which characters may be typed is left to the key filter
    // installed on these boxes.
    columnBox_->setMaxLength(3);
    columnBox_->setAccessibleName(QStringLiteral("列"));
    columnBox_->setToolTip(QStringLiteral("列を指定します（ここにA(1)からCV(100)まで入力できます\n"
                                          "（エクセル側をクリック選択することもできます））"));
    rowBox_->setMaxLength(4);
    rowBox_->setAccessibleName(QStringLiteral("行"));
    rowBox_->setToolTip(QStringLiteral("行を指定します（Enterを押すと転送します）"));

    // Index i of these arrays is the button's id in the group, and spacing() returns that id as
    // the number of empty rows.
    const std::array<QString, 4> spacingCaptions{
        QStringLiteral("連続"), QStringLiteral("1行置"), QStringLiteral("2行置"),
        QStringLiteral("3行置")};
    const std::array<QString, 4> spacingHints{
        QString(), QStringLiteral("エクセルシートの選択セルから一行置きに転送されます"),
        QStringLiteral("エクセルシートの選択セルから二行置きに転送されます"),
        QStringLiteral("エクセルシートの選択セルから三行置きに転送されます")};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QRadioButton(spacingCaptions.at(static_cast<size_t>(i)), this);
        button->setToolTip(spacingHints.at(static_cast<size_t>(i)));
        spacingGroup_->addButton(button, i);
        spacing_.at(static_cast<size_t>(i)) = button;
    }
    // The group is exclusive, so this one checked button keeps spacing() at 0 until the user picks
    // another.
    spacing_[0]->setChecked(true);

    insertMode_->setToolTip(QStringLiteral(
        "転送先に挿入します\n"
        "（グリッド内に個数が無いときは一列のみ、有る時は三列下方向にシフトします）"));
    widthLink_->setToolTip(QStringLiteral("エクセル転送時にセル幅を文字列に合わせる事ができます"));
    transfer_->setToolTip(QStringLiteral("グリッドの文字列を転送します（ショートカット F9）"));

    auto* target = new QHBoxLayout;
    target->setSpacing(3);
    target->addWidget(new QLabel(QStringLiteral("列"), this));
    target->addWidget(columnBox_, 1);
    target->addWidget(new QLabel(QStringLiteral("行"), this));
    target->addWidget(rowBox_, 1);

    // Seven rows in two columns: the spacing buttons form a 2 by 2 block on rows 2 and 3, and
    // every other widget spans both columns.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setHorizontalSpacing(3);
    layout->setVerticalSpacing(2);
    layout->addWidget(workbookBox_, 0, 0, 1, 2);
    layout->addLayout(target, 1, 0, 1, 2);
    layout->addWidget(spacing_[0], 2, 0);
    layout->addWidget(spacing_[1], 2, 1);
    layout->addWidget(spacing_[2], 3, 0);
    layout->addWidget(spacing_[3], 3, 1);
    layout->addWidget(insertMode_, 4, 0, 1, 2);
    layout->addWidget(widthLink_, 5, 0, 1, 2);
    layout->addWidget(transfer_, 6, 0, 1, 2);

    buildMenu();
    showNoSpreadsheet();
}

TransferPanel::~TransferPanel()
{
    // The transfer boxes and other helpers filter this panel's children; they stop first.
    platform::qt::removeEventFiltersOfTree(this);
}

void TransferPanel::buildMenu()
{
    menu_ = new QMenu(this);
    reverseTransfer_ = menu_->addAction(QStringLiteral("逆順で転送する"));
    reverseTransfer_->setEnabled(false);
    formatMenu_ = menu_->addMenu(QStringLiteral("エクセル　フォーマット"));
    formatMenu_->setEnabled(false);
    layoutSettings_ = menu_->addAction(QStringLiteral("列幅・行高さ・印刷補正の設定"));
    layoutSettings_->setEnabled(false);
    connect(layoutSettings_, &QAction::triggered, this, [this] {
        // The command is read when the item is triggered, so it may be set after the menu is
        // built.
        if (layoutSettingsCommand_)
            layoutSettingsCommand_();
    });
}

void TransferPanel::setWorkbookLinked(bool linked)
{
    linked_ = linked;
    // formatsOffered_ only ever turns on. Linking with a non-empty format menu sets it, and a
    // later unlink leaves it true, so the menu stays enabled.
    formatsOffered_ = formatsOffered_ || (linked && !formatMenu_->isEmpty());
    formatMenu_->setEnabled(formatsOffered_);
    // Needs both a linked workbook and a command.
    layoutSettings_->setEnabled(linked && layoutSettingsCommand_ != nullptr);
}

void TransferPanel::setLayoutSettingsCommand(std::function<void()> command)
{
    layoutSettingsCommand_ = std::move(command);
    // Reapplies the current link state, so the item is enabled as soon as a command arrives for a
    // linked workbook.
    setWorkbookLinked(linked_);
}

void TransferPanel::contextMenuEvent(QContextMenuEvent* event)
{
    menu_->popup(event->globalPos());
    event->accept();
}

void TransferPanel::follow(SpreadsheetLink& link)
{
    workbookBox_->follow(link);
    connect(&link, &SpreadsheetLink::activeCellFollowed, this,
            [this](const QString& column, const QString& row) {
                // The text is set directly, so it does not pass through the boxes' key filtering.
                columnBox_->setText(column);
                rowBox_->setText(row);
            });
    connect(&link, &SpreadsheetLink::workbookLinkChanged, this, [this](bool linked) {
        // The boxes are emptied before the menu items follow the new state.
        if (!linked)
            showNoSpreadsheet();
        setWorkbookLinked(linked);
    });
}

void TransferPanel::showNoSpreadsheet()
{
    workbookBox_->showNoWorkbook();
    columnBox_->clear();
    rowBox_->clear();
}

bool TransferPanel::insertMode() const
{
    return insertMode_->isChecked();
}

void TransferPanel::setInsertMode(bool on)
{
    insertMode_->setChecked(on);
}

void TransferPanel::followLayout(marking_list::CountBoxMode layout)
{
    const bool text = layout == marking_list::CountBoxMode::Text;
    // Unchecked before it is disabled, so a disabled box is never left checked.
    if (text)
        widthLink_->setChecked(false);
    widthLink_->setEnabled(!text);
}

int TransferPanel::spacing() const
{
    // checkedId gives -1 when no button is checked; the clamp turns that into 0, "連続".
    return std::max(0, spacingGroup_->checkedId());
}

void TransferPanel::setSpacing(int rows)
{
    // Out-of-range values are ignored; checking one button unchecks the others in the exclusive
    // group.
    if (rows >= 0 && rows < static_cast<int>(spacing_.size()))
        spacing_.at(static_cast<size_t>(rows))->setChecked(true);
}

}  // namespace sheet::ui
