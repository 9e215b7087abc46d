/*
 * Shows the serial preset buttons and, on a click, writes that slot's definition from the settings
 * image into the generator range whose field has the focus. showDefinitions takes the captions and
 * the visibility from the settings lines. apply reads and parses the same line again at each
 * click, so it uses the image's current text even before the captions are redone.
 */
#include "generator/ui/serial_buttons.h"

#include "generator/serial_definition.h"
#include "generator/ui/generator_panel.h"
#include "platform/dialogs.h"
#include "settings/settings_file.h"
#include "text/ui/qt_text.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace generator {

namespace {

constexpr int kButtonWidth = 52;
constexpr int kButtonHeight = 22;

// The range whose start, shown middle or end has the focus; wire text 1 belongs to range 1.
std::optional<int> targetRange(std::optional<PanelField> focused)
{
    if (!focused)
        return std::nullopt;
    if (*focused == PanelField::Wire1)
        return 0;
    if (isRangeField(*focused))
        return rangeOf(*focused);
    // Any other focused field gives no target, and apply then does nothing.
    return std::nullopt;
}

// A caption shows "&" as itself, not as a mnemonic mark.
QString caption(const std::string& definition)
{
    // Example: the definition "+ &" becomes "+ &&", which the button shows as "+ &".
    return text::toQString(definition).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

SerialButtons::SerialButtons(GeneratorPanel& panel, const settings::SettingsFile& settings,
                             platform::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), panel_(panel), settings_(settings), dialogs_(dialogs)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    const auto& initial = initialSerialButtonCaptions();
    for (int slot = 1; slot <= kSerialButtonCount; ++slot) {
        // The initial captions fill the buttons only until showDefinitions, called at the end,
        // replaces them with the settings lines.
        auto* b = new QPushButton(QString::fromUtf8(initial[slot - 1]), this);
        b->setObjectName(QStringLiteral("serialButton%1").arg(slot));
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(kButtonWidth, kButtonHeight);
        b->setVisible(!initial[slot - 1].empty());
        const SerialButtonPlace place = serialButtonPlace(slot);
        grid->addWidget(b, place.row, place.column);
        connect(b, &QPushButton::clicked, this, [this, slot] { apply(slot); });
        buttons_[slot - 1] = b;
    }
    // A hidden button leaves its place empty rather than closing up the row.
    for (int column = 0; column < kSerialButtonCount / 2; ++column)
        grid->setColumnMinimumWidth(column, kButtonWidth);
    // Both rows keep their height even when every button in a row is hidden.
    grid->setRowMinimumHeight(0, kButtonHeight);
    grid->setRowMinimumHeight(1, kButtonHeight);
    // The stretch column after the last button column takes the spare width, so the buttons stay
    // packed at the left.
    grid->setColumnStretch(kSerialButtonCount / 2, 1);
    buttons_[0]->setToolTip(QStringLiteral(
        "連番１～３のテキストボックスいずれかを選択後、クリックするとボタンに表示されている文字が入力されます"));
    showDefinitions();
}

void SerialButtons::showDefinitions()
{
    for (int slot = 1; slot <= kSerialButtonCount; ++slot) {
        const std::string& definition = settings_.serialDefinition(slot - 1);
        QPushButton* b = buttons_[slot - 1];
        b->setText(caption(definition));
        // For slot 3 with "A-Z" the name below is "釦3 A-Z". For an empty line it is trimmed to
        // "釦3".
        b->setVisible(!definition.empty());
        // Named by its slot, as in the settings panel, and by what it enters.
        b->setAccessibleName(QStringLiteral("釦%1 %2").arg(slot).arg(b->text()).trimmed());
    }
}

void SerialButtons::apply(int slot)
{
    const auto range = targetRange(panel_.focusedField());
    const std::string& line = settings_.serialDefinition(slot - 1);
    // The line is parsed anew at each click. Without a focused range, or with an empty line,
    // nothing happens.
    if (!range || line.empty())
        return;
    const SerialDefinition definition = parseSerialDefinition(line);
    switch (definition.outcome) {
    case SerialDefinitionOutcome::Ignored: return;
    // A bad span still informs the user and puts the range into Span mode, leaving its texts as
    // they were.
    case SerialDefinitionOutcome::BadSpan:
        dialogs_.inform(window(), QStringLiteral("連番ボタンの作成にエラーがあります"));
        panel_.setRangeMode(*range, RangeMode::Span);
        return;
    case SerialDefinitionOutcome::Triple:
    case SerialDefinitionOutcome::Pair:
    case SerialDefinitionOutcome::Span: break;
    }
    // Pair, Span and Triple set the mode the definition reports, then the start and end texts;
    // only Triple writes a middle.
    panel_.setRangeMode(*range, definition.mode());
    panel_.field(startOf(*range))->setText(text::toQString(definition.start));
    panel_.field(endOf(*range))->setText(text::toQString(definition.end));
    if (definition.outcome == SerialDefinitionOutcome::Triple)
        panel_.field(middleOf(*range))->setText(text::toQString(definition.middle));
}

}  // namespace generator
