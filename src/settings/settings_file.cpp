/*
 * Keeps the settings file as a vector of lines. load fills it from the whole file and records why
 * a read failed; save writes the joined lines back and clears that record on success. The index
 * accessors read the image or grow it.
 */
#include "settings/settings_file.h"

#include "files/whole_file.h"

namespace settings {

bool SettingsFile::load(const std::filesystem::path& path)
{
    // Cleared before the read, so a failed read leaves the image empty.
    lines_.clear();
    auto read = files::readWholeFile(path);
    if (!read.bytes) {
        loadProblem_ = read.problem;
        return false;
    }
    loadProblem_.reset();
    lines_ = files::splitLines(*read.bytes);
    return true;
}

// An image of 0 to 49 lines, including the empty one after a failed load, grows to 51 lines and
// keeps the text of the lines it already has.
void SettingsFile::padShortImage()
{
    // A file of exactly 50 lines stays at 50: line 50 is never used.
    if (lines_.size() < 50)
        lines_.resize(kNewFileLines);
}

files::WriteResult SettingsFile::save(const std::filesystem::path& path)
{
    files::WriteResult written = files::writeWholeFile(path, files::joinLines(lines_));
    // With the problem cleared, wouldReplaceUnreadFile turns false, so later saves no longer ask.
    if (written.ok())
        loadProblem_.reset();
    return written;
}

files::WriteResult SettingsFile::writeNewFile(const std::filesystem::path& path)
{
    return files::writeWholeFile(path, files::joinLines(std::vector<std::string>(kNewFileLines)));
}

const std::string& SettingsFile::line(int index) const
{
    static const std::string empty;
    // A reference to a function-local static, so an out-of-range index still returns a valid
    // reference.
    return index >= 0 && index < lineCount() ? lines_[static_cast<size_t>(index)] : empty;
}

void SettingsFile::setLine(int index, std::string text)
{
    if (index < 0)
        return;
    if (index >= lineCount())
        lines_.resize(static_cast<size_t>(index) + 1);
    lines_[static_cast<size_t>(index)] = std::move(text);
}

}  // namespace settings
