#pragma once

#include "app/program_state.h"
#include "sheet/ui/spreadsheet_link.h"
#include "sheet/ui/transfer_panel.h"
#include "sheet/ui/workbook_box.h"
#include "support/cp932_literals.h"
#include "support/fake_spreadsheet_host.h"
#include "support/ui/fake_desktop.h"
#include "support/ui/scripted_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// A window with the transfer panel and a stand-in for the generator's wire-text field, over
// an in-memory spreadsheet holding "Book1" with "Sheet1", "Sheet2" and "集計".
class SheetUiTest : public ::testing::Test {
protected:
    SheetUiTest()
    {
        host.workbooks.front().sheets.push_back({"Sheet2", {}, {}, {}, {}, {}});
        host.workbooks.front().sheets.push_back({sj("集計"), {}, {}, {}, {}, {}});
        auto* layout = new QVBoxLayout(&window);
        panel = new sheet::ui::TransferPanel(&window);
        generator = new QLineEdit(&window);
        layout->addWidget(generator);
        layout->addWidget(panel);
        link = std::make_unique<sheet::ui::SpreadsheetLink>(state.spreadsheet, host, desktop);
        link->setWorkingWindow(&window);
        panel->follow(*link);
    }

    // The window on screen and active, so that the focus moves as it does for the user.
    void showWindow()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The first workbook linked as the commands leave it.
    void linkFirstWorkbook()
    {
        link->linkActive();
        link->listSheets();
        state.spreadsheet.linked = true;
    }

    QComboBox* sheetBox() const { return panel->workbookBox()->sheetBox(); }

    QStringList sheetBoxItems() const
    {
        QStringList items;
        for (int i = 0; i < sheetBox()->count(); ++i)
            items.append(sheetBox()->itemText(i));
        return items;
    }

    void backToGenerator() { generator->setFocus(Qt::OtherFocusReason); }

    testing_support::FakeSpreadsheetHost host;
    testing_support::FakeDesktop desktop;
    testing_support::ScriptedDialogs dialogs;
    app::ProgramState state;
    QWidget window;
    sheet::ui::TransferPanel* panel = nullptr;
    QLineEdit* generator = nullptr;
    std::unique_ptr<sheet::ui::SpreadsheetLink> link;
};
