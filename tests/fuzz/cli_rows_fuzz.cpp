// The command line's row files: UTF-8 lines become CP932 rows of cells, one row per line, no
// cell with a separator; malformed UTF-8 is refused, never decoded.

#include "cli/io.h"
#include "files/whole_file.h"
#include "fuzz_support.h"
#include "text/utf8.h"

#include <cstddef>
#include <cstdint>
#include <iostream>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The refusals' messages would flood the run's output.
    std::cerr.setstate(std::ios::badbit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto rows = cli::readRows(bytes);
    if (!rows)
        return 0;
    FUZZ_CHECK(text::isValidUtf8(bytes));
    FUZZ_CHECK(rows->size() == files::splitLines(bytes).size());
    for (const auto& row : *rows) {
        for (const std::string& cell : row) {
            FUZZ_CHECK(!fuzz::holdsSeparator(cell));
            FUZZ_CHECK(text::isValidCp932(cell));
        }
    }
    return 0;
}
