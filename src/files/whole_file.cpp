/*
 * Reads and writes whole files through POSIX calls and turns errno values into the Problem
 * categories the user is told. readWholeFile opens without blocking, refuses anything but a
 * regular file within the size limit, then reads in 64 KiB chunks. writeWholeFile writes a hidden
 * temporary in the target's folder, syncs it, sets its permissions and renames it over the target.
 * Fd closes its descriptor on every early return unless it was released. splitLines accepts any
 * line end, while joinLines always writes CR LF.
 */
#include "files/whole_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace files {
namespace {

// EFBIG counts as DiskFull along with ENOSPC and EDQUOT; any errno value not listed becomes
// Failed.
Problem problemOf(int error)
{
    switch (error) {
    case ENOENT: return Problem::NotFound;
    case EACCES:
    case EPERM:
    case EROFS: return Problem::NoPermission;
    case EISDIR:
    case ENXIO:
    case ENODEV: return Problem::NotRegularFile;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Problem::DiskFull;
    default: return Problem::Failed;
    }
}

// An explicit problem overrides the errno mapping; detail joins the step's name and strerror's
// text, as in "cannot write: " followed by the system's message.
WriteResult writeFailure(const char* what, int error, std::optional<Problem> problem = {})
{
    return WriteResult{problem ? problem : problemOf(error),
                       std::string(what) + ": " + std::strerror(error)};
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Gives up ownership so the destructor does not close the descriptor, for a close whose result
    // must be checked.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

}  // namespace

ReadResult readWholeFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    ReadResult result;
    auto fail = [&result](Problem problem) {
        result.problem = problem;
        result.error = problem == Problem::NotFound   ? ReadError::NotFound
                       : problem == Problem::TooLarge ? ReadError::TooLarge
                                                      : ReadError::Unreadable;
        return result;
    };
    // O_NONBLOCK: opening a named pipe must not wait for a writer; it is refused below.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        return fail(problemOf(errno));
    // fstat on the open descriptor checks the file actually opened.
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return fail(problemOf(errno));
    if (!S_ISREG(info.st_mode))
        return fail(Problem::NotRegularFile);
    // st_size only screens early; the loop checks the size again because the file may grow while
    // it is read.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return fail(Problem::TooLarge);
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Read errors other than EISDIR are reported as Failed, not through problemOf.
            return fail(errno == EISDIR ? Problem::NotRegularFile : Problem::Failed);
        }
        if (n == 0)
            break;
        // Example: with maxBytes 100 and 90 bytes held, a chunk of 20 fails as TooLarge.
        if (bytes.size() + static_cast<size_t>(n) > maxBytes)
            return fail(Problem::TooLarge);
        bytes.append(buffer, static_cast<size_t>(n));
    }
    result.bytes = std::move(bytes);
    return result;
}

WriteResult writeWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    struct stat target {};
    // A target that does not exist yet passes, since stat fails; EISDIR only supplies the detail
    // text.
    if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
        return writeFailure("not a regular file", EISDIR, Problem::NotRegularFile);
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
    // For "notes.txt" with no folder this gives "./.notes.txt.XXXXXX"; mkstemp replaces the Xs in
    // place, hence the writable data().
    std::string temp = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
    Fd fd(::mkstemp(temp.data()));
    if (fd.get() < 0) {
        const int error = errno;
        return writeFailure("cannot create a file in the folder", error,
                            error == ENOENT || error == ENOTDIR
                                ? std::optional<Problem>(Problem::FolderMissing)
                                : std::nullopt);
    }
    // errno is saved before unlink can change it, and removing the temporary leaves the old target
    // as the only file.
    auto fail = [&](const char* what) {
        const int error = errno;
        ::unlink(temp.c_str());
        return writeFailure(what, error);
    };
    for (size_t written = 0; written < bytes.size();) {
        // write may take fewer bytes than asked, so the loop resumes where it stopped.
        const ssize_t n = ::write(fd.get(), bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail("cannot write");
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd.get()) != 0)
        return fail("cannot write");
    // mkstemp makes the file private; a replaced file keeps the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd.get(), 0666 & ~mask);
    // close may report a write error that was deferred, so its result is checked like the writes.
    if (::close(fd.release()) != 0)
        return fail("cannot write");
    // The temporary sits in the target's folder, so rename replaces the target in one step.
    if (std::rename(temp.c_str(), path.c_str()) != 0)
        return fail("cannot replace");
    return {};
}

std::vector<std::string> splitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // Example: "a\r\nb\rc\n" gives a, b, c; "a\n\nb" gives a, an empty line, b.
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.emplace_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text after the last line end becomes a final line; empty input gives no lines.
    if (start < bytes.size())
        lines.emplace_back(bytes.substr(start));
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    // Each line takes two more bytes for CR LF, so the string is allocated once.
    size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

}  // namespace files
