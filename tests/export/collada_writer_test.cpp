// The Collada document: read back with a real XML parser, every reference
// resolves, every count matches what it counts and every index is in range.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "export/collada_writer.h"
#include "export_scene_fixture.h"
#include "support/byte_files.h"
#include "support/test_data.h"

namespace {

using vornik::test::twoColourScene;

// The tests pass this one value to the writer and expect it back, with its signs, on the diagonal
// of the node's matrix.
constexpr double scale = 0.0004;

// The tree comes from libxml2, so the owning pointer has to release it with xmlFreeDoc instead of
// delete.
struct XmlDocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

// Holds the parsed tree and an XPath context over it. The unique_ptr member rules out copying, so
// the raw context pointer is freed once. After a failed parse both are null, so a test asserts
// parsed() before it trusts a query.
class ColladaDocument {
public:
    // The length is passed along, so the text needs no terminator. "scene.dae" only names the
    // document for the parser, and XML_PARSE_NONET forbids fetching anything over the network.
    explicit ColladaDocument(const std::string& text)
        : doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), "scene.dae", nullptr, XML_PARSE_NONET))
    {
        if (doc) {
            context = xmlXPathNewContext(doc.get());
            // In XPath 1.0 an unprefixed element name matches only elements without a namespace,
            // so the paths write c: before each element. Attributes such as @id carry no namespace
            // and stay bare.
            xmlXPathRegisterNs(context, BAD_CAST "c", BAD_CAST "http://www.collada.org/2005/11/COLLADASchema");
        }
    }
    ~ColladaDocument()
    {
        // The context points into the tree without owning it. The destructor's body runs before
        // the members are destroyed, so the context goes first.
        if (context) xmlXPathFreeContext(context);
    }
    bool parsed() const { return doc != nullptr; }
    // The text of every node the path selects (attributes give their value).
    std::vector<std::string> texts(const char* path) const
    {
        std::vector<std::string> out;
        xmlXPathObject* found = xmlXPathEvalExpression(BAD_CAST path, context);
        // A path that matches nothing may leave nodesetval null; the result is then an empty list.
        if (found && found->nodesetval) {
            for (int i = 0; i < found->nodesetval->nodeNr; ++i) {
                xmlChar* content = xmlNodeGetContent(found->nodesetval->nodeTab[i]);
                out.emplace_back(content ? reinterpret_cast<const char*>(content) : "");
                // xmlNodeGetContent hands over a new string that the caller must free; the vector
                // already has its own copy.
                xmlFree(content);
            }
        }
        xmlXPathFreeObject(found);
        return out;
    }
    // Insists on a single match. With none, or with two, the result is a string such as "<2
    // matches>", which fails the comparison and shows the count in the test's output.
    std::string text(const char* path) const
    {
        const std::vector<std::string> all = texts(path);
        return all.size() == 1 ? all[0] : "<" + std::to_string(all.size()) + " matches>";
    }

private:
    std::unique_ptr<xmlDoc, XmlDocFree> doc;
    xmlXPathContext* context = nullptr;
};

// Reads until the first token that is not a number. A "<0 matches>" from text() therefore gives an
// empty list, which the size checks catch.
std::vector<double> numbers(const std::string& text)
{
    std::istringstream in(text);
    std::vector<double> out;
    for (double value; in >> value;) out.push_back(value);
    return out;
}

TEST(ColladaWriter, DocumentIsWellFormedWithTheRequiredFrame)
{
    const ColladaDocument doc(colladaDocument(twoColourScene(), scale, "2026-12-18T02:00:00Z"));
    ASSERT_TRUE(doc.parsed());
    EXPECT_EQ(doc.text("/c:COLLADA/@version"), "1.4.1");
    EXPECT_EQ(doc.text("/c:COLLADA/c:asset/c:created"), "2026-12-18T02:00:00Z");
    EXPECT_EQ(doc.text("/c:COLLADA/c:asset/c:up_axis"), "Y_UP");
    EXPECT_EQ(doc.text("/c:COLLADA/c:library_visual_scenes/c:visual_scene/@name"), "A_quoted_model");
    // The node turns Y up and scales; its determinant stays positive, so
    // windings keep their sense.
    const std::vector<double> matrix =
        numbers(doc.text("/c:COLLADA/c:library_visual_scenes/c:visual_scene/c:node/c:matrix"));
    // Must hold before the indexing below. In a 4 x 4 matrix the entries 0, 5 and 10 are the
    // diagonal; their product here is 0.0004 * -0.0004 * -0.0004 = 6.4e-11, above zero.
    ASSERT_EQ(matrix.size(), 16u);
    EXPECT_DOUBLE_EQ(matrix[0], scale);
    EXPECT_DOUBLE_EQ(matrix[5], -scale);
    EXPECT_DOUBLE_EQ(matrix[10], -scale);
    EXPECT_EQ(doc.text("/c:COLLADA/c:scene/c:instance_visual_scene/@url"), "#scene");
}

// Every name the schema types as an NCName is derived from the model's or the
// colour's name: no blanks, no first character that cannot start one.
TEST(ColladaWriter, NamesAreNcNamesDerivedFromTheGivenNames)
{
    // A run of unusable characters becomes one underscore: the two bytes of the u umlaut give
    // "Gr_n". A digit or dash in front is kept and gets an underscore before it, and an empty name
    // becomes "unnamed".
    const struct {
        const char* given;
        const char* written;
    } cases[] = {
        {"Trans Very Light Blue", "Trans_Very_Light_Blue"},
        {"A <\"quoted\"> & model", "A_quoted_model"},
        {"10174 - AT-ST.mpd", "_10174_-_AT-ST.mpd"},
        {"-dash", "_-dash"},
        {"ns:local", "ns_local"},
        {"Gr\xc3\xbcn", "Gr_n"},
        {"  ", "_"},
        {"", "unnamed"},
        {"Black", "Black"},
    };
    const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        TExportScene scene;
        scene.name = c.given;
        // The scene and its only mesh share the given name, so one expected value serves all four
        // paths and each path has a single match.
        TExportMesh& mesh = scene.meshOfColour(0, c.given, black);
        mesh.positions = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        mesh.indices = {0, 1, 2};
        const ColladaDocument doc(colladaDocument(scene, scale, "2026-12-18T02:00:00Z"));
        ASSERT_TRUE(doc.parsed());
        for (const char* path : {"//c:material/@name", "//c:geometry/@name", "//c:visual_scene/@name",
                                 "//c:node/@name"}) {
            EXPECT_EQ(doc.text(path), c.written) << path;
        }
    }
}

TEST(ColladaWriter, ReferencesResolveAndCountsMatch)
{
    const std::string text = colladaDocument(twoColourScene(), scale, "2026-12-18T02:00:00Z");
    const ColladaDocument doc(text);
    ASSERT_TRUE(doc.parsed());
    const std::vector<std::string> ids = doc.texts("//@id");
    // Every "#id" reference names an element of the document.
    for (const char* path : {"//@url", "//@source", "//@target"}) {
        for (const std::string& reference : doc.texts(path)) {
            // Searching backwards from position 0 can only match at the start, so this tests for a
            // leading '#', which substr(1) then drops.
            ASSERT_EQ(reference.rfind('#', 0), 0u) << reference;
            EXPECT_NE(std::find(ids.begin(), ids.end(), reference.substr(1)), ids.end()) << reference;
        }
    }
    const std::vector<std::string> geometries = doc.texts("//c:geometry/@id");
    // Also keeps the index into wantTriangles below in range.
    ASSERT_EQ(geometries.size(), 2u);
    const int wantTriangles[] = {2, 1};
    for (size_t g = 0; g < geometries.size(); ++g) {
        SCOPED_TRACE(geometries[g]);
        const std::string mesh = "//c:geometry[@id='" + geometries[g] + "']/c:mesh";
        const std::vector<double> positions = numbers(doc.text((mesh + "/c:source/c:float_array").c_str()));
        EXPECT_EQ(std::to_string(positions.size()), doc.text((mesh + "/c:source/c:float_array/@count").c_str()));
        const int vertices = std::stoi(doc.text((mesh + "/c:source//c:accessor/@count").c_str()));
        // Three coordinates per vertex.
        EXPECT_EQ(static_cast<size_t>(vertices) * 3, positions.size());
        const int triangles = std::stoi(doc.text((mesh + "/c:triangles/@count").c_str()));
        EXPECT_EQ(triangles, wantTriangles[g]);
        const std::vector<double> corners = numbers(doc.text((mesh + "/c:triangles/c:p").c_str()));
        // One index per corner, so a list of 2 triangles holds 6 numbers.
        EXPECT_EQ(corners.size(), static_cast<size_t>(triangles) * 3);
        for (double corner : corners) EXPECT_LT(corner, vertices);
        // The material a triangle list names is bound where the geometry is placed.
        const std::string material = doc.text((mesh + "/c:triangles/@material").c_str());
        // Looks only inside the instance of this geometry: zero matches would leave the symbol
        // unbound, two would make it ambiguous.
        EXPECT_EQ(doc.texts(("//c:instance_geometry[@url='#" + geometries[g] + "']//c:instance_material[@symbol='" +
                             material + "']")
                                .c_str())
                      .size(),
                  1u);
    }
    // The glass keeps its alpha in its effect.
    const std::vector<double> glass = numbers(doc.text("//c:effect[@id='m1-fx']//c:diffuse/c:color"));
    ASSERT_EQ(glass.size(), 4u);
    EXPECT_FLOAT_EQ(static_cast<float>(glass[3]), 0.5f);
}

TEST(ColladaWriter, WritesTheFileAndFailsWhereItCannot)
{
    vornik::test::TempDir dir;
    const std::filesystem::path file = dir / "scene.dae";
    ASSERT_TRUE(writeColladaFile(file.string(), twoColourScene(), scale));
    EXPECT_TRUE(ColladaDocument(vornik::test::readBytes(file)).parsed());
    // The folder "missing" was never created, so the writer must report failure by its return
    // value.
    EXPECT_FALSE(writeColladaFile((dir / "missing" / "scene.dae").string(), twoColourScene(), scale));
}

}  // namespace
