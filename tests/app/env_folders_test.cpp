// The folder checks of start-up and the clean-up of old log files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/shell/app_environment.h"
#include "base/logger.h"
#include "support/byte_files.h"
#include "support/scoped_log.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using vornik::test::TempDir;
using vornik::test::TScopedLog;

// Directory iteration has no fixed order, so the names go into a set and are compared as one.
std::set<std::string> fileNames(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// Folders are kept with a slash at the end, and the log lines checked below quote them in that
// form.
TWideString folderText(const fs::path& folder) { return TWideString(folder.string() + "/", true); }

TEST(LogCleanup, KeepsTheNewestByKeepCount)
{
    // The time in the name runs from year to second with fixed widths, so sorting by name is
    // sorting by age, and the list stands oldest first.
    const std::vector<std::string> earlier = {
        "logFile-2026-01-01-10-00-00.txt", "logFile-2026-01-02-10-00-00.txt", "logFile-2026-02-01-09-00-00.txt",
        "logFile-2026-03-01-10-00-00.txt", "logFile-2026-03-01-10-00-01.txt"};
    // Never touched: another extension, another case, another prefix.
    const std::vector<std::string> others = {"logFile-2025-01-01-10-00-00.log", "LogFile-2025-01-01-10-00-00.txt",
                                             "notes.txt"};
    // This run's log counts too: five earlier logs and the current one make six. Keeping 3 removes
    // 3, keeping 1 leaves the current log alone, and keeping 6 removes none. Zero and negative
    // counts switch the clean-up off; they do not mean that no log is kept.
    const struct {
        int keepCount;
        int removed;  // of the earlier logs, oldest first
    } cases[] = {{3, 3}, {1, 5}, {0, 0}, {-1, 0}, {6, 0}, {2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keepCount);
        // A new folder for each case, since the clean-up changes what it works on.
        TempDir dir;
        TScopedLog log;
        const fs::path logs = dir / "logs";
        fs::create_directories(logs);
        for (const std::string& name : earlier) std::ofstream(logs / name) << "old";
        for (const std::string& name : others) std::ofstream(logs / name) << "other";
        TAppEnvironment environment{TWideString("/opt/vornik/")};
        environment.logDir = folderText(logs);
        // Opened before the clean-up, because the current log must be there to be counted and to
        // be spared.
        openLogFile(environment.logDir);  // this run's log, named after the current time
        const std::string current = fs::path(logger->getFileName().toUTF8()).filename();
        environment.keepCount = c.keepCount;
        environment.removeOldLogs();

        // Skips the removed logs at the old end: with 3 removed, the two logs of March remain.
        std::set<std::string> expected(earlier.begin() + c.removed, earlier.end());
        expected.insert(others.begin(), others.end());
        expected.insert(current);
        EXPECT_EQ(fileNames(logs), expected);
        // The line with the count is looked for only when the clean-up is on. It is written even
        // if nothing goes: a keep count of 6 gives "removed 0 files."
        if (c.keepCount > 0) {
            EXPECT_NE(vornik::test::readBytes(logs / current).find("removed " + std::to_string(c.removed) + " files."),
                      std::string::npos);
        }
    }
}

class FolderCheck : public ::testing::Test {
protected:
    // The folders are only named here and not created, so a test decides which of them exist when
    // `checkFolders` runs.
    FolderCheck()
    {
        environment.logDir = folderText(dir / "home" / "logs");
        environment.cfgDir = folderText(dir / "home" / "config");
        environment.resourcesDir = folderText(dir / "inst" / "resources");
        environment.seedsDir = folderText(dir / "inst" / "seeds");
        // The folders and their names share one index, so both arrays must keep the same order.
        for (int i = 0; i < ufCount; i++) environment.userFolders[i] = folderText(dir / "user" / userFolderNames[i]);
    }
    std::string logText() const { return vornik::test::readBytes(logger->getFileName().toUTF8()); }

    TempDir dir;
    TScopedLog log;
    TAppEnvironment environment{TWideString("/opt/vornik/")};
};

TEST_F(FolderCheck, FirstStartCreatesLogAndConfigurationFolders)
{
    // One user folder is made and the others are left missing, so the log has to show both
    // outcomes, found and not available.
    fs::create_directories(dir / "user" / "partBin");
    EXPECT_TRUE(environment.checkFolders());
    EXPECT_TRUE(fs::is_directory(dir / "home" / "logs"));
    EXPECT_TRUE(fs::is_directory(dir / "home" / "config"));
    EXPECT_TRUE(environment.cfgDirOk);
    // User and resource folders are never created directly.
    EXPECT_FALSE(fs::exists(dir / "inst" / "resources"));
    EXPECT_FALSE(fs::exists(dir / "user" / "colorBin"));
    ASSERT_TRUE(logger->isEnabled());
    EXPECT_EQ(fs::path(logger->getFileName().toUTF8()).parent_path(), dir / "home" / "logs");
    const std::string text = logText();
    // The lines are looked for one by one, so neither their order nor other lines between them
    // matter.
    for (const std::string& line :
         {"Config folder check | Created at \"" + (dir / "home" / "config").string() + "/\".",
          "Resource folder check | \"" + (dir / "inst" / "resources").string() + "/\" not available.",
          "partBin folder check | Found at \"" + (dir / "user" / "partBin").string() + "/\".",
          "colorBin folder check | \"" + (dir / "user" / "colorBin").string() + "/\" not available."}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST_F(FolderCheck, ReadOnlyCreatesNothing)
{
    environment.readOnly = true;
    // The answer is still true although no folder exists, so callers have to look at `cfgDirOk`
    // before they use the configuration folder.
    EXPECT_TRUE(environment.checkFolders());
    // Looks at the parent folder, which would exist if either the log or the configuration folder
    // had been made.
    EXPECT_FALSE(fs::exists(dir / "home"));
    EXPECT_FALSE(environment.cfgDirOk);
    EXPECT_FALSE(logger->isEnabled());  // no log folder, no log file
}

TEST_F(FolderCheck, OldFilesMoveUnlessTheNewOneExists)
{
    // Sets up both outcomes: the favourites of partBin have a new file already and stay where they
    // are, while its history and the favourites of colorBin have none and are moved.
    fs::create_directories(dir / "home" / "config");
    fs::create_directories(dir / "user" / "partBin");
    fs::create_directories(dir / "user" / "colorBin");
    std::ofstream(dir / "user" / "partBin" / "favorites.inf") << "old favourites";
    std::ofstream(dir / "home" / "config" / "partBin.fav") << "new favourites";
    std::ofstream(dir / "user" / "partBin" / "history.inf") << "old history";
    std::ofstream(dir / "user" / "colorBin" / "favorites.inf") << "old colours";
    environment.checkFolders();
    EXPECT_EQ(vornik::test::readBytes(dir / "home" / "config" / "partBin.fav"), "new favourites");
    EXPECT_TRUE(fs::exists(dir / "user" / "partBin" / "favorites.inf"));
    // The folder's name becomes the base name of the new file, history.inf in partBin turning into
    // partBin.his, so that files of the same name from different folders do not collide in the one
    // configuration folder.
    EXPECT_EQ(vornik::test::readBytes(dir / "home" / "config" / "partBin.his"), "old history");
    EXPECT_FALSE(fs::exists(dir / "user" / "partBin" / "history.inf"));
    EXPECT_EQ(vornik::test::readBytes(dir / "home" / "config" / "colorBin.fav"), "old colours");
    // A move that fails keeps the old file and says so.
    std::ofstream(dir / "user" / "partBin" / "groups.inf") << "groups";
    // The target folder does not exist, and the move does not create it, so it has to fail.
    EXPECT_FALSE(environment.moveOldFile(TWideString((dir / "user" / "partBin" / "groups.inf").string(), true),
                                         TWideString((dir / "nowhere" / "partBinGroups.inf").string(), true)));
    EXPECT_TRUE(fs::exists(dir / "user" / "partBin" / "groups.inf"));
    EXPECT_NE(logText().find("Could not move file to"), std::string::npos);
}

}  // namespace
