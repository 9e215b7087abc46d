/*
 * Builds the three settings-set panels and wires their signals so that Enter past a set's last
 * box, the next-set switches and the copy buttons act across sets. The count of sets in use
 * changes only in useSets(), which first asks the width applier, then shows or hides panels and
 * calls layOutPanels(). layOutPanels() recomputes the tallest panel, the fixed width and the
 * minimum height, then places the panels. Each panel's layout requests pass through this view's
 * event filter, so its minimum height follows the boxes a panel shows.
 */
#include "conversion/ui/settings_sets_view.h"

#include "conversion/sets_layout.h"
#include "conversion/ui/conversion_messages.h"
#include "conversion/ui/settings_set_panel.h"
#include "platform/dialogs.h"
#include "sheet/spreadsheet_host.h"

#include <QCheckBox>
#include <QEvent>
#include <QLayout>
#include <QPushButton>

#include <algorithm>

namespace conversion::ui {

SettingsSetsView::SettingsSetsView(sheet::SpreadsheetHost& host, platform::Dialogs& dialogs,
                                   QWidget* parent)
    : QWidget(parent), host_(host), dialogs_(dialogs)
{
    for (int set = 1; set <= 3; ++set) {
        auto* p = new SettingsSetPanel(set, dialogs_, this);
        // panels_ is zero-based while set numbers run 1 to 3.
        panels_[static_cast<size_t>(set - 1)] = p;
        p->installEventFilter(this);
        // The lambda captures the set number, so the view's signal tells which set's mode changed.
        connect(p, &SettingsSetPanel::modeChanged, this, [this, set] { Q_EMIT setModeChanged(set); });
        // Only sets 1 and 2 have a next set, so only they forward Enter and Down and carry a
        // next-set switch.
        if (set < 3) {
            connect(p, &SettingsSetPanel::nextSetWanted, this,
                    [this, set] { panel(set + 1)->focusBox(SetField::Column1); });
            connect(p->nextSetSwitch(), &QCheckBox::clicked, this,
                    [this, set](bool checked) { nextSetClicked(set, checked); });
        }
        connect(p, &SettingsSetPanel::conversionButtonWanted, this,
                &SettingsSetsView::conversionButtonWanted);
        // Sets 2 and 3 copy from the set just before them, read at the moment of the click.
        if (set > 1)
            connect(p->copyButton(), &QPushButton::clicked, this,
                    [this, set] { panel(set)->copyFrom(panel(set - 1)->settings()); });
    }
    // Only set 1 is shown at first, matching setsInUse_ starting at 1.
    panel(2)->hide();
    panel(3)->hide();
    layOutPanels();
}

std::vector<SettingsSet> SettingsSetsView::setsForRun() const
{
    std::vector<SettingsSet> sets;
    // With two sets in use this yields sets 1 and 2; a hidden set 3 is never read.
    for (int set = 1; set <= setsInUse_; ++set)
        sets.push_back(panel(set)->settings());
    return sets;
}

int SettingsSetsView::setOneLeft() const
{
    // The x depends on the count in use, so it moves whenever useSets() changes that count.
    return setPanelLeft(1, setsInUse_);
}

bool SettingsSetsView::spreadsheetOpen() const
{
    try {
        // A host error counts as no open spreadsheet, so callers never see the exception.
        return host_.isVisible();
    } catch (const sheet::SpreadsheetError&) {
        return false;
    }
}

void SettingsSetsView::layOutPanels()
{
    // All three panels count, hidden ones too, so sizeHint() keeps one height whichever sets are
    // shown.
    tallest_ = 0;
    for (const SettingsSetPanel* p : panels_)
        tallest_ = std::max(tallest_, p->minimumHeight());
    setFixedWidth(blueWindowWidth(setsInUse_));
    setMinimumHeight(neededHeight());
    placePanels();
    // With two sets in use, set 1 forwards to set 2, while set 2 forwards to the conversion
    // button.
    for (int set = 1; set <= 3; ++set)
        panel(set)->setNextSetInUse(set < setsInUse_);
    updateGeometry();
    Q_EMIT neededHeightChanged();
}

void SettingsSetsView::placePanels()
{
    // A panel keeps its full height; the view shows as much of it as it has room for.
    for (int set = 1; set <= 3; ++set)
        panel(set)->setGeometry(setPanelLeft(set, setsInUse_), 0, kSetPanelWidth,
                                std::max(height(), tallest_));
}

int SettingsSetsView::neededHeight() const
{
    // Only the sets in use count; a panel without a layout adds nothing, and none gives 0.
    int needed = 0;
    for (int set = 1; set <= setsInUse_; ++set)
        if (const QLayout* grid = panel(set)->layout())
            needed = std::max(needed, grid->sizeHint().height());
    return needed;
}

QSize SettingsSetsView::sizeHint() const
{
    return {blueWindowWidth(setsInUse_), tallest_};
}

QSize SettingsSetsView::minimumSizeHint() const
{
    return {blueWindowWidth(setsInUse_), neededHeight()};
}

bool SettingsSetsView::eventFilter(QObject* watched, QEvent* event)
{
    // A panel shows or hides boxes (a mode, the replacement switch, the full-width tools).
    if (event->type() == QEvent::LayoutRequest) {
        // Emits only on a real change, so repeated layout requests don't re-lay out the window.
        if (const int needed = neededHeight(); needed != minimumHeight()) {
            setMinimumHeight(needed);
            Q_EMIT neededHeightChanged();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsSetsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new height reaches the panels only through placePanels(), since they are placed by hand.
    placePanels();
}

bool SettingsSetsView::useSets(int count)
{
    // On refusal nothing changes and the caller reverts its switch; without an applier the count
    // changes anyway.
    if (applyWidth_ && !applyWidth_(blueWindowWidth(count)))
        return false;
    setsInUse_ = count;
    for (int set = 1; set <= 3; ++set) {
        SettingsSetPanel* p = panel(set);
        // A hidden set has its replacement switched off, so a later run sees no stale pairs.
        if (set > count)
            p->switchReplacementOff();
        if (p->nextSetSwitch())
            p->nextSetSwitch()->setChecked(set < count);
        p->setVisible(set <= count);
    }
    layOutPanels();
    return true;
}

void SettingsSetsView::nextSetClicked(int set, bool checked)
{
    QCheckBox* box = panel(set)->nextSetSwitch();
    if (!spreadsheetOpen()) {
        // Without a spreadsheet no set is added: the click is undone before the message.
        box->setChecked(false);
        // The sets follow the box, so that no set is shown that a run would skip.
        if (!checked && setsInUse_ > set)
            useSets(set);
        dialogs_.inform(window(), messages::openSpreadsheetFirst());
        return;
    }
    // Checking set 1's switch gives 2 sets; unchecking set 2's switch also gives 2.
    const int count = checked ? set + 1 : set;
    if (!useSets(count)) {
        // The window refused the width, so the switch returns to its state before the click.
        box->setChecked(!checked);
        return;
    }
    // The window is raised, as the width change may have left the spreadsheet in front.
    window()->raise();
    window()->activateWindow();
    if (checked)
        panel(count)->changeMode(ConversionMode::WireAndPlate);  // focuses its column 1
    else
        panel(set)->focusBox(SetField::Column1);
}

void SettingsSetsView::clearWithoutSpreadsheet()
{
    for (SettingsSetPanel* p : panels_)
        p->clearTexts();
    // Sets 2 and 3 go only when shown; useSets() also unchecks their switches.
    if (setsInUse_ > 1)
        useSets(1);
}

void SettingsSetsView::focusFirstBox()
{
    panel(1)->focusBox(SetField::Column1);
}

}  // namespace conversion::ui
