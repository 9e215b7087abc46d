#pragma once

#include "marking_list/marking_list.h"

#include <string>
#include <vector>

namespace testing_support {

using marking_list::CountBoxMode;
using marking_list::MarkingList;

// Lists as the tests need them, appended as the generator appends rows.

// `rows` in `layout`, each row's cells from column 1.
inline void fillRows(MarkingList& list, CountBoxMode layout,
                     const std::vector<std::vector<std::string>>& rows)
{
    list.setLayout(layout);
    for (const auto& row : rows)
        list.appendRow(row);
}

// 1BOX rows of the given marking texts, each with the count "1".
inline void fillTexts(MarkingList& list, const std::vector<std::string>& texts)
{
    for (const auto& text : texts)
        list.appendRow({text, "1", ""});
}

// 1BOX rows prefix + 1, prefix + 2, … with the count "1".
inline void fillNumbered(MarkingList& list, int rows, const std::string& prefix = {})
{
    for (int i = 1; i <= rows; ++i)
        list.appendRow({prefix + std::to_string(i), "1", ""});
}

}  // namespace testing_support
