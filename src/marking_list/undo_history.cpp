/*
 * Carries out UndoHistory's transitions: each one moves list images between the last-taken, undo
 * and redo slots and sets which controls are offered. generatorInput and rowMoved make the last
 * taken image the undo image, so they rely on it showing the list before the change. The other
 * changes get the image from the caller. Setting snapshotRequested_ makes the grid take a fresh
 * image at its next repaint, which takeRequestedSnapshot stores before clearing the request.
 */
#include "marking_list/undo_history.h"

namespace marking_list {

void UndoHistory::takeRequestedSnapshot(std::string image)
{
    snapshotRequested_ = false;
    listSnapshot_ = std::move(image);
}

// This is the common ending of command-like changes; it leaves the panels' "取消" flag as it was.
void UndoHistory::offerUndoOfChange()
{
    undoEnabled_ = true;
    redoEnabled_ = false;
    generatorUndoVisible_ = false;
}

void UndoHistory::changeDone(std::string imageAfter)
{
    listSnapshot_ = std::move(imageAfter);
    snapshotRequested_ = true;
    offerUndoOfChange();
}

void UndoHistory::changeDoneBeforeRepaint(std::string imageBefore)
{
    undoSnapshot_ = std::move(imageBefore);
    snapshotRequested_ = true;
    offerUndoOfChange();
}

void UndoHistory::generatorInput(std::string imageAfter)
{
    // listSnapshot_ is moved out here and refilled on the next line.
    undoSnapshot_ = std::move(listSnapshot_);
    listSnapshot_ = std::move(imageAfter);
    // The image is already the list's: the repaint need not take it again.
    snapshotRequested_ = false;
    undoEnabled_ = true;
    redoEnabled_ = false;
    generatorUndoVisible_ = true;
    textPanelUndoEnabled_ = false;
}

void UndoHistory::generatorInputUndone()
{
    // A copy, so the last taken image stays in place until the repaint takes a new one.
    redoSnapshot_ = listSnapshot_;
    snapshotRequested_ = true;
    undoEnabled_ = false;
    redoEnabled_ = true;
    generatorUndoVisible_ = false;
    textPanelUndoEnabled_ = false;
}

bool UndoHistory::offerGeneratorUndo()
{
    // The generator's undo is offered again only while its "取消" is shown and "元に戻す" is off, for
    // example after markerModeBegins cleared it.
    if (!generatorUndoVisible_ || undoEnabled_)
        return false;
    undoEnabled_ = true;
    return true;
}

void UndoHistory::textPanelChange(std::string imageBefore)
{
    undoSnapshot_ = std::move(imageBefore);
    snapshotRequested_ = true;
    // "元に戻す" is switched off, so only the panels' "取消" reaches this change.
    undoEnabled_ = false;
    redoEnabled_ = false;
    generatorUndoVisible_ = false;
    textPanelUndoEnabled_ = true;
}

void UndoHistory::inGridEditDone(bool undoable)
{
    snapshotRequested_ = true;
    if (undoable)
        offerUndoOfChange();
}

void UndoHistory::rowMoved(std::string imageAfter)
{
    undoSnapshot_ = std::move(listSnapshot_);
    listSnapshot_ = std::move(imageAfter);
    snapshotRequested_ = true;
    offerUndoOfChange();
}

void UndoHistory::markerModeBegins()
{
    undoEnabled_ = false;
    redoEnabled_ = false;
}

UndoHistory::UndoPlan UndoHistory::undo(UndoSource source, std::string imageNow)
{
    // A command checks undoEnabled_ and a panel checks textPanelUndoEnabled_. When the source's
    // control is off, the plan is NotOffered and no state changes.
    const bool offered = source == UndoSource::Command ? undoEnabled_ : textPanelUndoEnabled_;
    if (!offered)
        return {};

    redoSnapshot_ = std::move(imageNow);
    snapshotRequested_ = true;
    // This returns before the undo flags change; pressing the generator's "取消" then calls
    // generatorInputUndone, which sets them.
    if (source == UndoSource::Command && generatorUndoVisible_)
        return {UndoStep::GeneratorUndo, {}};

    UndoPlan plan;
    // An empty undo image means there is no earlier list to restore, so the caller empties the
    // list and redo is offered.
    if (!undoSnapshot_.empty()) {
        plan = {UndoStep::Restore, undoSnapshot_};
        // A panel's "取消" is not redone.
        redoEnabled_ = source == UndoSource::Command;
    } else {
        plan.step = UndoStep::Empty;
        generatorUndoVisible_ = false;
        redoEnabled_ = true;
    }
    undoEnabled_ = false;
    textPanelUndoEnabled_ = false;
    return plan;
}

std::optional<std::string> UndoHistory::redo(std::string imageNow)
{
    if (!redoEnabled_)
        return std::nullopt;
    undoSnapshot_ = std::move(imageNow);
    snapshotRequested_ = true;
    redoEnabled_ = false;
    undoEnabled_ = true;
    generatorUndoVisible_ = false;
    // The redo image is returned as a copy and kept, but redo is now off until a later undo offers
    // it again.
    return redoSnapshot_;
}

}  // namespace marking_list
