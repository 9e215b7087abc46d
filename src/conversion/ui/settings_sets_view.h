#pragma once

#include "conversion/settings_set.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

namespace platform {
class Dialogs;
}
namespace sheet {
class SpreadsheetHost;
}

namespace conversion::ui {

class SettingsSetPanel;

// The blue-mode window's three settings sets side by side, the newest set leftmost. Set 1 is
// always in use; "設定２を使用" and "設定３を使用" add sets 2 and 3 (only while a spreadsheet
// is open) and the window widens to blueWindowWidth() for them. Enter past a set's last box
// goes on to the next set in use, or to the conversion button.
class SettingsSetsView final : public QWidget {
    Q_OBJECT

public:
    SettingsSetsView(sheet::SpreadsheetHost& host, platform::Dialogs& dialogs,
                     QWidget* parent = nullptr);

    SettingsSetPanel* panel(int set) const { return panels_.at(static_cast<size_t>(set - 1)); }
    int setsInUse() const { return setsInUse_; }
    // The sets a run reads, set 1 first.
    std::vector<SettingsSet> setsForRun() const;
    // The x of set 1's panel: what stands below the panels follows it.
    int setOneLeft() const;

    // The window takes the width for the sets in use and docks the spreadsheet beside it;
    // false when the spreadsheet failed, and the switch then goes back.
    void setWidthApplier(std::function<bool(int windowWidth)> apply) { applyWidth_ = std::move(apply); }

    // The blue window shown without an open spreadsheet: every box emptied, sets 2 and 3
    // switched off.
    void clearWithoutSpreadsheet();
    // Column 1 of set 1, text selected.
    void focusFirstBox();

    // As tall as the tallest arrangement of any mode, so that what stands below keeps its
    // place when a mode changes; at least as tall as the boxes now shown.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // Enter or Down past the last set's last box.
    void conversionButtonWanted();
    // A set's mode changed: its full-width search results go.
    void setModeChanged(int set);
    // The height the boxes now shown need has changed.
    void neededHeightChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void nextSetClicked(int set, bool checked);
    bool spreadsheetOpen() const;
    // Shows `count` sets (hiding the others) and lays them out; false when the window could
    // not take the width.
    bool useSets(int count);
    void layOutPanels();
    void placePanels();
    int neededHeight() const;

    sheet::SpreadsheetHost& host_;
    platform::Dialogs& dialogs_;
    std::array<SettingsSetPanel*, 3> panels_{};
    int setsInUse_ = 1;
    int tallest_ = 0;
    std::function<bool(int)> applyWidth_;
};

}  // namespace conversion::ui
