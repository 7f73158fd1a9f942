// The property dialogs of the selection's main item in the real program:
// Enter on a part clicked in the edit view opens its reference dialog, whose
// colour and position fields, set as a user sets them, reach the saved line
// in one undo step that Ctrl+Z takes back to the original bytes; Enter on a
// group opens the group dialog, which refuses the name of another group of
// the model and renames the group to a free one. The dialogs are answered by
// scripted answers that type into their fields and press "Accept".
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/byte_files.h"
#include "support/edit_area_mask.h"
#include "support/edit_area_picture.h"
#include "support/prepared_inventory.h"
#include "support/running_program.h"
#include "support/silhouette.h"
#include "support/source_window_log.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

const char* const carModel = "car.mpd";
// The car's roof plate, the topmost part, and that line after the dialog.
const char* const roofLine = "1 0 0 -96 0 1 0 0 0 1 0 0 0 1 4213.dat";
const char* const recolouredRoofLine = "1 14 20 -96 -10 1 0 0 0 1 0 0 0 1 4213.dat";
const char* const layoutWithSource = "mainLayout=[ver 275 [hor 250 [srcWin] [partBin]] [editArea]]\n";
// One brick in two groups: "Wheels" on the first grouping layer, the one in
// use, "Roof" on the second.
const char* const groupedModel =
    "0 Grouped\r\n0 Name: grouped.ldr\r\n0 Author: Tester\r\n"
    "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=A] [name=Wheels] [layers=1]\r\n"
    "0 !VORNIK GROUP_DEF [topLevel=true] [LID=1] [GID=B] [name=Roof] [layers=2]\r\n"
    "0 !VORNIK GROUP_NXT [ids=0,1] [nrs=-1,-1]\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n";
// A model of one static marker.
const char* const markerModel =
    "0 Marked\r\n0 Name: marked.ldr\r\n0 Author: Tester\r\n"
    "0 !VORNIK MARKER [posOri=0 -24 0 1 0 0 0 1 0 0 0 1] [lengths=30 30 30 30 30 30] [isTemp=false]\r\n";
// A brick turned a quarter about Y on top of a brick that is not turned.
const char* const turnedBrickLine = "1 4 0 -24 0 0 0 -1 0 1 0 1 0 0 3001.dat";
const char* const plainBrickLine = "1 1 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat";
const char* const turnedPlainBrickLine = "1 1 0 0 0 0 0 -1 0 1 0 1 0 0 3001.dat";
const std::string stackedModel = std::string("0 Stacked\r\n0 Name: stacked.ldr\r\n0 Author: Tester\r\n") +
                                 turnedBrickLine + "\r\n" + plainBrickLine + "\r\n";
constexpr int minimumModelShare = 20;
constexpr auto modelWait = std::chrono::minutes(3);
constexpr auto inputPause = std::chrono::milliseconds(300);

// Down the edit area's middle column to the model's topmost part.
bool topOfMiddleColumn(const TMask& shown, int& x, int& y)
{
    const int column = shown.width / 2;
    for (int row = 0; row + 4 < shown.height; row++) {
        if (shown.at(column, row) && shown.at(column, row + 4)) {
            x = editAreaLeft + column;
            y = editAreaTop + row + 4;
            return true;
        }
    }
    return false;
}

// Up the edit area's middle column to the model's lowest part.
bool bottomOfMiddleColumn(const TMask& shown, int& x, int& y)
{
    const int column = shown.width / 2;
    for (int row = shown.height - 1; row >= 4; row--) {
        if (shown.at(column, row) && shown.at(column, row - 4)) {
            x = editAreaLeft + column;
            y = editAreaTop + row - 4;
            return true;
        }
    }
    return false;
}

class VornikItemProps : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* root = std::getenv("VORNIK_TEST_DATA");
        if (root && *root) data = root;
        fs::create_directories(home.path() / "models");
    }

    void TearDown() override
    {
        if (!program || program->ended) return;
        EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");
        EXPECT_EQ(countOf(program->log(), "Scripted answers:"), 0u) << program->log();
        const std::string output = readBytes(home.path() / "output.txt");
        EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    }

    void writeSettings()
    {
        fs::create_directories(home.path() / ".vornik");
        std::ofstream(home.path() / ".vornik" / "main.cfg")
            << "[envMan]\n" << layoutWithSource << "<LDrawPaths>\noff->" << library().string() << "\n";
        seedPreparedInventory(home.path() / ".vornik", library());
    }

    void start(const fs::path& model, const std::string& answers)
    {
        const fs::path answersFile = home.path() / "answers.txt";
        std::ofstream(answersFile) << answers;
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()}, answersFile);
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(waitFor([&] { return program->logHas("LDraw file load | " + model.string() + " | Done"); },
                            modelWait))
            << program->log();
    }

    fs::path library() const { return data / "ldraw" / "complete.zip"; }

    static bool key(const std::string& name)
    {
        const bool done = xdotool("key " + name);
        std::this_thread::sleep_for(inputPause);
        return done;
    }

    bool click(int x, int y)
    {
        const bool moved = program->pointer(x, y);
        std::this_thread::sleep_for(inputPause);
        return moved && program->pointer(x, y, "click 1");
    }

    // Ctrl+S, then the file's text once it reads as expected.
    std::string save(const fs::path& model, const std::string& expected)
    {
        if (!key("ctrl+s")) return std::string();
        std::string text;
        waitFor([&] {
            text = readBytes(model);
            return text == expected;
        });
        return text;
    }

    fs::path data;
    TempDir home;
    std::unique_ptr<TRunningProgram> program;
};

TEST_F(VornikItemProps, EnterOnAPartSetsItsColourAndPositionInOneUndoStep)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path model = home.path() / "models" / carModel;
    fs::copy_file(data / "models" / carModel, model);
    const std::string original = readBytes(model);
    ASSERT_NE(original.find(roofLine), std::string::npos);
    // The hexadecimal box is ticked and cleared again on the way: the colour
    // field keeps its number through both bases.
    ASSERT_NO_FATAL_FAILURE(
        start(model, "dialog accept hexadecimal=1 color=0E hexadecimal=0 posX=20 posZ=-10\n"));
    const TMask shown = editAreaMask(program->settledPicture(
        [](const TWindowPicture& picture) {
            const TMask mask = editAreaMask(picture);
            return setCount(mask) * minimumModelShare > mask.set.size();
        },
        modelWait));
    int roofX = -1;
    int roofY = -1;
    ASSERT_TRUE(topOfMiddleColumn(shown, roofX, roofY)) << "no part in the middle of the edit area";
    ASSERT_TRUE(click(roofX, roofY));
    ASSERT_TRUE(waitFor([&] { return markedRowText(program->log()) == roofLine; })) << program->log();

    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("Reference / selection properties"); })) << program->log();
    std::string changed = original;
    changed.replace(changed.find(roofLine), std::string(roofLine).size(), recolouredRoofLine);
    EXPECT_EQ(save(model, changed), changed) << "the dialog's colour and position did not reach the roof's line";

    ASSERT_TRUE(key("ctrl+z"));
    EXPECT_EQ(save(model, original), original) << "one undo did not give the original file back";
}

TEST_F(VornikItemProps, EnterOnAGroupRenamesItAndRefusesTheNameOfAnotherGroup)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path model = home.path() / "models" / "grouped.ldr";
    writeBytes(model, groupedModel);
    // The other group's name is refused with the message, the dialog stays
    // open and takes the next try.
    ASSERT_NO_FATAL_FAILURE(start(model, "dialog accept name=Roof\nmessage ok\n"
                                         "dialog accept name=Body layers=1,3\n"));
    const TMask shown = editAreaMask(program->settledPicture(
        [](const TWindowPicture& picture) { return setCount(editAreaMask(picture)) > 0; }, modelWait));
    int brickX = -1;
    int brickY = -1;
    ASSERT_TRUE(topOfMiddleColumn(shown, brickX, brickY)) << "no brick in the middle of the edit area";
    ASSERT_TRUE(click(brickX, brickY));
    ASSERT_TRUE(waitFor([&] { return program->logHas("Selection now holds 1 items."); })) << program->log();
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("name=Body"); })) << program->log();
    const std::string log = program->log();
    EXPECT_EQ(countOf(log, "The group name must be unique within the subfile."), 1u) << log;

    ASSERT_TRUE(key("ctrl+s"));
    std::string saved;
    ASSERT_TRUE(waitFor([&] {
        saved = readBytes(model);
        return saved.find("[name=Body]") != std::string::npos;
    })) << saved;
    EXPECT_NE(saved.find("[layers=1,3]"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("[name=Wheels]"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[name=Roof]"), std::string::npos) << "the other group lost its name:\n" << saved;
}

TEST_F(VornikItemProps, EnterOnAMarkerRenamesAndMovesItInOneUndoStep)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path model = home.path() / "models" / "marked.ldr";
    writeBytes(model, markerModel);
    ASSERT_NO_FATAL_FAILURE(start(model, "dialog accept name=Gate posY=-48\n"));
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("Selection now holds"); })) << program->log();
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("Marker/ selection properties"); })) << program->log();
    ASSERT_TRUE(key("ctrl+s"));
    std::string saved;
    ASSERT_TRUE(waitFor([&] {
        saved = readBytes(model);
        return saved.find("Gate") != std::string::npos;
    })) << saved;
    EXPECT_NE(saved.find("[posOri=0 -48 0 1 0 0 0 1 0 0 0 1]"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[isTemp=false]"), std::string::npos) << saved;

    ASSERT_TRUE(key("ctrl+z"));
    EXPECT_EQ(save(model, markerModel), markerModel) << "one undo did not give the original file back";
}

TEST_F(VornikItemProps, AnOrientationCopiedInOnePartsDialogIsPastedIntoAnothersInOneUndoStep)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeSettings();
    const fs::path model = home.path() / "models" / "stacked.ldr";
    writeBytes(model, stackedModel);
    // The first dialog copies the turned brick's orientation and is accepted
    // unchanged; the second pastes it into the plain brick.
    ASSERT_NO_FATAL_FAILURE(
        start(model, "dialog accept menu=Copy_orientation\ndialog accept menu=Paste_orientation\n"));
    const TMask shown = editAreaMask(program->settledPicture(
        [](const TWindowPicture& picture) { return setCount(editAreaMask(picture)) > 0; }, modelWait));
    int x = -1;
    int y = -1;
    ASSERT_TRUE(topOfMiddleColumn(shown, x, y)) << "no brick in the middle of the edit area";
    ASSERT_TRUE(click(x, y));
    ASSERT_TRUE(waitFor([&] { return markedRowText(program->log()) == turnedBrickLine; })) << program->log();
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("menu=Copy_orientation"); })) << program->log();

    ASSERT_TRUE(bottomOfMiddleColumn(shown, x, y));
    ASSERT_TRUE(click(x, y));
    ASSERT_TRUE(waitFor([&] { return markedRowText(program->log()) == plainBrickLine; })) << program->log();
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("menu=Paste_orientation"); })) << program->log();
    std::string changed = stackedModel;
    changed.replace(changed.find(plainBrickLine), std::string(plainBrickLine).size(), turnedPlainBrickLine);
    EXPECT_EQ(save(model, changed), changed) << "the pasted orientation did not reach the plain brick's line";

    ASSERT_TRUE(key("ctrl+z"));
    EXPECT_EQ(save(model, stackedModel), stackedModel) << "one undo did not take the paste back";
    // The dialogs found the program's icon beside it.
    EXPECT_EQ(countOf(program->log(), "window icon"), 0u) << program->log();
}

}  // namespace
