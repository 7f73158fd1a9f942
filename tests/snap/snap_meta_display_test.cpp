// The snap metas as the editor shows them: the segments of each kind's figure,
// its box, and the display walks that queue figures (shown or hidden, under a
// mirrored parent, through includes that lead back, behind a SNAP_CLEAR).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/theme/gui_theme.h"
#include "base/pick_ray.h"
#include "base/pick_region.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/documents/ld_render_walk.h"
#include "ldraw/lines/vornik_meta_fixture.h"
#include "snap/render_vertex_array.h"
#include "snap/vnk_snap_cyl_meta_line.h"
#include "snap/vnk_snap_incl_meta_line.h"
#include "snap/vnk_snap_shape_meta_line.h"

namespace {

using namespace vornik::test;

// The walk of a window that only collects: no markers.
class TCollectingWalk : public TLDRenderWalk {
public:
    void addStateMarker(int, const TMatrix*) override {}
};

bool sameColour(const TSnapMeshVertex& v, const TVec4f& c) { return v.r == c.x && v.g == c.y && v.b == c.z; }

bool near(double a, double b) { return std::fabs(a - b) < 1e-4; }

double segmentLength(const TSnapMeshVertex* ends)
{
    return std::hypot(ends[1].x - ends[0].x, ends[1].y - ends[0].y, ends[1].z - ends[0].z);
}

class SnapMetaFigures : public VornikMetaTest {
protected:
    TVNKSnapShapeMetaLine& shape(const char* text)
    {
        lines.push_back(load(text, &log));
        auto* meta = dynamic_cast<TVNKSnapShapeMetaLine*>(lines.back().get());
        EXPECT_NE(meta, nullptr) << text;
        return *meta;
    }
    std::vector<std::unique_ptr<TLDLine>> lines;
};

TEST_F(SnapMetaFigures, SegmentCountsOfEveryKind)
{
    struct Case {
        const char* text;
        int runA;
        int runB;
    };
    // CYL: 4 arrow heads + cells * start ring (+ start cross); axis lines, the
    // rings and body lines of the sections, the end cross.
    const Case cases[] = {
        // A male end is capped at the start and open at the end; one cell
        // counts as odd, so the axis lines are left out.
        {"0 !VORNIK SNAP_CYL [gender=M] [caps=one] [secs=R 6 4]", 4 + 16 + 2, 2 * 16 + 2},
        // A female one: open start (no cross), capped end, axis lines.
        {"0 !VORNIK SNAP_CYL [gender=F] [caps=one] [secs=R 6 4]", 4 + 16, 2 + 2 * 16 + 2},
        // Two sections on a 2 x 2 grid, open at both ends.
        {"0 !VORNIK SNAP_CYL [gender=M] [caps=none] [secs=R 8 2   S 6 4] [grid=2 2 20 20]", 4 + 4 * 16 + 2 * 4,
         2 + 4 * (2 * 16 + 3 * 4) + 2 * 4},
        // Centred: the axis lines stay; an axle outline has 12 points.
        {"0 !VORNIK SNAP_CYL [gender=M] [caps=none] [secs=A 4 8] [center=true]", 4 + 12 + 2, 2 + 2 * 12 + 2},
        // Caps "A" caps the start only; a lock section takes its neighbour's
        // outline (square, 4 points).
        {"0 !VORNIK SNAP_CYL [gender=F] [caps=A] [secs=S 6 2   _L 6 2] [grid=3 1 20 20]", 4 + 3 * 4 + 2 * 3,
         3 * (2 * 4 + 3 * 4)},
        {"0 !VORNIK SNAP_CLP [radius=4] [length=8]", 4 + 12, 2 + 12 + 13},
        // Fingers: axis lines only when centred, male fingers have bodies.
        {"0 !VORNIK SNAP_FGR [genderOfs=M] [seq=4 8 4] [radius=6]", 4 + 16 + 2, 2 + 3 * 18 + 2 * 16},
        {"0 !VORNIK SNAP_FGR [genderOfs=F] [seq=4 8 4] [radius=6]", 4 + 16 + 2, 2 + 3 * 18 + 16},
        {"0 !VORNIK SNAP_FGR [genderOfs=M] [center=false] [seq=4 8] [radius=6]", 4 + 16 + 2, 2 * 18 + 16},
        {"0 !VORNIK SNAP_GEN [bounding=pnt]", 6, 3},
        {"0 !VORNIK SNAP_GEN [bounding=box 2 3 4]", 6, 3 + 12},
        {"0 !VORNIK SNAP_GEN [bounding=cube 2]", 6, 3 + 12},
        {"0 !VORNIK SNAP_GEN [gender=F] [bounding=cyl 4 10]", 6, 3 + 48},
        {"0 !VORNIK SNAP_GEN [bounding=sph 5]", 6, 3 + 228},
    };
    for (const Case& c : cases) {
        TVNKSnapShapeMetaLine& meta = shape(c.text);
        int runA = 0;
        int runB = 0;
        meta.countMeshVertices(runA, runB);
        EXPECT_EQ(runA, c.runA) << c.text;
        EXPECT_EQ(runB, c.runB) << c.text;
        meta.rebuildMesh();
        EXPECT_EQ(meta.mesh.total, c.runA + c.runB) << c.text;
        EXPECT_FALSE(meta.meshDirty) << c.text;
    }
}

TEST_F(SnapMetaFigures, MaleCylinderOfOneSection)
{
    const TGuiColors& colours = currentGuiColors();
    TVNKSnapShapeMetaLine& meta = shape("0 !VORNIK SNAP_CYL [gender=M] [caps=one] [secs=R 6 4]");
    meta.rebuildMesh();
    const TRenderVertexArray& mesh = meta.mesh;
    int staticRing = 0;
    int startCross = 0;
    for (int i = 4; i < mesh.runA; i++) {
        const TSnapMeshVertex* s = mesh.segment(i);
        EXPECT_TRUE(sameColour(s[0], colours.snap_static)) << i;
        EXPECT_TRUE(near(s[0].y, 0) && near(s[1].y, 0)) << i;
        if (near(segmentLength(s), 15)) startCross++;
        else staticRing++;
    }
    EXPECT_EQ(staticRing, 16);
    // A capped start: the cross reaches 1.25 times the radius.
    EXPECT_EQ(startCross, 2);
    int endRing = 0;
    int bodies = 0;
    int endCross = 0;
    for (int i = mesh.runA; i < mesh.total; i++) {
        const TSnapMeshVertex* s = mesh.segment(i);
        if (sameColour(s[0], colours.snap_cylMaleBody)) {
            EXPECT_TRUE(near(std::min(s[0].y, s[1].y), -4) && near(std::max(s[0].y, s[1].y), 0)) << i;
            bodies++;
            continue;
        }
        EXPECT_TRUE(sameColour(s[0], colours.snap_cylMaleRing)) << i;
        EXPECT_TRUE(near(s[0].y, -4) && near(s[1].y, -4)) << i;
        if (near(segmentLength(s), 12)) endCross++;
        else endRing++;
    }
    EXPECT_EQ(endRing, 16);
    EXPECT_EQ(bodies, 16);
    EXPECT_EQ(endCross, 2);
}

TEST_F(SnapMetaFigures, ClipOpensTowardsMinusZ)
{
    TVNKSnapShapeMetaLine& meta = shape("0 !VORNIK SNAP_CLP [radius=4] [length=8]");
    meta.rebuildMesh();
    float lowestZ = 0;
    float highestZ = 0;
    for (int i = 4; i < meta.mesh.runA; i++) {
        for (int end = 0; end < 2; end++) {
            lowestZ = std::min(lowestZ, meta.mesh.segment(i)[end].z);
            highestZ = std::max(highestZ, meta.mesh.segment(i)[end].z);
        }
    }
    // The arc ends at 225 and 135 degrees from +Z: the gap is the quarter round -Z.
    EXPECT_NEAR(highestZ, 4.0, 1e-5);
    EXPECT_NEAR(lowestZ, -4.0 * std::sqrt(0.5), 1e-5);
}

TEST_F(SnapMetaFigures, SpherePoleCrosses)
{
    TVNKSnapShapeMetaLine& meta = shape("0 !VORNIK SNAP_GEN [bounding=sph 5]");
    meta.rebuildMesh();
    int top = 0;
    int bottom = 0;
    for (int i = meta.mesh.runA; i < meta.mesh.total; i++) {
        const TSnapMeshVertex* s = meta.mesh.segment(i);
        if (!near(segmentLength(s), 2) || !near(s[0].y, s[1].y)) continue;
        if (near(s[0].y, 5)) top++;
        if (near(s[0].y, -5)) bottom++;
    }
    EXPECT_EQ(top, 2);
    EXPECT_EQ(bottom, 2);
}

TEST_F(SnapMetaFigures, BoxesUnderThePlacement)
{
    struct Case {
        const char* text;
        TVec3d min;
        TVec3d max;
    };
    const Case cases[] = {
        {"0 !VORNIK SNAP_CYL [secs=R 6 4]", {-6, -4, -6}, {6, 0, 6}},
        {"0 !VORNIK SNAP_CYL [secs=R 6 4   R 8 2] [center=true] [grid=C 3 2 20 10]", {-28, -3, -8}, {28, 3, 18}},
        {"0 !VORNIK SNAP_CLP [radius=4] [length=8] [center=true]", {-4, -4, -4}, {4, 4, 4}},
        {"0 !VORNIK SNAP_FGR [seq=4 8] [radius=6] [center=false]", {-6, -12, -6}, {6, 0, 6}},
        {"0 !VORNIK SNAP_GEN [bounding=pnt]", {-2.5, -2.5, -2.5}, {2.5, 2.5, 2.5}},
        {"0 !VORNIK SNAP_GEN [bounding=cyl 4 10] [pos=0 -10 0]", {-4, -20, -4}, {4, 0, 4}},
    };
    for (const Case& c : cases) {
        TBoundingBox* box = nullptr;
        ASSERT_TRUE(shape(c.text).getBoundingBox(box)) << c.text;
        ASSERT_TRUE(box && box->valid) << c.text;
        EXPECT_TRUE(near(box->min.x, c.min.x) && near(box->min.y, c.min.y) && near(box->min.z, c.min.z))
            << c.text << ": " << box->min.x << " " << box->min.y << " " << box->min.z;
        EXPECT_TRUE(near(box->max.x, c.max.x) && near(box->max.y, c.max.y) && near(box->max.z, c.max.z))
            << c.text << ": " << box->max.x << " " << box->max.y << " " << box->max.z;
    }
}

// ---- the display walks over files ----

class SnapMetaWalks : public DocumentFixture {
protected:
    TLDSubFile* part(const std::string& name, const std::vector<std::string>& lines)
    {
        std::vector<std::string> text = {"0 " + name, "0 Name: " + name, "0 !LDRAW_ORG Part UPDATE 2024-01"};
        text.insert(text.end(), lines.begin(), lines.end());
        TLDFile* file = loadText(name, text);
        return file && file->subFiles.count > 0 ? file->subFiles[0] : nullptr;
    }
    template <class T>
    T* meta(TLDSubFile* subFile, int metaId, int nth = 0)
    {
        for (int i = 0; i < subFile->lineCount; i++) {
            TLDLine* line = subFile->getLine(i);
            if (line->getMetaId() == metaId && nth-- == 0) return dynamic_cast<T*>(line);
        }
        return nullptr;
    }
    // The lines whose figures a render of every line (last to first, as the
    // display walks go) queues.
    std::vector<TLDLine*> queued(TLDSubFile* subFile, const TMatrix& parent = TMatrix())
    {
        walk.customItems.clear();
        walk.snapClearedIds.clear();
        for (int i = subFile->lineCount - 1; i >= 0; i--) subFile->getLine(i)->render(&walk, parent, nullptr);
        std::vector<TLDLine*> out;
        for (TRenderItem* item : walk.customItems) out.push_back(item->customObject);
        return out;
    }
    TCollectingWalk walk;
};

TEST_F(SnapMetaWalks, HiddenSnapInfoQueuesNothingWhileTheBoundsStay)
{
    TLDSubFile* subFile = part("hidden.dat", {"0 !VORNIK SNAP_CYL [secs=R 6 4] [pos=0 0 10]"});
    ASSERT_NE(subFile, nullptr);
    auto* cyl = meta<TVNKSnapCylMetaLine>(subFile, miSnapCyl);
    ASSERT_NE(cyl, nullptr);
    walk.showSnapInfo = false;
    EXPECT_TRUE(queued(subFile).empty());
    TBoundingBox box;
    cyl->collectSnapInfo(box, nullptr, nullptr, false);
    EXPECT_TRUE(box.valid);
    EXPECT_NEAR(box.min.z, 4, 1e-6);
    walk.showSnapInfo = true;
    EXPECT_EQ(queued(subFile), std::vector<TLDLine*>{cyl});
}

TEST_F(SnapMetaWalks, MirroredParentHidesAMetaThatMayNotMirror)
{
    TLDSubFile* subFile = part("mirror.dat", {"0 !VORNIK SNAP_CYL [secs=R 6 4] [mirror=none]",
                                              "0 !VORNIK SNAP_CYL [secs=R 6 4] [mirror=cor]",
                                              "0 !VORNIK SNAP_CYL [secs=R 6 4] [mirror=cor] [scale=none]"});
    ASSERT_NE(subFile, nullptr);
    walk.showSnapInfo = true;
    TMatrix mirrored;
    mirrored.mulScaleAB(-1, 1, 1);
    TMatrix scaled;
    scaled.mulScaleAB(2, 2, 2);
    auto* none = meta<TLDLine>(subFile, miSnapCyl, 0);
    auto* cor = meta<TLDLine>(subFile, miSnapCyl, 1);
    auto* unscaled = meta<TLDLine>(subFile, miSnapCyl, 2);
    EXPECT_EQ(queued(subFile, mirrored), (std::vector<TLDLine*>{unscaled, cor}));
    EXPECT_TRUE(queued(subFile, scaled).empty());
    EXPECT_EQ(queued(subFile).size(), 3u);
    (void)none;
}

TEST_F(SnapMetaWalks, IncludesThatLeadBackEndAndClearsHideWhatIsAbove)
{
    TLDSubFile* first = part("first.dat", {"0 !VORNIK SNAP_CYL [secs=R 6 4]", "0 !VORNIK SNAP_INCL [ref=second.dat]"});
    TLDSubFile* second = part("second.dat", {"0 !VORNIK SNAP_INCL [ref=first.dat]", "0 !VORNIK SNAP_CLP"});
    ASSERT_TRUE(first && second);
    auto* toSecond = meta<TVNKSnapInclMetaLine>(first, miSnapIncl);
    auto* toFirst = meta<TVNKSnapInclMetaLine>(second, miSnapIncl);
    ASSERT_TRUE(toSecond && toFirst);
    toSecond->setRefSubFile(second);
    toFirst->setRefSubFile(first);
    walk.showSnapInfo = true;
    // Each meta once: the walk stops where it came round to the include it started from.
    const std::vector<TLDLine*> drawn = queued(first);
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_FALSE(toSecond->expanding);
    TBoundingBox box;
    EXPECT_TRUE(toSecond->collectSnapInfo(box, nullptr, nullptr, false));
    EXPECT_TRUE(box.valid);
    TPickRay ray;
    toSecond->pickSnapInfo(ray, &walk);
    EXPECT_FALSE(toSecond->expanding || toFirst->expanding);

    // A SNAP_CLEAR without ID at the end of the included file hides all it
    // draws; one with an ID only the metas of that ID.
    TLDSubFile* cleared = part("cleared.dat", {"0 !VORNIK SNAP_CYL [ID=stud] [secs=R 6 4]", "0 !VORNIK SNAP_CLP",
                                               "0 !VORNIK SNAP_CLEAR"});
    TLDSubFile* byId = part("byid.dat", {"0 !VORNIK SNAP_CYL [ID=stud] [secs=R 6 4]", "0 !VORNIK SNAP_CLP",
                                         "0 !VORNIK SNAP_CLEAR [ID=stud]", "0 !VORNIK SNAP_GEN [bounding=pnt]"});
    TLDSubFile* host = part("host.dat", {"0 !VORNIK SNAP_INCL [ref=cleared.dat]", "0 !VORNIK SNAP_INCL [ref=byid.dat]"});
    ASSERT_TRUE(cleared && byId && host);
    meta<TVNKSnapInclMetaLine>(host, miSnapIncl, 0)->setRefSubFile(cleared);
    meta<TVNKSnapInclMetaLine>(host, miSnapIncl, 1)->setRefSubFile(byId);
    const std::vector<TLDLine*> shown = queued(host);
    EXPECT_EQ(shown, (std::vector<TLDLine*>{meta<TLDLine>(byId, miSnapGen), meta<TLDLine>(byId, miSnapClp)}));
}

// A box-shaped selection region: the picture's rectangle from x0, y0 to x1,
// y1, from z 100 (near) to -100 (far).
std::unique_ptr<TPickRegion> regionBox(float x0, float y0, float x1, float y1)
{
    const float quad[4][2] = {{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}};
    TVec3f corners[8];
    for (int i = 0; i < 8; i++) corners[i] = TVec3f(quad[i % 4][0], quad[i % 4][1], i < 4 ? 100.0f : -100.0f);
    TPickPlaneSet planes;
    TPickRegion::buildFrustumPlanes(planes, corners);
    auto region = std::make_unique<TPickRegion>();
    region->setWorldPlanes(planes);
    return region;
}

TEST_F(SnapMetaWalks, ARegionFindsAShownFigureThatPassesItsClear)
{
    TLDSubFile* subFile = part("region.dat", {"0 !VORNIK SNAP_CYL [ID=stud] [secs=R 6 4] [pos=40 0 0]"});
    ASSERT_NE(subFile, nullptr);
    auto* cyl = meta<TLDLine>(subFile, miSnapCyl);
    // Around the figure, and beside it.
    std::unique_ptr<TPickRegion> around = regionBox(30, -10, 50, 10);
    std::unique_ptr<TPickRegion> beside = regionBox(-20, -10, 0, 10);
    ASSERT_TRUE(around->containsPoint(TVec3f(40, 0, 0), 0)) << "the test region is turned inside out";
    walk.showSnapInfo = true;
    EXPECT_TRUE(cyl->hitTestRegion(*around, &walk, nullptr));
    EXPECT_FALSE(cyl->hitTestRegion(*beside, &walk, nullptr));
    // Moved there by its parent.
    TMatrix parent;
    parent.mulTranslateAB(-50, 0, 0);
    EXPECT_TRUE(cyl->hitTestRegion(*beside, &walk, &parent));
    // Hidden, or cleared: nothing is found.
    walk.showSnapInfo = false;
    EXPECT_FALSE(cyl->hitTestRegion(*around, &walk, nullptr));
    walk.showSnapInfo = true;
    walk.snapClearedIds.add(-1);
    EXPECT_FALSE(cyl->hitTestRegion(*around, &walk, nullptr));
}

TEST_F(SnapMetaWalks, IncludedMetasRepeatOnTheGrid)
{
    TLDSubFile* target = part("stud.dat", {"0 !VORNIK SNAP_CYL [secs=R 6 4]"});
    TLDSubFile* host = part("grid.dat", {"0 !VORNIK SNAP_INCL [ref=stud.dat] [pos=0 -4 0] [grid=C 2 C 2 20 20]"});
    ASSERT_TRUE(target && host);
    meta<TVNKSnapInclMetaLine>(host, miSnapIncl)->setRefSubFile(target);
    walk.showSnapInfo = true;
    EXPECT_EQ(queued(host).size(), 4u);
    std::vector<std::string> cells;
    for (TRenderItem* item : walk.customItems) {
        const TMatrix& m = item->localMatrix;
        cells.push_back(std::to_string(int(m[12])) + " " + std::to_string(int(m[13])) + " " +
                        std::to_string(int(m[14])));
    }
    EXPECT_EQ(cells, (std::vector<std::string>{"-10 -4 -10", "10 -4 -10", "-10 -4 10", "10 -4 10"}));
}

}  // namespace
