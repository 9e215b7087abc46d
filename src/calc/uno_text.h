#pragma once

#include "calc/uno_names.h"

#include <string>
#include <string_view>

// Texts between the program (CP932) and the office (UTF-16).
namespace calc {

OUString toOUString(std::string_view utf8);
OUString fromCp932(const std::string& cp932);
std::string utf8Of(const OUString& s);
// A sheet may hold characters that CP932 cannot; each is read as the substitution mark "〓"
// (CP932 0x81 0xAC) so that the rest of the text survives and the gap is visible.
std::string toCp932(const OUString& s);
// A cell's number as the program shows it: up to 15 significant digits.
std::string numberText(double value);

}  // namespace calc
