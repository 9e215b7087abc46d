#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QPushButton;

namespace conversion::ui {

// The blue window's conversion buttons below set 1: "CTK 変換" until the first run finishes,
// then "新規 変換" and "追加 変換", and "追加取消" after an append. Which are shown is the
// conversion commands' business; the buttons only carry their captions and hints.
class RunButtons final : public QWidget {
    Q_OBJECT

public:
    enum class Button { First, New, Append, UndoAppend };

    explicit RunButtons(QWidget* parent = nullptr);
    ~RunButtons() override;

    QPushButton* button(Button which) const { return buttons_[static_cast<size_t>(which)]; }
    void setShown(Button which, bool shown);
    bool isShown(Button which) const;

    // "CTK 変換" when it is shown, else "新規 変換": where Enter past the last set goes.
    QPushButton* conversionButton() const;

    // As the pointer enters "追加 変換" its hint names the rows converted so far, shown at
    // once even while the window's hints are off.
    void setHintSources(std::function<bool()> hintsOn, std::function<int()> rowCount);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QPushButton*, 4> buttons_{};
    std::array<bool, 4> shown_{true, false, false, false};
    std::function<bool()> hintsOn_;
    std::function<int()> rowCount_;
};

}  // namespace conversion::ui
