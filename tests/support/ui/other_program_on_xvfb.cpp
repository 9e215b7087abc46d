/*
 * Opens a separate Xlib connection to the test's own Xvfb before each test, skipping the test when
 * the server has no name, and closes that connection afterwards.
 */
#include "support/ui/other_program_on_xvfb.h"

#include <X11/Xlib.h>

namespace testing_support {

void OtherProgramOnXvfb::SetUp()
{
    if (server_.name() == nullptr)
        GTEST_SKIP() << "Xvfb is not available";
    other_ = XOpenDisplay(server_.name());
    ASSERT_NE(other_, nullptr);
}

void OtherProgramOnXvfb::TearDown()
{
    if (other_ != nullptr)
        XCloseDisplay(other_);
}

}  // namespace testing_support
