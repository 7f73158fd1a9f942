// Render preparation on the worker threads with the real library: every part
// (a sample under ThreadSanitizer) prepares, a table of real parts holds what
// an independent flattening script (flatten_counts.py) works out from the
// LDraw rules, and a preparation that meets an unknown treatment leaves its
// sub-file failed.
#include <gtest/gtest.h>

#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "document_fixture.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"

namespace {

// The part files directly in the archive's "parts/" folder.
std::vector<std::string> libraryPartNames(const std::filesystem::path& zipPath)
{
    std::vector<std::string> names;
    wxFFileInputStream file(wxString::FromUTF8(zipPath.string()));
    wxZipInputStream zip(file);
    const std::string folder = "ldraw/parts/";
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry())) {
        const std::string name = entry->GetName(wxPATH_UNIX).ToStdString(wxConvUTF8);
        if (name.compare(0, folder.size(), folder) != 0 || name.find('/', folder.size()) != std::string::npos) continue;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dat") == 0) names.push_back(name.substr(folder.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Whether the sub-file or anything it uses holds a TEXMAP block.
bool treeHasTexMap(TLDSubFile* subFile, std::set<TLDSubFile*>& seen)
{
    if (!subFile || !seen.insert(subFile).second) return false;
    if (subFile->hasTexMap) return true;
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->lineType == ltRef && line->state == lsActive && treeHasTexMap(line->getRefSubFile(), seen)) return true;
    }
    return false;
}

class RealRenderPrep : public vornik::test::DocumentFixture {
protected:
    // A model that places each part once; its sub-files after loading, in order.
    std::vector<TLDSubFile*> loadParts(const std::vector<std::string>& parts, const std::string& fileName)
    {
        std::string model = "0 Parts\r\n";
        for (const std::string& name : parts) model += "1 16 0 0 0 1 0 0 0 1 0 0 0 1 " + name + "\r\n";
        vornik::test::writeBytes(dir / fileName, model);
        TLDSubFile* main = openLoaded(dir / fileName);
        std::vector<TLDSubFile*> out;
        if (!main) return out;
        for (int i = 0; i < main->lineCount; i++) {
            TLDLine* line = main->getLine(i);
            if (line->lineType == ltRef) out.push_back(line->getRefSubFile());
        }
        return out;
    }

    // Prepares the sub-files on the workers, as the render helper asks for it.
    void prepare(const std::vector<TLDSubFile*>& subFiles)
    {
        for (TLDSubFile* subFile : subFiles) {
            if (!subFile || subFile->state != sfLoaded) continue;
            subFile->state = sfPrepping;
            manager.threadManager->queueRenderPrep(subFile);
        }
        manager.threadManager->waitForRenderPrep(true);
    }
};

TEST_F(RealRenderPrep, EveryPartPrepares)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::filesystem::path zip = dataDir / "ldraw" / "complete.zip";
    useSearchPaths({"off -> " + zip.string()}, 8);
    std::vector<std::string> names = libraryPartNames(zip);
    ASSERT_GT(names.size(), 1000u);
    // Meshing all of the library under the sanitizers takes about twenty
    // minutes of processor time, too much for every test run: one part in
    // four (one in a hundred under ThreadSanitizer) unless VORNIK_TEST_EVERY_PART
    // asks for all of them.
    const bool everyPart = std::getenv("VORNIK_TEST_EVERY_PART") != nullptr;
    vornik::test::keepRealDataSample(names, everyPart ? 1 : 4 * vornik::test::realDataSampleStep);
    // In batches, each mesh let go once checked, so memory stays bounded.
    constexpr size_t batchSize = 400;
    int ready = 0;
    for (size_t start = 0; start < names.size(); start += batchSize) {
        const std::vector<std::string> batch(names.begin() + long(start),
                                             names.begin() + long(std::min(names.size(), start + batchSize)));
        const std::vector<TLDSubFile*> parts = loadParts(batch, "batch" + std::to_string(start) + ".ldr");
        ASSERT_EQ(parts.size(), batch.size());
        prepare(parts);
        for (size_t i = 0; i < parts.size(); i++) {
            TLDSubFile* part = parts[i];
            if (!part || part->state == sfMissing || part->state == sfReadFail) continue;
            if (part->renderMode != rmPartMesh && part->renderMode != rmSubPartMesh) continue;
            int triangles = 0, quads = 0, edges = 0, condLines = 0;
            part->countGeometry(triangles, quads, edges, condLines);
            // Only a part with nothing to draw may fail.
            const bool empty = triangles + quads + edges + condLines == 0;
            EXPECT_EQ(part->state.load(), empty ? sfPrepFailed : sfReady) << batch[i];
            if (part->state == sfReady) {
                ready++;
                ASSERT_NE(part->renderData, nullptr) << batch[i];
                // The count takes both sections of a TEXMAP block, the mesh one
                // of them; a quad drawn as two triangles weighs the same in both.
                const TRenderData& mesh = *part->renderData;
                const int built[] = {mesh.triangleCount + 2 * mesh.quadCount, mesh.edgeCount, mesh.condLineCount};
                const int counted[] = {triangles + 2 * quads, edges, condLines};
                std::set<TLDSubFile*> seen;
                const bool texMap = treeHasTexMap(part, seen);
                EXPECT_GT(built[0] + built[1] + built[2], 0) << batch[i];
                for (int k = 0; k < 3; k++) {
                    if (texMap) {
                        EXPECT_LE(built[k], counted[k]) << batch[i] << " " << k;
                    } else {
                        EXPECT_EQ(built[k], counted[k]) << batch[i] << " " << k;
                    }
                }
            }
            part->releaseRenderMesh(true);
        }
    }
    EXPECT_GT(ready, 0);
}

// What flatten_counts.py prints for a part.
struct TFlatCounts {
    int triangles = 0, edges = 0, condLines = 0, textured = 0, culled = 0;
};

std::map<std::string, TFlatCounts> runFlattenScript(const std::filesystem::path& zip,
                                                    const std::vector<std::string>& parts)
{
    std::string command = "python3 \"" VORNIK_TEST_SOURCE_DIR "/flatten_counts.py\" \"" + zip.string() + "\"";
    for (const std::string& name : parts) command += " " + name;
    std::map<std::string, TFlatCounts> out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::istringstream line(buffer);
        std::string name;
        TFlatCounts counts;
        if (line >> name >> counts.triangles >> counts.edges >> counts.condLines >> counts.textured >> counts.culled) {
            out[name] = counts;
        }
    }
    pclose(pipe);
    return out;
}

TEST_F(RealRenderPrep, CountsAgreeWithAnIndependentFlattening)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::filesystem::path zip = dataDir / "ldraw" / "complete.zip";
    useSearchPaths({"off -> " + zip.string()}, 4);
    // A brick; a textured head (its fallback placed mirrored); a round brick
    // with conditional lines; a part with a mirrored sub-part; one with INVERTNEXT.
    const std::vector<std::string> names = {"3001.dat", "685p01.dat", "3062b.dat", "44341p02.dat", "30625.dat"};
    const std::map<std::string, TFlatCounts> expected = runFlattenScript(zip, names);
    ASSERT_EQ(expected.size(), names.size());
    const std::vector<TLDSubFile*> parts = loadParts(names, "table.ldr");
    ASSERT_EQ(parts.size(), names.size());
    prepare(parts);
    for (size_t i = 0; i < parts.size(); i++) {
        SCOPED_TRACE(names[i]);
        ASSERT_NE(parts[i], nullptr);
        ASSERT_EQ(parts[i]->state.load(), sfReady);
        const TRenderData& mesh = *parts[i]->renderData;
        const TFlatCounts& flat = expected.at(names[i]);
        int textured = 0;
        for (int g = mesh.runStart(rrTextured); g < mesh.runStart(rrTextured) + mesh.runLength(rrTextured); g++) {
            textured += mesh.group(g)->triangleCount();
        }
        EXPECT_EQ(mesh.triangleCount + 2 * mesh.quadCount, flat.triangles);
        EXPECT_EQ(mesh.edgeCount, flat.edges);
        EXPECT_EQ(mesh.condLineCount, flat.condLines);
        EXPECT_EQ(textured, flat.textured);
        EXPECT_EQ(mesh.bfcUsable, flat.culled == 1);
    }
}

TEST_F(RealRenderPrep, UnexpectedTreatmentLeavesTheSubFileFailed)
{
    useSearchPaths({}, 2);
    TLDFile* file = loadText("doc.mpd", {"0 FILE main.dat", "0 Main", "0 Name: main.dat", "0 !LDRAW_ORG Part",
                                         "3 16 0 0 0 1 0 0 0 1 0", "0 FILE other.dat", "0 Other", "0 Name: other.dat",
                                         "0 !LDRAW_ORG Part", "3 16 0 0 0 1 0 0 0 1 0"});
    TLDSubFile* broken = file->subFiles[0];
    TLDSubFile* fine = file->subFiles[1];
    broken->renderMode = rmUnknown;
    broken->state = sfLoaded;
    fine->state = sfLoaded;
    prepare({broken, fine});
    EXPECT_EQ(broken->state.load(), sfPrepFailed);
    EXPECT_EQ(fine->state.load(), sfReady);
}

}  // namespace
