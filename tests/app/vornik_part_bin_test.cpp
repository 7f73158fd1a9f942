// The real program's part bin at start-up and shutdown: a first start fills
// the part bin folder from the shipped seed, builds the groups' contents in
// the background against the real library, and the end of the run keeps the
// favourites, the history and the group information for the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/byte_files.h"
#include "support/prepared_inventory.h"
#include "support/running_program.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

TEST(VornikPartBin, AFirstStartFillsThePartBinAndARestartKeepsItsFiles)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    TempDir home;
    const fs::path config = home / ".vornik";
    fs::create_directories(config);
    std::ofstream(config / "main.cfg") << "<LDrawPaths>\noff->" << (data / "ldraw" / "complete.zip").string()
                                       << "\n\n\n[editing]\ndefSteppingVersion=99\n";
    seedPreparedInventory(config, data / "ldraw" / "complete.zip");
    {
        TRunningProgram program(home.path());
        ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(waitFor([&] { return program.logHas("Partbin background syncing is done."); })) << program.log();
        EXPECT_TRUE(program.logHas("Done syncing part bin group \"search\" content. It now contains "));
        // the hand-made groups name categories, which the library fills
        for (const char* group : {"bricks", "plates", "technic"}) {
            const std::string done = std::string("Done syncing part bin group \"") + group + "\" content.";
            EXPECT_TRUE(program.logHas(done)) << group;
            EXPECT_FALSE(program.logHas(done + " It now contains 0 items.")) << group;
        }
        EXPECT_EQ(program.log().find("Unknown group kind"), std::string::npos);
        EXPECT_EQ(program.close(), 0);
        EXPECT_TRUE(program.logHas("Deinitializing part bin | done."));
    }
    for (const char* name : {"partBin/sysRoot.pbg", "partBin/library/root.pbg", "partBin/library/bricks.pbg"}) {
        EXPECT_TRUE(fs::exists(config / name)) << name;
    }
    EXPECT_EQ(readBytes(config / "partBin.fav"), "");
    EXPECT_EQ(readBytes(config / "partBin.his"), "");

    // what the user gathered in a run before comes back and is kept
    std::ofstream(config / "partBin.fav") << "3001.dat:4\n";
    std::ofstream(config / "partBin.his") << "3020.dat:1:1700000000\n";
    {
        TRunningProgram program(home.path());
        ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(waitFor([&] { return program.logHas("Partbin background syncing is done."); })) << program.log();
        EXPECT_EQ(program.close(), 0);
    }
    EXPECT_EQ(readBytes(config / "partBin.fav"), "3001.dat:4\n");
    EXPECT_EQ(readBytes(config / "partBin.his"), "3020.dat:1:1700000000\n");
}

}  // namespace
