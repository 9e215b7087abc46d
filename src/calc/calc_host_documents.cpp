/*
 * Finds the workbook the host works on, opens, creates and closes workbooks, and handles their
 * sheets. findActive picks the desktop's current component when it is a spreadsheet, otherwise the
 * linked workbook if still open, otherwise the first workbook found. It caches the model and
 * controller until sink->generation changes; load and closeActiveWorkbook raise that counter so
 * the next call looks again. Every workbook found or loaded passes through link, which records it
 * as linked and cached and hands it to watch. Closes this code starts itself run with
 * sink->ownClose raised. Public operations reach the workbook through activeModel,
 * activeController or activeSheet, which throw SpreadsheetError when none is found.
 */
#include "calc/calc_host.h"

#include "calc/calc_host_impl.h"

#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/DispatchHelper.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XDispatchHelper.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/frame/XTitle.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <osl/file.hxx>

#include <cctype>

// The host's documents: the active workbook and its view, opening, creating and closing
// workbooks, and their sheets.
namespace calc {

// Every desktop component with a model, text documents and presentations included; documentCount
// counts these.
std::vector<Reference<frame::XModel>> CalcHost::Impl::documents()
{
    std::vector<Reference<frame::XModel>> models;
    auto e = desktop->getComponents()->createEnumeration();
    while (e->hasMoreElements()) {
        Reference<frame::XModel> model(e->nextElement(), UNO_QUERY);
        if (model.is())
            models.push_back(model);
    }
    return models;
}

bool CalcHost::Impl::isWorkbook(const Reference<frame::XModel>& model)
{
    return Reference<css_sheet::XSpreadsheetDocument>(model, UNO_QUERY).is();
}

Reference<frame::XModel> CalcHost::Impl::findActive()
{
    // The cached model serves as long as no change has bumped the generation since it was stored.
    if (cachedModel.is() && cachedGeneration == sink->generation)
        return cachedModel;
    // Taken before the search: if the generation moves meanwhile, the stored value is already
    // stale and the next call searches again.
    const unsigned generation = sink->generation;
    Reference<frame::XModel> found(desktop->getCurrentComponent(), UNO_QUERY);
    // When the current component is no spreadsheet, the linked workbook wins if still open, else
    // the first workbook in enumeration order.
    if (!found.is() || !isWorkbook(found)) {
        found.clear();
        Reference<frame::XModel> first;
        for (const auto& model : documents()) {
            if (!isWorkbook(model))
                continue;
            if (!first.is())
                first = model;
            if (linked.is() && model == linked)
                found = model;
        }
        if (!found.is())
            found = first;
    }
    if (!found.is())
        return {};
    // A workbook without a controller has no view to work on, so it counts as none.
    Reference<frame::XController> controller = found->getCurrentController();
    if (!controller.is())
        return {};
    link(found, controller);
    cachedGeneration = generation;
    return found;
}

void CalcHost::Impl::link(const Reference<frame::XModel>& model,
                          const Reference<frame::XController>& controller)
{
    // linked is findActive's fallback; cachedModel and cachedController serve repeated calls until
    // the generation changes.
    linked = model;
    cachedModel = model;
    cachedController = controller;
    watch(model, controller);
}

Reference<frame::XModel> CalcHost::Impl::activeModel()
{
    auto model = findActive();
    if (!model.is())
        throw SpreadsheetError("no workbook is open");
    return model;
}

Reference<frame::XController> CalcHost::Impl::activeController()
{
    // Called for its effects: it refreshes cachedController or throws when no workbook is open.
    activeModel();
    return cachedController;
}

Reference<css_sheet::XSpreadsheet> CalcHost::Impl::activeSheet()
{
    Reference<css_sheet::XSpreadsheetView> view(activeController(), UNO_QUERY_THROW);
    auto s = view->getActiveSheet();
    if (!s.is())
        throw SpreadsheetError("no active sheet");
    return s;
}

Reference<frame::XModel> CalcHost::Impl::load(const OUString& url,
                                              const Sequence<beans::PropertyValue>& properties)
{
    Reference<frame::XComponentLoader> loader(desktop, UNO_QUERY_THROW);
    // Opened in a new frame, so an existing document's window is not reused.
    auto component = loader->loadComponentFromURL(url, "_blank", 0, properties);
    Reference<frame::XModel> model(component, UNO_QUERY);
    if (!model.is())
        throw SpreadsheetError("the office did not open the file");
    // Closes it with ownClose raised; a failure to close is swallowed so that the caller sees "not
    // a workbook".
    if (!isWorkbook(model)) {
        // Not a workbook: this host opened it, so it closes it again.
        Reference<util::XCloseable> closeable(model, UNO_QUERY);
        ++sink->ownClose;
        try {
            if (closeable.is())
                closeable->close(true);
        } catch (...) {
        }
        --sink->ownClose;
        throw SpreadsheetError("the file is not a workbook");
    }
    // Bumping the generation voids any earlier cache; storing the new value makes the loaded model
    // the cached one at once.
    ++sink->generation;
    link(model, model->getCurrentController());
    cachedGeneration = sink->generation;
    return model;
}

void CalcHost::saveWorkbookCopyAsXls(const std::string& path)
{
    impl_->run([&] {
        OUString url;
        if (osl::FileBase::getFileURLFromSystemPath(toOUString(path), url) != osl::FileBase::E_None)
            throw SpreadsheetError("not a file path");
        Sequence<beans::PropertyValue> args(2);
        args.getArray()[0].Name = "FilterName";
        args.getArray()[0].Value <<= OUString("MS Excel 97");
        args.getArray()[1].Name = "Overwrite";
        args.getArray()[1].Value <<= true;
        Reference<frame::XStorable> storable(impl_->activeModel(), UNO_QUERY_THROW);
        // storeToURL writes a copy: the open document stays tied to its own location. Overwrite
        // replaces an existing file at path.
        storable->storeToURL(url, args);
    });
}

int CalcHost::documentCount()
{
    return impl_->run([&] { return static_cast<int>(impl_->documents().size()); });
}

void CalcHost::openWorkbook(const std::string& path)
{
    impl_->run(
        [&] {
            OUString url;
            if (osl::FileBase::getFileURLFromSystemPath(toOUString(path), url) !=
                osl::FileBase::E_None)
                throw SpreadsheetError("not a file path");
            impl_->load(url);
        },
        true);
}

namespace {

// System path to file URL; a path the conversion rejects throws.
OUString fileUrl(const std::string& path)
{
    OUString url;
    if (osl::FileBase::getFileURLFromSystemPath(toOUString(path), url) != osl::FileBase::E_None)
        throw SpreadsheetError("not a file path");
    return url;
}

bool isCsvPath(const std::string& path)
{
    // Case-insensitive test of the last four characters: "DATA.CSV" passes, a name shorter than
    // four characters fails.
    if (path.size() < 4)
        return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".csv";
}

// Calc's text import options: comma, double quote, the character set, from line 1, and the
// columns the conversion can name (up to CX) as text, so that "001" or "1-2" stay as
// written instead of becoming a number or a date.
OUString csvFilterOptions(sheet::TextEncoding encoding)
{
    constexpr int kUtf8 = 76;   // RTL_TEXTENCODING_UTF8
    constexpr int kMs932 = 60;  // RTL_TEXTENCODING_MS_932
    std::string options = "44,34,";
    options += std::to_string(encoding == sheet::TextEncoding::Utf8 ? kUtf8 : kMs932);
    options += ",1,";
    // Yields "1/2/2/2/…/102/2", one pair for each of the 102 columns.
    for (int column = 1; column <= 102; ++column) {
        if (column > 1)
            options += '/';
        options += std::to_string(column) + "/2";
    }
    options += ",1041,false,false,false,false";
    return toOUString(options);
}

beans::PropertyValue property(const char* name, const uno::Any& value)
{
    beans::PropertyValue p;
    p.Name = OUString::createFromAscii(name);
    p.Value = value;
    return p;
}

}  // namespace

void CalcHost::openWorkbookReadOnly(const std::string& path, sheet::TextEncoding csvEncoding)
{
    impl_->run(
        [&] {
            // Read-only every time; only a .csv path also gets the text filter and its options,
            // other files no filter name.
            std::vector<beans::PropertyValue> properties{property("ReadOnly", uno::Any(true))};
            if (isCsvPath(path)) {
                properties.push_back(property(
                    "FilterName", uno::Any(OUString("Text - txt - csv (StarCalc)"))));
                properties.push_back(
                    property("FilterOptions", uno::Any(csvFilterOptions(csvEncoding))));
            }
            impl_->load(fileUrl(path), Sequence<beans::PropertyValue>(
                                           properties.data(),
                                           static_cast<sal_Int32>(properties.size())));
        },
        true);
}

void CalcHost::newWorkbook()
{
    // Goes through load, so the new workbook becomes linked and cached like an opened one.
    impl_->run([&] { impl_->load("private:factory/scalc"); }, true);
}

bool CalcHost::hasActiveWorkbook()
{
    // findActive rather than activeModel, so no open workbook answers false instead of throwing.
    return impl_->run([&] { return impl_->findActive().is(); });
}

std::string CalcHost::activeWorkbookName()
{
    return impl_->run([&] {
        auto model = impl_->activeModel();
        const OUString url = model->getURL();
        // A saved workbook gives its file name after the last '/': "/data/book.xlsx" gives
        // "book.xlsx". An unsaved one, or a URL that does not convert, gives the window title.
        if (!url.isEmpty()) {
            OUString path;
            if (osl::FileBase::getSystemPathFromFileURL(url, path) == osl::FileBase::E_None) {
                const sal_Int32 slash = path.lastIndexOf('/');
                return toCp932(path.copy(slash + 1));
            }
        }
        Reference<frame::XTitle> title(model, UNO_QUERY);
        return title.is() ? toCp932(title->getTitle()) : std::string();
    });
}

void CalcHost::closeActiveWorkbook()
{
    impl_->run([&] {
        auto model = impl_->activeModel();
        // The frame is taken while cachedController still refers to this workbook, before the
        // cache is dropped.
        Reference<frame::XDispatchProvider> frame(impl_->cachedController->getFrame(),
                                                  UNO_QUERY_THROW);
        auto helper = frame::DispatchHelper::create(impl_->remote);
        // Cache, link and generation are cleared before the close, so whatever the dispatch does,
        // no later call returns the closed model from the cache.
        impl_->forgetCache();
        impl_->linked.clear();
        ++impl_->sink->generation;
        // The frame's own close command: Calc asks about unsaved changes itself.
        ++impl_->sink->ownClose;
        try {
            // Calc may ask about unsaved changes: the call returns when the user has answered.
            helper->executeDispatch(frame, ".uno:CloseDoc", "_self", 0, {});
        } catch (...) {
            // ownClose is lowered on both paths, so a failed dispatch leaves the count as it was.
            --impl_->sink->ownClose;
            throw;
        }
        --impl_->sink->ownClose;
    });
}

std::vector<std::string> CalcHost::sheetNames()
{
    return impl_->run([&] {
        Reference<css_sheet::XSpreadsheetDocument> doc(impl_->activeModel(), UNO_QUERY_THROW);
        std::vector<std::string> names;
        // In the order getElementNames returns them.
        for (const auto& n : doc->getSheets()->getElementNames())
            names.push_back(toCp932(n));
        return names;
    });
}

std::string CalcHost::activeSheetName()
{
    return impl_->run([&] {
        Reference<container::XNamed> named(impl_->activeSheet(), UNO_QUERY_THROW);
        return toCp932(named->getName());
    });
}

void CalcHost::renameActiveSheet(const std::string& name)
{
    impl_->run([&] {
        Reference<container::XNamed> named(impl_->activeSheet(), UNO_QUERY_THROW);
        const OUString wanted = fromCp932(name);
        named->setName(wanted);
        // Calc ignores a used or invalid name without a word: read it back.
        if (named->getName() != wanted)
            throw SpreadsheetError("the sheet name was refused");
    });
}

void CalcHost::activateSheet(const std::string& name)
{
    impl_->run([&] {
        // activeModel also refreshes cachedController, which the view below relies on.
        Reference<css_sheet::XSpreadsheetDocument> doc(impl_->activeModel(), UNO_QUERY_THROW);
        Reference<container::XNameAccess> sheets(doc->getSheets(), UNO_QUERY_THROW);
        const OUString wanted = fromCp932(name);
        if (!sheets->hasByName(wanted))
            throw SpreadsheetError("no such sheet");
        Reference<css_sheet::XSpreadsheet> target(sheets->getByName(wanted), UNO_QUERY_THROW);
        Reference<css_sheet::XSpreadsheetView> view(impl_->cachedController, UNO_QUERY_THROW);
        view->setActiveSheet(target);
    });
}

}  // namespace calc
