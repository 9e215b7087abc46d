#pragma once

#include "support/ui/private_x_server.h"

#include <gtest/gtest.h>

// Xlib's own name for a connection; its header is left to the tests, which include it after
// Qt's (Xlib's macros clash with Qt's names).
struct _XDisplay;

namespace testing_support {

// Tests of what the program sees of other programs: an Xvfb of the test's own, and a plain
// Xlib connection to it that plays the other program. Skipped where Xvfb is not installed.
class OtherProgramOnXvfb : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    PrivateXServer server_;
    _XDisplay* other_ = nullptr;  // the other program's connection
};

}  // namespace testing_support
