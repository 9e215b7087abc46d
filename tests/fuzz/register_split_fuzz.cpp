// Register texts split into a generator input: any text splits, and an entry formatted from
// the split parts splits back into the same input.

#include "fuzz_support.h"
#include "generator/history_entry.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const generator::GeneratorInput input = generator::parseHistoryEntry(bytes);
    if (const auto entry = generator::formatHistoryEntry(input)) {
        const generator::GeneratorInput again = generator::parseHistoryEntry(*entry);
        const auto entryAgain = generator::formatHistoryEntry(again);
        FUZZ_CHECK(entryAgain.has_value());
        FUZZ_CHECK(*entryAgain == *entry);
    }
    if (text::isValidCp932(bytes)) {
        for (const auto& range : input.ranges)
            FUZZ_CHECK(text::isValidCp932(range.start + range.middle + range.end));
        FUZZ_CHECK(text::isValidCp932(input.wire1));
        FUZZ_CHECK(text::isValidCp932(input.wire2));
    }
    return 0;
}
