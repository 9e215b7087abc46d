#pragma once

#include <string_view>

namespace text {

// True when the text is well-formed UTF-8: no stray or missing continuation bytes, no
// overlong forms (which could smuggle a look-alike or a line end past a check), no
// surrogates and nothing past U+10FFFF.
bool isValidUtf8(std::string_view utf8);

}  // namespace text
