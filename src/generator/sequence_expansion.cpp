/*
 * Expands the generator panel's three serial ranges and two wire texts into marking-list rows.
 * expandSequence saves the undo record, checks the ranges, logs a history entry, then has
 * generateRows pass every combination's text to RowWriter. RowWriter appends at NextFreeRow or
 * inserts at a row, and tracks the grid's top visible row. Afterwards the fields that are not
 * fixed are emptied and the new list image goes to the history. undoGeneration reads back the
 * record filled here.
 */
#include "generator/sequence_expansion.h"

#include "generator/history_entry.h"
#include "generator/text_registers.h"
#include "marking_list/list_document.h"
#include "marking_list/marking_list.h"
#include "text/full_width.h"
#include "text/marks.h"
#include "text/sjis.h"

#include <vector>

namespace generator {

namespace {

using marking_list::CountBoxMode;
using marking_list::MarkingList;

constexpr int kLastTopRow = 986;  // the grid cannot scroll its top row further down

// Encodes the "連番前優先" checkbox for the undo record: 0 when hidden, 1 when shown and off, 2 when
// shown and on.
int serialFirstPriorityState(const GeneratorFields& fields)
{
    if (!fields.serialFirstPriorityShown)
        return 0;
    return fields.serialFirstPriority ? 2 : 1;
}

// The cells follow the list's count-box layout; a layout not listed gives only the row text.
std::vector<std::string> rowCells(CountBoxMode layout, std::string rowText,
                                  const GeneratorFields& fields)
{
    switch (layout) {
    case CountBoxMode::OneBox:
        return {std::move(rowText), fields.counts[0], fields.numberingEnd};
    case CountBoxMode::ThreeBox:
        return {std::move(rowText), fields.counts[0], fields.counts[1], fields.counts[2],
                fields.numberingEnd};
    case CountBoxMode::Text:
        return {std::move(rowText), fields.counts[0]};
    }
    return {std::move(rowText)};
}

// Writes the rows of every combination; stops when the list reaches 1000 rows.
class RowWriter {
public:
    RowWriter(marking_list::ListDocument& document, const GeneratorFields& fields, int insertionRow,
              int topVisibleRow)
        : document_(document), list_(document.list), fields_(fields), insertionRow_(insertionRow),
          top_(topVisibleRow)
    {
    }

    // False once the list is full: nothing more may be written.
    bool write(std::string rowText)
    {
        // Full-width mode is switched on at the first non-empty full-width row and never switched
        // off here.
        if (!rowText.empty() && !document_.fullWidthMode && text::isFullWidth(rowText))
            document_.fullWidthMode = true;
        auto cells = rowCells(list_.layout(), std::move(rowText), fields_);
        if (insertionRow_ > 0)
            insert(cells);
        else
            append(cells);
        ++written_;
        // The row is written before the fullness check, so the row that fills the list is kept and
        // counted.
        return !list_.isFull();
    }

    int written() const { return written_; }
    int topVisibleRow() const { return top_; }
    int insertionRow() const { return insertionRow_; }

private:
    void append(const std::vector<std::string>& cells)
    {
        list_.appendRow(cells);
        const int next = list_.nextFreeRow();
        // Keeps the newest rows in view: next 30 and top 5 give top 17, so 13 rows show above
        // NextFreeRow; the top stops moving at kLastTopRow.
        if (next > 13 && top_ < kLastTopRow && top_ + 12 < next)
            top_ = next - 13;
        // A top below NextFreeRow is pulled back to the row just above it.
        if (top_ > next)
            top_ = next - 1;
    }

    // The rows from the insertion row down move one row lower; the list grows by one row,
    // so nothing is pushed past row 1000 (the list stops at 1000 rows).
    void insert(const std::vector<std::string>& cells)
    {
        list_.insertEmptyRows(insertionRow_, 1);
        list_.setRow(insertionRow_, cells);
        // Each inserted row lengthens the used part of the list by one.
        list_.setNextFreeRow(list_.nextFreeRow() + 1);
        // The next row goes below this one, so the rows keep their generated order; three rows
        // inserted at 5 leave insertionRow_ at 8.
        ++insertionRow_;
        // The same scrolling as for appending, with the insertion point kept in view: insertion
        // row 20 and top 3 give top 6.
        if (insertionRow_ > 14 && top_ < kLastTopRow && top_ + 12 < insertionRow_)
            top_ = insertionRow_ - 14;
    }

    marking_list::ListDocument& document_;
    MarkingList& list_;
    const GeneratorFields& fields_;
    int insertionRow_;
    int top_;
    int written_ = 0;
};

// Every combination of the three ranges' texts, the inner range varying fastest. Returns
// false when the writer stopped early.
bool generateRows(const std::array<std::vector<std::string>, 3>& texts,
                  const std::array<int, 3>& order, const GeneratorFields& fields, RowWriter& writer)
{
    const auto& outer = texts[static_cast<size_t>(order[0])];
    const auto& middle = texts[static_cast<size_t>(order[1])];
    const auto& inner = texts[static_cast<size_t>(order[2])];
    // current is indexed by range number, not by loop depth, so the text always reads range 0,
    // wire 0, range 1, wire 1, range 2, whatever the order.
    std::array<const std::string*, 3> current{};
    // If any range's text list is empty, no row is written, because that loop's body never runs.
    for (const auto& a : outer) {
        current[static_cast<size_t>(order[0])] = &a;
        for (const auto& b : middle) {
            current[static_cast<size_t>(order[1])] = &b;
            for (const auto& c : inner) {
                current[static_cast<size_t>(order[2])] = &c;
                std::string rowText = *current[0];
                rowText += fields.wireTexts[0];
                rowText += *current[1];
                rowText += fields.wireTexts[1];
                rowText += *current[2];
                if (!writer.write(std::move(rowText)))
                    return false;
            }
        }
    }
    return true;
}

void emptyFieldsAfterGeneration(GeneratorFields& fields, CountBoxMode layout)
{
    fields.numberingEnd.clear();
    if (layout == CountBoxMode::ThreeBox) {
        // A filled first count clears the second and third, and a filled second count clears the
        // third, so only the first filled count remains.
        if (!fields.counts[0].empty()) {
            fields.counts[1].clear();
            fields.counts[2].clear();
        }
        if (!fields.counts[1].empty())
            fields.counts[2].clear();
    }
    for (auto& range : fields.ranges) {
        if (!range.fixed) {
            range.start.clear();
            range.end.clear();
            range.middle.clear();
        }
    }
    const auto& r = fields.ranges;
    // The "連番前優先" choice stays shown only while ranges[0] is fixed together with ranges[1] or
    // ranges[2].
    if (!(r[0].fixed && (r[1].fixed || r[2].fixed)))
        fields.serialFirstPriorityShown = false;
    // The second wire text is kept when either wire text is fixed.
    if (!fields.wireFixed[0] && !fields.wireFixed[1])
        fields.wireTexts[1].clear();
}

GeneratorInput historyInput(const GeneratorFields& fields)
{
    GeneratorInput input;
    for (size_t k = 0; k < 3; ++k) {
        const SerialRange& range = fields.ranges[k];
        input.ranges[k] = {range.start, range.middle, range.end, range.mode};
    }
    input.wire1 = fields.wireTexts[0];
    input.wire2 = fields.wireTexts[1];
    return input;
}

// True when the two wire texts together hold both an opening and a closing mark, even when they
// are split across the two and in either order.
bool holdsNumberingBracket(const GeneratorFields& fields)
{
    const std::string both = fields.wireTexts[0] + fields.wireTexts[1];
    return text::find(both, text::marks::open()) != std::string::npos &&
           text::find(both, text::marks::close()) != std::string::npos;
}

}  // namespace

int insertionRowFor(const marking_list::ListDocument& document, bool rowCursorTimerRunning,
                    int selectionTop)
{
    // An insertion happens only in string-insert mode, with the row cursor timer stopped and the
    // selection within the used rows; 0 means appending.
    if (document.stringInsertMode && !rowCursorTimerRunning && selectionTop >= 1 &&
        selectionTop < document.list.nextFreeRow())
        return selectionTop;
    return 0;
}

ExpansionResult expandSequence(marking_list::ListDocument& document, TextRegisters& registers,
                               GeneratorFields& fields, GeneratorUndoRecord& record,
                               const ExpansionContext& context)
{
    MarkingList& list = document.list;
    ExpansionResult result;
    result.topVisibleRow = context.topVisibleRow;
    // An insertion row at or past NextFreeRow falls back to appending.
    const int insertionRow =
        context.insertionRow > 0 && context.insertionRow < list.nextFreeRow() ? context.insertionRow : 0;

    // The record is filled before any check, so even a call that writes nothing replaces the
    // previous record's fields and insertion row.
    record.fields = fields;
    record.fullWidthMode = document.fullWidthMode;
    record.serialFirstPriorityState = serialFirstPriorityState(fields);
    record.insertionRow = insertionRow;

    for (auto& range : fields.ranges)
        emptyIfIncomplete(range);

    const bool anyComplete = fields.ranges[0].isComplete() || fields.ranges[1].isComplete() ||
                             fields.ranges[2].isComplete();
    // With no complete range and both wire texts empty, there is no text to write.
    if (!anyComplete && fields.wireTexts[0].empty() && fields.wireTexts[1].empty()) {
        result.outcome = ExpansionOutcome::NothingToGenerate;
        result.numberingState = holdsNumberingBracket(fields);
        return result;
    }

    for (int k = 0; k < 3; ++k) {
        const SerialRange& range = fields.ranges[static_cast<size_t>(k)];
        // A complete range whose start equals its end is refused, and the first such range's index
        // is reported.
        if (range.isComplete() && range.start == range.end) {
            result.outcome = ExpansionOutcome::StartEqualsEnd;
            result.rangeWithEqualEnds = k;
            return result;
        }
    }

    // The history entry is added before the fullness check, so it is kept even when the list is
    // already full.
    if (registers.historyMode()) {
        result.historyEntry = formatHistoryEntry(historyInput(fields));
        if (result.historyEntry)
            registers.addHistoryEntry(*result.historyEntry);
    }

    if (list.isFull()) {
        result.outcome = ExpansionOutcome::ListAlreadyFull;
        return result;
    }

    record.startRow = list.nextFreeRow();
    // endRow stays 0 for appending, and undoGeneration then goes by startRow.
    record.endRow = 0;

    std::array<std::vector<std::string>, 3> texts;
    for (size_t k = 0; k < 3; ++k)
        texts[k] = rangeTexts(fields.ranges[k], MarkingList::kRows);
    // "連番前優先" only counts while the user can see it.
    const bool rangeOneFastest = fields.serialFirstPriorityShown && fields.serialFirstPriority;
    // The order runs from the outer range to the inner one: {2,1,0} makes range 0 vary fastest,
    // {0,1,2} range 2.
    const std::array<int, 3> order = rangeOneFastest ? std::array<int, 3>{2, 1, 0}
                                                     : std::array<int, 3>{0, 1, 2};

    RowWriter writer(document, fields, insertionRow, context.topVisibleRow);
    bool complete = true;
    {
        // The batch's scope ends once every row is written, before the results are read.
        MarkingList::Batch batch(list);
        complete = generateRows(texts, order, fields, writer);
    }
    // ListBecameFull also covers a list that filled on the very last combination.
    result.outcome = complete ? ExpansionOutcome::Generated : ExpansionOutcome::ListBecameFull;
    result.rowsWritten = writer.written();
    result.topVisibleRow = writer.topVisibleRow();
    if (insertionRow > 0) {
        result.nextInsertionRow = writer.insertionRow();
        // undoGeneration counts the rows to remove from insertionRow up to this row.
        record.endRow = writer.insertionRow();
    }

    emptyFieldsAfterGeneration(fields, list.layout());
    // The history receives the list's image up to NextFreeRow, taken after the rows were written.
    document.history.generatorInput(list.snapshot(list.nextFreeRow()));

    result.numberingState = holdsNumberingBracket(fields);
    return result;
}

}  // namespace generator
