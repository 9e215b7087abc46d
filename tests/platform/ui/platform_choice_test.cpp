#include "platform/platform_choice.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformChoice, X11WheneverAnXServerIsThere)
{
    struct Case {
        const char* qpa;
        const char* display;
        const char* choice;
    } cases[] = {
        {nullptr, ":0", "xcb"},             // X11, or Wayland with XWayland
        {"", ":1", "xcb"},
        {nullptr, nullptr, ""},             // Wayland alone: Qt decides, no docking
        {nullptr, "", ""},
        {"wayland", ":0", ""},              // the user's own choice stands
        {"offscreen", nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::preferredQtPlatform(c.qpa, c.display), c.choice)
            << (c.qpa ? c.qpa : "unset") << " / " << (c.display ? c.display : "unset");
}

}  // namespace
