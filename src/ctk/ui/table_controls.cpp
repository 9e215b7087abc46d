/*
 * Drives one window's table choice, work length and feed correction controls, and keeps
 * conditions_ in line with them. load() fills the selector from the table file's records. Choosing
 * a table refills conditions_ from the record and destination and resets both adjustments. Values
 * applied here are also stored in SharedAdjustments: handOver() writes this window's state into
 * it, and takeOver() rebuilds the controls from it without firing their signals.
 * prepareForRendering() brings a work length still in its box, and the table number for the
 * current destination, into the conditions.
 */
#include "ctk/ui/table_controls.h"

#include "ctk/adjustments.h"
#include "ctk/feed_correction.h"
#include "ctk/table_selection.h"
#include "ctk/ui/adjust_box.h"
#include "ctk/ui/ctk_messages.h"
#include "ctk/ui/table_selector.h"
#include "ctk/work_length.h"
#include "platform/dialogs.h"
#include "text/ui/qt_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace ctk::ui {
namespace {

// Strips only spaces, not tabs. For example, "  1.5 " gives "1.5", and an all-space text gives an
// empty string.
std::string trimmed(const std::string& s)
{
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string boxText(const AdjustBox* box)
{
    return box->text().toStdString();  // digits and points only
}

const QString kFeedCaption = QStringLiteral("送り補正");
const QString kFeedHint =
    QStringLiteral("送り補正の前にテストマーキングしてください（’I’をTBの数＋１でマーキング）");

// A plain function rather than a lambda, so it can be passed as the function pointer that
// emptyUnreadable() takes.
bool readsAsNumber(std::string_view text)
{
    return readNumber(text).has_value();
}

}  // namespace

// terminalBox_ and stripBox_ are children of feedBoxes_, so hiding that widget hides both at once.
TableControls::TableControls(WindowKind kind, SharedAdjustments& adjustments,
                             platform::Desktop& desktop, platform::Dialogs& dialogs,
                             QWidget* parent)
    : QWidget(parent),
      kind_(kind),
      adjustments_(adjustments),
      dialogs_(dialogs),
      selector_(new TableSelector(desktop, this)),
      workLengthCheck_(new QCheckBox(QStringLiteral("長さ変更"), this)),
      workLengthBox_(new AdjustBox(AdjustBox::Chars::Decimal, 5, this)),
      feedCheck_(new QCheckBox(kFeedCaption, this)),
      feedBoxes_(new QWidget(this)),
      terminalBox_(new AdjustBox(AdjustBox::Chars::Digits, 4, feedBoxes_)),
      stripBox_(new AdjustBox(AdjustBox::Chars::Digits, 4, feedBoxes_)),
      percentageBox_(new AdjustBox(AdjustBox::Chars::Decimal, 5, this)),
      percentLabel_(new QLabel(QStringLiteral("%"), this))
{
    // Only the blue window gets feedLabel_, and showFeedBoxes() later tells the two layouts apart
    // by whether it exists.
    const bool blue = kind == WindowKind::Blue;
    if (blue) {
        workLengthBox_->setToolTip(QStringLiteral(
            "ワーク長の設定（テキストボックス表示がされている間のみ設定が有効になります）"));
        terminalBox_->setToolTip(QStringLiteral("端子台の長さを入力（実測値）"));
        stripBox_->setToolTip(QStringLiteral("テストマーキングの記名板の長さを入力"));
        feedLabel_ = new QLabel(kFeedCaption, this);
        feedLabel_->hide();
    } else {
        workLengthCheck_->setToolTip(QStringLiteral("クリックするとテーブルのワーク長を変更できます"
                                                    "\r\n（チェックをはずすと元のワーク長に戻ります）"));
        workLengthBox_->setToolTip(QStringLiteral(
            "ワーク長の設定（テキストボックスが表示\r\nされている間のみ設定が有効になります）"));
        terminalBox_->setToolTip(QStringLiteral("端子台の長さを入力（両端の実測値）"));
        stripBox_->setToolTip(QStringLiteral("テストマーキングの記銘板の長さを入力"));
    }
    feedCheck_->setToolTip(kFeedHint);
    percentageBox_->setToolTip(QStringLiteral("送り補正の数値％"));
    workLengthBox_->setAccessibleName(QStringLiteral("長さ"));
    terminalBox_->setAccessibleName(QStringLiteral("端子台の長さ"));
    stripBox_->setAccessibleName(QStringLiteral("記銘板の長さ"));
    percentageBox_->setAccessibleName(QStringLiteral("送り補正％"));
    for (QCheckBox* check : {workLengthCheck_, feedCheck_})
        check->setFocusPolicy(Qt::ClickFocus);

    auto* feedLayout = new QHBoxLayout(feedBoxes_);
    feedLayout->setContentsMargins(0, 0, 0, 0);
    feedLayout->addWidget(terminalBox_);
    feedLayout->addWidget(stripBox_);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(selector_, 0, 0, 1, 3);
    layout->addWidget(workLengthCheck_, 1, 0);
    layout->addWidget(workLengthBox_, 1, 1, 1, 2);
    layout->addWidget(feedCheck_, 2, 0);
    if (blue) {
        // The blue check box keeps its caption; the percentage box has a line of its own.
        layout->addWidget(feedBoxes_, 3, 0, 1, 3);
        layout->addWidget(feedLabel_, 4, 0);
        layout->addWidget(percentageBox_, 4, 1);
        layout->addWidget(percentLabel_, 4, 2);
    } else {
        layout->addWidget(percentageBox_, 2, 1);
        layout->addWidget(percentLabel_, 2, 2);
        layout->addWidget(feedBoxes_, 3, 0, 1, 3);
    }

    // All entry boxes start hidden; the check boxes show them.
    workLengthBox_->hide();
    feedBoxes_->hide();
    percentageBox_->hide();
    percentLabel_->hide();

    // The selector's focus pass goes through returnFocus(), which does nothing until
    // setReturnFocus() has been called.
    selector_->setPassFocus([this] { returnFocus(); });
    // activated fires only on a user's choice, not on setCurrentIndex, so load() and takeOver() do
    // not run selectTable.
    connect(selector_, &QComboBox::activated, this, &TableControls::selectTable);
    connect(workLengthCheck_, &QCheckBox::toggled, this, &TableControls::workLengthSwitched);
    connect(workLengthBox_, &AdjustBox::enterPressed, this, &TableControls::workLengthEnter);
    connect(workLengthBox_, &AdjustBox::left, this, &TableControls::workLengthLeft);
    connect(feedCheck_, &QCheckBox::toggled, this, &TableControls::feedSwitched);
    connect(terminalBox_, &AdjustBox::enterPressed, this, &TableControls::terminalEnter);
    // The right arrow at the end of the terminal box moves on just like Enter.
    connect(terminalBox_, &AdjustBox::rightAtEnd, this, &TableControls::terminalEnter);
    connect(stripBox_, &AdjustBox::leftAtStart, this, [this] {
        terminalBox_->setFocus(Qt::OtherFocusReason);
    });
    // Enter computes and moves the focus on; leaving computes but leaves the focus where the user
    // put it.
    connect(stripBox_, &AdjustBox::enterPressed, this, [this] { stripCompute(true); });
    connect(stripBox_, &AdjustBox::left, this, [this] { stripCompute(false); });
    connect(percentageBox_, &AdjustBox::enterPressed, this, [this] {
        if (kind_ == WindowKind::Blue)
            feedCheck_->setFocus(Qt::OtherFocusReason);
        else
            returnFocus();
    });
    connect(percentageBox_, &AdjustBox::left, this, &TableControls::percentageLeft);
    if (blue) {
        // The blue boxes do not keep a text that cannot be read, not even while typing.
        connect(workLengthBox_, &AdjustBox::keyReleased, this,
                [this] { emptyUnreadable(workLengthBox_, readsAsNumber); });
        // Checked after every key release, so an unreadable text is cleared as soon as it is
        // typed.
        for (AdjustBox* box : {terminalBox_, stripBox_})
            connect(box, &AdjustBox::keyReleased, this,
                    [this, box] { emptyUnreadable(box, readsAsWholeNumber); });
    }
}

void TableControls::setFocusMoves(FocusMoves moves)
{
    focusMoves_ = std::move(moves);
}

// An unset move falls back to the window's focus home.
void TableControls::moveFocus(const std::function<void()>& move)
{
    if (move)
        move();
    else
        returnFocus();
}

void TableControls::emptyUnreadable(AdjustBox* box, bool (*reads)(std::string_view))
{
    const std::string text = boxText(box);
    // An empty box is left alone.
    if (!text.empty() && !reads(text))
        box->clear();  // the focus stays in the box
}

void TableControls::setReturnFocus(std::function<void()> returnFocus)
{
    returnFocus_ = std::move(returnFocus);
}

void TableControls::returnFocus()
{
    if (returnFocus_)
        returnFocus_();
}

void TableControls::load(const TableFile& file, const std::string& destination)
{
    destination_ = destination;
    loaded_ = file.loaded();
    records_ = file.records;
    selector_->clear();
    // Without a loaded file the widget hides and the conditions are cleared. takeOver(),
    // handOver() and prepareForRendering() then return at once.
    if (!loaded_) {
        conditions_.clear();
        setVisible(false);
        return;
    }
    for (const std::string& item : selectorItems(records_))
        selector_->addItem(text::toQString(item));
    // The first item is preselected, and its record fills the conditions at once.
    selector_->setCurrentIndex(0);
    selector_->showSelectionColour();
    fillFromSelection();
    updateFeedVisibility();
    // Reapplies the last layout flag, which may have been set before the file was loaded.
    setLayoutAllowsTable(layoutAllows_);
}

void TableControls::setDestination(const std::string& destination)
{
    // Only stored here. The conditions get the new table number in prepareForRendering() or when a
    // table is chosen.
    destination_ = destination;
}

void TableControls::setLayoutAllowsTable(bool allows)
{
    layoutAllows_ = allows;
    // The widget itself follows only loaded_. The layout flag affects just the selector and the
    // work length; the feed correction controls are not touched here.
    setVisible(loaded_);
    selector_->setVisible(loaded_ && allows);
    workLengthCheck_->setVisible(loaded_ && allows);
    // The check box keeps its state while hidden, so an allowing layout shows the box again if it
    // is still checked.
    if (!allows)
        workLengthBox_->hide();
    else if (workLengthCheck_->isChecked())
        workLengthBox_->show();
}

bool TableControls::tableApplied() const
{
    return loaded_ && layoutAllows_;
}

const AppliedConditions* TableControls::applied() const
{
    return tableApplied() ? &conditions_ : nullptr;
}

QString TableControls::selectorText() const
{
    return selector_->currentText();
}

const TableRecord& TableControls::selectedRecord() const
{
    // A selection that maps outside the records yields this empty record. A negative index becomes
    // a huge size_t and ends up here too.
    static const TableRecord none;
    const size_t index = static_cast<size_t>(appliedRecordIndex(selector_->currentIndex()));
    return index < records_.size() ? records_[index] : none;
}

void TableControls::fillFromSelection()
{
    // Rebuilds the conditions from the chosen record; takeOver() and workLengthSwitched() reapply
    // the work length or percentage afterwards where they must stay.
    conditions_.fill(records_, selector_->currentIndex(), destination_);
}

void TableControls::updateFeedVisibility()
{
    feedCheck_->setVisible(loaded_ && conditions_.allowsFeedCorrection());
}

void TableControls::showFeedBoxes(bool shown)
{
    feedBoxes_->setVisible(shown);
    percentageBox_->setVisible(shown);
    percentLabel_->setVisible(shown);
    // In the blue window, the label row shows and hides with the boxes and the check box keeps its
    // caption.
    if (feedLabel_) {
        feedLabel_->setVisible(shown);
        return;
    }
    // The orange check box gives its caption's room to the percentage box beside it.
    feedCheck_->setText(shown ? QStringLiteral("%") : kFeedCaption);
    feedCheck_->setToolTip(shown ? QString() : kFeedHint);
}

void TableControls::selectTable(int index)
{
    // The index is made current first, so that fillFromSelection() and selectedRecord() read the
    // chosen table.
    if (index != selector_->currentIndex())
        selector_->setCurrentIndex(index);
    selector_->showSelectionColour();
    fillFromSelection();
    workLengthBox_->hide();
    workLengthBox_->clear();
    feedBoxes_->hide();
    terminalBox_->clear();
    stripBox_->clear();
    // The shared terminal and strip lengths are cleared too, so a takeOver() afterwards shows
    // empty boxes for the new table.
    adjustments_.terminalLength.clear();
    adjustments_.stripLength.clear();
    workLengthCheck_->setChecked(false);  // each runs its switch-off when it was checked
    feedCheck_->setChecked(false);
    updateFeedVisibility();
    moveFocus(focusMoves_.afterTableChoice);
}

void TableControls::takeOver(int index)
{
    // Does nothing without a table file, leaving the controls hidden.
    if (!loaded_)
        return;
    {
        // Blocked so that no selector signal runs while the index is set from the shared state.
        const QSignalBlocker quiet(selector_);
        selector_->setCurrentIndex(index);
    }
    selector_->showSelectionColour();
    fillFromSelection();
    // The table's own work length is kept before any override replaces it, so the box can be
    // restored to it later.
    tableWorkLength_ = conditions_.workLengthValue();
    const SharedAdjustments& shared = adjustments_;
    const bool workLength = !shared.workLengthOverride.empty();
    {
        // Without blocking, toggled would run workLengthSwitched() or feedOff(), which clear
        // workLengthOverride or the feed correction before they are read below.
        const QSignalBlocker quietWorkLength(workLengthCheck_);
        const QSignalBlocker quietFeed(feedCheck_);
        workLengthCheck_->setChecked(workLength);
        feedCheck_->setChecked(shared.feedCorrectionOn);
    }
    workLengthBox_->setVisible(workLength);
    // For example, with an override of 1200 the box shows 1200; with none it holds the table's
    // value, hidden.
    workLengthBox_->setText(QString::fromStdString(workLength ? shared.workLengthOverride
                                                              : tableWorkLength_));
    if (workLength)
        applyWorkLength(conditions_, shared.workLengthOverride, tableWorkLength_);
    showFeedBoxes(shared.feedCorrectionOn);
    terminalBox_->setText(text::toQString(shared.terminalLength));
    stripBox_->setText(text::toQString(shared.stripLength));
    percentageBox_->setText(text::toQString(shared.percentage));
    // The percentage reaches the conditions only while feed correction is on and one is stored.
    if (shared.feedCorrectionOn && !shared.percentage.empty())
        conditions_.setHosei(shared.percentage);
    updateFeedVisibility();
}

void TableControls::handOver()
{
    if (!loaded_)
        return;
    // A work length still in an open box is applied first, as if the box had been left.
    if (workLengthBox_->isVisible())
        workLengthLeft();
    // An unchecked work length leaves no override in the shared adjustments.
    if (!workLengthCheck_->isChecked())
        adjustments_.workLengthOverride.clear();
    // A typed percentage is taken over only when it could be applied here: the other window
    // writes it without asking, and one out of range is never written.
    if (percentageBox_->isVisible()) {
        if (const auto value = acceptTypedPercentage(boxText(percentageBox_)))
            adjustments_.percentage = *value;
    }
}

int TableControls::selectedIndex() const
{
    return selector_->currentIndex();
}

void TableControls::prepareForRendering()
{
    if (!loaded_)
        return;
    // A visible box is applied even if it was never left, so a typed length reaches the file.
    if (workLengthBox_->isVisible())
        applyWorkLength(conditions_, boxText(workLengthBox_), tableWorkLength_);
    // The destination may have changed since the table was chosen.
    conditions_.setTableNumber(tableNumberFor(records_, selector_->currentIndex(), destination_));
}

// Work length -------------------------------------------------------------------------------

void TableControls::workLengthSwitched(bool on)
{
    // Switching on starts the box from the table's current value, all selected, so typing replaces
    // it.
    if (on) {
        workLengthBox_->show();
        tableWorkLength_ = conditions_.workLengthValue();
        workLengthBox_->setText(QString::fromStdString(tableWorkLength_));
        workLengthBox_->setFocus(Qt::OtherFocusReason);
        workLengthBox_->selectAll();
        return;
    }
    // Switching off drops the override and rebuilds the conditions from the record, which brings
    // back the table's work length.
    adjustments_.workLengthOverride.clear();
    fillFromSelection();
    // A feed correction that is still on stays in the file (the table's work length is back,
    // and the correction shown in its box must be the one written).
    if (adjustments_.feedCorrectionOn && !adjustments_.percentage.empty())
        conditions_.setHosei(adjustments_.percentage);
    workLengthBox_->hide();
}

bool TableControls::applyWorkLengthBox()
{
    if (!workLengthBox_->isVisible())
        return false;
    const std::string text = boxText(workLengthBox_);
    const std::string before = conditions_.workLengthValue();
    // A failed apply leaves the stored override and the feed check unchanged.
    if (!applyWorkLength(conditions_, text, tableWorkLength_))
        return false;
    adjustments_.workLengthOverride = text;
    // A feed correction holds only for the work length it was measured with; the same length
    // applied again (leaving the box, a mode switch) keeps it.
    if (text != before)
        feedCheck_->setChecked(false);
    return true;
}

void TableControls::workLengthEnter()
{
    applyWorkLengthBox();
    moveFocus(focusMoves_.afterWorkLength);
}

void TableControls::workLengthLeft()
{
    applyWorkLengthBox();
    // The box shows what the files get: a text that is no number is not applied either.
    if (!readNumber(boxText(workLengthBox_)))
        workLengthBox_->setText(QString::fromStdString(tableWorkLength_));
}

// Feed correction ---------------------------------------------------------------------------

void TableControls::feedSwitched(bool on)
{
    if (on)
        feedOn();
    else
        feedOff();
}

void TableControls::feedOn()
{
    showFeedBoxes(true);
    terminalBox_->setFocus(Qt::OtherFocusReason);
    adjustments_.feedCorrectionOn = true;
    // A percentage kept from before is reused; only an empty one is seeded from the selected
    // record's hosei, with the spaces trimmed.
    if (adjustments_.percentage.empty()) {
        adjustments_.percentage = trimmed(selectedRecord().hosei());
        percentageBox_->setText(text::toQString(adjustments_.percentage));
    }
}

void TableControls::feedOff()
{
    showFeedBoxes(false);
    terminalBox_->clear();
    stripBox_->clear();
    adjustments_.forgetFeedCorrection();
    // The conditions get back the record's own hosei, untrimmed, unless they are empty.
    if (!conditions_.empty())
        conditions_.setHosei(selectedRecord().hosei());
}

void TableControls::terminalEnter()
{
    // An empty terminal box keeps the focus, so the strip length is never asked for first.
    if (terminalBox_->text().isEmpty())
        return;
    stripBox_->setFocus(Qt::OtherFocusReason);
    stripBox_->selectAll();
}

void TableControls::stripCompute(bool byEnter)
{
    // Needs both lengths and the boxes shown, so leaving a box while the other is empty does
    // nothing.
    if (!feedBoxes_->isVisible() || terminalBox_->text().isEmpty() || stripBox_->text().isEmpty())
        return;
    // Computed from the two measured lengths and the record's table hosei, not from the percentage
    // currently applied.
    const FeedResult result = computeFeedCorrection(boxText(terminalBox_), boxText(stripBox_),
                                                    selectedRecord().hosei());
    switch (result.outcome) {
    // NoChange clears only the strip box; the percentage and the stored lengths stay as they were.
    case FeedOutcome::NoChange:
        stripBox_->clear();
        return;
    case FeedOutcome::OutOfRange:
        stripBox_->clear();
        dialogs_.inform(window(), messages::feedOutOfRange());
        // The blue window lets the focus go where the user took it, unless Enter was pressed.
        if (byEnter || kind_ == WindowKind::Orange)
            stripBox_->setFocus(Qt::OtherFocusReason);
        return;
    case FeedOutcome::Computed:
        break;
    }
    // A computed result is shown, applied to the conditions, and stored with both lengths so
    // takeOver() can restore them.
    percentageBox_->setText(QString::fromStdString(result.text));
    applyPercentage(result.text);
    adjustments_.terminalLength = boxText(terminalBox_);
    adjustments_.stripLength = boxText(stripBox_);
    if (byEnter)
        moveFocus(focusMoves_.afterCorrection);
}

void TableControls::percentageLeft()
{
    if (!percentageBox_->isVisible())
        return;
    // An emptied box is refilled with the stored percentage before the check, so leaving it empty
    // restores the last value.
    if (percentageBox_->text().isEmpty())
        percentageBox_->setText(text::toQString(adjustments_.percentage));
    // The accepted text replaces what was typed. On failure the user is told, the stored value
    // comes back and the focus returns to the box.
    if (const auto value = acceptTypedPercentage(boxText(percentageBox_))) {
        percentageBox_->setText(QString::fromStdString(*value));
        applyPercentage(*value);
        return;
    }
    dialogs_.inform(window(), messages::feedOutOfRange());
    percentageBox_->setFocus(Qt::OtherFocusReason);
    percentageBox_->setText(text::toQString(adjustments_.percentage));
}

// Keeps the conditions and the shared percentage equal after a computed or typed value.
void TableControls::applyPercentage(const std::string& value)
{
    conditions_.setHosei(value);
    adjustments_.percentage = value;
}

}  // namespace ctk::ui
