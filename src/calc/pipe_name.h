#pragma once

#include <string>
#include <string_view>

namespace calc {

// The name of the UNO pipe the program links its office through. The office makes the pipe
// private to the user; the name makes it private to the X display too, so that the user's
// programs on two displays never link each other's office. `display` is the DISPLAY
// variable ("host:number.screen"); the screen does not count, as all screens of a display
// share one office. Characters other than letters, digits, '.' and '-' become '_', so the
// name cannot break the office's connection string.
std::string officePipeName(std::string_view display);

}  // namespace calc
