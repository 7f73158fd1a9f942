// The parts inventory of the real zipped library: built on the workers,
// written, and read back by a second start that loads no header.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "base/log_main_context.h"
#include "base/logger.h"
#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_thread_manager.h"
#include "support/inventory_run.h"
#include "support/test_data.h"
#include "support/scoped_global.h"
#include "support/scoped_log.h"
#include "test_installation.h"

namespace {

namespace fs = std::filesystem;

// Both starts of a test share dir, so the second finds the file the first one wrote, while the
// manager is built anew each time.
class RealInventory : public ::testing::Test {
protected:
    void SetUp() override
    {
        installation.cfgDir = TWideString(dir.path().string() + "/", true);
    }
    void TearDown() override
    {
        // Members die in reverse order, which would take log and installation away first.
        // Resetting here, scope before manager, ends the managers while both still exist.
        useManager.reset();
        manager.reset();
    }

    // One start of the inventories against the archive, run to the end of its
    // header batch; answers the header loads it queued.
    int start(const fs::path& archive)
    {
        // The scope goes before the assignment below destroys the manager it was given, so libMan
        // is not left with a dead object.
        useManager.reset();
        manager = std::make_unique<TLDLibraryManager>();
        useManager = std::make_unique<vornik::test::TScopedGlobal<TLDLibraryManager>>(libMan, manager.get());
        vornik::test::installArchiveLibrary(*manager, archive);
        return vornik::test::runInventories(*manager, true);
    }

    vornik::test::TempDir dir;
    std::unique_ptr<TLDLibraryManager> manager;
    std::unique_ptr<vornik::test::TScopedGlobal<TLDLibraryManager>> useManager;
    vornik::test::TTestInstallation installation;
    vornik::test::TScopedLog log;
};

TEST_F(RealInventory, TheOfficialLibraryIsBuiltOnceAndReadBackWithoutLoading)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const fs::path archive = dataDir / "ldraw" / "complete.zip";
    const int loaded = start(archive);
    TWideStringList listed;
    manager->listPartFiles(listed);
    const TLDInventory& parts = *manager->getInventory(0);
    // A first start has no cache to read, so it has to queue one header load for each part file
    // listed.
    EXPECT_EQ(loaded, listed.count());
    EXPECT_EQ(parts.count(), listed.count());
    // The two equalities above would also hold for an empty library; this lower bound rules that
    // out.
    EXPECT_GT(parts.count(), 10000);
    ASSERT_TRUE(fs::exists(dir / "parts.inv"));

    const TLDInventoryEntry* brick = parts.findByName(TWideString("3001.dat"), false);
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->description.toUTF8(), "Brick  2 x  4");
    EXPECT_EQ(brick->category.toUTF8(), "Brick");
    EXPECT_EQ(brick->getKind(), 2);
    int64_t archiveTime = 0;
    brick->getCurrentModTime(archiveTime);
    EXPECT_EQ(brick->modTime, archiveTime);
    int described = 0;
    // Adds 1 for each entry with a description, so the sum equals the count only if no entry lacks
    // one.
    for (int i = 0; i < parts.count(); i++) described += parts.getEntry(i)->description.isEmpty() ? 0 : 1;
    EXPECT_EQ(described, parts.count());

    // The second start trusts the cache: nothing loaded, the same entries.
    const auto written = fs::last_write_time(dir / "parts.inv");
    // parts and brick came from the manager that start() destroys here, so nothing below uses
    // them; listed is a local list and stays valid.
    EXPECT_EQ(start(archive), 0);
    const TLDInventory& again = *manager->getInventory(0);
    ASSERT_EQ(again.count(), listed.count());
    const TLDInventoryEntry* brickAgain = again.findByName(TWideString("3001.dat"), false);
    ASSERT_NE(brickAgain, nullptr);
    EXPECT_EQ(brickAgain->description.toUTF8(), "Brick  2 x  4");
    EXPECT_NE(brickAgain->dirCache, nullptr);
    // An unchanged write time shows that the second start did not write the file again.
    EXPECT_EQ(fs::last_write_time(dir / "parts.inv"), written);
}

}  // namespace
