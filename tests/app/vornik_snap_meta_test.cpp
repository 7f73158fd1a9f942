// The snap metas of a part in the real program: F11 draws their figures in
// the edit view of the part, a click on a figure selects its meta, and Enter
// opens the meta's property dialog, whose change (a scripted answer sets its
// controls and presses "Accept") reaches the saved file as one undo step. In
// a model F11 shows the figures of every part, selected or not: the pointer
// over one makes it hot, in the hot colour and with the hint the part's own
// editing view gives its meta, and a click on it selects the model's line of
// the part. F11 draws the snap items of every part that has edges over it.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "support/status_bar_picture.h"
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
// A plain plate without snap metas.
const char* const plainPartText = "0 Plain test plate\r\n0 Name: plain.dat\r\n0 Author: Tester\r\n"
                                  "0 !LDRAW_ORG Unofficial_Part\r\n\r\n"
                                  "4 16 -10 0 -10 10 0 -10 10 0 10 -10 0 10\r\n";
// A model of the plate with the meta beside it and, past its figure, the
// plain plate, beside them in their folder.
const char* const snapperLine = "1 4 0 0 0 1 0 0 0 1 0 0 0 1 snapper.dat";
const char* const plainLine = "1 1 60 0 0 1 0 0 0 1 0 0 0 1 plain.dat";
const std::string twoPartModelText = std::string("0 Two plates\r\n0 Name: plates.ldr\r\n0 Author: Tester\r\n") +
                                     snapperLine + "\r\n" + plainLine + "\r\n";
// The theme's colour of what is hot.
constexpr unsigned long hotColour = 0xFF00FF;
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

// A point of the edit area (window pixels) set in shown, clear in hidden and
// at least two pixels away from anything hidden shows; x below 0 when none.
struct TFigurePoint {
    int x = -1;
    int y = -1;
};

TFigurePoint figurePoint(const TMask& hidden, const TMask& shown)
{
    for (int y = 2; y + 2 < shown.height; y++) {
        for (int x = 2; x + 2 < shown.width; x++) {
            if (!shown.at(x, y) || hidden.at(x, y) || onDocMark(x, y, shown.width, shown.height)) continue;
            bool alone = true;
            for (int dy = -2; dy <= 2; dy++) {
                for (int dx = -2; dx <= 2; dx++) alone = alone && !hidden.at(x + dx, y + dy);
            }
            if (alone && shown.at(x + 1, y) && shown.at(x - 1, y)) return {editAreaLeft + x, editAreaTop + y};
        }
    }
    return {};
}

// The status bar's hint field as the window shows it.
std::vector<unsigned long> hintOf(const TWindowPicture& shown)
{
    return statusBarOf(shown, statusBarHeight).hintField();
}

bool holdsInk(const std::vector<unsigned long>& field)
{
    return std::any_of(field.begin(), field.end(), [&](unsigned long p) { return differs(p, field.front()); });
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

    // The program on the model of the plate with the meta and the plain plate.
    void startOnTwoPlates(const fs::path& model)
    {
        writeBytes(home.path() / "models" / "snapper.dat", partText);
        writeBytes(home.path() / "models" / "plain.dat", plainPartText);
        writeBytes(model, twoPartModelText);
        ASSERT_NO_FATAL_FAILURE(start(model, ""));
        ASSERT_GT(setCount(settledArea()), 0u) << "the plates are not drawn";
    }

    // The mask of the edit area with F11 off (switched off first when on),
    // then on, and a point of a figure it then shows; F11 is on at the end.
    TFigurePoint figureByF11(bool on, TMask& hidden, TMask& shown)
    {
        if (on && !key("F11")) return {};
        hidden = settledArea();
        if (!key("F11")) return {};
        waitFor([&] {
            shown = settledArea();
            return setCount(shown) > setCount(hidden);
        });
        return figurePoint(hidden, shown);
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
    const TFigurePoint figure = figurePoint(hidden, shown);
    ASSERT_GE(figure.x, 0) << "no figure beside the plate";
    const int figureX = figure.x;
    const int figureY = figure.y;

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

TEST_F(VornikSnapMeta, InAModelF11ShowsTheFiguresOfEveryPartAndAClickOnOneSelectsItsPart)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const fs::path model = home.path() / "models" / "plates.ldr";
    ASSERT_NO_FATAL_FAILURE(startOnTwoPlates(model));
    // Nothing is selected: F11 draws the figure between the plates.
    TMask hidden;
    TMask shown;
    const TFigurePoint figure = figureByF11(false, hidden, shown);
    const TWindowPicture withFigure = program->settledPicture({}, modelWait);
    program->screenshot("snap_model_figures.png");
    ASSERT_GE(figure.x, 0) << "no figure between the plates";

    // The pointer over it: the figure takes the hot colour, which nothing
    // showed before, and the status bar a hint.
    ASSERT_TRUE(program->pointerThenPause(figure.x, figure.y));
    const TWindowPicture hovered = program->settledPicture({}, modelWait);
    program->screenshot("snap_model_figure_hot.png");
    EXPECT_LT(inEditAreaOfColour(withFigure, hotColour), minimumFigurePixels);
    EXPECT_GT(inEditAreaOfColour(hovered, hotColour), minimumFigurePixels);
    EXPECT_TRUE(holdsInk(hintOf(hovered)));

    // A click selects the part that holds the meta: Delete takes its line out
    // of the model, and the part's file keeps its meta.
    ASSERT_TRUE(program->pointer(figure.x, figure.y, "click 1"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("Selection now holds 1 items."); })) << program->log();
    ASSERT_TRUE(key("Delete"));
    ASSERT_TRUE(key("ctrl+s"));
    std::string text;
    EXPECT_TRUE(waitFor([&] {
        text = readBytes(model);
        return text.find(snapperLine) == std::string::npos;
    })) << text;
    EXPECT_NE(text.find(plainLine), std::string::npos) << text;
    EXPECT_EQ(readBytes(home.path() / "models" / "snapper.dat"), partText);
}

TEST_F(VornikSnapMeta, InAModelTheHintOverAFigureIsTheOneThePartsEditingViewShowsForItsMeta)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const fs::path model = home.path() / "models" / "plates.ldr";
    ASSERT_NO_FATAL_FAILURE(startOnTwoPlates(model));
    TMask hidden;
    TMask shown;
    const TFigurePoint inModel = figureByF11(false, hidden, shown);
    ASSERT_GE(inModel.x, 0) << "no figure between the plates";
    ASSERT_TRUE(program->pointerThenPause(inModel.x, inModel.y));
    const std::vector<unsigned long> modelHint = hintOf(program->settledPicture({}, modelWait));
    ASSERT_TRUE(holdsInk(modelHint)) << "no hint over the figure";
    // Over a plate the hint is the part's, another text.
    const int row = hidden.height / 2;
    int plateX = -1;
    for (int x = 0; x + 4 < hidden.width && plateX < 0; x++) {
        if (hidden.at(x, row) && hidden.at(x + 4, row)) plateX = x + 4;
    }
    ASSERT_GE(plateX, 0) << "no plate on the middle row";
    ASSERT_TRUE(program->pointerThenPause(editAreaLeft + plateX, editAreaTop + row));
    const std::vector<unsigned long> plateHint = hintOf(program->settledPicture({}, modelWait));
    EXPECT_TRUE(holdsInk(plateHint));
    EXPECT_FALSE(plateHint == modelHint);

    // A double click on the figure opens the part; its view draws the
    // figure too, and the hint over it there is the same.
    ASSERT_TRUE(program->pointerThenPause(inModel.x, inModel.y, "click --repeat 2 1"));
    ASSERT_TRUE(waitFor([&] {
        const TMask now = settledArea();
        return now.set != shown.set;
    })) << "the part's view did not open";
    const TFigurePoint inPart = figureByF11(true, hidden, shown);
    ASSERT_GE(inPart.x, 0) << "no figure beside the plate in the part's view";
    ASSERT_TRUE(program->pointerThenPause(inPart.x, inPart.y));
    const std::vector<unsigned long> partHint = hintOf(program->settledPicture({}, modelWait));
    EXPECT_TRUE(partHint == modelHint) << "the hints differ";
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
