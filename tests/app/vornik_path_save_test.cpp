// Saving a path part in the real program: a hose opened without its
// generated LDraw lines is saved with Ctrl+S, and the file then holds them,
// a reference to the donor part per segment, so any LDraw program shows it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "support/byte_files.h"
#include "support/running_program.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

constexpr auto keyPause = std::chrono::milliseconds(300);

// A hose of ten segments along 100 units, its donor part in the same file.
const char* const hoseModel =
    "0 FILE hose.ldr\r\n"
    "0 Hose\r\n"
    "0 !VORNIK CONTENT [type=path] [addFallBack=always]\r\n"
    "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]\r\n"
    "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]\r\n"
    "0 !VORNIK PATH_SKIN [donPart=tube.ldr] [donPlace=refsStat] [segSize=10] [segSizeTol=0]\r\n"
    "\r\n"
    "0 FILE tube.ldr\r\n"
    "0 Tube segment\r\n"
    "0 BFC CERTIFY CCW\r\n"
    "4 16 -5 0 -5 5 0 -5 5 10 5 -5 10 5\r\n";

TEST(VornikPathSave, CtrlSWritesTheGeneratedLinesOfAPathPart)
{
    TempDir home;
    fs::create_directories(home.path() / "models");
    const fs::path model = home.path() / "models" / "hose.ldr";
    writeBytes(model, hoseModel);
    const fs::path answers = home.path() / "answers.txt";
    writeBytes(answers, "folder cancel\n");
    TRunningProgram program(home.path(), {model.string()}, answers);
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    ASSERT_TRUE(waitFor([&] { return program.logHas("LDraw file load | " + model.string() + " | Done"); }))
        << program.log();

    ASSERT_TRUE(xdotool("key ctrl+s"));
    std::this_thread::sleep_for(keyPause);
    ASSERT_TRUE(waitFor([&] { return readBytes(model).find("0 //Segments") != std::string::npos; }))
        << program.log();
    const std::string saved = readBytes(model);
    EXPECT_NE(saved.find("0 //This is the fall-back LDraw content for above PATH configuration."), std::string::npos)
        << saved;
    EXPECT_NE(saved.find("0 // The path is approx 40.00 mm (100.00) and exists out of 10 segments."),
              std::string::npos)
        << saved;
    EXPECT_EQ(countOf(saved, " 0 0 0 1 tube.ldr\r\n"), 10u) << saved;
    // Saved, the document has nothing left to ask about.
    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
    EXPECT_EQ(countOf(program.log(), "Scripted answers:"), 0u) << program.log();
}

}  // namespace
