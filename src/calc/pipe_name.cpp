/*
 * Builds the pipe name from a fixed prefix followed by the DISPLAY's host and display number.
 * Every character outside the kept set is replaced by '_'.
 */
#include "calc/pipe_name.h"

namespace calc {

namespace {

bool keptAsIs(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '.' || c == '-';
}

}  // namespace

std::string officePipeName(std::string_view display)
{
    std::string name = "velmora";
    const std::size_t colon = display.rfind(':');
    // Without a colon there is no display number, and the prefix alone is the name.
    if (colon == std::string_view::npos)
        return name;
    std::string_view host = display.substr(0, colon);
    std::string_view number = display.substr(colon + 1);
    // The screen is dropped: "host:10.2" gives host "host" and number "10", and the name ends in
    // "-host-10".
    number = number.substr(0, number.find('.'));
    // "unix:0" is the local display ":0".
    if (host == "unix")
        host = {};
    if (number.empty())
        return name;
    name += '-';
    for (const char c : host)
        name += keptAsIs(c) ? c : '_';
    if (!host.empty())
        name += '-';
    for (const char c : number)
        name += keptAsIs(c) ? c : '_';
    return name;
}

}  // namespace calc
