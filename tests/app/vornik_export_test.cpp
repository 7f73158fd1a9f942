// The exports of real models in the real program. The PNG export of the
// view: its command (on a key of its own) opens the real export dialog,
// whose destination fields and size the scripted answers set, runs under the
// progress dialog and ends with its message; the picture has the size asked
// for and shows the model on its background. Stopped in the progress
// dialog as it announces the picture, it still writes that one. The
// animation's image sequence: one picture per frame, numbered, each of the
// size asked for; its first frame is the picture of the view before
// playback, a later one shows the model turned; at a frame rate of the
// dialog's own, that many pictures a second, unless the animation plays an
// interval. The
// Collada export command (on a key of its own) says the export is
// incomplete, then opens the real export dialog, whose destination fields and
// "Export" button the scripted answers work; the file written is valid for
// the OpenCOLLADA validator and for xmllint against the COLLADA 1.4.1
// schema, which also checks the types of its names, and assimp reads back
// the meshes and triangles the program says it wrote. Exported again to the
// same name, kept from the last export, the program asks before it replaces
// the file, and declined, the file stays as it was; stopped in its progress
// dialog, it writes nothing. The picture export's dialog starts with the
// destination beside the model. The POV-Ray export command (on a key of its
// own) opens the real POV-Ray dialog, whose fields the scripted answers set;
// POV-Ray renders the scene it writes without a warning or an error, and a
// stop in its progress dialog leaves no file.
#include <gtest/gtest.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "export_program_run.h"
#include "support/assimp_info.h"
#include "support/byte_files.h"
#include "support/collada_schema_check.h"
#include "support/model_test_name.h"
#include "support/povray_render.h"
#include "support/program_keys.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

// The Collada, POV-Ray and PNG exports have no keys of their own, nor have
// the commands that set an animation's interval.
const char* const exportKeys =
    "[editWinHotKeys]\neditWin_viewColladaExport=F07\neditWin_viewOpenGLExport=F08\neditWin_aniOpenGLExport=F09\n"
    "editWin_viewPovRayExport=F06\neditWin_aniPovRayExport=F05\n"
    "[animationHotKeys]\naniMan_intSetA=F02\naniMan_intSetB=F04\n";

class VornikExportRun : public TExportProgramRun {
protected:
    VornikExportRun() : TExportProgramRun(exportKeys) {}
};

class VornikExport : public VornikExportRun, public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { closeProgram(); }
};

class VornikPngExport : public VornikExportRun, public ::testing::Test {
protected:
    void TearDown() override { closeProgram(); }
};

// The names of the folder's files, sorted.
std::vector<std::string> fileNames(const fs::path& folder)
{
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(VornikPngExport, TheViewsPictureIsWrittenAtTheSizeAskedForAlsoWhenStopped)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const fs::path model = home.path() / "car.mpd";
    fs::copy_file(dataDir / "models" / "car.mpd", model);
    const fs::path folder = home.path() / "pictures" / "new";
    const fs::path picture = folder / "car.png";
    const fs::path stopped = folder / "stopped.png";
    ASSERT_NO_FATAL_FAILURE(start(dataDir, model,
                                  "dialog accept" + destination(picture) +
                                      " width=320 height=240\nprogress run\nmessage ok\n"
                                      "dialog accept" + destination(stopped) +
                                      " width=160 height=120\nprogress cancel 1\nmessage ok\n"));

    ASSERT_TRUE(pressKey("F8"));
    ASSERT_TRUE(logCount(messageShown("Export has completed successfully."), 1)) << program->log();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    ASSERT_TRUE(image.LoadFile(picture.string(), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.GetWidth(), 320);
    EXPECT_EQ(image.GetHeight(), 240);
    // The corner shows the background; the model fills a good part of the middle.
    const unsigned char* rgb = image.GetData();
    int modelPixels = 0;
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i) {
        if (rgb[i * 3] != rgb[0] || rgb[i * 3 + 1] != rgb[1] || rgb[i * 3 + 2] != rgb[2]) modelPixels++;
    }
    EXPECT_GT(modelPixels, image.GetWidth() * image.GetHeight() / 20);

    // Stopped as the progress dialog announces the picture: that picture is
    // written, then the export ends.
    ASSERT_TRUE(pressKey("F8"));
    ASSERT_TRUE(logCount(messageShown("Export was cancelled."), 1)) << program->log();
    ASSERT_TRUE(image.LoadFile(stopped.string(), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.GetWidth(), 160);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

// The picture of a PNG file; empty when it cannot be read.
wxImage loadPicture(const fs::path& file)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    if (!image.LoadFile(file.string(), wxBITMAP_TYPE_PNG)) return wxImage();
    return image;
}

std::string pixelsOf(const wxImage& image)
{
    return std::string(reinterpret_cast<const char*>(image.GetData()),
                       static_cast<size_t>(image.GetWidth()) * image.GetHeight() * 3);
}

TEST_F(VornikPngExport, ThePovRaySceneOfTheViewRendersAndAStopLeavesNoFile)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    if (!povrayInstalled()) {
        if (runningInCI()) FAIL() << "POV-Ray is missing under CI";
        GTEST_SKIP() << "POV-Ray is not installed";
    }
    const fs::path model = home.path() / "car.mpd";
    fs::copy_file(dataDir / "models" / "car.mpd", model);
    const fs::path folder = home.path() / "scenes";
    const fs::path scene = folder / "car.pov";
    const fs::path stopped = folder / "stopped.pov";
    // The second export is stopped while the scene is being written.
    ASSERT_NO_FATAL_FAILURE(start(dataDir, model,
                                  "dialog accept" + destination(scene) +
                                      " doRadiosity=0 doIni=1 imgWidth=160 imgHeight=120\nprogress run\nmessage ok\n"
                                      "dialog accept" + destination(stopped) +
                                      "\nprogress cancel 4\nmessage ok\n"));

    ASSERT_TRUE(pressKey("F6"));
    ASSERT_TRUE(logCount(messageShown("Export has completed successfully."), 1)) << program->log();
    EXPECT_NE(readBytes(folder / "car.ini").find("Width=160\nHeight=120\n"), std::string::npos);
    const fs::path picture = home.path() / "car-pov.png";
    const TPovRender render = povrayRender(scene, picture, 160, 120);
    EXPECT_TRUE(render.clean()) << render.output;
    const wxImage image = loadPicture(picture);
    ASSERT_TRUE(image.IsOk());
    const unsigned char* rgb = image.GetData();
    int modelPixels = 0;
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i) {
        if (rgb[i * 3] != rgb[0] || rgb[i * 3 + 1] != rgb[1] || rgb[i * 3 + 2] != rgb[2]) modelPixels++;
    }
    EXPECT_GT(modelPixels, image.GetWidth() * image.GetHeight() / 20);

    ASSERT_TRUE(pressKey("F6"));
    ASSERT_TRUE(logCount(messageShown("Export was cancelled."), 1)) << program->log();
    EXPECT_FALSE(fs::exists(stopped));
    const std::vector<std::string> names = fileNames(folder);
    EXPECT_EQ(names, (std::vector<std::string>{"car.ini", "car.pov"}));
}

TEST_F(VornikPngExport, TheAnimationsFramesAreWrittenOneByOneTheFirstAsTheViewShowsIt)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const fs::path model = writeTurntable(home.path());
    const fs::path folder = home.path() / "frames";
    const std::string size = " width=160 height=120\nprogress run\nmessage ok\n";
    ASSERT_NO_FATAL_FAILURE(start(dataDir, model,
                                  "confirm yes\ndialog accept" + destination(folder / "still.png") + size +
                                      "dialog accept" + destination(folder / "turn.png") + size));
    ASSERT_NO_FATAL_FAILURE(enterAnimation(home.path() / "turntable.lua"));

    ASSERT_TRUE(pressKey("F8"));
    ASSERT_TRUE(logCount(messageShown("Export has completed successfully."), 1)) << program->log();
    ASSERT_TRUE(pressKey("F9"));
    ASSERT_TRUE(logCount(messageShown("Export has completed successfully."), 2)) << program->log();

    const std::vector<std::string> names = fileNames(folder);
    EXPECT_EQ(names, (std::vector<std::string>{"still.png", "turn-0.png", "turn-1.png", "turn-2.png", "turn-3.png",
                                               "turn-4.png", "turn-5.png", "turn-6.png", "turn-7.png", "turn-8.png",
                                               "turn-9.png"}));
    const wxImage still = loadPicture(folder / "still.png");
    ASSERT_TRUE(still.IsOk());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const wxImage frame = loadPicture(folder / name);
        ASSERT_TRUE(frame.IsOk());
        EXPECT_EQ(frame.GetWidth(), 160);
        EXPECT_EQ(frame.GetHeight(), 120);
    }
    EXPECT_EQ(pixelsOf(loadPicture(folder / "turn-0.png")), pixelsOf(still));
    EXPECT_NE(pixelsOf(loadPicture(folder / "turn-5.png")), pixelsOf(still));
}

// The turntable plays 10 frames a second for a second. Exported at 20 fps
// it gives 20 pictures, and keeps its own rate: with an interval set,
// another rate is refused and its own one exports the interval's frames.
TEST_F(VornikPngExport, AnotherFrameRateGivesThatManyPicturesASecondButNotForAnInterval)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const fs::path model = writeTurntable(home.path());
    const fs::path folder = home.path() / "rates";
    const std::string size = " width=80 height=60";
    ASSERT_NO_FATAL_FAILURE(start(dataDir, model,
                                  "confirm yes\ndialog accept" + destination(folder / "fast.png") + " fps=20" + size +
                                      "\nprogress run\nmessage ok\n"
                                      "dialog accept" + destination(folder / "cut.png") + " fps=20" + size +
                                      "\nmessage ok\nmessage ok\n"
                                      "dialog accept" + destination(folder / "own.png") + " fps=0" + size +
                                      "\nprogress run\nmessage ok\n"));
    ASSERT_NO_FATAL_FAILURE(enterAnimation(home.path() / "turntable.lua"));

    ASSERT_TRUE(pressKey("F9"));
    ASSERT_TRUE(logCount(messageShown("Export has completed successfully."), 1)) << program->log();
    std::vector<std::string> fast;
    for (int frame = 0; frame < 2 * turntableFrames; frame++) {
        fast.push_back("fast-" + std::string(frame < 10 ? "0" : "") + std::to_string(frame) + ".png");
    }
    EXPECT_EQ(fileNames(folder), fast);

    // Paused on the first frame, the interval from the third to the sixth.
    ASSERT_TRUE(pressKey("ctrl+s"));
    for (int n = 0; n < 2; n++) ASSERT_TRUE(pressKey("Right"));
    ASSERT_TRUE(pressKey("F2"));
    for (int n = 0; n < 3; n++) ASSERT_TRUE(pressKey("Right"));
    ASSERT_TRUE(pressKey("F4"));

    ASSERT_TRUE(pressKey("F9"));
    ASSERT_TRUE(logCount(messageShown("Export failed."), 1)) << program->log();
    EXPECT_TRUE(program->logHas(messageShown("Can not override frame rate while an interval is active.")))
        << program->log();
    ASSERT_TRUE(pressKey("F9"));
    ASSERT_TRUE(logCount(messageShown("Export has completed successfully."), 2)) << program->log();
    std::vector<std::string> expected = fast;
    for (const char* own : {"own-0.png", "own-1.png", "own-2.png", "own-3.png"}) expected.push_back(own);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(fileNames(folder), expected);
}

// The animation's POV-Ray scene holds every frame: POV-Ray renders the
// frames its .ini file names, each without a warning, the model turned from
// one to the next.
TEST_F(VornikPngExport, TheAnimationsPovRaySceneRendersEveryFrame)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    if (!povrayInstalled()) {
        if (runningInCI()) FAIL() << "POV-Ray is missing under CI";
        GTEST_SKIP() << "POV-Ray is not installed";
    }
    const fs::path model = writeTurntable(home.path());
    const fs::path folder = home.path() / "scene";
    ASSERT_NO_FATAL_FAILURE(start(dataDir, model,
                                  "confirm yes\ndialog accept" + destination(folder / "turn.pov") +
                                      " imgWidth=80 imgHeight=60\nprogress run\nmessage ok\n"));
    ASSERT_NO_FATAL_FAILURE(enterAnimation(home.path() / "turntable.lua"));
    ASSERT_TRUE(pressKey("F5"));
    ASSERT_TRUE(logCount(messageShown("Export has completed successfully."), 1)) << program->log();
    EXPECT_NE(readBytes(folder / "turn.ini").find("Final_Frame=10\n"), std::string::npos);

    const TToolRun run = runTool({povrayTool, "turn.ini", "-D", "-V"}, folder);
    EXPECT_EQ(run.status, 0) << run.output;
    for (const std::string& line : run.lines()) EXPECT_FALSE(isPovSceneMessage(line)) << line;
    const wxImage first = loadPicture(folder / "turn-01.png");
    const wxImage later = loadPicture(folder / "turn-06.png");
    ASSERT_TRUE(first.IsOk());
    ASSERT_TRUE(later.IsOk());
    EXPECT_EQ(first.GetWidth(), 80);
    EXPECT_NE(pixelsOf(first), pixelsOf(later));
    EXPECT_TRUE(fs::exists(folder / "turn-10.png"));
}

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
              "message ok\ndialog accept dstDir=\"" + exported.parent_path().string() + "\" baseName=\"" +
                  exported.stem().string() +
                  "\"\nprogress run\nmessage ok\nmessage ok\ndialog accept\nprogress run\nconfirm no\nmessage ok\n"
                  "message ok\ndialog accept baseName=\"stopped\"\nprogress cancel 1\nmessage ok\n"));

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
    // assimp reads back the meshes and triangles the program says it wrote.
    int meshes = -1, triangles = -1;
    const std::string counted = "The document holds ";
    const std::string log = program->log();
    ASSERT_NE(log.find(counted), std::string::npos) << log;
    std::sscanf(log.c_str() + log.find(counted), "The document holds %d meshes with %d triangles.", &meshes,
                &triangles);
    EXPECT_GT(meshes, 0);
    if (assimpInstalled()) {
        const TAssimpInfo info = assimpInfo(exported, true);
        EXPECT_EQ(info.meshes, meshes) << info.output;
        EXPECT_EQ(info.triangles(), triangles) << info.output;
    } else if (runningInCI()) {
        FAIL() << "assimp is missing under CI";
    }

    const std::string first = readBytes(exported);
    ASSERT_TRUE(pressKey("F7"));
    ASSERT_TRUE(logCount("File \"" + exported.string() + "\" exists, overwrite?", 1)) << program->log();
    ASSERT_TRUE(logCount("the existing file is kept", 1)) << program->log();
    ASSERT_TRUE(logCount("(Export was cancelled.)", 1)) << program->log();
    EXPECT_EQ(readBytes(exported), first);
    EXPECT_EQ(countOf(program->log(), done), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(exported.parent_path()), fs::directory_iterator()), 1);

    // Stopped in its progress dialog, the export writes nothing.
    ASSERT_TRUE(pressKey("F7"));
    ASSERT_TRUE(logCount("(Export was cancelled.)", 2)) << program->log();
    EXPECT_FALSE(fs::exists(exported.parent_path() / "stopped.dae"));
    EXPECT_EQ(std::distance(fs::directory_iterator(exported.parent_path()), fs::directory_iterator()), 1);
}

// A PNG file's width and height, from its header; zeros when it is none.
std::pair<unsigned, unsigned> pngSize(const fs::path& file)
{
    const std::string bytes = readBytes(file);
    constexpr size_t widthAt = 16;
    constexpr size_t headerEnd = 24;
    if (bytes.size() < headerEnd || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    const auto word = [&](size_t at) {
        unsigned value = 0;
        for (size_t i = at; i < at + 4; i++) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    return {word(widthAt), word(widthAt + 4)};
}

// The picture goes where the dialog's defaults put it, beside the model and
// named after it, at the size typed into the real dialog; a size below the
// smallest is raised to it.
TEST_P(VornikExport, ThePictureGoesBesideTheModelAtTheSizeTypedInTheDialog)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const fs::path model = home.path() / GetParam();
    fs::copy_file(dataDir / "models" / GetParam(), model);
    const fs::path picture = home.path() / (model.stem().string() + ".png");
    ASSERT_NO_FATAL_FAILURE(
        start(dataDir, model, "dialog accept width=320 height=20\nprogress run\nmessage ok\n"));
    ASSERT_TRUE(pressKey("F8"));
    ASSERT_TRUE(logCount(messageShown("Export has completed successfully."), 1)) << program->log();
    EXPECT_EQ(pngSize(picture), std::make_pair(320u, 64u));
}

INSTANTIATE_TEST_SUITE_P(Models, VornikExport, ::testing::Values("car.mpd", "889-1-RadarTruck.mpd"),
                         modelTestName);

}  // namespace
