/*
 * Carries text between the UTF-8 command line and the CP932 core. readInput gathers bytes from a
 * file or from standard input, under a 16 MiB cap. readRows turns UTF-8 lines into CP932 cells
 * split at TAB, argumentToCp932 converts single option values, and printRows turns CP932 rows back
 * into UTF-8 on standard output. Each failure writes one line to standard error through complain
 * before returning nothing, so callers only map an empty optional to an exit status.
 */
#include "cli/io.h"

#include "files/whole_file.h"
#include "text/cp932.h"
#include "text/sjis.h"
#include "text/utf8.h"

#include <cstdio>
#include <iostream>
#include <iterator>

namespace cli {

namespace {
// Far more than 1000 rows of any sensible text; a larger input is not a wire list.
constexpr std::size_t kMaxInputBytes = std::size_t{16} << 20;
}  // namespace

void complain(const std::string& utf8)
{
    std::cerr << utf8 << '\n';
}

std::optional<std::string> readInput(const std::string& path)
{
    if (path.empty() || path == "-") {
        std::string bytes;
        char buffer[1 << 16];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
            // The size is checked before each append, so exactly 16 MiB is accepted, while 16 MiB
            // already read plus a further 1-byte chunk is refused.
            if (bytes.size() + n > kMaxInputBytes) {
                complain("standard input: larger than 16 MiB, not read");
                return std::nullopt;
            }
            bytes.append(buffer, n);
        }
        // fread returns 0 both at the end of input and on an error; ferror tells the two apart, so
        // a read error is not taken for a short input.
        if (std::ferror(stdin)) {
            complain("standard input: cannot be read");
            return std::nullopt;
        }
        return bytes;
    }
    auto read = files::readWholeFile(path, kMaxInputBytes);
    if (read.bytes)
        return std::move(*read.bytes);
    // A file over the cap gets the same 16 MiB wording as standard input instead of problemWords'
    // "too large".
    if (read.problem == files::Problem::TooLarge)
        complain(path + ": larger than 16 MiB, not read");
    else
        complain(path + ": " + problemWords(read.problem));
    return std::nullopt;
}

std::string problemWords(files::Problem problem)
{
    switch (problem) {
    case files::Problem::NotFound: return "no such file";
    case files::Problem::FolderMissing: return "no such folder";
    case files::Problem::NoPermission: return "permission denied";
    case files::Problem::NotRegularFile: return "not a regular file";
    case files::Problem::TooLarge: return "too large";
    case files::Problem::DiskFull: return "no space left on the disk";
    case files::Problem::Failed: break;
    }
    // Failed falls through to the generic wording, as would any value the switch does not list.
    return "cannot be read";
}

std::optional<std::vector<std::vector<std::string>>> readRows(const std::string& utf8)
{
    std::vector<std::vector<std::string>> rows;
    int lineNumber = 0;
    // lineNumber counts from 1 and names the first bad line; the conversion stops there, so a
    // partly converted list of rows is never returned.
    for (const auto& line : files::splitLines(utf8)) {
        ++lineNumber;
        if (!text::isValidUtf8(line)) {
            complain("line " + std::to_string(lineNumber) + ": not valid UTF-8");
            return std::nullopt;
        }
        auto cp932 = text::toCp932(line);
        if (!cp932) {
            complain("line " + std::to_string(lineNumber) +
                     ": not UTF-8, or a character that Shift-JIS (CP932) cannot hold");
            return std::nullopt;
        }
        rows.push_back(text::split(*cp932, '\t'));
    }
    return rows;
}

std::optional<std::string> argumentToCp932(const std::string& option, const std::string& utf8)
{
    auto cp932 = text::toCp932(utf8);
    if (!cp932)
        complain(option + ": not UTF-8, or a character that Shift-JIS (CP932) cannot hold");
    return cp932;
}

void printRows(const std::vector<std::vector<std::string>>& rows)
{
    // Every row is gathered into one string and written with a single fwrite; a row with no cells
    // prints as an empty line.
    std::string out;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                out += '\t';
            out += text::toUtf8(row[c]);
        }
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

}  // namespace cli
