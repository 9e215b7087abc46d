#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace platform {
class BusyCursor;
class Dialogs;
struct FileDialogState;
}

namespace sheet::ui {

class SpreadsheetLink;
class WorkbookBox;

// The workbook box's buttons, in both working windows: open a workbook from a file, add a
// new one (orange only), close the active one (and the spreadsheet with the last one). Each
// links the workbook that is active afterwards; the link brings the sheet boxes and the
// transfer boxes in step. Afterwards the focus goes to the window's focus home.
class WorkbookCommands final : public QObject {
    Q_OBJECT
public:
    static constexpr int kCloseGuardMs = 100;

    // Binds the box's buttons.
    // `fileDialog` is marked while the open dialog is shown.
    WorkbookCommands(platform::FileDialogState& fileDialog, SpreadsheetLink& link, WorkbookBox& box,
                     platform::Dialogs& dialogs, std::function<void()> focusHome,
                     QObject* parent = nullptr);

    // The folder the open dialog starts in; unless set, the user's desktop folder when it
    // exists, otherwise the home folder.
    void setStartFolder(const QString& folder);

    void open();
    void createNew();
    void closeWorkbook();

    // Ends the close-in-progress mark 100 ms after a close.
    QTimer& closeGuardTimer() { return closeGuard_; }
    void closeGuardTick();

private:
    // Links a workbook through `link`, then shows it in full; a failing spreadsheet is told,
    // otherwise the focus goes back to the generator.
    void linkAndShow(platform::BusyCursor& busyCursor, const std::function<void()>& link);
    // After the last workbook has gone: the office quits and the panel shows no workbook.
    void closeSpreadsheet();
    void busy();

    platform::FileDialogState& fileDialog_;
    SpreadsheetLink& link_;
    WorkbookBox& box_;
    platform::Dialogs& dialogs_;
    std::function<void()> focusHome_;
    QString startFolder_;
    QTimer closeGuard_;
};

}  // namespace sheet::ui
