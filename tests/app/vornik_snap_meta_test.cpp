// The snap metas of a part in the real program: F11 draws their figures in
// the edit view of the part, a click on a figure selects its meta, and Enter
// opens the meta's property dialog, whose change (a scripted answer sets its
// controls and presses "Accept") reaches the saved file as one undo step. In
// a model F11 shows the figures of the selected parts, and draws the snap
// items of every part that has edges over it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/byte_files.h"
#include "support/edit_area_mask.h"
#include "support/edit_area_picture.h"
#include "support/prepared_inventory.h"
#include "support/running_program.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

// A flat square and, beside it, a stud's snap meta.
const char* const snapLine = "0 !VORNIK SNAP_CYL [ID=stud] [gender=M] [caps=one] [secs=R 6 4] [pos=30 0 0]";
const char* const femaleSnapLine = "0 !VORNIK SNAP_CYL [ID=stud] [gender=F] [caps=one] [secs=R 6 4] [pos=30 0 0]";
const std::string partText = std::string("0 Snap test plate\r\n0 Name: snapper.dat\r\n0 Author: Tester\r\n"
                                         "0 !LDRAW_ORG Unofficial_Part\r\n\r\n"
                                         "4 16 -10 0 -10 10 0 -10 10 0 10 -10 0 10\r\n") +
                             snapLine + "\r\n";
// The same with the meta over the plate, where a view of a model of it looks.
const std::string centredPartText = std::string("0 Snap test plate\r\n0 Name: snapper.dat\r\n0 Author: Tester\r\n"
                                                "0 !LDRAW_ORG Unofficial_Part\r\n\r\n"
                                                "4 16 -10 0 -10 10 0 -10 10 0 10 -10 0 10\r\n"
                                                "0 !VORNIK SNAP_CYL [ID=stud] [secs=R 6 4] [pos=0 -4 0]\r\n");
// A plate with its edges and a male stud's snap meta standing on it.
const std::string edgedPartText = std::string("0 Edged snap test plate\r\n0 Name: edged.dat\r\n0 Author: Tester\r\n"
                                              "0 !LDRAW_ORG Unofficial_Part\r\n\r\n"
                                              "4 16 -10 0 -10 10 0 -10 10 0 10 -10 0 10\r\n"
                                              "2 24 -10 0 -10 10 0 -10\r\n2 24 10 0 -10 10 0 10\r\n"
                                              "2 24 10 0 10 -10 0 10\r\n2 24 -10 0 10 -10 0 -10\r\n"
                                              "0 !VORNIK SNAP_CYL [ID=stud] [gender=M] [secs=R 6 8] [pos=0 -8 0]\r\n");
// The colour in which the snap items draw a male stud's axis and rings.
constexpr unsigned long maleSnapItemColour = 0x4D4DFF;
// A model of that part, beside it in its folder.
const char* const modelText = "0 Plate on its own\r\n0 Name: plate.ldr\r\n0 Author: Tester\r\n"
                              "1 4 0 0 0 1 0 0 0 1 0 0 0 1 snapper.dat\r\n";
constexpr auto modelWait = std::chrono::minutes(3);
// Pixels a drawn figure changes at the least.
constexpr size_t minimumFigurePixels = 20;
constexpr auto inputPause = std::chrono::milliseconds(300);

// The pixels of the edit area near the colour.
size_t inEditAreaOfColour(const TWindowPicture& shown, unsigned long colour)
{
    size_t count = 0;
    for (int y = editAreaTop; y < shown.height - statusBarHeight; y++) {
        for (int x = editAreaLeft; x < shown.width - editAreaMargin; x++) count += !differs(shown.at(x, y), colour);
    }
    return count;
}

// The pixels of the edit area in which two pictures of the window differ.
size_t differingInEditArea(const TWindowPicture& a, const TWindowPicture& b)
{
    if (a.width != b.width || a.height != b.height) return a.pixels.size();
    size_t count = 0;
    for (int y = editAreaTop; y < a.height - statusBarHeight; y++) {
        for (int x = editAreaLeft; x < a.width - editAreaMargin; x++) count += differs(a.at(x, y), b.at(x, y));
    }
    return count;
}

class VornikSnapMeta : public ::testing::Test {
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
        EXPECT_EQ(program->close(), 0);
        EXPECT_EQ(countOf(program->log(), "Scripted answers:"), 0u) << program->log();
        const std::string output = readBytes(home.path() / "output.txt");
        EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    }

    void start(const fs::path& model, const std::string& answers)
    {
        const fs::path library = data / "ldraw" / "complete.zip";
        fs::create_directories(home.path() / ".vornik");
        std::ofstream(home.path() / ".vornik" / "main.cfg")
            << "[envMan]\n<LDrawPaths>\noff->" << library.string() << "\n\n\n[editing]\nallowPartEdit=true\n";
        seedPreparedInventory(home.path() / ".vornik", library);
        const fs::path answersFile = home.path() / "answers.txt";
        std::ofstream(answersFile) << answers;
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()}, answersFile);
        ASSERT_NE(program->waitForWindow(), 0u);
        ASSERT_TRUE(waitFor([&] { return program->logHas("LDraw file load | " + model.string() + " | Done"); },
                            modelWait))
            << program->log();
    }

    static bool key(const std::string& name)
    {
        const bool done = xdotool("key " + name);
        std::this_thread::sleep_for(inputPause);
        return done;
    }

    // The edit area once something is drawn and the picture holds still.
    TMask settledArea()
    {
        return editAreaMask(program->settledPicture(
            [](const TWindowPicture& picture) { return setCount(editAreaMask(picture)) > 0; }, modelWait));
    }

    std::string saved(const fs::path& model, const std::string& wanted)
    {
        if (!key("ctrl+s")) return std::string();
        std::string text;
        waitFor([&] {
            text = readBytes(model);
            return text.find(wanted) != std::string::npos;
        });
        return text;
    }

    fs::path data;
    TempDir home;
    std::unique_ptr<TRunningProgram> program;
};

TEST_F(VornikSnapMeta, F11ShowsTheFiguresAndThePickedMetasDialogChangesItInOneUndoStep)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const fs::path model = home.path() / "models" / "snapper.dat";
    writeBytes(model, partText);
    ASSERT_NO_FATAL_FAILURE(start(model, "dialog accept gender=Female\n"));
    const TMask hidden = settledArea();
    ASSERT_GT(setCount(hidden), 0u) << "the plate is not drawn";

    ASSERT_TRUE(key("F11"));
    TMask shown;
    ASSERT_TRUE(waitFor([&] {
        shown = settledArea();
        return setCount(shown) > setCount(hidden);
    })) << "F11 drew nothing more";
    // F11 again hides the figures, and once more shows them.
    ASSERT_TRUE(key("F11"));
    EXPECT_TRUE(waitFor([&] { return setCount(settledArea()) == setCount(hidden); })) << "the figures stay";
    ASSERT_TRUE(key("F11"));
    ASSERT_TRUE(waitFor([&] {
        shown = settledArea();
        return setCount(shown) > setCount(hidden);
    })) << "F11 did not show the figures again";
    // A pixel of the figure: set with F11 and far from anything drawn before.
    int figureX = -1;
    int figureY = -1;
    int figurePixels = 0;
    for (int y = 2; y + 2 < shown.height && figureX < 0; y++) {
        for (int x = 2; x + 2 < shown.width; x++) {
            if (!shown.at(x, y) || hidden.at(x, y) || onDocMark(x, y, shown.width, shown.height)) continue;
            figurePixels++;
            bool alone = true;
            for (int dy = -2; dy <= 2; dy++) {
                for (int dx = -2; dx <= 2; dx++) alone = alone && !hidden.at(x + dx, y + dy);
            }
            if (alone && shown.at(x + 1, y) && shown.at(x - 1, y)) {
                figureX = editAreaLeft + x;
                figureY = editAreaTop + y;
                break;
            }
        }
    }
    ASSERT_GE(figureX, 0) << "no figure beside the plate (" << figurePixels << " new pixels)";

    ASSERT_TRUE(program->pointerThenPause(figureX, figureY));
    ASSERT_TRUE(program->pointer(figureX, figureY, "click 1"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("Selection now holds 1 items."); })) << program->log();

    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("Cylinder snap meta properties"); })) << program->log();
    const std::string changed = saved(model, femaleSnapLine);
    EXPECT_NE(changed.find(femaleSnapLine), std::string::npos) << changed;

    ASSERT_TRUE(key("ctrl+z"));
    const std::string undone = saved(model, snapLine);
    EXPECT_NE(undone.find(snapLine), std::string::npos) << undone;
    EXPECT_EQ(undone.find("[gender=F]"), std::string::npos) << undone;
}

TEST_F(VornikSnapMeta, InAModelF11ShowsTheFiguresOfTheSelectedParts)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeBytes(home.path() / "models" / "snapper.dat", centredPartText);
    const fs::path model = home.path() / "models" / "plate.ldr";
    writeBytes(model, modelText);
    ASSERT_NO_FATAL_FAILURE(start(model, ""));
    const TMask plain = settledArea();
    ASSERT_GT(setCount(plain), 0u) << "the plate is not drawn";
    const TWindowPicture before = program->settledPicture({}, modelWait);
    ASSERT_TRUE(key("F11"));
    // Nothing is selected: nothing more is drawn.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_LT(differingInEditArea(before, program->settledPicture({}, modelWait)), minimumFigurePixels);

    // The plate's middle row, as far in as it reaches.
    int x = -1;
    const int row = plain.height / 2;
    for (int column = 0; column < plain.width && x < 0; column++) {
        if (plain.at(column, row) && plain.at(column + 4, row)) x = column + 4;
    }
    ASSERT_GE(x, 0) << "no plate on the middle row";
    ASSERT_TRUE(program->pointerThenPause(editAreaLeft + x, editAreaTop + row));
    ASSERT_TRUE(program->pointer(editAreaLeft + x, editAreaTop + row, "click 1"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("Selection now holds 1 items."); })) << program->log();
    const TWindowPicture withFigures = program->settledPicture({}, modelWait);
    ASSERT_TRUE(key("F11"));
    // The figure stands over the plate: the pictures differ in its pixels.
    size_t differing = 0;
    EXPECT_TRUE(waitFor([&] {
        differing = differingInEditArea(withFigures, program->settledPicture({}, modelWait));
        return differing > minimumFigurePixels;
    })) << differing << " pixels differ";
}

TEST_F(VornikSnapMeta, InAModelF11DrawsTheSnapItemsOfEachPartWithEdgesOverIt)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    writeBytes(home.path() / "models" / "edged.dat", edgedPartText);
    const fs::path model = home.path() / "models" / "plate.ldr";
    writeBytes(model, std::string("0 Edged plate on its own\r\n0 Name: plate.ldr\r\n0 Author: Tester\r\n"
                                  "1 4 0 0 0 1 0 0 0 1 0 0 0 1 edged.dat\r\n"));
    ASSERT_NO_FATAL_FAILURE(start(model, ""));
    ASSERT_GT(setCount(settledArea()), 0u) << "the plate is not drawn";
    const size_t before = inEditAreaOfColour(program->settledPicture({}, modelWait), maleSnapItemColour);
    ASSERT_TRUE(key("F11"));
    // Nothing is selected: the stud's axis and rings stand over the plate.
    size_t shown = 0;
    EXPECT_TRUE(waitFor([&] {
        shown = inEditAreaOfColour(program->settledPicture({}, modelWait), maleSnapItemColour);
        return shown > before + minimumFigurePixels;
    })) << before << " pixels of the stud's colour before F11, " << shown << " after";
    ASSERT_TRUE(key("F11"));
    EXPECT_TRUE(waitFor([&] {
        return inEditAreaOfColour(program->settledPicture({}, modelWait), maleSnapItemColour) <= before;
    }));
}

}  // namespace
