// User folders filled from seed archives: a first start restores every file,
// later starts leave the user's files alone unless the seed is newer, the
// exclusion and unwanted lists, and names that would leave the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/shell/app_environment.h"
#include "base/file_utils.h"
#include "base/log_section.h"
#include "support/byte_files.h"
#include "support/scoped_log.h"
#include "support/stored_zip.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using vornik::test::TempDir;
using vornik::test::TScopedLog;
using vornik::test::TStoredEntry;
using vornik::test::writeStoredZip;

// Replaces an existing file. The stream is a temporary, so the file is flushed and closed by the
// end of the statement and can be read at once.
void writeText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The state lives as long as the fixture, so a second sync in one test plays a later start of the
// program with what the first one remembered.
class SeedSync : public ::testing::Test {
protected:
    SeedSync()
    {
        // The log is opened before any sync, and the user folder exists but is empty, which is how
        // a first start finds it.
        log.open(TWideString((dir / "log.txt").string(), true));
        fs::create_directories(folder);
    }

    // Synchronises the user folder with the seed; the answer of syncSeed.
    bool sync(const std::vector<TStoredEntry>& entries)
    {
        writeStoredZip(seed, entries);
        return syncAgain();
    }

    bool syncAgain()
    {
        TLogSection section(logLevelProgress, TLogSection::endSuccess, "%s", "test folder check");
        // The folder is passed with its closing slash, the seed as a plain file name.
        return env.syncSeed(section, TWideString(seed.string(), true), TWideString(folder.string() + "/", true),
                            state);
    }

    // Makes the seed look newer than the last full update.
    void ageLastUpdate() { state.lastFullUpdate = state.seedTime - 100; }

    std::string logText() const { return vornik::test::readBytes(dir / "log.txt"); }

    // Declared first and so destroyed last: the log in this folder is closed before the folder is
    // removed.
    TempDir dir;
    TScopedLog log;
    fs::path folder = dir / "user" / "templates";
    fs::path seed = dir / "seeds" / "templates.sf";
    TAppEnvironment env{TWideString(dir.path().string(), true)};
    TSeedState state;
};

TEST_F(SeedSync, FirstStartRestoresEveryFile)
{
    // Backslashes count as folder separators: "sub\b.ldr" must arrive as b.ldr inside sub. Of the
    // five entries the folder is not counted, which leaves the 4 files of the log line; the two
    // lists are among them but are not written out, so 2 are restored.
    EXPECT_TRUE(sync({{"a.ldr", "0 a\n"},
                      {"sub/", ""},
                      {"sub\\b.ldr", "0 b\n"},
                      {"syncOverwriteExcludes.txt", "a.ldr\n"},
                      {"syncUnwantedFiles.txt", "old.ldr\n"}}));
    EXPECT_EQ(vornik::test::readBytes(folder / "a.ldr"), "0 a\n");
    EXPECT_EQ(vornik::test::readBytes(folder / "sub" / "b.ldr"), "0 b\n");
    // The lists are read, never copied.
    EXPECT_FALSE(fs::exists(folder / "syncOverwriteExcludes.txt"));
    EXPECT_FALSE(fs::exists(folder / "syncUnwantedFiles.txt"));
    EXPECT_GT(state.seedTime, 0);
    // Recording the seed's own time is what makes the next start find nothing newer.
    EXPECT_EQ(state.lastFullUpdate, state.seedTime);
    EXPECT_TRUE(state.dirty);
    EXPECT_NE(logText().find("Done syncing 4 files; restored 2 files, updated 0 files, deleted 0 files, 0 errors."),
              std::string::npos)
        << logText();
}

TEST_F(SeedSync, UnchangedSeedLeavesUserFilesAlone)
{
    ASSERT_TRUE(sync({{"a.ldr", "0 seed\n"}}));
    writeText(folder / "a.ldr", "0 mine\n");
    // Cleared by hand, so that the check below shows whether the second sync marks the state as
    // changed.
    state.dirty = false;
    EXPECT_TRUE(syncAgain());
    EXPECT_FALSE(state.syncNeeded);
    EXPECT_EQ(vornik::test::readBytes(folder / "a.ldr"), "0 mine\n");
    EXPECT_FALSE(state.dirty);

    // An emptied folder is filled again though the seed is not newer.
    fs::remove(folder / "a.ldr");
    EXPECT_TRUE(syncAgain());
    EXPECT_EQ(vornik::test::readBytes(folder / "a.ldr"), "0 seed\n");
}

TEST_F(SeedSync, NewerSeedOverwritesAllButExcludedFiles)
{
    ASSERT_TRUE(sync({{"a.ldr", "0 seed\n"}, {"keep.ldr", "0 seed\n"}}));
    writeText(folder / "a.ldr", "0 mine\n");
    writeText(folder / "keep.ldr", "0 mine\n");
    // Two archives written so soon after each other may carry the same time, so the recorded
    // update is moved back instead of waiting for a newer file.
    ageLastUpdate();
    // The list protects the file although it comes after it in the archive.
    ASSERT_TRUE(sync({{"a.ldr", "0 new\n"}, {"keep.ldr", "0 new\n"}, {"syncOverwriteExcludes.txt", "keep.ldr\r\n"}}));
    EXPECT_EQ(vornik::test::readBytes(folder / "a.ldr"), "0 new\n");
    EXPECT_EQ(vornik::test::readBytes(folder / "keep.ldr"), "0 mine\n");

    state.ignoreExcludes = true;
    // The successful sync above has brought the recorded time up to the seed's again, so it must
    // be moved back once more.
    ageLastUpdate();
    ASSERT_TRUE(syncAgain());
    EXPECT_EQ(vornik::test::readBytes(folder / "keep.ldr"), "0 new\n");
}

TEST_F(SeedSync, UnwantedFilesAndTheirEmptiedFoldersGo)
{
    writeText(folder / "old" / "gone.ldr", "0 old\n");
    writeText(folder / "mine.ldr", "0 mine\n");
    // The second unwanted name does not exist, and that must not count as an error. The folder
    // "old" goes only because its single file went; mine.ldr is on no list and stays.
    ASSERT_TRUE(sync({{"a.ldr", "0 a\n"}, {"syncUnwantedFiles.txt", "old\\gone.ldr\nnever-there.ldr\n"}}));
    EXPECT_FALSE(fs::exists(folder / "old"));
    EXPECT_TRUE(fs::exists(folder / "mine.ldr"));
    EXPECT_NE(logText().find("Deleted now empty folder"), std::string::npos);
}

TEST_F(SeedSync, NamesLeavingTheFolderWriteAndDeleteNothingOutside)
{
    // The user folder lies directly below this one, so "../x" and "sub/../../z" would both land
    // here. The name "link/../../victim.txt" also comes out here when its dots are resolved as
    // text, although following the link on disk would lead elsewhere.
    const fs::path outside = dir / "user";
    writeText(outside / "victim.txt", "keep me\n");
    fs::create_directories(dir / "elsewhere");
    // With this link "link/w" leaves the folder without a single ".." in its name.
    fs::create_directory_symlink(dir / "elsewhere", folder / "link");
    const std::string absolute = (dir / "abs.txt").string();
    // A refused name counts as an error, so the whole sync answers false even though fine.ldr is
    // restored.
    EXPECT_FALSE(sync({{"../x", "bad"},
                       {"..\\y", "bad"},
                       {"sub/../../z", "bad"},
                       {absolute, "bad"},
                       {"link/w", "bad"},
                       {"fine.ldr", "0 fine\n"},
                       {"syncUnwantedFiles.txt", "../victim.txt\nlink/../../victim.txt\n"}}));
    for (const char* name : {"x", "y", "z"}) EXPECT_FALSE(fs::exists(outside / name)) << name;
    EXPECT_FALSE(fs::exists(absolute));
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
    EXPECT_EQ(vornik::test::readBytes(outside / "victim.txt"), "keep me\n");
    // The safe entries of the same seed still arrive.
    EXPECT_EQ(vornik::test::readBytes(folder / "fine.ldr"), "0 fine\n");
    EXPECT_NE(logText().find("Refused the name \"../x\""), std::string::npos);
    // Errors keep the full update for the next start.
    EXPECT_EQ(state.lastFullUpdate, 0);
    EXPECT_FALSE(state.dirty);
}

TEST_F(SeedSync, MissingOrBrokenSeedChangesNothing)
{
    // A seed that does not ship is no error: the folder has no starting content.
    EXPECT_TRUE(syncAgain());
    EXPECT_NE(logText().find("| Info     | test folder check | No seed \"" + seed.string() +
                             "\" ships, the folder has no starting content."),
              std::string::npos)
        << logText();
    EXPECT_EQ(logText().find("| Error    |"), std::string::npos) << logText();
    EXPECT_EQ(logText().find("done (failed)"), std::string::npos) << logText();
    writeText(seed, "not an archive");
    // Unlike a seed that is not there, one that exists but cannot be read is a failure.
    EXPECT_FALSE(syncAgain());
    EXPECT_NE(logText().find("Could not open or read from file"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(state.lastFullUpdate, 0);
}

TEST_F(SeedSync, SeedStatesReadBackFromSeedsCfg)
{
    env.cfgDir = TWideString(dir.path().string() + "/", true);
    // The value is larger than 32 bits can hold (4294967295 is the limit), so a narrower type on
    // the way to the file or back would show.
    env.seedStates[ufGui].lastFullUpdate = 1234567890123;
    env.seedStates[ufGui].alwaysCheckAll = true;
    env.seedsCfgIO(false);
    // Wipes the values in memory, so that what is compared below can only come from the file:
    // false wrote it, true reads it.
    env.seedStates[ufGui].reset(TSeedOptions());
    env.seedsCfgIO(true);
    EXPECT_EQ(env.seedStates[ufGui].lastFullUpdate, 1234567890123);
    EXPECT_TRUE(env.seedStates[ufGui].alwaysCheckAll);
    EXPECT_EQ(env.seedStates[ufDonors].lastFullUpdate, 0);
    EXPECT_NE(vornik::test::readBytes(dir / "seeds.cfg").find("[gui]"), std::string::npos);
}

}  // namespace
