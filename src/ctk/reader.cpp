/*
 * Reads CTK marking files in place. Lines walks the byte image one line at a time. readCtk makes
 * two passes: the first finds the "[MarkingData]" header end and notes the header's fifth and
 * seventh lines as the font flag and the column setting. The second skips the header and splits
 * each data line by the font's field rule. Headerless files take the marker-font rule, after "\["
 * and "\]" escapes are replaced.
 */
#include "ctk/reader.h"

#include "text/marks.h"
#include "text/sjis.h"

#include <algorithm>
#include <string>

namespace ctk {
namespace {

// Walks the lines of a byte image without copying them.
class Lines {
public:
    explicit Lines(std::string_view bytes) : s_(bytes) {}

    // Returns each line without its end. CR LF counts as one end; a lone CR or LF counts as one
    // each. "a\r\n\nb\n" yields "a", "", "b". A final line end yields no extra empty line, because
    // the position then equals the size.
    bool next(std::string_view& line)
    {
        if (pos_ >= s_.size())
            return false;
        const size_t end = s_.find_first_of("\r\n", pos_);
        if (end == std::string_view::npos) {
            line = s_.substr(pos_);
            pos_ = s_.size();
            return true;
        }
        line = s_.substr(pos_, end - pos_);
        // A CR is joined with a following LF only when that LF is inside the image. A CR as the
        // last byte steps one.
        pos_ = end + (s_[end] == '\r' && end + 1 < s_.size() && s_[end + 1] == '\n' ? 2 : 1);
        return true;
    }

private:
    std::string_view s_;
    size_t pos_ = 0;
};

constexpr std::string_view kDataMark = "[MarkingData]";

// Text before the next TAB, and the rest after it; without a TAB the field is empty and the
// whole text stays for the next field.
std::string_view takeField(std::string_view& rest)
{
    // "A\t3\t1-5" gives text "A", count "3" and numbering "1-5" through splitMarkerLine. "abc"
    // gives empty text and count and leaves "abc" as the numbering.
    const size_t tab = rest.find('\t');
    if (tab == std::string_view::npos)
        return {};
    const std::string_view field = rest.substr(0, tab);
    rest.remove_prefix(tab + 1);
    return field;
}

// Characters, not bytes, are searched: the second byte of a double-byte character such as "ソ"
// is 0x5C and is no backslash.
void replaceOnce(std::string& line, std::string_view bracket, const std::string& mark)
{
    // Only the line's first backslash is considered, and it counts only when the first bracket
    // sits right after it. Both are single bytes, so skipping backslash + 2 drops exactly the two:
    // "a\[b" becomes "a【b".
    const size_t backslash = text::find(line, "\\");
    if (backslash == std::string::npos)
        return;
    if (text::find(line, bracket) != backslash + 1)
        return;
    std::string out;
    out.reserve(line.size() + mark.size());
    out.append(line, 0, backslash);
    out += mark;
    out.append(line, backslash + 2);
    line = std::move(out);
}

}  // namespace

Piece splitMarkerLine(std::string_view line)
{
    Piece piece;
    piece.text = std::string(takeField(line));
    piece.count = std::string(takeField(line));
    piece.numbering = std::string(line);
    return piece;
}

Piece splitWindowsLine(std::string_view line)
{
    Piece piece;
    // The Windows-font order is count first, then text. Anything after the second TAB is dropped,
    // and text without a closing TAB reads empty.
    piece.count = std::string(takeField(line));
    piece.text = std::string(takeField(line));
    return piece;
}

std::string replaceEscapedBrackets(std::string_view line)
{
    std::string out(line);
    // The "[" step runs first. After it, the line's first backslash is the next one, so "\[x\]"
    // becomes "【x】".
    replaceOnce(out, "[", text::marks::open());
    replaceOnce(out, "]", text::marks::close());
    return out;
}

ReadResult readCtk(std::string_view bytes, std::size_t maxRows)
{
    ReadResult result;

    // Find the header's end: the first "[MarkingData]" from the second line on.
    size_t headerLines = 0;
    bool hasHeader = false;
    std::string_view fontFlag;
    std::string_view column;
    {
        Lines lines(bytes);
        std::string_view line;
        size_t index = 0;
        while (lines.next(line)) {
            // The font flag and column are recorded only when the header reaches those lines
            // before the marker. With the marker at index 3, fontFlag stays empty and the file
            // reads as UnknownFontFlag.
            if (index == 4)
                fontFlag = line;
            else if (index == 6)
                column = line;
            // A marker on the very first line does not count. Such a file has no header, and the
            // marker becomes a data line.
            if (index >= 1 && line == kDataMark) {
                hasHeader = true;
                headerLines = index + 1;
                break;
            }
            ++index;
        }
    }

    // Without a header the outcome keeps its default, MarkerFont.
    if (hasHeader) {
        if (fontFlag == "FontFlag=0") {
            result.outcome = ReadOutcome::MarkerFont;
        } else if (fontFlag == "FontFlag=1") {
            if (column != "Column=1") {
                result.outcome = ReadOutcome::MultiRowRefused;
                return result;
            }
            result.outcome = ReadOutcome::WindowsFont;
        } else {
            result.outcome = ReadOutcome::UnknownFontFlag;
            return result;
        }
    }

    Lines lines(bytes);
    std::string_view line;
    for (size_t skipped = 0; skipped < headerLines && lines.next(line); ++skipped) {
    }
    // Capped so a large maxRows does not reserve memory for rows that may never come.
    result.rows.reserve(std::min<size_t>(maxRows, 1024));
    std::string replaced;
    while (lines.next(line)) {
        // Checked before a row is added, so moreRows is set only when a line actually follows the
        // maxRows-th row.
        if (result.rows.size() >= maxRows) {
            result.moreRows = true;
            break;
        }
        // splitMarkerLine copies its fields into the Piece, so the one buffer can be overwritten
        // for the next line.
        if (!hasHeader && text::find(line, "\\") != std::string_view::npos) {
            replaced = replaceEscapedBrackets(line);
            result.rows.push_back(splitMarkerLine(replaced));
        } else if (!hasHeader)
            result.rows.push_back(splitMarkerLine(line));
        else if (result.outcome == ReadOutcome::WindowsFont)
            result.rows.push_back(splitWindowsLine(line));
        else
            result.rows.push_back(splitMarkerLine(line));
    }
    return result;
}

}  // namespace ctk
