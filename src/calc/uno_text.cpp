/*
 * Converts text between UTF-8, CP932 and the office's UTF-16 strings, passing through UTF-8 each
 * way. Also prints numbers as the program shows them.
 */
#include "calc/uno_text.h"

#include "text/cp932.h"

#include <cstdio>

namespace calc {

OUString toOUString(std::string_view utf8)
{
    return OUString(utf8.data(), static_cast<sal_Int32>(utf8.size()), RTL_TEXTENCODING_UTF8);
}

OUString fromCp932(const std::string& cp932) { return toOUString(text::toUtf8(cp932)); }

std::string utf8Of(const OUString& s)
{
    const OString o = OUStringToOString(s, RTL_TEXTENCODING_UTF8);
    return std::string(o.getStr(), static_cast<size_t>(o.getLength()));
}

std::string toCp932(const OUString& s)
{
    const std::string utf8 = utf8Of(s);
    // The whole text is tried first. Only when that fails is each code point converted on its own,
    // so one unconvertible character costs just the substitution bytes.
    if (auto whole = text::toCp932(utf8))
        return *whole;
    std::string out;
    for (sal_Int32 i = 0; i < s.getLength();) {
        const sal_Int32 start = i;
        // Steps by whole code point, so a surrogate pair is converted as one character.
        s.iterateCodePoints(&i);
        auto one = text::toCp932(utf8Of(s.copy(start, i - start)));
        out += one ? *one : std::string("\x81\xAC");
    }
    return out;
}

std::string numberText(double value)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15G", value);  // "1E+20", as the sheet shows it
    return buf;
}

}  // namespace calc
