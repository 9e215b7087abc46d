/*
 * A panel beside the generator that shows the text registers or, while the 設定 box is checked, the
 * serial-button settings, in one stacked widget. Register texts are loaded from the settings image
 * at construction and written back through writeSettings. Opening the settings reloads the
 * settings panel from the image; closing stores it back, shows the button definitions again, saves
 * the settings file and runs tableReapply_ when it is set. The generator's okStarting signal
 * closes the settings, and most actions end by returning focus to the generator's wire text.
 * settingsOpen_ is a reference to a flag held by the caller, so the caller reads the same state.
 */
#include "generator/ui/preset_panel.h"

#include "files/ui/problem_text.h"
#include "generator/text_registers.h"
#include "generator/ui/generator_panel.h"
#include "generator/ui/register_panel.h"
#include "generator/ui/serial_buttons.h"
#include "generator/ui/serial_settings_panel.h"
#include "platform/dialogs.h"
#include "settings/settings_file.h"
#include "settings/ui/settings_store.h"
#include "text/ui/qt_text.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace generator {

namespace {

QString copyHint()
{
    return QStringLiteral("クリックすると連番１，２，３、線番１，２の文字列がテキストボックスA～Zに\r\n"
                          "登録されます（同じ文字列が登録されているとコピーできません）");
}

// Copies the generator's range and wire texts into the input TextRegisters::copy works from.
GeneratorInput inputOf(const GeneratorPanel& panel)
{
    const PanelTexts texts = panel.texts();
    GeneratorInput input;
    for (int r = 0; r < 3; ++r) {
        const RangeTexts& range = texts.ranges[r];
        input.ranges[r] = {range.start, range.middle, range.end, range.mode};
    }
    input.wire1 = texts.wire1;
    input.wire2 = texts.wire2;
    return input;
}

}  // namespace

PresetPanel::PresetPanel(TextRegisters& textRegisters, bool& settingsOpen,
                         settings::ui::SettingsStore& settings, GeneratorPanel& generator,
                         SerialButtons& buttons, platform::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      textRegisters_(textRegisters),
      settingsOpen_(settingsOpen),
      store_(settings),
      settings_(settings.image()),
      generator_(generator),
      buttons_(buttons),
      dialogs_(dialogs)
{
    TextRegisters& registers = textRegisters_;
    // The registers are filled before RegisterPanel is built on them.
    for (int k = 0; k < TextRegisters::kCount; ++k)
        registers.setText(k, settings_.textRegister(k));

    settingsBox_ = new QCheckBox(QStringLiteral("設定"), this);
    // NoFocus keeps clicks on the side controls from taking focus out of the generator's fields.
    settingsBox_->setFocusPolicy(Qt::NoFocus);
    settingsBox_->setToolTip(QStringLiteral("ココにチェックをつけると連番ボタンの設定ができます"));
    historyModeBox_ = new QCheckBox(QStringLiteral("履歴モード"), this);
    historyModeBox_->setFocusPolicy(Qt::NoFocus);
    historyModeBox_->setToolTip(QStringLiteral("ココにチェックをつけると線番履歴が残ります"));
    copyButton_ = new QPushButton(QStringLiteral("線番\nコピー"), this);
    copyButton_->setFocusPolicy(Qt::NoFocus);
    copyButton_->setToolTip(copyHint());
    allClearButton_ = new QPushButton(QStringLiteral("All Clear"), this);
    allClearButton_->setFocusPolicy(Qt::NoFocus);
    allClearButton_->setToolTip(QStringLiteral("登録されている文字列をすべて削除します"));

    registers_ = new RegisterPanel(registers, generator_, this);
    settingsPanel_ = new SerialSettingsPanel(generator_, this);
    settingsPanel_->load(settings_);
    stack_ = new QStackedWidget(this);
    // The registers go in first and the settings second; the rest of the code switches between
    // them by widget, not by index.
    stack_->addWidget(registers_);
    stack_->addWidget(settingsPanel_);

    auto* side = new QVBoxLayout;
    side->setSpacing(4);
    side->addWidget(settingsBox_);
    side->addWidget(historyModeBox_);
    side->addWidget(copyButton_);
    side->addWidget(allClearButton_);
    side->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack_, 1);
    layout->addLayout(side);

    // The check box drives opening and closing; openSettings and closeSettings set it with its
    // signals blocked, so they are not called back.
    connect(settingsBox_, &QCheckBox::toggled, this,
            [this](bool on) { on ? openSettings() : closeSettings(); });
    connect(historyModeBox_, &QCheckBox::toggled, this, &PresetPanel::historyModeToggled);
    connect(copyButton_, &QPushButton::clicked, this, &PresetPanel::copyToRegisters);
    connect(allClearButton_, &QPushButton::clicked, this, &PresetPanel::allClear);
    connect(&generator_, &GeneratorPanel::okStarting, this, &PresetPanel::closeSettings);
}

bool PresetPanel::settingsOpen() const
{
    return settingsOpen_;
}

void PresetPanel::openSettings()
{
    // Both methods return at once when already in the requested state, so a repeated signal has no
    // effect.
    if (settingsOpen_)
        return;
    settingsOpen_ = true;
    if (!settingsBox_->isChecked()) {
        const QSignalBlocker block(settingsBox_);
        settingsBox_->setChecked(true);
    }
    // The settings panel is reloaded from the image every time it opens.
    settingsPanel_->load(settings_);
    stack_->setCurrentWidget(settingsPanel_);
}

void PresetPanel::closeSettings()
{
    if (!settingsOpen_)
        return;
    settingsOpen_ = false;
    if (settingsBox_->isChecked()) {
        const QSignalBlocker block(settingsBox_);
        settingsBox_->setChecked(false);
    }
    // The panel is stored into the image before the file is saved, so the save includes these
    // settings.
    settingsPanel_->store(settings_);
    buttons_.showDefinitions();
    stack_->setCurrentWidget(registers_);
    saveSettingsFile();
    if (tableReapply_)
        tableReapply_();
    generator_.focusWireText();
}

void PresetPanel::saveSettingsFile()
{
    // A file that could not be read at start-up is replaced only with the user's Yes; the
    // program's close asks again. After a failure the image keeps the new lines, and the
    // program's close tries to save them again.
    if (store_.save(window()) == settings::ui::SettingsStore::Saved::Failed)
        dialogs_.inform(window(), store_.failure());
}

void PresetPanel::writeSettings(settings::SettingsFile& settings) const
{
    const TextRegisters& registers = textRegisters_;
    for (int k = 0; k < TextRegisters::kCount; ++k)
        settings.setTextRegister(k, registers.text(k));
    // The destination table is written only when fromQString can convert it; otherwise the file
    // keeps its old value.
    if (auto table = text::fromQString(settingsPanel_->destinationTable()))
        settings.setDestinationTable(std::move(*table));
    settings.setHistoryMode(historyModeBox_->isChecked());
}

void PresetPanel::refresh()
{
    registers_->refresh();
}

void PresetPanel::copyToRegisters()
{
    // Only a Stored outcome closes the settings and refreshes the registers; any other outcome
    // leaves the panel as it was.
    if (textRegisters_.copy(inputOf(generator_)) == TextRegisters::CopyOutcome::Stored) {
        closeSettings();
        refresh();
    }
    generator_.focusWireText();
}

void PresetPanel::allClear()
{
    // All Clear does nothing while the settings are open, and otherwise clears only after Yes.
    if (!settingsOpen_ &&
        dialogs_.ask(window(), QStringLiteral("テキストボックスA～Zの\r\n文字列を削除しますか？"),
                     platform::Dialogs::Buttons::YesCancel) == platform::Dialogs::Answer::Yes) {
        textRegisters_.clearAll();
        refresh();
    }
    generator_.focusWireText();
}

void PresetPanel::historyModeToggled(bool on)
{
    textRegisters_.setHistoryMode(on);
    // Kept in the image at once, so that showing the window again (after blue mode) reads
    // the state the user chose rather than the one of the last close.
    settings_.setHistoryMode(on);
    // While history mode is on, the copy button is disabled and loses its hint.
    copyButton_->setEnabled(!on);
    copyButton_->setToolTip(on ? QString() : copyHint());
    registers_->showHistoryControls(on);
    refresh();
    generator_.focusWireText();
}

void PresetPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // History mode comes from settings line 47 each time the window is shown.
    historyModeBox_->setChecked(settings_.historyMode());
}

}  // namespace generator
