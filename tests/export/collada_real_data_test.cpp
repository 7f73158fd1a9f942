// The Collada export of real models with the real library: the walker with
// its many sub-models, the car, and a fighter with see-through and printed
// parts. Each document passes the COLLADA 1.4.1 schema, and assimp reads
// back as many meshes and triangles as the export counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "export/collada_export_options.h"
#include "export/collada_exporter.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_thread_manager.h"
#include "model_export_source.h"
#include "support/assimp_info.h"
#include "support/byte_files.h"
#include "support/export_job_fakes.h"
#include "support/model_test_name.h"
#include "support/test_data.h"
#include "support/xml_document.h"
#include "support/xml_schema_verdict.h"

namespace collada_real_data_test {

namespace fs = std::filesystem;

class ColladaRealData : public vornik::test::DocumentFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The parts below the sub-file, each once.
    static void collectParts(TLDSubFile* subFile, std::set<TLDSubFile*>& seen, std::vector<TLDSubFile*>& parts)
    {
        if (!subFile || !seen.insert(subFile).second) return;
        if (subFile->renderMode == rmPartMesh || subFile->renderMode == rmSubPartMesh) {
            parts.push_back(subFile);
            return;
        }
        for (int i = 0; i < subFile->lineCount; i++) {
            TLDLine* line = subFile->getLine(i);
            if (line->lineType == ltRef && line->state == lsActive) collectParts(line->getRefSubFile(), seen, parts);
        }
    }

    // The model opened with the real library, its parts' meshes prepared as
    // the view has them prepared before it shows the model.
    TLDSubFile* openPrepared(const fs::path& data, const fs::path& model)
    {
        useSearchPaths({"off -> " + (data / "ldraw" / "complete.zip").string()}, 4);
        TLDSubFile* main = openLoaded(model);
        if (!main) return nullptr;
        std::set<TLDSubFile*> seen;
        std::vector<TLDSubFile*> parts;
        collectParts(main, seen, parts);
        for (TLDSubFile* part : parts) {
            if (part->state != sfLoaded) continue;
            part->state = sfPrepping;
            manager.threadManager->queueRenderPrep(part);
        }
        manager.threadManager->waitForRenderPrep(true);
        manager.processJobResults();
        return main;
    }
};

TEST_P(ColladaRealData, TheDocumentPassesTheSchemaAndReadsBackAsCounted)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    TLDSubFile* model = openPrepared(dataDir, dataDir / "models" / GetParam());
    ASSERT_NE(model, nullptr);
    const fs::path output = dir / "out" / (fs::path(GetParam()).stem().string() + ".dae");
    TColladaExportOptions options;
    vornik::test::TModelExportSource source(model);
    vornik::test::TFakeExportFeedback feedback;
    TColladaExporter exporter(options);
    ASSERT_TRUE(exporter.run(source, feedback, TWideString(output.string(), true)));
    EXPECT_EQ(feedback.messages, (std::vector<std::string>{"Export has completed successfully."}));
    EXPECT_GT(exporter.writtenMeshes(), 0);

    // Every placed part is an instance of a library node, none is left out.
    const vornik::test::TXmlDocument doc(vornik::test::readBytes(output));
    ASSERT_TRUE(doc.parsed());
    EXPECT_FALSE(doc.texts("//c:visual_scene//c:instance_node").empty());
    for (const std::string& url : doc.texts("//c:visual_scene//c:instance_node/@url")) {
        ASSERT_EQ(doc.texts("//c:library_nodes/c:node[@id='" + url.substr(1) + "']").size(), 1u) << url;
    }

    if (!vornik::test::xmllintInstalled() || !vornik::test::assimpInstalled()) {
        if (vornik::test::runningInCI()) FAIL() << "xmllint or assimp is missing under CI";
        return;
    }
    const vornik::test::TXmlSchemaVerdict verdict = vornik::test::colladaSchemaVerdict(output);
    EXPECT_TRUE(verdict.valid) << verdict.output.substr(0, 4000);
    const vornik::test::TAssimpInfo info = vornik::test::assimpInfo(output, true);
    ASSERT_TRUE(info.read) << info.output;
    EXPECT_EQ(info.meshes, exporter.writtenMeshes()) << info.output;
    EXPECT_EQ(info.triangles(), exporter.writtenTriangles()) << info.output;
}

INSTANTIATE_TEST_SUITE_P(Models, ColladaRealData,
                         ::testing::Values("10174-1-ImperialAT-ST-UCS.mpd", "car.mpd", "7140-1-X-wingFighter.mpd"),
                         vornik::test::modelTestName);

}  // namespace collada_real_data_test
