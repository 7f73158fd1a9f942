// The real program draws a path part from its metas: a model placing a hose
// whose generated block is empty shows the hose's skin, copies of an official
// brick along the curve in the skin's colour, and a skin whose donor is not
// in the library shows its segments as lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/edit_area_picture.h"
#include "support/prepared_inventory.h"
#include "support/running_program.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

// The bricks of the hose cover far more pixels than this; the compass's red
// axis far fewer.
constexpr int minimumBrickPixels = 5000;
// The hose's line crosses the upper half of the area.
constexpr int minimumLinePixels = 50;

bool isRed(unsigned long p)
{
    const unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return r > 120 && r * 10 > g * 18 && r * 10 > b * 18;
}

bool isLineColour(unsigned long p)
{
    const unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    const bool white = r > 200 && g > 200 && b > 200;
    const bool blue = b > 150 && r < 80 && g < 80;
    return white || blue;
}

// The edit area's red pixels, and the white or blue ones in its upper half,
// where the compass is not and the hose runs.
struct TAreaCounts {
    int red = 0;
    int upperLines = 0;
};
TAreaCounts countArea(const TWindowPicture& picture)
{
    TAreaCounts out;
    if (picture.width <= editAreaLeft + editAreaMargin) return out;
    const int right = picture.width - editAreaMargin;
    const int bottom = picture.height - statusBarHeight;
    const unsigned long background = picture.at(right - 1, editAreaTop);
    for (int y = editAreaTop; y < bottom; y++) {
        for (int x = editAreaLeft; x < right; x++) {
            const unsigned long p = picture.at(x, y);
            if (!differs(p, background) || onDocMark(x, y, right, bottom)) continue;
            out.red += isRed(p);
            out.upperLines += y < picture.height / 2 && isLineColour(p);
        }
    }
    return out;
}

class VornikPathPart : public ::testing::Test {
protected:
    // The program on a model that places a hose with the skin line, whose
    // generated block is empty.
    void start(const fs::path& data, const std::string& skin)
    {
        fs::create_directories(home.path() / ".vornik");
        std::ofstream(home.path() / ".vornik" / "main.cfg")
            << "<LDrawPaths>\noff->" << (data / "ldraw" / "complete.zip").string() << "\n";
        seedPreparedInventory(home.path() / ".vornik", data / "ldraw" / "complete.zip");
        const fs::path model = home.path() / "hose.mpd";
        std::ofstream(model) << "0 FILE main.ldr\n0 Main\n0 Name: main.ldr\n"
                             << "1 16 0 0 0 1 0 0 0 1 0 0 0 1 hose.dat\n"
                             << "0 FILE hose.dat\n0 Hose\n0 Name: hose.dat\n0 !LDRAW_ORG Unofficial_Part\n"
                             << "0 !VORNIK CONTENT [type=path]\n"
                             << "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]\n"
                             << "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -200 0 1 0 0 0 1 0 0 0 1]\n"
                             << skin << "\n0 !VORNIK GENERATED\n";
        // The empty block is written on the next save, so the document
        // counts as changed: the close asks, and the test leaves the file as
        // it was.
        const fs::path answers = home.path() / "answers.txt";
        std::ofstream(answers) << "confirm no\n";
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()}, answers);
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    }

    void TearDown() override
    {
        if (program && !program->ended) { EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt"); }
    }

    TempDir home;
    std::unique_ptr<TRunningProgram> program;
};

TEST_F(VornikPathPart, ShowsTheSkinsDonorPartsAlongTheCurve)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    ASSERT_NO_FATAL_FAILURE(
        start(dataDir, "0 !VORNIK PATH_SKIN [donCol=4] [donPart=3001.dat] [donPlace=refsStat] [segSize=20]"));
    const TWindowPicture shown =
        program->settledPicture([](const TWindowPicture& p) { return countArea(p).red > minimumBrickPixels; });
    EXPECT_GT(countArea(shown).red, minimumBrickPixels) << "the hose's red bricks are not drawn";
}

TEST_F(VornikPathPart, ShowsTheSegmentsOfASkinWithoutDonorAsLines)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    ASSERT_NO_FATAL_FAILURE(
        start(dataDir, "0 !VORNIK PATH_SKIN [donCol=4] [donPart=nosuchpart.dat] [donPlace=refsStat] [segSize=20]"));
    const TWindowPicture shown = program->settledPicture(
        [](const TWindowPicture& p) { return countArea(p).upperLines > minimumLinePixels; });
    const TAreaCounts counts = countArea(shown);
    EXPECT_GT(counts.upperLines, minimumLinePixels) << "the segments' lines are not drawn";
    // Only the compass's X axis is red.
    EXPECT_LT(counts.red, minimumBrickPixels) << "a donor is drawn";
}

}  // namespace
