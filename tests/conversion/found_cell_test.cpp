/*
 * Checks the conversion between addresses such as "C12" and column-row pairs. Also checks
 * selectFoundCell, which selects a listed cell in the spreadsheet and raises its window; the
 * remarks item, a busy spreadsheet and a failed raise each give Refused.
 */
#include "conversion/found_cell.h"

#include "conversion/cell_address.h"
#include "conversion/full_width_search.h"

#include "support/fake_spreadsheet_host.h"

#include <gtest/gtest.h>

namespace {

using conversion::CellChoice;
using sheet::CellRef;
using testing_support::FakeSpreadsheetHost;

TEST(CellAddress, LettersThenTheRow)
{
    EXPECT_EQ(conversion::cellAddress(3, 12), "C12");
    EXPECT_EQ(conversion::cellAddress(100, 9999), "CV9999");
    EXPECT_EQ(conversion::cellAddress(102, 1), "CX1");

    struct Case {
        const char* address;
        std::optional<CellRef> cell;
    };
    // cellOfAddress wants upper-case letters followed by a row above zero, with nothing after.
    const Case cases[] = {
        {"C12", CellRef{3, 12}}, {"CX1", CellRef{102, 1}}, {"AA10", CellRef{27, 10}},
        {"F0", std::nullopt},    {"12", std::nullopt},     {"C", std::nullopt},
        {"C1x", std::nullopt},   {"", std::nullopt},       {"c1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(conversion::cellOfAddress(c.address), c.cell) << c.address;
}

TEST(FoundCell, SelectsTheCellAndBringsTheSpreadsheetToTheFront)
{
    FakeSpreadsheetHost host;
    EXPECT_EQ(conversion::selectFoundCell(host, "F2"), CellChoice::Selected);
    EXPECT_EQ(host.active, (CellRef{6, 2}));
    // raises counts how often the window was brought to the front.
    EXPECT_EQ(host.raises, 1);
}

TEST(FoundCell, TheRemarksItemAndABusySpreadsheetAreRefused)
{
    FakeSpreadsheetHost host;
    host.active = {1, 1};
    EXPECT_EQ(conversion::selectFoundCell(host, conversion::remarksItem()), CellChoice::Refused);
    EXPECT_EQ(host.raises, 0);

    host.busy = true;
    EXPECT_EQ(conversion::selectFoundCell(host, "F2"), CellChoice::Refused);
    host.busy = false;
    host.failAfter = 1;  // the selection passes, the window cannot be raised
    EXPECT_EQ(conversion::selectFoundCell(host, "B3"), CellChoice::Refused);
    // A selection whose raise failed counts no raise.
    EXPECT_EQ(host.raises, 0);
}

}  // namespace
