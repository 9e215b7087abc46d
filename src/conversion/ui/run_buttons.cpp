/*
 * Lays out the four run buttons, keeps which of them the caller has shown, and sets their hints.
 * "CTK 変換" and "新規 変換" share one grid cell and are shown in turn. An event filter on "追加 変換"
 * rewrites its hint each time the pointer enters, from the sources the window gives through
 * setHintSources.
 */
#include "conversion/ui/run_buttons.h"

#include "conversion/ui/conversion_messages.h"
#include "platform/qt/event_filters.h"

#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QToolTip>

namespace conversion::ui {

RunButtons::RunButtons(QWidget* parent) : QWidget(parent)
{
    // The captions follow the order of Button: First, New, Append, UndoAppend.
    const std::array captions{QStringLiteral("CTK 変換"), QStringLiteral("新規 変換"),
                              QStringLiteral("追加 変換"), QStringLiteral("追加取消")};
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i] = new QPushButton(captions[i], this);
        // shown_ starts with only First true, so the widget opens with just "CTK 変換".
        buttons_[i]->setVisible(shown_[i]);
        buttons_[i]->setAccessibleName(captions[i]);
        // Enter on a focused button presses it, as Enter past the last box leads here.
        buttons_[i]->setAutoDefault(true);
    }
    grid->addWidget(button(Button::First), 0, 0);
    // Same cell as "CTK 変換": whichever of the two is shown holds the place.
    grid->addWidget(button(Button::New), 0, 0);
    grid->addWidget(button(Button::Append), 0, 1);
    grid->addWidget(button(Button::UndoAppend), 1, 1);
    button(Button::First)->setToolTip(messages::firstConversionHint());
    button(Button::New)->setToolTip(messages::newConversionHint());
    button(Button::Append)->setToolTip(messages::appendConversionHint());
    // Only "追加 変換" is watched; eventFilter ignores every other object.
    button(Button::Append)->installEventFilter(this);
}

RunButtons::~RunButtons()
{
    // Takes out the filter installed on "追加 変換" as the buttons are destroyed.
    platform::qt::removeEventFiltersOfTree(this);
}

void RunButtons::setShown(Button which, bool shown)
{
    // shown_ is kept apart from the widget's visibility, so isShown answers the caller's choice
    // even while the window itself is hidden.
    shown_[static_cast<size_t>(which)] = shown;
    button(which)->setVisible(shown);
}

bool RunButtons::isShown(Button which) const
{
    return shown_[static_cast<size_t>(which)];
}

QPushButton* RunButtons::conversionButton() const
{
    return button(isShown(Button::First) ? Button::First : Button::New);
}

void RunButtons::setHintSources(std::function<bool()> hintsOn, std::function<int()> rowCount)
{
    hintsOn_ = std::move(hintsOn);
    rowCount_ = std::move(rowCount);
}

bool RunButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != button(Button::Append) || event->type() != QEvent::Enter)
        return false;
    QPushButton* append = button(Button::Append);
    // With hints on, the plain append hint becomes the tooltip for Qt's usual display; with hints
    // off, the count text is set and shown at once just below the button's lower-left corner.
    if (hintsOn_ && hintsOn_()) {
        append->setToolTip(messages::appendConversionHintOnEnter());
    } else {
        // Without a row-count source the hint names 0 rows.
        const QString hint = messages::convertedSoFar(rowCount_ ? rowCount_() : 0);
        append->setToolTip(hint);
        QToolTip::showText(append->mapToGlobal(QPoint(0, append->height())), hint, append);
    }
    // Returns false, so the button still receives its Enter event.
    return false;
}

}  // namespace conversion::ui
