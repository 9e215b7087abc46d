/*
 * Builds the workbook controls in one grid: open and close buttons, a new button only for
 * Kind::Orange, and an editable sheet combo box. follow connects a SpreadsheetLink so that listed
 * sheets fill the box and the linked sheet's name shows in its edit text. An unlink resets the box
 * to noSheetText.
 */
#include "sheet/ui/workbook_box.h"

#include "sheet/ui/spreadsheet_link.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace sheet::ui {

WorkbookBox::WorkbookBox(Kind kind, QWidget* parent)
    : QWidget(parent),
      open_(new QPushButton(kind == Kind::Orange ? QStringLiteral("開く")
                                                 : QStringLiteral("エクセル開く"),
                            this)),
      close_(new QPushButton(kind == Kind::Orange ? QStringLiteral("閉じる")
                                                  : QStringLiteral("エクセル閉じる"),
                             this)),
      sheetBox_(new QComboBox(this))
{
    open_->setToolTip(QStringLiteral("エクセルファイルを開きます"));
    close_->setToolTip(QStringLiteral("一番上に表示されているエクセルブックを閉じます"));
    sheetBox_->setEditable(true);
    // Text typed into the box is never added as a new item.
    sheetBox_->setInsertPolicy(QComboBox::NoInsert);
    sheetBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sheetBox_->setMinimumContentsLength(6);
    sheetBox_->setToolTip(QStringLiteral("エクセルシート名の変更とシートの選択ができます"));
    sheetBox_->setAccessibleName(QStringLiteral("シート名"));
    sheetBox_->lineEdit()->setAccessibleName(sheetBox_->accessibleName());

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(3);
    layout->setVerticalSpacing(2);
    layout->addWidget(open_, 0, 0);
    layout->addWidget(close_, 0, 1);
    // The orange window's new button takes row 1 and moves the sheet box down to row 2; in the
    // blue window the sheet box sits on row 1.
    int row = 1;
    if (kind == Kind::Orange) {
        new_ = new QPushButton(QStringLiteral("新規作成"), this);
        new_->setToolTip(QStringLiteral("エクセルBookを新規に作成します"));
        layout->addWidget(new_, row++, 0, 1, 2);
    }
    layout->addWidget(sheetBox_, row, 0, 1, 2);
    showNoWorkbook();
}

void WorkbookBox::follow(SpreadsheetLink& link)
{
    connect(&link, &SpreadsheetLink::sheetsListed, this, &WorkbookBox::showSheets);
    // Only the edit text changes; the listed items stay as they are.
    connect(&link, &SpreadsheetLink::linkedSheetShown, sheetBox_, &QComboBox::setEditText);
    connect(&link, &SpreadsheetLink::workbookLinkChanged, this, [this](bool linked) {
        if (!linked)
            showNoWorkbook();
    });
}

void WorkbookBox::showSheets(const QStringList& names, const QString& active)
{
    sheetBox_->clear();
    sheetBox_->addItems(names);
    // addItems makes the first name current and shows it, so the active name is set afterwards.
    sheetBox_->setEditText(active);
}

void WorkbookBox::showNoWorkbook()
{
    sheetBox_->clear();
    sheetBox_->setEditText(noSheetText());
}

}  // namespace sheet::ui
