#pragma once

#include <optional>
#include <string>

namespace marking_list {

enum class UndoSource {
    Command,    // "元に戻す" or Ctrl+Z
    TextPanel,  // a text-operation panel's "取消"
};

// The list's one level of undo and redo, and which undo controls are offered. It keeps text
// images of the list (MarkingList::snapshot): the image as last taken, the image before the
// last change and the image before the last undo. Every change of the list goes through one
// of the named transitions below, so the images and the controls never disagree.
//
// The history does not hold the list: callers take the images and put them back.
class UndoHistory final {
public:
    // The image as last taken; "1" (an empty list, row 1 selected) until the first one.
    const std::string& listSnapshot() const { return listSnapshot_; }
    const std::string& undoSnapshot() const { return undoSnapshot_; }
    const std::string& redoSnapshot() const { return redoSnapshot_; }
    // The grid takes a new image at its next repaint.
    bool snapshotRequested() const { return snapshotRequested_; }
    bool undoEnabled() const { return undoEnabled_; }  // "元に戻す" offered
    bool redoEnabled() const { return redoEnabled_; }  // "やり直し" offered
    // The generator's own one-step undo of its last input ("取消") is shown; any other change
    // of the list hides it.
    bool generatorUndoVisible() const { return generatorUndoVisible_; }
    // The "取消" buttons of the text-operation panels are enabled.
    bool textPanelUndoEnabled() const { return textPanelUndoEnabled_; }

    // The list's image now, as the one last taken.
    void takeSnapshot(std::string image) { listSnapshot_ = std::move(image); }
    // The repaint after a request: the image is taken and the request is spent.
    void takeRequestedSnapshot(std::string image);
    // A window starts over: no image is waiting for a repaint.
    void dropSnapshotRequest() { snapshotRequested_ = false; }

    // Before a command changes the list: the image of the list as it is becomes the undo image.
    void changeBegins(std::string imageBefore) { undoSnapshot_ = std::move(imageBefore); }
    // After the command: the new image is taken (and again at the next repaint); undo is
    // offered, redo is not, and the generator's own undo is hidden.
    void changeDone(std::string imageAfter);
    // A change of the whole list whose image comes with the next repaint ("半角変換"):
    // `imageBefore` becomes the undo image and undo is offered as after a command.
    void changeDoneBeforeRepaint(std::string imageBefore);

    // The generator's OK wrote rows: the last image becomes the undo image, `imageAfter` is
    // taken, undo and the generator's "取消" are offered, the panels' "取消" is not.
    void generatorInput(std::string imageAfter);
    // The generator's "取消" took its rows back: the last image becomes the redo image and
    // only redo is offered.
    void generatorInputUndone();
    // Undo went away while the generator's "取消" is shown (a marker mode); the generator
    // offers it again through "元に戻す". True when that changed the controls.
    bool offerGeneratorUndo();
    void hideGeneratorUndo() { generatorUndoVisible_ = false; }

    // A text-operation panel changed the selected cells: `imageBefore` becomes the undo image,
    // and only the panels' "取消" undoes it.
    void textPanelChange(std::string imageBefore);

    // An edit of a cell in the grid opens: the last image is what the edit may be undone to.
    void inGridEditBegins() { undoSnapshot_ = listSnapshot_; }
    // The edit is committed; in edit mode it is undone like a command (`undoable`), marks
    // placed in the marker modes are not undone step by step.
    void inGridEditDone(bool undoable);
    // A row was moved by its number in the grid: undone like a command.
    void rowMoved(std::string imageAfter);
    // A marker mode starts: marks are not undone step by step.
    void markerModeBegins();

    enum class UndoStep {
        NotOffered,     // nothing happens
        GeneratorUndo,  // the generator's "取消" is shown: the caller presses it instead
        Restore,        // the caller puts `image` back as the list
        Empty,          // there is no undo image: the caller empties the list
    };
    struct UndoPlan {
        UndoStep step = UndoStep::NotOffered;
        std::string image;
    };
    // "元に戻す" (or a panel's "取消") with the list's image now; the caller carries out the
    // step and then takes the image of the list as it has become.
    UndoPlan undo(UndoSource source, std::string imageNow);
    // "やり直し" with the list's image now: the image to put back, nothing when redo is not
    // offered. The caller takes the image of the list afterwards.
    std::optional<std::string> redo(std::string imageNow);

private:
    void offerUndoOfChange();

    std::string listSnapshot_ = "1";
    std::string undoSnapshot_;
    std::string redoSnapshot_;
    bool snapshotRequested_ = false;
    bool undoEnabled_ = false;
    bool redoEnabled_ = false;
    bool generatorUndoVisible_ = false;
    bool textPanelUndoEnabled_ = false;
};

}  // namespace marking_list
