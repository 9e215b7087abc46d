#pragma once

#include "ctk/applied_conditions.h"
#include "ctk/table_file.h"
#include "ctk/ui/window_kind.h"

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

class QCheckBox;
class QLabel;

namespace platform {
class Desktop;
class Dialogs;
}

namespace ctk {
struct SharedAdjustments;
}

namespace ctk::ui {

class AdjustBox;
class TableSelector;

// A working window's controls that work on the marker's condition tables: the table
// selector, the work-length change and the feed correction. It owns the window's applied
// conditions, which the CTK commands render. Without the table file every control is hidden
// and no table is applied. The blue window's controls also check the boxes' numbers after
// every key and move the focus on towards its conversion and marking buttons.
class TableControls final : public QWidget {
    Q_OBJECT
public:
    TableControls(WindowKind kind, SharedAdjustments& adjustments, platform::Desktop& desktop,
                  platform::Dialogs& dialogs, QWidget* parent = nullptr);

    // Fills the selector from the table file and applies its first table; hides every
    // control when the file was not loaded.
    void load(const TableFile& file, const std::string& destination);
    // The destination table (settings line 46) used for "TableNo=".
    void setDestination(const std::string& destination);
    // The TEXT layout hides the selector and the work-length change.
    void setLayoutAllowsTable(bool allows);
    // The window's focus home (the orange generator, the blue set 1), where the selector
    // passes the focus and where Enter leaves it unless a move below is set.
    void setReturnFocus(std::function<void()> returnFocus);
    // Where Enter leaves the focus after the work-length box and after a computed correction,
    // and where a table chosen in the selector leaves it.
    struct FocusMoves {
        std::function<void()> afterWorkLength;
        std::function<void()> afterCorrection;
        std::function<void()> afterTableChoice;
    };
    void setFocusMoves(FocusMoves moves);

    bool tableLoaded() const { return loaded_; }
    // A table is applied while the selector is shown.
    bool tableApplied() const;
    // The applied conditions, or nullptr when no table is applied.
    const AppliedConditions* applied() const;
    QString selectorText() const;

    // Before a save or marking: the work-length box, when shown, overrides the table's work
    // length, and the destination table names the table number.
    void prepareForRendering();

    TableSelector* selector() const { return selector_; }
    QCheckBox* workLengthCheck() const { return workLengthCheck_; }
    AdjustBox* workLengthBox() const { return workLengthBox_; }
    QCheckBox* feedCheck() const { return feedCheck_; }
    // The blue window's "送り補正" beside its percentage box; nullptr in the orange window.
    QLabel* feedLabel() const { return feedLabel_; }
    AdjustBox* terminalBox() const { return terminalBox_; }
    AdjustBox* stripBox() const { return stripBox_; }
    AdjustBox* percentageBox() const { return percentageBox_; }

    // The selection change of the selector, as the user's pick runs it.
    void selectTable(int index);
    // The other working window's table choice and the shared work length and feed
    // correction, taken over as this window is shown: the selector shows `index` in its
    // colour without running the selection change, and the applied conditions are rebuilt
    // with the adjustments. The focus stays where it is.
    void takeOver(int index);
    // The window is being left for the other one: its work-length box is applied as on
    // leaving it, and what the other window takes over is stored in the shared adjustments.
    void handOver();
    int selectedIndex() const;

private:
    const TableRecord& selectedRecord() const;
    void fillFromSelection();
    void updateFeedVisibility();
    void showFeedBoxes(bool shown);
    void returnFocus();
    void moveFocus(const std::function<void()>& move);
    void emptyUnreadable(AdjustBox* box, bool (*reads)(std::string_view));

    void workLengthSwitched(bool on);
    bool applyWorkLengthBox();
    void workLengthEnter();
    void workLengthLeft();

    void feedSwitched(bool on);
    void feedOn();
    void feedOff();
    void terminalEnter();
    void stripCompute(bool byEnter);
    void percentageLeft();
    void applyPercentage(const std::string& value);

    const WindowKind kind_;
    SharedAdjustments& adjustments_;
    platform::Dialogs& dialogs_;

    TableSelector* selector_;
    QCheckBox* workLengthCheck_;
    AdjustBox* workLengthBox_;
    QCheckBox* feedCheck_;
    QWidget* feedBoxes_;
    AdjustBox* terminalBox_;
    AdjustBox* stripBox_;
    AdjustBox* percentageBox_;
    QLabel* percentLabel_;
    QLabel* feedLabel_ = nullptr;

    std::function<void()> returnFocus_;
    FocusMoves focusMoves_;
    std::vector<TableRecord> records_;
    AppliedConditions conditions_;
    std::string destination_;
    std::string tableWorkLength_;
    bool loaded_ = false;
    bool layoutAllows_ = true;
};

}  // namespace ctk::ui
