// Render preparation of TEXMAP blocks: which lines they select and texture,
// with the textures that the rendering core makes of the document's image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_prep_fixture.h"

namespace {

using vornik::test::part;
using vornik::test::RenderPrepTest;

// Triangles at z = 0, 1, 2 ... one per line, in a TEXMAP block.
std::string triangleAt(int z, bool texMapGeometry)
{
    const std::string zs = std::to_string(z);
    // The corners are (0, 0, z), (10, 0, z) and (0, 10, z), so z alone tells the triangles apart
    // after preparation. With the "0 !: " prefix a line is geometry only for a block whose texture
    // is found; without it, it is an ordinary triangle line.
    return std::string(texMapGeometry ? "0 !: " : "") + "3 16 0 0 " + zs + " 10 0 " + zs + " 0 10 " + zs;
}

TEST_F(RenderPrepTest, TexMapBlocksSelectAndTextureTheirLines)
{
    const std::vector<std::string> data = {"0 !DATA tex.png", "0 !: iVBORw0KGgo="};
    struct Case {
        const char* what;
        const char* texture;
        std::vector<std::string> body;
        std::vector<int> drawn;      // z of the triangles drawn
        std::vector<int> textured;   // z of those textured
    };
    // The three points match the corners of the triangles at z = 0. Both prefixes end in a space
    // because the texture's name is appended to them.
    const std::string start = "0 !TEXMAP START PLANAR 0 0 0 10 0 0 0 10 0 ";
    const std::string next = "0 !TEXMAP NEXT PLANAR 0 0 0 10 0 0 0 10 0 ";
    // With the texture found, triangle 2 is fallback and drops out, leaving 0, 1 and 3; with it
    // missing, the prefixed triangle 0 drops out instead and nothing is textured.
    const Case cases[] = {
        {"texture found", "tex.png",
         {start + "tex.png", triangleAt(0, true), triangleAt(1, false), "0 !TEXMAP FALLBACK", triangleAt(2, false),
          "0 !TEXMAP END", triangleAt(3, false)},
         {0, 1, 3},
         {0, 1}},
        {"texture missing", "missing.png",
         {start + "missing.png", triangleAt(0, true), triangleAt(1, false), "0 !TEXMAP FALLBACK",
          triangleAt(2, false), "0 !TEXMAP END", triangleAt(3, false)},
         {1, 2, 3},
         {}},
        {"a step ends a START block", "tex.png",
         {start + "tex.png", triangleAt(0, false), "0 STEP", triangleAt(1, false)},
         {0, 1},
         {0}},
        {"a step ends a FALLBACK section", "tex.png",
         {start + "tex.png", triangleAt(0, true), "0 !TEXMAP FALLBACK", triangleAt(1, false), "0 STEP",
          triangleAt(2, false)},
         {0, 2},
         {0}},
        {"NEXT textures one line", "tex.png", {next + "tex.png", triangleAt(0, false), triangleAt(1, false)},
         {0, 1},
         {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = part("main.dat", c.body, true);
        // The image travels in the same document, so "tex.png" is found there, while "missing.png"
        // has no !DATA block.
        lines.insert(lines.end(), data.begin(), data.end());
        bool ok = false;
        TLDSubFile* main = prepared(lines, ok);
        ASSERT_TRUE(ok);
        std::vector<int> drawn;
        std::vector<int> textured;
        // The vectors are compared in order, so the faces have to come back with z ascending, as
        // in the table.
        for (const TFace& face : faces(*main->renderData)) {
            drawn.push_back(int(face.z));
            if (face.textured) textured.push_back(int(face.z));
        }
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(textured, c.textured);
        // Texture coordinates may exist only if some triangle is textured, so the missing texture
        // must leave none.
        EXPECT_EQ(main->renderData->texCoordCount > 0, !c.textured.empty());
    }
}

}  // namespace
