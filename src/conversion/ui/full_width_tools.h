#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QPushButton;

namespace conversion::ui {

// A set's "全角検索" and "半角変換" with its FullWidthCellList beside them, the drop-down of
// the cells found. The buttons show after a run whose rows of the set held full-width text;
// the list only while a search has found something. Set 1 carries the buttons' hints. The
// widget only shows; the set's FullWidthCommands act on its signals.
class FullWidthTools final : public QWidget {
    Q_OBJECT
public:
    FullWidthTools(bool withHints, QWidget* parent = nullptr);

    QPushButton* searchButton() const { return search_; }
    QPushButton* conversionButton() const { return conversion_; }
    QComboBox* cellList() const { return cells_; }

    // The buttons (and the list, when hidden with them).
    void setToolsShown(bool shown);
    bool toolsShown() const { return !isHidden(); }
    // The list holds `items` and shows the first; an empty list hides.
    void showCells(const QStringList& items);
    void hideCells();
    bool cellsShown() const;

Q_SIGNALS:
    void searchWanted();
    void conversionWanted();
    // The user chose an item of the list (also the one already shown).
    void cellChosen(const QString& item);

private:
    QPushButton* search_;
    QPushButton* conversion_;
    QComboBox* cells_;
};

}  // namespace conversion::ui
