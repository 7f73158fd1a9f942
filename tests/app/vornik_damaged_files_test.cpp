// Damaged files of the program's own in the real program: a home that a
// first run filled is damaged file by file (a main.cfg with a broken group
// header, a colour bin menu cut short, favourites of junk; then a part bin
// top group of junk, colour favourites with a line that is no record, a snap
// archive of junk whose stamp still matches, a hot key file of junk). Each
// start says once, in one message, which files it set aside; each file is
// kept beside itself with its damaged bytes, the bins show their seeded
// content, the hot keys their defaults, the other files are kept, and the
// start after it finds everything whole and says nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "library/ld_lib_location.h"
#include "support/byte_files.h"
#include "support/clean_end.h"
#include "support/part_bin_grid.h"
#include "support/prepared_inventory.h"
#include "support/program_menu.h"
#include "support/program_run.h"
#include "support/running_program.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

constexpr int binWidth = 300;
constexpr unsigned long partBinBackground = 0x4C73A6;
// The library's top level shows its groups two a line, each cell with its
// group's mark or picture; an empty level shows nothing. The cells are looked
// at inside a margin clear of the grid's outline.
constexpr int topLevelCells = 6;
constexpr int cellMargin = 4;
const char* const setAsideMessage = "to the message dialog \"Damaged files set aside\"";

// One damaged file: where it lies below ~/.vornik, the bytes it is given and
// what the message says of it.
struct TDamage {
    const char* file;
    std::string bytes;
    const char* reason;
};

// The damaged bytes of main.cfg: the rendering group's header lost its bracket.
std::string withBrokenHeader(std::string text)
{
    const std::string header = "\n[rendering]\n";
    const size_t at = text.find(header);
    if (at != std::string::npos) text.replace(at, header.size(), "\n[rendering\n");
    return text;
}

// The copies of the file set aside beside it.
std::vector<fs::path> copiesOf(const fs::path& file)
{
    std::vector<fs::path> copies;
    const std::string prefix = file.filename().string() + ".damaged-";
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with(prefix)) copies.push_back(entry.path());
    }
    return copies;
}

// Whether the part bin's top level shows its groups' cells: the grid's white
// outline is the first white at its left edge below the menu bar.
bool showsCells(const TWindowPicture& shown)
{
    int gridTop = -1;
    for (int y = menuBarHeight; y < shown.height && gridTop < 0; y++) {
        if ((shown.at(partBinGridLeft, y) & 0xFFFFFF) == 0xFFFFFF) gridTop = y;
    }
    if (gridTop < 0) return false;
    const int cell = partBinCellSize(binWidth);
    int drawn = 0;
    for (int i = 0; i < topLevelCells; i++) {
        const int x0 = partBinGridLeft + (i % 2) * cell + cellMargin;
        const int y0 = gridTop + (i / 2) * cell + cellMargin;
        int pixels = 0;
        for (int y = y0; y < y0 + cell - 2 * cellMargin && y < shown.height; y++) {
            for (int x = x0; x < x0 + cell - 2 * cellMargin && x < shown.width; x++) {
                pixels += shown.at(x, y) != partBinBackground;
            }
        }
        // A group's mark alone covers more than half a line of the cell.
        drawn += pixels > cell / 2;
    }
    return drawn == topLevelCells;
}

class VornikDamagedFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        VORNIK_REQUIRE_TEST_DATA(found);
        data = found;
        writePartBinHome(config, data, binWidth);
        // A first run fills the user folders from the seeds.
        ASSERT_EQ(runProgram(VORNIK_PROGRAM, home.path(), "--exit-after-first-frame").exitCode, 0);
        ASSERT_TRUE(fs::exists(config / "colorBin" / "colors" / "root.cbg"));
    }

    // Damages the files, starts, and checks what the user gets; the
    // program is left running.
    void startDamaged(const std::vector<TDamage>& damages)
    {
        for (const TDamage& damage : damages) writeBytes(config / damage.file, damage.bytes);
        const fs::path answers = home / "answers.txt";
        std::ofstream(answers) << "message ok\n";
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{}, answers);
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home / "output.txt");
        ASSERT_TRUE(waitFor([&] { return program->logHas(setAsideMessage); })) << program->log();
        ASSERT_TRUE(waitFor([&] { return program->logHas("Partbin background syncing is done."); }))
            << program->log();
        const std::string log = program->log();
        EXPECT_EQ(countOf(log, setAsideMessage), 1u) << "told more than once";
        const std::string told = log.substr(log.find(setAsideMessage));
        for (const TDamage& damage : damages) {
            SCOPED_TRACE(damage.file);
            EXPECT_NE(told.find((config / damage.file).string() + ": " + damage.reason), std::string::npos) << told;
            const std::vector<fs::path> copies = copiesOf(config / damage.file);
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_EQ(readBytes(copies[0]), damage.bytes);
            EXPECT_NE(readBytes(config / damage.file), damage.bytes);
        }
        // The part bin shows the seed's groups, the colour bin's menu links its.
        const TWindowPicture shown = program->settledPicture(showsCells);
        program->screenshot("damaged_files.png");
        EXPECT_TRUE(showsCells(shown)) << "the part bin shows no groups";
        EXPECT_TRUE(program->logHas("colors/solid.cbg\" | done (succes).")) << program->log();
    }

    // A start after the damaged one: nothing set aside, nothing told.
    void startWhole()
    {
        const TProgramRun run = runProgram(VORNIK_PROGRAM, home.path(), "--exit-after-first-frame");
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(run.errors.find("Scripted answers"), std::string::npos) << run.errors;
    }

    TempDir home;
    fs::path config = home / ".vornik";
    fs::path data;
    std::unique_ptr<TRunningProgram> program;
};

TEST_F(VornikDamagedFiles, EachIsSetAsideTheUserIsToldOnceAndTheNextStartIsWhole)
{
    const std::string favourites = readBytes(config / "partBin.fav");
    const std::string seededMenu = readBytes(config / "colorBin" / "colors" / "root.cbg");
    const std::string seededTop = readBytes(config / "partBin" / "library" / "root.pbg");
    const std::string mainCfg = readBytes(config / "main.cfg");
    ASSERT_NE(withBrokenHeader(mainCfg), mainCfg);
    ASSERT_NO_FATAL_FAILURE(startDamaged({
        {"main.cfg", withBrokenHeader(mainCfg), "some of its lines are broken"},
        {"colorBin/colors/root.cbg", seededMenu.substr(0, seededMenu.size() / 2), "it is cut short"},
        {"partBin.fav", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), "it holds bytes that are no text"},
    }));
    closeCleanly(*program);
    EXPECT_EQ(readBytes(config / "colorBin" / "colors" / "root.cbg"), seededMenu);
    EXPECT_EQ(readBytes(config / "partBin.fav"), favourites);
    const std::string written = readBytes(config / "main.cfg");
    EXPECT_NE(written.find("\n[rendering]\n"), std::string::npos);
    EXPECT_EQ(written.find("[rendering\n"), std::string::npos);
    EXPECT_NE(written.find("<LDrawPaths>\noff->" + (data / "ldraw" / "complete.zip").string()), std::string::npos);

    const fs::path archive = config / "shadow" / "offLib" / "offLibShadow.csl";
    const std::string stamp = readBytes(config / "shadow" / "offLib" / "offLibShadow.stamp");
    ASSERT_NO_FATAL_FAILURE(startDamaged({
        {"partBin/library/root.pbg", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10) + std::string(300, '\x90'),
         "it holds bytes that are no text"},
        {"colorBin.fav", "7:100\nhello\n", "some of its lines are no entries of it"},
        {"shadow/offLib/offLibShadow.csl", "PK\x05\x06 not an archive\n", "it cannot be read as an archive"},
        {"main.hkc", std::string("[globalHotKeys]\n\0\0\x01\x02", 20), "it holds bytes that are no text"},
    }));
    // The snap archive is built anew, whatever its stamp said.
    EXPECT_TRUE(waitFor([&] { return program->logHas("Snap info shadow archive written"); }, std::chrono::minutes(3)))
        << program->log();
    closeCleanly(*program);
    EXPECT_EQ(readBytes(config / "partBin" / "library" / "root.pbg"), seededTop);
    EXPECT_EQ(readBytes(config / "colorBin.fav"), "");
    EXPECT_TRUE(TLDLibLocation(TWideString(archive.string(), true)).isOpen());
    EXPECT_EQ(readBytes(config / "shadow" / "offLib" / "offLibShadow.stamp"), stamp);
    EXPECT_NE(readBytes(config / "main.hkc").find("env_flipZoomEditArea=CTRL+SPACE\n"), std::string::npos);

    startWhole();
    for (const char* file : {"main.cfg", "partBin.fav", "colorBin.fav", "colorBin/colors/root.cbg",
                             "partBin/library/root.pbg", "shadow/offLib/offLibShadow.csl", "main.hkc"}) {
        EXPECT_EQ(copiesOf(config / file).size(), 1u) << file;
    }
}

}  // namespace
