// Saving a path part in the real program: a hose opened without its
// generated LDraw lines is saved with Ctrl+S, and the file then holds them,
// a reference to the donor part per segment, so any LDraw program shows it.
// Undo after a save that wrote those lines anew gives the file of each step.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "support/byte_files.h"
#include "support/running_program.h"
#include "support/source_rows.h"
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

// A hose of two segments with a length line, shown in a source window tall
// enough for every row of the saved hose.
const char* const shortHoseModel =
    "0 FILE hose.ldr\r\n"
    "0 Hose\r\n"
    "0 !VORNIK CONTENT [type=path] [addFallBack=always]\r\n"
    "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]\r\n"
    "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]\r\n"
    "0 !VORNIK PATH_SKIN [donPart=tube.ldr] [donPlace=refsStat] [segSize=50] [segSizeTol=0]\r\n"
    "0 !VORNIK PATH_LENGTH [lenTarget=0] [lenMargin=5%]\r\n"
    "\r\n"
    "0 FILE tube.ldr\r\n"
    "0 Tube segment\r\n"
    "0 BFC CERTIFY CCW\r\n"
    "4 16 -5 0 -5 5 0 -5 5 10 5 -5 10 5\r\n";
const char* const tallSourceLayout = "[envMan]\nmainLayout=[ver 275 [hor 900 [srcWin] [partBin]] [editArea]]\n";
constexpr int lengthRowGuess = 6;

// A segment of the generated lines deleted in the source window, then the
// length line; the save writes the lines anew. Two undos give back the file
// as the first save wrote it, and the next save writes exactly that.
TEST(VornikPathSave, UndoAfterASaveThatWroteTheGeneratedLinesAnewGivesTheFileOfEachStep)
{
    TempDir home;
    fs::create_directories(home.path() / ".vornik");
    writeBytes(home.path() / ".vornik" / "main.cfg", tallSourceLayout);
    fs::create_directories(home.path() / "models");
    const fs::path model = home.path() / "models" / "hose.ldr";
    writeBytes(model, shortHoseModel);
    const fs::path answers = home.path() / "answers.txt";
    writeBytes(answers, "folder cancel\n");
    TRunningProgram program(home.path(), {model.string()}, answers);
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    ASSERT_TRUE(waitFor([&] { return program.logHas("LDraw file load | " + model.string() + " | Done"); }))
        << program.log();
    const auto save = [&](const std::string& before) {
        std::string text = before;
        if (!xdotool("key ctrl+s")) return text;
        std::this_thread::sleep_for(keyPause);
        waitFor([&] {
            text = readBytes(model);
            return text != before;
        });
        return text;
    };
    const auto press = [](const char* name) {
        const bool done = xdotool(std::string("key ") + name);
        std::this_thread::sleep_for(keyPause);
        return done;
    };

    const int openedRows = waitForRows(program, "hose.ldr", 0).rows;
    ASSERT_GT(openedRows, lengthRowGuess) << program.log();
    const size_t beforeSave = program.log().size();
    const std::string first = save(shortHoseModel);
    ASSERT_EQ(countOf(first, " 0 1 tube.ldr\r\n"), 2u) << first;
    // The window may tell its rows more than once; the generated lines are
    // among them once it shows more rows than the file had.
    TShownRows shown;
    ASSERT_TRUE(waitFor([&] {
        shown = waitForRows(program, "hose.ldr", beforeSave);
        return shown.rows > openedRows;
    })) << program.log();

    // The segments are the last rows.
    ASSERT_GE(findPointRow(program, shown, shown.rows - 1, "tube.ldr", "1 16 "), 0) << program.log();
    ASSERT_TRUE(press("Delete"));
    ASSERT_GE(findPointRow(program, shown, lengthRowGuess, "", "0 !VORNIK PATH_LENGTH "), 0) << program.log();
    ASSERT_TRUE(press("Delete"));
    const std::string rewritten = save(first);
    EXPECT_EQ(rewritten.find("PATH_LENGTH"), std::string::npos) << rewritten;
    EXPECT_EQ(countOf(rewritten, " 0 1 tube.ldr\r\n"), 2u) << "the save wrote every segment anew:\n" << rewritten;

    ASSERT_TRUE(press("ctrl+z"));
    ASSERT_TRUE(press("ctrl+z"));
    EXPECT_EQ(save(rewritten), first);
    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

}  // namespace
