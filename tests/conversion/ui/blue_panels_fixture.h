#pragma once

#include "conversion/ui/settings_set_panel.h"
#include "conversion/ui/settings_sets_view.h"
#include "support/fake_spreadsheet_host.h"
#include "support/ui/keyboard_typing.h"
#include "support/ui/scripted_dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

// A window holding the three settings sets over an in-memory spreadsheet that is open. The
// widths the view asks the window for are recorded.
class BluePanelsTest : public ::testing::Test {
protected:
    using F = conversion::SetField;
    using M = conversion::ConversionMode;

    BluePanelsTest()
    {
        view = new conversion::ui::SettingsSetsView(host, dialogs, &window);
        view->setWidthApplier([this](int width) {
            widths.push_back(width);
            return widthApplies;
        });
    }

    void SetUp() override
    {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static QString u(const char* utf8) { return QString::fromUtf8(utf8); }

    conversion::ui::SettingsSetPanel* set(int n) const { return view->panel(n); }
    QLineEdit* box(int n, F field) const { return set(n)->box(field); }

    void focus(int n, F field)
    {
        set(n)->focusBox(field);
        ASSERT_TRUE(box(n, field)->hasFocus());
    }

    // Types into the focused box as a keyboard would.
    static void type(const QString& s) { testing_support::typeIntoFocus(s); }

    static void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

    // The box of the window that has the focus, as (set, field).
    std::optional<std::pair<int, F>> focused() const
    {
        for (int n = 1; n <= 3; ++n)
            for (int f = 0; f < 14; ++f)
                if (box(n, static_cast<F>(f))->hasFocus())
                    return std::pair{n, static_cast<F>(f)};
        return std::nullopt;
    }

    testing_support::FakeSpreadsheetHost host;
    testing_support::ScriptedDialogs dialogs;
    QWidget window;
    conversion::ui::SettingsSetsView* view = nullptr;
    std::vector<int> widths;
    bool widthApplies = true;
};
