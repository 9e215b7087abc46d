/*
 * Works out where the settings, hand-off and table files live, from the executable's folder and
 * the XDG environment, and carries out the file-system steps that follow from it.
 * locationInputsOfProcess gathers the inputs and fileLocations turns them into a FileLocations.
 * The other functions take that result: table lookup walks its table folders in order, the
 * carry-over copies an older settings file into place, and folder creation makes the folders the
 * program writes to. File-system queries pass a std::error_code, so a failing query counts as
 * false instead of throwing.
 */
#include "app/file_locations.h"

#include "ctk/table_file.h"
#include "files/whole_file.h"
#include "settings/settings_file.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace app {

namespace fs = std::filesystem;

namespace {

// An unset variable reads as an empty string, which is how LocationInputs stands for unset.
std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string accountHome()
{
    // The password-database entry of the real user id; empty when there is none or it has no home
    // folder.
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

// The XDG rule for a base folder: the variable when it holds an absolute path, else the
// default under the home folder. A relative path is ignored, as if unset.
fs::path baseFolder(const std::string& value, const fs::path& home, const char* underHome)
{
    const fs::path given(value);
    if (!value.empty() && given.is_absolute())
        return given;
    return home / underHome;
}

// Splits at ':' and keeps only absolute pieces. The loop runs while start <= size, so the last
// piece is also checked, even an empty one after a trailing colon. Example: "/a::rel:/b" gives /a
// and /b. An empty value, or one with no absolute piece, falls back to /etc/xdg.
std::vector<fs::path> systemConfigFolders(const std::string& value)
{
    std::vector<fs::path> folders;
    std::size_t start = 0;
    while (start <= value.size()) {
        const std::size_t end = std::min(value.find(':', start), value.size());
        const fs::path folder(value.substr(start, end - start));
        if (folder.is_absolute())
            folders.push_back(folder);
        start = end + 1;
    }
    if (folders.empty())
        folders.emplace_back("/etc/xdg");
    return folders;
}

void appendOnce(std::vector<fs::path>& folders, const fs::path& folder)
{
    // Paths are compared after lexical normalising, so /etc/xdg//x and /etc/xdg/x count as one.
    // Two paths that reach the same folder through a symlink are both kept.
    const fs::path normal = folder.lexically_normal();
    if (std::find(folders.begin(), folders.end(), normal) == folders.end())
        folders.push_back(normal);
}

}  // namespace

LocationInputs locationInputsOfProcess(const fs::path& executableFolder)
{
    LocationInputs inputs;
    inputs.executableFolder = executableFolder;
    // HOME wins; the account's entry is read only when HOME is empty.
    inputs.home = variable("HOME");
    if (inputs.home.empty())
        inputs.home = accountHome();
    inputs.configHome = variable("XDG_CONFIG_HOME");
    inputs.configDirs = variable("XDG_CONFIG_DIRS");
    inputs.dataHome = variable("XDG_DATA_HOME");
    return inputs;
}

FileLocations FileLocations::besideProgram(const fs::path& folder)
{
    FileLocations locations;
    locations.layout = FileLayout::BesideProgram;
    locations.settingsFile = folder / settings::SettingsFile::fileName();
    locations.handOffFolder = folder;
    locations.tableFolders = {folder};
    return locations;
}

FileLocations fileLocations(const LocationInputs& inputs)
{
    const fs::path program = inputs.executableFolder.lexically_normal();
    std::error_code error;
    // An error from the query leaves marked false, so an unreadable program folder leads to the
    // installed layout.
    const bool marked = fs::exists(program / kBesideProgramMarker, error);
    const fs::path home(inputs.home);
    // Without a home folder there is no user folder to follow; the program's own is all
    // there is.
    if (marked || !home.is_absolute())
        return FileLocations::besideProgram(program);

    const fs::path config =
        (baseFolder(inputs.configHome, home, ".config") / kUserFolderName).lexically_normal();
    FileLocations locations;
    locations.layout = FileLayout::Installed;
    locations.settingsFile = config / settings::SettingsFile::fileName();
    locations.handOffFolder =
        (baseFolder(inputs.dataHome, home, ".local/share") / kUserFolderName).lexically_normal();
    // The order is the search order: the user's config folder, then each system config folder,
    // then the data folder one level above the program's folder. Repeats are dropped, e.g. when
    // XDG_CONFIG_DIRS also names the user's folder.
    appendOnce(locations.tableFolders, config);
    for (const fs::path& system : systemConfigFolders(inputs.configDirs))
        appendOnce(locations.tableFolders, system / kUserFolderName);
    appendOnce(locations.tableFolders, program / ".." / kPackageDataFolder);
    return locations;
}

std::optional<fs::path> findTableFile(const FileLocations& locations)
{
    for (const fs::path& folder : locations.tableFolders) {
        const fs::path candidate = folder / ctk::TableFile::fileName();
        std::error_code error;
        // A folder that cannot be searched counts as not holding one; a file that is there
        // but cannot be read is found, so the reader can say it cannot read it.
        if (fs::exists(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

ctk::TableFile readTableFile(const FileLocations& locations)
{
    const std::optional<fs::path> path = findTableFile(locations);
    // With no path found, a default-built TableFile is returned and the loader is not called.
    return path ? ctk::loadTableFile(*path) : ctk::TableFile{};
}

std::string carryOverEarlierSettings(const FileLocations& locations)
{
    // In the beside-program layout the hand-off folder holds the settings file itself, so earlier
    // would be settingsFile.
    if (locations.layout != FileLayout::Installed)
        return {};
    const fs::path earlier = locations.handOffFolder / settings::SettingsFile::fileName();
    std::error_code error;
    // The copy happens only while the new file is absent and the earlier one exists. A failed
    // query counts as not existing for either check.
    if (fs::exists(locations.settingsFile, error) || !fs::exists(earlier, error))
        return {};
    const files::ReadResult read = files::readWholeFile(earlier);
    if (!read.bytes)
        return earlier.string() + ": cannot be read";
    const files::WriteResult written = files::writeWholeFile(locations.settingsFile, *read.bytes);
    return written.ok() ? std::string() : locations.settingsFile.string() + ": " + written.detail;
}

std::string createWritableFolders(const FileLocations& locations)
{
    // The settings file's folder is made first, then the hand-off folder; the first failure stops
    // the loop.
    for (const fs::path& folder : {locations.settingsFile.parent_path(), locations.handOffFolder}) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            return folder.string() + ": " + error.message();
    }
    return {};
}

}  // namespace app
