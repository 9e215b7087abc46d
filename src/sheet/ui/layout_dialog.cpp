/*
 * Shows the dialog that sets column widths and row heights of the active sheet and corrects them
 * from a measured test print. Each of the three action buttons reads its boxes and asks prepare
 * for leave through the hooks. It then runs applyColumnWidth, applyRowHeight or
 * applyPrintCorrection under a busy cursor and turns the outcome into a message or a focused box.
 * Enter in any box is caught by eventFilter and moves along a fixed chain of boxes. While the
 * dialog shows, the served window is disabled.
 */
#include "sheet/ui/layout_dialog.h"

#include "platform/dialogs.h"
#include "platform/qt/busy_cursor.h"
#include "sheet/layout_settings.h"
#include "sheet/print_correction.h"
#include "sheet/ui/layout_messages.h"
#include "sheet/ui/sheet_messages.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace sheet::ui {
namespace {

// The dialog's background, sky blue.
QColor skyBlue() { return {166, 202, 240}; }

// A box that takes only the characters of `pattern` (a paste holding any other is refused
// whole), never through an input method.
QLineEdit* box(QWidget* parent, const QString& pattern, const QString& name,
               const QString& hint = {})
{
    auto* edit = new QLineEdit(parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->setAccessibleName(name);
    if (!hint.isEmpty())
        edit->setToolTip(hint);
    return edit;
}

// Column lists take capitals only and row lists digits only. Lengths take digits and dots, so the
// validator alone does not make a length a number.
QString columnListPattern() { return QStringLiteral("[A-Z,:]*"); }
QString rowListPattern() { return QStringLiteral("[0-9,:]*"); }
QString lengthPattern() { return QStringLiteral("[0-9.]*"); }
// One capital letter or nothing, for the A-Z columns of the print correction.
QString letterPattern() { return QStringLiteral("[A-Z]?"); }
QString digitsPattern() { return QStringLiteral("[0-9]*"); }

// Every pattern admits only ASCII characters, so the conversion to Latin-1 loses none of the typed
// text.
std::string latin1(const QLineEdit* edit) { return edit->text().toLatin1().toStdString(); }

bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

// The dialog has no parent and stays on top. CustomizeWindowHint with only the title hint gives a
// title bar without the close, minimise or maximise buttons.
LayoutDialog::LayoutDialog(SpreadsheetHost& host, platform::Dialogs& dialogs, QWidget& served,
                           Hooks hooks)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowStaysOnTopHint),
      host_(host), dialogs_(dialogs), served_(served), hooks_(std::move(hooks))
{
    setWindowTitle(QStringLiteral("列幅・行高さ・印刷補正設定"));
    QPalette sky = palette();
    sky.setColor(QPalette::Window, skyBlue());
    setPalette(sky);
    setAutoFillBackground(true);
    build();
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border

    // All twelve boxes pass their events through eventFilter first, which is how Enter is taken
    // from them.
    for (QLineEdit* edit : {columnList_, width_, rowList_, height_, columnFrom_, columnTo_,
                            columnTarget_, columnMeasured_, rowFrom_, rowTo_, rowTarget_,
                            rowMeasured_})
        edit->installEventFilter(this);
    connect(setColumns_, &QPushButton::clicked, this, &LayoutDialog::setColumns);
    connect(setRows_, &QPushButton::clicked, this, &LayoutDialog::setRows);
    connect(correct_, &QPushButton::clicked, this, &LayoutDialog::correct);
    connect(clear_, &QPushButton::clicked, this, &LayoutDialog::clear);
    // 閉じる only hides the dialog; hideEvent then gives the served window back.
    connect(close_, &QPushButton::clicked, this, &QDialog::hide);
}

namespace {
// Two lines per group and little spacing: standing at top 360, the dialog fits the 408
// pixels left below on a 768-pixel screen.
void compact(QGridLayout* grid)
{
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
}
}  // namespace

void LayoutDialog::build()
{
    auto* columns = new QGroupBox(QStringLiteral("列幅"), this);
    columnList_ = box(columns, columnListPattern(), QStringLiteral("設定列"),
                      QStringLiteral("連続は「 ： 」不連続は「 , 」を間に入れる（例　A:F,G,I,K,M:P）"));
    width_ = box(columns, lengthPattern(), QStringLiteral("幅"));
    characters_ = new QRadioButton(QStringLiteral("半角文字数"), columns);
    widthMm_ = new QRadioButton(QStringLiteral("mm"), columns);
    setColumns_ = new QPushButton(QStringLiteral("設定"), columns);
    setColumns_->setAccessibleName(QStringLiteral("列幅設定"));
    auto* widthUnits = new QButtonGroup(columns);
    widthUnits->addButton(characters_);
    widthUnits->addButton(widthMm_);
    characters_->setChecked(true);
    auto* columnGrid = new QGridLayout(columns);
    compact(columnGrid);
    columnGrid->addWidget(new QLabel(QStringLiteral("設定列"), columns), 0, 0);
    columnGrid->addWidget(columnList_, 0, 1, 1, 4);
    columnGrid->addWidget(new QLabel(QStringLiteral("幅"), columns), 1, 0);
    columnGrid->addWidget(width_, 1, 1);
    columnGrid->addWidget(characters_, 1, 2);
    columnGrid->addWidget(widthMm_, 1, 3);
    columnGrid->addWidget(setColumns_, 1, 4);

    auto* rows = new QGroupBox(QStringLiteral("行高さ"), this);
    rowList_ = box(rows, rowListPattern(), QStringLiteral("設定行"),
                   QStringLiteral("連続は「 ： 」不連続は「 , 」を間に入れる（例　1:15,17,19,21,23:30）"));
    height_ = box(rows, lengthPattern(), QStringLiteral("高さ"));
    points_ = new QRadioButton(QStringLiteral("ポイント"), rows);
    heightMm_ = new QRadioButton(QStringLiteral("mm"), rows);
    setRows_ = new QPushButton(QStringLiteral("設定"), rows);
    setRows_->setAccessibleName(QStringLiteral("行高さ設定"));
    auto* heightUnits = new QButtonGroup(rows);
    heightUnits->addButton(points_);
    heightUnits->addButton(heightMm_);
    points_->setChecked(true);
    auto* rowGrid = new QGridLayout(rows);
    compact(rowGrid);
    rowGrid->addWidget(new QLabel(QStringLiteral("設定行"), rows), 0, 0);
    rowGrid->addWidget(rowList_, 0, 1, 1, 4);
    rowGrid->addWidget(new QLabel(QStringLiteral("高さ"), rows), 1, 0);
    rowGrid->addWidget(height_, 1, 1);
    rowGrid->addWidget(points_, 1, 2);
    rowGrid->addWidget(heightMm_, 1, 3);
    rowGrid->addWidget(setRows_, 1, 4);
    // The value boxes and the unit buttons of both groups line up.
    for (QWidget* value : {static_cast<QWidget*>(width_), static_cast<QWidget*>(height_)})
        value->setFixedWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    for (QWidget* unit : {characters_, points_})
        unit->setMinimumWidth(
            std::max(characters_->sizeHint().width(), points_->sizeHint().width()));

    auto* correction = new QGroupBox(QStringLiteral("印刷補正"), this);
    const QString columnHint = QStringLiteral("列の範囲は最大A～Zまで");
    const QString rowHint = QStringLiteral("数字で指定");
    columnFrom_ = box(correction, letterPattern(), QStringLiteral("補正列 開始"), columnHint);
    columnTo_ = box(correction, letterPattern(), QStringLiteral("補正列 終了"), columnHint);
    columnTarget_ = box(correction, lengthPattern(), QStringLiteral("列 目標長さ"));
    columnMeasured_ = box(correction, lengthPattern(), QStringLiteral("列 印刷実測値"));
    rowFrom_ = box(correction, digitsPattern(), QStringLiteral("補正行 開始"), rowHint);
    rowTo_ = box(correction, digitsPattern(), QStringLiteral("補正行 終了"), rowHint);
    rowTarget_ = box(correction, lengthPattern(), QStringLiteral("行 目標長さ"));
    rowMeasured_ = box(correction, lengthPattern(), QStringLiteral("行 印刷実測値"));
    correct_ = new QPushButton(QStringLiteral("補正"), correction);
    auto* correctionGrid = new QGridLayout(correction);
    compact(correctionGrid);
    correctionGrid->addWidget(new QLabel(QStringLiteral("目標長さ(mm)"), correction), 0, 4);
    correctionGrid->addWidget(new QLabel(QStringLiteral("印刷実測値(mm)"), correction), 0, 5);
    int line = 1;
    for (auto [caption, from, to, target, measured] :
         {std::tuple{QStringLiteral("補正列"), columnFrom_, columnTo_, columnTarget_, columnMeasured_},
          std::tuple{QStringLiteral("補正行"), rowFrom_, rowTo_, rowTarget_, rowMeasured_}}) {
        correctionGrid->addWidget(new QLabel(caption, correction), line, 0);
        correctionGrid->addWidget(from, line, 1);
        correctionGrid->addWidget(new QLabel(QStringLiteral("～"), correction), line, 2);
        correctionGrid->addWidget(to, line, 3);
        correctionGrid->addWidget(target, line, 4);
        correctionGrid->addWidget(measured, line, 5);
        for (QLineEdit* edge : {from, to})
            edge->setFixedWidth(edge->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
        ++line;
    }
    // "補正" stands left of the column captions, where the range boxes have none.
    correctionGrid->addWidget(correct_, 0, 0, 1, 4);

    clear_ = new QPushButton(QStringLiteral("クリア"), this);
    close_ = new QPushButton(QStringLiteral("閉じる"), this);
    // With autoDefault off, no button becomes the dialog's default for Enter.
    for (QPushButton* button : {setColumns_, setRows_, correct_, clear_, close_})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clear_);
    buttons->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(columns);
    layout->addWidget(rows);
    layout->addWidget(correction);
    layout->addLayout(buttons);
}

void LayoutDialog::showOverServed()
{
    // Uses the served window's screen, or the primary screen when it has none. The left edge
    // stands 500 pixels left of the screen's right edge at top 360; for example, a 1366-pixel-wide
    // screen puts it at x 866.
    const QScreen* screen = served_.screen() ? served_.screen() : QGuiApplication::primaryScreen();
    move(screen->geometry().width() - 500, 360);
    // The served window stays disabled until hideEvent, whatever hides the dialog.
    served_.setEnabled(false);
    show();
    raise();
    activateWindow();
}

void LayoutDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // hideEvent runs however the dialog is hidden, whether by 閉じる or by Esc through QDialog. The
    // served window is then enabled and activated again.
    served_.setEnabled(true);
    served_.activateWindow();
}

bool LayoutDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only Return and Enter presses are taken here; every other event goes on to QDialog's own
    // handling.
    if (event->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent*>(event)))
        return QDialog::eventFilter(watched, event);
    enterPressed(static_cast<QLineEdit*>(watched));
    return true;  // Enter never reaches a box, nor the dialog's default button
}

void LayoutDialog::enterPressed(QLineEdit* box)
{
    // Enter in an empty box does nothing, so the focus moves on only from a box that holds text.
    if (box->text().isEmpty())
        return;
    auto go = [](QLineEdit* next) {
        next->setFocus(Qt::TabFocusReason);
        next->selectAll();
    };
    // Enter in width_ sets the columns only when the list box holds text. With the list empty, no
    // branch matches and nothing happens, not even a move. Enter in rowMeasured_ only focuses 補正
    // and does not press it.
    if (box == columnList_)
        go(width_);
    else if (box == width_ && !columnList_->text().isEmpty())
        setColumns();
    else if (box == rowList_)
        go(height_);
    else if (box == height_ && !rowList_->text().isEmpty())
        setRows();
    else if (box == columnFrom_)
        go(columnTo_);
    else if (box == columnTo_)
        go(columnTarget_);
    else if (box == columnTarget_)
        go(columnMeasured_);
    else if (box == columnMeasured_)
        go(rowFrom_);
    else if (box == rowFrom_)
        go(rowTo_);
    else if (box == rowTo_)
        go(rowTarget_);
    else if (box == rowTarget_)
        go(rowMeasured_);
    else if (box == rowMeasured_)
        correct_->setFocus(Qt::TabFocusReason);
}

bool LayoutDialog::prepare()
{
    // A missing canAct hook counts as a refusal: nothing is done and no message shows.
    if (!hooks_.canAct || !hooks_.canAct())
        return false;
    try {
        // linkActive is optional. A SpreadsheetError from it shows the busy message and focuses no
        // box.
        if (hooks_.linkActive)
            hooks_.linkActive();
    } catch (const SpreadsheetError&) {
        tell(messages::spreadsheetBusy(), nullptr);
        return false;
    }
    return true;
}

void LayoutDialog::tell(const QString& text, QLineEdit* focus)
{
    dialogs_.inform(this, text);
    if (focus)
        focusBox(focus);
}

void LayoutDialog::focusBox(QLineEdit* box)
{
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void LayoutDialog::setColumns()
{
    // If either box is empty or prepare refuses, the click does nothing and shows no message.
    if (columnList_->text().isEmpty() || width_->text().isEmpty() || !prepare())
        return;
    platform::BusyCursor busyCursor;
    const auto unit = widthMm_->isChecked() ? WidthUnit::Millimetres : WidthUnit::Characters;
    const LayoutOutcome outcome =
        applyColumnWidth(host_, latin1(columnList_), latin1(width_), unit);
    // restore is called before the switch, so it comes before any message box.
    busyCursor.restore();
    // Done and Incomplete both just put the focus back in the width box with its text selected.
    // NotANumber shows the same busy message as SpreadsheetFailed.
    switch (outcome) {
    case LayoutOutcome::Done:
    case LayoutOutcome::Incomplete:
        focusBox(width_);
        break;
    case LayoutOutcome::NotANumber:
    case LayoutOutcome::SpreadsheetFailed:
        tell(messages::spreadsheetBusy(), width_);
        break;
    case LayoutOutcome::BadList:
        tell(messages::columnListRefused(), columnList_);
        break;
    case LayoutOutcome::SizeOutOfRange:
        tell(messages::columnWidthOutOfRange(), width_);
        break;
    }
}

void LayoutDialog::setRows()
{
    if (rowList_->text().isEmpty() || height_->text().isEmpty() || !prepare())
        return;
    platform::BusyCursor busyCursor;
    const auto unit = heightMm_->isChecked() ? HeightUnit::Millimetres : HeightUnit::Points;
    // Follows the same flow as setColumns, with points or millimetres as the height unit.
    const LayoutOutcome outcome = applyRowHeight(host_, latin1(rowList_), latin1(height_), unit);
    busyCursor.restore();
    switch (outcome) {
    case LayoutOutcome::Done:
    case LayoutOutcome::Incomplete:
        focusBox(height_);
        break;
    case LayoutOutcome::NotANumber:
    case LayoutOutcome::SpreadsheetFailed:
        tell(messages::spreadsheetBusy(), height_);
        break;
    case LayoutOutcome::BadList:
        tell(messages::rowListRefused(), rowList_);
        break;
    case LayoutOutcome::SizeOutOfRange:
        tell(messages::rowHeightOutOfRange(), height_);
        break;
    }
}

void LayoutDialog::correct()
{
    // Both parts are read before any check, so applyPrintCorrection sees the boxes as they stood
    // at the click.
    const CorrectionBoxes columns{latin1(columnFrom_), latin1(columnTo_), latin1(columnTarget_),
                                  latin1(columnMeasured_)};
    const CorrectionBoxes rows{latin1(rowFrom_), latin1(rowTo_), latin1(rowTarget_),
                               latin1(rowMeasured_)};
    // At least one part needs all four boxes filled. Otherwise the click does nothing and shows no
    // message, before prepare is even asked.
    if ((!columns.filled() && !rows.filled()) || !prepare())
        return;
    platform::BusyCursor busyCursor;
    const CorrectionOutcome outcome = applyPrintCorrection(host_, columns, rows);
    busyCursor.restore();
    switch (outcome) {
    case CorrectionOutcome::Done:
        // Only the measured boxes are emptied; the ranges and targets stay for the next test
        // print.
        columnMeasured_->clear();
        rowMeasured_->clear();
        break;
    // Incomplete gives no message.
    case CorrectionOutcome::Incomplete:
        break;
    case CorrectionOutcome::NotANumber:
    case CorrectionOutcome::SpreadsheetFailed:
        // Correction messages focus no box, since a refusal may come from either part.
        tell(messages::spreadsheetBusy(), nullptr);
        break;
    case CorrectionOutcome::BadRange:
        tell(messages::correctionRangeRefused(), nullptr);
        break;
    case CorrectionOutcome::TargetNotPositive:
        tell(messages::correctionTargetZero(), nullptr);
        break;
    case CorrectionOutcome::PrintTooLong:
        tell(messages::correctionPrintTooLong(), nullptr);
        break;
    case CorrectionOutcome::SizeOutOfRange:
        tell(messages::correctedSizeOutOfRange(), nullptr);
        break;
    }
}

void LayoutDialog::clear()
{
    for (QLineEdit* edit : {columnList_, width_, rowList_, height_, columnFrom_, columnTo_,
                            columnTarget_, columnMeasured_, rowFrom_, rowTo_, rowTarget_,
                            rowMeasured_})
        edit->clear();
    // The unit choices return to characters and points, as at construction.
    characters_->setChecked(true);
    points_->setChecked(true);
}

}  // namespace sheet::ui
