#pragma once

#include "sheet/spreadsheet_host.h"

#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/Sequence.hxx>
#include <rtl/string.hxx>
#include <rtl/ustring.hxx>

// The short names the host's files use for the office's namespaces and for what they use
// most. The namespaces are opened here so that a file may name one before including any of
// its types.
namespace com::sun::star {
namespace awt {}
namespace beans {}
namespace container {}
namespace document {}
namespace frame {}
namespace lang {}
namespace sheet {}
namespace style {}
namespace table {}
namespace text {}
namespace util {}
namespace view {}
}  // namespace com::sun::star

namespace calc {

namespace uno = com::sun::star::uno;
namespace lang = com::sun::star::lang;
namespace frame = com::sun::star::frame;
namespace css_sheet = com::sun::star::sheet;
namespace table = com::sun::star::table;
namespace container = com::sun::star::container;
namespace beans = com::sun::star::beans;
namespace awt = com::sun::star::awt;
namespace util = com::sun::star::util;
namespace view = com::sun::star::view;
namespace document = com::sun::star::document;
namespace style = com::sun::star::style;
namespace css_text = com::sun::star::text;

using rtl::OString;
using rtl::OUString;
using sheet::CellRef;
using sheet::SpreadsheetError;
using sheet::SpreadsheetEvent;
using sheet::SpreadsheetEventKind;
using uno::Reference;
using uno::Sequence;
using uno::UNO_QUERY;
using uno::UNO_QUERY_THROW;

}  // namespace calc
