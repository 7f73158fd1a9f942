// Makes the parts inventory that the homes of the program tests start with,
// once, before those tests run (the CTest fixture of
// app_display_tests/ProgramHome), beside the snap info archive that the test
// of the program's build of it kept (app_display_tests/SnapArchive): each of
// them then copies what is kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/prepared_inventory.h"
#include "support/test_data.h"

namespace {

using namespace vornik::test;

TEST(PreparedProgramHome, HoldsTheLibrarysInventoryAndSnapArchive)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    TempDir home;
    const std::filesystem::path config = home / ".vornik";
    std::filesystem::create_directories(config);
    seedPreparedInventory(config, dataDir / "ldraw" / "complete.zip");
    EXPECT_TRUE(std::filesystem::exists(config / partsInventoryName));
    EXPECT_TRUE(std::filesystem::exists(config / "shadow" / "offLib" / "offLibShadow.csl"));
}

}  // namespace
