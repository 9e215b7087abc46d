// Serial-button definitions: any text reads as one of the outcomes, and a definition that
// gives a range yields at most the limit of whole-character texts when expanded.

#include "fuzz_support.h"
#include "generator/serial_definition.h"
#include "generator/serial_range.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const generator::SerialDefinition definition = generator::parseSerialDefinition(bytes);
    using Outcome = generator::SerialDefinitionOutcome;
    if (definition.outcome == Outcome::Ignored || definition.outcome == Outcome::BadSpan)
        return 0;
    FUZZ_CHECK(size >= 3 && size <= 5);
    FUZZ_CHECK(!definition.start.empty() && !definition.end.empty());

    generator::SerialRange range{definition.start, definition.middle, definition.end,
                                 definition.mode(), false};
    const size_t limit = 1000;
    const std::vector<std::string> texts = generator::rangeTexts(range, limit);
    FUZZ_CHECK(!texts.empty() && texts.size() <= limit);
    if (text::isValidCp932(bytes))
        for (const std::string& t : texts)
            FUZZ_CHECK(text::isValidCp932(t));
    return 0;
}
