#pragma once

#include "conversion/selection_pickup.h"
#include "conversion/settings_set.h"

#include <QPalette>
#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class Dialogs;
}

namespace conversion::ui {

class FullWidthTools;

// One settings set of the blue-mode window ("設定１" to "設定３"): its work mode, its column,
// row, count and numbering boxes with their labels for the mode, the replacement pairs behind
// their switch, and the keyboard rules of the boxes (accepted keys, Enter, Down and Up, the
// checks made when a box is left). Set 1 carries the hints and "設定２を使用"; set 2
// "設定３を使用" and "設定1をコピー"; set 3 "設定2をコピー". The boxes hold the set's texts as
// typed; settings() reads them.
class SettingsSetPanel final : public QWidget {
    Q_OBJECT

public:
    SettingsSetPanel(int number, platform::Dialogs& dialogs, QWidget* parent = nullptr);
    ~SettingsSetPanel() override;

    int number() const { return number_; }

    SettingsSet settings() const;
    // Shows a set's texts, mode and replacement switch as they are (no mode-change rule).
    void showSettings(const SettingsSet& set);
    ConversionMode mode() const { return mode_; }
    // The mode change of a click on the mode's radio item: the boxes of the mode shown and
    // labelled, a count that means nothing to the mode emptied, the focus into column 1.
    void changeMode(ConversionMode mode);
    // "設定1をコピー" / "設定2をコピー" into this set; the focus goes to column 1.
    void copyFrom(const SettingsSet& source);
    // Every edit box emptied.
    void clearTexts();
    // The replacement switched off and its boxes hidden; their texts stay.
    void switchReplacementOff();

    // The box in the editing colour: the one the user was editing, also after the program
    // lost the focus to the spreadsheet.
    std::optional<SetField> editingField() const;
    // Fills the set from the cells selected in the spreadsheet, when it takes the pickup.
    bool pickUp(const SheetSelection& selection);

    // Puts the focus into a box with its text selected.
    void focusBox(SetField field);
    // Enter and Down from the set's last box go on to the next set when it is in use.
    void setNextSetInUse(bool inUse) { nextSetInUse_ = inUse; }

    QLineEdit* box(SetField field) const { return boxes_[index(field)]; }
    QLabel* label(SetField field) const { return labels_[index(field)]; }
    QRadioButton* modeButton(ConversionMode mode) const
    {
        return modeButtons_[static_cast<size_t>(mode)];
    }
    QCheckBox* replacementSwitch() const { return replacement_; }
    // "設定２を使用" (set 1), "設定３を使用" (set 2); none on set 3.
    QCheckBox* nextSetSwitch() const { return nextSet_; }
    // "設定1をコピー" (set 2), "設定2をコピー" (set 3); none on set 1.
    QPushButton* copyButton() const { return copy_; }
    // "全角検索", "半角変換" and the set's list of full-width cells, hidden until a run shows
    // them.
    FullWidthTools* fullWidthTools() const { return fullWidthTools_; }

Q_SIGNALS:
    // The user changed the mode (or a copy did): the set's full-width search results go.
    void modeChanged(ConversionMode mode);
    // Enter or Down past the last box: column 1 of the next set, or the conversion button.
    void nextSetWanted();
    void conversionButtonWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static size_t index(SetField field) { return static_cast<size_t>(field); }
    std::optional<SetField> fieldOf(const QObject* object) const;

    void build();
    void buildModes();
    void buildReplacement();
    void layOut();
    void applyMode();
    void applyReplacementSwitch();
    void applyHints();

    bool keyPress(SetField field, QKeyEvent* key);
    void focusOut(SetField field, Qt::FocusReason reason);
    void forward(SetField field);
    void paint(SetField field, bool editing);
    QString text(SetField field) const;
    std::string bytes(SetField field) const;

    int number_;
    platform::Dialogs& dialogs_;
    ConversionMode mode_ = ConversionMode::WireAndPlate;
    bool nextSetInUse_ = false;

    std::array<QLineEdit*, 14> boxes_{};
    std::array<QLabel*, 14> labels_{};
    std::array<QRadioButton*, 4> modeButtons_{};
    std::array<bool, 14> editing_{};
    QLabel* caption_ = nullptr;
    QLabel* modeCaption_ = nullptr;
    QCheckBox* replacement_ = nullptr;
    QLabel* secondPairCaption_ = nullptr;
    std::array<QLabel*, 2> indexSuffix_{};
    QCheckBox* nextSet_ = nullptr;
    QPushButton* copy_ = nullptr;
    FullWidthTools* fullWidthTools_ = nullptr;
    QPalette normalPalette_;
};

}  // namespace conversion::ui
