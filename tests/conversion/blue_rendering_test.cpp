/*
 * Checks the two renderings of a conversion result. renderSave writes the state's result lines,
 * each ended by CRLF, plus one more CRLF. renderMarking writes the marking list's cells, so edits
 * show, but only for as many rows as the result holds. A full-width result makes both report
 * WindowsFontNeedsTable.
 */
#include "conversion/blue_rendering.h"

#include "conversion/list_copy.h"
#include "marking_list/marking_list.h"
#include "support/cp932_literals.h"

#include <gtest/gtest.h>

namespace {

using conversion::ConversionState;

TEST(BlueRendering, SaveWritesTheResultAndMarkingTheEditedList)
{
    ConversionState state;
    state.result.lines = {"A\t2\t", "B\t3\t7"};
    marking_list::MarkingList list;
    conversion::copyIntoList(state.result, list);
    list.setCell(1, 2, "B-edited");
    // This third row lies past the result's two lines, so renderMarking leaves it out.
    list.appendRow({"beyond the result", "1", ""});

    EXPECT_EQ(conversion::renderSave(state, nullptr).bytes, "A\t2\t\r\nB\t3\t7\r\n\r\n");
    EXPECT_EQ(conversion::renderMarking(state, list, nullptr).bytes,
              "A\t2\t\r\nB-edited\t3\t7\r\n");
}

TEST(BlueRendering, FullWidthResultNeedsATable)
{
    ConversionState state;
    state.result.lines = {sj("盤") + "\t1\t"};
    state.resultFullWidth = true;
    marking_list::MarkingList list;
    conversion::copyIntoList(state.result, list);
    EXPECT_EQ(conversion::resultVariant(state), ctk::FontVariant::WindowsFont);
    EXPECT_EQ(conversion::renderSave(state, nullptr).outcome,
              ctk::RenderOutcome::WindowsFontNeedsTable);
    EXPECT_EQ(conversion::renderMarking(state, list, nullptr).outcome,
              ctk::RenderOutcome::WindowsFontNeedsTable);
}

}  // namespace
