#pragma once

#include "docking/unavailable.h"

#include <QString>

namespace docking::ui {

// The hint that says what of the docking is not available, and why; empty for Nothing.
QString unavailableText(Unavailable reason);

}  // namespace docking::ui
