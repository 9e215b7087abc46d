#pragma once

// Small helpers shared by the fuzz targets: a check that stops the run with a message, and
// turning raw bytes into the texts the program itself would hold.

#include "text/cp932.h"
#include "text/sjis.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// A broken invariant is a finding: print it and abort, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                 \
    do {                                                                                      \
        if (!(condition)) {                                                                   \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__,         \
                         #condition);                                                         \
            std::abort();                                                                     \
        }                                                                                     \
    } while (false)

namespace fuzz {

inline bool holdsSeparator(std::string_view cp932)
{
    // Only ASCII bytes can be TAB, CR or LF: a double-byte character's second byte is >= 0x40.
    return cp932.find_first_of("\t\r\n") != std::string_view::npos;
}

// The bytes as a text a field could hold: whole CP932 characters only, no control bytes.
// Bytes that would not form such a character are dropped.
inline std::string fieldText(std::string_view bytes)
{
    std::string out;
    for (size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (text::isLeadByte(b) && i + 1 < bytes.size()) {
            const std::string pair(bytes.substr(i, 2));
            if (text::isValidCp932(pair))
                out += pair;
            i += 2;
            continue;
        }
        if ((b >= 0x20 && b <= 0x7E) || (b >= 0xA1 && b <= 0xDF))
            out += static_cast<char>(b);
        ++i;
    }
    return out;
}

}  // namespace fuzz
