#include "calc/pipe_name.h"

#include <gtest/gtest.h>

TEST(OfficePipeName, EachDisplayHasItsOwnPipe)
{
    const struct {
        const char* display;
        const char* pipe;
    } cases[] = {
        {":0", "velmora-0"},
        {":0.0", "velmora-0"},  // a screen of display 0 shares its office
        {":0.1", "velmora-0"},
        {"unix:0", "velmora-0"},
        {":1", "velmora-1"},
        {":10", "velmora-10"},
        {"localhost:10.0", "velmora-localhost-10"},  // forwarded over ssh
        {"[::1]:3", "velmora-___1_-3"},
        {"host,x;urp:2", "velmora-host_x_urp-2"},  // nothing that splits the connection string
        {"", "velmora"},                            // no display: the one name of old
        {"weird", "velmora"},
        {"host:", "velmora"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc::officePipeName(c.display), c.pipe) << c.display;
}
