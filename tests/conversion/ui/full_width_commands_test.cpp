#include "blue_panels_fixture.h"

#include "conversion/list_copy.h"
#include "conversion/ui/conversion_commands.h"
#include "conversion/ui/full_width_commands.h"
#include "conversion/ui/full_width_tools.h"
#include "conversion/ui/result_sink.h"
#include "conversion/ui/run_buttons.h"
#include "conversion/ui/wait_cursor.h"
#include "marking_list/list_document.h"
#include "support/cp932_literals.h"
#include "text/full_width.h"
#include "text/half_width.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

using conversion::ui::FullWidthTools;

// The orange list as the program fills it after a run.
class ListSink final : public conversion::ui::ResultSink {
public:
    explicit ListSink(marking_list::ListDocument& document) : document_(document) {}
    void emptyList() override { conversion::emptyListCells(document_.list); }
    void scrollToFirstRow() override {}
    void takeResult(const conversion::ConversionResult& result, int) override
    {
        conversion::copyIntoList(result, document_.list);
    }
    void takeResultAfterUndoAppend(const conversion::ConversionResult& result, int) override
    {
        conversion::refillList(result, document_.list);
    }

private:
    marking_list::ListDocument& document_;
};

class Cursor final : public conversion::ui::WaitCursor {
public:
    bool waiting = false;
    void wait() override { waiting = true; }
    void restore() override { waiting = false; }
};

// The sets with their run and their full-width commands joined as the blue window joins
// them, over the fake sheet and a real list document.
class FullWidthCommandsTest : public BluePanelsTest {
protected:
    FullWidthCommandsTest()
    {
        buttons = new conversion::ui::RunButtons(&window);
        fullWidth = std::make_unique<conversion::ui::FullWidthCommands>(
            state, host, document, dialogs, cursor, *view, &window);
        conversion::ui::ConversionCommands::Window w;
        w.parent = &window;
        w.setFullWidthSearchShown = [this](int set, bool shown) {
            fullWidth->setToolsShown(set, shown);
        };
        run = std::make_unique<conversion::ui::ConversionCommands>(
            state, host, dialogs, cursor, sink, *view, *buttons, std::move(w));
    }

    void put(int column, int row, const char* utf8)
    {
        host.activeSheet().cells[{row, column}] = sj(utf8);
    }
    std::string cell(int column, int row) { return host.activeSheet().cells[{row, column}]; }

    FullWidthTools* tools(int n) const { return set(n)->fullWidthTools(); }
    QStringList items(int n) const
    {
        QStringList texts;
        for (int i = 0; i < tools(n)->cellList()->count(); ++i)
            texts.append(tools(n)->cellList()->itemText(i));
        return texts;
    }
    // The user picks item `index` of set n's list.
    void choose(int n, int index) { Q_EMIT tools(n)->cellList()->activated(index); }

    // Set 1 in WireAndPlate over A1:A3 with counts in B and numbering in F.
    void wireAndPlate()
    {
        for (int row = 1; row <= 3; ++row) {
            put(1, row, ("W" + std::to_string(row)).c_str());
            put(2, row, "1");
        }
        put(6, 1, "1");
        put(6, 2, "Ａ－１");
        put(6, 3, "【1】");
        conversion::SettingsSet s;
        s.mode = M::WireAndPlate;
        s.column1 = "A";
        s.rowStart = "1";
        s.rowEnd = "3";
        s.count = "B";
        s.numbering = "F";
        set(1)->showSettings(s);
    }

    static QString busy()
    {
        return u("エクセルが編集中です(またはエクセルシートがその他のウィンドウに隠れています)");
    }

    conversion::ConversionState state;
    marking_list::ListDocument document;
    ListSink sink{document};
    Cursor cursor;
    conversion::ui::RunButtons* buttons = nullptr;
    std::unique_ptr<conversion::ui::FullWidthCommands> fullWidth;
    std::unique_ptr<conversion::ui::ConversionCommands> run;
};

// The road of a numbering cell in full-width: found, selected, converted in the sheet and in
// the list with one undo point, and the tools gone when nothing is left.
TEST_F(FullWidthCommandsTest, AFullWidthCellIsFoundSelectedAndConverted)
{
    wireAndPlate();
    run->convertNew();
    dialogs.informed.clear();
    ASSERT_TRUE(tools(1)->toolsShown());
    EXPECT_FALSE(tools(1)->cellsShown());
    EXPECT_FALSE(tools(2)->toolsShown());
    EXPECT_EQ(tools(1)->searchButton()->toolTip(), u("指定列行内の全角文字を検索します"));
    EXPECT_TRUE(tools(2)->searchButton()->toolTip().isEmpty());

    tools(1)->searchButton()->click();
    EXPECT_TRUE(tools(1)->cellsShown());
    EXPECT_EQ(items(1), QStringList{u("F2")});  // 【1】 alone is not full-width
    EXPECT_EQ(tools(1)->cellList()->currentText(), u("F2"));
    EXPECT_TRUE(dialogs.informed.isEmpty());

    int picked = 0;
    fullWidth->setOnCellChosen([&picked] { ++picked; });
    choose(1, 0);
    EXPECT_EQ(picked, 1);  // the docking hears of the user's own move to the sheet
    EXPECT_EQ(host.active.column, 6);
    EXPECT_EQ(host.active.row, 2);
    EXPECT_EQ(host.raises, 1);
    EXPECT_TRUE(dialogs.informed.isEmpty());

    const std::string numberingBefore = document.list.cell(3, 2);
    ASSERT_TRUE(text::isFullWidth(numberingBefore));
    const std::string imageBefore = document.list.snapshot(document.list.nextFreeRow());
    tools(1)->conversionButton()->click();

    EXPECT_EQ(cell(6, 2), "A-1");
    EXPECT_EQ(cell(6, 3), sj("【1】"));
    EXPECT_EQ(document.list.cell(3, 2), text::toHalfWidth(numberingBefore));
    EXPECT_FALSE(text::isFullWidth(document.list.cell(3, 2)));
    EXPECT_TRUE(document.history.undoEnabled());
    EXPECT_EQ(document.history.undoSnapshot(), imageBefore);
    // The search that follows found nothing: the list and both buttons go, silently.
    EXPECT_FALSE(tools(1)->toolsShown());
    EXPECT_FALSE(tools(1)->cellsShown());
    EXPECT_FALSE(state.resultFullWidth);
    EXPECT_TRUE(dialogs.informed.isEmpty());
    EXPECT_FALSE(cursor.waiting);
}

// CableLine remarks are listed as "備考欄", which names no cell; the conversion puts their
// half-width form into the set's remarks box.
TEST_F(FullWidthCommandsTest, RemarksAreListedAndConvertedIntoTheirBox)
{
    put(1, 1, "C-1");
    put(1, 2, "C-2");
    conversion::SettingsSet s;
    s.mode = M::CableLine;
    s.column1 = "A";
    s.rowStart = "1";
    s.rowEnd = "2";
    s.count = "1";
    s.column3 = sj("ケーブル");
    set(1)->showSettings(s);
    run->convertNew();
    dialogs.informed.clear();
    ASSERT_TRUE(tools(1)->toolsShown());

    tools(1)->searchButton()->click();
    EXPECT_EQ(items(1), QStringList{u("備考欄")});
    choose(1, 0);
    EXPECT_EQ(dialogs.informed, QStringList{busy()});
    EXPECT_EQ(host.raises, 0);

    dialogs.informed.clear();
    tools(1)->conversionButton()->click();
    EXPECT_EQ(box(1, F::Column3)->text(), u("ｹｰﾌﾞﾙ"));
    EXPECT_EQ(cell(1, 1), "C-1");
    EXPECT_FALSE(tools(1)->toolsShown());
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

// The tools hide at the start of every run, on the set's mode change and after a search that
// finds nothing; a busy spreadsheet keeps them, to try again.
TEST_F(FullWidthCommandsTest, ToolsFollowRunsModeChangesAndSearches)
{
    wireAndPlate();
    run->convertNew();
    tools(1)->searchButton()->click();
    ASSERT_TRUE(tools(1)->cellsShown());

    set(1)->modeButton(M::SingleColumn)->click();
    EXPECT_FALSE(tools(1)->toolsShown());
    EXPECT_FALSE(tools(1)->cellsShown());
    EXPECT_FALSE(state.checkedRanges[0].has_value());

    set(1)->modeButton(M::WireAndPlate)->click();
    wireAndPlate();
    run->convertNew();
    ASSERT_TRUE(tools(1)->toolsShown());
    dialogs.informed.clear();
    host.busy = true;
    tools(1)->searchButton()->click();
    EXPECT_EQ(dialogs.informed, QStringList{busy()});
    EXPECT_TRUE(tools(1)->toolsShown());
    dialogs.informed.clear();
    tools(1)->conversionButton()->click();
    EXPECT_EQ(dialogs.informed, QStringList{busy()});  // once, for the writing and the search
    EXPECT_TRUE(tools(1)->toolsShown());
    host.busy = false;

    put(6, 2, "A-1");  // mended in the sheet by hand
    tools(1)->searchButton()->click();
    EXPECT_FALSE(tools(1)->toolsShown());

    put(6, 2, "Ａ－１");
    run->convertNew();
    ASSERT_TRUE(tools(1)->toolsShown());
    put(6, 2, "A-1");
    run->convertNew();  // a run without full-width text
    EXPECT_FALSE(tools(1)->toolsShown());
}

}  // namespace
