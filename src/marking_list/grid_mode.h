#pragma once

namespace marking_list {

// Grid modes of the orange-mode window; at most one is on.
enum class GridMode { None, Edit, LineBreakMarker, NumberingMarker };

}  // namespace marking_list
