#pragma once

#include "ctk/table_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Where the program keeps its files: the settings file velmorad.ini, the table file
// velmorad.sp3 (only read) and the hand-off files velmorad.ctk / velmorad.cta.
//
// A built or unpacked tree keeps them all beside the program. It says so with the marker file
// kBesideProgramMarker next to the executable; the build writes one, an installation does
// not. An installed program follows the XDG base directories: the settings in the user's
// config folder, the hand-off files in the user's data folder, and the table file looked up
// in the user's config folder, then in the system's config folders, then in the package's
// own data.
enum class FileLayout { BesideProgram, Installed };

inline constexpr const char* kBesideProgramMarker = "velmora.portable";
// The folder name under the XDG base folders, and under the installation's share/.
inline constexpr const char* kUserFolderName = "Velmora";
inline constexpr const char* kPackageDataFolder = "share/velmora";

// What the rules read from the process, so tests can hand in fake folders. Empty strings
// stand for unset variables.
struct LocationInputs {
    std::filesystem::path executableFolder;
    std::string home;        // HOME
    std::string configHome;  // XDG_CONFIG_HOME
    std::string configDirs;  // XDG_CONFIG_DIRS, folders separated by ':'
    std::string dataHome;    // XDG_DATA_HOME
};

// The inputs of this process: its environment, and the account's home folder when HOME is
// unset.
LocationInputs locationInputsOfProcess(const std::filesystem::path& executableFolder);

struct FileLocations {
    FileLayout layout = FileLayout::BesideProgram;
    std::filesystem::path settingsFile;
    std::filesystem::path handOffFolder;
    // The folders searched for the table file, first match wins; the first is where a user
    // puts one.
    std::vector<std::filesystem::path> tableFolders;

    // Everything in one folder, as a built tree keeps it.
    static FileLocations besideProgram(const std::filesystem::path& folder);
};

FileLocations fileLocations(const LocationInputs& inputs);

// The table file in the first table folder that holds one, or nothing when none does.
std::optional<std::filesystem::path> findTableFile(const FileLocations& locations);
// The table file the locations name, read; NotFound when no table folder holds one.
ctk::TableFile readTableFile(const FileLocations& locations);

// An installed copy of an earlier version kept its settings file in the user's data folder,
// which is the hand-off folder now. While the config folder has no settings file yet, that
// one is copied there, so the serial buttons and registers carry over; the earlier file is
// left as it is. Returns an empty string, or the reason the copy failed.
std::string carryOverEarlierSettings(const FileLocations& locations);

// Creates the folders the program writes into (the settings file's and the hand-off folder).
// Returns an empty string, or the reason a folder could not be made.
std::string createWritableFolders(const FileLocations& locations);

}  // namespace app
