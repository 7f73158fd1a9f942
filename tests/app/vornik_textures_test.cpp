// Texture-mapped parts in the real program: a part whose TEXMAP block names
// a picture embedded in the document as "!DATA" lines, or one of the
// library's textures, shows that picture on its textured faces in the edit
// view; one whose picture is nowhere shows its fall-back faces instead, and
// the log names the picture it could not locate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/base64_reference.h"
#include "support/byte_files.h"
#include "support/checker_png.h"
#include "support/edit_area_picture.h"
#include "support/prepared_inventory.h"
#include "support/running_program.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

constexpr auto modelWait = std::chrono::minutes(3);
// The line length of base64 text an LDraw writer keeps to.
constexpr size_t dataLineLength = 76;
// A colour shows when at least this many pixels of it stand in the view.
constexpr int shownPixels = 200;
// A pixel counts for a colour when the pixels this far around it are of it
// too: edges and thin lines do not count.
constexpr int colourRadius = 3;

enum TShade : int { shWhite, shBlue, shGreen, shRed, shCount };
const char* const shadeNames[shCount] = {"white", "blue", "green", "red"};

// Whether a channel is fully off or on, as in the compass's axes.
bool isExtreme(int channel) { return channel <= 5 || channel >= 250; }

// What a pixel shows: a white of the checker picture, LDraw blue (1) of the
// part, LDraw green (2) of the fall-back faces, the red print of the library
// texture; shCount for anything else, the compass's pure red, green and blue
// axes among it.
int shadeOf(unsigned long pixel)
{
    const int r = int((pixel >> 16) & 0xFF);
    const int g = int((pixel >> 8) & 0xFF);
    const int b = int(pixel & 0xFF);
    if (r > 215 && g > 215 && b > 215) return shWhite;
    if (isExtreme(r) && isExtreme(g) && isExtreme(b)) return shCount;
    if (b > 120 && b > r + 60 && b > g + 40) return shBlue;
    if (g > 80 && g > r + 40 && g > b + 20) return shGreen;
    if (r > 150 && r > g + 80 && r > b + 80) return shRed;
    return shCount;
}

// The pixels of each shade in the edit area, apart from its background.
std::vector<int> shadesShown(const TWindowPicture& shown)
{
    std::vector<int> counts(shCount, 0);
    const int top = editAreaTop + colourRadius;
    const int bottom = shown.height - statusBarHeight - colourRadius;
    const int left = editAreaLeft + colourRadius;
    const int right = shown.width - editAreaMargin - colourRadius;
    if (right <= left) return counts;
    const unsigned long background = shown.at(right - 1, editAreaTop);
    for (int y = top; y < bottom; y++) {
        for (int x = left; x < right; x++) {
            const unsigned long pixel = shown.at(x, y);
            const int shade = shadeOf(pixel);
            if (shade == shCount || !differs(pixel, background)) continue;
            bool whole = true;
            for (int dy = -colourRadius; dy <= colourRadius && whole; dy++) {
                for (int dx = -colourRadius; dx <= colourRadius && whole; dx++) {
                    whole = shadeOf(shown.at(x + dx, y + dy)) == shade;
                }
            }
            counts[size_t(shade)] += whole;
        }
    }
    return counts;
}

// A model of one blue part: a square whose TEXMAP block lays the picture
// over it, with a green square as its fall-back, and the checker picture
// embedded after it.
std::string texturedModel(const std::string& picture)
{
    const std::string square = " -40 0 -40 40 0 -40 40 0 40 -40 0 40\r\n";
    std::string text = "0 FILE main.ldr\r\n0 Textured\r\n0 Name: main.ldr\r\n"
                       "1 1 0 0 0 1 0 0 0 1 0 0 0 1 sticker.dat\r\n\r\n"
                       "0 FILE sticker.dat\r\n0 Sticker\r\n0 Name: sticker.dat\r\n0 !LDRAW_ORG Unofficial_Part\r\n"
                       "0 BFC NOCERTIFY\r\n"
                       "0 !TEXMAP START PLANAR -40 0 -40 40 0 -40 -40 0 40 " +
                       picture + "\r\n0 !: 4 16" + square + "0 !TEXMAP FALLBACK\r\n4 2" + square +
                       "0 !TEXMAP END\r\n\r\n0 !DATA checker.png\r\n";
    const std::string encoded =
        base64Encode(std::string(reinterpret_cast<const char*>(checkerPng), sizeof checkerPng));
    for (size_t at = 0; at < encoded.size(); at += dataLineLength) {
        text += "0 !: " + encoded.substr(at, dataLineLength) + "\r\n";
    }
    return text;
}

class VornikTextures : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* root = std::getenv("VORNIK_TEST_DATA");
        if (root && *root) data = root;
        fs::create_directories(home.path() / "models");
    }

    void TearDown() override { stop(); }

    void stop()
    {
        if (!program || program->ended) return;
        EXPECT_EQ(program->close(), 0);
        const std::string output = readBytes(home.path() / "output.txt");
        EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    }

    void start(const fs::path& model)
    {
        writeLibraryHome(home.path() / ".vornik", data);
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()});
        ASSERT_NE(program->waitForWindow(), 0u);
        ASSERT_TRUE(waitFor([&] { return program->logHas("LDraw file load | " + model.string() + " | Done"); },
                            modelWait))
            << program->log();
    }

    fs::path data;
    TempDir home;
    std::unique_ptr<TRunningProgram> program;
};

TEST_F(VornikTextures, TexturedFacesShowTheirPictureOrTheirFallBack)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const struct {
        const char* what;
        const char* picture;
        std::vector<int> shown;    // shades that stand in the view
        std::vector<int> absent;   // shades that do not
        bool located;
    } cases[] = {
        // The checker's transparent half lets the part's blue through.
        {"embedded picture", "checker.png", {shWhite, shBlue}, {shGreen}, true},
        {"library texture", "13710a.png", {shRed}, {shGreen}, true},
        {"picture nowhere", "nowhere.png", {shGreen}, {shWhite, shBlue}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path model = home.path() / "models" / (std::string(c.picture) + ".mpd");
        writeBytes(model, texturedModel(c.picture));
        ASSERT_NO_FATAL_FAILURE(start(model));
        const TWindowPicture shown = program->settledPicture(
            [](const TWindowPicture& picture) {
                const std::vector<int> shades = shadesShown(picture);
                return shades[shBlue] + shades[shGreen] + shades[shRed] + shades[shWhite] >= shownPixels;
            },
            modelWait);
        program->screenshot(std::string("textures_") + c.picture + ".png");
        const std::vector<int> shades = shadesShown(shown);
        for (int shade : c.shown) EXPECT_GE(shades[size_t(shade)], shownPixels) << shadeNames[shade];
        for (int shade : c.absent) EXPECT_EQ(shades[size_t(shade)], 0) << shadeNames[shade];
        const std::string missing = std::string("Could not locate texture \"") + c.picture + "\".";
        EXPECT_EQ(program->logHas(missing), !c.located) << program->log();
        stop();
    }
}

}  // namespace
