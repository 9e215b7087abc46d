#pragma once

#include "conversion/settings_set.h"

#include <optional>
#include <string>
#include <vector>

// The settings sets of `velmora-cli convert`, from the words after each "--mode": the boxes
// of a set filled with the texts a user would have typed into them.
namespace cli {

// Splits the words at every "--mode" (or "--mode=..."): the words before the first, then one
// group per set, each starting with its "--mode".
std::vector<std::vector<std::string>> splitAtModes(const std::vector<std::string>& words);

// One set from its group of words. Texts become CP932. Nothing, after a usage message, for an
// unknown option, a missing value, or a box the mode does not show.
std::optional<conversion::SettingsSet> parseSet(const std::vector<std::string>& words,
                                                int setNumber);

// The option that fills a box of the set, for messages ("--col1", "--rows", "--remarks").
std::string optionOf(conversion::ConversionMode mode, conversion::SetField field);

}  // namespace cli
