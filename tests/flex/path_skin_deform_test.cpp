// A skin that bends its donor along the path: every donor point lands on the
// segment's chord at the fraction of its height, turned by the frame between
// the segment's start and end frames; neighbouring segments meet in the same
// points, joints draw their outline once, mirrored copies keep their faces
// outward and twisted quads are split.
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/log_context.h"
#include "base/logger.h"
#include "flex/path_segments.h"
#include "flex/path_skin_deform.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "ldraw/lines/geom_primitive.h"
#include "path_test_points.h"
#include "support/scoped_log.h"
#include "support/test_data.h"

namespace skin_deform_test {

using namespace path_test;

constexpr double degree = pi / 180;

// A square tube 10 high along Y (its start, y = 10, on top): four side
// quads, the outlines of its two faces, and a conditional line in its
// bottom face whose second control point lies below the donor.
std::unique_ptr<TRenderData> tubeDonor()
{
    auto mesh = std::make_unique<TRenderData>(nullptr, true);
    EXPECT_TRUE(mesh->beginRawData(0, 4, 8, 1, true, nullptr));
    const TVec3f corners[4] = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    for (int i = 0; i < 4; i++) {
        const TVec3f a = corners[i];
        const TVec3f b = corners[(i + 1) % 4];
        const TVec3f side[4] = {a, b, b + TVec3f(0, 10, 0), a + TVec3f(0, 10, 0)};
        mesh->addQuad(side, TLDrawColorRef(), nullptr);
        const TVec3f bottom[2] = {a, b};
        const TVec3f top[2] = {side[3], side[2]};
        mesh->addLine(bottom, TLDrawColorRef(24), true);
        mesh->addLine(top, TLDrawColorRef(24), true);
    }
    const TVec3f cond[4] = {corners[0], corners[2], {0, 5, 0}, {0, -5, 0}};
    mesh->addConditionalLine(cond, TLDrawColorRef(24), true);
    EXPECT_TRUE(mesh->finalize());
    return mesh;
}

// Segments of 10 one after the other from the origin, the chord of each
// turned by the frames: frames[i] is the joint frame before segment i.
std::vector<TPathSegment> segmentsThrough(const std::vector<TVec3d>& joints, const std::vector<TMatrix>& frames)
{
    std::vector<TPathSegment> out;
    for (size_t i = 0; i + 1 < joints.size(); i++) {
        TPathSegment segment;
        segment.skin = 0;
        segment.startPos = 10.0 * static_cast<double>(i);
        segment.endPos = segment.startPos + 10;
        segment.startPoint = joints[i];
        segment.endPoint = joints[i + 1];
        segment.chord = segment.endPoint - segment.startPoint;
        segment.startFrame = frames[i];
        segment.endFrame = frames[i + 1];
        segment.ownFrame = pathSlerp(frames[i], frames[i + 1], 0.5);
        out.push_back(segment);
    }
    return out;
}

std::vector<TPathSegment> straightSegments(int count)
{
    std::vector<TVec3d> joints;
    for (int i = 0; i <= count; i++) joints.push_back({0, -10.0 * i, 0});
    return segmentsThrough(joints, std::vector<TMatrix>(static_cast<size_t>(count) + 1));
}

TPathSkinProps deformProps(int edgeDelKind = sedKeepAll)
{
    TPathSkinProps props;
    props.donPlace = spDeform;
    props.segsEdgeDelKind = edgeDelKind;
    return props;
}

const TPathDonorBox tubeBox{{-5, 0, -5}, {5, 10, 5}};

std::vector<TGeomPrimitive> bend(const TRenderData& donor, const TPathSkinProps& props,
                                 const std::vector<TPathSegment>& segments, int index, bool mirrored = false,
                                 const TMatrix* transform = nullptr)
{
    std::vector<TGeomPrimitive> out;
    const TMatrix donorTransform =
        transform ? *transform : pathDonorTransform(props, tubeBox, segments[static_cast<size_t>(index)].length());
    const TPathDeformJob job{&donor, donorTransform, &props, mirrored, nullptr};
    pathDeformDonor(job, segments, index, [&out](const TGeomPrimitive& p) { out.push_back(p); }, nullptr);
    return out;
}

TVec3d asDouble(const TVec3f& p) { return {p.x, p.y, p.z}; }

int countKind(const std::vector<TGeomPrimitive>& primitives, int kind)
{
    return static_cast<int>(std::count_if(primitives.begin(), primitives.end(),
                                          [kind](const TGeomPrimitive& p) { return p.kind == kind; }));
}

// The edge lines whose both points lie at the height.
int edgesAtHeight(const std::vector<TGeomPrimitive>& primitives, const std::function<bool(const TVec3f&)>& at)
{
    return static_cast<int>(std::count_if(primitives.begin(), primitives.end(), [&at](const TGeomPrimitive& p) {
        return p.kind == TGeomPrimitive::edge && at(p.points[0]) && at(p.points[1]);
    }));
}

class PathSkinDeformTest : public ::testing::Test {
protected:
    std::unique_ptr<TRenderData> donor = tubeDonor();
};

TEST_F(PathSkinDeformTest, AStraightPathLeavesTheDonorAsTheStraightScaledCopy)
{
    // A 20 long segment stretches the donor twice; the copy equals the
    // donor placed as a referenced copy would be.
    std::vector<TPathSegment> segments = segmentsThrough({{0, -10, 0}, {0, -30, 0}}, {TMatrix(), TMatrix()});
    segments[0].endPos = 20;
    const TPathSkinProps props = deformProps();
    const TMatrix donorTransform = pathDonorTransform(props, tubeBox, 20);
    const TMatrix placement = pathReferencePlacement(props, donorTransform, segments[0]);
    const std::vector<TGeomPrimitive> bent = bend(*donor, props, segments, 0);
    ASSERT_EQ(static_cast<int>(bent.size()), 4 + 8 + 1);
    EXPECT_EQ(countKind(bent, TGeomPrimitive::quad), 4);
    TGeomPrimitive original;
    original.sourceMesh = donor.get();
    size_t next = 0;
    for (int g = 0; g < donor->groupCount(); g++) {
        original.groupIndex = g;
        for (int i = 0; i < donor->group(g)->primitiveCount; i++) {
            original.primitiveIndex = i;
            donor->group(g)->getPrimitive(original);
            const TGeomPrimitive& copy = bent[next++];
            ASSERT_EQ(copy.kind, original.kind);
            // The conditional line's second control point lies below the
            // donor's end face: it looks past the path's end instead.
            const int compared = original.kind == TGeomPrimitive::conditional ? 3 : original.pointCount();
            for (int j = 0; j < compared; j++) {
                TVec3f expected = original.points[j];
                expected.transform(placement);
                expectNear(asDouble(copy.points[j]), asDouble(expected), 1e-4, "point");
            }
        }
    }
}

TEST_F(PathSkinDeformTest, OnAnArcEachCrossSectionTurnsWithTheSlerpedFrameOnTheChord)
{
    // The frames turn 30 degrees about Z from the start to the end joint.
    constexpr double turn = 30 * degree;
    const std::vector<TPathSegment> segments =
        segmentsThrough({{0, 0, 0}, {2.6, -9.6, 0}}, {TMatrix(), pathRotation({0, 0, 1}, turn)});
    const TPathSkinProps props = deformProps();
    const std::vector<TGeomPrimitive> bent = bend(*donor, props, segments, 0);
    const TMatrix donorTransform = pathDonorTransform(props, tubeBox, 10);
    int checked = 0;
    TGeomPrimitive original;
    original.sourceMesh = donor.get();
    size_t next = 0;
    for (int g = 0; g < donor->groupCount(); g++) {
        original.groupIndex = g;
        for (int i = 0; i < donor->group(g)->primitiveCount; i++, next++) {
            original.primitiveIndex = i;
            donor->group(g)->getPrimitive(original);
            if (original.kind != TGeomPrimitive::quad) continue;
            for (int j = 0; j < 4; j++) {
                // The donor height y gives the fraction t = (5 - y) / 10.
                TVec3d p = asDouble(original.points[j]);
                p.transform(donorTransform);
                const double t = (5 - p.y) / 10;
                TVec3d expected(p.x, 0, p.z);
                expected.transform(pathRotation({0, 0, 1}, t * turn));
                expected += segments[0].startPoint + segments[0].chord * t;
                expectNear(asDouble(bent[next].points[j]), expected, 1e-4, "corner");
                checked++;
            }
        }
    }
    EXPECT_EQ(checked, 16);
}

TEST_F(PathSkinDeformTest, ConsecutiveSegmentsShareTheirFacePoints)
{
    const std::vector<TMatrix> frames = {TMatrix(), pathRotation({0, 0, 1}, 30 * degree),
                                         pathRotation({0.6, 0, 0.8}, 70 * degree)};
    const std::vector<TPathSegment> segments =
        segmentsThrough({{0.3, 0.1, 0}, {2.1, -8.7, 1.3}, {7, -16, 4}}, frames);
    const TPathSkinProps props = deformProps();
    const std::vector<TGeomPrimitive> first = bend(*donor, props, segments, 0);
    const std::vector<TGeomPrimitive> second = bend(*donor, props, segments, 1);
    // The donor's bottom outline (its end face) of the first segment lies
    // exactly on the top outline (start face) of the second.
    // The bends split the quads, the edge lines stay in the donor's order:
    // bottom and top outline in turn.
    auto edges = [](const std::vector<TGeomPrimitive>& bent) {
        std::vector<TGeomPrimitive> out;
        std::copy_if(bent.begin(), bent.end(), std::back_inserter(out),
                     [](const TGeomPrimitive& p) { return p.kind == TGeomPrimitive::edge; });
        return out;
    };
    const std::vector<TGeomPrimitive> firstEdges = edges(first);
    const std::vector<TGeomPrimitive> secondEdges = edges(second);
    ASSERT_EQ(firstEdges.size(), 8u);
    ASSERT_EQ(secondEdges.size(), 8u);
    for (size_t i = 0; i < 4; i++) {
        const TGeomPrimitive& bottom = firstEdges[2 * i];
        const TGeomPrimitive& top = secondEdges[2 * i + 1];
        for (int j = 0; j < 2; j++) {
            EXPECT_EQ(bottom.points[j].x, top.points[j].x);
            EXPECT_EQ(bottom.points[j].y, top.points[j].y);
            EXPECT_EQ(bottom.points[j].z, top.points[j].z);
        }
    }
}

TEST_F(PathSkinDeformTest, FaceLinesAreDroppedAtTheJointsByTheEdgeDeletionKind)
{
    struct Case {
        int kind;
        int index;
        int topEdges;      // start face
        int bottomEdges;   // end face
    };
    // Three segments down the Y axis; segment i spans y = -10 i to -10 (i + 1).
    const Case cases[] = {
        {sedKeepFirstLeft, 0, 4, 4}, {sedKeepFirstLeft, 1, 0, 4}, {sedKeepFirstLeft, 2, 0, 4},
        {sedKeepLastRight, 0, 4, 0}, {sedKeepLastRight, 1, 4, 0}, {sedKeepLastRight, 2, 4, 4},
        {sedKeepAll, 0, 4, 4},       {sedKeepAll, 1, 4, 4},       {sedKeepAll, 2, 4, 4},
    };
    const std::vector<TPathSegment> segments = straightSegments(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " segment " << c.index);
        const std::vector<TGeomPrimitive> bent = bend(*donor, deformProps(c.kind), segments, c.index);
        const float top = -10.0f * static_cast<float>(c.index);
        const float bottom = top - 10;
        EXPECT_EQ(edgesAtHeight(bent, [top](const TVec3f& p) { return p.y == top; }), c.topEdges);
        EXPECT_EQ(edgesAtHeight(bent, [bottom](const TVec3f& p) { return p.y == bottom; }), c.bottomEdges);
        // The bottom face's conditional line goes with that face's outline.
        EXPECT_EQ(countKind(bent, TGeomPrimitive::conditional), c.bottomEdges > 0 ? 1 : 0);
    }
}

TEST_F(PathSkinDeformTest, AFaceConditionalLineLooksIntoTheNextSegmentOrPastThePathsEnd)
{
    // The donor's bottom-face conditional line has a control point 5 below
    // the donor (t = 1.5): on the middle segment it lands on the middle of the
    // next one, on the last segment one unit past the end point.
    const std::vector<TPathSegment> segments = straightSegments(3);
    struct Case {
        int index;
        double controlY;
    };
    for (const Case c : {Case{1, -25.0}, Case{2, -31.0}}) {
        SCOPED_TRACE(c.index);
        const std::vector<TGeomPrimitive> bent = bend(*donor, deformProps(), segments, c.index);
        const auto cond = std::find_if(bent.begin(), bent.end(),
                                       [](const TGeomPrimitive& p) { return p.kind == TGeomPrimitive::conditional; });
        ASSERT_NE(cond, bent.end());
        const double bottom = -10.0 * (c.index + 1);
        expectNear(asDouble(cond->points[0]), {-5, bottom, -5}, 1e-5, "line point");
        expectNear(asDouble(cond->points[2]), {0, bottom + 5, 0}, 1e-5, "control inside the segment");
        expectNear(asDouble(cond->points[3]), {0, c.controlY, 0}, 1e-5, "control beyond the face");
    }
}

TEST_F(PathSkinDeformTest, AMirroredCopyReversesTheWinding)
{
    const std::vector<TPathSegment> segments = straightSegments(1);
    TPathSkinProps props = deformProps();
    props.donOri.setScale(-1, 1, 1);
    const TMatrix donorTransform = pathDonorTransform(props, tubeBox, 10);
    ASSERT_TRUE(pathDonorMirrored(true, donorTransform));
    const std::vector<TGeomPrimitive> plain = bend(*donor, props, segments, 0, false, &donorTransform);
    const std::vector<TGeomPrimitive> mirrored = bend(*donor, props, segments, 0, true, &donorTransform);
    ASSERT_EQ(plain.size(), mirrored.size());
    for (size_t i = 0; i < plain.size(); i++) {
        TGeomPrimitive expected = plain[i];
        expected.reverseWinding();
        for (int j = 0; j < plain[i].pointCount(); j++) {
            expectNear(asDouble(mirrored[i].points[j]), asDouble(expected.points[j]), 0, "reversed");
        }
    }
    // Mirrored in X and reversed, every side faces the tube's axis as the
    // donor's sides do.
    auto facesAxis = [](const TVec3f* points) {
        TVec3f normal;
        normal.setTriNormalOf(points);
        const TVec3f centre = (points[0] + points[2]) * 0.5f;
        return normal.x * centre.x + normal.z * centre.z < 0;
    };
    TGeomPrimitive side;
    side.sourceMesh = donor.get();
    donor->group(0)->getPrimitive(side);
    ASSERT_EQ(side.kind, TGeomPrimitive::quad);
    const bool donorFacesAxis = facesAxis(side.points);
    for (int i = 0; i < 4; i++) EXPECT_EQ(facesAxis(mirrored[static_cast<size_t>(i)].points), donorFacesAxis);
}

TEST_F(PathSkinDeformTest, AQuadTwistedByTheRollIsSplitAlongItsDiagonal)
{
    struct Case {
        double roll;
        int quads;
        int triangles;
        int conditionals;   // the donor's own, and one per split quad
    };
    for (const Case c : {Case{0, 4, 0, 1}, Case{40, 0, 8, 5}}) {
        SCOPED_TRACE(c.roll);
        // The end frame rolls about the path's direction (Y).
        const std::vector<TPathSegment> segments =
            segmentsThrough({{0, 0, 0}, {0, -10, 0}}, {TMatrix(), pathRotation({0, 1, 0}, c.roll * degree)});
        const std::vector<TGeomPrimitive> bent = bend(*donor, deformProps(), segments, 0);
        EXPECT_EQ(countKind(bent, TGeomPrimitive::quad), c.quads);
        EXPECT_EQ(countKind(bent, TGeomPrimitive::triangle), c.triangles);
        EXPECT_EQ(countKind(bent, TGeomPrimitive::conditional), c.conditionals);
    }
    TGeomPrimitive flat;
    const TVec3f square[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    flat.initQuadOrConditional(TGeomPrimitive::quad, square, TLDrawColorRef());
    EXPECT_FALSE(pathQuadNeedsSplit(flat));
    flat.points[2].z = 0.1f;
    EXPECT_TRUE(pathQuadNeedsSplit(flat));
}

class TRecordingLog : public TLogContext {
public:
    void write(int level, const char* text) override { lines.emplace_back(level, text); }
    std::vector<std::pair<int, std::string>> lines;
};

TEST_F(PathSkinDeformTest, WithoutADonorMeshNothingIsAddedAndTheErrorIsLogged)
{
    const std::vector<TPathSegment> segments = straightSegments(1);
    const TPathSkinProps props = deformProps();
    const TPathDeformJob job{nullptr, TMatrix(), &props, false, nullptr};
    vornik::test::TempDir dir;
    vornik::test::TScopedLog scopedLog;
    ASSERT_TRUE(scopedLog.open(TWideString((dir / "log.txt").string(), true)));
    TRecordingLog log;
    int added = 0;
    pathDeformDonor(job, segments, 0, [&added](const TGeomPrimitive&) { added++; }, &log);
    EXPECT_EQ(added, 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, logLevelError);
    EXPECT_EQ(log.lines[0].second,
              "Should not happen (TVNKPathSkinMetaLine::add2RenderMesh), this should never happen and is probably "
              "caused by e.g. out of sync enum handling.");
}

}  // namespace skin_deform_test
