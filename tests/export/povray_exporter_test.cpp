// The POV-Ray scene export: the scene's texts (numbers, identifiers,
// arrays), a small model exported as a view and as an animation and
// rendered by POV-Ray itself, which must take the scene without a warning
// and show what each frame shows, and the files left after a stop, a
// declined overwrite or a missing configuration file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/images/png_writer.h"
#include "app/shell/app_environment.h"
#include "base/matrix.h"
#include "export/povray_export_options.h"
#include "export/povray_exporter.h"
#include "export/povray_line_writer.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/tex_map_planar.h"
#include "render/gl_texture.h"
#include "render/image.h"
#include "support/byte_files.h"
#include "support/export_job_fakes.h"
#include "support/picture_overlap.h"
#include "support/povray_render.h"
#include "support/scoped_global.h"
#include "support/text_count.h"
#include "support/text_lines.h"

namespace povray_exporter_test {

namespace fs = std::filesystem;
using vornik::test::TFakeExportFeedback;
using vornik::test::TFakeExportSource;

// Under CI an absent tool is a failure and not a skip, so the renders cannot silently drop out
// there. It belongs at the top of a test's own body, before any file is written.
#define REQUIRE_POVRAY()                                                                    \
    if (!vornik::test::povrayInstalled()) {                                                 \
        if (vornik::test::runningInCI()) FAIL() << "POV-Ray is missing under CI";           \
        GTEST_SKIP() << "POV-Ray is not installed";                                         \
    }

TEST(PovLineWriter, NumbersVectorsAndMatricesAreWrittenAsTheSceneReadsThem)
{
    // Zeros are trimmed only behind the decimal point, so 1e6 keeps all of its own. A value that
    // rounds to nothing loses its minus sign as well. 0.125 is exact in binary and so a true tie
    // at two decimals; it must go up to 0.13, not to the even 0.12.
    const struct {
        double value;
        int decimals;
        const char* text;
    } numbers[] = {{1.0, 7, "1"},          {0.3, 7, "0.3"},   {1.0 / 3.0, 7, "0.3333333"}, {-12.5, 7, "-12.5"},
                   {-0.00000001, 7, "0"},  {3.7, 2, "3.7"},  {0.125, 2, "0.13"},         {1e6, 7, "1000000"}};
    for (const auto& c : numbers) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TPovLineWriter::numText(c.value, c.decimals), c.text);
    }
    const double xyz[] = {1, -0.5, 0};
    EXPECT_EQ(TPovLineWriter::vecText(xyz, 3), "<1,-0.5,0>");
    // The count limits how much of the array is read, and the flag swaps the angle brackets of a
    // vector for the braces of an array row.
    EXPECT_EQ(TPovLineWriter::vecText(xyz, 2, true), "{1,-0.5}");
    EXPECT_EQ(TPovLineWriter::vecText(xyz, 0), "<>");
    TMatrix placed;
    // TMatrix takes the offset first and the nine other numbers after it, while POV-Ray's matrix
    // wants the offset last, so -24 moves from the second place to the eleventh.
    placed.set(0, -24, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    EXPECT_EQ(TPovLineWriter::matrixText(placed), "<1,0,0,0,1,0,0,0,1,0,-24,0>");
}

TEST(PovLineWriter, IdentifiersAreMadeOfAnyName)
{
    // Characters that POV-Ray does not allow in an identifier become words between underscores,
    // and two in a row give a double underscore. The two slashes get different words, so names
    // that differ only there stay apart. A leading digit gets an underscore in front, a later one
    // does not. Other characters are decoded from UTF-8 and written as their code point: E2 82 AC
    // is U+20AC, hence u8364.
    const struct {
        const char* name;
        const char* ident;
    } cases[] = {{"", ""},
                 {"s/3001s01.dat", "s_sl_3001s01_dot_dat"},
                 {"sf_my-part (new).ldr", "sf_my_neg_part_sp__o1_new_c1__dot_ldr"},
                 {"\xC3\x86 1", "_u198__sp_1"},
                 {"3001.dat", "_3001_dot_dat"},
                 {"a\\b+c'd&e{f}[g]?", "a_bsl_b_pl_c_q_d_and_e_o2_f_c2__o3_g_c3__q_"},
                 {"x\xE2\x82\xACy", "x_u8364_y"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TPovLineWriter::mangleIdent(c.name), c.ident);
    }
}

TEST(PovLineWriter, BlocksTitlesAndArraysKeepTheirLayout)
{
    TPovLineWriter out;
    // A positive second argument indents the lines that follow, while a negative one already
    // applies to its own line. So "#if (a)" is written at level 1 and opens level 2, and "#end" is
    // back at level 1.
    out.addLine("camera {", 1);
    out.addLine("#if (a)", 1);
    out.addLine("x");
    // A branch line stands one level further out but leaves the level alone, so "y" lines up with
    // "x".
    out.addBranchLine("#else");
    out.addLine("y");
    out.addLine("#end", -1);
    out.addCharLine('}', -1);
    out.addIntArray("stateMap", {0, -4, 1});
    // One value more than a row holds: 30 fit, the row ends with a comma, and the last value gets
    // a row of its own.
    std::vector<int> many(31, 7);
    out.addIntArray("wide", many);
    out.addSectionTitle("Floor", '=');
    out.addSectionTitle("", '-');
    out.addComment("ab", true);
    // Titles fill 120 characters behind the slashes: five signs, the five letters of "Floor" and
    // 110 more signs. The centred comment has (120 - 2) / 2 = 59 spaces in front of its two
    // letters.
    const std::vector<std::string> expected = {
        "camera {", " #if (a)", "  x", " #else", "  y", " #end", "}", "#declare stateMap=array[3] {", " 0,-4,1", "};", "",
        "#declare wide=array[31] {", " 7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,", " 7", "};", "",
        "//=====Floor" + std::string(110, '='), "//" + std::string(120, '-'), "//" + std::string(59, ' ') + "ab"};
    EXPECT_EQ(out.text(), expected);
    // Entry 16 is the "Floor" title: seven lines of the camera block, four of the first array and
    // five of the second come before it.
    EXPECT_EQ(out.text()[16].size(), 122u);
    // The indent steps must cancel out; a block left open would push everything after it to the
    // right.
    EXPECT_EQ(out.indentLevel(), 0);
}

// A source over a loaded model: the walk of its main sub-file, one camera
// in front of it, and for an animation a line hidden until a frame.
class TModelSource : public TFakeExportSource {
public:
    void gatherFrame(TDependencySink& sink) override
    {
        TFakeExportSource::gatherFrame(sink);
        // Set before the walk below, so that the walk meets the line in the state of the current
        // frame.
        if (hiddenLine) hiddenLine->visible = current >= shownFrom ? 1 : 0;
        sink.rootSubFile = model;
        // The root is added by hand, since it is placed by no line of its own, and the walk then
        // adds what it refers to.
        sink.addSubfile(model, nullptr);
        model->gatherDependencies(&sink);
    }
    void sampleCameras(std::vector<TExportCameraSample>& cameras, int& outputCamera) override
    {
        TExportCameraSample camera;
        // An address that serves as the camera's identity. The second camera gets another one, and
        // both stay the same from frame to frame.
        camera.subject = this;
        camera.fov = 40;
        const double eye[] = {0, -12, -200}, lookAt[] = {0, -12, 0};
        std::copy(eye, eye + 3, camera.eye);
        std::copy(lookAt, lookAt + 3, camera.lookAt);
        camera.perspective = perspective;
        camera.orthoWidth = 160;
        camera.aspect = 4.0 / 3.0;
        cameras.push_back(camera);
        // Stays at -1 for a still, which has a single camera.
        outputCamera = -1;
        if (!animatedScene) return;
        // The first camera turns orthographic half way; a second one closes
        // in; the output camera takes turns.
        cameras[0].perspective = current < frames / 2;
        // The variable is changed after its copy was stored, so the first camera keeps its own
        // values. The perspective switch above went to that stored copy, so the second camera
        // stays in perspective. In frame 7 it has an angle of 47 and stands at z=-165.
        camera.subject = &animatedScene;
        camera.fov = 40 + current;
        camera.eye[2] = -200 + 5 * current;
        cameras.push_back(camera);
        // Even frames use the first camera, odd ones the second.
        outputCamera = current % 2;
    }
    // A spot light that moves and changes its colour in an animated scene.
    void sampleLights(std::vector<TExportLightSample>& lights) override
    {
        // A still adds no light here.
        if (!animatedScene) return;
        TExportLightSample light = sampleDefaultLight();
        light.subject = &lights;
        light.kind = 1;
        light.radius = 20;
        light.falloff = 30;
        // Position and colour change in every frame, which forces lookups for both: in frame 7 the
        // light is at x=70 with a green share of 0.65.
        light.position[0] = 10.0 * current;
        light.rgba[1] = 1.0f - 0.05f * static_cast<float>(current);
        // Shadows are off in frames 0, 3, 6 and 9, so the shadow setting needs a switch in the
        // scene too.
        light.castShadows = current % 3 != 0;
        lights.push_back(light);
    }
    TExportLightSample sampleDefaultLight() override
    {
        TExportLightSample light;
        const double position[] = {50, -100, -300};
        std::copy(position, position + 3, light.position);
        return light;
    }

    // A gathered texture's image as a PNG file.
    bool writeTextureImage(const void* texture, const std::string& path, TWideString&) override
    {
        // The pointer comes without its type, so the cast holds only while the gathered textures
        // are TGLTexture objects with an image set.
        const TImage& image = *static_cast<const TGLTexture*>(texture)->image;
        return savePNGFile(path, image.width, image.height, image.pixels.data, nullptr);
    }

    // Not owned: it points into the file that the fixture loaded.
    TLDSubFile* model = nullptr;
    // Null means that no line changes its visibility.
    TLDLine* hiddenLine = nullptr;
    // The first frame, counted from 0, in which hiddenLine shows.
    int shownFrom = 0;
    bool perspective = true;
    bool animatedScene = false;   // cameras and a light that change from frame to frame
};

// The model: a red square in front of the camera, and a blue one beside it.
const std::vector<std::string> squares = {"0 FILE main.ldr",
                                          "0 Main",
                                          "0 Author: Tester",
                                          "1 0x2FF0000 -30 0 0 1 0 0 0 1 0 0 0 1 square.dat",
                                          "1 0x20000FF 30 0 0 1 0 0 0 1 0 0 0 1 square.dat",
                                          "0 FILE square.dat",
                                          "0 Square",
                                          "0 Name: square.dat",
                                          "0 !LDRAW_ORG Part",
                                          "4 16 -20 -24 0 20 -24 0 20 0 0 -20 0 0"};

class PovRayExport : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The folder above the configurations, with a closing slash; the name of the chosen
        // configuration comes after it.
        environment.userFolders[ufPovray] = TWideString((fs::path(VORNIK_SOURCE_DIR) / "resources/povray/").string(), true);
        // The exported scene names the main sub-file after this file name, as sf_model_dot_mpd,
        // and not after the "main.ldr" of the text.
        TLDFile* file = loadText("model.mpd", squares);
        ASSERT_NE(file, nullptr);
        for (TLDSubFile* sub : file->subFiles) {
            // Part-level sub-files need their data prepared before they are marked ready, as this
            // model is exported without a loader that would do it.
            if (sub->isPartLevel) { ASSERT_TRUE(sub->prepData()); }
            sub->state = sfReady;
        }
        source.model = file->subFiles[0];
        // The floor is off as well, because render measures the pixels that are not black and a
        // floor would count among them.
        options.doRadiosity = false;
        options.doFloor = false;
        path = TWideString((out / "scene.pov").string(), true);
    }
    std::string sceneText() const { return vornik::test::readBytes(out / "scene.pov"); }
    // Compares whole lines, indentation included, so a test also pins the nesting level of what it
    // looks for.
    bool sceneHas(const std::string& line) const
    {
        const std::vector<std::string> lines = vornik::test::linesOf(sceneText());
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The render of the scene's frame (0 for a still), and the share of its
    // pixels that are not black.
    vornik::test::TPovRender render(int frame, int frames, vornik::test::TMask& mask)
    {
        const fs::path picture = out / "frame.png";
        fs::remove(picture);
        // The scene is named without its folder because the tool runs in that folder, where
        // includes and images are found too. The exported .ini file is not passed, so the picture
        // size comes from these words alone.
        std::vector<std::string> words = {vornik::test::povrayTool, "+Iscene.pov", "+O" + picture.string(), "+W64",
                                          "+H48", "-D", "+FN", "-V"};
        // POV-Ray is told to count from 1, so frame 9 of 100 is asked for as frame 10 alone. The
        // scene subtracts initial_frame from frame_number and arrives at 9 again.
        if (frames > 0) {
            for (const std::string& w : {std::string("+KFI1"), "+KFF" + std::to_string(frames),
                                         "+SF" + std::to_string(frame + 1), "+EF" + std::to_string(frame + 1)}) {
                words.push_back(w);
            }
        }
        const vornik::test::TToolRun run = vornik::test::runTool(words, out);
        vornik::test::TPovRender result;
        result.output = run.output;
        // Only lines about the scene are kept as messages; the full output stays available for the
        // failure text.
        for (const std::string& line : run.lines()) {
            if (vornik::test::isPovSceneMessage(line)) result.sceneMessages.push_back(line);
        }
        // An animation's picture is numbered after its frame.
        fs::path written = picture;
        // The number behind "frame" is padded to a width that depends on the frame count, so the
        // picture is searched for by its beginning. This works only while no older frame picture
        // lies in the folder.
        for (const auto& entry : fs::directory_iterator(out)) {
            if (entry.path().extension() == ".png" && entry.path().stem().string().rfind("frame", 0) == 0) {
                written = entry.path();
            }
        }
        result.rendered = run.status == 0 && fs::exists(written);
        // The mask is left as it was when nothing was rendered, so a caller has to check the
        // result before trusting an area.
        if (result.rendered) vornik::test::pictureMask(written, {0, 0, 0}, mask);
        // Clears the way for the next search, but takes every .png file with it, the exported
        // texture images included. A scene with images can therefore be rendered just once after
        // an export.
        for (const auto& entry : fs::directory_iterator(out)) {
            if (entry.path().extension() == ".png") fs::remove(entry.path());
        }
        return result;
    }

    // The scene's frame (a still's when frames is 0) renders without a
    // message, the squares filling a good part of the picture.
    void expectSquaresRendered(int frame = 0, int frames = 0)
    {
        vornik::test::TMask mask;
        const vornik::test::TPovRender picture = render(frame, frames, mask);
        EXPECT_TRUE(picture.clean()) << picture.output;
        // 64 * 48 / 20 is 153 pixels, a twentieth of the picture.
        EXPECT_GT(vornik::test::maskArea(mask), 64 * 48 / 20) << "the squares are in the picture";
    }

    TAppEnvironment environment{TWideString("/nowhere/")};
    // Declared after the environment, so it is destroyed first and appEnv does not outlive the
    // object it points to.
    vornik::test::TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    // Not created here: the exporter makes the folder itself, and a test that puts files there
    // beforehand has to create it.
    fs::path out = dir / "pov";
    // For a view; the animation tests make their own options with true.
    TPovRayExportOptions options{false};
    TModelSource source;
    TFakeExportFeedback feedback;
    TWideString path;
};

TEST_F(PovRayExport, AViewSceneDeclaresEachSubFileOncePlacesItByNameAndRendersWithoutAWarning)
{
    REQUIRE_POVRAY();
    options.addInclude(TWideString("extra.inc"), pipBottom);
    fs::create_directories(out);
    // POV-Ray really opens the include, so it has to exist beside the scene for the render to
    // succeed.
    std::ofstream(out / "extra.inc") << "// an include of the user's\n";
    TPovRayExporter exporter(options, false);
    ASSERT_TRUE(exporter.run(source, feedback, path));
    EXPECT_EQ(feedback.messages, std::vector<std::string>{"Export has completed successfully."});
    EXPECT_EQ(feedback.progressMaximum, 8);
    const std::string scene = sceneText();
    // Direct colours appear as decimal codes: 0x2FF0000 is 33554432 + 16711680 = 50266112 for the
    // red square, and 0x20000FF is 33554687 for the blue one, whose table row therefore reads
    // 0,0,1.
    for (const char* line : {"#declare sf_square_dot_dat=mesh2 {", "#declare sf_model_dot_mpd=union {",
                             "  matrix <1,0,0,0,1,0,0,0,1,-30,0,0>", "  material {ldMat50266112}",
                             "  material {ldMat33554687}", "#declare doRadiosity=false;", "#declare assumedGamma=1;",
                             "#declare seamSize=0.3; //Width of seams.", "#include \"extra.inc\"",
                             "object { sf_model_dot_mpd }", "//Author: Tester", " {33554687,0,0,1,1},"}) {
        EXPECT_TRUE(sceneHas(line)) << line;
    }
    // One mesh for the two placements, no frame lookup in a still.
    EXPECT_EQ(vornik::test::countOf(scene, "mesh2 {"), 1u);
    // Nothing changes in a still, so every value is written directly and the lookup macros are
    // left out.
    EXPECT_EQ(scene.find("getStateIndex"), std::string::npos);
    EXPECT_EQ(scene.find("frameNr"), std::string::npos);
    EXPECT_FALSE(fs::exists(out / "scene.ini")) << "a view export writes no .ini unless asked";

    expectSquaresRendered();
}

TEST_F(PovRayExport, AnOrthographicCameraAndTheIniFileRenderToo)
{
    REQUIRE_POVRAY();
    source.perspective = false;
    options.doIni = true;
    // Written with two decimals, which turns it into the 0.13 expected in the .ini file below.
    options.aa = 0.125;
    TPovRayExporter exporter(options, false);
    ASSERT_TRUE(exporter.run(source, feedback, path));
    // Either indentation will do, as only the projection matters here.
    EXPECT_TRUE(sceneHas("  orthographic") || sceneHas(" orthographic"));
    EXPECT_EQ(sceneText().find(" perspective\n"), std::string::npos);
    // Checked as text only: the render below passes its own size and does not read this file.
    EXPECT_EQ(vornik::test::linesOf(vornik::test::readBytes(out / "scene.ini")),
              (std::vector<std::string>{"Input_File_Name=\"scene.pov\"", "Width=1920", "Height=1080", "Antialias=On",
                                        "Antialias_Threshold=0.13"}));
    expectSquaresRendered();
}

TEST_F(PovRayExport, AnAnimationLooksEachFramesStateUpInTheScene)
{
    REQUIRE_POVRAY();
    constexpr int frames = 100;
    source.hasAnimation = true;
    source.frames = frames;
    source.fps = 12;
    // The red square shows from frame 10 on: its track is 0, -9, 1, -89.
    source.hiddenLine = source.model->getLine(3);
    source.shownFrom = 10;
    TPovRayExportOptions aniOptions(true);
    aniOptions.doRadiosity = false;
    aniOptions.doFloor = false;
    TPovRayExporter exporter(aniOptions, true);
    ASSERT_TRUE(exporter.run(source, feedback, path));
    // A track is written in runs, a value followed by minus the number of times it repeats. Here 0
    // holds for 1 + 9 = 10 frames and 1 for 1 + 89 = 90, which makes up the 100. The 0 in
    // getBoolState(0) is where the track starts in stateMap.
    for (const char* line : {" #if (getBoolState(0)) object {", "#declare stateMap=array[4] {", " 0,-9,1,-89",
                             "#declare fps=12; //Target fps used during export, a final video should use the same value.",
                             "#declare frameNr=frame_number-initial_frame;"}) {
        EXPECT_TRUE(sceneHas(line)) << line;
    }
    const std::vector<std::string> ini = vornik::test::linesOf(vornik::test::readBytes(out / "scene.ini"));
    for (const char* line : {"Output_File_Name=\"scene-.png\"", "Final_Frame=100", "Subset_Start_Frame=1",
                             "Subset_End_Frame=100"}) {
        EXPECT_NE(std::find(ini.begin(), ini.end(), line), ini.end()) << line;
    }
    // POV-Ray's own lookup: one square up to frame 9, both from frame 10.
    int area[3] = {};
    // The last frame before the change, the first one after it and the very last, so that a count
    // that is off by one shows up at either end.
    const int sampled[3] = {9, 10, 99};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(sampled[i]);
        vornik::test::TMask mask;
        const vornik::test::TPovRender picture = render(sampled[i], frames, mask);
        // Stops the test at once, because the mask holds nothing useful unless the picture was
        // rendered.
        ASSERT_TRUE(picture.clean()) << picture.output;
        area[i] = vornik::test::maskArea(mask);
    }
    // A second square of the same size should about double the area; half as much again leaves
    // room for the pixels at the edges.
    EXPECT_GT(area[1], area[0] * 3 / 2);
    // Nothing else moves in this scene, so the two frames must match to the pixel.
    EXPECT_EQ(area[1], area[2]);
}

// A part printed with an image: its mesh has a textured quad beside a plain
// one, both in the colour of the line that places the part.
TEST_F(PovRayExport, ATexturedPartIsAMacroOfThePlacingColourAndItsImageIsWrittenBeside)
{
    REQUIRE_POVRAY();
    // Both placements refer to this one sub-file, so the mesh set up below shows in both colours.
    TLDSubFile* square = source.model->getLine(3)->getRefSubFile();
    ASSERT_NE(square, nullptr);
    auto texture = std::make_shared<TGLTexture>();
    std::unique_ptr<TImage> image = TImage::makeBlank(4, 4, false);
    image->fillPattern(3);
    // The texture takes the image over, hence the release.
    texture->init(image.release(), false, false, true);
    // The three points span the whole square, while the printed quad covers only its upper half,
    // from y=-24 to y=-12.
    TTexMapPlanar planar({-20, -24, 0}, {20, -24, 0}, {-20, 0, 0});
    planar.texture = texture;
    planar.imageName = TWideString("logo.png");
    auto mesh = std::make_unique<TRenderData>(square, true);
    mesh->warnThreshold = mesh->autoDisableThreshold = mesh->limitThreshold = 0;
    ASSERT_TRUE(mesh->beginRawData(0, 2, 0, 0, true, nullptr));
    const TVec3f printed[4] = {{-20, -24, 0}, {20, -24, 0}, {20, -12, 0}, {-20, -12, 0}};
    const TVec3f plain[4] = {{-20, -12, 0}, {20, -12, 0}, {20, 0, 0}, {-20, 0, 0}};
    // Colour 16 stands for the colour of the placing line, and so becomes the macro's ldCode in
    // the scene.
    mesh->addQuad(printed, TLDrawColorRef(16), &planar);
    mesh->addQuad(plain, TLDrawColorRef(16), nullptr);
    ASSERT_TRUE(mesh->finalize());
    // Without image coordinates the part would be exported as a plain mesh, and the checks below
    // would not test the macro.
    ASSERT_GT(mesh->texCoordCount, 0);
    square->renderData = std::move(mesh);

    TPovRayExporter exporter(options, false);
    ASSERT_TRUE(exporter.run(source, feedback, path));
    EXPECT_EQ(feedback.messages, std::vector<std::string>{"Export has completed successfully."});
    // The colour codes are passed as arguments here, not as ldMat materials as for a part without
    // images. Each quad gives two triangles, and the index list checked further down has the plain
    // pair first, although that quad was added last.
    for (const char* line : {"#macro sf_square_dot_dat(ldCode)", "   texture {ldrawTexPlastic(ldCode, 0, false)}",
                             "  sf_square_dot_dat(50266112)", "  sf_square_dot_dat(33554687)",
                             " {\"0\", \"0\", \"0\", \"scene-texImg0.png\"} //org: logo.png", "object { sf_model_dot_mpd }"}) {
        EXPECT_TRUE(sceneHas(line)) << line;
    }
    // The plain quad's two triangles have no image coordinates.
    EXPECT_NE(sceneText().find("  uv_indices {\n   4,\n   <0, 0, 0>,<0, 0, 0>,<0, 1, 2>,<2, 3, 0>\n"), std::string::npos)
        << sceneText();
    // Has to come before the render, which deletes the .png files of the folder.
    EXPECT_TRUE(fs::exists(out / "scene-texImg0.png"));
    expectSquaresRendered();
}

TEST_F(PovRayExport, AnAnimationsCamerasAndLightFollowTheFrames)
{
    REQUIRE_POVRAY();
    constexpr int frames = 10;
    source.hasAnimation = true;
    source.frames = frames;
    source.animatedScene = true;
    TPovRayExportOptions aniOptions(true);
    aniOptions.doRadiosity = false;
    TPovRayExporter exporter(aniOptions, true);
    ASSERT_TRUE(exporter.run(source, feedback, path));
    const std::string scene = sceneText();
    // Searched as parts of lines, since the numbers inside the lookups depend on where each track
    // lands in the state table. The override's range of 0..1 follows from the two cameras.
    for (const char* line : {"#declare camOutputIdxOverride=-1; //Set this to 0..1 to override the animated output camera.",
                             " #declare camOutputIdx=camOutputIdxOverride;", "#if (camOutputIdx=1)",
                             " #if (isPerspective)", "  location getVecState(", "  angle corFOV(getNumState(",
                             "  color srgb getColState(", "  getVecState("}) {
        EXPECT_NE(scene.find(line), std::string::npos) << line;
    }
    EXPECT_NE(scene.find("#declare camOutputIdx=getNumState("), std::string::npos);
    EXPECT_NE(scene.find("#declare isPerspective=getBoolState("), std::string::npos);
    EXPECT_NE(scene.find("#if (getBoolState("), std::string::npos) << "the shadow switches";
    // The first camera in perspective, the second, the first orthographic.
    for (int frame : {0, 7, 6}) {
        SCOPED_TRACE(frame);
        // With ten frames the first camera is in perspective up to frame 4. Frame 0 shows it so,
        // frame 7 is odd and shows the second camera, and frame 6 shows the first one after its
        // switch.
        expectSquaresRendered(frame, frames);
    }
}

TEST_F(PovRayExport, AStopOrADeclinedOverwriteLeavesTheFilesAsTheyWere)
{
    // Every phase of the writing can be stopped; the frame's step is the first.
    for (int stopAt = 1; stopAt <= 7; ++stopAt) {
        SCOPED_TRACE(stopAt);
        // Starts each round without the folder, so anything found afterwards was left by this run.
        fs::remove_all(out);
        TFakeExportFeedback stopping;
        stopping.cancelAtStep = stopAt;
        // Asks for the second output file too, so that a stop has to leave neither behind.
        options.doIni = true;
        TPovRayExporter exporter(options, false);
        // A stop is not an error: run still returns true, and only the message tells it from a
        // finished export.
        EXPECT_TRUE(exporter.run(source, stopping, path));
        EXPECT_EQ(stopping.messages, std::vector<std::string>{"Export was cancelled."});
        // The folder itself may already have been created; what counts is that it holds no
        // half-written file.
        EXPECT_TRUE(!fs::exists(out) || fs::is_empty(out));
    }
    fs::create_directories(out);
    std::ofstream(out / "scene.pov") << "old scene";
    std::ofstream(out / "scene.ini") << "old ini";
    // A single answer is enough although both files exist, because the first "no" ends the export
    // before the .ini file is asked about.
    feedback.answers = {TExportFeedback::answerNo};
    TPovRayExporter exporter(options, false);
    EXPECT_TRUE(exporter.run(source, feedback, path));
    EXPECT_EQ(feedback.messages, std::vector<std::string>{"Export was cancelled."});
    EXPECT_EQ(feedback.questions, std::vector<std::string>{"File \"" + (out / "scene.pov").string() + "\" exists, overwrite?"});
    EXPECT_EQ(vornik::test::readBytes(out / "scene.pov"), "old scene");
    EXPECT_EQ(vornik::test::readBytes(out / "scene.ini"), "old ini");
    // Just the two old files: no temporary file may stay behind either.
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 2);
}

TEST_F(PovRayExport, AMissingConfigurationFileIsLoggedAndTheSceneStillWritten)
{
    const fs::path config = dir / "povray" / "bare";
    fs::create_directories(config);
    // The only file of this configuration, so that the test can tell a file that was found from
    // those that were not.
    fs::copy_file(fs::path(VORNIK_SOURCE_DIR) / "resources/povray/default/globalSettings.pov", config / "globalSettings.pov");
    // The closing slash is needed because the configuration's name is put directly behind it.
    environment.userFolders[ufPovray] = TWideString((dir / "povray").string() + "/", true);
    options.cfgSubName = TWideString("bare");
    TPovRayExporter exporter(options, false);
    ASSERT_TRUE(exporter.run(source, feedback, path));
    // floor.pov is reported although the fixture switched the floor off, so the file is read
    // whatever that option says.
    EXPECT_NE(logText().find("Could not open or read from file \"" + (config / "floor.pov").string() + "\"."),
              std::string::npos);
    EXPECT_TRUE(sceneHas("object { sf_model_dot_mpd }"));
    // The file that does exist still reaches the scene; the others leave a gap and do not end the
    // export. Nothing is rendered here, so the test runs without POV-Ray.
    EXPECT_NE(sceneText().find("global_settings {"), std::string::npos);
}

}  // namespace povray_exporter_test
