#pragma once

#include <QObject>

class QAction;

namespace platform {
class Dialogs;
}

namespace sheet::ui {

class SpreadsheetLink;
class TransferPanel;

// "デバイスシール（IDEC） BNM-D1" in the transfer panel's "エクセル　フォーマット" menu: adds a
// new workbook, links and shows it as "新規作成" does with the transfer target at A1, and lays
// out its first sheet for IDEC BNM-D1 device seals.
class SealSheetCommand final : public QObject {
    Q_OBJECT
public:
    SealSheetCommand(SpreadsheetLink& link, TransferPanel& panel, platform::Dialogs& dialogs,
                     QObject* parent = nullptr);

    QAction* action() const { return action_; }
    void run();

private:
    SpreadsheetLink& link_;
    TransferPanel& panel_;
    platform::Dialogs& dialogs_;
    QAction* action_;
};

}  // namespace sheet::ui
