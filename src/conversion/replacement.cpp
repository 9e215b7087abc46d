/*
 * Carries out the replacement pairs. applyPair first records the start of every non-overlapping
 * occurrence, using the character-aware search, and then splices the replacement into exactly one
 * of them. Replacements::apply feeds the first pair's output into the second pair.
 */
#include "conversion/replacement.h"

#include "text/sjis.h"

#include <vector>

namespace conversion {

std::string applyPair(std::string_view text, std::string_view target,
                      std::string_view replacement, std::optional<int> index)
{
    if (target.empty())
        return std::string(text);
    std::vector<size_t> occurrences;
    for (size_t at = text::find(text, target); at != std::string_view::npos;
         at = text::find(text, target, at + target.size()))
        occurrences.push_back(at);

    const size_t k = occurrences.size();
    if (k == 0)
        return std::string(text);
    size_t chosen = 0;
    // Example: in "A-B-C" the target "-" is found at 1 and 3; with index 2, chosen is 1, and "x"
    // gives "A-BxC". An index of 1 or less keeps chosen at 0.
    if (index && *index >= 2 && k >= 2) {
        if (k < static_cast<size_t>(*index))
            return std::string(text);
        chosen = static_cast<size_t>(*index) - 1;
    }
    std::string out(text.substr(0, occurrences[chosen]));
    out += replacement;
    out += text.substr(occurrences[chosen] + target.size());
    return out;
}

std::string Replacements::apply(std::string_view text) const
{
    std::string out = applyPair(text, first.target, first.replacement, first.index);
    if (second)
        out = applyPair(out, second->target, second->replacement, second->index);
    return out;
}

}  // namespace conversion
