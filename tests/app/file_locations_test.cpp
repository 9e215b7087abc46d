/*
 * Tests how app::fileLocations places the settings file, the hand-off folder and the table
 * folders, on a fake machine built under a temporary folder. The fixture fills LocationInputs with
 * the fake program folder, home and system config list. Each test then computes FileLocations from
 * those inputs, checks its fields, or passes it to findTableFile, createWritableFolders or
 * carryOverEarlierSettings. Files are made on demand with putFile, and the whole tree is removed
 * after every test.
 */
#include "app/file_locations.h"
#include "files/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A fake machine under a temporary folder: a home, system config folders and an installed
// program in usr/bin with its data in usr/share/velmora.
class FileLocationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the folder name keeps test processes running at the same time from
        // sharing or deleting one another's tree.
        root = fs::temp_directory_path() / ("velmora-locations-" + std::to_string(::getpid()));
        fs::create_directories(root / "usr/bin");
        fs::create_directories(root / "home/user");
        inputs.executableFolder = root / "usr/bin";
        inputs.home = (root / "home/user").string();
        // The system config list points under root so that the expected system folder
        // (root/etc/xdg/Velmora) never touches the real machine.
        inputs.configDirs = (root / "etc/xdg").string();
    }
    void TearDown() override { fs::remove_all(root); }

    static void putFile(const fs::path& path)
    {
        fs::create_directories(path.parent_path());
        // An ASSERT in a void helper only leaves putFile, so a failed write is recorded but the
        // calling test goes on.
        ASSERT_TRUE(files::writeWholeFile(path, "x").ok());
    }

    fs::path root;
    app::LocationInputs inputs;
};

}  // namespace

TEST_F(FileLocationsTest, InstalledProgramFollowsTheXdgDefaults)
{
    const app::FileLocations at = app::fileLocations(inputs);
    EXPECT_EQ(at.layout, app::FileLayout::Installed);
    EXPECT_EQ(at.settingsFile, root / "home/user/.config/Velmora/velmorad.ini");
    EXPECT_EQ(at.handOffFolder, root / "home/user/.local/share/Velmora");
    // Expected search order: the user's config folder first, then each system folder, then the
    // package's data folder, usr/share/velmora, which sits beside usr/bin.
    const std::vector<fs::path> tables{root / "home/user/.config/Velmora",
                                       root / "etc/xdg/Velmora", root / "usr/share/velmora"};
    EXPECT_EQ(at.tableFolders, tables);
}

TEST_F(FileLocationsTest, XdgVariablesAreHonouredAndRelativeOnesIgnored)
{
    struct Case {
        std::string configHome, dataHome, configDirs;
        fs::path settingsFolder, handOffFolder;
        std::vector<fs::path> systemFolders;  // between the user's folder and the package's
    };
    const fs::path home = root / "home/user";
    // The first case overrides all three variables with absolute paths, and the colon-separated
    // list yields one system folder per entry, in order. The third case shows that empty variables
    // behave like unset ones.
    const std::vector<Case> cases{
        {(root / "cfg").string(), (root / "data").string(), (root / "a").string() + ":" + (root / "b").string(),
         root / "cfg/Velmora", root / "data/Velmora", {root / "a/Velmora", root / "b/Velmora"}},
        // Relative paths are not base folders: the defaults stand, "/etc/xdg" for the system.
        {"cfg", "data", "etc:xdg", home / ".config/Velmora", home / ".local/share/Velmora",
         {"/etc/xdg/Velmora"}},
        {"", "", "", home / ".config/Velmora", home / ".local/share/Velmora", {"/etc/xdg/Velmora"}},
        // Empty entries and relative entries in the list are skipped, the rest kept in order.
        {"", "", "::rel:" + (root / "b").string() + ":", home / ".config/Velmora",
         home / ".local/share/Velmora", {root / "b/Velmora"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configHome + " | " + c.dataHome + " | " + c.configDirs);
        inputs.configHome = c.configHome;
        inputs.dataHome = c.dataHome;
        inputs.configDirs = c.configDirs;
        const app::FileLocations at = app::fileLocations(inputs);
        EXPECT_EQ(at.settingsFile, c.settingsFolder / "velmorad.ini");
        EXPECT_EQ(at.handOffFolder, c.handOffFolder);
        // The expected list is rebuilt in the same three-part order as in the installed layout, so
        // only the variable-driven parts differ between cases.
        std::vector<fs::path> tables{c.settingsFolder};
        tables.insert(tables.end(), c.systemFolders.begin(), c.systemFolders.end());
        tables.push_back(root / "usr/share/velmora");
        EXPECT_EQ(at.tableFolders, tables);
    }
}

TEST_F(FileLocationsTest, MarkerBesideTheProgramKeepsEverythingThere)
{
    putFile(inputs.executableFolder / app::kBesideProgramMarker);
    const app::FileLocations at = app::fileLocations(inputs);
    // The marker collapses everything into the program folder: the settings file, the hand-off
    // folder and a single table folder.
    EXPECT_EQ(at.layout, app::FileLayout::BesideProgram);
    EXPECT_EQ(at.settingsFile, root / "usr/bin/velmorad.ini");
    EXPECT_EQ(at.handOffFolder, root / "usr/bin");
    EXPECT_EQ(at.tableFolders, std::vector<fs::path>{root / "usr/bin"});

    // A folder the user can write without the marker is still an installation.
    fs::remove(inputs.executableFolder / app::kBesideProgramMarker);
    EXPECT_EQ(app::fileLocations(inputs).layout, app::FileLayout::Installed);
}

TEST_F(FileLocationsTest, WithoutAHomeFolderTheProgramFolderIsUsed)
{
    // An empty home and a relative one both count as no home, so the settings fall back beside the
    // program even without the marker.
    for (const std::string home : {"", "relative/home"}) {
        inputs.home = home;
        EXPECT_EQ(app::fileLocations(inputs).settingsFile, root / "usr/bin/velmorad.ini") << home;
    }
}

TEST_F(FileLocationsTest, TableFileIsTakenFromTheFirstFolderThatHoldsOne)
{
    const app::FileLocations at = app::fileLocations(inputs);
    EXPECT_EQ(app::findTableFile(at), std::nullopt);

    // Each file added in a folder earlier in the search order takes over from the one found
    // before, so the first folder holding a file wins.
    putFile(root / "usr/share/velmora/velmorad.sp3");
    EXPECT_EQ(app::findTableFile(at), root / "usr/share/velmora/velmorad.sp3");
    putFile(root / "etc/xdg/Velmora/velmorad.sp3");
    EXPECT_EQ(app::findTableFile(at), root / "etc/xdg/Velmora/velmorad.sp3");
    putFile(root / "home/user/.config/Velmora/velmorad.sp3");
    EXPECT_EQ(app::findTableFile(at), root / "home/user/.config/Velmora/velmorad.sp3");
}

TEST_F(FileLocationsTest, WritableFoldersAreCreatedOrTheReasonGiven)
{
    const app::FileLocations at = app::fileLocations(inputs);
    // An empty string means success; a failure comes back as text naming the folder.
    ASSERT_EQ(app::createWritableFolders(at), "");
    EXPECT_TRUE(fs::is_directory(at.settingsFile.parent_path()));
    EXPECT_TRUE(fs::is_directory(at.handOffFolder));

    // A plain file where the data folder should be.
    fs::remove_all(root / "home/user/.local");
    // A plain file at .local/share blocks creating share/Velmora beneath it, so the returned
    // reason must name that path.
    putFile(root / "home/user/.local/share");
    const std::string error = app::createWritableFolders(at);
    EXPECT_NE(error.find((root / "home/user/.local/share/Velmora").string()), std::string::npos)
        << error;
}

TEST_F(FileLocationsTest, SettingsOfAnEarlierInstalledCopyAreCarriedOver)
{
    const app::FileLocations at = app::fileLocations(inputs);
    ASSERT_EQ(app::createWritableFolders(at), "");
    const fs::path earlier = at.handOffFolder / "velmorad.ini";
    // CRLF line ends check that the copy is byte for byte, with no line-end conversion.
    const std::string bytes = "1-9\r\nA B\r\n";
    ASSERT_TRUE(files::writeWholeFile(earlier, bytes).ok());

    ASSERT_EQ(app::carryOverEarlierSettings(at), "");
    EXPECT_EQ(files::readWholeFile(at.settingsFile).bytes, bytes);
    // Carrying over copies the earlier file and leaves it in place.
    EXPECT_EQ(files::readWholeFile(earlier).bytes, bytes);

    // Settings of the installed program are never replaced by the earlier file.
    ASSERT_TRUE(files::writeWholeFile(at.settingsFile, "mine\r\n").ok());
    ASSERT_EQ(app::carryOverEarlierSettings(at), "");
    EXPECT_EQ(files::readWholeFile(at.settingsFile).bytes, "mine\r\n");
}
