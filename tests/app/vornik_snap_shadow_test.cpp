// The official library's snap information in the real program: a first start
// in a fresh home builds the shadow archive in the background once the model
// is shown, then loads the model's parts again with it; the next start finds
// it current and uses it. The archive it built is kept for the other tests
// (the CTest fixture of app_display_tests/SnapArchive), which start with it
// in their homes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/byte_buffer.h"
#include "library/ld_lib_location.h"
#include "support/byte_files.h"
#include "support/running_program.h"
#include "support/snap_shadow_seed.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

// How long the first start may take to build the archive before the test
// counts it as stuck.
constexpr std::chrono::minutes archiveBuildLimit{10};

TEST(VornikSnapShadow, AFirstStartBuildsTheArchiveInTheBackgroundAndTheNextStartUsesIt)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    TempDir home;
    fs::create_directories(home / ".vornik");
    std::ofstream(home / ".vornik" / "main.cfg") << "<LDrawPaths>\noff->" << (data / "ldraw" / "complete.zip").string()
                                                 << "\n";
    const fs::path folder = home / ".vornik" / "shadow" / "offLib";
    // One brick: its whole frame follows the window's first one well within
    // the time the program waits for it before its deferred work begins.
    const std::string model = (home / "brick.ldr").string();
    writeBytes(model, "0 Brick\n0 Name: brick.ldr\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n");
    {
        TRunningProgram program(home.path(), {model});
        ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home / "output.txt");
        // The window came up without waiting for the archive, and the model's
        // parts were loaded without it.
        EXPECT_TRUE(program.logHas("offLibShadow.csl\" does not exist (yet).")) << program.log();
        // The test runs first, beside the longest of the other tests: on a
        // machine of two processors the build under the sanitizers shares
        // them with those and takes minutes.
        ASSERT_TRUE(waitFor([&] { return program.logHas("Snap info shadow archive written"); }, archiveBuildLimit))
            << program.log();
        // The build began once the model's first whole frame was shown: begun
        // with the model's loads, it took the workers and processors they
        // needed.
        const std::string log = program.log();
        const size_t shown = log.find("First complete frame shown after");
        ASSERT_NE(shown, std::string::npos) << log;
        EXPECT_GT(log.find(buildingSnapShadowLog), shown) << log;
        // Once it is there they are loaded again, with it.
        EXPECT_TRUE(waitFor([&] { return program.logHas("Using shadow file"); })) << program.log();
        EXPECT_EQ(program.close(), 0);
    }
    TLDLibLocation archive(TWideString((folder / "offLibShadow.csl").string(), true));
    ASSERT_TRUE(archive.isOpen());
    TByteBuffer brick;
    ASSERT_TRUE(archive.readZipEntry(TWideString("parts/3001.dat"), brick, true, nullptr, nullptr, false));
    const std::string text(reinterpret_cast<const char*>(brick.data), size_t(brick.size));
    EXPECT_NE(text.find("0 !VORNIK SNAP_CYL [gender=M] [caps=one] [secs=R 6 4] [pos=30 0 10]"), std::string::npos)
        << text;
    keepSnapShadow(folder / "offLibShadow.csl");

    TRunningProgram again(home.path(), {model});
    ASSERT_NE(again.waitForWindow(), 0u) << readBytes(home / "output.txt");
    EXPECT_TRUE(waitFor([&] { return again.logHas("Using shadow file"); })) << again.log();
    EXPECT_FALSE(again.logHas(buildingSnapShadowLog)) << again.log();
    EXPECT_EQ(again.close(), 0);
}

}  // namespace
