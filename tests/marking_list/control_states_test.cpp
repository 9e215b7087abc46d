/*
 * Checks refreshControlStates, which turns a ListDocument plus view facts, such as spreadsheet
 * visibility and whether the selection starts in column 1, into a ControlStates value compared
 * whole with EXPECT_EQ. An empty list is compared with default ControlStates in each layout. A
 * list with rows is compared with a shared baseline adjusted per case for layout, grid mode,
 * full-width mode and string-insert mode.
 */
#include "marking_list/control_states.h"

#include <gtest/gtest.h>

using marking_list::ControlStates;
using marking_list::GridMode;
using marking_list::CountBoxMode;

namespace {

TEST(ControlStatesTest, EmptyListOffersOnlyTheLayoutChoiceAndTheImport)
{
    marking_list::ListDocument document;
    for (const CountBoxMode mode : {CountBoxMode::OneBox, CountBoxMode::ThreeBox, CountBoxMode::Text}) {
        SCOPED_TRACE(static_cast<int>(mode));
        document.list.setLayout(mode);
        // Even with the spreadsheet shown, an empty list differs from the defaults only in
        // importEnabled, which only the OneBox layout sets.
        const ControlStates s = marking_list::refreshControlStates(document, {.spreadsheetVisible = true});
        ControlStates expected;
        expected.importEnabled = mode == CountBoxMode::OneBox;
        EXPECT_EQ(s, expected);
    }
}

TEST(ControlStatesTest, ListWithRowsFollowsModesAndLayout)
{
    struct Case {
        const char* name;
        CountBoxMode mode;
        GridMode gridMode;
        bool fullWidth;
        bool stringInsert;
        bool spreadsheet;
        bool selectionInColumn1;
        ControlStates expected;
    };
    // Builds the expected states for a list with rows: the baseline each case shares, then the
    // case's own changes applied by change.
    auto rows = [](auto change) {
        ControlStates s;
        s.listEmpty = false;
        s.stringInsertEnabled = s.editEnabled = s.lineBreakMarkEnabled = true;
        s.numberingMarkEnabled = s.selectAllEnabled = s.reverseOrderEnabled = true;
        s.layoutSelectorVisible = false;
        s.ctkButtonsVisible = true;
        change(s);
        return s;
    };
    // Only ThreeBox with the spreadsheet adds the marked-count choice and reverse transfer. TEXT
    // hides the CTK buttons and disables both markers, and line-break marker mode with the
    // selection off column 1 asks to switch editing on.
    const Case cases[] = {
        {"1BOX", CountBoxMode::OneBox, GridMode::None, false, false, false, true, rows([](auto&) {})},
        {"3BOX with spreadsheet", CountBoxMode::ThreeBox, GridMode::None, false, false, true, true,
         rows([](auto& s) { s.markedCountChoiceVisible = s.reverseTransferEnabled = true; })},
        {"TEXT", CountBoxMode::Text, GridMode::None, false, false, false, true,
         rows([](auto& s) { s.ctkButtonsVisible = s.lineBreakMarkEnabled = s.numberingMarkEnabled = false; })},
        {"full width", CountBoxMode::OneBox, GridMode::None, true, false, false, true,
         rows([](auto& s) { s.lineBreakMarkEnabled = s.numberingMarkEnabled = false; })},
        {"edit mode", CountBoxMode::OneBox, GridMode::Edit, false, true, false, true,
         rows([](auto& s) { s.editEnabled = s.stringInsertEnabled = false; })},
        {"line-break marker off column 1", CountBoxMode::OneBox, GridMode::LineBreakMarker, false,
         false, false, false,
         rows([](auto& s) { s.lineBreakMarkEnabled = false; s.switchEditingOn = true; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        marking_list::ListDocument document;
        document.list.setLayout(c.mode);
        document.list.setCell(1, 3, "X");  // NextFreeRow comes from the cells
        document.gridMode = c.gridMode;
        document.fullWidthMode = c.fullWidth;
        document.stringInsertMode = c.stringInsert;
        const ControlStates s = marking_list::refreshControlStates(
            document, {.spreadsheetVisible = c.spreadsheet, .selectionStartsInColumn1 = c.selectionInColumn1});
        // The single cell in row 3 makes nextFreeRow 4, so the list counts as having rows.
        EXPECT_EQ(document.list.nextFreeRow(), 4);
        EXPECT_EQ(s, c.expected);
    }
}

}  // namespace
