#include "platform/platform_choice.h"

#include <cstdlib>

namespace platform {

std::string preferredQtPlatform(const char* qpaPlatform, const char* display)
{
    const auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
    if (set(qpaPlatform) || !set(display))
        return {};
    return "xcb";
}

void preferX11WhenReachable()
{
    const std::string choice =
        preferredQtPlatform(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"));
    if (!choice.empty())
        setenv("QT_QPA_PLATFORM", choice.c_str(), 1);
}

}  // namespace platform
