// The MARKER meta: its parameters and their round trip, the temporary form, copies,
// its shape, box, picking and region selection, and resizing through its
// handles with the hot object.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/shell/input_state.h"
#include "base/frustum.h"
#include "base/gl_view_transform.h"
#include "base/pick_ray.h"
#include "base/pick_region.h"
#include "edit/edit_manager_session.h"
#include "edit/ld_sub_file_render_helper.h"
#include "edit/vnk_marker_hot_obj.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/line_path.h"
#include "ldraw/lines/line_test_doubles.h"
#include "ldraw/lines/parse_log_capture.h"
#include "ldraw/lines/vnk_marker_meta_line.h"
#include "support/pick_shapes.h"
#include "view/edit_view.h"
#include "view/edit_win.h"

using namespace vornik::test;

namespace {

// The count of leading words that the parsing helper has to pass before the bracketed parameters
// begin.
constexpr int markerWords = 3;   // "0 !VORNIK MARKER"

// The log is optional: tests that pass one go on to check that reading left no message in it.
std::unique_ptr<TVNKMarkerMetaLine> marker(const char* text, TLogContext* log = nullptr)
{
    return parsed<TVNKMarkerMetaLine>(text, markerWords, log);
}

// Writes the lengths in index order, which is -X, +X, -Y, +Y, -Z, +Z: an index is twice the axis
// number, plus one for the positive side. The expected strings throughout these tests follow that
// order.
std::string lengthsOf(const TVNKMarkerMetaLine& m)
{
    std::string out;
    for (int i = 0; i < 6; i++) out += (i ? " " : "") + std::to_string(m.lengths[i]);
    return out;
}

// A 128 x 128 pixel view of the box -64..64 (one unit per pixel, exact in
// binary) looking down -Z; window (64, 64) is the origin.
const TFrustum topFrustum(-64.0f, 64.0f, -64.0f, 64.0f, -100.0f, 100.0f);

TGLViewTransform topView()
{
    TGLViewTransform view;
    topFrustum.getOrtho(view.projection);
    view.viewportWidth = 128;
    view.viewportHeight = 128;
    return view;
}

// The pick ray through the world point (x, y) of the XY plane.
TPickRay rayAt(int x, int y)
{
    // Adding 64 turns a world coordinate into a pixel, as one unit is one pixel and the origin is
    // in the middle: the point (26, 0) is seen through pixel (90, 64).
    return TPickRay(x + 64, y + 64, topView(), topFrustum, false);
}

class MarkerParseTest : public ParseTest {};

// ---- parameters ----

TEST_F(MarkerParseTest, ReadsAndWritesEveryParameter)
{
    struct Case {
        const char* text;
        bool temp;
        const char* lengths;
        // Compared with lengthsOf, so it uses the index order of the lengths array.
        const char* written;   // from the fields, for a file
    };
    // Writing uses a fixed order, posOri, lengths, isTemp, then name, whatever order was read. A
    // word that is no number still uses up its place: in "x 40 y 50" the 40 goes to the second
    // length and the 50 to the fourth, while the first and third keep 30.
    const Case cases[] = {
        {"0 !VORNIK MARKER", false, "30 30 30 30 30 30",
         "0 !VORNIK MARKER [posOri=0 0 0 1 0 0 0 1 0 0 0 1] [lengths=30 30 30 30 30 30] [isTemp=false]"},
        // Lengths below 18 are kept as read; missing ones stay 30.
        {"0 !VORNIK MARKER [lengths=10 40]", false, "10 40 30 30 30 30",
         "0 !VORNIK MARKER [posOri=0 0 0 1 0 0 0 1 0 0 0 1] [lengths=10 40 30 30 30 30] [isTemp=false]"},
        {"0 !VORNIK MARKER [lengths=x 40 y 50]", false, "30 40 30 50 30 30",
         "0 !VORNIK MARKER [posOri=0 0 0 1 0 0 0 1 0 0 0 1] [lengths=30 40 30 50 30 30] [isTemp=false]"},
        // An unreadable placement is the identity.
        {"0 !VORNIK MARKER [posOri=a b c] [isTemp=true] [name=Door frame]", true, "30 30 30 30 30 30",
         "0 !VORNIK MARKER [posOri=0 0 0 1 0 0 0 1 0 0 0 1] [lengths=30 30 30 30 30 30] [isTemp=true] "
         "[name=Door frame]"},
        {"0 !VORNIK MARKER [name=a] [isTemp=false] [lengths=20 21 22 23 24 25] [posOri=1 2 3 0 0 1 0 1 0 -1 0 0]",
         false, "20 21 22 23 24 25",
         "0 !VORNIK MARKER [posOri=1 2 3 0 0 1 0 1 0 -1 0 0] [lengths=20 21 22 23 24 25] [isTemp=false] [name=a]"},
        // Keys of a newer version stay behind the known ones.
        {"0 !VORNIK MARKER [glow=yes] [lengths=40 40 40 40 40 40]", false, "40 40 40 40 40 40",
         "0 !VORNIK MARKER [posOri=0 0 0 1 0 0 0 1 0 0 0 1] [lengths=40 40 40 40 40 40] [isTemp=false] [glow=yes]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // One log serves the whole loop and is checked after it, so even the unreadable lengths
        // and placement must pass without a message.
        auto m = marker(c.text, &log);
        EXPECT_EQ(m->state, lsActive);
        EXPECT_EQ(m->isTemp, c.temp);
        EXPECT_EQ(lengthsOf(*m), c.lengths);
        EXPECT_EQ(written(*m), c.written);
        // Read back from its own text, the marker is the same.
        auto again = marker(c.written);
        // Written text must be a fixed point of reading and writing, otherwise a marker would
        // change a little with each pass through a file.
        EXPECT_EQ(written(*again), c.written);
    }
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(MarkerParseTest, FactoryBuildsPermanentMarkersUnlessTheTextSaysTemporary)
{
    // The second text has its keywords in lower case, so the factory has to recognise them
    // whatever their case.
    for (const char* text : {"0 !VORNIK MARKER [name=a]", "0 !vornik marker [isTemp=true]"}) {
        TWideString rest;
        std::unique_ptr<TLDLine> line(createLineFromText(nullptr, nullptr, TWideString(text), rest));
        // The factory fills rest with what follows the words it recognised, so parseText can only
        // run after it. The kind is settled here too, since isTemp is among the parameters.
        line->parseText(rest, false, &log);
        const bool temporary = std::string(text).find("isTemp=true") != std::string::npos;
        EXPECT_EQ(line->getItemKind(), temporary ? ikMarkerTemp : ikMarker) << text;
        EXPECT_EQ(line->state, lsActive);
    }
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(MarkerParseTest, PlacementIsReadAsPositionThenRotationRows)
{
    auto m = marker("0 !VORNIK MARKER [posOri=1 2 3 0 0 1 0 1 0 -1 0 0]");
    TMatrix expected;
    // The rotation is not symmetric: its rows are 0 0 1, 0 1 0 and -1 0 0, and reading them as
    // columns would move the minus sign to the other corner and fail the comparison.
    expected.set(1, 2, 3, 0, 0, 1, 0, 1, 0, -1, 0, 0);
    EXPECT_TRUE(m->getPosOri()->isNear(&expected, true, true, 1e-12));
}

TEST_F(MarkerParseTest, UnchangedMarkerIsSavedAsRead)
{
    // The three blanks are the point: they survive only if the text read is given back as it was.
    // Writing from the fields would put in one blank and add posOri and isTemp.
    auto m = marker("0 !VORNIK MARKER   [lengths=20 20 20 20 20 20]");
    TWideString out;
    m->getLineText(out, true, false);
    EXPECT_EQ(utf8(out), "0 !VORNIK MARKER   [lengths=20 20 20 20 20 20]");
}

TEST_F(MarkerParseTest, TemporaryMarkerIsNeverSavedAndPastesAsPermanent)
{
    auto m = marker("0 !VORNIK MARKER [isTemp=true] [name=n]");
    // Saving asks isPersistent, so this answer is what the test takes for a marker that stays out
    // of the file.
    EXPECT_FALSE(m->isPersistent());
    EXPECT_EQ(m->getItemKind(), ikMarkerTemp);
    TWideString description;
    m->getDescription(description);
    EXPECT_EQ(utf8(description), "Vornik temporary marker meta.");

    TWideString clip;
    // The clipboard form leaves out isTemp. The pasted text therefore says nothing of it, and the
    // marker read from it takes the default, permanent, while the name and lengths come along.
    m->writeLineText(clip, false, true);
    EXPECT_EQ(utf8(clip), "0 !VORNIK MARKER [posOri=0 0 0 1 0 0 0 1 0 0 0 1] [lengths=30 30 30 30 30 30] [name=n]");
    auto pasted = marker(clip.toUTF8().c_str());
    EXPECT_TRUE(pasted->isPersistent());
    EXPECT_EQ(pasted->getItemKind(), ikMarker);
    pasted->getDescription(description);
    EXPECT_EQ(utf8(description), "Vornik permanent marker meta.");
}

// ---- kinds, copies and edits ----

TEST(Marker, CreatedByKindIsTemporaryOnlyForKind55)
{
    TTestDocument doc;
    // The reference kind stands in for a kind the marker does not know, which must give a
    // permanent marker as well.
    for (int kind : {ikMarkerTemp, ikMarker, ikRef}) {
        // The marker that createNew is called on is a temporary and is gone after this statement,
        // so the new line may not keep anything that points into it.
        std::unique_ptr<TLDLine> line(TVNKMarkerMetaLine(nullptr, TWideString(), nullptr).createNew(kind, &doc.file,
                                                                                                   doc.subFile, 0));
        auto* m = static_cast<TVNKMarkerMetaLine*>(line.get());
        EXPECT_EQ(m->isTemp, kind == ikMarkerTemp) << kind;
        EXPECT_EQ(lengthsOf(*m), "30 30 30 30 30 30");
        EXPECT_TRUE(m->getPosOri()->isIdentity(false));
        EXPECT_EQ(m->subFile, doc.subFile);
    }
}

TEST(Marker, AnswersAsAPlacedObjectOfModelsOnly)
{
    TVNKMarkerMetaLine m(nullptr, TWideString(), nullptr);
    EXPECT_TRUE(m.isPlaceable());
    EXPECT_TRUE(m.isObject());
    EXPECT_TRUE(m.hasColour());
    EXPECT_TRUE(m.isHotTrackable());
    // Asked with index 0, where header lines would stand, to show that position does not turn a
    // marker into one.
    EXPECT_FALSE(m.isHeaderLine(0, 10, true));
    EXPECT_EQ(utf8(m.getMetaKeyword()), "MARKER");
    TTestFile file("p.dat");
    TLDSubFile* part = file.mainNamed("p.dat");
    // The level is set by hand, so the refusal below depends on this flag being on the target.
    part->isPartLevel = true;
    TWideString message;
    EXPECT_FALSE(m.checkAllowedIn(part, &message));
    EXPECT_EQ(utf8(message), "This kind of item is only allowed in models.");
}

TEST(Marker, DuplicateCopiesTheFieldsAndWritesFromThem)
{
    TTestDocument doc;
    auto* source = doc.add(new TVNKMarkerMetaLine(&doc.file, TWideString("0 !VORNIK MARKER [isTemp=true]"),
                                                   doc.subFile));
    TWideString rest("[isTemp=true] [lengths=20 30 40 50 60 70] [name=box]");
    // The source gets its fields only here. The constructor stored a text that mentions neither
    // lengths nor name, so a copy made from that text instead of the fields would miss them.
    source->parseText(rest, false, nullptr);
    TMatrix moved;
    moved.set(5, 6, 7, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    // The source has no placement of its own, so the copy's placement should equal the one handed
    // in. With null, the copy keeps the source's identity and isNear is given null as well.
    const TMatrix* placements[] = {nullptr, &moved};
    for (const TMatrix* placement : placements) {
        std::unique_ptr<TLDLine> line(source->duplicate(placement, nullptr, &doc.file, doc.subFile));
        auto* copy = static_cast<TVNKMarkerMetaLine*>(line.get());
        EXPECT_TRUE(copy->isTemp);
        EXPECT_EQ(lengthsOf(*copy), "20 30 40 50 60 70");
        EXPECT_EQ(utf8(copy->name), "box");
        EXPECT_TRUE(copy->getPosOri()->isNear(placement, true, true, 1e-12));
        // A copy counts as changed, which makes getLineText write it from its fields rather than
        // from the source's text.
        EXPECT_EQ(copy->changeState, csChanged);
        TWideString out;
        copy->getLineText(out, true, false);
        // The position has to be above 0 because the marker words come before the parameters.
        EXPECT_EQ(out.find(TWideString("[lengths=20 30 40 50 60 70]")) > 0, true) << out.toUTF8();
    }
}

TEST(Marker, SetLengthRaisesTo18AndReportsChanges)
{
    TScopedLibrary library;
    TTestDocument doc;
    auto* m = doc.add(new TVNKMarkerMetaLine(&doc.file, TWideString(), doc.subFile));
    // Taken after the marker was added, as adding may itself count as a change, so that only
    // setLength can raise the number from here on.
    const int changesBefore = library.manager.changeCount;
    EXPECT_TRUE(m->setLength(mdPosX, 35));
    EXPECT_EQ(m->lengths[mdPosX], 35);
    EXPECT_EQ(m->changeState, csChanged);
    EXPECT_GT(library.manager.changeCount, changesBefore);
    EXPECT_TRUE(m->setLength(mdNegY, 10));
    // The floor of 18 is applied before the comparison with the old value: 10 over 30 becomes 18
    // and is a change.
    EXPECT_EQ(m->lengths[mdNegY], 18);
    EXPECT_FALSE(m->setLength(mdNegY, 18));
    EXPECT_FALSE(m->setLength(mdNegY, 3));   // raised to 18, which it already is
    // Directions run from 0 to 5, so 6 is refused and reported as no change.
    EXPECT_FALSE(m->setLength(6, 40));
}

// ---- shape ----

double polygonArea(const TMarkerShape& shape, int plane, int a, int b)
{
    // The shoelace formula: the cross products of neighbouring corners add up to twice the signed
    // area. a and b are the two axes that span the plane.
    double sum = 0.0;
    for (int i = 0; i < TMarkerShape::outlineSize; i++) {
        const TVec3f& p = shape.outlineVertex(plane, i);
        // The remainder leads from the last corner back to the first, which closes the outline.
        const TVec3f& q = shape.outlineVertex(plane, (i + 1) % TMarkerShape::outlineSize);
        const float pc[3] = {p.x, p.y, p.z};
        const float qc[3] = {q.x, q.y, q.z};
        sum += double(pc[a]) * qc[b] - double(qc[a]) * pc[b];
    }
    // The absolute value makes the result independent of the direction the outline runs in.
    return std::fabs(sum) / 2.0;
}

TEST(MarkerShape, OutlinesStartAtTheirFirstTipAndPassTheArmsInOrder)
{
    // Six different lengths, so that two arms swapped by mistake cannot give the same corners.
    const int32_t lengths[6] = {21, 22, 23, 24, 25, 26};
    TMarkerShape shape;
    shape.rebuild(lengths, true);
    auto near = [](const TVec3f& v, float x, float y, float z) { return v.sameAs(TVec3f(x, y, z), 1e-6); };
    EXPECT_TRUE(near(shape.outlineVertex(mpYZ, 0), 0, 0, 26));   // +Z tip
    EXPECT_TRUE(near(shape.outlineVertex(mpYZ, 10), 0, 24, 0));  // then +Y
    // Arms follow one another ten vertices apart. A negative arm ends in a notch 6 units inside
    // its length, so -Z with length 25 has its middle vertex at -19.
    EXPECT_TRUE(near(shape.outlineVertex(mpYZ, 20), 0, 0, -25 + 6));   // -Z notch
    EXPECT_TRUE(near(shape.outlineVertex(mpYZ, 30), 0, -23 + 6, 0));   // -Y notch
    EXPECT_TRUE(near(shape.outlineVertex(mpXZ, 0), 0, 0, 26));
    EXPECT_TRUE(near(shape.outlineVertex(mpXZ, 10), 22, 0, 0));
    EXPECT_TRUE(near(shape.outlineVertex(mpXZ, 30), -21 + 6, 0, 0));
    EXPECT_TRUE(near(shape.outlineVertex(mpXY, 0), 0, 24, 0));
    EXPECT_TRUE(near(shape.outlineVertex(mpXY, 10), 22, 0, 0));
    EXPECT_TRUE(near(shape.outlineVertex(mpXY, 20), 0, -23 + 6, 0));
    // Every vertex lies in its plane.
    for (int plane = 0; plane < 3; plane++) {
        for (int i = 0; i < TMarkerShape::outlineSize; i++) {
            const TVec3f& v = shape.outlineVertex(plane, i);
            // Picks the coordinate across the plane, x for YZ, y for XZ and z for XY. It has to be
            // exactly 0, not just near it.
            const float off = plane == mpYZ ? v.x : (plane == mpXZ ? v.y : v.z);
            EXPECT_EQ(off, 0.0f);
        }
    }
}

TEST(MarkerShape, TrianglesFillEachOutlineExactly)
{
    // Uneven lengths, among them the shortest one that setLength allows, 18, so the fill is not
    // only tested on equal arms.
    const int32_t lengths[6] = {30, 40, 18, 55, 30, 30};
    TMarkerShape shape;
    shape.rebuild(lengths, true);
    // Axes spanning each plane.
    const int axes[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    double covered[3] = {0.0, 0.0, 0.0};
    EXPECT_EQ(shape.groupStart[0], 0);
    int end = 0;
    for (int g = 0; g < TMarkerShape::groupCount; g++) {
        // Groups lie in the index array without gaps: each starts where the triangles of the one
        // before end, and the last must end at indexCount.
        EXPECT_EQ(shape.groupStart[g], end) << g;
        end += 3 * TMarkerShape::trianglesOf(g);
        for (int t = 0; t < TMarkerShape::trianglesOf(g); t++) {
            const uint8_t* tri = shape.indexes + shape.groupStart[g] + 3 * t;
            // Vertices are stored plane by plane, outlineSize to a plane, so the quotient is the
            // plane. A triangle that mixed planes would lie askew, hence the two checks below.
            const int plane = tri[0] / TMarkerShape::outlineSize;
            ASSERT_EQ(tri[1] / TMarkerShape::outlineSize, plane);
            ASSERT_EQ(tri[2] / TMarkerShape::outlineSize, plane);
            // The cross product of two sides is twice as long as the triangle's area, whatever way
            // the triangle faces.
            const TVec3f n = (shape.vertices[tri[1]] - shape.vertices[tri[0]])
                                 .cross(shape.vertices[tri[2]] - shape.vertices[tri[0]]);
            covered[plane] += n.length() / 2.0;
        }
    }
    EXPECT_EQ(end, TMarkerShape::indexCount);
    for (int plane = 0; plane < 3; plane++) {
        // Missing triangles make the sum smaller than the outline's area and overlapping ones
        // larger. The outline's area is worked out separately, from its corners alone.
        EXPECT_NEAR(covered[plane], polygonArea(shape, plane, axes[plane][0], axes[plane][1]), 1e-3) << plane;
    }
}

TEST(MarkerShape, WindingAgreesWithTheNormalsItIsDrawnWith)
{
    const int32_t lengths[6] = {30, 30, 30, 30, 30, 30};
    TMarkerShape shape;
    shape.rebuild(lengths, true);
    // One normal for each plane in the order YZ, XZ, XY, the order in which the body's triangles
    // are stored.
    const TVec3f bodyNormals[3] = {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
    for (int g = 0; g < TMarkerShape::groupCount; g++) {
        const int count = TMarkerShape::trianglesOf(g);
        // A head or segment lies in the two planes that hold its axis, the body in three.
        // Triangles are stored plane by plane, so t / perPlane is the number of the plane within
        // the group.
        const int perPlane = count / (g == TMarkerShape::bodyGroup ? 3 : 2);
        // Heads come first, one for each direction, then two segments for each: with six heads,
        // group 9 gives (9 - 6) / 2 = 1, which is +X.
        const int dir = g < TMarkerShape::headGroupCount ? g : (g - TMarkerShape::headGroupCount) / 2;
        for (int t = 0; t < count; t++) {
            const uint8_t* tri = shape.indexes + shape.groupStart[g] + 3 * t;
            TVec3f own;
            // This normal comes from the order of the corners alone. If it pointed against the one
            // used for drawing, the front of the face would be lit as its back.
            own.setTriNormal(shape.vertices[tri[0]], shape.vertices[tri[1]], shape.vertices[tri[2]]);
            const TVec3f& drawn = g == TMarkerShape::bodyGroup ? bodyNormals[t / perPlane]
                                                               : shape.planeNormals[2 * dir + t / perPlane];
            EXPECT_TRUE(own.sameAs(drawn, 1e-5)) << "group " << g << " triangle " << t;
        }
    }
}

TEST(MarkerShape, HeadsAndSegmentsLieAtTheirEnds)
{
    const int32_t lengths[6] = {20, 30, 40, 50, 60, 70};
    TMarkerShape shape;
    shape.rebuild(lengths, true);
    for (int g = 0; g < TMarkerShape::bodyGroup; g++) {
        const bool head = g < TMarkerShape::headGroupCount;
        const int dir = head ? g : (g - TMarkerShape::headGroupCount) / 2;
        // Of the two segments of a direction the outer one comes first, so an even offset after
        // the heads is an outer segment.
        const bool outer = !head && (g - TMarkerShape::headGroupCount) % 2 == 0;
        // Distance range along the direction.
        const float from = head ? float(lengths[dir] - 8) : float(lengths[dir] - (outer ? 12 : 16));
        // With length 30 the head reaches from 22 to 30, the outer segment from 18 to 22 and the
        // inner one from 14 to 18, so the three join without a gap.
        const float to = head ? float(lengths[dir]) : float(lengths[dir] - (outer ? 8 : 12));
        for (int i = 0; i < 3 * TMarkerShape::trianglesOf(g); i++) {
            const TVec3f& v = shape.vertices[shape.indexes[shape.groupStart[g] + i]];
            const float c[3] = {v.x, v.y, v.z};
            // An odd direction is the positive side of axis dir / 2. For an even one the sign is
            // turned, so the distance grows outward on both sides.
            const float along = (dir & 1) ? c[dir / 2] : -c[dir / 2];
            EXPECT_GE(along, from) << g;
            EXPECT_LE(along, to) << g;
        }
    }
}

// ---- box ----

TEST(Marker, BoxesFollowLengthsAndPlacement)
{
    TVNKMarkerMetaLine m(nullptr, TWideString(), nullptr);
    // Gives 20 to 25 in index order, so each side of the box can be traced to one arm.
    for (int d = 0; d < 6; d++) m.lengths[d] = 20 + d;
    TMatrix placement;
    placement.set(100, 0, 0, 0, -1, 0, 1, 0, 0, 0, 0, 1);   // +X becomes +Y, +Y becomes -X
    m.setPosOri(placement);
    TBoundingBox* box = nullptr;
    ASSERT_TRUE(m.getBoundingBox(box));
    // The +Y arm, 23 long, points to -X after the turn, and the -Y arm, 22 long, to +X, so x runs
    // from 77 to 122. The -X arm, 20 long, becomes the lower y end, and z keeps its 24 and 25.
    EXPECT_TRUE(box->min.sameAs(TVec3d(100 - 23, -20, -24), 1e-9));
    EXPECT_TRUE(box->max.sameAs(TVec3d(100 + 22, 21, 25), 1e-9));

    TBoundingBox target;
    target.addPoint(TVec3d(-1000, -1000, -1000));   // emptied first
    TMatrix shift;
    shift.set(0, 0, 10, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    ASSERT_TRUE(m.addToBoundingBox(target, &shift));
    // The marker's own placement is applied first and the given matrix after it, so only z moves,
    // by 10. The far point put in before would show as -1000 if the box were merely extended.
    EXPECT_TRUE(target.min.sameAs(TVec3d(77, -20, -14), 1e-9));
    EXPECT_TRUE(target.max.sameAs(TVec3d(122, 21, 35), 1e-9));
}

// ---- picking ----

// The hot line of a referencing line (its hot kind is the reference's).
class TTestRefLine : public TTestPlacedLine {
public:
    using TTestPlacedLine::TTestPlacedLine;
    int getHotKind() const override { return 2; }
};

TEST(MarkerPick, HitsHandlesAndBodyWithTheirIds)
{
    TVNKMarkerMetaLine m(nullptr, TWideString(), nullptr);
    TLDSubFileRenderHelper helper;
    // With the marker itself on the stack, the hit is reported as the marker and keeps its handle
    // id.
    helper.lineStack.add(&m);
    struct Case {
        int x, y;   // in the XY plane
        int id;
    };
    // Head ids are 6000 plus the direction. Segment ids are 6100 plus twice the direction, plus 1
    // for the inner one: the -Y outer segment is 6100 + 2 * 2 = 6104. The rest of the shape
    // answers 0.
    const Case cases[] = {
        {26, 0, 6001},    // +X arrow head
        {20, 1, 6102},    // +X outer segment
        {16, -1, 6103},   // +X inner segment
        {-23, 0, 6000},   // -X swallowtail, between its shaft end and notch
        {1, 27, 6003},    // +Y arrow head
        {-1, -19, 6104},  // -Y outer segment
        {-1, 1, 0},       // centre square
        {9, 1, 0},        // +X inner shaft
    };
    for (const Case& c : cases) {
        // A new ray for each point, since the ray itself stores the hit.
        TPickRay ray = rayAt(c.x, c.y);
        EXPECT_TRUE(m.pick(ray, &helper)) << c.x << "," << c.y;
        EXPECT_EQ(ray.hitId, c.id) << c.x << "," << c.y;
        EXPECT_EQ(ray.hitKind, TVNKMarkerMetaLine::hotKind);
        EXPECT_EQ(ray.hitItem, &m);
    }
    // The notch of the swallowtail, beyond the tip, beside the shaft.
    for (const Case& miss : {Case{-27, 0, 0}, Case{0, 35, 0}, Case{10, 10, 0}}) {
        TPickRay ray = rayAt(miss.x, miss.y);
        EXPECT_FALSE(m.pick(ray, &helper)) << miss.x << "," << miss.y;
        EXPECT_FALSE(ray.hit);
    }
}

TEST(MarkerPick, PlacementMovesTheTarget)
{
    TVNKMarkerMetaLine m(nullptr, TWideString(), nullptr);
    TMatrix moved;
    moved.set(10, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    m.setPosOri(moved);
    // The point 26 of the unmoved arrow head plus the shift of 10.
    TPickRay ray = rayAt(36, 0);
    // Picking also works without a helper, and so without a line stack.
    EXPECT_TRUE(m.pick(ray, nullptr));
    EXPECT_EQ(ray.hitId, 6001);
    // Seen from the moved marker this point is at 26 - 10 = 16, between 14 and 18.
    TPickRay old = rayAt(26, 1);
    ASSERT_TRUE(m.pick(old, nullptr));
    EXPECT_EQ(old.hitId, 6103);   // the inner segment is there now
}

TEST(MarkerPick, InsideAReferenceItIsPickedAsTheReference)
{
    TTestDocument doc;
    TTestRefLine ref(&doc.file, doc.subFile);
    TVNKMarkerMetaLine m(nullptr, TWideString(), nullptr);
    TLDSubFileRenderHelper helper;
    // Only the reference is on the stack, as when the marker is drawn as part of the referenced
    // file.
    helper.lineStack.add(&ref);
    TPickRay ray = rayAt(26, 0);
    ASSERT_TRUE(m.pick(ray, &helper));
    EXPECT_EQ(ray.hitItem, &ref);
    EXPECT_EQ(ray.hitKind, 2);
    // The ray goes through the arrow head, which would be 6001 by itself. The id is dropped
    // because a handle of a marker inside a reference is not to be dragged from outside.
    EXPECT_EQ(ray.hitId, 0);
}

TEST(MarkerRegion, SelectedWhenAnOutlineVertexIsInside)
{
    TVNKMarkerMetaLine m(nullptr, TWideString(), nullptr);
    struct Case {
        float x0, y0, x1, y1;
        bool hit;
    };
    const Case cases[] = {
        {20, -6, 40, 6, true},      // the +X arrow head
        {-10, -10, 10, 10, true},   // the centre
        {5, 5, 15, 15, false},      // between two arms: no vertex, origin too far
        {200, 200, 300, 300, false},
    };
    for (const Case& c : cases) {
        TPickRegion region = xyRegion(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(m.hitTestRegion(region, nullptr, nullptr), c.hit) << c.x0 << "," << c.y0;
        // The test must leave no transformation behind on the region, as it would displace
        // whatever is tested with the same region next.
        EXPECT_EQ(region.transformCount(), 0);
    }
    TPickRegion snapOnly = xyRegion(-10, -10, 10, 10);
    // The same rectangle as the centre case, which was a hit, so the flag alone makes the
    // difference.
    snapOnly.snapInfoOnly = true;
    EXPECT_FALSE(m.hitTestRegion(snapOnly, nullptr, nullptr));
    // With a matrix the marker is placed by it as well.
    TMatrix far;
    // Moves the marker to the middle of the far rectangle that it missed without a matrix.
    far.set(250, 250, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    TPickRegion moved = xyRegion(200, 200, 300, 300);
    EXPECT_TRUE(m.hitTestRegion(moved, nullptr, &far));
}

// ---- resizing ----

class MarkerResizeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m = doc.add(new TVNKMarkerMetaLine(&doc.file, TWideString(), doc.subFile));
        // Replaces the view's transformation with the one event() counts on, where a pixel is a
        // unit and 64 is the origin.
        view.viewTransform = topView();
    }
    // A hot object for the handle, as the session makes it for a hit.
    TVNKMarkerHotObj* hotFor(int hotId)
    {
        // The path is handed over together with the object; the tests do not delete it.
        auto* path = new TLinePath;
        path->add(m);
        return new TVNKMarkerHotObj(&session, &view, path, hotId);
    }
    // A pointer event over the point (x, 0) of the marker's X axis.
    TInputState event(int kind, int x, bool ctrl = false)
    {
        TInputState state;
        state.kind = kind;
        // Turns the marker coordinate into a pixel, and y = 64 keeps the pointer on the X axis.
        state.x = x + 64;
        state.y = 64;
        // The button is already up in the event that reports its release.
        state.leftDown = kind != ptrLeftUp;
        state.ctrlDown = ctrl;
        return state;
    }
    // Presses over x = from, drags to x = to and releases there; the hot object is
    // then the session's to delete.
    void drag(int hotId, int from, int to, bool ctrl = false)
    {
        TVNKMarkerHotObj* hot = hotFor(hotId);
        hot->hotChanged(false, false);
        TInputState press = event(ptrLeftDown, from, ctrl);
        hot->handleInput(press);
        // An ASSERT in a helper ends only the helper, so after a failure here the test body goes
        // on and its length checks fail as well.
        ASSERT_TRUE(press.handled);
        // The press must make the hot object the active one, since the motion and the release
        // belong to the same drag.
        ASSERT_EQ(session.activeIntObj, hot);
        TInputState motion = event(ptrMotion, to, ctrl);
        hot->handleInput(motion);
        EXPECT_TRUE(motion.handled);
        TInputState release = event(ptrLeftUp, to, ctrl);
        hot->handleInput(release);
        EXPECT_TRUE(release.handled);
        // The release ends the drag. From here on only the session and the marker are looked at,
        // not the hot object.
        EXPECT_EQ(session.activeIntObj, nullptr);
        EXPECT_EQ(m->dragHandle, 0);
    }

    TTestDocument doc;
    TVNKMarkerMetaLine* m = nullptr;
    TEditManagerSession session{nullptr};
    TEditWin win;
    // Comes last because it is built on the window and the session, and so it is also destroyed
    // before them.
    TEditView view{&win, &session};
};

TEST_F(MarkerResizeTest, DraggingTheArrowHeadSetsItsLength)
{
    // Cleared first, so that the redraw found below can only come from the drag.
    win.redrawPending = false;
    drag(6001, 30, 35);   // the tip, 5 units outward
    EXPECT_EQ(lengthsOf(*m), "30 35 30 30 30 30");
    EXPECT_TRUE(win.redrawPending);
    EXPECT_EQ(m->changeState, csChanged);
    drag(6001, 35, 15);   // 20 units inward: not below 18
    EXPECT_EQ(lengthsOf(*m), "30 18 30 30 30 30");
}

TEST_F(MarkerResizeTest, GrabPointOnTheHandleStaysUnderThePointer)
{
    // The length changes by the way the pointer went, 30 + 2 = 32, and does not jump to the
    // pointer's position, 29.
    drag(6001, 27, 29);   // grabbed 3 units inside the tip
    EXPECT_EQ(m->lengths[mdPosX], 32);
}

// With half a unit to a pixel, a press lands between whole units: a motion
// back to the pressed pixel keeps the length, two pixels outward add one.
TEST_F(MarkerResizeTest, APressBetweenWholeUnitsMovesTheLengthOnlyWithThePointer)
{
    // Twice the pixels for the same 128 units, which gives the half unit to a pixel.
    view.viewTransform.viewportWidth = 256;
    view.viewTransform.viewportHeight = 256;
    TVNKMarkerHotObj* hot = hotFor(6001);
    hot->hotChanged(false, false);
    // The fixture's event() assumes a pixel to a unit and the origin at 64. Here the origin is at
    // pixel 128, so the events are built from pixels.
    const auto at = [](int kind, int pixelX) {
        TInputState state;
        state.kind = kind;
        state.x = pixelX;
        state.y = 128;
        state.leftDown = kind != ptrLeftUp;
        return state;
    };
    // Just inside the tip of +X (length 30).
    const int pressX = 128 + 2 * 28 + 1;
    // Two pixels on, the pointer is at 29.5, one unit from the press, hence 31. One hot object
    // goes through the whole list, because the grab point of the press has to last over the
    // motions.
    const struct {
        int kind, pixelX, length;
    } steps[] = {{ptrLeftDown, pressX, 30}, {ptrMotion, pressX, 30}, {ptrMotion, pressX + 2, 31},
                 {ptrMotion, pressX, 30}, {ptrLeftUp, pressX, 30}};
    for (const auto& step : steps) {
        TInputState input = at(step.kind, step.pixelX);
        hot->handleInput(input);
        EXPECT_TRUE(input.handled) << step.kind << " at " << step.pixelX;
        EXPECT_EQ(m->lengths[mdPosX], step.length) << step.kind << " at " << step.pixelX;
    }
}

TEST_F(MarkerResizeTest, SegmentsMoveAxisOrAllLengths)
{
    struct Case {
        int hotId;
        int from, to;
        bool ctrl;
        const char* lengths;
    };
    // An outer segment changes the two lengths of its axis, an inner one all six. Without Ctrl
    // each length grows by the 5 dragged, so 30 and 40 become 35 and 45. With Ctrl they are all
    // set to the new length of the dragged arm: 35 from -X at 30, 45 from +X at 40.
    const Case cases[] = {
        // The outer segment of -X (at -22 .. -18), 5 units outward.
        {6100, -20, -25, false, "35 45 30 30 30 30"},
        {6100, -20, -25, true, "35 35 30 30 30 30"},
        // The inner segment of +X (at 24 .. 28 for length 40), 5 outward.
        {6103, 26, 31, false, "35 45 35 35 35 35"},
        {6103, 26, 31, true, "45 45 45 45 45 45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotId);
        // The cases work on the same marker, so its lengths are put back each time, with +X longer
        // to tell adding from setting equal.
        for (int d = 0; d < 6; d++) m->lengths[d] = 30;
        m->lengths[mdPosX] = 40;
        drag(c.hotId, c.from, c.to, c.ctrl);
        EXPECT_EQ(lengthsOf(*m), c.lengths);
    }
}

TEST_F(MarkerResizeTest, HoverMarksTheHandleAndHintsNameIt)
{
    struct Case {
        int hotId;
        const char* hint;
    };
    // The ids follow the pick ids: 6106 is 6100 + 2 * 3, the outer segment of +Y, and 6111 is the
    // inner one of +Z. A hint names the axis but not the side for an outer segment, as both sides
    // change.
    const Case cases[] = {
        {6000, "Resize negative x-axis length."}, {6003, "Resize positive y-axis length."},
        {6005, "Resize positive z-axis length."}, {6102, "Resize x-axis lengths."},
        {6106, "Resize y-axis lengths."},         {6110, "Resize z-axis lengths."},
        {6101, "Resize all lengths."},            {6111, "Resize all lengths."},
        {0, "Vornik permanent marker meta."},
    };
    for (const Case& c : cases) {
        // Held by the test here, since without a press the session does not take the object over.
        std::unique_ptr<TVNKMarkerHotObj> hot(hotFor(c.hotId));
        EXPECT_EQ(hot->getKind(), 6);
        m->listDirty = false;
        hot->hotChanged(true, false);
        EXPECT_EQ(m->hotHandle, c.hotId);
        // The highlight is part of the display list, so a handle that becomes hot has to mark the
        // list for rebuilding. For the body the hot handle stays 0, and no rebuild is asked for.
        EXPECT_TRUE(m->listDirty || c.hotId == 0);
        TInputState state;
        hot->describe(state);
        EXPECT_EQ(utf8(state.hint), c.hint);
        // With the second flag set the highlight is taken back, which also lets the next case
        // start with no hot handle.
        hot->hotChanged(true, true);
        EXPECT_EQ(m->hotHandle, 0);
    }
}

TEST_F(MarkerResizeTest, PressOnTheBodyIsOrdinaryLineInput)
{
    std::unique_ptr<TVNKMarkerHotObj> hot(hotFor(0));
    // Over (1, 0), inside the centre square, in keeping with the id 0 given to the hot object.
    TInputState press = event(ptrLeftDown, 1);
    hot->handleInput(press);
    // No drag may begin from the body, so the session has no active object and the test's pointer
    // still owns this one.
    EXPECT_EQ(session.activeIntObj, nullptr);
    EXPECT_EQ(lengthsOf(*m), "30 30 30 30 30 30");
    EXPECT_EQ(hot->pressState, psUnselected);   // the line handling selected it
}

}  // namespace
