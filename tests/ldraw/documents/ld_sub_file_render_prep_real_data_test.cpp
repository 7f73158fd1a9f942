// Render preparation on the worker threads with the real library: every part
// (a sample under the sanitizers) prepares, and a preparation that meets an
// unknown treatment leaves its sub-file failed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "real_render_prep_fixture.h"
#include "support/test_data.h"
#include "support/zip_entries.h"

namespace {

using vornik::test::RealRenderPrep;

// The part files directly in the archive's "parts/" folder, every step-th of
// them and those holding a kind of line the others lack.
std::vector<std::string> libraryPartNames(const std::filesystem::path& zipPath, std::size_t step)
{
    std::vector<vornik::test::TZipEntry> parts;
    const std::string folder = "ldraw/parts/";
    for (vornik::test::TZipEntry& entry : vornik::test::readZipEntries(zipPath, false)) {
        const std::string& name = entry.name;
        if (name.compare(0, folder.size(), folder) != 0 || name.find('/', folder.size()) != std::string::npos) continue;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dat") == 0) parts.push_back(std::move(entry));
    }
    std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    vornik::test::keepLineKindSample(parts, step,
                                     [](const vornik::test::TZipEntry& part) -> std::string_view { return part.bytes; });
    std::vector<std::string> names;
    for (const vornik::test::TZipEntry& part : parts) names.push_back(part.name.substr(folder.size()));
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

TEST_F(RealRenderPrep, EveryPartPrepares)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::filesystem::path zip = dataDir / "ldraw" / "complete.zip";
    useSearchPaths({"off -> " + zip.string()}, 8);
    // Meshing a part costs more than reading it: the sanitizer builds take
    // half their sample of the other whole-library checks.
    const std::size_t step = vornik::test::wholeLibrarySampleStep;
    const std::vector<std::string> names = libraryPartNames(zip, step == 1 ? 1 : 2 * step);
    ASSERT_GT(names.size(), 10000u / (step == 1 ? 1 : 2 * step));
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
