// Render meshes filled primitive by primitive: the potential-vertex budget
// with its messages, welding, groups, split and smoothed normals, texture
// coordinates, the final index arrays, donor meshes and the line data of the
// three conditional-line methods.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/log_context.h"
#include "base/logger.h"
#include "base/matrix.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "ldraw/documents/tex_map_planar.h"
#include "ldraw/lines/geom_primitive.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"
#include "support/scoped_global.h"
#include "support/test_data.h"

namespace {

// One message as the mesh passed it on; the level stays beside the text so that a right text at a
// wrong level does not count as a match.
struct TLogged {
    int level;
    std::string text;
};

// Keeps the messages in memory so that a test can ask for an exact one. The entries pile up until
// a test clears them, and the char pointer is copied into a string, so it need not outlive the
// call.
class TRecordingLog : public TLogContext {
public:
    void write(int level, const char* text) override { entries.push_back({level, text}); }
    // Compares the whole text, not a part of it: a changed number, such as 33 for 30, or a changed
    // full stop makes this false.
    bool has(int level, const std::string& text) const
    {
        for (const TLogged& entry : entries) {
            if (entry.level == level && entry.text == text) return true;
        }
        return false;
    }
    std::vector<TLogged> entries;
};

// Vertex processing modes of the library settings.
enum { vpRaw = 0, vpMin = 1, vpSmooth = 2 };

class RenderDataTest : public ::testing::Test {
protected:
    // The new logger is not kept here: the following lines reach it through the global logger, and
    // TearDown ends it with deleteLogger(). Its file lies in the temporary folder.
    void SetUp() override
    {
        new TLogger();
        ASSERT_TRUE(logger->open(TWideString((dir / "log.txt").string(), true)));
        logger->setLevel(logLevelInfo);
    }
    void TearDown() override { deleteLogger(); }

    // A mesh of the processing mode, the thresholds switched off.
    std::unique_ptr<TRenderData> mesh(int mode)
    {
        // The mode is set before the mesh is constructed and stays on the manager afterwards, so a
        // later mesh(...) call in the same test changes it for the manager as a whole.
        manager.vertexProcessingMode = mode;
        auto made = std::make_unique<TRenderData>(nullptr, true);
        // Zero means no threshold. A test that wants thresholds sets them on the returned mesh
        // before it calls beginRawData, which is where they are compared.
        made->warnThreshold = made->autoDisableThreshold = made->limitThreshold = 0;
        return made;
    }

    vornik::test::TempDir dir;
    TLDLibraryManager manager;
    // Declared after the manager because it takes its address; members are destroyed in reverse
    // order, so the global stops pointing at the manager before the manager goes.
    vornik::test::TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
    TRecordingLog log;
};

// A colour reference with its record looked up. A bare TLDrawColorRef() has only its code; the
// donor test tells the two apart by whether the group's record is null.
TLDrawColorRef colour(int code)
{
    TLDrawColorRef ref(code);
    ref.resolve();
    return ref;
}

// The six faces of the cube from -1 to 1, counter-clockwise from outside.
const float cubeFaces[6][4][3] = {
    {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},     {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}},
    {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},     {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}},
    {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},     {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}};

// Adds six untextured quads and, on request, the twelve edges in colour 24. The caller announces
// the same numbers to beginRawData: 6 quads and 12 or 0 lines.
void addCube(TRenderData& data, bool edges)
{
    for (const auto& face : cubeFaces) {
        TVec3f points[4];
        for (int k = 0; k < 4; k++) points[k] = TVec3f(face[k][0], face[k][1], face[k][2]);
        data.addQuad(points, TLDrawColorRef(), nullptr);
    }
    if (!edges) return;
    // A corner's number holds its place in bits: bit 0 for x, bit 1 for y, bit 2 for z, with a set
    // bit meaning +1. A line runs only from a clear bit to the set one, which halves the 24 pairs
    // to 12 edges. Corner 1 skips x and, along y, gives corner 3: (1, -1, -1) to (1, 1, -1).
    for (int a = 0; a < 8; a++) {
        for (int axis = 0; axis < 3; axis++) {
            if (a & (1 << axis)) continue;
            const int b = a | (1 << axis);
            auto corner = [](int i) { return TVec3f(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1); };
            const TVec3f line[2] = {corner(a), corner(b)};
            data.addLine(line, TLDrawColorRef(24), true);
        }
    }
}

// A threshold acts only when the potential is above it, so the rows come in pairs, at the value
// and one triangle (three vertices) past it. Above the first threshold there is a warning, above
// the second indexing is given up, and above the limit the mesh is refused.
TEST_F(RenderDataTest, BudgetThresholdsAndTheirMessages)
{
    const std::string warnSlow = "Large mesh detected, %i potential vertices (Threshold set to 30), vertex related "
                                 "processing could take a while.";
    struct Case {
        int triangles;
        int limit;
        bool ok;
        bool indexingAfter;
        // An empty text means that the row checks no warning, not that none is written.
        std::string warning;   // with %i for the potential
        bool refused;
    };
    // Three potential vertices per triangle, counted before any welding: 11 triangles give 33,
    // just past 30, and 21 give 63, just past 60.
    const Case cases[] = {
        {10, 90, true, true, "", false},          // 30: equal to the warning threshold
        {11, 90, true, true, warnSlow, false},    // 33
        {20, 90, true, true, warnSlow, false},    // 60: equal to auto-disable
        {21, 90, true, false,
         "Large mesh detected, %i potential vertices (Threshold set to 60), will minimize vertex related processing.",
         false},
        {30, 90, true, false, "", false},          // 90: equal to the limit (and raw)
        {31, 90, false, false, "", true},          // 93: refused
        {31, 0, true, false, "", false},           // no limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.triangles);
        auto data = mesh(vpSmooth);
        data->warnThreshold = 30;
        data->autoDisableThreshold = 60;
        data->limitThreshold = c.limit;
        // Without this a message from the row before could satisfy a check of this row.
        log.entries.clear();
        EXPECT_EQ(data->beginRawData(c.triangles, 0, 0, 0, true, &log), c.ok);
        const int potential = 3 * c.triangles;
        // Expected in the refused row too: the count is logged whether or not the mesh is then
        // accepted.
        EXPECT_TRUE(log.has(logLevelInfo, "Raw data has " + std::to_string(potential) +
                                               " potential vertices (tri " + std::to_string(c.triangles) +
                                               "; quad 0; norLine 0; conLine 0)"));
        if (!c.warning.empty()) {
            // The buffer must hold the longest message with its number filled in; snprintf would
            // cut a longer one, and the comparison would fail.
            char text[256];
            std::snprintf(text, sizeof text, c.warning.c_str(), potential);
            EXPECT_TRUE(log.has(logLevelWarning, text)) << text;
        }
        if (c.ok) { EXPECT_EQ(data->indexing, c.indexingAfter); }
        // Comparing with a condition also checks the absence: the message must not appear when
        // indexing stays on, nor when the mesh is refused.
        EXPECT_EQ(log.has(logLevelInfo, "Vertex indexing disabled. Will use raw positional information as is, in "
                                        "combination with their 'flat' normals."),
                  c.ok && !c.indexingAfter);
        // The 93 is 3 * 31, so this fixed text fits only the row that is refused.
        EXPECT_EQ(log.has(logLevelError, "Mesh is too large, 93 potential vertices (limit set to 90), render prep "
                                         "cancelled."),
                  c.refused);
        // After a refusal the mesh is not in its building state, so no primitives may be expected
        // to follow.
        EXPECT_EQ(data->isBuilding(), c.ok);
    }
}

// Checks the thresholds a mesh has from its construction, whose values show in the messages. A
// quad counts four potential vertices: 250000 quads make 1000000, above 250000 but below 2500000,
// so there is just the warning.
TEST_F(RenderDataTest, LibraryThresholdsWarnThenGoRawThenRefuse)
{
    struct Case {
        int quads;
        bool ok;
        bool indexing;
        const char* message;
    };
    const Case cases[] = {
        {250000, true, true, "Large mesh detected, 1000000 potential vertices (Threshold set to 250000), vertex "
                             "related processing could take a while."},
        {750000, true, false, "Large mesh detected, 3000000 potential vertices (Threshold set to 2500000), will "
                              "minimize vertex related processing."},
        {1500000, false, false, "Mesh is too large, 6000000 potential vertices (limit set to 5000000), render prep "
                                "cancelled."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quads);
        manager.vertexProcessingMode = vpSmooth;
        // Constructed directly, because mesh() would set the thresholds to zero. No primitives are
        // added, so the large counts are only announced.
        TRenderData data(nullptr, true);
        log.entries.clear();
        EXPECT_EQ(data.beginRawData(0, c.quads, 0, 0, true, &log), c.ok);
        EXPECT_TRUE(log.has(c.ok ? logLevelWarning : logLevelError, c.message));
        if (c.ok) { EXPECT_EQ(data.indexing, c.indexing); }
        // The fallback to raw data gives up texture coordinates together with indexing.
        if (c.ok) { EXPECT_EQ(data.textures, c.indexing); }
    }
}

// The flag decides only what beginRawData returns for empty counts; the warning comes either way.
// finalize() succeeds even after the failed start and leaves no positions.
TEST_F(RenderDataTest, NothingToDo)
{
    for (bool failWhenEmpty : {true, false}) {
        auto data = mesh(vpSmooth);
        log.entries.clear();
        EXPECT_EQ(data->beginRawData(0, 0, 0, 0, failWhenEmpty, &log), !failWhenEmpty);
        EXPECT_TRUE(log.has(logLevelWarning, "Nothing to do."));
        EXPECT_TRUE(data->finalize());
        EXPECT_EQ(data->positions.count, 0);
    }
}

TEST_F(RenderDataTest, SharedCornersAreWeldedOnlyWithIndexing)
{
    const TVec3f first[3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    const TVec3f second[3] = {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    for (int mode : {vpRaw, vpMin}) {
        auto data = mesh(mode);
        // The counts are triangles, quads, lines and conditional lines, in that order. The log may
        // be null.
        ASSERT_TRUE(data->beginRawData(2, 0, 1, 0, true, nullptr));
        data->addTriangle(first, colour(4), nullptr);
        data->addTriangle(second, colour(4), nullptr);
        // An edge line along the shared edge: line vertices of its own.
        const TVec3f edge[2] = {{10, 0, 0}, {0, 10, 0}};
        data->addLine(edge, TLDrawColorRef(24), true);
        // Read before finalize(), so welding happens while the primitives are added. The triangles
        // have 6 corners, two of them shared, which leaves 4 distinct points; raw mode keeps all
        // 6.
        EXPECT_EQ(data->vertexCount, mode == vpRaw ? 6 : 4);
        EXPECT_EQ(data->lineVertexCount, 2);
        ASSERT_TRUE(data->finalize());
        EXPECT_EQ(data->positions.count, mode == vpRaw ? 6 : 4);   // coplanar: no split
        // Welding changes the number of vertices, not of indices: two triangles take six in both
        // modes.
        EXPECT_EQ(data->faceIndices.count, 6);
        EXPECT_EQ(data->lineVertices.count, 2);
    }
}

// Neighbouring faces meet at 90 degrees, so no mode may smooth across them, with or without edge
// lines to mark the borders.
TEST_F(RenderDataTest, CubeHas24VerticesUnderEveryNormalMode)
{
    struct Case {
        int mode;
        bool edges;
    };
    for (const Case& c : {Case{vpMin, false}, Case{vpSmooth, true}, Case{vpSmooth, false}}) {
        // The trace packs both values into one number: 21 is mode 2 with edges, 20 the same mode
        // without.
        SCOPED_TRACE(c.mode * 10 + c.edges);
        auto data = mesh(c.mode);
        ASSERT_TRUE(data->beginRawData(0, 6, c.edges ? 12 : 0, 0, true, &log));
        addCube(*data, c.edges);
        // Still 8 here, one per corner, since normals play no part yet. finalize() then splits
        // each corner among the three faces that meet there: 8 * 3 = 24.
        EXPECT_EQ(data->vertexCount, 8);
        ASSERT_TRUE(data->finalize());
        EXPECT_EQ(data->vertexCount, 24);
        ASSERT_EQ(data->positions.count, 24);
        // Every corner's normal is its face's flat normal.
        for (int i = 0; i < data->faceIndices.count; i += 4) {
            const TVec3f& a = data->positions[int(data->faceIndices[i])];
            const TVec3f& b = data->positions[int(data->faceIndices[i + 1])];
            const TVec3f& c2 = data->positions[int(data->faceIndices[i + 2])];
            TVec3f flat;
            // Three corners suffice for the normal because the faces are flat. The steps of four
            // fit because the mesh holds nothing but quads.
            flat.setTriNormal(a, b, c2);
            for (int k = 0; k < 4; k++) {
                EXPECT_TRUE(data->normals[int(data->faceIndices[i + k])].sameAs(flat, 1e-5));
            }
            // Counter-clockwise from outside: the normal points away from the centre.
            EXPECT_GT(flat.dot(a), 0);
        }
        EXPECT_TRUE(log.has(logLevelInfo, "Generated 24 normals"));
    }
}

// A tube of 16 segments around the y axis; with seamEdge an edge line runs
// along the side at angle 0.
void addCylinder(TRenderData& data, bool seamEdge)
{
    constexpr int segments = 16;
    // The last segment ends at i = 16, a full turn, where the sine is not exactly 0: z comes out
    // near -2e-15 instead of 0. Welding has to treat this point as the one at i = 0, or the ring
    // would not close at 32 points.
    auto at = [](int i, float y) {
        const double a = 2 * M_PI * i / segments;
        return TVec3f(float(std::cos(a) * 10), y, float(std::sin(a) * 10));
    };
    for (int i = 0; i < segments; i++) {
        // Bottom, top, next top, next bottom: this order makes the winding's normal point away
        // from the axis, which the comparison with the outward direction relies on.
        const TVec3f quad[4] = {at(i, 0), at(i, 20), at(i + 1, 20), at(i + 1, 0)};
        data.addQuad(quad, TLDrawColorRef(), nullptr);
    }
    if (seamEdge) {
        const TVec3f edge[2] = {at(0, 0), at(0, 20)};
        data.addLine(edge, TLDrawColorRef(24), true);
    }
}

// Neighbouring segments differ by 22.5 degrees, little enough to be smoothed, so only an edge line
// can cause a split here.
TEST_F(RenderDataTest, CylinderIsSmoothExceptAtASeamWithAnEdgeLine)
{
    for (bool seam : {false, true}) {
        SCOPED_TRACE(seam);
        auto data = mesh(vpSmooth);
        ASSERT_TRUE(data->beginRawData(0, 16, seam ? 1 : 0, 0, true, nullptr));
        addCylinder(*data, seam);
        ASSERT_TRUE(data->finalize());
        // 32 ring points; the seam splits its two into two normals each.
        EXPECT_EQ(data->vertexCount, seam ? 34 : 32);
        int radial = 0;
        for (int i = 0; i < data->positions.count; i++) {
            // Dropping y leaves the direction from the axis. A normal smoothed over two equal
            // segments lies along it, while a segment's flat normal is 11.25 degrees off at its
            // corners.
            TVec3f outward(data->positions[i].x, 0, data->positions[i].z);
            outward.normalize();
            if (data->normals[i].sameAs(outward, 1e-4)) radial++;
        }
        // The four vertices at the seam keep the flat normals of their segments, so 34 - 4 = 30
        // are radial.
        EXPECT_EQ(radial, seam ? 30 : 32);
    }
}

TEST_F(RenderDataTest, FacesBentUpToSixtyDegreesShareTheirNormals)
{
    // Two quads hinged along the x axis, the second bent down by the angle:
    // within 60 degrees the hinge's two points get one smoothed normal each,
    // beyond it each quad keeps its own.
    const struct {
        double degrees;
        int vertices;
    } cases[] = {{30, 6}, {55, 6}, {65, 8}, {90, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        auto data = mesh(vpSmooth);
        ASSERT_TRUE(data->beginRawData(0, 2, 0, 0, true, nullptr));
        const double bend = c.degrees * M_PI / 180.0;
        // The far edge of the second quad: at 30 degrees it lies at y = -5, z = 8.66, ten units
        // from the hinge.
        const TVec3f far(0, float(-10 * std::sin(bend)), float(10 * std::cos(bend)));
        // Both quads are wound so that their normals point to -y when unbent, which makes the
        // angle between the normals equal to the bend. With one of them reversed, a small bend
        // would look like a large angle.
        const TVec3f flat[4] = {{0, 0, 0}, {0, 0, -10}, {10, 0, -10}, {10, 0, 0}};
        const TVec3f bent[4] = {{0, 0, 0}, {10, 0, 0}, {10, far.y, far.z}, {0, far.y, far.z}};
        data->addQuad(flat, TLDrawColorRef(), nullptr);
        data->addQuad(bent, TLDrawColorRef(), nullptr);
        ASSERT_TRUE(data->finalize());
        // The quads have 8 corners and share 2, so 6 vertices remain when the hinge is smoothed
        // and 8 when both its points split.
        EXPECT_EQ(data->vertexCount, c.vertices);
    }
}

TEST_F(RenderDataTest, GroupsByKindColourTextureAndEdgeFlag)
{
    auto data = mesh(vpSmooth);
    TTexMapPlanar planar({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    ASSERT_TRUE(data->beginRawData(2, 2, 2, 1, true, nullptr));
    const TVec3f quad[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const TVec3f triangle[3] = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}};
    const TVec3f line[2] = {{5, 5, 5}, {6, 6, 6}};
    const TVec3f cond[4] = {{0, 0, 0}, {0, 0, 9}, {-50, 0, 0}, {50, 0, 0}};
    // The kinds are added mixed up on purpose: the final order has to come from the mesh, not from
    // these calls.
    data->addLine(line, colour(4), false);
    data->addQuad(quad, colour(4), nullptr);
    data->addTriangle(triangle, colour(4), &planar);
    data->addQuad(quad, colour(14), nullptr);
    data->addConditionalLine(cond, colour(4), false);
    data->addTriangle(triangle, colour(4), nullptr);
    data->addLine(line, colour(4), true);   // code 24 resolved to 4: its own group
    ASSERT_TRUE(data->finalize());
    // Seven primitives that differ pairwise in kind, colour, texture or edge flag, hence seven
    // groups of one primitive.
    ASSERT_EQ(data->groupCount(), 7);
    struct Expect {
        uint32_t kind;
        int code;
        bool textured;
        bool edgeFlag;
    };
    // The runs follow each other as untextured, textured, edges and conditional lines. Within a
    // run the groups stand in the order they were first used: quads in 4, quads in 14, then the
    // plain triangle, which was added after both.
    const Expect expected[] = {{rgQuads, 4, false, false}, {rgQuads, 14, false, false},
                               {rgTriangles, 4, false, false}, {rgTriangles, 4, true, false},
                               {rgEdges, 4, false, false}, {rgEdges, 4, false, true}, {rgCondLines, 4, false, false}};
    for (int i = 0; i < 7; i++) {
        const TRenderGroup* group = data->group(i);
        EXPECT_EQ(group->kind, expected[i].kind) << i;
        EXPECT_EQ(group->colour.code, expected[i].code) << i;
        EXPECT_EQ(group->projection != nullptr, expected[i].textured) << i;
        EXPECT_EQ(group->edgeColour, expected[i].edgeFlag) << i;
        EXPECT_EQ(group->primitiveCount, 1) << i;
    }
    // Groups 0 to 2 are untextured and group 3 is textured, so the edges start at 4.
    EXPECT_EQ(data->runLength(rrUntextured), 3);
    EXPECT_EQ(data->runStart(rrEdges), 4);
    EXPECT_TRUE(data->presence[rpUntexturedOpaque]);
    EXPECT_TRUE(data->presence[rpTexturedOpaque]);
    EXPECT_FALSE(data->presence[rpUntexturedInherited]);
    // The control points of the conditional line lie outside the box.
    EXPECT_DOUBLE_EQ(data->boundingBox.min.x, 0);
    // The 6 comes from the end of the edge lines; with the control points the box would reach from
    // -50 to 50.
    EXPECT_DOUBLE_EQ(data->boundingBox.max.x, 6);

    // The stored conditional line: control 1, line point 1, line point 2, control 2;
    // read back it gives its line points first.
    const TRenderGroup* condGroup = data->group(6);
    // firstIndex counts entries of lineIndices, and those entries number line vertices, which are
    // separate from the face vertices.
    const uint32_t* stored = data->lineIndices.items + condGroup->firstIndex;
    EXPECT_TRUE(data->lineVertices[int(stored[0])].sameAs(cond[2], 1e-6));
    EXPECT_TRUE(data->lineVertices[int(stored[1])].sameAs(cond[0], 1e-6));
    EXPECT_TRUE(data->lineVertices[int(stored[3])].sameAs(cond[3], 1e-6));
    TGeomPrimitive read;
    condGroup->getPrimitive(read);
    for (int k = 0; k < 4; k++) EXPECT_TRUE(read.points[k].sameAs(cond[k], 1e-6)) << k;
    EXPECT_EQ(read.kind, TGeomPrimitive::conditional);

    // A quad hands out triangles (a, b, c) and (c, d, a).
    const TRenderGroup* quads = data->group(0);
    EXPECT_EQ(quads->triangleCount(), 2);
    uint32_t second[3];
    quads->getTriangle(1, second);
    const uint32_t* corners = data->faceIndices.items + quads->firstIndex;
    EXPECT_EQ(second[0], corners[2]);
    EXPECT_EQ(second[1], corners[3]);
    EXPECT_EQ(second[2], corners[0]);
}

// The quads share the side at x = 10. Its two corners cannot stay welded, because only one of the
// quads has texture coordinates. The vertices with coordinates are moved to the front, although
// the untextured quad was added first.
TEST_F(RenderDataTest, TexturedQuadNextToAnUntexturedOneGetsVerticesOfItsOwnFirst)
{
    auto data = mesh(vpSmooth);
    TTexMapPlanar planar({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    ASSERT_TRUE(data->beginRawData(0, 2, 0, 0, true, &log));
    const TVec3f untextured[4] = {{10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}};
    const TVec3f textured[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    data->addQuad(untextured, colour(4), nullptr);
    data->addQuad(textured, colour(4), &planar);
    ASSERT_TRUE(data->finalize());
    EXPECT_EQ(data->texCoordCount, 4);
    EXPECT_EQ(data->vertexCount, 8);   // the two shared corners twice
    // Two floats for each of the 4 textured vertices; the other 4 have no entry, so a vertex
    // number of 4 or more must not be used to read this array.
    ASSERT_EQ(data->texCoords.count, 8);
    const TRenderGroup* group = data->group(data->runStart(rrTextured));
    for (uint32_t k = 0; k < 4; k++) {
        const uint32_t vertex = data->faceIndices[int(group->firstIndex + k)];
        ASSERT_LT(vertex, 4u);
        // The projection spans 10 units along x and y, so u is x / 10 and v is y / 10: the corner
        // (10, 10, 0) gets (1, 1).
        EXPECT_FLOAT_EQ(data->texCoords[int(2 * vertex)], data->positions[int(vertex)].x / 10);
        EXPECT_FLOAT_EQ(data->texCoords[int(2 * vertex + 1)], data->positions[int(vertex)].y / 10);
    }
    for (uint32_t k = 0; k < 4; k++) EXPECT_GE(data->faceIndices[int(data->group(0)->firstIndex + k)], 4u);
    EXPECT_TRUE(log.has(logLevelInfo, "Calculated 4 (4 unique ones) texture coordinates for 1 polygons."));
}

// A finished mesh is placed into another one through a matrix. The same donor serves both cases,
// so placing it must leave it unchanged.
TEST_F(RenderDataTest, DonorsArePlacedRecolouredAndKeepFacingOutward)
{
    auto donor = mesh(vpMin);
    ASSERT_TRUE(donor->beginRawData(1, 0, 0, 0, true, nullptr));
    const TVec3f triangle[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    donor->addTriangle(triangle, TLDrawColorRef(), nullptr);
    ASSERT_TRUE(donor->finalize());

    TMatrix mirror;
    // A mirror along x turns the winding round: without a correction the triangle would face -z.
    mirror.setScale(-1, 1, 1);
    const TLDrawColorRef red = colour(4);
    struct Case {
        const TLDrawColorRef* colour;
        int code;
        bool hasRecord;
    };
    for (const Case& c : {Case{&red, 4, true}, Case{nullptr, 16, false}}) {
        auto data = mesh(vpMin);
        // The announced count covers the mesh's own triangle only; the donor's triangle and its 3
        // vertices come on top, which gives 6 vertices.
        ASSERT_TRUE(data->beginRawData(1, 0, 0, 0, true, nullptr));
        const TVec3f own[3] = {{5, 5, 5}, {6, 5, 5}, {5, 6, 5}};
        data->addTriangle(own, colour(14), nullptr);
        data->addDonor(donor.get(), mirror, c.colour, true);
        ASSERT_TRUE(data->finalize());
        ASSERT_EQ(data->groupCount(), 2);
        EXPECT_EQ(data->vertexCount, 6);
        const TRenderGroup* placed = data->group(1);
        // A given colour replaces the donor's main colour; with null the group keeps code 16 and
        // has no record.
        EXPECT_EQ(placed->colour.code, c.code);
        EXPECT_EQ(placed->colour.color != nullptr, c.hasRecord);
        uint32_t corners[3];
        placed->getTriangle(0, corners);
        TVec3f normal;
        normal.setTriNormal(data->positions[int(corners[0])], data->positions[int(corners[1])],
                            data->positions[int(corners[2])]);
        // Reversed after the mirror: it still faces +z, as the donor did.
        EXPECT_GT(normal.z, 0.99f);
        EXPECT_GT(data->normals[int(corners[0])].z, 0.99f);
        // The reversal swaps the first and third corner and keeps the middle one, so corner 1 is
        // still the donor's (1, 0, 0), mirrored to x = -1.
        EXPECT_FLOAT_EQ(data->positions[int(corners[1])].x, -1.0f);
        // The own triangle starts at x = 5, so the -1 shows that the placed donor has grown the
        // box.
        EXPECT_DOUBLE_EQ(data->boundingBox.min.x, -1.0);
    }
}

// The same finished mesh is prepared three times. Each call writes glFirst and glCount of the
// groups anew, so the group pointers taken once stay usable but their values belong to the latest
// method.
TEST_F(RenderDataTest, LineDataOfTheThreeConditionalLineMethods)
{
    auto data = mesh(vpSmooth);
    ASSERT_TRUE(data->beginRawData(0, 0, 2, 1, true, nullptr));
    const TVec3f edges[2][2] = {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 1, 0}}};
    for (const auto& edge : edges) data->addLine(edge, TLDrawColorRef(24), true);
    const TVec3f cond[4] = {{0, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}};
    data->addConditionalLine(cond, TLDrawColorRef(24), true);
    ASSERT_TRUE(data->finalize());
    const TRenderGroup* edgeGroup = data->group(data->runStart(rrEdges));
    const TRenderGroup* condGroup = data->group(data->runStart(rrCondLines));

    manager.conEdgesRenderMethod = 0;
    ASSERT_TRUE(data->prepareLineGLData(false));
    EXPECT_EQ(data->lineGLState, glsPrepared);
    // Two edges and one conditional line with two indices each.
    ASSERT_EQ(data->lineDrawIndexCount, 6);
    EXPECT_EQ(condGroup->glCount, 2);
    // The conditional line is drawn as its two line points.
    EXPECT_TRUE(data->lineDrawVertices[data->lineDrawIndices[condGroup->glFirst]].sameAs(cond[0], 1e-6));
    EXPECT_TRUE(data->lineDrawVertices[data->lineDrawIndices[condGroup->glFirst + 1]].sameAs(cond[1], 1e-6));

    manager.conEdgesRenderMethod = 1;
    ASSERT_TRUE(data->prepareLineGLData(false));
    // Three distinct edge vertices, then ten slots per conditional line.
    EXPECT_EQ(data->lineDrawVertexCount, 3 + 10);
    EXPECT_EQ(edgeGroup->glCount, 4);
    ASSERT_EQ(condGroup->glCount, 2);
    // The second index leads to the block of the line's second end: its own position, then both
    // line points and both control points. The first slot therefore repeats one of the line
    // points.
    const TVec3f* block = data->lineDrawVertices + data->lineDrawIndices[condGroup->glFirst + 1];
    const TVec3f expected[5] = {cond[1], cond[0], cond[1], cond[2], cond[3]};
    for (int k = 0; k < 5; k++) EXPECT_TRUE(block[k].sameAs(expected[k], 1e-6)) << k;

    manager.conEdgesRenderMethod = 2;
    ASSERT_TRUE(data->prepareLineGLData(false));
    // This method draws from the stored indices directly, four per conditional line with the
    // control points at the outside, so the group's range is the stored one.
    EXPECT_EQ(condGroup->glFirst, int(condGroup->firstIndex));
    EXPECT_EQ(condGroup->glCount, 4);
    // The pointers are equal, so nothing is copied: the drawn indices are good only as long as
    // lineIndices is neither changed nor freed.
    EXPECT_EQ(data->lineDrawIndices, data->lineIndices.items);
}

TEST_F(RenderDataTest, CopySharesTheProjectionsOfItsSource)
{
    auto source = mesh(vpSmooth);
    auto planar = std::make_unique<TTexMapPlanar>(TVec3d(0, 0, 0), TVec3d(1, 0, 0), TVec3d(0, 1, 1e-6));
    ASSERT_TRUE(source->beginRawData(1, 0, 0, 0, true, nullptr));
    // The source takes over the projection and planar is empty afterwards, so the triangle has to
    // be given the returned pointer.
    TTexMapProjection* kept = source->addTexMapProjection(std::move(planar));
    const TVec3f triangle[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    source->addTriangle(triangle, colour(4), kept);
    ASSERT_TRUE(source->finalize());
    TRenderData copy(nullptr, false, false, source.get());
    ASSERT_EQ(copy.groupCount(), 1);
    // The group of the copy points at the source's projection and the copy's own list stays empty,
    // so the source has to stay alive while the copy's projection is used.
    EXPECT_EQ(copy.group(0)->projection, kept);
    EXPECT_TRUE(copy.projections.empty());
    EXPECT_EQ(copy.positions.count, source->positions.count);
    EXPECT_EQ(copy.texCoordCount, 3);
    EXPECT_FALSE(copy.bfcUsable);
}

TEST_F(RenderDataTest, GeneratedMeshesAddVerticesAndIndicesThemselves)
{
    TRenderData data(nullptr, true, true);
    // The counts are vertices, line vertices, triangles, quads, edges and conditional lines. Here
    // the caller states the vertices itself instead of having them derived from primitives.
    ASSERT_TRUE(data.beginRawDataCounts(4, 2, 1, 1, 1, 0, true, &log));
    // Both are off because the caller supplies finished vertices with their normals and refers to
    // them by number.
    EXPECT_FALSE(data.indexing);
    EXPECT_FALSE(data.textures);
    const TVec3f up(0, 0, 1);
    // The bits of i give the corners of the unit square: 0 is (0, 0), 1 is (1, 0), 2 is (0, 1) and
    // 3 is (1, 1). The returned number has to match i, since the calls below use it.
    for (int i = 0; i < 4; i++) EXPECT_EQ(data.addVertex(TVec3f(float(i & 1), float(i >> 1), 0), up), i);
    EXPECT_EQ(data.addLineVertex(TVec3f(0, 0, 0), true), 0);
    EXPECT_EQ(data.addLineVertex(TVec3f(0, 0, 7), false), 1);
    data.addTriangleByIndex(0, 1, 2, TLDrawColorRef());
    // The order 0, 1, 3, 2 goes round the square; 0, 1, 2, 3 would cross itself.
    data.addQuadByIndex(0, 1, 3, 2, colour(4));
    data.addEdgeByIndex(0, 1, TLDrawColorRef(24), true);
    ASSERT_TRUE(data.finalize());
    EXPECT_EQ(data.positions.count, 4);
    // Three indices for the triangle and four for the quad: quads are stored with their four
    // corners, not as two triangles.
    EXPECT_EQ(data.faceIndices.count, 7);
    EXPECT_EQ(data.lineIndices.count, 2);
    EXPECT_EQ(data.groupCount(), 3);
    EXPECT_DOUBLE_EQ(data.boundingBox.max.z, 0);   // the line vertex that does not grow the box
    // A primitive record reads the quad back through the cursor.
    TGeomPrimitive read;
    read.sourceMesh = &data;
    const TRenderGroup* quads = data.group(1);   // after the triangles, in creation order
    ASSERT_EQ(quads->kind, rgQuads);
    quads->getPrimitive(read);
    // The quad's third corner is vertex 3, at (1, 1, 0).
    EXPECT_TRUE(read.points[2].sameAs(TVec3f(1, 1, 0), 1e-6));
    EXPECT_EQ(read.colour.code, 4);

    // Empty counts: nothing to do.
    log.entries.clear();
    // Starting again on a finished mesh is allowed; this start returns false because the flag asks
    // for failure when all counts are zero.
    EXPECT_FALSE(data.beginRawDataCounts(0, 0, 0, 0, 0, 0, true, &log));
    EXPECT_TRUE(log.has(logLevelWarning, "Nothing to do."));
}

}  // namespace
