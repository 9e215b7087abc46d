#pragma once

#include "sheet/spreadsheet_host.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class Dialogs;
}

namespace sheet::ui {

// "列幅・行高さ・印刷補正設定": sets the widths of listed columns (characters or mm), the
// heights of listed rows (points or mm), and corrects a range of columns and rows from a
// measured test print, on the spreadsheet's active sheet. A window of its own, always on top;
// the window it serves is disabled while it is shown and enabled again however it closes.
class LayoutDialog final : public QDialog {
    Q_OBJECT
public:
    struct Hooks {
        // Whether a command may act: the spreadsheet and the served window are visible.
        std::function<bool()> canAct;
        // Links the active workbook and sheet before a command works on them; may throw
        // SpreadsheetError.
        std::function<void()> linkActive;
    };

    LayoutDialog(SpreadsheetHost& host, platform::Dialogs& dialogs, QWidget& served, Hooks hooks);

    // Shows the dialog at (screen width − 500, 360) and disables the served window.
    void showOverServed();

    // The commands of "設定" (columns and rows), "補正" and "クリア".
    void setColumns();
    void setRows();
    void correct();
    void clear();

    QLineEdit* columnListBox() const { return columnList_; }
    QLineEdit* widthBox() const { return width_; }
    QRadioButton* charactersButton() const { return characters_; }
    QRadioButton* widthMillimetresButton() const { return widthMm_; }
    QPushButton* setColumnsButton() const { return setColumns_; }
    QLineEdit* rowListBox() const { return rowList_; }
    QLineEdit* heightBox() const { return height_; }
    QRadioButton* pointsButton() const { return points_; }
    QRadioButton* heightMillimetresButton() const { return heightMm_; }
    QPushButton* setRowsButton() const { return setRows_; }
    QLineEdit* correctionColumnFromBox() const { return columnFrom_; }
    QLineEdit* correctionColumnToBox() const { return columnTo_; }
    QLineEdit* columnTargetBox() const { return columnTarget_; }
    QLineEdit* columnMeasuredBox() const { return columnMeasured_; }
    QLineEdit* correctionRowFromBox() const { return rowFrom_; }
    QLineEdit* correctionRowToBox() const { return rowTo_; }
    QLineEdit* rowTargetBox() const { return rowTarget_; }
    QLineEdit* rowMeasuredBox() const { return rowMeasured_; }
    QPushButton* correctButton() const { return correct_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* closeButton() const { return close_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void build();
    // Enter in a filled box: the next box of its chain, or the chain's command.
    void enterPressed(QLineEdit* box);
    // Links the active sheet when a command may act; false when it may not or the link failed
    // (the failure told).
    bool prepare();
    // Shows `text` in a message box, then puts the focus into `focus` (when given) with its
    // text selected.
    void tell(const QString& text, QLineEdit* focus);
    static void focusBox(QLineEdit* box);

    SpreadsheetHost& host_;
    platform::Dialogs& dialogs_;
    QWidget& served_;
    Hooks hooks_;

    QLineEdit* columnList_;
    QLineEdit* width_;
    QRadioButton* characters_;
    QRadioButton* widthMm_;
    QPushButton* setColumns_;
    QLineEdit* rowList_;
    QLineEdit* height_;
    QRadioButton* points_;
    QRadioButton* heightMm_;
    QPushButton* setRows_;
    QLineEdit* columnFrom_;
    QLineEdit* columnTo_;
    QLineEdit* columnTarget_;
    QLineEdit* columnMeasured_;
    QLineEdit* rowFrom_;
    QLineEdit* rowTo_;
    QLineEdit* rowTarget_;
    QLineEdit* rowMeasured_;
    QPushButton* correct_;
    QPushButton* clear_;
    QPushButton* close_;
};

}  // namespace sheet::ui
