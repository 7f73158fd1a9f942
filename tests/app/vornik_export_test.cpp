// The Collada export of real models in the real program: the export command
// (on a key of its own) opens the real export dialog, whose file name field
// and OK button the scripted answers work; the file written is valid for
// the OpenCOLLADA validator and for xmllint against the COLLADA 1.4.1
// schema, which also checks the types of its names. Exported again to the
// same name, kept from the last export, the program asks before it replaces
// the file, and declined, the file stays as it was.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "support/byte_files.h"
#include "support/collada_schema_check.h"
#include "support/edit_area_picture.h"
#include "support/prepared_inventory.h"
#include "support/program_keys.h"
#include "support/running_program.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

constexpr auto exportModelWait = std::chrono::minutes(3);
const char* const exportLayout = "mainLayout=[ver 275 [hor 250 [srcWin] [partBin]] [editArea]]\n";
// The Collada export has no key of its own.
const char* const exportKeys = "[editWinHotKeys]\neditWin_viewColladaExport=F07\n";

class VornikExport : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override
    {
        if (program && !program->ended) EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");
    }

    // The program on a copy of the model, the library the real one, its
    // dialogs answered as given.
    void start(const fs::path& data, const fs::path& model, const std::string& answers)
    {
        const fs::path config = home.path() / ".vornik";
        fs::create_directories(config);
        const fs::path library = data / "ldraw" / "complete.zip";
        std::ofstream(config / "main.cfg") << "[envMan]\n"
                                           << exportLayout << "<LDrawPaths>\noff->" << library.string() << "\n";
        seedPreparedInventory(config, library);
        std::ofstream(config / "main.hkc") << exportKeys;
        const fs::path file = home.path() / "answers.txt";
        std::ofstream(file) << answers;
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()}, file);
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(waitFor([&] { return program->logHas("LDraw file load | " + model.string() + " | Done"); },
                            exportModelWait))
            << program->log();
        program->settledPicture([](const TWindowPicture&) { return true; }, exportModelWait);
        // Keys go to the view under the pointer.
        ASSERT_TRUE(program->pointer(editAreaLeft + 100, editAreaTop + 100));
    }

    bool logCount(const std::string& text, size_t times) const
    {
        return waitFor([&] { return countOf(program->log(), text) >= times; }, exportModelWait);
    }

    TempDir home;
    std::unique_ptr<TRunningProgram> program;
};

TEST_P(VornikExport, TheColladaFileOfARealModelIsValidAndIsReplacedOnlyWhenAllowed)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const fs::path models = home.path() / "models";
    fs::create_directories(models);
    const fs::path model = models / GetParam();
    fs::copy_file(dataDir / "models" / GetParam(), model);
    const fs::path exported = home.path() / "out" / (model.stem().string() + ".dae");
    fs::create_directories(exported.parent_path());
    ASSERT_NO_FATAL_FAILURE(
        start(dataDir, model,
              "dialog accept fileName=\"" + exported.string() +
                  "\"\nprogress run\nmessage ok\ndialog accept\nprogress run\nconfirm no\nmessage ok\n"));

    const std::string done = "\"" + exported.string() + "\" successfully exported.";
    ASSERT_TRUE(pressKey("F7"));
    ASSERT_TRUE(logCount(done, 1)) << program->log();
    ASSERT_TRUE(logCount("(Export has completed successfully.)", 1)) << program->log();
    for (const TColladaCheck& check : colladaChecks()) {
        if (!check.installed()) {
            if (runningInCI()) FAIL() << check.tool << " is missing under CI";
            continue;
        }
        SCOPED_TRACE(check.tool);
        const TColladaVerdict verdict = check.judge(exported);
        EXPECT_TRUE(verdict.valid) << verdict.output;
    }

    const std::string first = readBytes(exported);
    ASSERT_TRUE(pressKey("F7"));
    ASSERT_TRUE(logCount("File \"" + exported.string() + "\" exists, overwrite?", 1)) << program->log();
    ASSERT_TRUE(logCount("the existing file is kept", 1)) << program->log();
    ASSERT_TRUE(logCount("(Export was cancelled.)", 1)) << program->log();
    EXPECT_EQ(readBytes(exported), first);
    EXPECT_EQ(countOf(program->log(), done), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(exported.parent_path()), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Models, VornikExport, ::testing::Values("car.mpd", "889-1-RadarTruck.mpd"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = fs::path(info.param).stem().string();
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
