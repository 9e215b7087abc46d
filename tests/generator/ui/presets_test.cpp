/*
 * Drives the generator's preset area through real widgets. The fixture writes a fresh settings
 * file in a temporary directory and loads it into a SettingsStore. It then sets serial definitions
 * 0, 1, 2, 3 and 6 and text registers 0 and 1, and builds a shown, active window holding the
 * serial buttons, the generator panel and the preset panel. Tests click, type and move focus, then
 * check field texts, range modes, register contents and what the store wrote to disk.
 * ScriptedDialogs records each information message and question, and answers questions from a
 * queue the tests fill.
 */
#include "support/ui/scripted_dialogs.h"
#include "app/program_state.h"
#include "ctk/ui/destination_box.h"
#include "files/whole_file.h"
#include "generator/text_registers.h"
#include "generator/ui/generator_panel.h"
#include "generator/ui/preset_panel.h"
#include "generator/ui/register_panel.h"
#include "generator/ui/serial_buttons.h"
#include "generator/ui/serial_settings_panel.h"
#include "platform/dialogs.h"
#include "settings/settings_file.h"
#include "settings/ui/settings_store.h"
#include "support/cp932_literals.h"
#include "text/ui/qt_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <deque>

namespace {

using generator::PanelField;
using generator::RangeMode;
using F = PanelField;

// Turns a UTF-8 literal into a QString, so expected texts, Japanese ones included, compare
// directly with widget text.
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

using testing_support::ScriptedDialogs;

// Each test gets its own settings file and window. SetUp must load the store before settings() is
// used, and it sets definitions and registers before build() creates the panels that show them.
class PresetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every later step needs the directory's path, so a directory that failed to be created
        // stops the test here.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("velmorad.ini"));
        // The store loads an existing file, so a new one is written first; loadProblem() being
        // false confirms that this fresh file was read.
        ASSERT_TRUE(settings::SettingsFile::writeNewFile(path.toStdString()).ok());
        store = std::make_unique<settings::ui::SettingsStore>(path, dialogs);
        store->load();
        ASSERT_FALSE(store->image().loadProblem());
        // Definition indices are 0-based while button and settings-box slots are 1-based:
        // definition 0 shows on button 1 and definition 6 on button 7.
        settings().setSerialDefinition(0, "R S T");
        settings().setSerialDefinition(1, "5-Z");
        settings().setSerialDefinition(2, "R ST");
        settings().setSerialDefinition(3, "0-99");
        settings().setSerialDefinition(6, "A-Z");
        // A register text holds the three ranges in brackets with the two wire texts between them,
        // so register 0 recalls range 1 as 1 to 10, wire text 1 as -R and wire text 2 as -S.
        settings().setTextRegister(0, "[1-10]-R[]-S[]");
        settings().setTextRegister(1, "[R S T]MCB[]-[]");
        build();
    }

    void build()
    {
        // The window owns every panel through Qt parenting, so resetting it frees them; the raw
        // pointers in the fixture own nothing.
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        panel = new generator::GeneratorPanel(state.document, state.textRegisters, dialogs,
                                              window.get());
        buttons = new generator::SerialButtons(*panel, settings(), dialogs, window.get());
        presets = new generator::PresetPanel(state.textRegisters, state.serialSettingsOpen, *store,
                                             *panel, *buttons, dialogs, window.get());
        // Counts calls, so tests can check how many times closing the settings asked for the table
        // to be reapplied.
        presets->setTableReapply([this] { ++tableReapplied; });
        layout->addWidget(buttons);
        layout->addWidget(panel);
        layout->addWidget(presets);
        window->show();
        // Focus checks need an active window; without one, setFocus would not give hasFocus and
        // focus() would fail its assertion.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QLineEdit* f(PanelField which) const { return panel->field(which); }
    // Asserts that focus landed, so the next click or key is known to act on the intended field.
    void focus(PanelField which)
    {
        f(which)->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(f(which)->hasFocus());
    }
    std::optional<PanelField> focused() const { return panel->focusedField(); }
    generator::RegisterPanel& registers() const { return *presets->registerPanel(); }
    std::string reg(int k) const { return state.textRegisters.text(k); }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<settings::ui::SettingsStore> store;
    // The store's in-memory image, not the file; tests read the file through a separate
    // SettingsFile to see what was saved.
    settings::SettingsFile& settings() { return store->image(); }
    app::ProgramState state;
    ScriptedDialogs dialogs;
    std::unique_ptr<QWidget> window;
    generator::GeneratorPanel* panel = nullptr;
    generator::SerialButtons* buttons = nullptr;
    generator::PresetPanel* presets = nullptr;
    int tableReapplied = 0;
};

TEST_F(PresetsTest, ButtonsShowTheirDefinitionsInTwoRows)
{
    // Only definitions with text get visible buttons: slot 5 (definition 4) and slot 20 are
    // hidden, slot 7 (definition 6) is shown.
    EXPECT_EQ(buttons->button(1)->text(), u("R S T"));
    EXPECT_TRUE(buttons->button(7)->isVisible());
    EXPECT_FALSE(buttons->button(5)->isVisible());
    EXPECT_FALSE(buttons->button(20)->isVisible());
    // Slot 7 stands in the upper row, fourth place: right of slot 5's place, above slot 8's.
    const QPoint seven = buttons->button(7)->pos();
    EXPECT_EQ(seven.y(), buttons->button(1)->pos().y());
    EXPECT_GT(seven.x(), buttons->button(3)->pos().x());
    // Slot 2 sits below slot 1 and slot 4 shares slot 3's column, so consecutive slots pair up in
    // one column across the two rows.
    EXPECT_LT(buttons->button(1)->pos().y(), buttons->button(2)->pos().y());
    EXPECT_EQ(buttons->button(4)->pos().x(), buttons->button(3)->pos().x());
}

TEST_F(PresetsTest, ButtonClickFillsTheFocusedRange)
{
    // Each case names the focused field, the slot clicked, the range that field belongs to and the
    // mode and texts the definition gives. R S T (three items) gives Triple, R ST (two items)
    // gives Pair, a dash gives Span, and a focused Wire1 fills range 0.
    const struct {
        int slot;
        PanelField focus;
        int range;
        RangeMode mode;
        const char *start, *middle, *end;
    } cases[] = {
        {1, F::End2, 1, RangeMode::Triple, "R", "S", "T"},
        {3, F::Wire1, 0, RangeMode::Pair, "R", "", "ST"},
        {4, F::Start3, 2, RangeMode::Span, "0", "", "99"},
        {7, F::Middle2, 1, RangeMode::Span, "A", "", "Z"},  // the middle shown by case 1
    };
    // All cases run in order on one panel, so range 1 is still in Triple from case 1 when case 4
    // focuses Middle2.
    for (const auto& c : cases) {
        focus(c.focus);
        QTest::mouseClick(buttons->button(c.slot), Qt::LeftButton);
        EXPECT_EQ(panel->rangeMode(c.range), c.mode) << c.slot;
        EXPECT_EQ(f(generator::startOf(c.range))->text(), u(c.start)) << c.slot;
        EXPECT_EQ(f(generator::middleOf(c.range))->text(), u(c.middle)) << c.slot;
        // The middle field is visible only in Triple mode.
        EXPECT_EQ(f(generator::middleOf(c.range))->isVisible(), c.mode == RangeMode::Triple);
        EXPECT_EQ(f(generator::endOf(c.range))->text(), u(c.end)) << c.slot;
        // The focus stays, except that a middle field hidden by the new mode passes it on
        // within its range.
        ASSERT_TRUE(focused());
        if (c.focus == F::Middle2)
            EXPECT_EQ(generator::rangeOf(*focused()), 1);
        else
            EXPECT_EQ(focused(), c.focus);
    }
    // None of these valid definitions raised an information message.
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

TEST_F(PresetsTest, ButtonOutsideTheRangesOrWithABadSpan)
{
    focus(F::Wire2);
    // With Wire2 focused, a button changes no range: all three ranges stay in Span.
    QTest::mouseClick(buttons->button(1), Qt::LeftButton);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(panel->rangeMode(r), RangeMode::Span);

    // Range 1 in Triple with texts; "5-Z" keeps start and end but leaves Triple for Span.
    focus(F::Start1);
    // Button 1 first puts range 0 into Triple with R, S and T, so the rejected button 2 has texts
    // to keep or drop.
    QTest::mouseClick(buttons->button(1), Qt::LeftButton);
    ASSERT_EQ(panel->rangeMode(0), RangeMode::Triple);
    // Definition 5-Z raises an information message, yet the range still drops to Span. It keeps
    // start R and end T and empties and hides the middle field.
    QTest::mouseClick(buttons->button(2), Qt::LeftButton);
    EXPECT_EQ(dialogs.informed, QStringList{u("連番ボタンの作成にエラーがあります")});
    EXPECT_EQ(panel->rangeMode(0), RangeMode::Span);
    EXPECT_EQ(f(F::Start1)->text(), u("R"));
    EXPECT_EQ(f(F::End1)->text(), u("T"));
    EXPECT_TRUE(f(F::Middle1)->text().isEmpty());
    EXPECT_FALSE(f(F::Middle1)->isVisible());
}

TEST_F(PresetsTest, ClosingTheSettingsStoresSavesAndRefreshesTheButtons)
{
    // Opening the serial settings panel hides the register panel and sets
    // state.serialSettingsOpen; the same box closes it again.
    presets->settingsBox()->click();
    ASSERT_TRUE(presets->settingsOpen());
    EXPECT_TRUE(state.serialSettingsOpen);
    EXPECT_FALSE(registers().isVisible());
    generator::SerialSettingsPanel& panelBoxes = *presets->settingsPanel();
    EXPECT_EQ(panelBoxes.definitionBox(7)->text(), u("A-Z"));

    // Box 7 is emptied, which clears definition 6, and box 9 is typed with spaces around its text.
    panelBoxes.definitionBox(7)->clear();
    panelBoxes.definitionBox(9)->setFocus();
    QTest::keyClicks(panelBoxes.definitionBox(9), QStringLiteral("  U W "));
    panelBoxes.definitionBox(10)->setFocus();  // leaving the box trims it
    EXPECT_EQ(panelBoxes.definitionBox(9)->text(), u("U W"));
    panelBoxes.setDestinationTable(u("Table 5"));

    // Closing writes the boxes back: slot 7's button disappears, slot 9 appears with the trimmed
    // text, the table is reapplied once and focus goes to wire text 1.
    presets->settingsBox()->click();
    EXPECT_FALSE(state.serialSettingsOpen);
    EXPECT_TRUE(registers().isVisible());
    EXPECT_FALSE(buttons->button(7)->isVisible());
    EXPECT_TRUE(buttons->button(9)->isVisible());
    EXPECT_EQ(buttons->button(9)->text(), u("U W"));
    EXPECT_EQ(tableReapplied, 1);
    EXPECT_EQ(focused(), F::Wire1);

    // OK closes an open settings panel before it reads the fields.
    presets->settingsBox()->click();
    ASSERT_TRUE(presets->settingsOpen());
    // okStarting is emitted directly rather than clicking OK, so only the close it triggers is
    // tested; it also unchecks the box and reapplies the table a second time.
    Q_EMIT panel->okStarting();
    EXPECT_FALSE(presets->settingsOpen());
    EXPECT_FALSE(presets->settingsBox()->isChecked());
    EXPECT_EQ(tableReapplied, 2);

    // A fresh SettingsFile reads what the store saved; box 9 lands in definition 8 and the
    // untouched definition 0 is still there.
    settings::SettingsFile saved;
    ASSERT_TRUE(saved.load(path.toStdString()));
    EXPECT_EQ(saved.serialDefinition(6), "");
    EXPECT_EQ(saved.serialDefinition(8), "U W");
    EXPECT_EQ(saved.serialDefinition(0), "R S T");
    EXPECT_EQ(saved.destinationTable(), "Table 5");
    EXPECT_EQ(saved.lineCount(), 51);
}

TEST_F(PresetsTest, SettingsOnAndOffKeepLinesNobodyEditedByteForByte)
{
    // Longer than the box takes, and "≒" in its second code (0x8790; decoding and encoding
    // again would give 0x81E0).
    const std::string tooLongRange = "0-9999", tooLongItems = "A B C D E F";
    const std::string secondCode = "\x87\x90-Z";
    // Definitions 10 to 12 go into the image before the panel opens, so boxes 11 to 13 are filled
    // from them.
    settings().setSerialDefinition(10, tooLongRange);
    settings().setSerialDefinition(11, tooLongItems);
    settings().setSerialDefinition(12, secondCode);
    presets->settingsBox()->click();
    ASSERT_TRUE(presets->settingsOpen());
    generator::SerialSettingsPanel& boxes = *presets->settingsPanel();
    // The boxes show what they can hold.
    ASSERT_EQ(boxes.definitionBox(11)->text(), u("0-999"));
    ASSERT_EQ(boxes.definitionBox(12)->text(), u("A B C"));
    // An edited box is written; another box edited and put back as it was is not.
    boxes.definitionBox(1)->setText(u("X-Y"));
    boxes.definitionBox(13)->setText(u("Q"));
    boxes.definitionBox(13)->setText(text::toQString(secondCode));
    presets->settingsBox()->click();
    ASSERT_FALSE(presets->settingsOpen());

    settings::SettingsFile saved;
    ASSERT_TRUE(saved.load(path.toStdString()));
    // Definitions whose boxes were never edited, or edited and then restored, keep their original
    // bytes. Only box 1, which really changed, rewrites definition 0, and definition 1 is left
    // alone.
    EXPECT_EQ(saved.serialDefinition(10), tooLongRange);
    EXPECT_EQ(saved.serialDefinition(11), tooLongItems);
    EXPECT_EQ(saved.serialDefinition(12), secondCode);
    EXPECT_EQ(saved.serialDefinition(0), "X-Y");
    EXPECT_EQ(saved.serialDefinition(1), "5-Z");
}

TEST_F(PresetsTest, DestinationBoxAcceptsOnlyItsItems)
{
    // openSettings and closeSettings are called directly here instead of clicking the settings
    // box.
    presets->openSettings();
    QComboBox* box = presets->settingsPanel()->destinationBox();
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"Table 5", "Table 5"}, {"Table 21", ""}};
    for (const auto& c : cases) {
        box->setFocus();
        // setCurrentText enters the text as if typed; moving focus to another box and processing
        // events lets the combo box check it against its items.
        box->setCurrentText(u(c.typed));
        presets->settingsPanel()->definitionBox(1)->setFocus();
        QApplication::processEvents();
        // Table 5 is one of the items and stays; Table 21 is not and is cleared to an empty text.
        EXPECT_EQ(box->currentText(), u(c.kept)) << c.typed;
    }
    presets->closeSettings();
    // The last entry was cleared, so closing stores an empty destination table, not the Table 5
    // entered before it.
    EXPECT_EQ(settings().destinationTable(), "");
}

TEST_F(PresetsTest, RecallByButtonClickAndAltLetter)
{
    focus(F::Start2);
    f(F::Wire2)->setText(u("old"));
    // Focus on Start2 and old text in wire 2 show that recall overwrites the recalled fields
    // whatever had focus, then moves focus to wire text 1 with its text selected.
    QTest::mouseClick(registers().letterButton(0), Qt::LeftButton);
    EXPECT_EQ(f(F::Start1)->text(), u("1"));
    EXPECT_EQ(f(F::End1)->text(), u("10"));
    EXPECT_EQ(f(F::Wire1)->text(), u("-R"));
    EXPECT_EQ(f(F::Wire2)->text(), u("-S"));
    EXPECT_EQ(focused(), F::Wire1);
    EXPECT_EQ(f(F::Wire1)->selectedText(), u("-R"));

    // Alt+B from a range field: Triple range 1, range 2 emptied.
    focus(F::End3);
    // Register B is [R S T]MCB[]-[]: its three items put range 1 in Triple, and its empty second
    // bracket empties range 2.
    QTest::keyClick(f(F::End3), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(panel->rangeMode(0), RangeMode::Triple);
    EXPECT_EQ(f(F::Middle1)->text(), u("S"));
    EXPECT_EQ(f(F::Wire1)->text(), u("MCB"));
    EXPECT_EQ(f(F::Wire2)->text(), u("-"));

    // A click into register A's text recalls it from anywhere: the focus goes to wire text 1.
    focus(F::Count1);
    QTest::mouseClick(registers().textBox(0), Qt::LeftButton);
    EXPECT_EQ(panel->rangeMode(0), RangeMode::Span);
    EXPECT_EQ(f(F::Wire1)->text(), u("-R"));

    // From the count field Alt+letter does nothing; an empty register does nothing.
    f(F::Wire1)->setText(u("kept"));
    focus(F::Count1);
    // Alt+B from the count field must leave kept in wire text 1; recall(5) targets register F,
    // which is empty.
    QTest::keyClick(f(F::Count1), Qt::Key_B, Qt::AltModifier);
    focus(F::Wire1);
    registers().recall(5);
    EXPECT_EQ(f(F::Wire1)->text(), u("kept"));
}

TEST_F(PresetsTest, CopyClrAndAllClear)
{
    f(F::Wire1)->setText(u("盤"));
    f(F::Start2)->setText(u("1"));
    f(F::End2)->setText(u("3"));
    // Copy builds a register text from the fields, writing empty ranges as []. It stores the text
    // as register A and moves earlier entries down one, so old A becomes B.
    presets->copyButton()->click();
    EXPECT_EQ(reg(0), "[]" + sj("盤") + "[1-3][]");
    EXPECT_EQ(reg(1), "[1-10]-R[]-S[]");
    // The text box shows the register text and repeats it in its tooltip; an empty register has no
    // tooltip.
    EXPECT_EQ(registers().textBox(0)->text(), u("[]盤[1-3][]"));
    EXPECT_EQ(registers().textBox(0)->toolTip(), u("[]盤[1-3][]"));
    EXPECT_TRUE(registers().textBox(5)->toolTip().isEmpty());
    presets->copyButton()->click();
    EXPECT_EQ(reg(3), "");  // the duplicate was not stored

    // Clr on A removes that entry and moves the rest up: old A, which the copy had pushed to B,
    // returns to A, and old B shows in box 1.
    registers().clrButton(0)->click();
    EXPECT_EQ(reg(0), "[1-10]-R[]-S[]");
    EXPECT_EQ(registers().textBox(1)->text(), u("[R S T]MCB[]-[]"));

    presets->allClearButton()->click();  // answered Cancel
    // The question is recorded exactly as shown, CR LF included; with no answer queued it is
    // answered Cancel and the registers stay.
    EXPECT_EQ(dialogs.asked, QStringList{u("テキストボックスA～Zの\r\n文字列を削除しますか？")});
    EXPECT_EQ(reg(0), "[1-10]-R[]-S[]");
    // Queuing Yes lets the second all-clear empty the registers.
    dialogs.answers.push_back(platform::Dialogs::Answer::Yes);
    presets->allClearButton()->click();
    EXPECT_EQ(reg(0), "");
    EXPECT_TRUE(registers().textBox(1)->text().isEmpty());
}

TEST_F(PresetsTest, HistoryModeSwapsControlsAndFixesWithColours)
{
    // Register 2 is set both in the settings image and in state.textRegisters, so both hold C's
    // entry before history mode starts.
    settings().setTextRegister(2, "[]c[][]");
    state.textRegisters.setText(2, "[]c[][]");
    presets->historyModeBox()->click();
    EXPECT_TRUE(state.textRegisters.historyMode());
    EXPECT_FALSE(presets->copyButton()->isEnabled());
    EXPECT_TRUE(presets->copyButton()->toolTip().isEmpty());
    EXPECT_FALSE(registers().clrButton(0)->isVisible());
    EXPECT_TRUE(registers().fixedBox(0)->isVisible());
    EXPECT_EQ(settings().line(47), "CHECK8");

    registers().fixedBox(2)->click();  // C's entry moves to A, fixed
    EXPECT_EQ(reg(0), "[]c[][]");
    EXPECT_EQ(reg(1), "[1-10]-R[]-S[]");
    EXPECT_TRUE(registers().fixedBox(0)->isChecked());
    EXPECT_FALSE(registers().fixedBox(2)->isChecked());
    // Fixed registers get fixedColour as their base colour and the others normalColour.
    EXPECT_EQ(registers().textBox(0)->palette().color(QPalette::Base),
              generator::RegisterPanel::fixedColour());
    EXPECT_EQ(registers().textBox(1)->palette().color(QPalette::Base),
              generator::RegisterPanel::normalColour());

    registers().fixedBox(10)->click();  // empty: unchecks itself
    EXPECT_FALSE(registers().fixedBox(10)->isChecked());

    // Turning history mode off brings back copy and clr and clears the fixed flag and colour, but
    // leaves the moved texts where they are.
    presets->historyModeBox()->click();
    EXPECT_TRUE(presets->copyButton()->isEnabled());
    EXPECT_FALSE(presets->copyButton()->toolTip().isEmpty());
    EXPECT_TRUE(registers().clrButton(0)->isVisible());
    EXPECT_FALSE(state.textRegisters.fixed(0));
    EXPECT_EQ(reg(0), "[]c[][]");  // texts stay where they were
    EXPECT_EQ(registers().textBox(0)->palette().color(QPalette::Base),
              generator::RegisterPanel::normalColour());
}

TEST_F(PresetsTest, OkInHistoryModeFilesBelowTheFixedRegisters)
{
    presets->historyModeBox()->click();
    // Register A is fixed before OK, so the new entry built from the fields has to go below it.
    registers().fixedBox(0)->click();
    f(F::Start1)->setText(u("1"));
    f(F::End1)->setText(u("3"));
    f(F::Wire1)->setText(u("-R"));
    panel->okButton()->click();
    presets->refresh();  // the window's state refresh
    // Fixed A stays, the new entry takes B, and old B moves down to C.
    EXPECT_EQ(reg(0), "[1-10]-R[]-S[]");
    EXPECT_EQ(reg(1), "[1-3]-R[][]");
    EXPECT_EQ(reg(2), "[R S T]MCB[]-[]");
    EXPECT_EQ(registers().textBox(1)->text(), u("[1-3]-R[][]"));
}

TEST_F(PresetsTest, RegistersAndHistoryModeAreWrittenBackAtClose)
{
    f(F::Wire1)->setText(u("X"));
    presets->copyButton()->click();
    presets->historyModeBox()->click();
    settings::SettingsFile out = settings();
    presets->writeSettings(out);
    EXPECT_EQ(out.textRegister(0), "[]X[][]");
    EXPECT_EQ(out.textRegister(1), "[1-10]-R[]-S[]");
    EXPECT_EQ(out.textRegister(2), "[R S T]MCB[]-[]");
    EXPECT_EQ(out.line(47), "CHECK8");
    EXPECT_EQ(out.destinationTable(), "Table 0");

    // History mode is read from line 47 whenever the window is shown.
    settings().setHistoryMode(false);
    window->hide();
    window->show();
    EXPECT_FALSE(presets->historyModeBox()->isChecked());
}

}  // namespace
