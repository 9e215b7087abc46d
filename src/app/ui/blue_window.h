#pragma once

#include <QColor>
#include <QWidget>

class QPushButton;
class QScrollArea;

namespace conversion::ui {
class RunButtons;
class SettingsSetsView;
}  // namespace conversion::ui
namespace ctk::ui {
class CtkPanel;
}
namespace platform {
class Desktop;
class Dialogs;
}  // namespace platform
namespace sheet {
class SpreadsheetHost;
}
namespace sheet::ui {
class WorkbookBox;
}

namespace app::ui {

class BlueWindowMenu;
class RightEdgePlacer;

// The blue-mode window: the settings sets at the top, and below set 1 the conversion
// buttons, the CTK controls, the workbook box, "ヒント\r\n表示" and "オレンジモード". It
// stands at the right edge of the work area over its whole height, as wide as the sets in
// use. It cannot end the program: its close is refused while it is shown.
class BlueWindow final : public QWidget {
    Q_OBJECT
public:
    static QColor colour() { return {166, 202, 240}; }
    static QString caption() { return QStringLiteral("Velmora"); }

    BlueWindow(sheet::SpreadsheetHost& host, platform::Desktop& desktop,
               platform::Dialogs& dialogs, QWidget* parent = nullptr);
    ~BlueWindow() override;

    conversion::ui::SettingsSetsView* sets() const { return sets_; }
    conversion::ui::RunButtons* runButtons() const { return runButtons_; }
    ctk::ui::CtkPanel* ctkPanel() const { return ctkPanel_; }
    sheet::ui::WorkbookBox* workbookBox() const { return workbookBox_; }
    QPushButton* hintButton() const { return hintButton_; }
    QPushButton* orangeModeButton() const { return orangeModeButton_; }
    BlueWindowMenu& windowMenu() { return *windowMenu_; }

    // The hint button names the next action: "ヒント\r\n消去" while hints are on; the hint of
    // "オレンジモード" changes with the hints (and shows also while they are off).
    void showHintsOn(bool on);
    static QString orangeModeHint(bool hintsOn);

    // The width for the sets in use, flush against the right edge of the work area.
    void placeOnScreen(int innerWidth);
    // The focus home: set 1's first column box, its text selected.
    void focusHome();

    // The program ends: the window closes with it, without a word.
    void closeWithProgram();

Q_SIGNALS:
    // The window has become visible (not when it is restored from the task bar).
    void shown();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    static int blueWindowRightMargin();

    platform::Dialogs& dialogs_;
    conversion::ui::SettingsSetsView* sets_;
    QScrollArea* setsArea_ = nullptr;
    conversion::ui::RunButtons* runButtons_;
    ctk::ui::CtkPanel* ctkPanel_;
    sheet::ui::WorkbookBox* workbookBox_;
    QPushButton* hintButton_;
    QPushButton* orangeModeButton_;
    BlueWindowMenu* windowMenu_;
    RightEdgePlacer* placer_;
    bool closingWithProgram_ = false;
};

}  // namespace app::ui
