/*
 * Checks the texts that the full-width search, cell choice and conversion outcomes map to.
 * Outcomes that need no message map to nothing. A conversion shows at most one message covering
 * both itself and the search that follows it.
 */
#include "conversion/ui/full_width_messages.h"

#include <gtest/gtest.h>

namespace {

using conversion::HalfWidthOutcome;
using conversion::SearchOutcome;
namespace messages = conversion::ui::messages;

const QString kMissing = QStringLiteral("未入力箇所があります");
const QString kBusy =
    QStringLiteral("エクセルが編集中です(またはエクセルシートがその他のウィンドウに隠れています)");

TEST(FullWidthMessages, EachOutcomeAndItsText)
{
    // An empty range gives the missing-input text, and a spreadsheet failure gives the busy text.
    EXPECT_EQ(messages::searchMessage(SearchOutcome::EmptyRange), kMissing);
    EXPECT_EQ(messages::searchMessage(SearchOutcome::SpreadsheetFailed), kBusy);
    EXPECT_FALSE(messages::searchMessage(SearchOutcome::Found));
    EXPECT_FALSE(messages::searchMessage(SearchOutcome::NothingFound));

    EXPECT_EQ(messages::cellChoiceMessage(conversion::CellChoice::Refused), kBusy);
    EXPECT_FALSE(messages::cellChoiceMessage(conversion::CellChoice::Selected));
}

TEST(FullWidthMessages, AConversionShowsOneMessageForItselfAndItsSearch)
{
    struct Case {
        HalfWidthOutcome conversion;
        SearchOutcome search;
        std::optional<QString> message;
    };
    const Case cases[] = {
        {HalfWidthOutcome::Converted, SearchOutcome::NothingFound, std::nullopt},
        {HalfWidthOutcome::Converted, SearchOutcome::Found, std::nullopt},
        {HalfWidthOutcome::Converted, SearchOutcome::SpreadsheetFailed, kBusy},
        {HalfWidthOutcome::SpreadsheetFailed, SearchOutcome::SpreadsheetFailed, kBusy},
        {HalfWidthOutcome::SpreadsheetFailed, SearchOutcome::Found, kBusy},
        {HalfWidthOutcome::EmptyRange, SearchOutcome::NothingFound, kMissing},
    };
    for (const Case& c : cases) {
        conversion::HalfWidthReport report;
        report.outcome = c.conversion;
        report.search.outcome = c.search;
        EXPECT_EQ(messages::conversionMessage(report), c.message)
            << static_cast<int>(c.conversion) << " " << static_cast<int>(c.search);
    }
}

}  // namespace
