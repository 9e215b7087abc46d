/*
 * Turns the words of a convert command into settings sets. splitAtModes cuts the word list at each
 * --mode word, and parseSet reads one group into a conversion::SettingsSet. parseSet first
 * collects every option with the number of values setOptions assigns it, refusing unknown,
 * repeated or short options. It then checks the mode name and, option by option in the map's name
 * order, whether the mode shows the box fieldOf maps the option to, converts the values to CP932
 * and stores them. optionOf goes the other way, from a box to the option that fills it, for
 * messages.
 */
#include "cli/convert_sets.h"

#include "cli/io.h"

#include <map>

namespace cli {

namespace {

using conversion::ConversionMode;
using conversion::SetField;

// True for the bare word and for the joined form; rfind at position 0 is a starts-with test, so
// "--mode=wire" matches but "--modes" does not.
bool isModeWord(const std::string& word)
{
    return word == "--mode" || word.rfind("--mode=", 0) == 0;
}

std::optional<ConversionMode> modeNamed(const std::string& name)
{
    // Names are matched exactly and case-sensitively; anything else, "Wire" included, yields
    // nothing, and parseSet then lists the four accepted words.
    static const std::map<std::string, ConversionMode> modes{
        {"single", ConversionMode::SingleColumn},
        {"series", ConversionMode::ColumnSeries},
        {"cable", ConversionMode::CableLine},
        {"wire", ConversionMode::WireAndPlate},
    };
    const auto it = modes.find(name);
    if (it == modes.end())
        return std::nullopt;
    return it->second;
}

// The options of a set and how many values each takes.
const std::map<std::string, int>& setOptions()
{
    // Each count is how many values parseSet pulls for the option: the two replacement options
    // take a target and a replacement, and every other option takes one word.
    static const std::map<std::string, int> options{
        {"mode", 1},    {"col1", 1},    {"col2", 1},     {"col3", 1},  {"col4", 1},
        {"remarks", 1}, {"rows", 1},    {"count", 1},    {"numbering", 1},
        {"replace", 2}, {"nth", 1},     {"replace2", 2}, {"nth2", 1},
    };
    return options;
}

// The box an option fills first (--rows and the pairs fill two).
SetField fieldOf(const std::string& option)
{
    static const std::map<std::string, SetField> fields{
        {"col1", SetField::Column1},       {"col2", SetField::Column2},
        {"col3", SetField::Column3},       {"remarks", SetField::Column3},
        {"col4", SetField::Column4},       {"rows", SetField::RowStart},
        {"count", SetField::Count},        {"numbering", SetField::Numbering},
        {"replace", SetField::FirstTarget}, {"nth", SetField::FirstIndex},
        {"replace2", SetField::SecondTarget}, {"nth2", SetField::SecondIndex},
    };
    // at() throws for a name absent from the table, such as "mode", so parseSet skips --mode
    // before calling this; --col3 and --remarks share Column3.
    return fields.at(option);
}

}  // namespace

std::vector<std::vector<std::string>> splitAtModes(const std::vector<std::string>& words)
{
    // Starting with one group keeps the words before the first --mode, possibly none, in group 0,
    // so a list with no --mode at all yields one group. Example: a --mode wire --col1 A gives {a}
    // and {--mode wire --col1 A}.
    std::vector<std::vector<std::string>> groups(1);
    for (const auto& word : words) {
        if (isModeWord(word))
            groups.emplace_back();
        groups.back().push_back(word);
    }
    return groups;
}

std::string optionOf(ConversionMode mode, SetField field)
{
    switch (field) {
    case SetField::Column1: return "--col1";
    case SetField::Column2: return "--col2";
    case SetField::Column3: return mode == ConversionMode::CableLine ? "--remarks" : "--col3";
    case SetField::Column4: return "--col4";
    case SetField::RowStart:
    case SetField::RowEnd: return "--rows";
    case SetField::Count: return "--count";
    case SetField::Numbering: return "--numbering";
    case SetField::FirstTarget:
    case SetField::FirstReplacement: return "--replace";
    case SetField::SecondTarget:
    case SetField::SecondReplacement: return "--replace2";
    case SetField::FirstIndex: return "--nth";
    case SetField::SecondIndex: return "--nth2";
    }
    // Reached only for a field value outside the listed enumerators, and yields an empty option
    // name.
    return {};
}

std::optional<conversion::SettingsSet> parseSet(const std::vector<std::string>& words,
                                                int setNumber)
{
    // Every message starts with this prefix, e.g. "convert: set 2: " for setNumber 2.
    const std::string where = "convert: set " + std::to_string(setNumber) + ": ";
    // Option name -> its values as given, in UTF-8.
    std::map<std::string, std::vector<std::string>> given;
    for (size_t i = 0; i < words.size(); ++i) {
        std::string name = words[i];
        if (name.rfind("--", 0) != 0) {
            complain(where + "unexpected argument " + name);
            return std::nullopt;
        }
        name.erase(0, 2);
        std::vector<std::string> values;
        // In the joined form the text after the first '=' is the first value: --replace=a b gives
        // values {a}, and the loop below pulls b as the second value.
        if (const auto eq = name.find('='); eq != std::string::npos) {
            values.push_back(name.substr(eq + 1));
            name.resize(eq);
        }
        const auto option = setOptions().find(name);
        if (option == setOptions().end()) {
            complain(where + "unknown option --" + name);
            return std::nullopt;
        }
        // The check uses the name after the '=' part is cut, so --col1=A followed by --col1 B
        // counts as given twice.
        if (given.count(name)) {
            complain(where + "--" + name + " is given twice");
            return std::nullopt;
        }
        // Following words are taken as values whatever they look like, so --col1 --col2 makes
        // "--col2" the value of --col1; at the end of the group too few values remain and the
        // check below refuses.
        while (static_cast<int>(values.size()) < option->second && i + 1 < words.size())
            values.push_back(words[++i]);
        if (static_cast<int>(values.size()) != option->second) {
            complain(where + "--" + name +
                     (option->second == 1 ? " needs a value" : " needs two values"));
            return std::nullopt;
        }
        given[name] = std::move(values);
    }

    conversion::SettingsSet set;
    // The group must hold --mode, as each group after the first from splitAtModes does; at()
    // throws for a missing key.
    const auto mode = modeNamed(given.at("mode")[0]);
    if (!mode) {
        complain(where + "--mode takes single, series, cable or wire");
        return std::nullopt;
    }
    set.mode = *mode;
    // Set before the loop because std::map visits names in sorted order, which puts "nth" ahead of
    // "replace"; --nth without --replace is then refused whatever the word order.
    set.replacementOn = given.count("replace") > 0;

    for (const auto& [name, values] : given) {
        if (name == "mode")
            continue;
        const SetField field = fieldOf(name);
        // Treats every field ordered at or after FirstTarget in SetField as a replacement box.
        const bool replacementBox = field >= SetField::FirstTarget;
        if (replacementBox && !set.replacementOn) {
            complain(where + "--" + name + " needs --replace");
            return std::nullopt;
        }
        // --col3 and --remarks share the Column3 box, so fieldShown alone cannot tell them apart;
        // cable mode accepts only --remarks and the other modes only --col3.
        if (!conversion::fieldShown(set, field) ||
            (name == "col3" && set.mode == ConversionMode::CableLine) ||
            (name == "remarks" && set.mode != ConversionMode::CableLine)) {
            complain(where + "--" + name + " is no field of --mode " + given.at("mode")[0]);
            return std::nullopt;
        }
        std::vector<std::string> texts;
        for (const auto& value : values) {
            // A value that cannot be converted ends the whole set.
            auto text = argumentToCp932(where + "--" + name, value);
            if (!text)
                return std::nullopt;
            texts.push_back(std::move(*text));
        }
        if (name == "rows") {
            // Row start and row end, each as typed; a missing one is a missing input.
            const auto dash = texts[0].find('-');
            if (dash == std::string::npos) {
                complain(where + "--rows takes START-END, e.g. 3-120");
                return std::nullopt;
            }
            set.rowStart = texts[0].substr(0, dash);
            set.rowEnd = texts[0].substr(dash + 1);
        } else if (name == "replace") {
            set.first.target = texts[0];
            set.first.replacement = texts[1];
        } else if (name == "replace2") {
            set.second.target = texts[0];
            set.second.replacement = texts[1];
        } else if (name == "nth") {
            set.first.index = texts[0];
        } else if (name == "nth2") {
            set.second.index = texts[0];
        } else if (name == "col1") {
            set.column1 = texts[0];
        } else if (name == "col2") {
            set.column2 = texts[0];
        } else if (name == "col3" || name == "remarks") {
            set.column3 = texts[0];
        } else if (name == "col4") {
            set.column4 = texts[0];
        } else if (name == "count") {
            set.count = texts[0];
        } else if (name == "numbering") {
            set.numbering = texts[0];
        }
    }
    return set;
}

}  // namespace cli
