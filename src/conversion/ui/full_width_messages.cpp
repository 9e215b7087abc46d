/*
 * Maps the outcomes of the full-width search, the half-width conversion and a cell choice to the
 * text of a message box, or to nothing when the command ends quietly, and holds the two buttons'
 * hints.
 */
#include "conversion/ui/full_width_messages.h"

namespace conversion::ui::messages {

namespace {

// Same wording as the run commands' message for an empty box, kept private to this file.
QString missingInput() { return QStringLiteral("未入力箇所があります"); }

QString spreadsheetBusy()
{
    return QStringLiteral("エクセルが編集中です(またはエクセルシートがその他のウィンドウに隠れています)");
}

}  // namespace

std::optional<QString> searchMessage(SearchOutcome outcome)
{
    switch (outcome) {
    case SearchOutcome::EmptyRange:
        return missingInput();
    case SearchOutcome::SpreadsheetFailed:
        return spreadsheetBusy();
    // Both end without a message; the list, or the tools hiding, shows the result.
    case SearchOutcome::Found:
    case SearchOutcome::NothingFound:
        break;
    }
    return std::nullopt;
}

std::optional<QString> conversionMessage(const HalfWidthReport& report)
{
    switch (report.outcome) {
    case HalfWidthOutcome::EmptyRange:
        return missingInput();
    case HalfWidthOutcome::SpreadsheetFailed:
        return spreadsheetBusy();
    // A conversion that went through reports on the search that followed it, so an empty range or
    // a failing spreadsheet there still gets its message.
    case HalfWidthOutcome::Converted:
        break;
    }
    return searchMessage(report.search.outcome);
}

std::optional<QString> cellChoiceMessage(CellChoice choice)
{
    // Only a refused choice has a message.
    if (choice == CellChoice::Refused)
        return spreadsheetBusy();
    return std::nullopt;
}

QString searchHint() { return QStringLiteral("指定列行内の全角文字を検索します"); }

QString conversionHint()
{
    return QStringLiteral("エクセル内指定列・行の全角文字を半角に変換します");
}

}  // namespace conversion::ui::messages
