// The include rules of the source tree, checked on every file so that a stray include cannot
// come back unnoticed:
// - only app/, main.cpp and cli/ include app/ headers: the subsystems receive the pieces of
//   the program's state they need and never reach up into the program's frame;
// - a ui/ folder does not include another subsystem's private headers (*_impl.h).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One broken rule: the file and line of the include, the header it names and the rule it breaks,
// as the scan and the source-tree check report them.
struct Violation {
    std::string file;  // relative to the source folder
    int line = 0;
    std::string included;
    std::string rule;
};

// Splits a slash-separated path into its parts, e.g. "sheet/ui/a.cpp" into sheet, ui and a.cpp, so
// rules compare whole folder names and "application" never matches "app".
std::vector<std::string> components(const std::string& path)
{
    std::vector<std::string> parts;
    for (const fs::path& part : fs::path(path))
        parts.push_back(part.string());
    return parts;
}

// The rule that `file` (relative to src/) breaks by including `included`, if any.
std::optional<std::string> brokenRule(const std::string& file, const std::string& included)
{
    const std::vector<std::string> from = components(file);
    const std::vector<std::string> to = components(included);
    // An empty path has no parts, so no rule applies.
    if (from.empty() || to.empty())
        return std::nullopt;
    // Only the top-level main.cpp is exempt by name, because the whole relative path is compared;
    // cli/main.cpp is exempt through its cli folder.
    const bool mayIncludeApp = from.front() == "app" || from.front() == "cli" || file == "main.cpp";
    // to.size() > 1 limits the rule to headers inside app/, e.g. app/version.h, and not a bare
    // file named app.
    if (to.front() == "app" && to.size() > 1 && !mayIncludeApp)
        return "only app/, main.cpp and cli/ include app/ headers";
    // A ui folder at any depth counts, e.g. ctk/ui or sheet/ui.
    const bool inUiFolder = std::find(from.begin(), from.end(), "ui") != from.end();
    const bool privateHeader = included.ends_with("_impl.h");
    // A private header is allowed from the same top-level subsystem: sheet/ui/a.cpp may include
    // sheet/ui/b_impl.h, but sheet/ui/workbook_commands.cpp may not include calc/calc_host_impl.h.
    if (inUiFolder && privateHeader && to.front() != from.front())
        return "a ui/ folder includes another subsystem's private header";
    return std::nullopt;
}

// The header a line includes in quotes: `#include "x/y.h"`, blanks allowed around `#`.
std::optional<std::string> quotedInclude(std::string_view line)
{
    // Strips spaces and tabs from the front of line, which the lambda changes in place.
    const auto skipBlanks = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    skipBlanks();
    if (!line.starts_with('#'))
        return std::nullopt;
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include"))
        return std::nullopt;
    // After the seven letters of include, only blanks and then an opening quote may follow, so
    // angle-bracket includes and commented-out lines give nothing.
    line.remove_prefix(7);
    skipBlanks();
    if (!line.starts_with('"'))
        return std::nullopt;
    line.remove_prefix(1);
    const size_t end = line.find('"');
    // An unclosed quote, or an empty name as in #include "", gives nothing.
    if (end == std::string_view::npos || end == 0)
        return std::nullopt;
    return std::string(line.substr(0, end));
}

std::vector<Violation> scan(const fs::path& sourceFolder)
{
    std::vector<Violation> found;
    // Every folder below sourceFolder is walked, and only regular .h and .cpp files are read.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceFolder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        // generic_string uses forward slashes, the form that brokenRule and the report expect.
        const std::string file = fs::relative(entry.path(), sourceFolder).generic_string();
        std::ifstream in(entry.path());
        std::string text;
        // Lines count from 1, so a violation names the line an editor shows.
        for (int line = 1; std::getline(in, text); ++line) {
            const std::optional<std::string> included = quotedInclude(text);
            if (!included)
                continue;
            if (const auto rule = brokenRule(file, *included))
                found.push_back({file, line, *included, *rule});
        }
    }
    return found;
}

}  // namespace

TEST(IncludeRules, WhoMayIncludeWhat)
{
    struct Case {
        const char* file;
        const char* included;
        bool broken;
    };
    const Case cases[] = {
        {"marking_list/list_undo.cpp", "app/program_state.h", true},
        {"ctk/ui/ctk_panel.cpp", "app/ui/services.h", true},
        {"settings/settings_file.h", "app/file_locations.h", true},
        {"application/start.cpp", "app/version.h", true},  // a folder named like app is not app
        {"app/ui/orange_window.cpp", "app/program_state.h", false},
        {"main.cpp", "app/ui/program.h", false},
        {"cli/main.cpp", "app/version.h", false},
        {"marking_list/ui/list_panel.h", "marking_list/control_states.h", false},
        {"ctk/ui/ctk_panel.cpp", "apps/x.h", false},
        {"sheet/ui/workbook_commands.cpp", "calc/calc_host_impl.h", true},
        {"sheet/ui/a.cpp", "sheet/ui/b_impl.h", false},  // its own subsystem's
        {"calc/calc_host.cpp", "calc/calc_host_impl.h", false},
    };
    // Only whether some rule is broken is compared, not which one.
    for (const Case& c : cases)
        EXPECT_EQ(brokenRule(c.file, c.included).has_value(), c.broken) << c.file << " -> " << c.included;
}

TEST(IncludeRules, ScanNamesTheFileAndLine)
{
    // The process id keeps parallel runs apart, and remove_all first clears anything an earlier
    // run left behind.
    const fs::path root =
        fs::temp_directory_path() / ("velmora-include-rules-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "generator");
    std::ofstream(root / "generator" / "expand.cpp") << "#include \"generator/expand.h\"\n"
                                                         "// #include is quoted below\n"
                                                         "  #  include \"app/program_state.h\"\n";
    // The .txt file holds the same include yet is skipped for its extension.
    std::ofstream(root / "generator" / "notes.txt") << "#include \"app/program_state.h\"\n";

    const std::vector<Violation> found = scan(root);
    // The folder is removed before the checks, because a failed ASSERT would return before any
    // later cleanup.
    fs::remove_all(root);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].file, "generator/expand.cpp");
    EXPECT_EQ(found[0].line, 3);
    EXPECT_EQ(found[0].included, "app/program_state.h");
}

TEST(IncludeRules, SourceTreeKeepsThem)
{
    const fs::path sourceFolder(VELMORA_SOURCE_DIR);
    // Requiring app/ to exist makes a wrong VELMORA_SOURCE_DIR fail instead of passing with
    // nothing scanned.
    ASSERT_TRUE(fs::is_directory(sourceFolder / "app")) << sourceFolder;
    // Each violation becomes its own failure that names the src/ path, line, header and rule.
    for (const Violation& v : scan(sourceFolder))
        ADD_FAILURE() << "src/" << v.file << ":" << v.line << ": includes \"" << v.included
                      << "\": " << v.rule;
}
