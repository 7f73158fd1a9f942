// The colour bin as the real program keeps it: the first start fills the
// user's colour bin folder from the shipped seed and reads its groups, the
// end of a run writes the favourites and the history, and a later start
// keeps what the user's files hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/byte_files.h"
#include "support/program_run.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;

// The text of the one log file a run left that is not among the earlier ones.
std::string newestLog(const fs::path& folder)
{
    fs::path newest;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (newest.empty() || entry.path().filename() > newest.filename()) newest = entry.path();
    }
    return newest.empty() ? std::string() : vornik::test::readBytes(newest);
}

TEST(VornikColorBin, TheSeedFillsTheFolderAndTheListsLastBetweenRuns)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    vornik::test::TempDir home;
    const fs::path user = home / ".vornik";
    fs::create_directories(user);
    std::ofstream(user / "main.cfg") << "<LDrawPaths>\noff->" << (data / "ldraw" / "complete.zip").string() << "\n";
    const std::string model = (data / "models" / "car.mpd").string();

    vornik::test::TProgramRun run =
        vornik::test::runProgram(VORNIK_PROGRAM, home.path(), model + " --exit-after-first-frame");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const char* group : {"sysRoot.cbg", "colors/root.cbg", "colors/solid.cbg", "colors/transparent.cbg",
                              "colors/metallic.cbg", "colors/rubber.cbg", "colors/other.cbg"}) {
        EXPECT_TRUE(fs::exists(user / "colorBin" / group)) << group;
    }
    std::string log = newestLog(user / "logs");
    EXPECT_NE(log.find("Initializing colour bin | done (succes)."), std::string::npos);
    EXPECT_NE(log.find("colors/other.cbg\" | done (succes)."), std::string::npos);
    EXPECT_EQ(log.find("File not found."), std::string::npos);
    EXPECT_NE(log.find("Deinitializing colour bin | done."), std::string::npos);
    EXPECT_TRUE(fs::exists(user / "colorBin.fav"));
    EXPECT_TRUE(fs::exists(user / "colorBin.his"));
    EXPECT_NE(vornik::test::readBytes(user / "main.cfg").find("[colorBin]\ncolorWheelSegCount=32\n"),
              std::string::npos);

    // What the user's files hold comes back, written as the program writes it.
    std::ofstream(user / "colorBin.fav") << "14:5\n";
    std::ofstream(user / "colorBin.his") << "4:1000\r\n1:900";
    run = vornik::test::runProgram(VORNIK_PROGRAM, home.path(), model + " --exit-after-first-frame");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(vornik::test::readBytes(user / "colorBin.fav"), "14:5\n");
    EXPECT_EQ(vornik::test::readBytes(user / "colorBin.his"), "4:1000\n1:900\n");
    log = newestLog(user / "logs");
    EXPECT_NE(log.find("colorBin.fav\". | done (succes)."), std::string::npos);
    EXPECT_NE(log.find("colorBin.his\". | done (succes)."), std::string::npos);
}

}  // namespace
