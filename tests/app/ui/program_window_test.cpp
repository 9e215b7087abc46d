/*
 * Drives the whole program on fake desktop, dialog, clipboard, shell and spreadsheet services, and
 * checks its windows for accessible names, whole captions and reachable controls on a 1366 × 768
 * screen. SetUp builds a Program over a temporary directory, starts it, and finds the orange
 * window and its generator panel. Tests that need a table file or a running spreadsheet first
 * destroy the program, stage their files or fake data, then call SetUp again so the new program
 * starts with them. The helpers type a row through the generator, find a shown radio button by its
 * caption, and list the captions their widget cuts off. isControl decides which widgets count as
 * controls for the name and overlap checks.
 */
#include "app/file_locations.h"
#include "app/program_state.h"
#include "app/ui/blue_window.h"
#include "app/ui/orange_window.h"
#include "app/ui/window_menu.h"
#include "conversion/ui/full_width_tools.h"
#include "conversion/ui/run_buttons.h"
#include "conversion/ui/settings_set_panel.h"
#include "conversion/ui/settings_sets_view.h"
#include "ctk/ui/ctk_panel.h"
#include "ctk/ui/table_controls.h"
#include "app/ui/program.h"
#include "app/ui/start_up.h"
#include "generator/ui/generator_panel.h"
#include "marking_list/ui/grid_modes.h"
#include "support/cp932_literals.h"
#include "support/fake_spreadsheet_host.h"
#include "support/ui/fake_clipboard.h"
#include "support/ui/fake_desktop.h"
#include "support/ui/fake_shell.h"
#include "support/ui/scripted_dialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace testing_support;

// The whole program on fake services, as the user meets it after start-up.
class ProgramWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs on every SetUp, including the second SetUp of the tests that rebuild the program.
        app::ui::installFontSubstitutions();
        // 1366 × 768 less the title bar of a window manager's frame.
        desktop.area = QRect(0, 0, 1366, 747);
        // The program's files live in the temporary directory, so a file copied there before SetUp
        // is what the new program finds.
        program = std::make_unique<app::ui::Program>(
            app::FileLocations::besideProgram(dir.path().toStdString()),
            app::ui::Services{desktop, dialogs, clipboard, shell, spreadsheet});
        // The window and the generator are looked up only after start(), on the started program.
        program->start();
        window = program->orangeWindow();
        generator = window->findChild<generator::GeneratorPanel*>();
        ASSERT_NE(generator, nullptr);
    }

    // One row from the generator, as typed.
    void enterRow(const QString& wireText)
    {
        // Fills only the first wire and count fields; the count is always "1".
        generator->field(generator::PanelField::Wire1)->setText(wireText);
        QLineEdit* count = generator->field(generator::PanelField::Count1);
        count->setText(QStringLiteral("1"));
        // Return is sent to the focused count field, the way a user finishes a row.
        count->setFocus();
        QTest::keyClick(count, Qt::Key_Return);
        // Runs the window's refresh tick directly instead of waiting for it, so later checks on
        // the program state see the new row.
        window->stateRefreshTick();
    }

    // Returns the first radio button whose caption matches exactly and that would show if the
    // window were shown. Buttons on hidden pages with the same caption are skipped; returns
    // nullptr when none matches.
    QRadioButton* radio(const QString& text) const
    {
        for (QRadioButton* r : window->findChildren<QRadioButton*>())
            if (r->text() == text && r->isVisibleTo(window))
                return r;
        return nullptr;
    }

    // The shown captions that their widget cuts off, each with where it stands.
    QStringList clippedCaptions() const
    {
        // Pending layout events are handled first, so the sizes and positions read below are the
        // laid-out ones.
        QApplication::processEvents();
        QStringList clipped;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window))
                continue;
            QString text;
            int needed = 0;
            // A push button's mnemonic marker is dropped, and each line of a multi-line caption is
            // measured on its own. Example: a 60-pixel widest line needs a 64-pixel button.
            if (auto* b = qobject_cast<QPushButton*>(w)) {
                text = b->text().remove(QLatin1Char('&'));
                for (const QString& line : text.split(QLatin1Char('\n')))
                    needed = std::max(needed, b->fontMetrics().horizontalAdvance(line) + 4);
            } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                // Other buttons, such as check boxes and radio buttons, are measured by their size
                // hint, which includes the indicator.
                text = b->text();
                needed = b->sizeHint().width();
            } else if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap()) {
                // A wrapping label needs room for its longest word and for all its lines.
                text = l->text();
                // The longest single word sets the width: a wrapping label can move words to new
                // lines but cannot break a word.
                for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
                    needed = std::max(needed, l->fontMetrics().horizontalAdvance(word));
                // A wrapping label shorter than its text needs at its current width loses lines;
                // the largest int makes the width test below flag it in every case.
                if (l->height() < l->heightForWidth(l->width()))
                    needed = std::numeric_limits<int>::max();
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                text = l->text();
                needed = l->sizeHint().width();
            }
            // Widgets of any other kind leave the text empty, so they are skipped together with
            // captionless buttons and labels.
            if (text.isEmpty())
                continue;
            // Lines are counted by newlines. Example: "A\nB" with a 16-pixel font needs a height
            // of at least 32.
            const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
            // The widget's rectangle in window coordinates, so a widget that sticks out past the
            // window is flagged even when it is big enough.
            const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
            if (w->width() < needed || w->height() < lines * w->fontMetrics().height() ||
                !window->rect().contains(inWindow))
                clipped.append(QStringLiteral("%1: %2 × %3, needs %4, at %5,%6")
                                   .arg(text)
                                   .arg(w->width())
                                   .arg(w->height())
                                   .arg(needed)
                                   .arg(inWindow.x())
                                   .arg(inWindow.y()));
        }
        // Each entry holds the caption, the widget's size, the width it needs and its place in the
        // window, so a failure shows where to look.
        return clipped;
    }

    void expectNoClippedCaptions(const char* when) const
    {
        const QStringList clipped = clippedCaptions();
        // The stage name leads the message, because several stages share one test.
        EXPECT_TRUE(clipped.isEmpty()) << when << ":\n" << clipped.join(QLatin1Char('\n')).toStdString();
    }

    QTemporaryDir dir;
    FakeDesktop desktop;
    ScriptedDialogs dialogs;
    FakeClipboard clipboard;
    FakeShell shell;
    // Starts without a running spreadsheet; the blue-window test replaces it with a running fake
    // before its second SetUp.
    FakeSpreadsheetHost spreadsheet = FakeSpreadsheetHost::notRunning();
    std::unique_ptr<app::ui::Program> program;
    app::ui::OrangeWindow* window = nullptr;
    generator::GeneratorPanel* generator = nullptr;
};

// Counts as controls buttons, line edits, combo boxes, spin boxes and item views, but never a
// widget whose direct parent is an item view.
bool isControl(const QWidget* w)
{
    // A table's headers speak through the table.
    if (qobject_cast<const QAbstractItemView*>(w->parentWidget()))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w);
}

// Screen readers and desktop automation find every control by its name, shown or not.
TEST_F(ProgramWindowTest, EveryControlHasAnAccessibleName)
{
    // Only widgets whose top-level window is the orange window itself are checked; children in
    // other top-level windows are skipped. Hidden controls are included.
    QStringList nameless;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!isControl(w) || w->window() != window)
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        // A widget with no accessible interface stops the test at once.
        ASSERT_NE(a, nullptr);
        if (a->text(QAccessible::Name).trimmed().isEmpty())
            nameless.append(QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                            w->toolTip().left(30));
    }
    EXPECT_TRUE(nameless.isEmpty()) << nameless.join(QLatin1Char('\n')).toStdString();
}

// At 1366 × 768 every caption reads whole: the text-operation panels of edit mode, the bulk
// line-break panel, and the fullest side column (3BOX with rows, full-width text, a table
// file).
TEST_F(ProgramWindowTest, EveryCaptionReadsWholeAt1366x768)
{
    // Checks the window as it first shows, before any row or mode.
    expectNoClippedCaptions("at start");

    // Edit mode is started with one row already in the list.
    enterRow(QStringLiteral("A-1"));
    window->gridModes()->startMode(marking_list::GridMode::Edit);
    // Each of the three text-operation pages is chosen in turn and checked while shown.
    for (const char16_t* page : {u"文字（列）の置換", u"文字（列）の削除", u"文字（列）の挿入"}) {
        QRadioButton* choice = radio(QString::fromUtf16(page));
        ASSERT_NE(choice, nullptr);
        choice->click();
        expectNoClippedCaptions("edit mode");
    }
    QRadioButton* byKeyword = radio(QStringLiteral("キーワードで挿入"));
    ASSERT_NE(byKeyword, nullptr);
    byKeyword->click();
    expectNoClippedCaptions("insert by keyword");
    // The edit mode is ended before the line-break marker mode starts, so each mode is checked on
    // its own.
    window->gridModes()->endModes();
    window->gridModes()->startMode(marking_list::GridMode::LineBreakMarker);
    expectNoClippedCaptions("bulk line break");
}

TEST_F(ProgramWindowTest, TheFullestSideColumnReadsWholeAt1366x768)
{
    // The running program is destroyed first, so the table file can be placed before a new one
    // starts and reads it.
    program.reset();
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_FIXTURES_DIR "/ctk/tables20.sp3"),
                            dir.filePath(QStringLiteral("velmorad.sp3"))));
    SetUp();
    // The 3BOX choice is clicked before the row is entered.
    QRadioButton* threeBox = radio(QStringLiteral("3BOX"));
    ASSERT_NE(threeBox, nullptr);
    threeBox->click();
    // A row of full-width text, which must turn full-width mode on for the side column to reach
    // its fullest.
    enterRow(QStringLiteral("漢字"));
    ASSERT_TRUE(program->state().document.fullWidthMode);
    expectNoClippedCaptions("3BOX, full-width, table file");
}

// The blue window at its fullest below set 1 on a 768-pixel screen: set 1 in ColumnSeries
// with the replacement boxes, a run over full-width cells done (every run button, the
// full-width tools, "CTK 保存" and "マーキング"), the work length and the feed correction on.
// Every control stays reachable: the buttons at the foot stand inside the window, nothing runs
// under anything else, and what does not fit scrolls into view when it takes the focus. At
// start, with room to spare, nothing scrolls.
TEST_F(ProgramWindowTest, TheFullestBlueWindowKeepsEveryControlReachableAt1366x768)
{
    // As in the side-column test, the program is rebuilt with the table file in place.
    program.reset();
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_FIXTURES_DIR "/ctk/tables20.sp3"),
                            dir.filePath(QStringLiteral("velmorad.sp3"))));
    // A running spreadsheet host, with rows 1 to 3 and columns 1 to 4 filled, the cells set 1
    // converts below.
    spreadsheet = FakeSpreadsheetHost();
    auto& cells = spreadsheet.activeSheet().cells;  // (row, column)
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 4; ++column)
            cells[{row, column}] = sj("Ａ１");
    SetUp();
    // The blue window is opened through the window menu, as the user opens it.
    window->windowMenu().action(app::ui::WindowMenu::Item::BlueMode)->trigger();
    app::ui::BlueWindow& blue = *program->blueWindow();
    ASSERT_TRUE(blue.isVisible());
    // The blue window is made as tall as the work area, 747 pixels here.
    blue.resize(blue.width(), desktop.area.height());
    QApplication::processEvents();
    // At start every part fits, so no scroll bar may show.
    for (QScrollBar* bar : blue.findChildren<QScrollBar*>())
        EXPECT_FALSE(bar->isVisibleTo(&blue)) << "a scroll bar with nothing to scroll";

    conversion::ui::SettingsSetPanel& set1 = *blue.sets()->panel(1);
    // Set 1 reads columns A to D over rows 1 to 3, matching the filled cells, with the replacement
    // boxes on.
    conversion::SettingsSet s;
    s.mode = conversion::ConversionMode::ColumnSeries;
    s.column1 = "A";
    s.column2 = "B";
    s.column3 = "C";
    s.column4 = "D";
    s.rowStart = "1";
    s.rowEnd = "3";
    s.count = "1";
    s.replacementOn = true;
    s.first = {"X", "Y", ""};
    set1.showSettings(s);
    using conversion::ui::RunButtons;
    // The first run must come before the append run; after both, the full-width tools and the
    // undo-append button must show.
    blue.runButtons()->button(RunButtons::Button::First)->click();
    // Messages from the first run are dropped before the append run.
    dialogs.informed.clear();
    blue.runButtons()->button(RunButtons::Button::Append)->click();
    ASSERT_TRUE(set1.fullWidthTools()->toolsShown());
    ASSERT_TRUE(blue.runButtons()->isShown(RunButtons::Button::UndoAppend));
    ctk::ui::TableControls& table = *blue.ctkPanel()->tableControls();
    // The work length is turned on, and the feed correction box must then show before it is
    // checked.
    table.workLengthCheck()->setChecked(true);
    ASSERT_TRUE(table.feedCheck()->isVisibleTo(&blue));
    table.feedCheck()->setChecked(true);
    QApplication::processEvents();

    // Collects the shown controls, leaving out a control inside another control, such as an editor
    // inside a combo box or spin box.
    QList<QWidget*> controls;
    for (QWidget* w : blue.findChildren<QWidget*>())
        if (isControl(w) && w->isVisibleTo(&blue) && !isControl(w->parentWidget()))
            controls.append(w);
    // More than 30 controls must be found, so the overlap and focus checks below cannot pass on an
    // empty list.
    ASSERT_GT(controls.size(), 30);

    // The two buttons at the foot must stand wholly inside the window.
    for (QPushButton* foot : {blue.orangeModeButton(), blue.hintButton()}) {
        const QRect inWindow(foot->mapTo(&blue, QPoint(0, 0)), foot->size());
        EXPECT_TRUE(blue.rect().contains(inWindow)) << foot->text().toStdString();
    }
    // The part of a control that shows: the parents clip it (the sets scroll).
    auto shownPart = [&blue](QWidget* w) {
        // Cut by each parent's rectangle up to the window, then by the window. Example: a
        // 30-pixel-high control at y 700 in a scrolling part ending at y 720 shows 20 pixels.
        QRect part(w->mapTo(&blue, QPoint(0, 0)), w->size());
        for (QWidget* p = w->parentWidget(); p != nullptr && p != &blue; p = p->parentWidget())
            part &= QRect(p->mapTo(&blue, QPoint(0, 0)), p->size());
        return part & blue.rect();
    };
    auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).toStdString();
    };
    // Compares each pair once. A control scrolled wholly out of view has an empty shown part,
    // which never intersects, so only shown parts can overlap.
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(shownPart(controls[i]).intersects(shownPart(controls[j])))
                << name(controls[i]) << " runs under " << name(controls[j]);
    for (QWidget* w : controls) {
        // Controls that never take the focus are skipped.
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // After the focus moves, the whole control must show, so a scrolling parent must have
        // scrolled it into view.
        EXPECT_EQ(shownPart(w).size(), w->size()) << name(w) << " with the focus";
    }
}

}  // namespace
