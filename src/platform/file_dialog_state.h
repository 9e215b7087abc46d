#pragma once

namespace platform {

// Whether an open or save dialog of the program is shown. The commands that show one keep it
// set meanwhile, so that what moves windows and the focus leaves the dialog alone.
struct FileDialogState {
    bool open = false;
};

// Marks a file dialog shown for as long as it lives.
class FileDialogShown final {
public:
    explicit FileDialogShown(FileDialogState& state) : state_(state) { state_.open = true; }
    ~FileDialogShown() { state_.open = false; }
    FileDialogShown(const FileDialogShown&) = delete;
    FileDialogShown& operator=(const FileDialogShown&) = delete;

private:
    FileDialogState& state_;
};

}  // namespace platform
