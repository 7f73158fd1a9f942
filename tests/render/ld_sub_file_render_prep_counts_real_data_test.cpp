// Render preparation with the real library, held to what an independent
// flattening script (flatten_counts.py) works out from the LDraw rules for a
// table of real parts, textures included.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ldraw/documents/real_render_prep_fixture.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "support/test_data.h"

namespace {

using vornik::test::RealRenderPrep;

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

}  // namespace
