#pragma once

#include <QObject>

#include <memory>

namespace sheet::ui {
class LayoutDialog;
class SealSheetCommand;
class SpreadsheetLink;
}  // namespace sheet::ui

namespace app::ui {

class OrangeWindow;

// The sheet layout commands of the transfer panel's menu: "列幅・行高さ・印刷補正の設定" opens
// the layout dialog over the orange-mode window, "エクセル　フォーマット" offers the device
// seal sheet.
class LayoutHookup final : public QObject {
    Q_OBJECT
public:
    LayoutHookup(OrangeWindow& window, sheet::ui::SpreadsheetLink& link);
    ~LayoutHookup() override;

    sheet::ui::LayoutDialog& dialog() { return *dialog_; }
    sheet::ui::SealSheetCommand& sealSheet() { return *sealSheet_; }

private:
    // A window of its own, not a child of the orange-mode window, which it disables.
    std::unique_ptr<sheet::ui::LayoutDialog> dialog_;
    sheet::ui::SealSheetCommand* sealSheet_;
};

}  // namespace app::ui
