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

#include <filesystem>
#include <set>
#include <string>

// Ahead of the running program's X11 headers, whose macros (Bool) it would meet.
#include "support/json_reader.h"

#include "export_program_run.h"
#include "support/byte_files.h"
#include "support/gltf_validator_verdict.h"
#include "support/model_test_name.h"
#include "support/program_keys.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

const char* const glTfKeys = "[editWinHotKeys]\neditWin_viewGlTfExport=F05\neditWin_aniGlTfExport=F06\n";
const std::string completed = messageShown("Export has completed successfully.");
const std::string cancelled = messageShown("Export was cancelled.");

class VornikGlTfExportRun : public TExportProgramRun {
protected:
    VornikGlTfExportRun() : TExportProgramRun(glTfKeys) {}
};

class VornikGlTfExport : public VornikGlTfExportRun, public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { closeProgram(); }
};

class VornikGlTfExportSteps : public VornikGlTfExportRun, public ::testing::Test {
protected:
    void TearDown() override { closeProgram(); }
};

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
                         modelTestName);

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
    const fs::path model = writeTurntable(home.path());
    const fs::path exported = home.path() / "ani" / "turntable.gltf";
    ASSERT_NO_FATAL_FAILURE(
        start(dataDir, model, "confirm yes\ndialog accept" + destination(exported) + "\nprogress run\nmessage ok\n"));
    ASSERT_NO_FATAL_FAILURE(enterAnimation(home.path() / "turntable.lua"));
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
        if (input["count"].integer() == turntableFrames) EXPECT_NEAR(input["max"][0].number, 0.9, 1e-6);
    }
    EXPECT_EQ(keyCounts, (std::multiset<int>{1, 1, turntableFrames, turntableFrames}));
    for (const JsonValue& channel : animation["channels"].items) {
        const JsonValue& node = root["nodes"][static_cast<size_t>(channel["target"]["node"].integer())];
        EXPECT_TRUE(node.has("rotation") && node.has("translation") && !node.has("matrix"));
    }
}

}  // namespace
