#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program reads and writes its files whole, as lists of lines.
namespace files {

enum class ReadError { NotFound, Unreadable, TooLarge };

// Why a file could not be read or written, in the words the user is told.
enum class Problem {
    NotFound,        // no such file
    FolderMissing,   // the folder it should be in does not exist
    NoPermission,    // access denied, or a read-only place
    NotRegularFile,  // a folder, pipe or device where a file was expected
    TooLarge,        // larger than the program takes
    DiskFull,        // no space left (or quota exceeded)
    Failed,          // any other failure of the system
};

struct ReadResult {
    std::optional<std::string> bytes;  // set on success
    ReadError error = ReadError::Unreadable;
    Problem problem = Problem::Failed;  // the reason in detail, when bytes is not set
};

// Reads the whole file; refuses one larger than maxBytes so a stray huge file cannot take
// the machine's memory, and anything but a regular file (a named pipe would block for ever).
ReadResult readWholeFile(const std::filesystem::path& path,
                         std::size_t maxBytes = std::size_t{64} << 20);

struct WriteResult {
    std::optional<Problem> problem;  // set on failure
    std::string detail;              // the system's own words, for the command line
    bool ok() const { return !problem; }
};

// Writes the bytes to a temporary file beside the target and then replaces the target, so
// the target is either the old file or the whole new one, never a half-written one. A target
// that exists and is not a regular file is refused, not replaced.
WriteResult writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

// Splits at CR LF, lone CR and lone LF. A line end at the very end adds no empty line.
std::vector<std::string> splitLines(std::string_view bytes);

// Each line followed by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace files
