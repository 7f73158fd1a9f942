// The view's exports: the options dialog of each kind decides whether an
// export runs; the picture is drawn with the view's camera at the options'
// size, the scene files hold the model's faces per colour, and every file
// replaces the old one only when the user agreed and it was written
// completely. Each export runs under its progress dialog and ends with its
// message. The dialogs are the real ones, worked by scripted answers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <deque>
#include <map>
#include <set>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/images/png_image.h"
#include "app/shell/action.h"
#include "app/shell/action_list.h"
#include "app/shell/env_manager.h"
#include "app/shell/input_state.h"
#include "script/camera_def.h"
#include "drawn_edit_view_fixture.h"
#include "edit/ld_sub_file_render_helper.h"
#include "export/povray_insert_point.h"
#include "support/byte_files.h"
#include "support/gltf_validator_verdict.h"
#include "support/picture_overlap.h"
#include "support/povray_render.h"
#include "support/json_reader.h"
#include "support/test_data.h"
#include "support/toolkit_app.h"
#include "edit/edit_ses_action.h"
#include "edit/edit_ses_action_texts.h"
#include "edit/session_event.h"
#include "view/edit_view_action.h"

namespace {

using vornik::test::JsonReader;
using vornik::test::JsonValue;
using vornik::test::TempDir;
using vornik::test::TScopedGlobal;

constexpr int shownWidth = 64;
constexpr int shownHeight = 48;

// Answers the input dialog from a queue and records what it was asked.
class TInputAnsweringEnv : public TEnvManager {
public:
    struct TAnswer {
        bool ok;
        std::string text;
    };
    bool runInput(TWideString& text, const TWideString&, const TWideString& title) override
    {
        asked.push_back({title.toUTF8(), text.toUTF8()});
        if (answers.empty()) return false;
        const TAnswer answer = answers.front();
        answers.pop_front();
        if (answer.ok) text = TWideString(answer.text.c_str());
        return answer.ok;
    }
    // A canvas whose GL context cannot be made current, as when the driver
    // lost it: nothing can be drawn off screen.
    bool hasCanvas() const override { return contextLost || TEnvManager::hasCanvas(); }
    bool makeGLCurrent() override { return !contextLost && TEnvManager::makeGLCurrent(); }
    std::deque<TAnswer> answers;
    std::vector<std::pair<std::string, std::string>> asked;   // title, preset text
    bool contextLost = false;
};

class ViewExportsTest : public vornik::test::DrawnEditViewFixture {
protected:
    void SetUp() override
    {
        // The export options dialog is built, even when scripted answers work it.
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        DrawnEditViewFixture::SetUp();
        useShippedGlTfTemplates();
        // The bricks of the drawn view in direct colours, which need no colour table.
        std::vector<std::string> model = twoBricks();
        model[2] = "1 0x2FF0000 -60 0 0 1 0 0 0 1 0 0 0 1 brick.dat";
        model[3] = "1 0x20000FF 60 0 0 1 0 0 0 1 0 0 0 1 brick.dat";
        ASSERT_NO_FATAL_FAILURE(openView(shownWidth, shownHeight, model));
        // Straight from the front, so the red brick is left and the blue one right.
        view->setViewAngle(4, false);
    }
    // The glTF exports read the template set the program ships.
    void useShippedGlTfTemplates()
    {
        environment.userFolders[ufGlTF] = TWideString(VORNIK_SOURCE_DIR "/resources/glTF/", true);
    }
    // The record's destination is the test's folder and the name's stem.
    void exportTo(TExportOptions& options, const char* name)
    {
        options.dstDir = TWideString((dir.path().string() + "/").c_str(), true);
        options.baseName = TWideString(std::filesystem::path(name).replace_extension().string().c_str(), true);
    }
    // The Collada dialog first says that its export is incomplete.
    void opening(const TExportOptions& options)
    {
        if (options.kind == ekCollada) answers.add("message", "ok");
    }
    // The record's dialog is answered with "Export" and the export runs its
    // progress to the end.
    void acceptWith(TExportOptions& options, const char* name)
    {
        exportTo(options, name);
        opening(options);
        answers.add("dialog", "accept");
        answers.add("progress", "run");
    }
    // The messages the export ends with are read and closed.
    void readMessages(int count = 1)
    {
        for (int i = 0; i < count; ++i) answers.add("message", "ok");
    }
    // The texts of the messages the export showed since the answers were
    // last cleared: those after its options dialog (the Collada notice
    // comes before it).
    std::vector<std::string> messagesShown() const
    {
        std::vector<std::string> texts;
        bool exporting = false;
        for (const TAskedDialog& asked : answers.asked) {
            if (asked.kind == "dialog") exporting = true;
            if (exporting && asked.kind == "message") texts.push_back(asked.text);
        }
        return texts;
    }

    // The view's command of the name, the view made the active one.
    TAction* commandOnTheView(const char* wanted)
    {
        win.currentView = view.get();
        edits.activeEditWin = &win;
        for (const auto& list : edits.viewActionLists) {
            for (TAction* a : list->actions) {
                TWideString name;
                a->getName(name);
                if (name.toUTF8() == wanted) return a;
            }
        }
        ADD_FAILURE() << "no command " << wanted;
        return nullptr;
    }

    TempDir dir;
    TScriptedAnswers answers;
    TScopedGlobal<TScriptedAnswers> useAnswers{scriptedAnswers, &answers};
    TInputAnsweringEnv env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
};

TEST_F(ViewExportsTest, ACancelledDialogExportsNothing)
{
    struct Case {
        const char* name;
        bool (TEditView::*run)();
        TExportOptions& options;
        const char* title;
    } cases[] = {{"image", &TEditView::exportOpenGL, edits.openGLExportOptions, "OpenGL export options"},
                 {"POV-Ray", &TEditView::exportPovRay, edits.povExportOptions, "POV-Ray export"},
                 {"Collada", &TEditView::exportCollada, edits.colladaExportOptions, "Collada export options"},
                 {"glTF", &TEditView::exportGlTf, edits.glTfExportOptions, "glTF export options"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exportTo(c.options, "cancelled");
        opening(c.options);
        answers.add("dialog", "discard");
        EXPECT_FALSE(((*view).*c.run)());
        EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
        ASSERT_FALSE(answers.asked.empty());
        EXPECT_EQ(answers.asked.back().title, c.title);
    }
    EXPECT_EQ(answers.failures, 0);
}

TEST_F(ViewExportsTest, ImageHasTheOptionsSizeAndTheViewsCamera)
{
    TOpenGLExportOptions& options = edits.openGLExportOptions;
    options.width = 160;
    options.height = 60;   // raised to the smallest picture height by the check
    acceptWith(options, "view.png");
    std::ofstream(dir / "view.png") << "an older picture";
    answers.add("confirm", "yes");
    readMessages();
    frame();
    const int ownWidth = view->viewTransform.viewportWidth;
    const int ownHeight = view->viewTransform.viewportHeight;
    ASSERT_TRUE(view->exportOpenGL());
    EXPECT_FALSE(edits.exportRunning);
    TPNGImage picture(TWideString("view.png"));
    ASSERT_TRUE(picture.loadFromFile(TWideString((dir / "view.png").string().c_str())));
    ASSERT_EQ(picture.width, 160);
    ASSERT_EQ(picture.height, 64);
    // Red is found in the left half only, blue in the right half only.
    bool redLeft = false, redRight = false, blueLeft = false, blueRight = false;
    const int bytes = picture.bytesPerPixel();
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const unsigned char* p = &picture.pixels.data[(y * picture.width + x) * bytes];
            const bool red = p[0] > 2 * p[2] + 40 && p[0] > 2 * p[1] + 40;
            const bool blue = p[2] > 2 * p[0] + 40 && p[2] > p[1] + 20;
            const bool left = x < picture.width / 2;
            redLeft |= red && left;
            redRight |= red && !left;
            blueLeft |= blue && left;
            blueRight |= blue && !left;
        }
    }
    EXPECT_TRUE(redLeft);
    EXPECT_TRUE(blueRight);
    EXPECT_FALSE(redRight);
    EXPECT_FALSE(blueLeft);
    // The view itself keeps its own size.
    EXPECT_EQ(view->viewTransform.viewportWidth, ownWidth);
    EXPECT_EQ(view->viewTransform.viewportHeight, ownHeight);
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());
    EXPECT_EQ(messagesShown(), std::vector<std::string>{"Export has completed successfully."});
    EXPECT_EQ(answers.failures, 0);
}

// The picture is drawn on the background the dialog holds, not the view's;
// asked for, that background is see-through while the model stays opaque.
TEST_F(ViewExportsTest, ThePictureHasTheRecordsBackgroundTransparentWhenAsked)
{
    constexpr unsigned background = 0x336699;
    const struct {
        const char* name;
        bool transparent;
        int backgroundAlpha;
    } cases[] = {{"opaque", false, 255}, {"transparent", true, 0}};
    TOpenGLExportOptions& options = edits.openGLExportOptions;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        options.width = 160;
        options.height = 120;
        options.bgColor = background;
        options.transparent = c.transparent;
        // Without blended edges the dialog asks nothing about transparency.
        options.aaKind = TOpenGLExportDlgRecord::aaNone;
        const std::string name = std::string(c.name) + ".png";
        acceptWith(options, name.c_str());
        readMessages();
        ASSERT_TRUE(view->exportOpenGL());
        TPNGImage picture(TWideString(name.c_str()));
        ASSERT_TRUE(picture.loadFromFile(TWideString((dir / name).string().c_str())));
        constexpr int rgbaBytes = 4;
        constexpr int opaque = 255;
        const int bytes = picture.bytesPerPixel();
        const auto alphaAt = [&](const unsigned char* p) { return bytes == rgbaBytes ? p[3] : opaque; };
        const unsigned char* corner = &picture.pixels.data[0];
        EXPECT_EQ((corner[0] << 16) | (corner[1] << 8) | corner[2], static_cast<int>(background));
        EXPECT_EQ(alphaAt(corner), c.backgroundAlpha);
        // The red brick is drawn opaque.
        int redPixels = 0, seeThroughRed = 0;
        for (int i = 0; i < picture.width * picture.height; ++i) {
            const unsigned char* p = &picture.pixels.data[i * bytes];
            if (p[0] > 2 * p[2] + 40 && p[0] > 2 * p[1] + 40) {
                redPixels++;
                if (alphaAt(p) != opaque) seeThroughRed++;
            }
        }
        EXPECT_GT(redPixels, 0);
        EXPECT_EQ(seeThroughRed, 0);
    }
    EXPECT_EQ(answers.failures, 0);
}

// A red triangle with green edge lines, twice, far apart: a picture narrower
// than the model is far from its camera shows the edges "nearby" only when it
// is wide enough, as the editor shows a wide view's edges further away.
class ViewPictureLinesTest : public ViewExportsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        DrawnEditViewFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openView(
            shownWidth, shownHeight,
            {"0 FILE main.ldr", "0 Main", "1 0x2FF0000 -500 0 0 1 0 0 0 1 0 0 0 1 edged.dat",
             "1 0x2FF0000 500 0 0 1 0 0 0 1 0 0 0 1 edged.dat", "0 FILE edged.dat", "0 Edged", "0 Name: edged.dat",
             "0 !LDRAW_ORG Part", "3 16 -20 0 0 20 0 0 0 -30 0", "2 0x200FF00 -20 0 0 20 0 0",
             "2 0x200FF00 20 0 0 0 -30 0", "2 0x200FF00 0 -30 0 -20 0 0"}));
        view->setViewAngle(4, false);
    }

    struct TSeen {
        bool edges = false;      // green lines in the picture
        int colours = 0;         // distinct colours: more than background, face and line when blended
    };
    // Exports the picture with the dialog's answers and reads what it shows.
    TSeen exported(const std::string& fields, int width, int height)
    {
        const std::string name = "lines" + std::to_string(++exports) + ".png";
        exportTo(edits.openGLExportOptions, name.c_str());
        answers.add("dialog", "accept",
                    fields + " width=" + std::to_string(width) + " height=" + std::to_string(height));
        answers.add("progress", "run");
        readMessages();
        EXPECT_TRUE(view->exportOpenGL());
        TPNGImage picture(TWideString(name.c_str()));
        EXPECT_TRUE(picture.loadFromFile(TWideString((dir / name).string().c_str())));
        TSeen seen;
        std::set<int> colours;
        const int bytes = picture.bytesPerPixel();
        for (int i = 0; i < picture.width * picture.height; ++i) {
            const unsigned char* p = &picture.pixels.data[i * bytes];
            seen.edges |= p[1] > 2 * p[0] + 40 && p[1] > 2 * p[2] + 40;
            colours.insert((p[0] << 16) | (p[1] << 8) | p[2]);
        }
        seen.colours = static_cast<int>(colours.size());
        return seen;
    }

    int exports = 0;
};

// The dialog's "Edges" and "Anti-alias" choices make the picture, whatever
// the editor itself shows: its library settings are each time the opposite.
TEST_F(ViewPictureLinesTest, ThePictureHasTheEdgesAndAntiAliasingOfTheDialog)
{
    constexpr int faceBackgroundAndLine = 3;
    const struct {
        const char* fields;
        int width, height;
        bool edges;
        bool blended;
    } cases[] = {
        {"renEdges=None aaKind=None", 320, 240, false, false},
        {"renEdges=\"Always visible\" aaKind=None", 320, 240, true, false},
        {"renEdges=\"Always visible\" aaKind=\"Edges only\"", 320, 240, true, true},
        {"renEdges=None aaKind=MSAA", 320, 240, false, true},
        {"renEdges=\"Always visible\" aaKind=None", 64, 48, true, false},
        {"renEdges=\"Nearby only\" aaKind=None", 64, 48, false, false},
        {"renEdges=\"Nearby only\" aaKind=None", 1024, 768, true, false},
        {"renEdges=None aaKind=None", 1024, 768, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fields) + " " + std::to_string(c.width));
        manager.drawEdges = c.edges ? 0 : 1;
        manager.aaKind = c.blended ? TOpenGLExportDlgRecord::aaNone : TOpenGLExportDlgRecord::aaMsaa;
        // As a change of the settings announces itself to the views.
        manager.changeCount++;
        frame();
        const TSeen seen = exported(c.fields, c.width, c.height);
        EXPECT_EQ(seen.edges, c.edges);
        EXPECT_EQ(seen.colours > faceBackgroundAndLine, c.blended) << seen.colours << " colours";
        // The view draws with its own settings again.
        frame();
        EXPECT_EQ(view->renderHelper->edgesOn, manager.drawEdges == 1);
        EXPECT_EQ(view->renderHelper->multisampling, manager.aaKind == TOpenGLExportDlgRecord::aaMsaa);
    }
    EXPECT_EQ(answers.failures, 0);
}

TEST_F(ViewExportsTest, AFailedWriteKeepsTheOldFileAndReportsFailure)
{
    struct Case {
        const char* name;
        bool (TEditView::*run)();
        TExportOptions& options;
        const char* taken;
    } cases[] = {{"image", &TEditView::exportOpenGL, edits.openGLExportOptions, "taken.png"},
                 {"Collada", &TEditView::exportCollada, edits.colladaExportOptions, "taken.dae"},
                 {"glTF", &TEditView::exportGlTf, edits.glTfExportOptions, "taken.gltf"}};
    // A file stands where the folder of the export would be made.
    std::ofstream(dir / "a-file") << "in the way";
    const std::string folderInTheWay = (dir / "a-file").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder cannot be replaced by a file.
        std::filesystem::create_directory(dir / c.taken);
        acceptWith(c.options, c.taken);
        answers.add("confirm", "yes");
        readMessages(2);
        answers.asked.clear();
        EXPECT_FALSE(((*view).*c.run)());
        EXPECT_TRUE(std::filesystem::is_directory(dir / c.taken));
        const std::string writeError = "Could not create or write \"" + (dir / c.taken).string() + "\"";
        EXPECT_EQ(messagesShown(), (std::vector<std::string>{writeError, "Export failed."}));
        // Nothing written before the failure stays (the glTF file's buffer).
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir / c.taken).replace_extension(".bin")));
        // Nor can a file be made where its folder cannot.
        acceptWith(c.options, "a-file/file");
        readMessages(2);
        answers.asked.clear();
        EXPECT_FALSE(((*view).*c.run)());
        const std::string folderError = "Could not create folder (or one of its parents) \"" + folderInTheWay + "\"";
        EXPECT_EQ(messagesShown(), (std::vector<std::string>{folderError, "Export failed."}));
        // No base name at all is refused by the dialog, which the user then closes.
        c.options.baseName = TWideString();
        opening(c.options);
        answers.add("dialog", "accept");
        answers.add("message", "ok");
        answers.add("dialog", "discard");
        EXPECT_FALSE(((*view).*c.run)());
        EXPECT_FALSE(edits.exportRunning);
    }
    EXPECT_EQ(answers.failures, 0);
}

// Without a GL context to draw in, the picture export says so, and neither
// asks about nor touches the picture already there.
TEST_F(ViewExportsTest, APictureThatCannotBeDrawnFailsWithTheOpenGLMessage)
{
    std::ofstream(dir / "old.png") << "an older picture";
    env.contextLost = true;
    acceptWith(edits.openGLExportOptions, "old.png");
    readMessages(2);
    answers.asked.clear();
    EXPECT_FALSE(view->exportOpenGL());
    env.contextLost = false;
    EXPECT_EQ(messagesShown(),
              (std::vector<std::string>{
                  "Export failed, could not initialize OpenGL dependencies, see log for more info.", "Export failed."}));
    for (const TAskedDialog& asked : answers.asked) EXPECT_NE(asked.kind, "confirm") << asked.text;
    EXPECT_EQ(vornik::test::readBytes(dir / "old.png"), "an older picture");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(answers.failures, 0);
}

// A glTF file set as read back: the document and its ".bin" buffer.
struct TGlTfFiles {
    JsonValue root;
    std::string bin;

    // The elements of an accessor, as the buffer holds them.
    template <class T>
    std::vector<T> read(int accessor) const
    {
        const JsonValue& a = root["accessors"][static_cast<size_t>(accessor)];
        const JsonValue& view = root["bufferViews"][static_cast<size_t>(a["bufferView"].integer())];
        const std::map<std::string, size_t> components = {{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}};
        std::vector<T> out(static_cast<size_t>(a["count"].integer()) * components.at(a["type"].text));
        const size_t at = static_cast<size_t>(view["byteOffset"].integer() + a["byteOffset"].integer());
        if (at + out.size() * sizeof(T) <= bin.size()) std::memcpy(out.data(), bin.data() + at, out.size() * sizeof(T));
        return out;
    }
    const JsonValue& node(const std::string& name) const
    {
        for (const JsonValue& n : root["nodes"].items) {
            if (n["name"].text == name) return n;
        }
        static const JsonValue none;
        return none;
    }
};

void readGlTf(const std::filesystem::path& file, TGlTfFiles& out)
{
    ASSERT_TRUE(JsonReader::parse(vornik::test::readBytes(file), out.root)) << vornik::test::readBytes(file);
    const std::filesystem::path bin = file.parent_path() / out.root["buffers"][0]["uri"].text;
    out.bin = vornik::test::readBytes(bin);
    ASSERT_EQ(static_cast<int>(out.bin.size()), out.root["buffers"][0]["byteLength"].integer());
}

// Two red bricks, one blue brick and a sub-model with an inherited brick
// placed twice in red: each reference is a node, the brick one mesh per
// colour, its two colours sharing the same vertex data.
class ViewGlTfExportsTest : public ViewExportsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        DrawnEditViewFixture::SetUp();
        useShippedGlTfTemplates();
        ASSERT_NO_FATAL_FAILURE(openView(
            shownWidth, shownHeight,
            {"0 FILE main.ldr", "0 Main", "1 0x2FF0000 -60 0 0 1 0 0 0 1 0 0 0 1 brick.dat",
             "1 0x20000FF 60 0 0 1 0 0 0 1 0 0 0 1 brick.dat", "1 0x2FF0000 0 -30 0 1 0 0 0 1 0 0 0 1 brick.dat",
             "1 0x2FF0000 0 0 100 1 0 0 0 1 0 0 0 1 sub.ldr", "1 0x2FF0000 0 0 200 1 0 0 0 1 0 0 0 1 sub.ldr",
             "0 FILE sub.ldr", "0 Sub", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 brick.dat", "0 FILE brick.dat", "0 Brick",
             "0 Name: brick.dat", "0 !LDRAW_ORG Part", "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10"}));
    }
};

TEST_F(ViewGlTfExportsTest, EachReferenceIsANodeAndEachPartColourOneMesh)
{
    edits.glTfExportOptions.doSeams = false;
    acceptWith(edits.glTfExportOptions, "scene.gltf");
    readMessages();
    ASSERT_TRUE(view->exportGlTf());
    TGlTfFiles gltf;
    ASSERT_NO_FATAL_FAILURE(readGlTf(dir / "scene.gltf", gltf));
    const JsonValue& root = gltf.root;
    EXPECT_EQ(root["asset"]["version"].text, "2.0");
    EXPECT_FALSE(root.has("animations"));
    // Root, the turning and scaling node, then every reference in the walk's
    // order, each sub-model reference with its own subtree.
    std::vector<std::string> names;
    for (const JsonValue& node : root["nodes"].items) names.push_back(node["name"].text);
    // The view's camera and light hang under the root.
    EXPECT_EQ(names, (std::vector<std::string>{"model.mpd", "Model", "node-2", "node-3", "node-4", "node-5", "node-6",
                                               "node-7", "node-8", "Cameras", "node-10", "Lights", "node-12"}));
    EXPECT_EQ(gltf.node("node-10")["camera"].integer(), 0);
    EXPECT_EQ(gltf.node("node-12")["extensions"]["KHR_lights_punctual"]["light"].integer(), 0);
    ASSERT_EQ(root["cameras"].items.size(), 1u);
    EXPECT_EQ(root["extensions"]["KHR_lights_punctual"]["lights"].items.size(), 1u);
    EXPECT_EQ(root["scenes"][0]["nodes"][0].integer(), 0);
    const JsonValue& model = gltf.node("Model");
    const double scale = TTemplateExportDlgRecord::defaultScale;
    EXPECT_NEAR(model["matrix"][0].number, scale, 1e-9);
    EXPECT_NEAR(model["matrix"][5].number, -scale, 1e-9);
    EXPECT_NEAR(model["matrix"][10].number, -scale, 1e-9);
    std::vector<int> modelChildren;
    for (const JsonValue& child : model["children"].items) modelChildren.push_back(child.integer());
    EXPECT_EQ(modelChildren, (std::vector<int>{2, 3, 4, 5, 7}));
    EXPECT_EQ(gltf.node("node-5")["children"][0].integer(), 6);
    EXPECT_EQ(gltf.node("node-7")["children"][0].integer(), 8);
    EXPECT_FALSE(gltf.node("node-5").has("mesh"));
    // Placed as the lines place them, no seam asked for.
    EXPECT_DOUBLE_EQ(gltf.node("node-2")["matrix"][12].number, -60);
    EXPECT_DOUBLE_EQ(gltf.node("node-7")["matrix"][14].number, 200);

    ASSERT_EQ(root["meshes"].items.size(), 2u);
    const int red = gltf.node("node-2")["mesh"].integer();
    const int blue = gltf.node("node-3")["mesh"].integer();
    EXPECT_NE(red, blue);
    for (const char* redNode : {"node-4", "node-6", "node-8"}) EXPECT_EQ(gltf.node(redNode)["mesh"].integer(), red);
    const JsonValue& redPrimitive = root["meshes"][static_cast<size_t>(red)]["primitives"][0];
    const JsonValue& bluePrimitive = root["meshes"][static_cast<size_t>(blue)]["primitives"][0];
    EXPECT_EQ(redPrimitive["attributes"]["POSITION"].integer(), bluePrimitive["attributes"]["POSITION"].integer());
    EXPECT_EQ(redPrimitive["indices"].integer(), bluePrimitive["indices"].integer());
    EXPECT_NE(redPrimitive["material"].integer(), bluePrimitive["material"].integer());
    EXPECT_EQ(root["meshes"][static_cast<size_t>(red)]["name"].text.rfind("brick.dat-", 0), 0u);

    // The quad as two triangles over its four corners, with a unit normal each.
    const std::vector<uint32_t> indices = gltf.read<uint32_t>(redPrimitive["indices"].integer());
    EXPECT_EQ(indices, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
    const std::vector<float> positions = gltf.read<float>(redPrimitive["attributes"]["POSITION"].integer());
    const std::vector<float> normals = gltf.read<float>(redPrimitive["attributes"]["NORMAL"].integer());
    ASSERT_EQ(positions.size(), 12u);
    ASSERT_EQ(normals.size(), positions.size());
    for (size_t v = 0; v < normals.size(); v += 3)
        EXPECT_NEAR(normals[v] * normals[v] + normals[v + 1] * normals[v + 1] + normals[v + 2] * normals[v + 2], 1.0,
                    1e-5);
    const JsonValue& bounds = root["accessors"][static_cast<size_t>(redPrimitive["attributes"]["POSITION"].integer())];
    EXPECT_DOUBLE_EQ(bounds["min"][0].number, -20);
    EXPECT_DOUBLE_EQ(bounds["max"][1].number, 0);
    EXPECT_DOUBLE_EQ(bounds["min"][1].number, -24);

    // The buffer is the views one after the other, nothing else.
    int viewBytes = 0;
    for (const JsonValue& view : root["bufferViews"].items) {
        EXPECT_EQ(view["byteOffset"].integer(), viewBytes);
        viewBytes += view["byteLength"].integer();
    }
    EXPECT_EQ(viewBytes, static_cast<int>(gltf.bin.size()));
    EXPECT_EQ(answers.failures, 0);
}

// The view's camera and light are written as the options ask: a
// perspective camera with the vertical angle of the viewport's aspect, an
// orthographic one with extents of that aspect, each under "Cameras"; the
// light through the punctual light extension under "Lights"; neither when
// left out.
TEST_F(ViewGlTfExportsTest, CamerasAndLightsAreWrittenAsTheOptionsAsk)
{
    const struct {
        bool perspective;
        bool cameras;
        bool lights;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, true}, {true, false, false}};
    TGlTfExportOptions& options = edits.glTfExportOptions;
    options.viewportWidth = 1920;
    options.viewportHeight = 1080;
    const double aspect = 1920.0 / 1080.0;
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.perspective ? "perspective" : "orthographic") + (c.cameras ? " cameras" : "") +
                     (c.lights ? " lights" : ""));
        const std::string name = "objects" + std::to_string(run++) + ".gltf";
        view->setPerspective(c.perspective);
        options.inclCams = c.cameras;
        options.inclLights = c.lights;
        acceptWith(options, name.c_str());
        readMessages();
        ASSERT_TRUE(view->exportGlTf());
        TGlTfFiles gltf;
        ASSERT_NO_FATAL_FAILURE(readGlTf(dir / name, gltf));
        const JsonValue& root = gltf.root;
        EXPECT_EQ(root.has("cameras"), c.cameras);
        EXPECT_EQ(gltf.node("Cameras").kind == JsonValue::Object, c.cameras);
        EXPECT_EQ(root.has("extensions"), c.lights);
        EXPECT_EQ(root.has("extensionsUsed"), c.lights);
        EXPECT_EQ(gltf.node("Lights").kind == JsonValue::Object, c.lights);
        if (c.cameras) {
            const JsonValue& camera = root["cameras"][0];
            if (c.perspective) {
                EXPECT_EQ(camera["type"].text, "perspective");
                EXPECT_NEAR(camera["perspective"]["aspectRatio"].number, 1.778, 1e-9);
                TCameraDef shown;
                view->storeCamera(shown);
                EXPECT_NEAR(camera["perspective"]["yfov"].number,
                            std::atan(std::tan(shown.horFOV * M_PI / 180.0) / aspect), 1e-12);
            } else {
                EXPECT_EQ(camera["type"].text, "orthographic");
                const JsonValue& ortho = camera["orthographic"];
                EXPECT_GT(ortho["ymag"].number, 0);
                EXPECT_NEAR(ortho["xmag"].number / ortho["ymag"].number, aspect, 0.01);
            }
            const int cameraNode = gltf.node("Cameras")["children"][0].integer();
            EXPECT_EQ(root["nodes"][static_cast<size_t>(cameraNode)]["camera"].integer(), 0);
        }
        if (c.lights) {
            const JsonValue& light = root["extensions"]["KHR_lights_punctual"]["lights"][0];
            EXPECT_EQ(light["type"].text, "directional");
            EXPECT_EQ(root["extensionsUsed"][0].text, "KHR_lights_punctual");
        }
    }
    view->setPerspective(true);
    options.inclCams = options.inclLights = true;
    EXPECT_EQ(answers.failures, 0);
}

// A template set that lacks a file the export needs fails the export
// before anything is written, and says which file it missed.
TEST_F(ViewGlTfExportsTest, AMissingTemplateFailsTheExportBeforeAnyFile)
{
    const TempDir templates;
    std::filesystem::copy(VORNIK_SOURCE_DIR "/resources/glTF/default", templates / "partial");
    std::filesystem::remove(templates / "partial" / "light_spot.js");
    environment.userFolders[ufGlTF] = TWideString(templates.path().string() + "/", true);
    TGlTfExportOptions& options = edits.glTfExportOptions;
    options.templateName = TWideString("partial");
    const struct {
        bool lights;
        bool exported;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lights);
        options.inclLights = c.lights;
        acceptWith(options, c.lights ? "lit.gltf" : "unlit.gltf");
        readMessages(c.exported ? 1 : 2);
        answers.asked.clear();
        EXPECT_EQ(view->exportGlTf(), c.exported);
        EXPECT_EQ(std::filesystem::exists(dir / (c.lights ? "lit.gltf" : "unlit.gltf")), c.exported);
        if (!c.exported) {
            const std::string missing = (templates / "partial" / "light_spot.js").string();
            EXPECT_EQ(messagesShown(), (std::vector<std::string>{"Could not open or read from file \"" + missing +
                                                                     "\".",
                                                                 "Export failed."}));
            EXPECT_FALSE(std::filesystem::exists(dir / "lit.bin"));
        }
    }
    options.templateName = TWideString("default");
    options.inclLights = true;
    EXPECT_EQ(answers.failures, 0);
}

// A part with a printed face: one triangle under a texture's projection, one
// beside it in the same colour, the image embedded in the model.
class ViewTexturedGlTfExportsTest : public ViewExportsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        DrawnEditViewFixture::SetUp();
        useShippedGlTfTemplates();
        ASSERT_NO_FATAL_FAILURE(openView(
            shownWidth, shownHeight,
            {"0 FILE main.ldr", "0 Main", "1 0x2FF0000 0 0 0 1 0 0 0 1 0 0 0 1 print.dat", "0 FILE print.dat",
             "0 Print", "0 Name: print.dat", "0 !LDRAW_ORG Part",
             "0 !TEXMAP START PLANAR 0 0 0 10 0 0 0 10 0 tex.png", "0 !: 3 16 0 0 0 10 0 0 0 10 0",
             "0 !TEXMAP FALLBACK", "0 !TEXMAP END", "3 16 0 0 5 10 0 5 0 10 5", "0 !DATA tex.png",
             "0 !: iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="}));
    }
};

TEST_F(ViewTexturedGlTfExportsTest, APrintedFaceHasItsOwnMaterialImageAndTextureCoordinates)
{
    acceptWith(edits.glTfExportOptions, "print.gltf");
    readMessages(2);
    answers.asked.clear();
    ASSERT_TRUE(view->exportGlTf());
    EXPECT_EQ(messagesShown(), (std::vector<std::string>{
                                   "The export contains textures, they will need postprocessing.\nThis is needed "
                                   "because glTF's doesn't support blending a background color with the texture.",
                                   "Export has completed successfully."}));
    TGlTfFiles gltf;
    ASSERT_NO_FATAL_FAILURE(readGlTf(dir / "print.gltf", gltf));
    const JsonValue& root = gltf.root;
    ASSERT_EQ(root["images"].items.size(), 1u);
    EXPECT_EQ(root["images"][0]["uri"].text, "print-texImg0.png");
    EXPECT_EQ(vornik::test::readBytes(dir / "print-texImg0.png").substr(1, 3), "PNG");
    ASSERT_EQ(root["textures"].items.size(), 1u);
    EXPECT_EQ(root["textures"][0]["sampler"].integer(), 0);
    EXPECT_EQ(root["textures"][0]["source"].integer(), 0);
    ASSERT_EQ(root["samplers"].items.size(), 1u);
    // The projection's border clamp is none of glTF's modes: the edge's is written.
    EXPECT_EQ(root["samplers"][0]["wrapS"].integer(), 33071);

    // The same colour with and without the texture: two materials, the
    // printed one named after its texture.
    ASSERT_EQ(root["meshes"].items.size(), 1u);
    const JsonValue& primitives = root["meshes"][0]["primitives"];
    ASSERT_EQ(primitives.items.size(), 2u);
    int printed = 0;
    for (const JsonValue& primitive : primitives.items) {
        const JsonValue& material = root["materials"][static_cast<size_t>(primitive["material"].integer())];
        const bool textured = primitive["attributes"].has("TEXCOORD_0");
        EXPECT_EQ(material["pbrMetallicRoughness"].has("baseColorTexture"), textured);
        EXPECT_EQ(material["name"].text.find(" (tex0)") != std::string::npos, textured);
        printed += textured;
        if (!textured) continue;
        // Texture coordinates for every vertex, as many as the positions.
        const int coordinates = primitive["attributes"]["TEXCOORD_0"].integer();
        const int positions = primitive["attributes"]["POSITION"].integer();
        EXPECT_EQ(root["accessors"][static_cast<size_t>(coordinates)]["count"].integer(),
                  root["accessors"][static_cast<size_t>(positions)]["count"].integer());
    }
    EXPECT_EQ(printed, 1);
    EXPECT_NE(primitives[0]["material"].integer(), primitives[1]["material"].integer());
    if (vornik::test::glTfValidatorInstalled()) {
        const vornik::test::TGlTfVerdict verdict = vornik::test::glTfVerdict(dir / "print.gltf");
        EXPECT_TRUE(verdict.clean()) << verdict.output;
    }
    EXPECT_EQ(answers.failures, 0);
}

// With seams on, each brick shrinks about its centre by the seam width along
// every axis longer than it: the node's matrix carries the shrinking first.
TEST_F(ViewGlTfExportsTest, ASeamShrinksThePartAboutItsCentre)
{
    edits.glTfExportOptions.doSeams = true;
    edits.glTfExportOptions.seamSize = 0.4;
    acceptWith(edits.glTfExportOptions, "seams.gltf");
    readMessages();
    ASSERT_TRUE(view->exportGlTf());
    TGlTfFiles gltf;
    ASSERT_NO_FATAL_FAILURE(readGlTf(dir / "seams.gltf", gltf));
    const JsonValue& matrix = gltf.node("node-2")["matrix"];
    // x spans 40, y 24, z 20 around the centre (0, -12, 0).
    EXPECT_NEAR(matrix[0].number, 39.6 / 40, 1e-7);
    EXPECT_NEAR(matrix[5].number, 23.6 / 24, 1e-7);
    EXPECT_NEAR(matrix[10].number, 19.6 / 20, 1e-7);
    EXPECT_NEAR(matrix[12].number, -60, 1e-7);
    EXPECT_NEAR(matrix[13].number, -12 * (1 - 23.6 / 24), 1e-6);
    edits.glTfExportOptions.doSeams = false;
}

// How often the text holds the part.
size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(ViewExportsTest, ColladaPlacesOneGeometryInEachColourOfTheModel)
{
    acceptWith(edits.colladaExportOptions, "view.dae");
    readMessages();
    ASSERT_TRUE(view->exportCollada());
    const std::string text = vornik::test::readBytes(dir / "view.dae");
    // The brick's faces take the colour they are placed in: one geometry,
    // bound in a library node per colour, placed where the model has it.
    EXPECT_EQ(occurrences(text, "<geometry "), 1u);
    EXPECT_EQ(occurrences(text, "<triangles material=\"ldrawMat-16\" count=\"2\">"), 1u);
    EXPECT_EQ(occurrences(text, "<node id=\"brick.dat-50266112\" type=\"NODE\">"), 1u);
    EXPECT_EQ(occurrences(text, "<node id=\"brick.dat-33554687\" type=\"NODE\">"), 1u);
    EXPECT_EQ(occurrences(text, "<instance_node url=\"#brick.dat-"), 2u);
    EXPECT_EQ(occurrences(text, "<matrix sid=\"posOri\">1 0 0 -60 0 1 0 0 0 0 1 0 0 0 0 1</matrix>"), 1u);
    EXPECT_EQ(occurrences(text, "<matrix sid=\"posOri\">1 0 0 60 0 1 0 0 0 0 1 0 0 0 0 1</matrix>"), 1u);
}

// What the session hides is left out of every export: the picture shows the
// blue brick only, and the Collada document places it alone.
TEST_F(ViewExportsTest, AHiddenPartIsLeftOutOfThePictureAndTheScene)
{
    TGrowArray<TLDLine*> hidden;
    hidden.add(main->getLine(2));
    session->addHiddenLines(hidden);

    TOpenGLExportOptions& image = edits.openGLExportOptions;
    image.width = 160;
    image.height = 120;
    acceptWith(image, "hidden.png");
    readMessages();
    ASSERT_TRUE(view->exportOpenGL());
    TPNGImage picture(TWideString("hidden.png"));
    ASSERT_TRUE(picture.loadFromFile(TWideString((dir / "hidden.png").string().c_str())));
    int redPixels = 0, bluePixels = 0;
    const int bytes = picture.bytesPerPixel();
    for (int i = 0; i < picture.width * picture.height; ++i) {
        const unsigned char* p = &picture.pixels.data[i * bytes];
        redPixels += p[0] > 2 * p[2] + 40 && p[0] > 2 * p[1] + 40;
        bluePixels += p[2] > 2 * p[0] + 40 && p[2] > p[1] + 20;
    }
    EXPECT_EQ(redPixels, 0);
    EXPECT_GT(bluePixels, 0);

    acceptWith(edits.colladaExportOptions, "hidden.dae");
    readMessages();
    ASSERT_TRUE(view->exportCollada());
    const std::string text = vornik::test::readBytes(dir / "hidden.dae");
    EXPECT_EQ(occurrences(text, "<instance_node url=\"#brick.dat-33554687\"/>"), 1u);
    EXPECT_EQ(occurrences(text, "brick.dat-50266112"), 0u);
    EXPECT_EQ(occurrences(text, "ldrawMat-50266112"), 0u);
    // The view still passes the hidden brick by when it picks.
    frame();
    ASSERT_NE(view->renderHelper, nullptr);
    EXPECT_EQ(main->getLine(2)->hiddenMark(), view->renderHelper->hiddenMark);
    EXPECT_EQ(answers.failures, 0);
}

// The red brick counts as shown in each of the ways the user meets it: drawn
// in the view, hot under the pointer, in the picture and in the scene.
class HiddenPartsTest : public ViewExportsTest {
protected:
    struct TSeen {
        bool drawn;
        bool picked;
        bool inPicture;
        bool inScene;
        bool operator==(const TSeen&) const = default;
    };
    static std::string text(const TSeen& seen)
    {
        return std::string(seen.drawn ? "drawn" : "-") + (seen.picked ? " picked" : " -") +
               (seen.inPicture ? " in picture" : " -") + (seen.inScene ? " in scene" : " -");
    }
    // Runs a session command as its key does: only when enabled.
    bool run(int command)
    {
        edits.curSession = session;
        TEditSesAction action(command);
        return action.isEnabled() && action.execute(1);
    }
    void selectRed() { select(redLine, false); }
    // Measured with nothing selected, so that no widget stands over the brick.
    TSeen redSeen()
    {
        session->selection.clearSel(scrCleared);
        TSeen seen{};
        frame();
        for (int y = 0; y < viewHeight; ++y) {
            for (int x = 0; x < viewWidth; ++x) seen.drawn |= isRed(gl->pixel(x, y));
        }
        TInputState input;
        input.kind = ptrMotion;
        EXPECT_TRUE(view->viewTransform.projectToWindow(input.x, input.y, true, TVec3d(-60.0, -12.0, 0.0)));
        view->updateHot(input);
        seen.picked = view->hotLinePath.count > 0 && view->hotLinePath[0] == main->getLine(redLine);

        TOpenGLExportOptions& image = edits.openGLExportOptions;
        image.width = 160;
        image.height = 120;
        const std::string name = "seen" + std::to_string(++exports);
        acceptWith(image, (name + ".png").c_str());
        readMessages();
        EXPECT_TRUE(view->exportOpenGL());
        TPNGImage picture(TWideString((name + ".png").c_str()));
        EXPECT_TRUE(picture.loadFromFile(TWideString((dir / (name + ".png")).string().c_str())));
        const int bytes = picture.bytesPerPixel();
        for (int i = 0; i < picture.width * picture.height; ++i) {
            const unsigned char* p = &picture.pixels.data[i * bytes];
            seen.inPicture |= isRed({p[0], p[1], p[2]});
        }
        acceptWith(edits.colladaExportOptions, (name + ".dae").c_str());
        readMessages();
        EXPECT_TRUE(view->exportCollada());
        seen.inScene = occurrences(vornik::test::readBytes(dir / (name + ".dae")), "brick.dat-50266112") > 0;
        return seen;
    }
    static bool isRed(const vornik::test::TRgb& c) { return c.r > 2 * c.b + 40 && c.r > 2 * c.g + 40; }

    static constexpr int redLine = 2;
    int exports = 0;
};

// A part hidden with "Hide selection", excluded from nesting, or both, is
// neither drawn, nor picked, nor exported, and comes back only once every
// command that took it out has let it go.
TEST_F(HiddenPartsTest, AHiddenPartComesBackOnlyWhenEverythingThatHidItLetsItGo)
{
    const TSeen shown{true, true, true, true};
    const TSeen gone{false, false, false, false};
    struct TStep {
        const char* what;
        std::function<bool()> run;
        bool redShown;
    };
    const auto hide = [this] { selectRed(); return run(scHideSel); };
    const auto exclude = [this] {
        TGrowArray<TLDLine*> lines;
        lines.add(main->getLine(redLine));
        session->addHiddenLines(lines);
        // As the exclusion commands announce their change.
        TSessionEvent changed(hubChannelNestingExclusions, session);
        hub.post(&changed);
        return true;
    };
    const auto undoHide = [this] { return run(scHideUndo); };
    const auto showAll = [this] { return run(scHideUndoAll); };
    const auto clearExclusions = [this] { return run(scNestExclClr); };
    // With another part selected the selection stays as it is.
    const auto undoHideWithOtherSelected = [this] {
        select(redLine + 1, false);
        return run(scHideUndo);
    };
    struct TCase {
        const char* what;
        std::vector<TStep> steps;
    } cases[] = {
        {"hidden, then the hide undone",
         {{"hide", hide, false}, {"undo the hide", undoHide, true}}},
        {"hidden, then the hide undone with the other brick selected",
         {{"hide", hide, false}, {"undo the hide", undoHideWithOtherSelected, true}}},
        {"hidden, then everything shown", {{"hide", hide, false}, {"show all", showAll, true}}},
        {"excluded, then the exclusions cleared", {{"exclude", exclude, false}, {"clear", clearExclusions, true}}},
        {"hidden and excluded",
         {{"exclude", exclude, false},
          {"hide", hide, false},
          {"undo the hide", undoHide, false},
          {"hide again", hide, false},
          {"clear the exclusions", clearExclusions, false},
          {"undo the hide", undoHide, true}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(text(redSeen()), text(shown));
        for (const TStep& step : c.steps) {
            SCOPED_TRACE(step.what);
            ASSERT_TRUE(step.run());
            EXPECT_EQ(text(redSeen()), text(step.redShown ? shown : gone));
        }
    }
    EXPECT_EQ(answers.failures, 0);
}

TEST_F(ViewExportsTest, ExportFrameAnswersAreReadOrRefused)
{
    struct Case {
        bool ok;
        const char* answer;
        bool stored;
        const char* frame;
    } cases[] = {{true, "16:9", true, "16:9"},  {true, "1.85", true, "1.85"}, {true, "1920x0", false, "1.85"},
                 {true, "wide", false, "1.85"}, {false, "", false, "1.85"},   {true, "800x600", true, "800x600"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ok ? "ok " : "cancel ") + c.answer);
        const std::string before = view->exportFrame.toText();
        env.answers.push_back({c.ok, c.answer});
        EXPECT_EQ(view->editExportFrame(), c.stored);
        EXPECT_EQ(view->exportFrame.toText(), c.frame);
        ASSERT_FALSE(env.asked.empty());
        EXPECT_EQ(env.asked.back().first, "Export frame size / aspect ratio");
        EXPECT_EQ(env.asked.back().second, before);
    }
}

// The default destination of the scene formats is a folder named after the
// document, which the first export makes.
TEST_F(ViewExportsTest, AMissingDestinationFolderIsMade)
{
    const struct {
        const char* name;
        bool (TEditView::*run)();
        TExportOptions& options;
    } cases[] = {{"image", &TEditView::exportOpenGL, edits.openGLExportOptions},
                 {"POV-Ray", &TEditView::exportPovRay, edits.povExportOptions},
                 {"Collada", &TEditView::exportCollada, edits.colladaExportOptions},
                 {"glTF", &TEditView::exportGlTf, edits.glTfExportOptions}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        acceptWith(c.options, "view");
        readMessages();
        c.options.dstDir = TWideString((dir / "made" / c.name).string() + "/", true);
        EXPECT_TRUE(((*view).*c.run)());
        EXPECT_TRUE(std::filesystem::exists(dir / "made" / c.name / (std::string("view") + c.options.fileExtension())));
    }
    EXPECT_EQ(answers.failures, 0);
}

TEST_F(ViewExportsTest, ExportCommandsRunOnTheActiveView)
{
    TAction* gltf = commandOnTheView("editWin_viewGlTfExport");
    TAction* povRay = commandOnTheView("editWin_viewPovRayExport");
    ASSERT_NE(gltf, nullptr);
    ASSERT_NE(povRay, nullptr);
    for (TAction* command : {gltf, povRay}) ASSERT_TRUE(command->isEnabled());
    acceptWith(edits.glTfExportOptions, "command.gltf");
    readMessages();
    EXPECT_TRUE(gltf->execute(1));
    EXPECT_TRUE(std::filesystem::exists(dir / "command.gltf"));
    acceptWith(edits.povExportOptions, "command.pov");
    readMessages();
    EXPECT_TRUE(povRay->execute(1));
    EXPECT_TRUE(std::filesystem::exists(dir / "command.pov"));
}

// The POV-Ray scene of the view, rendered by POV-Ray, shows the model as the
// program's own picture of the same view does: their silhouettes agree.
TEST_F(ViewExportsTest, ThePovRaySceneShowsTheSilhouetteOfTheViewsPicture)
{
    if (!vornik::test::povrayInstalled()) {
        if (vornik::test::runningInCI()) FAIL() << "POV-Ray is missing under CI";
        GTEST_SKIP() << "POV-Ray is not installed";
    }
    constexpr int width = 320, height = 240;
    const vornik::test::TRgbColour background{0, 255, 254};
    environment.userFolders[ufPovray] =
        TWideString((std::filesystem::path(VORNIK_SOURCE_DIR) / "resources/povray/").string(), true);
    TOpenGLExportOptions& image = edits.openGLExportOptions;
    image.width = width;
    image.height = height;
    image.bgColor = (background.r << 16) | (background.g << 8) | background.b;
    image.aaKind = TOpenGLExportDlgRecord::aaNone;
    acceptWith(image, "view.png");
    readMessages();
    ASSERT_TRUE(view->exportOpenGL());

    TPovRayExportOptions& scene = edits.povExportOptions;
    scene.doRadiosity = false;
    scene.doFloor = false;
    scene.doSeams = false;
    // The user's include file gives the scene the picture's background.
    std::ofstream(dir / "background.inc") << "background { color rgb <0, 1, 0.996> }\n";
    scene.addInclude(TWideString("background.inc"), pipBottom);
    acceptWith(scene, "view.pov");
    readMessages();
    ASSERT_TRUE(view->exportPovRay());
    const vornik::test::TPovRender render = vornik::test::povrayRender(dir / "view.pov", dir / "pov.png", width, height);
    ASSERT_TRUE(render.clean()) << render.output;
    EXPECT_GE(vornik::test::pictureOverlap(dir / "view.png", dir / "pov.png", background), 0.95);
    EXPECT_EQ(answers.failures, 0);
}

// However the name of an existing file reached the dialog (typed, kept from
// the last export, picked with the folder picker), the export asks once before it
// replaces the file; declined, the file stays as it was and the export ends
// as cancelled.
TEST_F(ViewExportsTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    const std::string older = "an older file";
    struct Kind {
        const char* command;
        const char* file;
        TExportOptions& options;
        int files;   // what a replacing export leaves: the glTF file and its buffer
    } kinds[] = {{"editWin_viewOpenGLExport", "old.png", edits.openGLExportOptions, 1},
                 {"editWin_viewPovRayExport", "old.pov", edits.povExportOptions, 1},
                 {"editWin_viewColladaExport", "old.dae", edits.colladaExportOptions, 1},
                 {"editWin_viewGlTfExport", "old.gltf", edits.glTfExportOptions, 2}};
    enum Naming { typed, kept, browsed };
    const struct {
        Naming naming;
        const char* answer;
        bool replaced;
    } cases[] = {{typed, "no", false}, {kept, "no", false}, {kept, "cancel", false},
                 {browsed, "no", false}, {kept, "yes", true}, {browsed, "yes", true}};
    for (const Kind& k : kinds) {
        const std::string path = (dir / k.file).string();
        TAction* command = commandOnTheView(k.command);
        ASSERT_NE(command, nullptr);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(k.command) + " naming " + std::to_string(c.naming) + ", " + c.answer);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << older;
            exportTo(k.options, k.file);
            if (c.naming != kept) k.options.dstDir = TWideString((dir / "other/").string(), true);
            opening(k.options);
            if (c.naming == typed) answers.add("dialog", "accept", "dstDir=\"" + dir.path().string() + "\"");
            if (c.naming == kept) answers.add("dialog", "accept");
            if (c.naming == browsed) {
                answers.add("dialog", "accept", "browseDstDir=press");
                answers.add("folder", "ok", dir.path().string() + "/");
            }
            answers.add("progress", "run");
            answers.add("confirm", c.answer);
            readMessages();
            answers.asked.clear();
            // As the program runs a command: only once it is found enabled.
            ASSERT_TRUE(command->isEnabled());
            EXPECT_TRUE(command->execute(1));
            EXPECT_EQ(vornik::test::readBytes(dir / k.file) != older, c.replaced);
            EXPECT_EQ(messagesShown(), std::vector<std::string>{c.replaced ? "Export has completed successfully."
                                                                           : "Export was cancelled."});
            int questions = 0;
            for (const TAskedDialog& asked : answers.asked) {
                if (asked.kind != "confirm") continue;
                questions++;
                EXPECT_EQ(asked.title, "Confirm");
                EXPECT_EQ(asked.text, "File \"" + path + "\" exists, overwrite?");
            }
            EXPECT_EQ(questions, 1);
            EXPECT_TRUE(answers.queue.empty());
            // Nothing but the export's files is left in the folder, no
            // temporary file; a declined export leaves the old file alone.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                                    std::filesystem::directory_iterator()),
                      c.replaced ? k.files : 1);
            for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
                std::filesystem::remove(entry.path());
        }
    }
    EXPECT_EQ(answers.failures, 0);
}

// A model placing a hose part: its skin bends a tube 10 units high along
// the 100 units down from the reference, while the block its last save
// wrote still holds a triangle far off.
class ViewPathExportsTest : public ViewExportsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        DrawnEditViewFixture::SetUp();
        useShippedGlTfTemplates();
        ASSERT_NO_FATAL_FAILURE(openView(
            shownWidth, shownHeight,
            {"0 FILE main.ldr", "0 Main", "1 0x2FF0000 0 0 0 1 0 0 0 1 0 0 0 1 hose.dat", "0 FILE hose.dat",
             "0 Hose", "0 !VORNIK CONTENT [type=path]",
             "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
             "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]",
             "0 !VORNIK PATH_SKIN [donPart=tube.dat] [donPlace=deform] [segSize=10] [segSizeTol=0]", "",
             "0 !VORNIK GENERATED", "3 16 500 0 0 501 0 0 500 1 0", "0 FILE tube.dat", "0 Tube",
             "0 Name: tube.dat", "0 !LDRAW_ORG Part", "4 16 -5 0 -5 5 0 -5 5 10 5 -5 10 5"}));
        TLDSubFile* hose = file->subFiles[1];
        ASSERT_TRUE(hose->prepData());
        hose->setPrepResult(true);
    }
};

TEST_F(ViewPathExportsTest, GlTfHoldsTheHoseAsTheViewShowsIt)
{
    acceptWith(edits.glTfExportOptions, "hose.gltf");
    readMessages();
    ASSERT_TRUE(view->exportGlTf());
    TGlTfFiles gltf;
    ASSERT_NO_FATAL_FAILURE(readGlTf(dir / "hose.gltf", gltf));
    const JsonValue& root = gltf.root;
    ASSERT_EQ(root["meshes"].items.size(), 1u);
    EXPECT_EQ(root["meshes"][0]["name"].text.rfind("pathMesh-", 0), 0u);
    const JsonValue& primitives = root["meshes"][0]["primitives"];
    ASSERT_EQ(primitives.items.size(), 1u);
    // Ten bent copies of the quad, two triangles each, down the hose.
    EXPECT_EQ(root["accessors"][primitives.items[0]["indices"].integer()]["count"].integer(), 10 * 6);
    const JsonValue& positions = root["accessors"][primitives.items[0]["attributes"]["POSITION"].integer()];
    EXPECT_NEAR(positions["min"][1].number, -100, 1e-4);
    EXPECT_NEAR(positions["max"][1].number, 0, 1e-4);
    EXPECT_NEAR(positions["max"][0].number, 5, 1e-4);
}

}  // namespace
