/*
 * Runs the expand command. It builds the generator fields either from one --entry register text or
 * from separate range and wire-text options. It then runs expandSequence on an empty list of the
 * chosen layout and prints the rows made. Every option value is converted to CP932 first, so a
 * text that cannot be held refuses the run before anything is generated. parseLayoutWord, shared
 * with ctk, maps layout words to CountBoxMode values.
 */
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/io.h"
#include "cli/messages.h"
#include "generator/history_entry.h"
#include "generator/sequence_expansion.h"
#include "generator/text_registers.h"
#include "marking_list/list_document.h"

#include <map>

namespace cli {

using marking_list::CountBoxMode;

namespace {

// Copies the four parsed parts of a range description into the form that the generator fields
// hold.
generator::SerialRange toSerialRange(const generator::RangeInput& input)
{
    generator::SerialRange range;
    range.start = input.start;
    range.middle = input.middle;
    range.end = input.end;
    range.mode = input.mode;
    return range;
}

}  // namespace

int runExpand(const std::vector<std::string>& words)
{
    const ArgumentSpec spec{{"layout", "range1", "text1", "range2", "text2", "range3", "count",
                             "count2", "count3", "numbering-end", "entry"},
                            {"serial-first"},
                            0};
    std::string error;
    const auto args = parseArguments(words, spec, error);
    if (!args) {
        complain("expand: " + error);
        return kExitUsage;
    }
    int layout = 0;
    if (const auto* word = args->value("layout"); word && !parseLayoutWord(*word, true, layout)) {
        complain("expand: --layout takes 1box, 3box or text");
        return kExitUsage;
    }
    // Counts and the numbering end are not parts, so they may go with --entry.
    const bool partsGiven = args->value("range1") || args->value("range2") ||
                            args->value("range3") || args->value("text1") ||
                            args->value("text2");
    if (args->value("entry") && partsGiven) {
        complain("expand: --entry replaces --range1..3 and --text1..2; give one or the other");
        return kExitUsage;
    }

    // Every text argument in CP932, refused when it cannot be held.
    std::map<std::string, std::string> texts;
    for (const auto& [name, value] : args->values) {
        // Each value is converted under its option name, e.g. "--text1", for the message.
        auto cp932 = argumentToCp932("--" + name, value);
        if (!cp932)
            return kExitRefused;
        texts[name] = std::move(*cp932);
    }

    generator::GeneratorInput input;
    // Looking up an absent name with operator[] inserts an empty text, so an option that was not
    // given reaches the parsers and fields as an empty string.
    if (texts.count("entry")) {
        input = generator::parseHistoryEntry(texts["entry"]);
    } else {
        for (int i = 0; i < 3; ++i)
            input.ranges[static_cast<size_t>(i)] =
                generator::parseRangeDescription(texts["range" + std::to_string(i + 1)]);
        input.wire1 = texts["text1"];
        input.wire2 = texts["text2"];
    }

    generator::GeneratorFields fields;
    for (size_t i = 0; i < 3; ++i)
        fields.ranges[i] = toSerialRange(input.ranges[i]);
    fields.wireTexts = {input.wire1, input.wire2};
    fields.counts = {texts["count"], texts["count2"], texts["count3"]};
    fields.numberingEnd = texts["numbering-end"];
    // The one flag both shows the serial-first box and ticks it.
    fields.serialFirstPriorityShown = args->has("serial-first");
    fields.serialFirstPriority = args->has("serial-first");

    marking_list::ListDocument document;
    generator::TextRegisters registers;
    document.list.setLayout(static_cast<CountBoxMode>(layout));
    generator::GeneratorUndoRecord record;
    const auto result = generator::expandSequence(document, registers, fields, record, {0, 1});

    switch (result.outcome) {
    case generator::ExpansionOutcome::NothingToGenerate:
        complain("expand: nothing to generate: no wire text and no complete range");
        return kExitRefused;
    case generator::ExpansionOutcome::StartEqualsEnd:
        // rangeWithEqualEnds is zero-based; adding one names ranges 1 to 3 as the options do.
        complain("expand: range " + std::to_string(result.rangeWithEqualEnds + 1) +
                 " starts and ends with the same value");
        return kExitRefused;
    case generator::ExpansionOutcome::ListAlreadyFull:
        complain(messages::kListFull);
        return kExitRefused;
    case generator::ExpansionOutcome::Generated:
    case generator::ExpansionOutcome::ListBecameFull:
        break;
    }

    std::vector<std::vector<std::string>> rows;
    // Reads rows 1 up to, not including, nextFreeRow, the first row the expansion left free.
    for (int r = 1; r < document.list.nextFreeRow(); ++r)
        rows.push_back(document.list.row(r));
    printRows(rows);
    // The rows made before the list filled are printed first, and only then does the run exit
    // refused.
    if (result.outcome == generator::ExpansionOutcome::ListBecameFull) {
        // The window stops at row 1000 too; the rows past it were not made.
        complain(messages::kListBecameFull);
        return kExitRefused;
    }
    return kExitOk;
}

// Leaves layout untouched when it returns false; "text" is accepted only when allowText is set.
bool parseLayoutWord(const std::string& word, bool allowText, int& layout)
{
    if (word == "1box")
        layout = static_cast<int>(CountBoxMode::OneBox);
    else if (word == "3box")
        layout = static_cast<int>(CountBoxMode::ThreeBox);
    else if (word == "text" && allowText)
        layout = static_cast<int>(CountBoxMode::Text);
    else
        return false;
    return true;
}

}  // namespace cli
