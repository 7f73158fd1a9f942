// The flexible part templates in the real program: a first start puts the
// shipped hose, ribbed tube, cable and coil spring into the user's templates
// folder, the part bin's templates group lists them, a newer installation
// leaves a template the user changed as it is, and a template dragged from
// the part bin into a model becomes a path part of the model, a sub-file with
// one header of its own that LeoCAD reads. A model saved into the templates
// folder shows in the templates group at once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/byte_files.h"
#include "support/leocad_reader.h"
#include "support/part_bin_grid.h"
#include "support/prepared_inventory.h"
#include "support/running_program.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

const fs::path shippedTemplates = fs::path(VORNIK_SOURCE_DIR) / "resources" / "templates";
const char* const templateFiles[] = {"cable.dat", "coil_spring.dat", "flexible_hose.dat", "ribbed_tube.dat"};

// The part bin fills a left column 300 pixels wide with a grid of two cells
// a line below its tab strip, caption and filter rows.
constexpr int binWidth = 300;
constexpr int cellSize = partBinCellSize(binWidth);
constexpr unsigned long partBinBackground = 0x4C73A6;
constexpr int belowMenuBar = 40;

// Waits until the clock has passed the second of the last write to a file
// in the folder.
void waitForASecondAfterTheWritesIn(const fs::path& folder)
{
    time_t last = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        struct stat info {};
        if (entry.is_regular_file() && stat(entry.path().c_str(), &info) == 0) last = std::max(last, info.st_mtime);
    }
    while (std::time(nullptr) <= last) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

class VornikPathTemplates : public ::testing::Test {
protected:
    void SetUp() override
    {
        VORNIK_REQUIRE_TEST_DATA(found);
        library = found / "ldraw" / "complete.zip";
        config = home / ".vornik";
        writePartBinHome(config, found, binWidth);
        model = home / "empty.ldr";
        std::ofstream(model) << "0 Empty\n0 Name: empty.ldr\n";
    }
    void TearDown() override
    {
        if (program && !program->ended) { EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt"); }
    }
    void start(const std::string& answers = std::string())
    {
        const fs::path answersFile = home / "answers.txt";
        std::ofstream(answersFile) << answers;
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()},
                                                    answersFile);
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(waitFor([&] {
            return program->logHas("Done syncing part bin group \"templates\" content. It now contains 4 items.");
        })) << program->log();
        ASSERT_TRUE(waitFor([&] { return program->logHas("Partbin background syncing is done."); }))
            << program->log();
    }
    int cellX(int column) const { return partBinGridLeft + column * cellSize + cellSize / 2; }
    int cellY(int row) const { return binTop + partBinGridTop + row * cellSize + cellSize / 2; }
    bool pointer(int x, int y, const std::string& actions = std::string())
    {
        return program->pointerThenPause(x, y, actions);
    }
    // The pixels other than the background inside a cell's frame; with
    // belowLabel only those of its lower half, which its label leaves alone.
    int cellPixels(const TWindowPicture& picture, int column, int row, bool belowLabel = false) const
    {
        constexpr int inset = 6;
        int count = 0;
        const int top = belowLabel ? cellY(row) : cellY(row) - cellSize / 2 + inset;
        for (int py = top; py < cellY(row) + cellSize / 2 - inset; py++) {
            for (int px = cellX(column) - cellSize / 2 + inset; px < cellX(column) + cellSize / 2 - inset; px++) {
                count += (picture.at(px, py) & 0xFFFFFF) != partBinBackground;
            }
        }
        return count;
    }

    TempDir home;
    fs::path library;
    fs::path config;
    fs::path model;
    std::unique_ptr<TRunningProgram> program;
    int binTop = -1;
};

TEST_F(VornikPathTemplates, AFirstStartSeedsTheTemplatesANewerSeedKeepsTheUsersAndOneDraggedIntoAModelIsAPathPart)
{
    ASSERT_NO_FATAL_FAILURE(start());
    for (const char* name : templateFiles) {
        EXPECT_EQ(readBytes(config / "templates" / name), readBytes(shippedTemplates / name)) << name;
    }
    EXPECT_FALSE(fs::exists(config / "templates" / "syncOverwriteExcludes.txt"));
    ASSERT_EQ(program->close(), 0);
    // the end of the run keeps their headers in the templates inventory
    const std::string inventory = readBytes(config / "templates.inv");
    for (const char* description : {"Flexible hose", "Ribbed tube", "Cable", "Coil spring"}) {
        EXPECT_NE(inventory.find(description), std::string::npos) << description << "\n" << inventory;
    }

    // The user changes a template; an installation with a newer seed keeps
    // the change. The templates group is moved to the top of the library.
    // The edits come in a later second than the run's own writes, as a
    // user's do: the program keeps the times of the files it wrote in whole
    // seconds, and a file changed within such a second counts as unchanged.
    waitForASecondAfterTheWritesIn(config);
    const std::string changed = readBytes(config / "templates" / "ribbed_tube.dat") + "0 // my own ribs\n";
    writeBytes(config / "templates" / "ribbed_tube.dat", changed);
    std::string seeds = readBytes(config / "seeds.cfg");
    const size_t group = seeds.find("[templates]");
    ASSERT_NE(group, std::string::npos) << seeds;
    const size_t stamp = seeds.find("lastFullUpdate=", group);
    seeds.replace(stamp, seeds.find('\n', stamp) - stamp, "lastFullUpdate=1");
    writeBytes(config / "seeds.cfg", seeds);
    const fs::path groupFile = config / "partBin" / "library" / "templates.pbg";
    std::string groupText = readBytes(groupFile);
    ASSERT_NE(groupText.find("id=10\n"), std::string::npos);
    groupText.replace(groupText.find("id=10\n"), 6, "id=0\n");
    writeBytes(groupFile, groupText);

    // the template becomes a new sub-file of the model's document
    ASSERT_NO_FATAL_FAILURE(start("choice select 0\n"));
    EXPECT_EQ(readBytes(config / "templates" / "ribbed_tube.dat"), changed);
    const TWindowPicture top = program->settledPicture();
    for (int y = belowMenuBar; y < top.height && binTop < 0; y++) {
        if ((top.at(partBinGridLeft, y) & 0xFFFFFF) == 0xFFFFFF) binTop = y - partBinGridTop;
    }
    ASSERT_GE(binTop, 0) << "no part bin on the screen";
    ASSERT_TRUE(pointer(cellX(0), cellY(0), "click 1"));
    const TWindowPicture templates = program->settledPicture();
    program->screenshot("path_templates_group.png");
    // after the cell that leads back up: the cable, the spring, the hose and
    // the tube, each a cell with its label and, below it, its picture: the
    // path or the coil as the template lays it out
    for (const auto& [column, row] : {std::pair{1, 0}, {0, 1}, {1, 1}, {0, 2}}) {
        EXPECT_GT(cellPixels(templates, column, row, true), 100) << column << "," << row;
    }
    EXPECT_EQ(cellPixels(templates, 1, 2), 0) << "four templates and no more";

    const std::string before = readBytes(model);
    const int dropX = binWidth + 250;
    const int dropY = binTop + 150;
    ASSERT_TRUE(program->dragAlongRow(cellX(1), cellY(0), dropX, dropY, 5));
    program->screenshot("path_templates_dropped.png");
    EXPECT_TRUE(program->logHas("How do you want to use this template")) << program->log();
    ASSERT_TRUE(pointer(binWidth + 200, binTop + 200));
    ASSERT_TRUE(xdotool("key ctrl+s"));
    std::string saved = before;
    waitFor([&] {
        saved = readBytes(model);
        return saved != before;
    });
    // a new sub-file of the document made from the cable, placed where it was
    // dropped; the model's own references (the cable's generated lines have
    // theirs)
    std::vector<std::string> subFiles;
    std::vector<std::string> references;
    std::istringstream lines(saved);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with("0 FILE ")) subFiles.push_back(line.substr(7));
        if (line.starts_with("1 ") && subFiles.size() == 1) references.push_back(line);
    }
    ASSERT_EQ(subFiles.size(), 2u) << saved;
    EXPECT_TRUE(subFiles[1].starts_with("cable")) << saved;
    ASSERT_EQ(references.size(), 1u) << saved;
    EXPECT_TRUE(references[0].ends_with(" " + subFiles[1])) << saved;
    EXPECT_FALSE(references[0].starts_with("1 16 0 0 0 ")) << "placed where it was dropped";
    const std::string cable = saved.substr(saved.find("0 FILE " + subFiles[1]));
    for (const char* meta : {"0 !VORNIK CONTENT [type=path]", "[part=342.dat]", "[donPart=343.dat]"}) {
        EXPECT_NE(cable.find(meta), std::string::npos) << meta << "\n" << saved;
    }

    // Each sub-file has one header, whose "Name:" names the sub-file; the
    // generated block behind the cable's own lines is left out.
    std::map<std::string, std::map<std::string, int>> headerLines;
    std::map<std::string, std::vector<std::string>> names;
    std::string current;
    bool generated = false;
    std::istringstream again(saved);
    for (std::string line; std::getline(again, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with("0 FILE ")) {
            current = line.substr(7);
            generated = false;
        }
        generated = generated || line.starts_with("0 !VORNIK GENERATED");
        if (generated) continue;
        if (line.starts_with("0 Name:")) names[current].push_back(line);
        for (const char* kind : {"0 Author:", "0 !LDRAW_ORG", "0 BFC CERTIFY", "0 !CATEGORY", "0 !KEYWORDS"}) {
            if (line.starts_with(kind)) headerLines[current][kind]++;
        }
    }
    for (const std::string& subFile : subFiles) {
        EXPECT_EQ(names[subFile], std::vector<std::string>{"0 Name: " + subFile}) << saved;
        for (const auto& [kind, count] : headerLines[subFile]) EXPECT_EQ(count, 1) << subFile << ": " << kind;
    }
    // (its CONTENT line stands for the file type line)
    EXPECT_EQ(headerLines[subFiles[1]].size(), 4u) << "the cable's header is the template's\n" << saved;
    // LeoCAD reads the saved model with the cable's two end caps; its skin
    // bends the donor, so its segment is written as plain geometry.
    const std::string why = leoCadUnavailable();
    if (!why.empty()) GTEST_SKIP() << why;
    EXPECT_NE(saved.find("0 // Segment 1, this block is (recursively) generated from"), std::string::npos) << saved;
    EXPECT_EQ(countPlacedParts(saved), 2) << saved;
    EXPECT_EQ(leoCadPieceCount(home.path(), library, model), 2) << readBytes(home.path() / "leocad.log");
}

// The user saves a model into the templates folder: the templates group,
// open at the top of the library, shows it at once beside the shipped four,
// in the order of their descriptions, so that the last of the five takes the
// slot that was empty.
TEST_F(VornikPathTemplates, AModelSavedIntoTheTemplatesFolderShowsInTheTemplatesGroupAtOnce)
{
    const fs::path groupFile = config / "partBin" / "library" / "templates.pbg";
    std::string groupText = readBytes(groupFile);
    ASSERT_NE(groupText.find("id=10\n"), std::string::npos) << groupText;
    groupText.replace(groupText.find("id=10\n"), 6, "id=0\n");
    writeBytes(groupFile, groupText);
    // Save As has no key of its own.
    writeBytes(config / "main.hkc", "[globalHotKeys]\nfile_saveAs=F06\n");
    std::ofstream(model) << "0 Garden brick\n0 Name: empty.ldr\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n";
    const fs::path saved = config / "templates" / "garden_brick.ldr";
    ASSERT_NO_FATAL_FAILURE(start("save ok " + saved.string() + "\n"));
    const TWindowPicture top = program->settledPicture();
    for (int y = belowMenuBar; y < top.height && binTop < 0; y++) {
        if ((top.at(partBinGridLeft, y) & 0xFFFFFF) == 0xFFFFFF) binTop = y - partBinGridTop;
    }
    ASSERT_GE(binTop, 0) << "no part bin on the screen";
    ASSERT_TRUE(pointer(cellX(0), cellY(0), "click 1"));
    const TWindowPicture before = program->settledPicture();
    EXPECT_GT(cellPixels(before, 0, 2), 100) << "the ribbed tube, the last of four";
    EXPECT_EQ(cellPixels(before, 1, 2), 0);

    ASSERT_TRUE(pointer(binWidth + 200, binTop + 200));
    ASSERT_TRUE(xdotool("key F6"));
    ASSERT_TRUE(waitFor([&] { return fs::exists(saved); })) << program->log();
    const TWindowPicture after = program->settledPicture();
    program->screenshot("path_templates_saved_into.png");
    // the cable, the spring, the hose, the garden brick and the tube, each a
    // cell with its label and its picture below it
    for (const auto& [column, row] : {std::pair{1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}) {
        EXPECT_GT(cellPixels(after, column, row, true), 100) << column << "," << row;
    }
}

}  // namespace
