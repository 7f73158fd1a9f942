// The shipped "default" POV-Ray configuration: scenes laid out as the
// POV-Ray export lays them out, with the configuration's files copied in at
// their places, render without a warning or an error about the scene, with
// and without colours, texture images, radiosity, seams, floor and sky, for
// both projections. A configuration that lacks a file the scene needs is
// reported by POV-Ray, which shows that the renders are really judged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/byte_files.h"
#include "support/checker_png.h"
#include "support/povray_render.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;

// Built from the source directory that the build passes in, so the test judges the files in the
// source tree and not an installed copy.
const fs::path shippedConfig = fs::path(VORNIK_SOURCE_DIR) / "resources" / "povray" / "default";

// What changes from one scene to the next.
struct TPovScene {
    bool colours = true;       // the ldColor table, colors.pov and the Tex/mat defines
    bool images = true;        // the pngInfo table, pngInfo.pov and a textured sub-file
    // Written into the scene as doRadiosity; the exact value of doRadiosityHQ stays false in every
    // case.
    bool radiosity = true;
    // Steers two things together: the doSeams option, and whether the box mesh contains a seam
    // call at all.
    bool seams = true;
    bool orthographic = false;
    // Written as doCorFOV. The camera calls the correction macros whichever way this is set, so
    // both cases need corFOV.pov and corOrtho.pov.
    bool corFOV = true;
};

// A configuration file's lines, each behind the indentation of its place.
std::string povConfigFile(const fs::path& folder, const char* name, const std::string& indent = "")
{
    // A file that cannot be opened gives no lines, so the result is just the blank lines added at
    // the end. Nothing fails here: the gap reaches POV-Ray, which is what the second test relies
    // on.
    std::ifstream in(folder / name);
    std::string out;
    // A last line without a line end gets one, so a closing comment in a configuration file cannot
    // swallow the text that follows it.
    for (std::string line; std::getline(in, line);) out += indent + line + "\n";
    return out + "\n\n";
}

// For POV-Ray's own true and false words; streaming a bool would give 1 or 0.
std::string povBool(bool value) { return value ? "true" : "false"; }

// The flags are plain declarations that later parts of the scene test with #if, so this section
// has to stay ahead of all the others.
std::string optionsSection(const TPovScene& scene)
{
    // POV-Ray 3.7 expects the #version directive before any other statement. The renders are 64 by
    // 48 pixels, so dstAspectRatio comes to 1.3333, the same as srcAspectRatio here.
    return "#version 3.70;\n\n"
           "#declare assumedGamma=1;\n"
           "#declare dstAspectRatio=image_width/image_height;\n"
           "#declare srcAspectRatio=1.3333333;\n"
           "#declare doCorFOV=" + povBool(scene.corFOV) + ";\n"
           "#declare camOutputIdxOverride=-1;\n\n"
           "#declare doRadiosity=" + povBool(scene.radiosity) + ";\n"
           "#declare doRadiosityHQ=false;\n\n"
           "#declare doFloor=true;\n#declare doSky=true;\n\n"
           "#declare doSeams=" + povBool(scene.seams) + ";\n#declare seamSize=0.3;\n\n"
           "#declare minX=-40;\n#declare maxX=40;\n#declare minY=-60;\n#declare maxY=0;\n\n";
}

// ldColorCount sizes the array, so it must change with the rows. getColorIndex walks the rows
// until one matches: for 383 it passes rows 0 and 1 and returns 2. A code that is not in the table
// leaves the result at -1 once i reaches 4.
const char* const colourTable =
    "#declare ldColorCount=4;\n"
    "#declare ldColor=array[ldColorCount][5] {\n"
    " {4,0.8,0.1,0.1,1},\n {47,1,1,1,0.5},\n {383,0.8,0.8,0.8,1},\n {50298880,1,0.5,0,1}\n}\n\n"
    "#macro getColorIndex(ldCode)\n #local result=-1;\n #local i=0;\n"
    " #while (result=-1 & i<ldColorCount)\n  #if (ldColor[i][0]=ldCode)\n    #local result=i;\n  #else\n"
    "    #local i=i+1;\n  #end\n #end\n result\n#end\n\n";

// Colour code and the kind of its macros.
const std::pair<const char*, const char*> colourKinds[] = {
    {"4", "Plastic"}, {"47", "Plastic"}, {"383", "Chrome"}, {"50298880", "Rubber"}};

// For code 4 this gives ldTex4, made with ldrawTexPlastic, and ldMat4, made with ldrawMatPlastic
// around a second call of the texture macro. The model places its boxes by these ldMat names, so a
// code used there needs a row in colourKinds.
std::string texMatDefines()
{
    std::string out;
    for (const auto& [code, kind] : colourKinds) {
        const std::string tex = std::string("ldrawTex") + kind, mat = std::string("ldrawMat") + kind;
        out += std::string("#declare ldTex") + code + "=texture {\n " + tex + "(" + code + ", -1, false)\n}\n\n";
        out += std::string("#declare ldMat") + code + "=material {\n " + mat + "(" + code + ", texture { " + tex +
               "(" + code + ", -1, true) })\n}\n\n";
    }
    return out;
}

// The two file names must be those that writeImages creates beside the scene. The note after //
// runs to the end of its line, so the array's closing brace has to come on the next one.
const char* const imageTable =
    "#declare pngInfoCount=2;\n"
    "#declare pngInfo=array[pngInfoCount][4] {\n"
    " {\"1\", \"1\", \"1\", \"model-texImg0.png\"}, //org: logo.png\n"
    " {\"0\", \"0\", \"1\", \"model-texImg1.png\"} //org: \n};\n\n";

// Each table goes in ahead of the configuration file that follows it, as POV-Ray reads a scene
// from top to bottom. With colours and images both off the section is empty.
std::string materialsSection(const TPovScene& scene, const fs::path& config)
{
    std::string out;
    if (scene.colours) out += colourTable;
    if (scene.images) out += std::string(imageTable) + povConfigFile(config, "pngInfo.pov");
    if (scene.colours) out += povConfigFile(config, "colors.pov") + texMatDefines();
    return out;
}

// Vertices 0 to 3 lie at y=0 and 4 to 7 at y=-24, which is the upper side because LDraw's y axis
// points down. The four triangles cover just the top and the side at z=-20, so the mesh is open.
// sfMin and sfMax repeat the extent of the vertices and must follow them if the box changes.
std::string boxMesh(const TPovScene& scene)
{
    return std::string("#declare sf_box_dot_dat=mesh2 {\n") +
           (scene.seams ? " #local sfMin=<-20,-24,-20>;\n #local sfMax=<20,0,20>;\n" : "") +
           " vertex_vectors {\n  8,\n  <-20,0,-20>,<20,0,-20>,<20,0,20>,<-20,0,20>,<-20,-24,-20>,<20,-24,-20>,"
           "<20,-24,20>,<-20,-24,20>\n }\n"
           " normal_vectors {\n  8,\n  <0,1,0>,<0,1,0>,<0,1,0>,<0,1,0>,<0,-1,0>,<0,-1,0>,<0,-1,0>,<0,-1,0>\n }\n"
           " face_indices {\n  4,\n  <4, 5, 6>,<4, 6, 7>,<0, 1, 5>,<0, 5, 4>\n }\n" +
           (scene.seams ? " #if (doSeams) sfSeam(sfMin, sfMax) #end\n" : "") + "}\n\n";
}

// A sub-file with texture images is a macro of the colour it is placed in.
const char* const printMacro =
    "#macro sf_print_dot_dat(ldCode)\n"
    " mesh2 {\n"
    "  vertex_vectors {\n   4,\n   <-10,-30,-21>,<10,-30,-21>,<10,-50,-21>,<-10,-50,-21>\n  }\n"
    "  normal_vectors {\n   4,\n   <0,0,-1>,<0,0,-1>,<0,0,-1>,<0,0,-1>\n  }\n"
    "  uv_vectors {\n   4\n   <0,1>,<1,1>,<1,0>,<0,0>\n  }\n"
    "  texture_list {\n   3\n"
    "   texture {ldrawTexPlastic(ldCode, 0, false)},\n"
    "   texture {ldrawTexPlastic(4, 1, false)},\n"
    "   texture {ldrawTexPlastic(ldCode, -1, false)}\n  }\n"
    "  face_indices {\n   2,\n   <0, 1, 2>,0,<0, 2, 3>,1\n  }\n"
    " }\n#end\n\n";

std::string modelSection(const TPovScene& scene, const fs::path& config)
{
    // seams.pov is copied in before the box, whose mesh calls sfSeam, and it stays in the scene
    // when seams are off.
    std::string out = povConfigFile(config, "seams.pov") + boxMesh(scene);
    if (scene.images) out += printMacro;
    out += "#declare sf_main_dot_ldr=union {\n";
    // The offset forms the last three numbers of the matrix. The box at 30,-24,0 spans y from -48
    // to -24, so it stands at the height of the first box's top.
    const char* const placements[][2] = {{"0,0,0", "ldMat4"}, {"30,-24,0", "ldMat47"},
                                          {"-30,-24,0", "ldMat383"}, {"0,-48,30", "ldMat50298880"}};
    for (const auto& [at, material] : placements) {
        out += std::string(" object {\n  sf_box_dot_dat\n  matrix <1,0,0,0,1,0,0,0,1,") + at + ">\n";
        // The ldMat names are declared only in a scene with colours; naming one without them would
        // stop POV-Ray with an undeclared identifier.
        if (scene.colours) out += std::string("  material {") + material + "}\n";
        out += " }\n";
    }
    if (scene.images) {
        // Depends on the same flag as the macro's definition above. Code 16 has no row in the
        // colour table, so a lookup of it gives -1. The remark after // needs its own line end, or
        // it would hide the closing brace.
        out += " object {\n  sf_print_dot_dat(16) //col 16 ref is not supported, could cause parsing error if "
               "really needed.\n }\n";
    }
    return out + "}\n\nsf_main_dot_ldr\n\n";
}

// Two lights walk different branches: kind 0 takes neither the spotlight nor the parallel one and
// keeps its shadows, while kind 1 is a spotlight without shadows.
const char* const lights =
    "#if (true)\n light_source {\n  <0,-1000,-500>\n  color srgb <1,1,1>\n\n  #local kind=0;\n"
    "  #if (kind=1)\n   spotlight\n   radius 10\n   falloff 20\n   point_at <0,0,0>\n"
    "  #elseif (kind=2)\n   parallel\n   point_at <0,0,0>\n  #end\n\n"
    "  #if (false)\n   shadowless\n  #end\n\n  media_attenuation off\n  media_interaction on\n }\n#end\n\n"
    "#if (true)\n light_source {\n  <300,-500,-300>\n  color srgb <0.5,0.5,0.5>\n\n  #local kind=1;\n"
    "  #if (kind=1)\n   spotlight\n   radius 10\n   falloff 20\n   point_at <0,0,0>\n"
    "  #elseif (kind=2)\n   parallel\n   point_at <0,0,0>\n  #end\n\n"
    "  #if (true)\n   shadowless\n  #end\n\n  media_attenuation off\n  media_interaction on\n }\n#end\n\n";

std::string cameraSection(const TPovScene& scene, const fs::path& config)
{
    // Ends with a line break because it is a // remark; whatever is appended after it must start
    // on a new line.
    const char* const right = " //minus because LDraw and OpenGL are right handed while POV-Ray is left handed.\n";
    // Both correction files are copied in for both projections, so each is parsed in every scene.
    std::string out = povConfigFile(config, "corFOV.pov") + povConfigFile(config, "corOrtho.pov") + "camera {\n";
    if (scene.orthographic) {
        // 160 by 120 has the same 4:3 shape as the 64 by 48 picture.
        out += std::string(" orthographic\n #local orthoWidth=160;\n #local orthoHeight=120;\n"
                           " right -x*corOrthoWidth(orthoWidth, orthoHeight)") + right +
               " up y*corOrthoHeight(orthoWidth, orthoHeight)\n";
    } else {
        out += std::string(" perspective\n angle corFOV(45)\n right -dstAspectRatio*x") + right + " up y\n";
    }
    // With y pointing down, the sky vector is negative and a location at y=-120 is above the
    // model.
    return out + " location <100,-120,-200>\n sky <0,-1,0>\n look_at <0,-20,0>\n}\n\n";
}

// The configuration folder is a parameter so that a test can pass a reduced copy. Floor and sky
// are indented by one space because they stand inside an #if block.
std::string sceneText(const TPovScene& scene, const fs::path& config)
{
    return optionsSection(scene) + povConfigFile(config, "globalSettings.pov") + materialsSection(scene, config) +
           modelSection(scene, config) + "#if (doFloor)\n" + povConfigFile(config, "floor.pov", " ") + "#end\n\n" +
           "#if (doSky)\n" + povConfigFile(config, "sky.pov", " ") + "#end\n\n" + lights +
           cameraSection(scene, config);
}

void writeImages(const fs::path& folder)
{
    for (const char* name : {"model-texImg0.png", "model-texImg1.png"}) vornik::test::writeCheckerPng(folder / name);
}

// A macro and not a function, because FAIL and GTEST_SKIP return from the function they stand in;
// inside a helper they would leave only the helper and the test would go on.
#define REQUIRE_POVRAY()                                                               \
    if (!vornik::test::povrayInstalled()) {                                            \
        if (vornik::test::runningInCI()) FAIL() << "POV-Ray is missing under CI";      \
        GTEST_SKIP() << "POV-Ray is not installed";                                    \
    }

std::string messagesOf(const vornik::test::TPovRender& render)
{
    std::string out;
    for (const std::string& line : render.sceneMessages) out += line + "\n";
    // A render can fail without any line about the scene; the whole output is then shown so that
    // the failure still explains itself.
    return out.empty() ? render.output : out;
}

TEST(PovRayConfig, TheShippedDefaultConfigurationRendersEveryKindOfSceneCleanly)
{
    REQUIRE_POVRAY();
    TPovScene noColours;
    // Images stay on, so the printed sub-file is placed with code 16 while no colour table exists.
    noColours.colours = false;
    noColours.radiosity = false;
    TPovScene plain;
    plain.colours = false;
    plain.images = false;
    plain.seams = false;
    TPovScene orthographic;
    orthographic.orthographic = true;
    orthographic.radiosity = false;
    // Copied after the changes to orthographic, so it takes over both the projection and the
    // switched-off radiosity.
    TPovScene orthographicUncorrected = orthographic;
    orthographicUncorrected.corFOV = false;
    TPovScene perspectiveUncorrected;
    perspectiveUncorrected.corFOV = false;
    perspectiveUncorrected.images = false;
    perspectiveUncorrected.radiosity = false;
    const struct {
        const char* name;
        TPovScene scene;
    } cases[] = {
        {"everything", TPovScene()},
        {"images with only the inherited colour", noColours},
        {"neither colours nor images", plain},
        {"orthographic", orthographic},
        {"orthographic without the correction", orthographicUncorrected},
        {"perspective without the correction", perspectiveUncorrected},
    };
    vornik::test::TempDir dir;
    writeImages(dir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / "model.pov";
        // The temporary stream is closed at the end of this statement, so the scene is complete on
        // disk before POV-Ray opens it.
        std::ofstream(file) << sceneText(c.scene, shippedConfig);
        const vornik::test::TPovRender render = vornik::test::povrayRender(file, dir / "model.png", 64, 48);
        EXPECT_TRUE(render.clean()) << messagesOf(render);
    }
}

TEST(PovRayConfig, AConfigurationWithoutAFileTheSceneNeedsIsReported)
{
    REQUIRE_POVRAY();
    vornik::test::TempDir dir;
    writeImages(dir.path());
    // The full default scene is used, which is in perspective and has images, so it has a use for
    // each of these three files.
    for (const char* lacking : {"corFOV.pov", "pngInfo.pov", "globalSettings.pov"}) {
        SCOPED_TRACE(lacking);
        const fs::path config = dir / "config";
        // The last round's folder lacks a different file, and fs::copy throws when a target file
        // already exists, so each round starts from a fresh copy.
        fs::remove_all(config);
        fs::copy(shippedConfig, config);
        fs::remove(config / lacking);
        const fs::path file = dir / "model.pov";
        std::ofstream(file) << sceneText(TPovScene(), config);
        const vornik::test::TPovRender render = vornik::test::povrayRender(file, dir / "model.png", 64, 48);
        EXPECT_FALSE(render.clean()) << render.output;
        // A message about the scene is asked for as well, so a tool that merely failed to run
        // would not pass as a report.
        EXPECT_FALSE(render.sceneMessages.empty());
    }
}

}  // namespace
