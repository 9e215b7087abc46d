// The blue window's conversion against a real headless office: the program as main() builds
// it, switched to blue mode over a wire list open in Calc, converted with F9 into the orange
// list.

#include "office_fixture.h"

#include "app/file_locations.h"
#include "app/ui/blue_window.h"
#include "app/ui/orange_window.h"
#include "app/ui/program.h"
#include "app/ui/window_menu.h"
#include "conversion/ui/conversion_messages.h"
#include "conversion/ui/run_buttons.h"
#include "conversion/ui/settings_set_panel.h"
#include "conversion/ui/settings_sets_view.h"
#include "ctk/ui/ctk_panel.h"
#include "marking_list/ui/marking_grid.h"
#include "sheet/ui/ui_thread_bridge.h"
#include "support/cp932_literals.h"
#include "support/ui/fake_clipboard.h"
#include "support/ui/fake_desktop.h"
#include "support/ui/fake_shell.h"
#include "support/ui/scripted_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using calc_testing::TestOffice;
using conversion::ConversionMode;
using conversion::SettingsSet;
using B = conversion::ui::RunButtons::Button;
namespace messages = conversion::ui::messages;

// The sheet "配線表" of wire_list.fods, rows 1 to 5 of columns A to D:
//   W-1       12                3   1
//   (empty)   7                 2   (empty)
//   端子台    (empty)           1   5
//   0042      100 shown 100.00  10  6
//   =1/0      1200 shown 1,200  1   (empty)
// and in column CX: N-1 in row 1, the number 30 in row 3.
constexpr const char* kWorkbook = "wire_list.fods";

std::string workbookCopy(const std::string& folder)
{
    namespace fs = std::filesystem;
    static int counter = 0;
    const fs::path target = fs::path(folder) / ("copy" + std::to_string(++counter)) / kWorkbook;
    fs::create_directories(target.parent_path());
    fs::copy_file(fs::path(VELMORA_CALC_FIXTURES_DIR) / kWorkbook, target);
    return target.string();
}

SettingsSet set(ConversionMode mode, const char* rowStart, const char* rowEnd)
{
    SettingsSet s;
    s.mode = mode;
    s.column1 = "A";
    s.rowStart = rowStart;
    s.rowEnd = rowEnd;
    s.count = "2";
    return s;
}

// The whole program on fake platform services and a real Calc, in blue mode with the wire
// list open.
class ProgramOnCalc {
public:
    explicit ProgramOnCalc(calc::CalcHost& host)
        : program_(app::FileLocations::besideProgram(dir_.path().toStdString()),
                   {desktop_, dialogs, clipboard_, shell_, host})
    {
        program_.start();
    }

    void switchToBlue()
    {
        program_.orangeWindow()->blueModeButton()->click();
        ASSERT_TRUE(blue().isVisible());
        ASSERT_TRUE(dialogs.informed.isEmpty()) << dialogs.informed.join(u'|').toStdString();
    }

    app::ui::BlueWindow& blue() { return *program_.blueWindow(); }
    marking_list::MarkingList& list() { return program_.state().document.list; }
    conversion::ConversionState& conversion() { return program_.state().conversion; }
    conversion::ui::SettingsSetPanel& panel(int n) { return *blue().sets()->panel(n); }
    bool shown(B which) { return blue().runButtons()->isShown(which); }
    bool markingShown()
    {
        return !blue().ctkPanel()->button(ctk::ui::CtkPanel::Button::Marking)->isHidden();
    }
    int orangeTopRow() { return program_.orangeWindow()->grid()->topVisibleRow(); }

    // F9 with `s` in set 1 (set 1 alone in use).
    void pressF9(const SettingsSet& s)
    {
        panel(1).showSettings(s);
        pressF9();
    }
    void pressF9()
    {
        dialogs.informed.clear();
        blue().windowMenu().action(app::ui::BlueWindowMenu::Item::ConvertNew)->trigger();
    }

    // The orange list's rows up to NextFreeRow, each as text, TAB, count, TAB, numbering.
    std::vector<std::string> orangeLines()
    {
        std::vector<std::string> lines;
        for (int row = 1; row < list().nextFreeRow(); ++row)
            lines.push_back(list().cell(1, row) + "\t" + list().cell(2, row) + "\t" +
                            list().cell(3, row));
        return lines;
    }

    testing_support::ScriptedDialogs dialogs;

private:
    QTemporaryDir dir_;
    testing_support::FakeDesktop desktop_;
    testing_support::FakeClipboard clipboard_;
    testing_support::FakeShell shell_;
    app::ui::Program program_;
};

calc::CalcHost::Options programHostOptions(const TestOffice& office)
{
    auto options = office.hostOptions();
    options.post = sheet::ui::queuedOnUiThread(qApp);
    options.whileWaiting = sheet::ui::paintWithoutInput();
    return options;
}

// One office for the suite, the wire list opened afresh and a new program for every test.
class ConversionOnCalc : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        office_ = new TestOffice();
        host_ = new calc::CalcHost(programHostOptions(*office_));
        office_->start(*host_);
    }
    static void TearDownTestSuite()
    {
        delete host_;
        host_ = nullptr;
        delete office_;
        office_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(host_, nullptr);
        host_->openWorkbook(workbookCopy(TestOffice::scratchDir()));
        program = std::make_unique<ProgramOnCalc>(*host_);
        ASSERT_NO_FATAL_FAILURE(program->switchToBlue());
    }

    static TestOffice* office_;
    static calc::CalcHost* host_;
    std::unique_ptr<ProgramOnCalc> program;
};

TestOffice* ConversionOnCalc::office_ = nullptr;
calc::CalcHost* ConversionOnCalc::host_ = nullptr;

// Texts as they stand, whole numbers as their digits however the sheet shows them, an empty
// cell as nothing and an error as the sheet shows it, in each work mode.
TEST_F(ConversionOnCalc, EachModeFromTheWorkbookIntoTheOrangeList)
{
    const SettingsSet single = set(ConversionMode::SingleColumn, "1", "5");

    SettingsSet series = set(ConversionMode::ColumnSeries, "1", "5");
    series.column2 = "B";
    series.column3 = "4";

    SettingsSet cable = set(ConversionMode::CableLine, "1", "5");
    cable.column2 = "2";
    cable.column3 = sj("盤A");

    SettingsSet wire = set(ConversionMode::WireAndPlate, "1", "5");
    wire.count = "C";
    wire.numbering = "D";

    const struct {
        const char* mode;
        SettingsSet set;
        std::vector<std::string> lines;
    } cases[] = {
        {"SingleColumn", single,
         {"W-1\t2\t", "\t2\t", sj("端子台") + "\t2\t", "0042\t2\t", "#DIV/0!\t2\t"}},
        {"ColumnSeries", series,
         {"W-1\t2\t", "12\t2\t", "1\t2\t", "\t2\t", "7\t2\t", "\t2\t", sj("端子台") + "\t2\t",
          "\t2\t", "5\t2\t", "0042\t2\t", "100\t2\t", "6\t2\t", "#DIV/0!\t2\t", "1200\t2\t",
          "\t2\t"}},
        {"CableLine", cable,
         {sj("W-1,12m,盤A") + "\t2\t", sj(",7m,盤A") + "\t2\t", sj("端子台,盤A") + "\t2\t",
          sj("0042,100m,盤A") + "\t2\t", sj("#DIV/0!,1200m,盤A") + "\t2\t"}},
        {"WireAndPlate", wire,
         {"W-1\t3\t1", "\t2\t", sj("端子台") + "\t1\t5", "0042\t10\t6", "#DIV/0!\t1\t"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        program->pressF9(c.set);
        EXPECT_EQ(program->dialogs.informed, QStringList{messages::finished(static_cast<int>(
                                                 c.lines.size()))});
        EXPECT_EQ(program->orangeLines(), c.lines);
        EXPECT_EQ(program->conversion().result.lines, c.lines);
        EXPECT_TRUE(program->markingShown());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A row range of 9999 rows stops at the 1000-row limit; a numbering column CX, by letters or
// by number, is read; a cell of 10,000 full-width characters comes through whole.
TEST_F(ConversionOnCalc, SheetsAtTheEdgesOfARun)
{
    program->pressF9(set(ConversionMode::SingleColumn, "1", "9999"));
    EXPECT_EQ(program->dialogs.informed, QStringList{messages::limitReached()});
    ASSERT_EQ(program->list().nextFreeRow(), 1001);
    EXPECT_EQ(program->orangeLines().front(), "W-1\t2\t");
    EXPECT_EQ(program->orangeLines().back(), "\t2\t");
    EXPECT_EQ(program->orangeTopRow(), 986);
    EXPECT_FALSE(program->shown(B::Append));
    EXPECT_TRUE(program->markingShown());

    for (const char* cx : {"CX", "102"}) {
        SCOPED_TRACE(cx);
        SettingsSet wire = set(ConversionMode::WireAndPlate, "1", "3");
        wire.count = "C";
        wire.numbering = cx;
        program->pressF9(wire);
        EXPECT_EQ(program->dialogs.informed, QStringList{messages::finished(3)});
        EXPECT_EQ(program->orangeLines(),
                  (std::vector<std::string>{"W-1\t3\tN-1", "\t2\t", sj("端子台") + "\t1\t30"}));
        EXPECT_EQ(program->orangeTopRow(), 1);
    }

    std::string longText;
    for (int i = 0; i < 10000; ++i)
        longText += sj("盤");
    host_->setCellText({1, 7}, longText);
    program->pressF9(set(ConversionMode::SingleColumn, "7", "7"));
    EXPECT_EQ(program->dialogs.informed, QStringList{messages::finished(1)});
    EXPECT_EQ(program->orangeLines(), std::vector<std::string>{longText + "\t2\t"});
    EXPECT_TRUE(program->conversion().resultFullWidth);
    EXPECT_EQ(program->list().cell(1, 2), "") << "the rows of the run before are gone";
}

// An office that dies while an append reads its second set: the rows of the earlier run stay
// in the orange list as they were, the rows read before the failure stay in the result, and
// the program goes on with a new office.
TEST(ConversionOnDyingCalc, AnAppendThatCalcRefusesMidRunLeavesTheOrangeListAlone)
{
    TestOffice office;
    calc_testing::DyingHost host(programHostOptions(office), office);
    office.start(host);
    host.openWorkbook(workbookCopy(TestOffice::scratchDir()));
    ProgramOnCalc program(host);
    ASSERT_NO_FATAL_FAILURE(program.switchToBlue());

    program.pressF9(set(ConversionMode::SingleColumn, "1", "4"));
    const std::vector<std::string> before = program.orangeLines();
    ASSERT_EQ(before.size(), 4u);

    program.panel(1).showSettings(set(ConversionMode::SingleColumn, "3", "4"));
    program.panel(1).nextSetSwitch()->click();
    ASSERT_EQ(program.blue().sets()->setsInUse(), 2);
    program.panel(2).showSettings(set(ConversionMode::SingleColumn, "1", "2"));
    program.dialogs.informed.clear();
    host.killAtRead = host.reads() + 2;  // set 1's block is read, set 2's is not
    program.blue().runButtons()->button(B::Append)->click();

    EXPECT_EQ(program.dialogs.informed, QStringList{messages::spreadsheetBusy()});
    EXPECT_EQ(program.orangeLines(), before);
    EXPECT_EQ(program.conversion().result.rowCount(), 6) << "set 1's rows stay in the result";
    EXPECT_FALSE(program.shown(B::UndoAppend));
    EXPECT_FALSE(program.markingShown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A new office on the same pipe takes the next run.
    office.start(host);
    host.openWorkbook(workbookCopy(TestOffice::scratchDir()));
    host.killAtRead = -1;
    program.pressF9();
    EXPECT_EQ(program.dialogs.informed, QStringList{messages::finished(4)});
    EXPECT_EQ(program.orangeLines(),
              (std::vector<std::string>{sj("端子台") + "\t2\t", "0042\t2\t", "W-1\t2\t", "\t2\t"}));
    EXPECT_TRUE(program.markingShown());
}

}  // namespace
