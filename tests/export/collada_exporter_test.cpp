// The Collada export of a small model with parts of its own: one geometry per
// colour of a part's faces, one library node per part and colour placed, the
// sub-models a tree of nodes with the LDraw placements; the document passes
// the COLLADA 1.4.1 schema and assimp reads back as many meshes and
// triangles as the export counts. A stop before the file is written leaves
// none, and an existing file is replaced only when the user says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/program_version.h"
#include "export/collada_export_options.h"
#include "export/collada_exporter.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ldraw_color.h"
#include "model_export_source.h"
#include "support/assimp_info.h"
#include "support/byte_files.h"
#include "support/export_job_fakes.h"
#include "support/xml_schema_verdict.h"
#include "support/xml_document.h"

namespace collada_exporter_test {

namespace fs = std::filesystem;
using vornik::test::TFakeExportFeedback;
using vornik::test::TXmlDocument;

std::string part(const std::string& name, const std::vector<std::string>& faces)
{
    std::string text = "0 FILE " + name + "\r\n0 " + name + "\r\n0 Name: " + name + "\r\n0 !LDRAW_ORG Part\r\n";
    for (const std::string& face : faces) text += face + "\r\n";
    return text;
}

const std::string brickFaces[] = {"4 16 0 0 0 20 0 0 20 0 20 0 0 20", "3 16 0 0 0 0 -24 0 20 0 0"};

// A brick placed twice in red and once in blue, a sub-model placed in the
// inherited colour and in green, a part of two colours (its own red and the
// colour it is placed in) and a see-through tile inside the sub-model.
std::string sampleModel()
{
    return "0 FILE main.ldr\r\n0 Main\r\n0 Name: main.ldr\r\n"
           "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
           "1 4 40 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
           "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
           "1 16 0 0 100 1 0 0 0 1 0 0 0 1 sub.ldr\r\n"
           "1 2 0 0 200 0 0 1 0 1 0 -1 0 0 sub.ldr\r\n"
           "1 14 0 0 300 1 0 0 0 1 0 0 0 1 two tone.dat\r\n"
           "0 FILE sub.ldr\r\n0 Sub\r\n0 Name: sub.ldr\r\n"
           "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
           "1 36 0 -8 0 1 0 0 0 1 0 0 0 1 tile.dat\r\n" +
           part("3001.dat", {brickFaces[0], brickFaces[1]}) +
           part("two tone.dat", {"3 16 0 0 0 10 0 0 0 0 10", "3 4 0 0 0 0 10 0 10 0 0", "3 4 0 0 0 0 0 10 0 10 0"}) +
           part("tile.dat", {"4 16 0 0 0 20 0 0 20 0 20 0 0 20"});
}

class ColladaExporter : public vornik::test::DocumentFixture {
protected:
    // The model loaded and its parts' meshes prepared.
    TLDSubFile* loadModel(const std::string& text)
    {
        vornik::test::writeBytes(dir / "model.mpd", text);
        TLDFile* file = load(dir / "model.mpd");
        for (TLDSubFile* subFile : file->subFiles) {
            if (subFile->isPartLevel) EXPECT_TRUE(subFile->prepData()) << subFile->name.toUTF8();
        }
        return file->subFiles[0];
    }

    // Exports the model into out/model.dae; the job's closing messages.
    std::vector<std::string> exportModel(TLDSubFile* model)
    {
        vornik::test::TModelExportSource source(model);
        TColladaExporter exporter(options);
        exporter.run(source, feedback, TWideString(output.string(), true));
        meshes = exporter.writtenMeshes();
        triangles = exporter.writtenTriangles();
        return feedback.messages;
    }

    fs::path output = dir / "out" / "model.dae";
    TColladaExportOptions options;
    TFakeExportFeedback feedback;
    int meshes = -1;
    int triangles = -1;
};

const std::string completed = "Export has completed successfully.";

// The outside readers' verdicts on the file: the schema's and assimp's counts.
void expectOutsideReadersAgree(const fs::path& file, int meshes, int triangles)
{
    if (!vornik::test::xmllintInstalled() || !vornik::test::assimpInstalled()) {
        if (vornik::test::runningInCI()) FAIL() << "xmllint or assimp is missing under CI";
        return;
    }
    const vornik::test::TXmlSchemaVerdict verdict = vornik::test::colladaSchemaVerdict(file);
    EXPECT_TRUE(verdict.valid) << verdict.output;
    const vornik::test::TAssimpInfo info = vornik::test::assimpInfo(file, true);
    ASSERT_TRUE(info.read) << info.output;
    EXPECT_EQ(info.meshes, meshes) << info.output;
    EXPECT_EQ(info.triangles(), triangles) << info.output;
}

TEST_F(ColladaExporter, PartsAreGeometriesPlacedPerColourThroughATreeOfNodes)
{
    options.doSeams = false;
    TLDSubFile* model = loadModel(sampleModel());
    manager.getColor(36, true)->mainRGBA[3] = 0.5f;
    EXPECT_EQ(exportModel(model), (std::vector<std::string>{completed}));
    const TXmlDocument doc(vornik::test::readBytes(output));
    ASSERT_TRUE(doc.parsed());

    // Colours in the order of their codes, the inherited one among them for
    // the sub-model placed without a colour of its own.
    EXPECT_EQ(doc.texts("//c:library_materials/c:material/@id"),
              (std::vector<std::string>{"ldrawMat-1", "ldrawMat-2", "ldrawMat-4", "ldrawMat-14", "ldrawMat-16",
                                        "ldrawMat-36"}));
    EXPECT_EQ(doc.texts("//c:effect[c:profile_COMMON//c:transparency]/@id"),
              (std::vector<std::string>{"ldrawEffect-36"}));
    EXPECT_EQ(doc.texts("//c:geometry/@id"),
              (std::vector<std::string>{"_3001.dat", "tile.dat", "two_tone.dat_A", "two_tone.dat_B"}));
    EXPECT_EQ(doc.text("//c:geometry[@id='_3001.dat']//c:triangles/@count"), "3");
    EXPECT_EQ(doc.text("//c:geometry[@id='two_tone.dat_B']//c:triangles/@count"), "2");
    // Each corner indexes its position and its normal.
    std::istringstream corners(doc.text("//c:geometry[@id='two_tone.dat_A']//c:p"));
    std::vector<int> indices;
    for (int index; corners >> index;) indices.push_back(index);
    ASSERT_EQ(indices.size(), 6u);
    for (size_t i = 0; i < indices.size(); i += 2) EXPECT_EQ(indices[i], indices[i + 1]);
    EXPECT_EQ(doc.text("//c:geometry[@id='_3001.dat']//c:source[@id='_3001.dat-normals']/c:float_array/@count"),
              doc.text("//c:geometry[@id='_3001.dat']//c:source[@id='_3001.dat-positions']/c:float_array/@count"));

    EXPECT_EQ(doc.texts("//c:library_nodes/c:node/@id"),
              (std::vector<std::string>{"_3001.dat-4", "_3001.dat-1", "_3001.dat-16", "tile.dat-36", "_3001.dat-2",
                                        "two_tone.dat-14"}));
    // The faces in the placing colour take the node's colour, the others keep theirs.
    EXPECT_EQ(doc.texts("//c:library_nodes/c:node[@id='two_tone.dat-14']//c:instance_material/@target"),
              (std::vector<std::string>{"#ldrawMat-14", "#ldrawMat-4"}));
    EXPECT_EQ(doc.texts("//c:library_nodes/c:node[@id='two_tone.dat-14']//c:instance_material/@symbol"),
              (std::vector<std::string>{"ldrawMat-16", "ldrawMat-4"}));
    EXPECT_EQ(doc.text("//c:geometry[@id='two_tone.dat_A']//c:triangles/@material"), "ldrawMat-16");

    // Depth first from the root; a sub-model placed twice has its own copies.
    const std::string scene = "/c:COLLADA/c:library_visual_scenes/c:visual_scene[@id='Scene']";
    EXPECT_EQ(doc.texts(scene + "/c:node/@id"), (std::vector<std::string>{"ref0"}));
    EXPECT_EQ(doc.texts(scene + "/c:node/c:node/@id"),
              (std::vector<std::string>{"ref1", "ref2", "ref3", "ref4", "ref7", "ref10"}));
    EXPECT_EQ(doc.texts(scene + "//c:node[@id='ref4']/c:node/c:instance_node/@url"),
              (std::vector<std::string>{"#_3001.dat-16", "#tile.dat-36"}));
    EXPECT_EQ(doc.texts(scene + "//c:node[@id='ref7']/c:node/c:instance_node/@url"),
              (std::vector<std::string>{"#_3001.dat-2", "#tile.dat-36"}));
    EXPECT_EQ(doc.texts(scene + "//c:node[@id='ref1' or @id='ref2']/c:instance_node/@url"),
              (std::vector<std::string>{"#_3001.dat-4", "#_3001.dat-4"}));
    EXPECT_EQ(doc.words(scene + "/c:node/c:matrix[@sid='negYCor']"), "1 0 0 0 0 -1 0 0 0 0 -1 0 0 0 0 1");
    EXPECT_EQ(doc.words(scene + "//c:node[@id='ref2']/c:matrix[@sid='posOri']"), "1 0 0 40 0 1 0 0 0 0 1 0 0 0 0 1");
    // The LDraw matrix's rows are the rows of COLLADA's.
    EXPECT_EQ(doc.words(scene + "//c:node[@id='ref7']/c:matrix[@sid='posOri']"),
              "0 0 1 0 0 1 0 0 -1 0 0 200 0 0 0 1");
    EXPECT_EQ(doc.text("/c:COLLADA/c:scene/c:instance_visual_scene/@url"), "#Scene");
    EXPECT_EQ(doc.text("/c:COLLADA/c:asset/c:unit/@name"), "LDU");
    EXPECT_EQ(doc.text("/c:COLLADA/c:asset/c:contributor/c:authoring_tool"), vornik::programTitle());
    // The credits stand in a comment, which holds no double dash.
    EXPECT_NE(vornik::test::readBytes(output).find("Credits for: a - - b"), std::string::npos);

    // Each geometry once per material bound to it: the brick in four
    // colours, the tile, and the two-tone part's two geometries.
    EXPECT_EQ(meshes, 7);
    EXPECT_EQ(triangles, 4 * 3 + 2 + 1 + 2);
    expectOutsideReadersAgree(output, meshes, triangles);
}

TEST_F(ColladaExporter, FakeSeamsShrinkEachPartAboutItsMiddleOnlyWhenAsked)
{
    TLDSubFile* model = loadModel(sampleModel());
    for (const bool seams : {true, false}) {
        SCOPED_TRACE(seams);
        options.doSeams = seams;
        options.seamSize = 0.5;
        feedback.answers.push_back(TExportFeedback::answerYes);
        exportModel(model);
        const TXmlDocument doc(vornik::test::readBytes(output));
        if (!seams) {
            EXPECT_TRUE(doc.texts("//c:matrix[@sid='seamCor']").empty());
            continue;
        }
        // The brick is 20 x 24 x 20: each axis loses the seam about the middle.
        const double x = 19.5 / 20, y = 23.5 / 24;
        const std::string expected = TWideString(x, 15, true, true).toUTF8() + " 0 0 " +
                                     TWideString(10 * (1 - x), 15, true, true).toUTF8() + " 0 " +
                                     TWideString(y, 15, true, true).toUTF8() + " 0 " +
                                     TWideString(-12 * (1 - y), 15, true, true).toUTF8() + " 0 0 " +
                                     TWideString(x, 15, true, true).toUTF8() + " " +
                                     TWideString(10 * (1 - x), 15, true, true).toUTF8() + " 0 0 0 1";
        EXPECT_EQ(doc.words("//c:library_nodes/c:node[@id='_3001.dat-4']/c:matrix[@sid='seamCor']"), expected);
        expectOutsideReadersAgree(output, meshes, triangles);
    }
}

TEST_F(ColladaExporter, AnEmptyModelIsAValidDocumentWithTheRootNodeOnly)
{
    TLDSubFile* model = loadModel("0 Empty\r\n0 Name: empty.ldr\r\n");
    EXPECT_EQ(exportModel(model), (std::vector<std::string>{completed}));
    const TXmlDocument doc(vornik::test::readBytes(output));
    EXPECT_EQ(doc.texts("//c:visual_scene//c:node/@id"), (std::vector<std::string>{"ref0"}));
    EXPECT_TRUE(doc.texts("//c:library_geometries | //c:library_nodes | //c:library_materials").empty());
    if (!vornik::test::xmllintInstalled()) return;
    const vornik::test::TXmlSchemaVerdict verdict = vornik::test::colladaSchemaVerdict(output);
    EXPECT_TRUE(verdict.valid) << verdict.output;
}

// A sub-model that places the model above it is placed with what else it
// holds, not again and again.
TEST_F(ColladaExporter, ASubModelPlacingItsOwnParentIsPlacedOnce)
{
    TLDSubFile* model = loadModel("0 FILE main.ldr\r\n0 Main\r\n0 Name: main.ldr\r\n"
                                  "1 4 0 0 0 1 0 0 0 1 0 0 0 1 loop.ldr\r\n"
                                  "0 FILE loop.ldr\r\n0 Loop\r\n0 Name: loop.ldr\r\n"
                                  "1 1 0 0 0 1 0 0 0 1 0 0 0 1 main.ldr\r\n"
                                  "1 2 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n" +
                                  part("3001.dat", {brickFaces[0], brickFaces[1]}));
    EXPECT_EQ(exportModel(model), (std::vector<std::string>{completed}));
    const TXmlDocument doc(vornik::test::readBytes(output));
    EXPECT_EQ(doc.texts("//c:visual_scene//c:instance_node/@url"), (std::vector<std::string>{"#_3001.dat-2"}));
    expectOutsideReadersAgree(output, meshes, triangles);
}

// The file is written only when nothing stopped the job and the user let it
// replace the old one.
TEST_F(ColladaExporter, AStopOrADeclinedReplacementLeavesTheFolderAsItWas)
{
    TLDSubFile* model = loadModel(sampleModel());
    const struct {
        const char* what;
        bool existing;
        int cancelAtStep;
        TExportFeedback::TAnswer answer;
        const char* message;
        bool replaced;
    } cases[] = {
        {"stopped while gathering", false, 1, TExportFeedback::answerYes, "Export was cancelled.", false},
        {"stopped while converting", false, 2, TExportFeedback::answerYes, "Export was cancelled.", false},
        {"stopped while meshes are made", false, 4, TExportFeedback::answerYes, "Export was cancelled.", false},
        {"replacement declined", true, 0, TExportFeedback::answerNo, "Export was cancelled.", false},
        {"replacement allowed", true, 0, TExportFeedback::answerYes, completed.c_str(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(output.parent_path());
        fs::create_directories(output.parent_path());
        if (c.existing) vornik::test::writeBytes(output, "old");
        feedback = TFakeExportFeedback();
        feedback.cancelAtStep = c.cancelAtStep;
        feedback.answers.push_back(c.answer);
        EXPECT_EQ(exportModel(model), (std::vector<std::string>{c.message}));
        if (c.existing) {
            EXPECT_EQ(vornik::test::readBytes(output) != "old", c.replaced);
        } else {
            EXPECT_FALSE(fs::exists(output));
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(output.parent_path()), fs::directory_iterator()),
                  c.existing ? 1 : 0);
    }
}

}  // namespace collada_exporter_test
