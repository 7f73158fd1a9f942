// The export settings records: their defaults and stored texts, a round
// trip through main.cfg, the check that refuses or corrects what a user typed
// or a hand-edited file holds, and the placeholders of the destination.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_key_list.h"
#include "base/ini_line_group.h"
#include "export/collada_export_options.h"
#include "export/export_macros.h"
#include "export/gltf_export_options.h"
#include "export/opengl_export_options.h"
#include "export/povray_export_options.h"

namespace {

TIniKeyList& keysOf(TIniFile& file, const char* group) { return file.getKeyGroup(TWideString(group))->keys; }

std::string stored(TIniFile& file, const char* group, const char* key)
{
    const TIniKeyList& keys = keysOf(file, group);
    if (keys.keys.indexOf(TWideString(key)) < 0) return "<none>";
    return keys.getValue(TWideString(key), TWideString()).toUTF8();
}

// A settings file holding the group's lines as a user or an older version left them.
void fileWith(TIniFile& file, const std::string& group, const std::string& lines)
{
    TWideStringList text;
    text.setText(TWideString(("[" + group + "]\n" + lines).c_str(), true));
    file.addLines(text);
}

std::string includeList(const TPovRayExportOptions& options)
{
    std::string list;
    for (int i = 0; i < options.inclFiles.count(); i++) {
        list += options.inclFiles[i].toUTF8() + "@" + std::to_string(options.insertPointOf(i)) + " ";
    }
    return list;
}

TEST(ExportOptions, NewRecordsStoreTheirDefaultsByName)
{
    TOpenGLExportOptions view(false);
    TOpenGLExportOptions animation(true);
    TIniFile file;
    view.cfgIO(file, false, TWideString("viewOpenGLExport"));
    animation.cfgIO(file, false, TWideString("aniOpenGLExport"));
    const struct {
        const char* group;
        const char* key;
        const char* text;
    } cases[] = {
        {"viewOpenGLExport", "dstDir", "%fileDir%/"},
        {"viewOpenGLExport", "baseName", "%fileBaseName%"},
        {"viewOpenGLExport", "fps", "<none>"},
        {"viewOpenGLExport", "width", "1920"},
        {"viewOpenGLExport", "height", "1080"},
        {"viewOpenGLExport", "bgColor", "#000000"},
        {"viewOpenGLExport", "transparent", "false"},
        {"viewOpenGLExport", "renEdges", "always"},
        {"viewOpenGLExport", "aaKind", "msaa"},
        {"aniOpenGLExport", "dstDir", "%fileDir%/%fileBaseName%-glExport/"},
        {"aniOpenGLExport", "fps", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.group) + "." + c.key);
        EXPECT_EQ(stored(file, c.group, c.key), c.text);
    }
}

TEST(ExportOptions, EachKindDefaultsToItsOwnFolderAndGathers)
{
    const struct {
        std::function<std::unique_ptr<TExportOptions>()> make;
        const char* dstDir;
        bool cameras;
        bool lights;
    } cases[] = {
        {[] { return std::make_unique<TOpenGLExportOptions>(false); }, "%fileDir%/", true, true},
        {[] { return std::make_unique<TOpenGLExportOptions>(true); }, "%fileDir%/%fileBaseName%-glExport/", true,
         true},
        {[] { return std::make_unique<TPovRayExportOptions>(false); }, "%fileDir%/%fileBaseName%-povExport/", true,
         true},
        {[] { return std::make_unique<TPovRayExportOptions>(true); }, "%fileDir%/%fileBaseName%-povExport/", true,
         true},
        {[] { return std::make_unique<TColladaExportOptions>(); }, "%fileDir%/%fileBaseName%-colladaExport/", false,
         false},
        {[] { return std::make_unique<TGlTfExportOptions>(true); }, "%fileDir%/%fileBaseName%-glTfExport/", true,
         true},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<TExportOptions> options = c.make();
        SCOPED_TRACE(c.dstDir);
        EXPECT_EQ(options->dstDir.toUTF8(), c.dstDir);
        EXPECT_EQ(options->getDefDstDir().toUTF8(), c.dstDir);
        EXPECT_EQ(options->baseName.toUTF8(), "%fileBaseName%");
        EXPECT_EQ(options->includesCameras(), c.cameras);
        EXPECT_EQ(options->includesLights(), c.lights);
    }
    // The view's scene renders with radiosity, an animation's frames with an
    // .ini file that renders them all.
    const TPovRayExportOptions view(false);
    const TPovRayExportOptions animation(true);
    EXPECT_TRUE(view.doRadiosity);
    EXPECT_FALSE(view.doIni);
    EXPECT_FALSE(animation.doRadiosity);
    EXPECT_TRUE(animation.doIni);
    TGlTfExportOptions glTf(false);
    glTf.inclCams = false;
    EXPECT_FALSE(glTf.includesCameras());
}

TEST(ExportOptions, EveryRecordReadsBackWhatItWrote)
{
    TOpenGLExportOptions image(true);
    image.dstDir = TWideString("/tmp/frames/");
    image.baseName = TWideString("shot");
    image.fps = 12;
    image.width = 640;
    image.height = 480;
    image.bgColor = 0x12AB34;
    image.transparent = true;
    image.renEdges = 0;
    image.aaKind = 2;
    TPovRayExportOptions pov(false);
    pov.cfgSubName = TWideString("studio");
    pov.assumedGamma = 2.2;
    pov.seamSize = 0.125;
    pov.aa = 0.1;
    pov.doSky = true;
    pov.doFloor = false;
    pov.texPreFix = TWideString("t_");
    pov.imgWidth = 800;
    pov.addInclude(TWideString("light.inc"), 11);
    pov.addInclude(TWideString("/abs/top.inc"), 0);
    TGlTfExportOptions glTf(false);
    glTf.templateName = TWideString("studio");
    glTf.doSeams = false;
    glTf.seamSize = 0.5;
    glTf.inclLights = false;
    glTf.scale = 0.001;
    TIniFile file;
    image.cfgIO(file, false, TWideString("aniOpenGLExport"));
    pov.cfgIO(file, false, TWideString("viewPovExport"));
    glTf.cfgIO(file, false, TWideString("viewGlTfExportOptions"));
    EXPECT_EQ(stored(file, "aniOpenGLExport", "bgColor"), "#12AB34");
    EXPECT_EQ(stored(file, "aniOpenGLExport", "renEdges"), "false");
    EXPECT_EQ(stored(file, "aniOpenGLExport", "aaKind"), "edges");
    auto* includes = static_cast<TIniLineGroup*>(file.findGroup(TWideString("viewPovExportIncl"), 0));
    ASSERT_NE(includes, nullptr);
    ASSERT_EQ(includes->lines.count(), 2);
    EXPECT_EQ(includes->lines[0].toUTF8(), "light.inc:afterFloor");

    TOpenGLExportOptions imageRead(true);
    TPovRayExportOptions povRead(false);
    TGlTfExportOptions glTfRead(false);
    imageRead.cfgIO(file, true, TWideString("aniOpenGLExport"));
    povRead.cfgIO(file, true, TWideString("viewPovExport"));
    glTfRead.cfgIO(file, true, TWideString("viewGlTfExportOptions"));
    EXPECT_EQ(imageRead.dstDir.toUTF8(), "/tmp/frames/");
    EXPECT_EQ(imageRead.baseName.toUTF8(), "shot");
    EXPECT_EQ(imageRead.fps, 12);
    EXPECT_EQ(imageRead.width, 640);
    EXPECT_EQ(imageRead.height, 480);
    EXPECT_EQ(imageRead.bgColor, 0x12AB34u);
    EXPECT_TRUE(imageRead.transparent);
    EXPECT_EQ(imageRead.renEdges, 0);
    EXPECT_EQ(imageRead.aaKind, 2);
    EXPECT_EQ(povRead.cfgSubName.toUTF8(), "studio");
    EXPECT_DOUBLE_EQ(povRead.assumedGamma, 2.2);
    EXPECT_DOUBLE_EQ(povRead.seamSize, 0.125);
    EXPECT_DOUBLE_EQ(povRead.aa, 0.1);
    EXPECT_TRUE(povRead.doSky);
    EXPECT_FALSE(povRead.doFloor);
    EXPECT_EQ(povRead.texPreFix.toUTF8(), "t_");
    EXPECT_EQ(povRead.imgWidth, 800);
    EXPECT_EQ(includeList(povRead), "light.inc@11 /abs/top.inc@0 ");
    EXPECT_EQ(glTfRead.templateName.toUTF8(), "studio");
    EXPECT_FALSE(glTfRead.doSeams);
    EXPECT_DOUBLE_EQ(glTfRead.seamSize, 0.5);
    EXPECT_FALSE(glTfRead.inclLights);
    EXPECT_TRUE(glTfRead.inclCams);
    EXPECT_DOUBLE_EQ(glTfRead.scale, 0.001);
}

// The template records keep two decimals of the seam width, the POV-Ray
// record all of them; the viewport is the program run's only.
TEST(ExportOptions, StoredNumbersKeepTheirKindsPrecision)
{
    TColladaExportOptions collada;
    collada.seamSize = 0.125;
    TGlTfExportOptions glTf(false);
    glTf.viewportWidth = 800;
    TIniFile file;
    collada.cfgIO(file, false, TWideString("viewColladaExport"));
    glTf.cfgIO(file, false, TWideString("viewGlTfExportOptions"));
    EXPECT_EQ(stored(file, "viewColladaExport", "seamSize"), "0.13");
    EXPECT_EQ(stored(file, "viewGlTfExportOptions", "viewportWidth"), "<none>");
    TColladaExportOptions read;
    read.cfgIO(file, true, TWideString("viewColladaExport"));
    EXPECT_DOUBLE_EQ(read.seamSize, 0.13);
}

TEST(ExportOptions, CheckRefusesOrCorrectsWhatWasTyped)
{
    const struct {
        const char* dstDir;
        const char* baseName;
        bool animation;
        int fps;
        bool accepted;
        const char* message;
        const char* wantDir;
        int wantFps;
    } cases[] = {
        {" C:\\models\\out ", "car", false, 0, true, "", "C:/models/out/", 0},
        {"out/frames", "car", true, 25, true, "", "out/frames/", 25},
        {"   ", "car", false, 0, false, "A destination folder must be given.", "", 0},
        {"", "", false, 0, false, "A destination folder must be given.", "", 0},
        {"/tmp/", "", false, 0, false, "Base name is mandatory.", "/tmp/", 0},
        // Only an empty base name is none.
        {"/tmp/", "  ", false, 0, true, "", "/tmp/", 0},
        // A view has no frame rate, an animation none below 0.
        {"/tmp/", "car", false, 30, true, "", "/tmp/", 0},
        {"/tmp/", "car", true, -5, true, "", "/tmp/", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.dstDir + "\" \"" + c.baseName + "\"");
        TColladaExportOptions collada;
        TGlTfExportOptions glTf(c.animation);
        for (TExportOptions* options : {static_cast<TExportOptions*>(&collada), static_cast<TExportOptions*>(&glTf)}) {
            if (options == &collada && c.animation) continue;
            options->dstDir = TWideString(c.dstDir);
            options->baseName = TWideString(c.baseName);
            options->fps = c.fps;
            TWideString message;
            EXPECT_EQ(options->check(&message), c.accepted);
            EXPECT_EQ(message.toUTF8(), c.message);
            EXPECT_EQ(options->dstDir.toUTF8(), c.wantDir);
            if (c.accepted) EXPECT_EQ(options->fps, c.wantFps);
        }
    }
}

TEST(ExportOptions, OpenGLCheckHoldsThePictureAndAsksAboutBlendedEdges)
{
    const struct {
        int width;
        int height;
        unsigned bgColor;
        bool transparent;
        int renEdges;
        int aaKind;
        int wantWidth;
        int wantHeight;
        unsigned wantColor;
        bool asks;
    } cases[] = {
        {10, 0, 0xFF123456u, false, 2, 1, 64, 64, 0x123456u, false},
        {-3, 20000, 0, false, 2, 1, 64, TOpenGLExportOptions::maxSize, 0, false},
        {640, 480, 0, true, 0, 1, 640, 480, 0, false},
        {640, 480, 0, true, 1, 0, 640, 480, 0, false},
        {640, 480, 0, true, 1, 1, 640, 480, 0, true},
        {640, 480, 0, true, 2, 2, 640, 480, 0, true},
        {640, 480, 0, false, 2, 2, 640, 480, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " edges " +
                     std::to_string(c.renEdges) + " aa " + std::to_string(c.aaKind));
        TOpenGLExportOptions options(false);
        options.width = c.width;
        options.height = c.height;
        options.bgColor = c.bgColor;
        options.transparent = c.transparent;
        options.renEdges = c.renEdges;
        options.aaKind = c.aaKind;
        TWideString message;
        EXPECT_TRUE(options.check(&message));
        EXPECT_EQ(options.width, c.wantWidth);
        EXPECT_EQ(options.height, c.wantHeight);
        EXPECT_EQ(options.bgColor, c.wantColor);
        EXPECT_EQ(message.toUTF8(), c.asks ? "A transparent background combined with AA on edges might look ugly, "
                                             "use it anyway?"
                                           : "");
        // Without anyone to ask, the check asks nothing.
        EXPECT_TRUE(options.check(nullptr));
    }
}

TEST(ExportOptions, SceneChecksHoldTheirOwnFields)
{
    TPovRayExportOptions pov(false);
    pov.cfgSubName = TWideString(" sets\\studio/ ");
    pov.seamSize = -1.0;
    EXPECT_TRUE(pov.check(nullptr));
    EXPECT_EQ(pov.cfgSubName.toUTF8(), "sets/studio");
    EXPECT_DOUBLE_EQ(pov.seamSize, 0.0);
    TGlTfExportOptions glTf(false);
    glTf.seamSize = -0.2;
    glTf.scale = 0.0;
    // The seam width is held even when the destination is refused.
    glTf.dstDir = TWideString();
    EXPECT_FALSE(glTf.check(nullptr));
    EXPECT_DOUBLE_EQ(glTf.seamSize, 0.0);
    EXPECT_DOUBLE_EQ(glTf.scale, TTemplateExportDlgRecord::defaultScale);
}

// What a hand-edited or damaged file holds never reaches an export: an
// unreadable value keeps the one before, a gamma of 0 or less is 1, and an
// include line that names no insertion point is dropped.
TEST(ExportOptions, DamagedStoredTextKeepsWhatItCannotRead)
{
    TIniFile file;
    fileWith(file, "viewOpenGLExport",
             "dstDir=/out/\nwidth=wide\nheight=720\nbgColor=#GGGGGG\nrenEdges=sometimes\naaKind=EDGES\n"
             "transparent=maybe\nfps=30\n");
    fileWith(file, "viewPovExport", "assumedGamma=0\nseamSize=-2\nimgWidth=\ncfgSubName=studio/\n");
    auto* includes = static_cast<TIniLineGroup*>(file.getGroup(TWideString("viewPovExportIncl"), TIniGroup::lineGroup));
    includes->lines.clear();
    for (const char* line : {"a.inc:AfterFloor", "b.inc", "c.inc:nowhere", ":top", "  d.inc : bottom : extra"}) {
        includes->lines.add(TWideString(line));
    }
    TOpenGLExportOptions image(false);
    image.width = 800;
    TPovRayExportOptions pov(false);
    pov.addInclude(TWideString("old.inc"), 3);
    image.cfgIO(file, true, TWideString("viewOpenGLExport"));
    pov.cfgIO(file, true, TWideString("viewPovExport"));
    EXPECT_EQ(image.dstDir.toUTF8(), "/out/");
    EXPECT_EQ(image.width, 800);
    EXPECT_EQ(image.height, 720);
    EXPECT_EQ(image.renEdges, TOpenGLExportDlgRecord::edgesAlways);
    EXPECT_EQ(image.aaKind, TOpenGLExportDlgRecord::aaMsaa);
    EXPECT_FALSE(image.transparent);
    EXPECT_EQ(image.fps, 0);
    EXPECT_DOUBLE_EQ(pov.assumedGamma, 1.0);
    EXPECT_DOUBLE_EQ(pov.seamSize, 0.0);
    EXPECT_EQ(pov.imgWidth, TPovRayExportDlgRecord::defaultImageWidth);
    EXPECT_EQ(pov.cfgSubName.toUTF8(), "studio");
    EXPECT_EQ(includeList(pov), "a.inc@11 d.inc@1 ");
}

// The settings of earlier versions named the exported file in full; they
// keep naming it, and the scale of the scene formats keeps its key.
TEST(ExportOptions, SettingsOfTheSingleFileNameKeepLoading)
{
    TIniFile file;
    fileWith(file, "viewGlTfExportOptions", "fileName=/home/u/out/truck.gltf\nscale=0.5\n");
    fileWith(file, "viewColladaExport", "dstDir=/new/\nfileName=/old/x.dae\n");
    TGlTfExportOptions glTf(false);
    TColladaExportOptions collada;
    glTf.cfgIO(file, true, TWideString("viewGlTfExportOptions"));
    collada.cfgIO(file, true, TWideString("viewColladaExport"));
    EXPECT_EQ(glTf.dstDir.toUTF8(), "/home/u/out/");
    EXPECT_EQ(glTf.baseName.toUTF8(), "truck");
    EXPECT_DOUBLE_EQ(glTf.scale, 0.5);
    EXPECT_EQ(collada.dstDir.toUTF8(), "/new/");
    glTf.cfgIO(file, false, TWideString("viewGlTfExportOptions"));
    EXPECT_EQ(stored(file, "viewGlTfExportOptions", "fileName"), "<none>");
    EXPECT_EQ(stored(file, "viewGlTfExportOptions", "dstDir"), "/home/u/out/");
}

TEST(ExportOptions, DefaultsComeBackWholeAndKeepTheViewport)
{
    TGlTfExportOptions glTf(true);
    glTf.dstDir = TWideString("/x/");
    glTf.fps = 10;
    glTf.templateName = TWideString("studio");
    glTf.inclLights = false;
    glTf.viewportWidth = 800;
    glTf.viewportHeight = 600;
    glTf.setDefaults();
    EXPECT_EQ(glTf.dstDir.toUTF8(), "%fileDir%/%fileBaseName%-glTfExport/");
    EXPECT_EQ(glTf.fps, 0);
    EXPECT_EQ(glTf.templateName.toUTF8(), "default");
    EXPECT_TRUE(glTf.inclLights);
    EXPECT_EQ(glTf.viewportWidth, 800);
    EXPECT_EQ(glTf.viewportHeight, 600);
    TPovRayExportOptions pov(true);
    pov.addInclude(TWideString("a.inc"), 2);
    pov.setDefaults();
    EXPECT_TRUE(pov.inclFiles.isEmpty());
}

TEST(ExportOptions, PlaceholdersExpandForTheDocument)
{
    const struct {
        const char* text;
        const char* document;
        const char* expanded;
    } cases[] = {
        {"%fileDir%/%fileBaseName%-colladaExport/", "/home/u/cars/truck.mpd", "/home/u/cars/truck-colladaExport/"},
        {"%fileBaseName%", "/home/u/cars/truck.mpd", "truck"},
        {"%fileDir%/%fileBaseName%", "truck.ldr", "/truck"},
        {"%fileBaseName%-%fileBaseName%", "/a/b.c.ldr", "b.c-b.c"},
        {"/fixed/name", "/a/b.ldr", "/fixed/name"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(expandExportMacros(TWideString(c.text), TWideString(c.document)).toUTF8(), c.expanded)
            << c.text << " for " << c.document;
    }
}

}  // namespace
