#pragma once

#include "files/whole_file.h"

#include <QString>

namespace files::ui {

// Why a file could not be read or written, said to the user in Japanese.
QString problemText(Problem problem);

}  // namespace files::ui
