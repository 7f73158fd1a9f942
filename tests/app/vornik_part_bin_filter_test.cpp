// The real program keeps the part bin's default display filter in main.cfg:
// an older file's "srcKind" is read at start-up and the end of the run
// writes the record in the keys of today.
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

TEST(VornikPartBinFilter, TheDefaultDisplayFilterOutlivesTheRunInTodaysKeys)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    TempDir home;
    const fs::path config = home / ".vornik";
    fs::create_directories(config);
    std::ofstream(config / "main.cfg") << "<LDrawPaths>\noff->" << (data / "ldraw" / "complete.zip").string()
                                       << "\n\n\n[partBinDisplayFilterState]\nkind=or\nsrcKind=name\ninclHid=true\n";
    seedPreparedInventory(config, data / "ldraw" / "complete.zip");
    {
        TRunningProgram program(home.path());
        ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        EXPECT_EQ(program.close(), 0);
    }
    const std::string text = readBytes(config / "main.cfg");
    const std::string expected = "[partBinDisplayFilterState]\nkind=or\ntestName=true\ntestDescription=false\n"
                                 "testKeywords=false\ntestUpdateTag=false\ninclOff=true\ninclUnOff=true\n"
                                 "inclTempl=true\ninclAlias=false\ninclShortCuts=true\ninclCol=false\ninclHid=true\n";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_EQ(text.find("srcKind"), std::string::npos);
}

}  // namespace
