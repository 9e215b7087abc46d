#pragma once

#include "conversion/conversion_result.h"

#include <QObject>

#include <functional>

class QWidget;

namespace platform {
class Dialogs;
}
namespace sheet {
class SpreadsheetHost;
}

namespace conversion {
struct RunReport;
}

namespace conversion::ui {

class ResultSink;
class RunButtons;
class SettingsSetsView;
class WaitCursor;

// The blue window's conversion commands, one implementation each whatever starts them: the
// buttons, F9 and the pop-up item "CTK変換（新規）" call these functions. A run reads the sets
// in use from the current sheet; every way it ends has its message; a run that finishes
// shows its rows in the orange list and offers saving and marking.
class ConversionCommands final {
public:
    // What the run changes outside the sets and its own buttons; the window supplies it.
    struct Window {
        QWidget* parent = nullptr;
        // The applied table's WorkMode asks for a blank in place of an empty wire text.
        std::function<bool()> blanksEmptyText;
        // "マーキング" and "CTK 保存".
        std::function<void(bool shown)> setSaveAndMarkShown;
        std::function<void()> focusMarking;
        // A set's "全角検索" and "半角変換" (and its cell list, when hidden).
        std::function<void(int set, bool shown)> setFullWidthSearchShown;
        // The window's hint display is on.
        std::function<bool()> hintsOn;
    };

    ConversionCommands(ConversionState& state, sheet::SpreadsheetHost& host,
                       platform::Dialogs& dialogs, WaitCursor& cursor, ResultSink& sink,
                       SettingsSetsView& sets, RunButtons& buttons, Window window);

    // "CTK 変換": a run of the kind the last one left (new before any run).
    void convert();
    // "新規 変換", F9 and "CTK変換（新規）".
    void convertNew();
    // "追加 変換".
    void convertAppend();
    // "追加取消": the rows of the last append go.
    void undoAppend();

private:
    void run(RunKind kind);
    void startSteps(RunKind kind);
    void finishingSteps(RunKind kind);
    void reportStop(const RunReport& report);

    ConversionState& state_;
    sheet::SpreadsheetHost& host_;
    platform::Dialogs& dialogs_;
    WaitCursor& cursor_;
    ResultSink& sink_;
    SettingsSetsView& sets_;
    RunButtons& buttons_;
    Window window_;
    QObject connections_;  // the buttons' connections end with the commands
};

}  // namespace conversion::ui
