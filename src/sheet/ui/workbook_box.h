#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace sheet::ui {

class SpreadsheetLink;

// The workbook controls of a working window: open, close and (orange only) new, and the
// sheet box. The widgets follow the spreadsheet link: the box lists the linked workbook's
// sheets and reads "エクセルシート" while none is linked. The commands bind to the buttons.
class WorkbookBox final : public QWidget {
    Q_OBJECT
public:
    // The orange window has "開く", "新規作成" and "閉じる"; the blue one "エクセル開く" and
    // "エクセル閉じる" with no new button.
    enum class Kind { Orange, Blue };

    static QString noSheetText() { return QStringLiteral("エクセルシート"); }

    explicit WorkbookBox(Kind kind, QWidget* parent = nullptr);

    // The box follows what the link tells.
    void follow(SpreadsheetLink& link);

    void showSheets(const QStringList& names, const QString& active);
    void showNoWorkbook();

    QPushButton* openButton() const { return open_; }
    QPushButton* newButton() const { return new_; }  // null in the blue window
    QPushButton* closeButton() const { return close_; }
    QComboBox* sheetBox() const { return sheetBox_; }

private:
    QPushButton* open_;
    QPushButton* new_ = nullptr;
    QPushButton* close_;
    QComboBox* sheetBox_;
};

}  // namespace sheet::ui
