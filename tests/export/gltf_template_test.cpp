// The glTF template sets: the shipped "default" set fills into a document
// the Khronos validator passes without errors or warnings; a set loads its
// templates in order and stops at the first one missing, naming it; the
// colour overrides and the choice of a material's template follow the
// override file, the colour's own template file and the colour's finish;
// placeholders are filled in where they stand and nowhere else.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/vec4f.h"
#include "export/gltf_material_kind.h"
#include "export/gltf_template_set.h"
#include "export/gltf_template_values.h"
#include "export/json_writer.h"
#include "library/ldraw_color.h"
#include "support/byte_files.h"
#include "support/checker_png.h"
#include "support/gltf_validator_verdict.h"
#include "support/json_reader.h"
#include "support/scoped_log.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using vornik::test::JsonReader;
using vornik::test::JsonValue;
using vornik::test::TempDir;

// The path is fixed at build time to the source tree, so the tests read the templates kept there
// and not an installed copy.
const fs::path shippedSets = fs::path(VORNIK_SOURCE_DIR) / "resources" / "glTF";

TWideString widePath(const fs::path& path) { return TWideString(path.string(), true); }

// TGlTfTemplateSet takes its root folder with the trailing slash and the set's name apart. The
// root "/tmp/x/" and the set "full" give the folder "/tmp/x/full/".
TWideString folderText(const fs::path& path) { return widePath(path) + TWideString(L"/"); }

// Replaces a file that is already there, which lets a test overwrite one template of a full set.
// The stream is a temporary, so the file is closed before the function returns and a set can load
// it straight away.
void writeSetFile(const fs::path& file, const std::string& text)
{
    // Makes the set's folder with its first file; callers need not create it, and a folder that
    // exists is no error.
    fs::create_directories(file.parent_path());
    // Binary mode keeps the line ends as the test wrote them on each platform.
    std::ofstream(file, std::ios::binary) << text;
}

// Every template of a full set, each holding one member that names it.
void writeFullSet(const fs::path& folder)
{
    // The file names come from the kinds' own names, so a kind added before gmkCount gets its
    // template here without a change.
    for (int kind = 0; kind < gmkCount; ++kind) {
        const std::string name = glTfMaterialKindName(kind);
        writeSetFile(folder / ("mat_" + name + ".js"), "\"kind\" : \"" + name + "\"\n");
    }
    // These names are spelled out and have to match the files that loadLights and loadCameras look
    // for; a name left out here would make those loads fail for the "full" set.
    for (const char* name : {"light_point", "light_spot", "light_directional", "cam_perspective",
                             "cam_orthographic"}) {
        writeSetFile(folder / (std::string(name) + ".js"), std::string("\"template\" : \"") + name + "\"\n");
    }
}

// The code, finish and alpha are what the choice of a template is tested on; red, green and blue
// are the same for each colour.
TLDrawColor templateColour(unsigned code, int finish, float alpha)
{
    TLDrawColor c;
    c.code = code;
    c.finish = finish;
    c.mainRGBA[0] = 0.5f;
    c.mainRGBA[1] = 0.25f;
    c.mainRGBA[2] = 0.125f;
    c.mainRGBA[3] = alpha;
    c.name = TWideString(L"Colour ") + TWideString(code);
    return c;
}

// A template that did not load compares as "" and fails its expectation with a readable message,
// where indexing the empty list would go out of range.
std::string firstTemplateLine(const TWideStringList& list) { return list.isEmpty() ? "" : list[0].toUTF8(); }

// The byte layout of one triangle with normals and texture coordinates, and
// three indices padded to four bytes.
struct TTriangleBuffer {
    // Offsets in bytes: three vertices of three floats take 36, so the normals start at 36 and the
    // texture coordinates at 72; those take 3 * 2 * 4 = 24, so the indices start at 96, and four
    // 16-bit values end at 104. Change the arrays in bytes() and these have to follow.
    static constexpr int positionsAt = 0, normalsAt = 36, uvsAt = 72, indicesAt = 96, length = 104;

    // The values are copied in the machine's own byte order, and glTF buffers are little-endian,
    // so this counts on a little-endian host.
    static std::string bytes()
    {
        const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        const float normals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1};
        const float uvs[] = {0, 0, 1, 0, 0, 1};
        // The fourth value is padding. The three real indices take 6 bytes, which is the length
        // their buffer view gives.
        const uint16_t indices[] = {0, 1, 2, 0};
        // The string gets its full length first, since memcpy writes into it and does not make it
        // grow.
        std::string out(length, '\0');
        std::memcpy(out.data() + positionsAt, positions, sizeof positions);
        std::memcpy(out.data() + normalsAt, normals, sizeof normals);
        std::memcpy(out.data() + uvsAt, uvs, sizeof uvs);
        std::memcpy(out.data() + indicesAt, indices, sizeof indices);
        return out;
    }
};

// Fills the template line by line and writes the lines between one pair of braces. No nextItem is
// called between them, so the commas between members come from the template itself. An empty list
// gives a bare pair of braces.
void addTemplateObject(TJsonWriter& json, const TWideStringList& lines, const TGlTfTemplateValues& values)
{
    json.open(L'{');
    for (int i = 0; i < lines.count(); ++i) json.addLine(values.fill(lines[i]));
    json.close(L'}');
}

// No byteStride is written, which in glTF means the elements are tightly packed, as
// TTriangleBuffer lays them out. The target tells vertex data from indices.
void addTriangleView(TJsonWriter& json, int offset, int length, int target)
{
    json.open(L'{');
    json.addKeyInt(L"buffer", 0);
    json.addKeyInt(L"byteOffset", offset);
    json.addKeyInt(L"byteLength", length);
    json.addKeyInt(L"target", target);
    json.close(L'}');
}

// A count of 3 fits all the callers, as there are three vertices and three indices. The bounds are
// written for the positions, where glTF demands min and max.
void addTriangleAccessor(TJsonWriter& json, int view, int componentType, const wchar_t* type, bool bounds)
{
    json.open(L'{');
    json.addKeyInt(L"bufferView", view);
    json.addKeyInt(L"componentType", componentType);
    json.addKeyInt(L"count", 3);
    json.addKeyValue(L"type", TJsonWriter::quoted(type));
    if (bounds) {
        // The corners of the box around the positions in TTriangleBuffer: x and y run from 0 to 1
        // and z stays 0. The validator compares them with the buffer's data, so they change
        // together.
        const double low[] = {0, 0, 0}, high[] = {1, 1, 0};
        json.addKeyDoubles(L"min", low, 3);
        json.addKeyDoubles(L"max", high, 3);
    }
    json.close(L'}');
}

// One primitive per material kind, both cameras and the three lights, all
// from the set's templates, written with the JSON writer.
void writeDocument(TGlTfTemplateSet& set, const fs::path& file)
{
    // The numbers glTF takes from OpenGL for component types and buffer view targets. shortType is
    // the unsigned 16-bit type, matching the uint16_t indices.
    constexpr int floatType = 5126, shortType = 5123, arrayBuffer = 34962, indexBuffer = 34963;
    TJsonWriter json;
    json.open(L'{');
    json.openKey(L"asset", L'{');
    json.addKeyValue(L"version", TJsonWriter::quoted(L"2.0"));
    json.close(L'}');
    // glTF wants an extension listed here when the document uses it, and both the light nodes and
    // the list of lights do.
    json.openKey(L"extensionsUsed", L'[');
    json.nextItem();
    json.addLine(TJsonWriter::quoted(L"KHR_lights_punctual"));
    json.close(L']');
    json.addKeyInt(L"scene", 0);
    json.openKey(L"scenes", L'[');
    json.open(L'{');
    // Node 0 holds the mesh, nodes 1 and 2 the cameras and nodes 3 to 5 the lights, in the order
    // written below. The count is 1 + 2 + ltCount, so another light type needs another entry here.
    const unsigned nodes[] = {0, 1, 2, 3, 4, 5};
    json.addKeyUInts(L"nodes", nodes, 6);
    json.close(L'}');
    json.close(L']');
    json.openKey(L"nodes", L'[');
    json.open(L'{');
    json.addKeyInt(L"mesh", 0);
    json.close(L'}');
    for (int camera = 0; camera < 2; ++camera) {
        json.open(L'{');
        json.addKeyInt(L"camera", camera);
        const double at[] = {0, 0, 10.0 + camera};
        json.addKeyDoubles(L"translation", at, 3);
        json.close(L'}');
    }
    // A light hangs on its node through the node's own extensions object. The index is the light
    // type, which holds because the lights are written further down in the order of their types.
    for (int light = 0; light < TGlTfTemplateSet::ltCount; ++light) {
        json.open(L'{');
        json.openKey(L"extensions", L'{');
        json.openKey(L"KHR_lights_punctual", L'{');
        json.addKeyInt(L"light", light);
        json.close(L'}');
        json.close(L'}');
        json.close(L'}');
    }
    json.close(L']');

    json.openKey(L"meshes", L'[');
    json.open(L'{');
    json.openKey(L"primitives", L'[');
    // The primitives share one set of accessors and differ in their material. The kind serves as
    // the material index, so the materials have to be written in the order of the kinds.
    for (int kind = 0; kind < gmkCount; ++kind) {
        json.open(L'{');
        json.openKey(L"attributes", L'{');
        json.addKeyInt(L"POSITION", 0);
        json.addKeyInt(L"NORMAL", 1);
        // Untextured kinds do not need the coordinates, but the textured ones sample their texture
        // by this set.
        json.addKeyInt(L"TEXCOORD_0", 2);
        json.close(L'}');
        json.addKeyInt(L"indices", 3);
        json.addKeyInt(L"material", kind);
        json.close(L'}');
    }
    json.close(L']');
    json.close(L'}');
    json.close(L']');

    json.openKey(L"materials", L'[');
    for (int kind = 0; kind < gmkCount; ++kind) {
        // Relies on the textured kinds standing together at the end of the enumeration, from
        // gmkPlasticTex on. A textured kind taken for a plain one would get -1, its %texIdx% would
        // stay unfilled and the document would not be valid JSON.
        const bool textured = kind >= gmkPlasticTex;
        const float rgba[] = {0.8f, 0.1f, 0.1f, 0.6f};
        addTemplateObject(json, set.kindTemplate(kind),
                  TGlTfTemplateValues::forMaterial(L"Trans \"Red\"", 4, rgba, textured ? 0 : -1));
    }
    json.close(L']');
    json.openKey(L"cameras", L'[');
    // The arguments after the aspect ratio are xmag, ymag, yfov, near and far. A perspective
    // camera leaves the magnifications at 0; its far distance of 0 is filled in as 1, which the
    // calling test checks.
    addTemplateObject(json, set.cameraTemplate(false),
              TGlTfTemplateValues::forCamera(0, false, 1.5, 0, 0, 0.7853981633974483, 0.1, 0));
    addTemplateObject(json, set.cameraTemplate(true),
                      TGlTfTemplateValues::forCamera(1, true, 1.5, 20, 10, 0, 0.1, 500));
    json.close(L']');
    json.openKey(L"extensions", L'{');
    json.openKey(L"KHR_lights_punctual", L'{');
    json.openKey(L"lights", L'[');
    const float white[] = {1, 1, 1};
    for (int type = 0; type < TGlTfTemplateSet::ltCount; ++type) {
        // Cone angles go to the spot light, the others get -1. KHR_lights_punctual wants the inner
        // angle smaller than the outer, here 0.3 and 0.6.
        const bool spot = type == TGlTfTemplateSet::ltSpot;
        addTemplateObject(json, set.lightTemplate(type),
                  TGlTfTemplateValues::forLight(type, white, type, 1, -1, spot ? 0.3 : -1, spot ? 0.6 : -1));
    }
    json.close(L']');
    json.close(L'}');
    json.close(L'}');

    json.openKey(L"textures", L'[');
    json.open(L'{');
    json.addKeyInt(L"source", 0);
    json.close(L'}');
    json.close(L']');
    json.openKey(L"images", L'[');
    json.open(L'{');
    json.addKeyValue(L"uri", TJsonWriter::quoted(L"checker.png"));
    json.close(L'}');
    json.close(L']');
    json.openKey(L"buffers", L'[');
    json.open(L'{');
    json.addKeyValue(L"uri", TJsonWriter::quoted(L"triangle.bin"));
    json.addKeyInt(L"byteLength", TTriangleBuffer::length);
    json.close(L'}');
    json.close(L']');
    json.openKey(L"bufferViews", L'[');
    // The order of these four calls gives the views their indices 0 to 3, which the accessors
    // below name; the accessors' own order in turn is what the primitives refer to.
    addTriangleView(json, TTriangleBuffer::positionsAt, 36, arrayBuffer);
    addTriangleView(json, TTriangleBuffer::normalsAt, 36, arrayBuffer);
    addTriangleView(json, TTriangleBuffer::uvsAt, 24, arrayBuffer);
    addTriangleView(json, TTriangleBuffer::indicesAt, 6, indexBuffer);
    json.close(L']');
    json.openKey(L"accessors", L'[');
    addTriangleAccessor(json, 0, floatType, L"VEC3", true);
    addTriangleAccessor(json, 1, floatType, L"VEC3", false);
    addTriangleAccessor(json, 2, floatType, L"VEC2", false);
    addTriangleAccessor(json, 3, shortType, L"SCALAR", false);
    json.close(L']');
    json.close(L'}');
    // A failed ASSERT leaves this helper but not the test that called it. The test then goes on
    // and stops at its own ASSERT when the document cannot be parsed.
    ASSERT_TRUE(json.save(widePath(file))) << json.fault().toUTF8();
    // The uris in the document are relative, so the buffer and the picture have to lie beside it
    // for the validator to find them.
    writeSetFile(file.parent_path() / "triangle.bin", TTriangleBuffer::bytes());
    vornik::test::writeCheckerPng(file.parent_path() / "checker.png");
}

// The three loads come before writeDocument because it takes its objects from the loaded
// templates. The result is first read back as JSON, then handed to the validator, so the first
// part is tested on machines without the validator too.
TEST(GlTfTemplates, TheShippedDefaultSetMakesADocumentTheValidatorPasses)
{
    TGlTfTemplateSet set(folderText(shippedSets), L"default");
    TWideString error;
    ASSERT_TRUE(set.loadMaterials(error, nullptr)) << error.toUTF8();
    ASSERT_TRUE(set.loadCameras(error, nullptr)) << error.toUTF8();
    ASSERT_TRUE(set.loadLights(error, nullptr)) << error.toUTF8();
    set.loadColorOverrides([](unsigned) { return TVec4f(0, 0, 0, 1); });
    // The shipped override file only tells how to write one.
    EXPECT_EQ(set.overrides().count(), 0);

    TempDir dir;
    const fs::path file = dir / "templates.gltf";
    writeDocument(set, file);
    JsonValue document;
    ASSERT_TRUE(JsonReader::parse(vornik::test::readBytes(file), document)) << vornik::test::readBytes(file);
    // Material indices are kinds. The reader undoes the escaping, so the quotes in the name come
    // back as they were passed in.
    EXPECT_EQ(document["materials"][gmkPlasticTrans]["name"].text, "Trans \"Red\"");
    EXPECT_EQ(document["materials"][gmkChromeTex]["name"].text, "Trans \"Red\" (tex0)");
    EXPECT_EQ(document["cameras"][0]["perspective"]["zfar"].number, 1);

    // On a developer's machine a missing validator skips the rest; under CI it is a failure, so
    // that the check cannot drop out unnoticed.
    if (!vornik::test::glTfValidatorInstalled()) {
        if (vornik::test::runningInCI()) FAIL() << "the glTF validator is missing under CI";
        GTEST_SKIP() << "the glTF validator is not installed";
    }
    const vornik::test::TGlTfVerdict verdict = vornik::test::glTfVerdict(file);
    EXPECT_TRUE(verdict.clean()) << verdict.output;
}

TEST(GlTfTemplates, ASetLoadsWhatItHoldsAndNamesTheFirstFileItLacks)
{
    TempDir dir;
    writeFullSet(dir / "full");
    writeFullSet(dir / "noSpot");
    fs::remove(dir / "noSpot" / "light_spot.js");
    writeFullSet(dir / "noChrome");
    fs::remove(dir / "noChrome" / "mat_chrome.js");
    writeFullSet(dir / "noOrtho");
    fs::remove(dir / "noOrtho" / "cam_orthographic.js");
    // Per set, the file each load names as missing ("" when it loads).
    const struct {
        // The loads do not depend on one another: "noChrome" fails on its materials and still
        // loads cameras and lights. "nowhere" is not created at all, so its row shows which file
        // each load asks for first.
        const char* set;
        const char* materials;
        const char* cameras;
        const char* lights;
    } cases[] = {
        {"full", "", "", ""},
        {"noSpot", "", "", "light_spot.js"},
        {"noChrome", "mat_chrome.js", "", ""},
        {"noOrtho", "", "cam_orthographic.js", ""},
        {"nowhere", "mat_plastic.js", "cam_perspective.js", "light_point.js"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        TGlTfTemplateSet set(folderText(dir.path()), TWideString(c.set));
        EXPECT_EQ(set.folder().toUTF8(), (dir / c.set).string() + "/");
        using TLoad = bool (TGlTfTemplateSet::*)(TWideString&, TLogContext*);
        // Pointers to the member functions let one loop body check all three loads of a set.
        const std::pair<TLoad, const char*> loads[] = {{&TGlTfTemplateSet::loadMaterials, c.materials},
                                                       {&TGlTfTemplateSet::loadCameras, c.cameras},
                                                       {&TGlTfTemplateSet::loadLights, c.lights}};
        for (const auto& [load, missing] : loads) {
            // A fresh string for each load, since a load that succeeds is expected to leave it
            // empty.
            TWideString error;
            // An empty expected name means the load has to return true.
            EXPECT_EQ((set.*load)(error, nullptr), !*missing) << missing;
            const std::string expected =
                *missing ? "Could not open or read from file \"" + (dir / c.set / missing).string() + "\"." : "";
            EXPECT_EQ(error.toUTF8(), expected);
        }
    }
    // What loaded before the missing file is there; what comes after is not.
    TGlTfTemplateSet set(folderText(dir.path()), L"noSpot");
    // The lights load in the order point, spot, directional. With the spot file gone the point
    // light is kept, while the directional one stays empty although its file exists.
    TWideString error;
    set.loadLights(error, nullptr);
    EXPECT_EQ(firstTemplateLine(set.lightTemplate(TGlTfTemplateSet::ltPoint)), "\"template\" : \"light_point\"");
    EXPECT_TRUE(set.lightTemplate(TGlTfTemplateSet::ltDirectional).isEmpty());
}

TEST(GlTfTemplates, ABlankTemplateIsKeptEmptyWithAWarning)
{
    TempDir dir;
    writeFullSet(dir / "set");
    // Trailing blank lines are dropped, leaving a count of 1. The pearl file holds blanks alone,
    // so nothing is left of it, yet loadMaterials still succeeds.
    writeSetFile(dir / "set" / "mat_rubber.js", "\"a\" : 1\n  \n\n");
    writeSetFile(dir / "set" / "mat_pearl.js", "  \n\t\n");
    vornik::test::TScopedLog log;
    // The log has to be open before the set loads, or the messages looked for below would not be
    // in the file.
    ASSERT_TRUE(log.open(widePath(dir / "log.txt")));
    TGlTfTemplateSet set(folderText(dir.path()), L"set");
    TWideString error;
    ASSERT_TRUE(set.loadMaterials(error, nullptr)) << error.toUTF8();
    EXPECT_EQ(set.kindTemplate(gmkRubber).count(), 1);
    EXPECT_TRUE(set.kindTemplate(gmkPearl).isEmpty());
    const std::string logText = vornik::test::readBytes(dir / "log.txt");
    EXPECT_NE(logText.find("Template \"" + (dir / "set" / "mat_pearl.js").string() + "\" is empty."),
              std::string::npos)
        << logText;
    EXPECT_EQ(logText.find("mat_rubber.js\" is empty"), std::string::npos) << logText;
    EXPECT_NE(logText.find("Loading template file \"" + (dir / "set" / "mat_plastic.js").string() + "\"."),
              std::string::npos)
        << logText;

    // An empty template gives an object without members.
    TJsonWriter json;
    json.open(L'[');
    addTemplateObject(json, set.kindTemplate(gmkPearl), TGlTfTemplateValues());
    json.close(L']');
    // The four lines are the bracket, the two braces and the closing bracket, with one blank of
    // indent inside the array.
    EXPECT_EQ(json.count(), 4);
    EXPECT_EQ(json[1].toUTF8(), " {");
    EXPECT_EQ(json[2].toUTF8(), " }");
}

TEST(GlTfTemplates, ColourOverridesReadTheirGroupsAsTheyStand)
{
    TempDir dir;
    writeFullSet(dir / "set");
    // Five groups are expected to survive. 16 is refused, being LDraw's code for the colour
    // inherited from the parent, and "abc" is no code. 14 loses its unknown kind but keeps its
    // RGBA. Reading 2 stops at the "x", so red is 0.2 and the rest comes from the library colour.
    // The "4" under <lines> adds nothing to the group of colour 4.
    writeSetFile(dir / "set" / "ldColorOverrides.cfg",
              "[16]\nkind=rubber\n"
              "[abc]\nkind=rubber\n"
              "[4]\nkind=RUBBER\nrgba=0.8 0.1 0.1 1\n"
              "[14]\nkind=velvet\nrgba=0.9 0.8 0.1 0.5\n"
              "[1]\nkind=metal\n"
              "[2]\nrgba=0.2 x\n"
              "[7]\nkind=chrome\n"
              "[7]\nrgba=0.7 0.7 0.7\n"
              "<lines>\n4\n");
    TGlTfTemplateSet set(folderText(dir.path()), L"set");
    // The library's colours of the codes: their own RGBA is (code / 10, 0.5, 0.5, 0.25).
    set.loadColorOverrides([](unsigned code) { return TVec4f(code / 10.0f, 0.5f, 0.5f, 0.25f); });
    // Components missing from a group come from the lookup: colour 1 has no rgba, so its red is 1
    // / 10 = 0.1, and colour 7 gives three numbers, so its alpha is the lookup's 0.25.
    const struct {
        unsigned code;
        bool present;
        int kind;
        float rgba[4];
    } cases[] = {
        {16, false, gmkNone, {}},
        {4, true, gmkRubber, {0.8f, 0.1f, 0.1f, 1.0f}},
        {14, true, gmkNone, {0.9f, 0.8f, 0.1f, 0.5f}},
        {1, true, gmkMetal, {0.1f, 0.5f, 0.5f, 0.25f}},
        {2, true, gmkNone, {0.2f, 0.5f, 0.5f, 0.25f}},
        // A later group of a code replaces the earlier one whole.
        {7, true, gmkNone, {0.7f, 0.7f, 0.7f, 0.25f}},
        {3, false, gmkNone, {}},
    };
    EXPECT_EQ(set.overrides().count(), 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const TGlTfColorOverride* record = set.overrides().find(c.code);
        // Checks both ways, a record that should be there and one that should not, and stops
        // before a null record could be read.
        ASSERT_EQ(record != nullptr, c.present);
        if (!record) continue;
        EXPECT_EQ(record->kind, c.kind);
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(record->rgba[i], c.rgba[i]) << i;
    }

    // Without the file there are none, and loading again starts afresh.
    fs::remove(dir / "set" / "ldColorOverrides.cfg");
    // The same set object held five overrides a moment ago; a count of 0 shows they were dropped
    // even though no file was found.
    set.loadColorOverrides([](unsigned) { return TVec4f(); });
    EXPECT_EQ(set.overrides().count(), 0);
}

TEST(GlTfTemplates, AMaterialTakesItsColoursFileThenItsOverrideThenItsFinish)
{
    TempDir dir;
    writeFullSet(dir / "set");
    writeSetFile(dir / "set" / "mat_colNr_4.js", "\"own\" : 4\n");
    // The kind of an override is taken as written: colour 15 gets pearlTex even without a texture.
    // "none" names no kind, so colour 1 falls through to its finish.
    writeSetFile(dir / "set" / "ldColorOverrides.cfg", "[4]\nkind=metal\n[15]\nkind=pearlTex\n[1]\nkind=none\n");
    TGlTfTemplateSet set(folderText(dir.path()), L"set");
    TWideString error;
    ASSERT_TRUE(set.loadMaterials(error, nullptr)) << error.toUTF8();
    set.loadColorOverrides([](unsigned) { return TVec4f(0, 0, 0, 1); });
    // These have to agree with the numbers TLDrawColor::finish uses, as templateColour stores them
    // unchanged.
    enum { none = 0, chrome = 1, pearl = 2, rubber = 3, matteMetal = 4, metal = 5, material = 6 };
    // Colour 2 has neither a file nor an override, so its rows show the choice by finish. An alpha
    // below 1 picks the Trans kind for plastic and rubber, texture or not, whereas chrome at alpha
    // 0.5 still becomes chromeTex. The material finish counts as plastic.
    const struct {
        unsigned code;
        int finish;
        float alpha;
        bool textured;
        const char* first;
    } cases[] = {
        {4, none, 1, false, "\"own\" : 4"},
        {4, chrome, 0.5f, true, "\"own\" : 4"},
        {15, none, 1, false, "\"kind\" : \"pearlTex\""},
        {1, rubber, 1, false, "\"kind\" : \"rubber\""},
        {2, none, 1, false, "\"kind\" : \"plastic\""},
        {2, none, 1, true, "\"kind\" : \"plasticTex\""},
        {2, none, 0.5f, false, "\"kind\" : \"plasticTrans\""},
        {2, none, 0.5f, true, "\"kind\" : \"plasticTrans\""},
        {2, material, 1, false, "\"kind\" : \"plastic\""},
        {2, chrome, 1, false, "\"kind\" : \"chrome\""},
        {2, chrome, 0.5f, true, "\"kind\" : \"chromeTex\""},
        {2, pearl, 1, false, "\"kind\" : \"pearl\""},
        {2, pearl, 1, true, "\"kind\" : \"pearlTex\""},
        {2, rubber, 1, false, "\"kind\" : \"rubber\""},
        {2, rubber, 1, true, "\"kind\" : \"rubberTex\""},
        {2, rubber, 0.5f, false, "\"kind\" : \"rubberTrans\""},
        {2, rubber, 0.5f, true, "\"kind\" : \"rubberTrans\""},
        {2, matteMetal, 1, false, "\"kind\" : \"matteMetal\""},
        {2, matteMetal, 1, true, "\"kind\" : \"matteMetalTex\""},
        {2, metal, 1, false, "\"kind\" : \"metal\""},
        {2, metal, 1, true, "\"kind\" : \"metalTex\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " finish " + std::to_string(c.finish) + " alpha " +
                     std::to_string(c.alpha) + (c.textured ? " textured" : ""));
        const TLDrawColor material = templateColour(c.code, c.finish, c.alpha);
        EXPECT_EQ(firstTemplateLine(set.materialTemplate(material, c.textured)), c.first);
    }
    // The colour's own file is read afresh for every material.
    writeSetFile(dir / "set" / "mat_colNr_4.js", "\"own\" : \"changed\"\n");
    // No second loadMaterials is needed for the new text to show.
    EXPECT_EQ(firstTemplateLine(set.materialTemplate(templateColour(4, none, 1), false)), "\"own\" : \"changed\"");
}

// Case is ignored but blanks are not trimmed, so " plastic" finds nothing. An unknown or empty
// name gives gmkNone, and the way back from gmkNone, or from a light type out of range, gives an
// empty string.
TEST(GlTfTemplates, MaterialKindNamesAreFoundWhateverTheirCase)
{
    const struct {
        const wchar_t* name;
        int kind;
    } cases[] = {
        {L"plastic", gmkPlastic}, {L"RUBBER", gmkRubber}, {L"MatteMetalTex", gmkMatteMetalTex},
        {L"pearltex", gmkPearlTex}, {L"velvet", gmkNone}, {L"", gmkNone}, {L" plastic", gmkNone},
    };
    for (const auto& c : cases) EXPECT_EQ(findGlTfMaterialKind(c.name), c.kind) << TWideString(c.name).toUTF8();
    EXPECT_STREQ(glTfMaterialKindName(gmkNone), "");
    EXPECT_STREQ(TGlTfTemplateSet::lightTypeName(TGlTfTemplateSet::ltDirectional), "directional");
    EXPECT_STREQ(TGlTfTemplateSet::lightTypeName(TGlTfTemplateSet::ltCount), "");
}

TEST(GlTfTemplates, PlaceholdersAreFilledWhereTheyStandAndOnlyForTheirObject)
{
    // The values are picked for their rounding: three decimals are kept and trailing zeros
    // dropped, so 0.0004 becomes 0 and 1.0 becomes 1.
    const float rgba[] = {0.35f, 1.0f, 0.0004f, 0.5f};
    const float rgb[] = {1.0f, 0.5f, 0.25f};
    const TGlTfTemplateValues material = TGlTfTemplateValues::forMaterial(L"Red \"Glow\\\"", 4, rgba, -1);
    // The largest 32-bit code has to come out unsigned, as 4294967295 and not as -1. Texture index
    // 3 also adds " (tex3)" to the name.
    const TGlTfTemplateValues textured = TGlTfTemplateValues::forMaterial(L"Red", 4294967295u, rgba, 3);
    const TGlTfTemplateValues light =
        TGlTfTemplateValues::forLight(2, rgb, TGlTfTemplateSet::ltSpot, 1, -1, 0.2617993877991494, 0.5235987755982988);
    // The field of view is written in full, unlike the aspect ratio, which is rounded to 1.778.
    const TGlTfTemplateValues perspective =
        TGlTfTemplateValues::forCamera(0, false, 1.7777777, 0, 0, 0.7853981633974483, 0.1, 0);
    // 1e4 has to be written as 10000, and 10.0004 rounds to 10.
    const TGlTfTemplateValues orthographic = TGlTfTemplateValues::forCamera(1, true, 1.5, 20.25, 10.0004, 0, 1, 1e4);
    // Each case refers to one of the objects above without copying it, so they have to outlive the
    // loop.
    const struct {
        const char* what;
        const TGlTfTemplateValues& values;
        const wchar_t* line;
        const char* filled;
    } cases[] = {
        {"name escaped for its quotes", material, L"\"name\" : \"%defName%\",", "\"name\" : \"Red \\\"Glow\\\\\\\"\","},
        {"every occurrence", material, L"%defR% %defR%/%defG% %defB% %defA%", "0.35 0.35/1 0 0.5"},
        {"fixed words", material, L"%defDoubleSided% %defAlphaMode% %colNr%", "true BLEND 4"},
        {"no texture: the index stays", material, L"\"index\" : %texIdx%", "\"index\" : %texIdx%"},
        {"with a texture", textured, L"%defName% %texIdx% %colNr%", "Red (tex3) 3 4294967295"},
        {"light values", light, L"%defName% %defType% %defR% %defG% %defB% %defIntensity% %defRange%",
         "light-2 spot 1 0.5 0.25 1 -1"},
        {"cone angles", light, L"%defInnerConeAngle% %defOuterConeAngle%", "0.262 0.524"},
        {"another object's token stays", light, L"%colNr% %defA% %defYfov%", "%colNr% %defA% %defYfov%"},
        {"perspective", perspective, L"%defName% %defType% %defAspectRatio% %defYfov% %defZnear% %defZfar%",
         "camera-0 perspective 1.778 0.7853981633974483 0.1 1"},
        {"perspective keeps the orthographic tokens", perspective, L"%defXmag% %defYmag%", "%defXmag% %defYmag%"},
        {"orthographic", orthographic, L"%defType% %defXmag% %defYmag% %defZfar% %defYfov%",
         "orthographic 20.25 10 10000 %defYfov%"},
        {"a token split by the line is none", material, L"%def R%", "%def R%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.values.fill(c.line).toUTF8(), c.filled);
    }

    // A value holding its own token is not filled into again.
    TGlTfTemplateValues values;
    // Filling goes on behind the inserted text. A search that started again from the beginning
    // would find the token in its own value and not come to an end.
    values.set(L"%x%", L"<%x%>");
    EXPECT_EQ(values.fill(L"%x%%x%").toUTF8(), "<%x%><%x%>");
}

}  // namespace
