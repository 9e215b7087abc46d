// The table file: any bytes parse into one record per line, and every use the windows make of
// the records (selector items, applied conditions, table numbers) works on them.

#include "ctk/applied_conditions.h"
#include "ctk/table_file.h"
#include "ctk/table_selection.h"
#include "files/whole_file.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<ctk::TableRecord> records = ctk::parseTableFile(bytes);
    FUZZ_CHECK(records.size() == files::splitLines(bytes).size());

    const std::vector<std::string> items = ctk::selectorItems(records);
    FUZZ_CHECK(items.size() == records.size());
    const int shown = static_cast<int>(std::min<size_t>(records.size(), 25));
    for (int index = 0; index < shown; ++index) {
        ctk::AppliedConditions conditions;
        conditions.fill(records, index, index % 2 ? ctk::destinationItem(index % 21) : "");
        (void)conditions.workLengthValue();
        (void)conditions.allowsFeedCorrection();
        (void)ctk::tableNumberFor(records, index, ctk::destinationItem(index % 21));
        (void)ctk::selectorColour(index);
    }
    return 0;
}
