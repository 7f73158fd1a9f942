// The view's exports: the options dialog of each kind decides whether an
// export runs; the picture is drawn with the view's camera at the options'
// size, the scene files hold the model's faces per colour, and every file
// replaces the old one only when the user agreed and it was written
// completely. Each export runs under its progress dialog and ends with its
// message. The dialogs are the real ones, worked by scripted answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/images/png_image.h"
#include "app/shell/action.h"
#include "app/shell/action_list.h"
#include "app/shell/env_manager.h"
#include "drawn_edit_view_fixture.h"
#include "edit/ld_sub_file_render_helper.h"
#include "support/byte_files.h"
#include "support/json_reader.h"
#include "support/test_data.h"
#include "support/toolkit_app.h"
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
    std::deque<TAnswer> answers;
    std::vector<std::pair<std::string, std::string>> asked;   // title, preset text
};

class ViewExportsTest : public vornik::test::DrawnEditViewFixture {
protected:
    void SetUp() override
    {
        // The export options dialog is built, even when scripted answers work it.
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        DrawnEditViewFixture::SetUp();
        // The bricks of the drawn view in direct colours, which need no colour table.
        std::vector<std::string> model = twoBricks();
        model[2] = "1 0x2FF0000 -60 0 0 1 0 0 0 1 0 0 0 1 brick.dat";
        model[3] = "1 0x20000FF 60 0 0 1 0 0 0 1 0 0 0 1 brick.dat";
        ASSERT_NO_FATAL_FAILURE(openView(shownWidth, shownHeight, model));
        // Straight from the front, so the red brick is left and the blue one right.
        view->setViewAngle(4, false);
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

TEST_F(ViewExportsTest, GlTfHoldsEachColoursFacesWhereTheModelHasThem)
{
    acceptWith(edits.glTfExportOptions, "view.gltf");
    readMessages();
    ASSERT_TRUE(view->exportGlTf());
    JsonValue root;
    ASSERT_TRUE(JsonReader::parse(vornik::test::readBytes(dir / "view.gltf"), root));
    const JsonValue& primitives = root["meshes"][0]["primitives"];
    ASSERT_EQ(primitives.items.size(), 2u);
    // One quad per brick: two triangles each, the red brick at x -80..-40,
    // the blue one at 40..80, in LDraw units under the scaling node.
    double lowest = 0, highest = 0;
    for (const JsonValue& primitive : primitives.items) {
        EXPECT_EQ(root["accessors"][primitive["indices"].integer()]["count"].integer(), 6);
        const JsonValue& positions = root["accessors"][primitive["attributes"]["POSITION"].integer()];
        EXPECT_EQ(positions["count"].integer(), 4);
        EXPECT_DOUBLE_EQ(positions["max"][0].number - positions["min"][0].number, 40.0);
        lowest = std::min(lowest, positions["min"][0].number);
        highest = std::max(highest, positions["max"][0].number);
    }
    EXPECT_DOUBLE_EQ(lowest, -80.0);
    EXPECT_DOUBLE_EQ(highest, 80.0);
    EXPECT_DOUBLE_EQ(root["nodes"][0]["matrix"][0].number, TTemplateExportDlgRecord::defaultScale);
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
    EXPECT_FALSE(povRay->isEnabled());
    ASSERT_TRUE(gltf->isEnabled());
    acceptWith(edits.glTfExportOptions, "command.gltf");
    readMessages();
    EXPECT_TRUE(gltf->execute(1));
    EXPECT_TRUE(std::filesystem::exists(dir / "command.gltf"));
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
    } kinds[] = {{"editWin_viewOpenGLExport", "old.png", edits.openGLExportOptions},
                 {"editWin_viewColladaExport", "old.dae", edits.colladaExportOptions},
                 {"editWin_viewGlTfExport", "old.gltf", edits.glTfExportOptions}};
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
            // Nothing but the file itself is left in the folder, no temporary file.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                                    std::filesystem::directory_iterator()),
                      1);
            std::filesystem::remove(dir / k.file);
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
    JsonValue root;
    ASSERT_TRUE(JsonReader::parse(vornik::test::readBytes(dir / "hose.gltf"), root));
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
