// The outside checkers the export tests judge their files by: each one is
// run on a small valid file and on small broken ones written here, and its
// verdict must tell them apart, with messages that say what is wrong. A
// checker that is missing fails the test under CI (the install script puts
// every one on the machine) and skips it elsewhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/assimp_info.h"
#include "support/gltf_validator_verdict.h"
#include "support/povray_render.h"
#include "support/test_data.h"
#include "support/xml_schema_verdict.h"

namespace {

using vornik::test::TempDir;

// Gives small files to xmllint, assimp, the glTF validator and POV-Ray and compares their verdicts
// with the expected ones. REQUIRE_CHECKER leaves the function it stands in, through FAIL or
// GTEST_SKIP, so it belongs in the test body itself, ahead of any file. The sample texts are built
// with replaceable parts, so a broken file can differ from the valid one in a single place. Where
// a table lists the cases, a word expected in the first message shows that the file was refused
// for the intended reason.
#define REQUIRE_CHECKER(installed, name)                                             \
    if (!(installed)) {                                                              \
        if (vornik::test::runningInCI()) FAIL() << name << " is missing under CI";   \
        GTEST_SKIP() << name << " is not installed";                                 \
    }

// Binary mode keeps line feeds and raw bytes as they are, which writeTriangleBin relies on too.
// The stream is a temporary and closes at the end of the statement, so the file is complete before
// a checker opens it.
void writeText(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// A Collada square of two triangles; the id of its geometry and the count
// of its triangles are the parts the broken copies change.
std::string colladaSquare(const std::string& geometryId, const std::string& triangleCount)
{
    // Twelve numbers at a stride of 3 give four points, and the indices 0 1 2 and 1 3 2 make two
    // triangles that share the edge from 1 to 2. geometryId goes into both the id and the url
    // pointing at it, so a changed id does not break the reference as well.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
           " <asset><created>2026-01-01T00:00:00Z</created><modified>2026-01-01T00:00:00Z</modified></asset>\n"
           " <library_geometries><geometry id=\"" + geometryId + "\"><mesh>\n"
           "  <source id=\"p\"><float_array id=\"pa\" count=\"12\">0 0 0 1 0 0 0 1 0 1 1 0</float_array>\n"
           "   <technique_common><accessor source=\"#pa\" count=\"4\" stride=\"3\"><param name=\"X\" type=\"float\"/>"
           "<param name=\"Y\" type=\"float\"/><param name=\"Z\" type=\"float\"/></accessor></technique_common>\n"
           "  </source>\n"
           "  <vertices id=\"v\"><input semantic=\"POSITION\" source=\"#p\"/></vertices>\n"
           "  <triangles count=\"" + triangleCount + "\"><input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/>"
           "<p>0 1 2 1 3 2</p></triangles>\n"
           " </mesh></geometry></library_geometries>\n"
           " <library_visual_scenes><visual_scene id=\"s\"><node id=\"n\"><instance_geometry url=\"#" + geometryId +
           "\"/></node></visual_scene></library_visual_scenes>\n"
           " <scene><instance_visual_scene url=\"#s\"/></scene>\n"
           "</COLLADA>\n";
}

TEST(OutsideCheckers, XmllintJudgesCollada141AgainstItsSchema)
{
    // The schema is a file of its own; without it xmllint alone could not judge the document.
    REQUIRE_CHECKER(vornik::test::xmllintInstalled() && std::filesystem::exists(vornik::test::colladaSchema),
                    "xmllint with the COLLADA schema");
    const std::string valid = colladaSquare("g", "2");
    // The first three texts are well-formed, so only the schema can tell them apart: it wants an
    // id without blanks and an unsigned count. The last one stops halfway and is not even XML.
    const struct {
        const char* name;
        std::string text;
        bool valid;
        const char* messageNames;   // a word the first message holds
    } cases[] = {
        {"square.dae", valid, true, ""},
        // Well-formed, but an id with a blank is no xs:ID.
        {"blank-id.dae", colladaSquare("g 1", "2"), false, "id"},
        {"negative-count.dae", colladaSquare("g", "-2"), false, "count"},
        {"cut.dae", valid.substr(0, valid.size() / 2), false, ""},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(dir / c.name, c.text);
        const vornik::test::TXmlSchemaVerdict verdict = vornik::test::colladaSchemaVerdict(dir / c.name);
        EXPECT_EQ(verdict.valid, c.valid) << verdict.output;
        // Messages must be there exactly when the file is invalid: a refusal without a reason
        // fails, and so does a complaint about a valid file.
        EXPECT_EQ(verdict.messages.empty(), c.valid) << verdict.output;
        // The valid case has no first message to look into, hence the condition.
        if (!verdict.messages.empty()) EXPECT_NE(verdict.messages[0].find(c.messageNames), std::string::npos)
            << verdict.messages[0];
    }
}

TEST(OutsideCheckers, AssimpReadsBackMeshesAndTriangles)
{
    REQUIRE_CHECKER(vornik::test::assimpInstalled(), "assimp");
    TempDir dir;
    const std::string square = colladaSquare("g", "2");
    writeText(dir / "square.dae", square);
    const vornik::test::TAssimpInfo info = vornik::test::assimpInfo(dir / "square.dae");
    EXPECT_TRUE(info.read) << info.output;
    EXPECT_EQ(info.meshes, 1) << info.output;
    EXPECT_EQ(info.triangles(), 2) << info.output;

    // Half of the text leaves its elements unclosed, so there is nothing complete to import.
    writeText(dir / "cut.dae", square.substr(0, square.size() / 2));
    const vornik::test::TAssimpInfo cut = vornik::test::assimpInfo(dir / "cut.dae");
    EXPECT_FALSE(cut.read) << cut.output;
    // A file that could not be read reports -1, which keeps it apart from one that was read and
    // holds 0 triangles.
    EXPECT_EQ(cut.triangles(), -1);
}

// One triangle whose positions and indices lie in a .bin beside the file.
struct TGlTfTriangle {
    // The defaults of these members describe a valid file; a broken copy changes one of them and
    // leaves the others alone.
    std::string binName = "tri.bin";
    std::string minimum = "[0, 0, 0]";
    // Is pasted directly behind the version's value, so a text put here has to begin with its own
    // comma.
    std::string assetExtra;

    // The layout must agree with writeTriangleBin: three points of three floats fill bytes 0 to
    // 35, three 16-bit indices follow at 36 to 41, and two more bytes bring the buffer to 44.
    std::string json() const
    {
        return "{\"asset\" : {\"version\" : \"2.0\"" + assetExtra + "}, \"scene\" : 0, "
               "\"scenes\" : [{\"nodes\" : [0]}], \"nodes\" : [{\"mesh\" : 0}], "
               "\"meshes\" : [{\"primitives\" : [{\"attributes\" : {\"POSITION\" : 0}, \"indices\" : 1}]}], "
               "\"buffers\" : [{\"uri\" : \"" + binName + "\", \"byteLength\" : 44}], "
               "\"bufferViews\" : [{\"buffer\" : 0, \"byteOffset\" : 0, \"byteLength\" : 36, \"target\" : 34962}, "
               "{\"buffer\" : 0, \"byteOffset\" : 36, \"byteLength\" : 6, \"target\" : 34963}], "
               "\"accessors\" : [{\"bufferView\" : 0, \"componentType\" : 5126, \"count\" : 3, \"type\" : \"VEC3\", "
               "\"min\" : " + minimum + ", \"max\" : [1, 1, 0]}, "
               "{\"bufferView\" : 1, \"componentType\" : 5123, \"count\" : 3, \"type\" : \"SCALAR\"}]}\n";
    }
};

void writeTriangleBin(const std::filesystem::path& file)
{
    const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // The fourth index belongs to no triangle; it fills the file up to 36 + 8 = 44 bytes, the
    // byteLength the JSON states.
    const uint16_t indices[] = {0, 1, 2, 0};
    std::string bytes(sizeof positions + sizeof indices, '\0');
    std::memcpy(bytes.data(), positions, sizeof positions);
    std::memcpy(bytes.data() + sizeof positions, indices, sizeof indices);
    writeText(file, bytes);
}

TEST(OutsideCheckers, TheGlTfValidatorCountsErrorsAndWarnings)
{
    REQUIRE_CHECKER(vornik::test::glTfValidatorInstalled(), "the glTF validator");
    TempDir dir;
    // Written once for all cases: their JSON files lie in the same folder and name it by a
    // relative uri.
    writeTriangleBin(dir / "tri.bin");
    TGlTfTriangle wrongMinimum;
    // The triangle lies at z = 0 throughout, so a minimum of 0.5 is wrong. The validator counts
    // two errors for this one value, and only the first is compared by its code.
    wrongMinimum.minimum = "[0, 0, 0.5]";
    TGlTfTriangle missingBin;
    missingBin.binName = "gone.bin";
    TGlTfTriangle unknownMember;
    // A member the format does not know costs a warning and no error, so this case shows the two
    // counts being kept apart.
    unknownMember.assetExtra = ", \"colour\" : 1";
    const struct {
        const char* name;
        std::string text;
        int errors;
        int warnings;
        const char* code;   // of the first message
    } cases[] = {
        {"triangle.gltf", TGlTfTriangle().json(), 0, 0, ""},
        {"minimum.gltf", wrongMinimum.json(), 2, 0, "ACCESSOR_MIN_MISMATCH"},
        {"missing-bin.gltf", missingBin.json(), 1, 0, "IO_ERROR"},
        {"member.gltf", unknownMember.json(), 0, 1, "UNEXPECTED_PROPERTY"},
        {"cut.gltf", "{\"asset\" : {\"version\" : \"2.0\"}", 1, 0, "INVALID_JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(dir / c.name, c.text);
        const vornik::test::TGlTfVerdict verdict = vornik::test::glTfVerdict(dir / c.name);
        // Without a report the counts would say nothing about the file, so the test stops here.
        ASSERT_TRUE(verdict.reported) << verdict.output;
        EXPECT_EQ(verdict.errors, c.errors) << verdict.output;
        EXPECT_EQ(verdict.warnings, c.warnings) << verdict.output;
        EXPECT_EQ(verdict.clean(), c.errors == 0 && c.warnings == 0);
        EXPECT_EQ(verdict.messages.size(), static_cast<size_t>(c.errors + c.warnings)) << verdict.output;
        if (!verdict.messages.empty()) EXPECT_NE(verdict.messages[0].find(c.code), std::string::npos)
            << verdict.messages[0];
    }
}

TEST(OutsideCheckers, PovRayRendersAScenePictureAndReportsWhatItSaysAboutTheScene)
{
    REQUIRE_CHECKER(vornik::test::povrayInstalled(), "POV-Ray");
    // Kept apart from the head so that one case can leave out the version and the global settings.
    const std::string body = "camera { location <0, 0, -5> look_at <0, 0, 0> }\n"
                             "light_source { <5, 5, -5> color rgb 1 }\n"
                             "sphere { <0, 0, 0>, 1 pigment { color rgb <1, 0, 0> } }\n";
    const std::string head = "#version 3.7;\nglobal_settings { assumed_gamma 1.0 }\n";
    // rendered and clean are separate verdicts: the scene without a version gives a picture and a
    // warning. The unclosed one loses its last three characters, a blank, the sphere's closing
    // brace and the line feed, and gives no picture.
    const struct {
        const char* name;
        std::string text;
        bool rendered;
        bool clean;
        const char* message;   // a word the first message holds
    } cases[] = {
        {"sphere.pov", head + body, true, true, ""},
        {"no-version.pov", body, true, false, "Warning"},
        {"unclosed.pov", head + body.substr(0, body.size() - 3), false, false, "Parse Error"},
        {"unknown.pov", head + body + "#include \"nowhere.inc\"\n", false, false, "nowhere.inc"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(dir / c.name, c.text);
        // Each case has a picture name of its own, such as sphere.pov.png, so a picture from an
        // earlier case cannot pass for this one's.
        const std::filesystem::path picture = dir / (std::string(c.name) + ".png");
        const vornik::test::TPovRender render = vornik::test::povrayRender(dir / c.name, picture, 32, 24);
        EXPECT_EQ(render.rendered, c.rendered) << render.output;
        EXPECT_EQ(render.clean(), c.clean) << joined(render.sceneMessages);
        // A scene that fails must leave no picture behind, not even an unfinished one.
        EXPECT_EQ(std::filesystem::exists(picture), c.rendered);
        if (!c.clean) {
            // Fatal, because the next line reads the first message.
            ASSERT_FALSE(render.sceneMessages.empty()) << render.output;
            EXPECT_NE(render.sceneMessages[0].find(c.message), std::string::npos) << joined(render.sceneMessages);
        }
    }
}

}  // namespace
