#pragma once

#include "conversion/conversion_result.h"
#include "ctk/writer.h"

namespace marking_list {
class MarkingList;
}

// The blue window's CTK file: what "CTK 保存" writes and what "マーキング" hands to the
// marker software, from the state the conversion runs left.
namespace conversion {

// The Windows-font variant when the result holds full-width text, else the marker font.
ctk::FontVariant resultVariant(const ConversionState& state);

// "CTK 保存": the result's lines as they stand. A Windows-font rendering (it needs a table)
// also takes "追加 変換" away, which the caller hides.
ctk::RenderResult renderSave(const ConversionState& state, const ctk::AppliedConditions* table);

// "マーキング": rows 1 to the result's row count of the orange list, as the user may have
// edited them there.
ctk::RenderResult renderMarking(const ConversionState& state,
                                const marking_list::MarkingList& list,
                                const ctk::AppliedConditions* table);

}  // namespace conversion
