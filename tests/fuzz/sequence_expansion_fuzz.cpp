// The generator's OK on field texts as the panel could hold them: at most 1000 rows, and
// every row text made of whole CP932 characters (a letter span never yields a lone lead
// byte).

#include "app/program_state.h"
#include "fuzz_support.h"
#include "generator/sequence_expansion.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    // The program state supplies both the document that receives rows and the text registers that
    // may file a history entry.
    app::ProgramState state;
    state.document.list.setLayout(input.PickValueInArray({marking_list::CountBoxMode::OneBox,
                                                 marking_list::CountBoxMode::ThreeBox,
                                                 marking_list::CountBoxMode::Text}));
    // Rows already in the list make the generator meet the 1000-row limit from any starting point.
    const int filled = input.ConsumeIntegralInRange(0, marking_list::MarkingList::kRows);
    for (int r = 0; r < filled; ++r)
        state.document.list.appendRow({"R", "1"});

    // Range fields take 3 characters at most, as the panel's boxes do.
    auto rangeText = [&input] {
        // fieldText first drops bytes that form no whole character, then only the first three
        // characters are kept.
        return text::charSubstr(fuzz::fieldText(input.ConsumeRandomLengthString(8)), 0, 3);
    };
    generator::GeneratorFields fields;
    // Each range gets a random mode, random texts and a random fixed flag, so incomplete,
    // equal-ended and mismatched ranges all occur.
    for (auto& range : fields.ranges) {
        range.mode = input.PickValueInArray(
            {generator::RangeMode::Span, generator::RangeMode::Pair, generator::RangeMode::Triple});
        range.start = rangeText();
        range.middle = rangeText();
        range.end = rangeText();
        range.fixed = input.ConsumeBool();
    }
    for (auto& wire : fields.wireTexts)
        wire = fuzz::fieldText(input.ConsumeRandomLengthString(40));
    for (auto& count : fields.counts)
        count = fuzz::fieldText(input.ConsumeRandomLengthString(4));
    fields.numberingEnd = fuzz::fieldText(input.ConsumeRandomLengthString(5));
    fields.serialFirstPriorityShown = input.ConsumeBool();
    fields.serialFirstPriority = input.ConsumeBool();
    // With history mode on, the registers may file an entry, so that path is covered too.
    state.textRegisters.setHistoryMode(input.ConsumeBool());

    generator::ExpansionContext context;
    // Without this the context keeps its default insertion row; a chosen row runs from 1 up to the
    // first free row.
    if (input.ConsumeBool())
        context.insertionRow = input.ConsumeIntegralInRange(1, state.document.list.nextFreeRow());
    // The undo record is filled by expandSequence; here it only needs to exist.
    generator::GeneratorUndoRecord record;
    const generator::ExpansionResult result =
        generator::expandSequence(state.document, state.textRegisters, fields, record, context);

    // Neither the rows reported nor the rows held may pass the limit, whether rows were appended
    // or inserted.
    FUZZ_CHECK(result.rowsWritten <= marking_list::MarkingList::kRows);
    FUZZ_CHECK(state.document.list.nextFreeRow() <= marking_list::MarkingList::kRows + 1);
    // Only rows below the next free row hold generated or prefilled text, so those are the rows
    // checked.
    for (int r = 1; r < state.document.list.nextFreeRow(); ++r) {
        for (int c = 1; c <= state.document.list.columnCount(); ++c) {
            const std::string& cell = state.document.list.cell(c, r);
            FUZZ_CHECK(!fuzz::holdsSeparator(cell));
            FUZZ_CHECK(text::isValidCp932(cell));
        }
    }
    return 0;
}
