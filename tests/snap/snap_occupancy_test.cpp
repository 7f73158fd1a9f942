// Places another part of the model already takes: which snap items of two
// placed parts take each other (a stud in a receptacle, a hole with an axle
// through it, a clip on a bar) and which only come near, a brick dragged
// over a plate that lies on a brick, which goes onto the plate's studs and
// not onto the lower brick's studs inside the plate, and a brick dragged
// onto a free stud beside one a tile covers, which goes beside the tile and
// not into it. A ball takes a socket of its size where their centres meet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ldraw/documents/render_item.h"
#include "ldraw/documents/render_prep_fixture.h"
#include "snap/snap_info_list.h"
#include "snap/snap_matcher.h"
#include "snap/snap_occupancy.h"
#include "snap/snap_seat_index.h"
#include "support/fixed_view_snap_host.h"

namespace {

using vornik::test::part;

const char* const squareFace = "4 16 -10 0 -10 10 0 -10 10 0 10 -10 0 10";

std::vector<std::string> partWithMetas(const std::string& name, const std::vector<std::string>& metas)
{
    std::vector<std::string> body = metas;
    body.push_back(squareFace);
    return part(name, body, false);
}

std::string cylMeta(const std::string& keys) { return "0 !VORNIK SNAP_CYL " + keys; }

// Two studs 20 apart on top and the places for them underneath, the
// height apart.
std::vector<std::string> studded(const std::string& name, int height)
{
    const std::string grid = "[caps=one] [secs=R 6 4] [grid=C 2 1 20 20]";
    return partWithMetas(name, {cylMeta("[gender=F] " + grid + " [pos=0 " + std::to_string(height) + " 0]"),
                                cylMeta("[gender=M] " + grid)});
}

constexpr double brickHeight = 24.0;
constexpr double plateHeight = 8.0;

class SnapOccupancy : public vornik::test::RenderPrepTest {
protected:
    void SetUp() override
    {
        RenderPrepTest::SetUp();
        const std::vector<std::vector<std::string>> parts = {
            part("main.dat", {squareFace}, false),
            partWithMetas("stud.dat", {cylMeta("[gender=M] [caps=one] [secs=R 6 4]")}),
            partWithMetas("receptacle.dat", {cylMeta("[gender=F] [caps=one] [secs=R 6 4]")}),
            partWithMetas("deep.dat", {cylMeta("[gender=F] [caps=one] [secs=R 6 8]")}),
            partWithMetas("wide.dat", {cylMeta("[gender=F] [caps=one] [secs=R 8 4]")}),
            // a part's own receptacle at its own stud
            partWithMetas("both.dat", {cylMeta("[gender=M] [caps=one] [secs=R 6 4]"),
                                       cylMeta("[gender=F] [caps=one] [secs=R 6 4]")}),
            partWithMetas("axle.dat", {cylMeta("[gender=M] [caps=none] [secs=A 6 40] [slide=true] [center=true]")}),
            partWithMetas("hole.dat", {cylMeta("[gender=F] [caps=none] [secs=A 6 8] [slide=true] [center=true]")}),
            partWithMetas("bar.dat", {cylMeta("[gender=M] [caps=none] [secs=R 4 40] [slide=true] [center=true]")}),
            partWithMetas("clip.dat", {"0 !VORNIK SNAP_CLP [radius=4] [length=8] [center=true]"}),
            studded("brick.dat", int(brickHeight)),
            studded("plate.dat", int(plateHeight)),
            partWithMetas("row.dat", {cylMeta("[gender=F] [caps=one] [secs=R 6 4] [grid=C 6 1 20 20] [pos=0 " +
                                              std::to_string(int(plateHeight)) + " 0]"),
                                      cylMeta("[gender=M] [caps=one] [secs=R 6 4] [grid=C 6 1 20 20]")}),
            partWithMetas("field.dat", {cylMeta("[gender=F] [caps=one] [secs=R 6 4] [grid=C 6 C 4 20 20] [pos=0 " +
                                                std::to_string(int(plateHeight)) + " 0]"),
                                        cylMeta("[gender=M] [caps=one] [secs=R 6 4] [grid=C 6 C 4 20 20]")}),
            // an open hollow stud: the stud, and through it the hole a bar
            // goes into
            partWithMetas("hollow.dat", {cylMeta("[gender=M] [caps=one] [secs=R 6 4]"),
                                         cylMeta("[gender=F] [caps=none] [secs=R 4 4]")}),
            // a receptacle underneath and a bar standing up from its top
            partWithMetas("tap.dat", {cylMeta("[gender=F] [caps=one] [secs=R 6 4] [pos=0 8 0]"),
                                      cylMeta("[gender=M] [caps=none] [secs=R 4 6] [slide=true] [pos=0 -6 0]")}),
            // a ball and sockets of its size and a larger one
            partWithMetas("ball.dat", {"0 !VORNIK SNAP_GEN [gender=M] [bounding=sph 8] [match=size]"}),
            partWithMetas("socket.dat", {"0 !VORNIK SNAP_GEN [gender=F] [bounding=sph 8] [match=size]"}),
            partWithMetas("widesocket.dat", {"0 !VORNIK SNAP_GEN [gender=F] [bounding=sph 10] [match=size]"}),
            partWithMetas("tile.dat", {cylMeta("[gender=F] [caps=one] [secs=R 6 4] [grid=C 2 1 20 20] [pos=0 " +
                                               std::to_string(int(plateHeight)) + " 0]")}),
        };
        std::vector<std::string> lines;
        for (const std::vector<std::string>& block : parts) lines.insert(lines.end(), block.begin(), block.end());
        file = loadText("parts.mpd", lines);
        ASSERT_NE(file, nullptr);
    }
    // The part of the document, prepared once as a view has it prepared.
    TLDSubFile* prepared(const std::string& name)
    {
        TLDSubFile* found = named(file, name);
        EXPECT_NE(found, nullptr) << name;
        if (found && found->state != sfReady) found->setPrepResult(found->prepData());
        return found;
    }
    const TSnapInfoList* listOf(const std::string& name)
    {
        const TSnapInfoList* list = TSnapInfoList::of(prepared(name));
        EXPECT_NE(list, nullptr) << name;
        return list;
    }

    TLDFile* file = nullptr;
};

TMatrix placedAt(double x, double y, double z) { return TMatrix::translation(TVec3d(x, y, z)); }

// A quarter turn about X (or Z), then moved to the place.
TMatrix turnedAbout(bool aboutX, double x, double y, double z)
{
    TMatrix m;
    m.setRotate(true, 90.0, aboutX ? 1.0 : 0.0, 0.0, aboutX ? 0.0 : 1.0);
    m.mulTranslateAB(x, y, z);
    return m;
}

TEST_F(SnapOccupancy, WhatAnotherPartHoldsIsTakenWhatOnlyComesNearIsFree)
{
    struct Case {
        const char* what;
        const char* first;
        TMatrix firstAt;
        const char* second;   // null: the first alone
        TMatrix secondAt;
        // whether each item is taken, the first part's first
        std::vector<bool> taken;
    };
    const TMatrix origin;
    const Case cases[] = {
        {"a receptacle on the stud", "stud.dat", origin, "receptacle.dat", origin, {true, true}},
        {"both turned a quarter", "stud.dat", turnedAbout(true, 5, 7, 9), "receptacle.dat", turnedAbout(true, 5, 7, 9),
         {true, true}},
        {"a deeper receptacle on the stud", "stud.dat", origin, "deep.dat", origin, {true, true}},
        {"a receptacle over the stud's top", "stud.dat", origin, "receptacle.dat", placedAt(0, -4, 0), {false, false}},
        {"half a stud aside", "stud.dat", origin, "receptacle.dat", placedAt(10, 0, 0), {false, false}},
        {"across the stud", "stud.dat", origin, "receptacle.dat", turnedAbout(false, 0, 0, 0), {false, false}},
        {"too wide to hold it", "stud.dat", origin, "wide.dat", origin, {false, false}},
        {"a part's own receptacle at its stud", "both.dat", origin, nullptr, origin, {false, false}},
        // the axle reaches out of the hole on both sides
        {"a hole with an axle through it", "axle.dat", origin, "hole.dat", origin, {false, true}},
        {"a hole at the axle's end", "axle.dat", origin, "hole.dat", placedAt(0, -24, 0), {false, false}},
        {"a clip on a bar", "bar.dat", origin, "clip.dat", placedAt(0, -10, 0), {false, true}},
        {"a ball in its socket", "ball.dat", origin, "socket.dat", origin, {true, true}},
        {"a ball beside the socket", "ball.dat", origin, "socket.dat", placedAt(0, 5, 0), {false, false}},
        {"a ball in a wider socket", "ball.dat", origin, "widesocket.dat", origin, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRenderItem instances[2];
        instances[0].localMatrix = c.firstAt;
        instances[1].localMatrix = c.secondAt;
        std::vector<std::unique_ptr<TSnapCandidate>> candidates;
        for (const char* name : {c.first, c.second}) {
            if (!name) continue;
            const TSnapInfoList* list = listOf(name);
            ASSERT_NE(list, nullptr);
            TRenderItem* instance = &instances[candidates.size()];
            candidates.push_back(std::make_unique<TSnapCandidate>(TSnapCandidate{instance, list, {}}));
        }
        markOccupiedItems(candidates, int(candidates.size()));
        std::vector<bool> taken;
        for (const auto& candidate : candidates) {
            for (int i = 0; i < candidate->list->items.count; i++) taken.push_back(candidate->isOccupied(i));
        }
        EXPECT_EQ(taken, c.taken);
    }
}

TEST_F(SnapOccupancy, APlacementSeatsTheItemsInFreePlacesAndRunsIntoTheOthersParts)
{
    struct Case {
        const char* what;
        const char* standing;
        const char* moving;
        TMatrix movingAt;
        TSnapSeating expected;
    };
    const TMatrix origin;
    const Case cases[] = {
        {"a receptacle on a free stud", "stud.dat", "receptacle.dat", origin, {1, 0}},
        {"a stud in a free receptacle", "receptacle.dat", "stud.dat", origin, {1, 0}},
        {"a stud where another stands", "stud.dat", "stud.dat", origin, {0, 1}},
        {"a stud half way up another", "stud.dat", "stud.dat", placedAt(0, -2, 0), {0, 1}},
        {"a stud on another's top", "stud.dat", "stud.dat", placedAt(0, -4, 0), {0, 0}},
        {"a stud beside another", "stud.dat", "stud.dat", placedAt(20, 0, 0), {0, 0}},
        {"an axle along another", "axle.dat", "axle.dat", placedAt(0, 10, 0), {0, 1}},
        {"a bar through a stud's hollow", "stud.dat", "bar.dat", origin, {0, 0}},
        // receptacles nest, as a hollow stud's hole in a receptacle
        {"a receptacle where another is", "receptacle.dat", "receptacle.dat", origin, {0, 0}},
        {"a ball in a free socket", "socket.dat", "ball.dat", origin, {1, 0}},
        {"a socket on a free ball", "ball.dat", "socket.dat", origin, {1, 0}},
        {"a ball off the socket's centre", "socket.dat", "ball.dat", placedAt(3, 0, 0), {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRenderItem standing;
        std::vector<std::unique_ptr<TSnapCandidate>> candidates;
        candidates.push_back(std::make_unique<TSnapCandidate>(TSnapCandidate{&standing, listOf(c.standing), {}}));
        markOccupiedItems(candidates, 1);
        TSnapSeatIndex index;
        index.build(candidates, 1);
        TOwningArray<TMovingSnapPoint> points;
        for (const TSnapInfo* item : listOf(c.moving)->items) points.add(std::make_unique<TMovingSnapPoint>(item, TMatrix()));
        const TSnapSeating seating = index.seating(points, c.movingAt);
        EXPECT_EQ(seating.seated, c.expected.seated);
        EXPECT_EQ(seating.blocked, c.expected.blocked);
    }
}

// The camera above and in front of the model, looking down at it at a slant,
// the pointer's ray through a point of the model.
class TSlantedView : public vornik::test::TFixedViewSnapHost {
public:
    TSlantedView() { look(eye, -eye); }
    void aimAt(const TVec3d& point) { pointThrough(eye + (point - eye) * 0.1, point + (point - eye)); }

    TVec3d eye{0.0, -200.0, -250.0};
};

// Where the view's work part snaps with the pointer over the point; the
// identity where it snaps nowhere.
TMatrix snappedWith(TSlantedView& view, const TVec3d& aim)
{
    TSnapMatcher matcher(&view);
    view.aimAt(aim);
    TMatrix result;
    EXPECT_TRUE(matcher.findSnap(TMatrix(), result, false));
    return result;
}

TEST_F(SnapOccupancy, ABrickDraggedOverAPlateOnABrickGoesOntoThePlatesStuds)
{
    TSlantedView view;
    view.walk.queue(prepared("brick.dat"), TMatrix(), nullptr);
    view.walk.queue(prepared("plate.dat"), placedAt(0, -plateHeight, 0), nullptr);
    view.workPart = prepared("brick.dat");
    TSnapMatcher matcher(&view);
    // The pointer carries the brick's origin, the middle of its top; its
    // places underneath pass the plate's studs, and below them, inside the
    // plate, the lower brick's, which the nearer aims pass nearer.
    const double onPlate = -plateHeight - brickHeight;
    for (const double aimY : {onPlate, onPlate + 4.0, onPlate + 6.0, -brickHeight}) {
        SCOPED_TRACE(aimY);
        view.aimAt(TVec3d(0.0, aimY, 0.0));
        TMatrix result;
        ASSERT_TRUE(matcher.findSnap(TMatrix(), result, false));
        EXPECT_NEAR(result[13], onPlate, 1e-6);
        EXPECT_NEAR(result[12], 0.0, 1e-6);
        EXPECT_NEAR(result[14], 0.0, 1e-6);
    }
}

// The lower brick's studs stand 10 either side of its middle; a tile lies
// on the one at +10 and reaches on beyond it. The pointer holds the dragged
// brick a little nearer its middle than one stud aside: onto the free stud,
// the brick goes one stud aside (its stud at +10 on it) or square over the
// lower brick, where its place at +10 would be where the tile is.
TEST_F(SnapOccupancy, ABrickDraggedBesideATileGoesOntoTheFreeStudNotIntoTheTile)
{
    TSlantedView view;
    view.walk.queue(prepared("brick.dat"), TMatrix(), nullptr);
    view.walk.queue(prepared("tile.dat"), placedAt(20.0, -plateHeight, 0.0), nullptr);
    view.workPart = prepared("brick.dat");
    const TMatrix result = snappedWith(view, TVec3d(-9.5, -brickHeight, 0.0));
    EXPECT_NEAR(result[12], -20.0, 1e-6);
    EXPECT_NEAR(result[13], -brickHeight, 1e-6);
    EXPECT_NEAR(result[14], 0.0, 1e-6);
}

// A plate of six studs in a row lies turned an eighth about Z, as on a
// hinge; the same plate comes from the part bin square to the model, and
// the pointer holds it anywhere over the turned plate's middle. It turns
// onto the studs under the pointer: the ends of the row turn furthest, so
// it is where the pointer holds the plate that counts, not where its ends
// were before the turn.
TEST_F(SnapOccupancy, APlateSetOntoATurnedPlateTurnsOntoTheStudsUnderThePointer)
{
    TMatrix turn;
    turn.setRotate(true, 45.0, 0.0, 0.0, 1.0);
    TSlantedView view;
    view.walk.queue(prepared("row.dat"), turn, nullptr);
    view.workPart = prepared("row.dat");
    TSnapMatcher matcher(&view);
    TMatrix expected = placedAt(0.0, -plateHeight, 0.0);
    expected.setMul(expected, turn);
    TVec3d middle;
    middle.setPosOf(expected);
    TVec3d along(1.0, 0.0, 0.0);
    along.rotate(turn);
    const TVec3d across(0.0, 0.0, 1.0);
    for (const TVec3d& aim : {along * 8.0, along * -8.0, along * 4.0 + across * 6.0, along * -4.0 - across * 6.0}) {
        SCOPED_TRACE(vec3dToStr(aim).toStdString());
        view.aimAt(middle + aim);
        TMatrix result;
        ASSERT_TRUE(matcher.findSnap(TMatrix(), result, false));
        EXPECT_TRUE(result.isNear(&expected, true, true, 1e-6));
    }
}

// A plate's height lies free between a brick and a brick held over it, and
// further along the pointer's ray lies a free row of six studs. The plate of
// six aimed at the gap goes into it, held by both bricks, although on the
// row it would seat more of its places, all of them on one side.
TEST_F(SnapOccupancy, APlateAimedAtTheGapBetweenTwoBricksGoesIntoItNotOntoALongerRowBeyond)
{
    TSlantedView view;
    const TVec3d gap(0.0, -plateHeight, 0.0);
    const TVec3d beyond = gap + (gap - view.eye).normalized() * 100.0;
    view.walk.queue(prepared("brick.dat"), TMatrix(), nullptr);
    view.walk.queue(prepared("brick.dat"), placedAt(0.0, -plateHeight - brickHeight, 0.0), nullptr);
    view.walk.queue(prepared("row.dat"), placedAt(beyond.x, beyond.y + plateHeight, beyond.z), nullptr);
    view.workPart = prepared("row.dat");
    const TMatrix result = snappedWith(view, gap);
    const TMatrix inGap = placedAt(gap.x, gap.y, gap.z);
    EXPECT_TRUE(result.isNear(&inGap, true, true, 1e-6));
}

// A brick held over another, the pointer 12 off the square place on the top
// face, which a slanted camera sees at 0.625 of square on: 8 off the place
// one stud aside. Where the pointer's pixel covers a unit of the face, only
// that place is under the pointer; where it covers more (a pixel of 1.5 at
// that depth comes to 2.4 on the face), the pointer may be aiming at the
// square place as well, and that one seats both studs.
TEST_F(SnapOccupancy, ThePointersPixelOnTheFaceWidensWhatLiesUnderIt)
{
    const struct {
        double pixel;
        double expectedX;
    } cases[] = {{0.0, 20.0}, {1.5, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixel);
        TSlantedView view;
        view.pixelNear = c.pixel;
        view.pixelFar = c.pixel;
        view.walk.queue(prepared("brick.dat"), TMatrix(), nullptr);
        view.workPart = prepared("brick.dat");
        const TMatrix result = snappedWith(view, TVec3d(12.0, -brickHeight, 0.0));
        EXPECT_NEAR(result[12], c.expectedX, 1e-6);
        EXPECT_NEAR(result[13], -brickHeight, 1e-6);
    }
}

// A plate of 6 x 4 places aimed at a gap on four rows of studs where one
// stud is missing: 23 of its places seat there. Further along the pointer's
// ray lie four whole rows, where all 24 would. 23 against 24 tells the
// builder's aim no better than chance; the place the pointer is over wins.
TEST_F(SnapOccupancy, APlateGoesWhereItIsAimedRatherThanWhereItSeatsOneMorePlace)
{
    TSlantedView view;
    const TVec3d aim(0.0, -plateHeight, 0.0);
    const TVec3d beyond = aim + (aim - view.eye).normalized() * 100.0;
    const double rowsAt[] = {-30.0, -10.0, 10.0, 30.0};
    for (const double z : rowsAt) {
        view.walk.queue(prepared("row.dat"), placedAt(beyond.x, beyond.y + plateHeight, beyond.z + z), nullptr);
        if (z == rowsAt[3]) continue;
        view.walk.queue(prepared("row.dat"), placedAt(0.0, 0.0, z), nullptr);
    }
    // The last row near the pointer lacks its stud at the far end.
    for (const double x : {-50.0, -30.0, -10.0, 10.0, 30.0}) {
        view.walk.queue(prepared("stud.dat"), placedAt(x, 0.0, rowsAt[3]), nullptr);
    }
    view.workPart = prepared("field.dat");
    const TMatrix result = snappedWith(view, aim);
    const TMatrix aimed = placedAt(aim.x, aim.y, aim.z);
    EXPECT_TRUE(result.isNear(&aimed, true, true, 1e-6));
}

// A tap (a receptacle underneath, a bar standing up from its top) held
// over an open hollow stud. Set onto the stud, its receptacle seats there;
// held under it, with the bar in whole slide steps, its bar only reaches
// into the hollow's mouth and seats nowhere. With the pointer over both,
// nearer the second, the tap goes onto the stud; with the pointer below the
// stud, where only the second lies, it goes there.
TEST_F(SnapOccupancy, APlacementThatSeatsNothingLosesToOneThatSeatsAnItem)
{
    const struct {
        TVec3d aim;
        double expectedY;
    } cases[] = {{{0.0, -2.0, 0.0}, -8.0}, {{4.0, -2.0, 0.0}, -8.0}, {{0.0, 1.0, 0.0}, 2.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(vec3dToStr(c.aim).toStdString());
        TSlantedView view;
        view.slide = 10.0;
        view.walk.queue(prepared("hollow.dat"), TMatrix(), nullptr);
        view.workPart = prepared("tap.dat");
        const TMatrix result = snappedWith(view, c.aim);
        EXPECT_NEAR(result[13], c.expectedY, 1e-6);
        EXPECT_NEAR(result[12], 0.0, 1e-6);
        EXPECT_NEAR(result[14], 0.0, 1e-6);
    }
}

}  // namespace
