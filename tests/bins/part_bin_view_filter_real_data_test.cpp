// The display filter over the real library's parts inventory: typing "2 x 4"
// narrows the bricks to the 2 x 4 ones, whose descriptions pad the numbers
// with blanks.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/shell/app_environment.h"
#include "bins/part_bin_entry.h"
#include "bins/part_bin_view_filter.h"
#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_library_manager.h"
#include "support/inventory_run.h"
#include "support/scoped_global.h"
#include "support/test_data.h"

namespace vornik::test {
namespace {

// Fills two sets of names from the installed archive, the bricks that are no aliases and those of
// them the filter lets through, and then compares the sets with each other and with parts known by
// name.
TEST(ViewFilterRealLibrary, TwoByFourNarrowsTheBricksToTheTwoByFourOnes)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    TempDir dir;
    TAppEnvironment environment{TWideString("/inst")};
    environment.cfgDir = TWideString(dir.path().string() + "/", true);
    // Each guard is declared after the object its global is pointed at, so the guard is destroyed
    // first.
    TScopedGlobal<TAppEnvironment> useEnvironment(appEnv, &environment);
    TLDLibraryManager manager;
    TScopedGlobal<TLDLibraryManager> useManager(libMan, &manager);
    installArchiveLibrary(manager, dataDir / "ldraw" / "complete.zip");
    runInventories(manager, false);
    const TLDInventory& parts = *manager.getInventory(0);

    TPartBinViewFilter filter(nullptr);
    filter.setText(TWideString("2 x 4"));
    std::set<std::string> bricks;
    std::set<std::string> shownBricks;
    for (int i = 0; i < parts.count(); i++) {
        const TLDInventoryEntry& entry = *parts.getEntry(i);
        // Aliases are off in the default filter record, so counting them would swell bricks with
        // entries that can hardly be shown.
        if (entry.category.toUTF8() != "Brick" || entry.isAlias) continue;
        bricks.insert(entry.name.toUTF8());
        if (filter.matchEntry(TPartBinEntry(entry), 16)) shownBricks.insert(entry.name.toUTF8());
    }
    // Stops here on a small inventory, where the share below would mean little.
    ASSERT_GT(bricks.size(), 100u);
    EXPECT_TRUE(shownBricks.contains("3001.dat"));
    EXPECT_FALSE(shownBricks.contains("3002.dat"));   // 2 x 3
    EXPECT_FALSE(shownBricks.contains("3010.dat"));   // 1 x 4
    // Fewer than one in five may show: of 500 bricks, at most 99.
    EXPECT_LT(shownBricks.size() * 5, bricks.size());
    for (const std::string& name : shownBricks) {
        const TLDInventoryEntry* entry = parts.findByName(TWideString(name, true), false);
        ASSERT_NE(entry, nullptr) << name;
        // Works on a copy, as the entry is const. "Brick  2 x  4" becomes "brick2x4", in which
        // "2x4" is found whatever the padding was.
        TWideString bare = entry->description;
        bare.setCase(-1);
        bare.delWhiteSpace();
        EXPECT_NE(bare.find(TWideString("2x4")), -1) << name << " " << entry->description.toUTF8();
    }
}

}  // namespace
}  // namespace vornik::test
