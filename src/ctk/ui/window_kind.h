#pragma once

namespace ctk::ui {

// The working window a set of CTK controls belongs to. The two share the rules and differ in
// hints and labels, in the blue window's number checks while typing, and in where Enter
// leaves the focus.
enum class WindowKind { Orange, Blue };

}  // namespace ctk::ui
