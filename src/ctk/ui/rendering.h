#pragma once

#include "ctk/writer.h"

#include <QString>

#include <optional>

namespace ctk::ui {

// What a window's CTK commands write: the orange window renders its list, the blue window
// the result of its conversion runs. The commands ask, confirm and write; the rendering
// decides the lines.
class Rendering {
public:
    virtual ~Rendering() = default;

    // The wire-size caption of the count column that is marked, which the confirmation
    // names; nothing unless the list has three count columns.
    virtual std::optional<QString> markedCountCaption() const = 0;
    // The file's bytes for marking or for saving, with the applied table (null: none). A
    // Windows-font rendering without a table is refused.
    virtual RenderResult render(bool marking, const AppliedConditions* table) = 0;
    // What the window does after a rendering went well (before it is written).
    virtual void rendered(bool marking) = 0;
};

}  // namespace ctk::ui
