#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace conversion {

// One replacement of `target` by `replacement` in `text`, as a pair does it. Occurrences are
// found from the left, each search starting after the previous occurrence (they do not
// overlap), on character boundaries, so a target never matches the second byte of a
// double-byte character. Only one occurrence is ever replaced: the first when no index is
// given, the index is 1, or there is only one; the index-th when there are that many; none
// when there are several but fewer than the index. An empty target changes nothing.
std::string applyPair(std::string_view text, std::string_view target,
                      std::string_view replacement, std::optional<int> index);

// A pair as the run uses it: texts checked and the index resolved.
struct ResolvedPair {
    std::string target;
    std::string replacement;
    std::optional<int> index;
};

// The first pair, then the second on the first's result when it is given.
struct Replacements {
    ResolvedPair first;
    std::optional<ResolvedPair> second;

    std::string apply(std::string_view text) const;
};

}  // namespace conversion
