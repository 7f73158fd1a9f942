// The real program and its hot key file: a first start leaves main.hkc with
// the default keys behind; the user's own file comes out of a run untouched,
// and something that is no text in its place is set aside for the defaults.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/byte_files.h"
#include "support/program_run.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;

// Runs the program under the home until its first frame; whether it ended well.
bool runProgram(const fs::path& home)
{
    return vornik::test::runProgram(VORNIK_PROGRAM, home, "--exit-after-first-frame").exitCode == 0;
}

TEST(VornikHotKeyFile, FirstStartWritesTheDefaultsAndAUsersFileStays)
{
    vornik::test::TempDir home;
    const fs::path hkc = home / ".vornik" / "main.hkc";
    ASSERT_TRUE(runProgram(home.path()));
    const std::string first = vornik::test::readBytes(hkc);
    EXPECT_NE(first.find("[globalHotKeys]\n"), std::string::npos) << first;
    EXPECT_NE(first.find("env_flipZoomEditArea=CTRL+SPACE\n"), std::string::npos) << first;
    // The editor's commands: its own in the global group, the session's in theirs.
    for (const char* line : {"file_newModel=CTRL+N\n", "[editSesHotKeys]\n", "editSes_editUndo=CTRL+Z\n",
                             "editSes_gridRotStep1=CTRL+1\n"}) {
        EXPECT_NE(first.find(line), std::string::npos) << line;
    }

    const std::string user = "[globalHotKeys]\nenv_flipZoomEditArea=F05\n";
    std::ofstream(hkc, std::ios::binary) << user;
    ASSERT_TRUE(runProgram(home.path()));
    EXPECT_EQ(vornik::test::readBytes(hkc), user);

    // Something in the file's place that cannot be read as text is set
    // aside as it is, and the defaults take its place.
    fs::remove(hkc);
    fs::create_directory(hkc);
    ASSERT_TRUE(runProgram(home.path()));
    std::vector<fs::path> copies;
    for (const fs::directory_entry& entry : fs::directory_iterator(hkc.parent_path())) {
        if (entry.path().filename().string().starts_with("main.hkc.damaged-")) copies.push_back(entry.path());
    }
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(fs::is_directory(copies[0]));
    EXPECT_EQ(vornik::test::readBytes(hkc), first);
}

}  // namespace
