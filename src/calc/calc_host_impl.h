#pragma once

#include "calc/calc_host.h"
#include "calc/call_thread.h"
#include "calc/event_sink.h"
#include "calc/uno_names.h"
#include "calc/uno_text.h"

#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/document/XDocumentEventListener.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XTerminateListener.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace calc {

// The host's state, shared by the files that implement CalcHost: connection and office life
// (calc_host.cpp), events, documents, cells, formats and the main window.
class CalcHost::Impl {
public:
    explicit Impl(Options o);
    ~Impl();

    Options options;
    // The sheet the last delivered selection was on, to tell a sheet's activation.
    const void* lastActiveModel = nullptr;
    OUString lastActiveSheet;
    std::shared_ptr<EventSink> sink;
    std::unique_ptr<OfficeProcess> own;

    Reference<uno::XComponentContext> remote;
    Reference<lang::XComponent> bridge;
    Reference<frame::XDesktop2> desktop;
    Reference<frame::XTerminateListener> quitGuard;
    Reference<document::XDocumentEventListener> documentWatch;

    // The workbook worked on last, and the cache of the active one with its view.
    Reference<frame::XModel> linked;
    Reference<frame::XModel> cachedModel;
    Reference<frame::XController> cachedController;
    unsigned cachedGeneration = ~0u;
    std::vector<Reference<frame::XController>> watchedViews;
    // The key of the text format "@" in the workbook that looked it up last.
    Reference<frame::XModel> textFormatOwner;
    sal_Int32 textFormatKey = 0;
    // Takes every listener and interceptor back out of the office. An office left with
    // references into a closed connection aborts the next time it calls them.
    std::vector<std::function<void()>> unregister;
    // Set while an operation runs on the call thread; the UI may run meanwhile and must not
    // start another.
    std::atomic<bool> waiting{false};
    CallThread calls;
    std::atomic<bool> lastVisible{false};  // what isVisible answered last

    // ---- connection (calc_host.cpp) ----------------------------------------------

    bool connected() const { return desktop.is() && !sink->dead; }
    void drop(bool disposeBridge);
    bool tryConnect();
    void attach(bool startIfNeeded);

    // Runs one operation: attaches, and maps every failure to SpreadsheetError. With a UI to
    // keep alive (whileWaiting) the operation runs on the call thread, and an operation that
    // takes longer than the patience lets the UI paint until it returns.
    template <class F>
    auto run(F&& f, bool startIfNeeded = false) -> decltype(f())
    {
        using Result = decltype(f());
        if (calls.onThread())  // an operation built on another
            return attached(f, startIfNeeded);
        if (waiting)
            throw SpreadsheetError("the spreadsheet waits for an answer");
        if (!options.whileWaiting)
            return attached(f, startIfNeeded);
        waiting = true;
        sink->holding = true;
        struct Done {
            Impl& impl;
            ~Done()
            {
                impl.waiting = false;
                impl.sink->releaseHeld();
            }
        } done{*this};
        const std::chrono::milliseconds patience(options.patienceMs);
        if constexpr (std::is_void_v<Result>) {
            calls.run([&] { attached(f, startIfNeeded); }, patience, options.whileWaiting);
        } else {
            std::optional<Result> result;
            calls.run([&] { result.emplace(attached(f, startIfNeeded)); }, patience,
                      options.whileWaiting);
            return std::move(*result);
        }
    }

    template <class F>
    auto attached(F& f, bool startIfNeeded) -> decltype(f())
    {
        try {
            attach(startIfNeeded);
            return f();
        } catch (const SpreadsheetError&) {
            forgetCache();
            throw;
        } catch (const lang::DisposedException& e) {
            // The office died, or an object of it was closed: both start from a fresh link.
            sink->dead = true;
            throw SpreadsheetError("the office is gone: " + utf8Of(e.Message));
        } catch (const uno::Exception& e) {
            forgetCache();
            throw SpreadsheetError(utf8Of(e.Message));
        } catch (const std::exception& e) {
            forgetCache();
            throw SpreadsheetError(e.what());
        }
    }

    void forgetCache();

    // ---- documents (calc_host_documents.cpp) -------------------------------------

    std::vector<Reference<frame::XModel>> documents();
    static bool isWorkbook(const Reference<frame::XModel>& model);
    // The active workbook: the office's current component when it is a workbook, else the
    // workbook linked last while it is open, else the first open workbook. Null when the
    // office holds none.
    Reference<frame::XModel> findActive();
    void link(const Reference<frame::XModel>& model,
              const Reference<frame::XController>& controller);
    Reference<frame::XModel> activeModel();
    Reference<frame::XController> activeController();
    Reference<css_sheet::XSpreadsheet> activeSheet();
    Reference<frame::XModel> load(const OUString& url,
                                  const Sequence<beans::PropertyValue>& properties = {});

    // ---- events (calc_host_events.cpp) -------------------------------------------

    // Listens to a workbook's view once: selection, sheet activation, keys, changes, and the
    // user's close commands.
    void watch(const Reference<frame::XModel>& model,
               const Reference<frame::XController>& controller);

    // ---- cells (calc_host_cells.cpp) ---------------------------------------------

    Reference<table::XCellRange> range(CellRef from, CellRef to);
    static void checkCell(CellRef c);
    std::string cellString(const uno::Any& value);
    // The cells of a range as their user sees them: texts, numbers (whole ones as their
    // digits), dates and times as a Japanese sheet shows them, error values as shown.
    std::vector<std::vector<std::string>> rangeTexts(const Reference<table::XCellRange>& range);

    // ---- formats (calc_host_formats.cpp) -----------------------------------------

    Reference<beans::XPropertySet> pageStyle();

    // ---- window (calc_host_window.cpp) -------------------------------------------

    Reference<awt::XWindow> mainWindow();
};

}  // namespace calc
