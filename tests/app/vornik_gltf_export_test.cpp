// The glTF exports in the real program. The view's export (on a key of its
// own) opens the real export dialog, whose destination fields the scripted
// answers set, runs under the progress dialog and writes the .gltf file, its
// .bin buffer and the texture images: for real models the Khronos validator
// finds neither errors nor warnings, parts used more than once are one mesh
// placed by several nodes, and every primitive has normals. Stopped at any
// point of its progress, the export leaves none of its files behind. The
// animation's export (on a key too, enabled in the animation mode) holds one
// animation with a step key for every frame a part moves in.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "support/byte_files.h"
#include "support/edit_area_picture.h"
#include "support/gltf_validator_verdict.h"
#include "support/json_reader.h"
#include "support/prepared_inventory.h"
#include "support/program_keys.h"
#include "support/running_program.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

constexpr auto glTfModelWait = std::chrono::minutes(3);
const char* const glTfLayout = "mainLayout=[ver 275 [hor 250 [srcWin] [partBin]] [editArea]]\n";
const char* const glTfKeys = "[editWinHotKeys]\neditWin_viewGlTfExport=F05\neditWin_aniGlTfExport=F06\n";
const char* const completed = "to the message dialog \"Message\" (Export has completed successfully.)";
const char* const cancelled = "to the message dialog \"Message\" (Export was cancelled.)";
// A brick turned 9 degrees a frame for 10 frames at 10 frames a second, on
// a brick that stays.
const char* const turningModel =
    "0 Turning\r\n0 Name: turning.ldr\r\n0 !VORNIK SCRIPT [source=turning.lua]\r\n"
    "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3003.dat\r\n";
const char* const turningScript =
    "local ani = vnk.animation('Turn')\n"
    "ani:setFPS(10)\n"
    "ani:setLength(1)\n"
    "ani:setEvent('frame', 'turnFrame')\n"
    "function turnFrame()\n"
    "  local current = vnk.animation.getCurrent()\n"
    "  local turn = vnk.matrix()\n"
    "  turn:setRotate(current:getFrameNr() * 9, 0, 1, 0)\n"
    "  vnk.subfile():getRef(1):setOri(turn)\n"
    "end\n";
constexpr int turningFrames = 10;

class VornikGlTfExportRun {
protected:
    virtual ~VornikGlTfExportRun() = default;

    void closeProgram()
    {
        if (program && !program->ended) EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");
    }

    // The program on the model, the library the real one, its dialogs
    // answered as given.
    void start(const fs::path& data, const fs::path& model, const std::string& answers)
    {
        const fs::path config = home.path() / ".vornik";
        fs::create_directories(config);
        const fs::path library = data / "ldraw" / "complete.zip";
        std::ofstream(config / "main.cfg") << "[envMan]\n" << glTfLayout << "<LDrawPaths>\noff->" << library.string()
                                           << "\n";
        seedPreparedInventory(config, library);
        std::ofstream(config / "main.hkc") << glTfKeys;
        const fs::path file = home.path() / "answers.txt";
        std::ofstream(file) << answers;
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()}, file);
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(waitFor([&] { return program->logHas("LDraw file load | " + model.string() + " | Done"); },
                            glTfModelWait))
            << program->log();
        program->settledPicture([](const TWindowPicture&) { return true; }, glTfModelWait);
        // Keys go to the view under the pointer.
        ASSERT_TRUE(program->pointer(editAreaLeft + 100, editAreaTop + 100));
    }

    bool logCount(const std::string& text, size_t times) const
    {
        return waitFor([&] { return countOf(program->log(), text) >= times; }, glTfModelWait);
    }

    TempDir home;
    std::unique_ptr<TRunningProgram> program;
};

class VornikGlTfExport : public VornikGlTfExportRun, public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { closeProgram(); }
};

class VornikGlTfExportSteps : public VornikGlTfExportRun, public ::testing::Test {
protected:
    void TearDown() override { closeProgram(); }
};

// The export dialog's destination fields set to the file's folder and stem.
std::string destination(const fs::path& file)
{
    return " dstDir=\"" + file.parent_path().string() + "\" baseName=\"" + file.stem().string() + "\"";
}

JsonValue readDocument(const fs::path& file)
{
    JsonValue root;
    EXPECT_TRUE(JsonReader::parse(readBytes(file), root)) << file;
    return root;
}

void expectValid(const fs::path& file)
{
    if (!glTfValidatorInstalled()) {
        if (runningInCI()) FAIL() << "the glTF validator is missing under CI";
        return;
    }
    const TGlTfVerdict verdict = glTfVerdict(file);
    EXPECT_TRUE(verdict.clean()) << verdict.output;
}

TEST_P(VornikGlTfExport, ARealModelsFileSetIsValidWithSharedMeshesAndNormals)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const fs::path model = home.path() / GetParam();
    fs::copy_file(dataDir / "models" / GetParam(), model);
    const fs::path exported = home.path() / "out" / (model.stem().string() + ".gltf");
    ASSERT_NO_FATAL_FAILURE(
        start(dataDir, model, "dialog accept" + destination(exported) + "\nprogress run\nmessage ok\nmessage ok\n"));
    ASSERT_TRUE(pressKey("F5"));
    ASSERT_TRUE(logCount(completed, 1)) << program->log();
    ASSERT_TRUE(fs::exists(exported));
    ASSERT_TRUE(fs::exists(fs::path(exported).replace_extension(".bin")));
    expectValid(exported);

    const JsonValue root = readDocument(exported);
    size_t placedMeshes = 0;
    std::set<int> meshesPlaced;
    for (const JsonValue& node : root["nodes"].items) {
        if (!node.has("mesh")) continue;
        placedMeshes++;
        meshesPlaced.insert(node["mesh"].integer());
    }
    EXPECT_EQ(meshesPlaced.size(), root["meshes"].items.size());
    EXPECT_LT(root["meshes"].items.size(), placedMeshes) << "no part used twice shares its mesh";
    for (const JsonValue& mesh : root["meshes"].items) {
        for (const JsonValue& primitive : mesh["primitives"].items) EXPECT_TRUE(primitive["attributes"].has("NORMAL"));
    }
}

INSTANTIATE_TEST_SUITE_P(Models, VornikGlTfExport,
                         ::testing::Values("10174-1-ImperialAT-ST-UCS.mpd", "car.mpd", "7140-1-X-wingFighter.mpd"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = fs::path(info.param).stem().string();
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

// Stopped when the templates load, while the scene is built, after the
// buffer was written and at the very end: nothing of the export stays.
TEST_F(VornikGlTfExportSteps, AStoppedExportLeavesNoFile)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const fs::path model = home.path() / "car.mpd";
    fs::copy_file(dataDir / "models" / "car.mpd", model);
    const fs::path folder = home.path() / "stopped";
    const int stops[] = {1, 3, 6, 8};
    std::string answers;
    for (int stop : stops)
        answers += "dialog accept" + destination(folder / "car.gltf") + "\nprogress cancel " + std::to_string(stop) +
                   "\nmessage ok\n";
    ASSERT_NO_FATAL_FAILURE(start(dataDir, model, answers));
    for (size_t i = 0; i < std::size(stops); ++i) {
        SCOPED_TRACE(stops[i]);
        ASSERT_TRUE(pressKey("F5"));
        ASSERT_TRUE(logCount(cancelled, i + 1)) << program->log();
        EXPECT_TRUE(!fs::exists(folder) || fs::is_empty(folder));
    }
    EXPECT_EQ(countOf(program->log(), completed), 0u);
}

TEST_F(VornikGlTfExportSteps, TheAnimationHoldsAStepKeyForEveryFrameAPartMovesIn)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const fs::path model = home.path() / "turning.ldr";
    writeBytes(model, turningModel);
    writeBytes(home.path() / "turning.lua", turningScript);
    const fs::path exported = home.path() / "ani" / "turning.gltf";
    ASSERT_NO_FATAL_FAILURE(
        start(dataDir, model, "confirm yes\ndialog accept" + destination(exported) + "\nprogress run\nmessage ok\n"));
    ASSERT_TRUE(waitFor([&] { return program->logHas("Initializing LUA environment for \"" +
                                                     (home.path() / "turning.lua").string()); }))
        << program->log();
    ASSERT_TRUE(pressKey("a"));
    program->settledPicture();
    ASSERT_TRUE(pressKey("F6"));
    ASSERT_TRUE(logCount(completed, 1)) << program->log();
    expectValid(exported);

    const JsonValue root = readDocument(exported);
    ASSERT_EQ(root["animations"].items.size(), 1u);
    const JsonValue& animation = root["animations"][0];
    EXPECT_EQ(animation["name"].text, "Turn");
    // Each brick moves by a translation and a rotation channel; the turning
    // one has a key for each frame, the other one key at the start.
    ASSERT_EQ(animation["channels"].items.size(), 4u);
    std::multiset<int> keyCounts;
    for (const JsonValue& sampler : animation["samplers"].items) {
        EXPECT_EQ(sampler["interpolation"].text, "STEP");
        const JsonValue& input = root["accessors"][static_cast<size_t>(sampler["input"].integer())];
        keyCounts.insert(input["count"].integer());
        EXPECT_DOUBLE_EQ(input["min"][0].number, 0.0);
        if (input["count"].integer() == turningFrames) EXPECT_NEAR(input["max"][0].number, 0.9, 1e-6);
    }
    EXPECT_EQ(keyCounts, (std::multiset<int>{1, 1, turningFrames, turningFrames}));
    for (const JsonValue& channel : animation["channels"].items) {
        const JsonValue& node = root["nodes"][static_cast<size_t>(channel["target"]["node"].integer())];
        EXPECT_TRUE(node.has("rotation") && node.has("translation") && !node.has("matrix"));
    }
}

}  // namespace
