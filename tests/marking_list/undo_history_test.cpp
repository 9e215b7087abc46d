/*
 * Checks UndoHistory as a state machine. Transitions from generator input, grid edits, text panel
 * changes, row moves and marker mode decide which undo and redo controls are offered and which
 * list images are kept. Images are opaque strings here, so the tests only follow where a given
 * string moves. undo returns a plan naming a step and an image for the caller to apply, and it
 * keeps the current list for redo whenever undo was offered; redo swaps the images once. Every
 * table case builds a fresh history, sets a starting state with a helper, applies one transition
 * and compares all five flags as one value.
 */
#include "marking_list/undo_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using marking_list::UndoHistory;
using marking_list::UndoSource;
using Step = UndoHistory::UndoStep;

namespace {

// The controls a history offers, compared as one value so a table row names them all.
struct Offered {
    bool undo = false;
    bool redo = false;
    bool generatorUndo = false;
    bool panelUndo = false;
    bool snapshotRequested = false;
    // Defaulted equality compares all five flags, so EXPECT_EQ reports a whole set of controls as
    // one mismatch.
    bool operator==(const Offered&) const = default;
};

// Reads the five flags in the field order of Offered, so brace-initialized expectations line up
// with them.
Offered offered(const UndoHistory& h)
{
    return {h.undoEnabled(), h.redoEnabled(), h.generatorUndoVisible(), h.textPanelUndoEnabled(),
            h.snapshotRequested()};
}

// gtest finds this PrintTo through argument-dependent lookup and uses it to print Offered values
// in failure messages instead of raw bytes.
void PrintTo(const Offered& o, std::ostream* os)
{
    *os << "undo " << o.undo << " redo " << o.redo << " generator " << o.generatorUndo << " panel "
        << o.panelUndo << " requested " << o.snapshotRequested;
}

// Starting points: redo offered (after the generator's "取消"), the generator's "取消" shown
// (after an OK), the panels' "取消" enabled (after a text operation).
void redoOn(UndoHistory& h) { h.generatorInputUndone(); }
void generatorOn(UndoHistory& h) { h.generatorInput("generated"); }
void panelOn(UndoHistory& h) { h.textPanelChange("before"); }

}  // namespace

TEST(UndoHistory, TransitionsOfferTheControlsOfTheirChange)
{
    struct Case {
        const char* name;
        void (*start)(UndoHistory&);
        std::function<void(UndoHistory&)> transition;
        Offered after;  // undo, redo, generator, panel, requested
    };
    // Among these cases, generator input raises no snapshot request while the other changes do.
    // Undoing generator input swaps undo for redo, and a text panel change offers only the panels'
    // undo. inGridEditDone(true) offers undo, while inGridEditDone(false) from the redo start
    // leaves redo offered and undo not. Marker mode withdraws redo but keeps the generator's undo
    // shown.
    const Case cases[] = {
        {"change done", redoOn, [](UndoHistory& h) { h.changeDone("after"); }, {true, false, false, false, true}},
        {"change hides the generator's undo", generatorOn, [](UndoHistory& h) { h.changeDone("after"); },
         {true, false, false, false, true}},
        {"half-width conversion", generatorOn, [](UndoHistory& h) { h.changeDoneBeforeRepaint("before"); },
         {true, false, false, false, true}},
        {"generator input", redoOn, [](UndoHistory& h) { h.generatorInput("after"); },
         {true, false, true, false, false}},
        {"generator input withdraws the panels' undo", panelOn, [](UndoHistory& h) { h.generatorInput("after"); },
         {true, false, true, false, false}},
        {"generator input undone", generatorOn, [](UndoHistory& h) { h.generatorInputUndone(); },
         {false, true, false, false, true}},
        {"text panel change", redoOn, [](UndoHistory& h) { h.textPanelChange("before"); },
         {false, false, false, true, true}},
        {"text panel change hides the generator's undo", generatorOn,
         [](UndoHistory& h) { h.textPanelChange("before"); }, {false, false, false, true, true}},
        {"edit committed in edit mode", generatorOn, [](UndoHistory& h) { h.inGridEditDone(true); },
         {true, false, false, false, true}},
        {"mark placed in a marker mode", redoOn, [](UndoHistory& h) { h.inGridEditDone(false); },
         {false, true, false, false, true}},
        {"row moved", generatorOn, [](UndoHistory& h) { h.rowMoved("after"); }, {true, false, false, false, true}},
        {"marker mode keeps the generator's undo shown", generatorOn,
         [](UndoHistory& h) { h.markerModeBegins(); }, {false, false, true, false, false}},
        {"marker mode withdraws redo", redoOn, [](UndoHistory& h) { h.markerModeBegins(); },
         {false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        UndoHistory h;
        c.start(h);
        c.transition(h);
        EXPECT_EQ(offered(h), c.after) << c.name;
    }
}

TEST(UndoHistory, ImagesMoveAlongTheirTransitions)
{
    UndoHistory h;
    EXPECT_EQ(h.listSnapshot(), "1");  // an empty list with row 1 selected

    h.generatorInput("A");
    EXPECT_EQ(h.undoSnapshot(), "1");  // the image before the generator's rows
    EXPECT_EQ(h.listSnapshot(), "A");

    h.generatorInputUndone();
    EXPECT_EQ(h.redoSnapshot(), "A");

    // takeSnapshot("B") becomes the current image, and inGridEditBegins moves it into the undo
    // slot.
    h.takeSnapshot("B");
    h.inGridEditBegins();
    EXPECT_EQ(h.undoSnapshot(), "B");  // an edit is undone to the image before it opened

    // A row move keeps the undo image set when the edit began and takes "C" as the current image.
    h.rowMoved("C");
    EXPECT_EQ(h.undoSnapshot(), "B");
    EXPECT_EQ(h.listSnapshot(), "C");

    // A requested snapshot clears the request that earlier transitions raised.
    h.takeRequestedSnapshot("D");
    EXPECT_EQ(h.listSnapshot(), "D");
    EXPECT_FALSE(h.snapshotRequested());

    h.changeBegins("before");
    h.changeDone("after");
    EXPECT_EQ(h.undoSnapshot(), "before");
    EXPECT_EQ(h.listSnapshot(), "after");
    // Taking an image outside a repaint leaves the request for the repaint.
    h.takeSnapshot("E");
    EXPECT_TRUE(h.snapshotRequested());
}

TEST(UndoHistory, UndoStepDependsOnSourceAndWhatIsOffered)
{
    struct Case {
        const char* name;
        std::function<void(UndoHistory&)> before;
        UndoSource source;
        Step step;
        std::string image;  // the image to put back
        Offered after;
    };
    // Undo is refused when the source does not match what is offered: the command cannot use the
    // panels' undo, and a panel cannot use the command's undo. While the generator's undo is
    // shown, a command gets GeneratorUndo with no image and every control stays offered, whereas a
    // panel's undo goes past it.
    const Case cases[] = {
        {"nothing offered", [](UndoHistory&) {}, UndoSource::Command, Step::NotOffered, "", {}},
        {"panel undo not offered to the command",
         [](UndoHistory& h) { h.textPanelChange("before"); }, UndoSource::Command, Step::NotOffered, "",
         {false, false, false, true, true}},
        {"command undo not offered to a panel",
         [](UndoHistory& h) {
             h.changeBegins("before");
             h.changeDone("after");
         },
         UndoSource::TextPanel, Step::NotOffered, "", {true, false, false, false, true}},
        {"command undo restores and offers redo",
         [](UndoHistory& h) {
             h.changeBegins("before");
             h.changeDone("after");
         },
         UndoSource::Command, Step::Restore, "before", {false, true, false, false, true}},
        {"panel undo restores without redo",
         [](UndoHistory& h) { h.textPanelChange("before"); }, UndoSource::TextPanel, Step::Restore, "before",
         {false, false, false, false, true}},
        {"the generator's undo goes first", [](UndoHistory& h) { h.generatorInput("after"); },
         UndoSource::Command, Step::GeneratorUndo, "", {true, false, true, false, true}},
        {"a panel's undo passes the generator's",
         [](UndoHistory& h) {
             h.generatorInput("generated");
             h.textPanelChange("before");
         },
         UndoSource::TextPanel, Step::Restore, "before", {false, false, false, false, true}},
        {"no undo image empties the list", [](UndoHistory& h) { h.inGridEditDone(true); },
         UndoSource::Command, Step::Empty, "", {false, true, false, false, true}},
    };
    for (const Case& c : cases) {
        UndoHistory h;
        c.before(h);
        // "now" is the current list image handed to undo, which it keeps for redo.
        const UndoHistory::UndoPlan plan = h.undo(c.source, "now");
        EXPECT_EQ(plan.step, c.step) << c.name;
        EXPECT_EQ(plan.image, c.image) << c.name;
        EXPECT_EQ(offered(h), c.after) << c.name;
        // The list as it was is kept for redo whenever undo was offered at all.
        EXPECT_EQ(h.redoSnapshot(), c.step == Step::NotOffered ? "" : "now") << c.name;
    }
}

TEST(UndoHistory, RedoSwapsTheImagesOnceAndOnlyWhenOffered)
{
    UndoHistory h;
    h.changeBegins("before");
    h.changeDone("after");
    // Redo is refused right after a change, since only undo is offered; a refused call returns an
    // empty optional.
    EXPECT_FALSE(h.redo("now"));
    EXPECT_EQ(h.undoSnapshot(), "before");  // a refused redo leaves the undo image alone

    ASSERT_EQ(h.undo(UndoSource::Command, "after").step, Step::Restore);
    // The caller puts "before" back and records it as the current image before redoing.
    h.takeSnapshot("before");
    // Redo returns the kept image "after" and makes "before" the undo image again, so undo is
    // offered and redo withdrawn.
    EXPECT_EQ(h.redo("before"), std::optional<std::string>("after"));
    EXPECT_EQ(h.undoSnapshot(), "before");
    EXPECT_EQ(offered(h), (Offered{true, false, false, false, true}));
    EXPECT_FALSE(h.redo("after"));  // one level
}

TEST(UndoHistory, GeneratorUndoIsOfferedAgainOnlyWhileShownAndWithdrawn)
{
    UndoHistory shownAndWithdrawn;
    shownAndWithdrawn.generatorInput("generated");
    shownAndWithdrawn.markerModeBegins();
    // Marker mode withdrew the generator's undo while leaving it shown, so offerGeneratorUndo
    // offers it again and returns true to report the change. A second call has nothing new to
    // offer and returns false.
    EXPECT_TRUE(shownAndWithdrawn.offerGeneratorUndo());
    EXPECT_TRUE(shownAndWithdrawn.undoEnabled());
    EXPECT_FALSE(shownAndWithdrawn.offerGeneratorUndo());  // already offered: nothing to tell

    UndoHistory hidden;
    hidden.generatorInput("generated");
    hidden.markerModeBegins();
    // Once hidden, the generator's undo cannot be offered again, so undo stays disabled.
    hidden.hideGeneratorUndo();
    EXPECT_FALSE(hidden.offerGeneratorUndo());
    EXPECT_FALSE(hidden.undoEnabled());
}
