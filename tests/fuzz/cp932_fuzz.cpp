// CP932 and UTF-8 conversion: decoding never fails and gives well-formed UTF-8; encoding gives
// valid CP932 or nothing; valid CP932 survives a trip through UTF-8.

#include "fuzz_support.h"
#include "text/utf8.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string decoded = text::toUtf8(bytes);
    FUZZ_CHECK(text::isValidUtf8(decoded));

    if (const auto encoded = text::toCp932(bytes)) {
        FUZZ_CHECK(text::isValidUtf8(bytes));
        FUZZ_CHECK(text::isValidCp932(*encoded));
    }

    if (text::isValidCp932(bytes)) {
        const auto again = text::toCp932(decoded);
        FUZZ_CHECK(again.has_value());
        // Characters with two codes come back in their first code: the same text, perhaps
        // other bytes.
        FUZZ_CHECK(text::toUtf8(*again) == decoded);
        FUZZ_CHECK(text::charCount(*again) == text::charCount(bytes));
    }
    return 0;
}
