// The selection centre jumping between the snap points of the selected parts:
// the points gathered from the parts' snap metas (through references, SNAP_INCL
// and SNAP_CLEAR), their order, the skipping of points at the same place and
// the grid taking a point's orientation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/action.h"
#include "ops_fixture.h"
#include "snap/snap_info.h"
#include "snap/snap_info_list.h"

namespace {

using vornik::test::OpsFixture;

// Prepares a part as a worker does for a view, and settles the result.
void prepare(TLDSubFile* subFile) { subFile->setPrepResult(subFile->prepData()); }

std::string partWith(const std::string& name, const std::vector<std::string>& body)
{
    std::vector<std::string> lines = {"0 Snap test " + name, "0 Name: " + name, "0 !LDRAW_ORG Part UPDATE 2004-01"};
    lines.insert(lines.end(), body.begin(), body.end());
    return vornik::test::crlfText(lines);
}

// Parts keep snap information only when they have something to draw.
const std::string quad = "4 16 -40 0 -20 40 0 -20 40 0 20 -40 0 20";

// Two points at y -4 (one of them twice, turned the second time) and one at the origin.
const std::vector<std::string> studs = {
    "0 !VORNIK SNAP_CYL [ID=stud] [gender=M] [secs=R 6 4] [pos=-10 -4 0]",
    "0 !VORNIK SNAP_CYL [ID=stud] [gender=M] [secs=R 6 4] [pos=10 -4 0]",
    "0 !VORNIK SNAP_CYL [ID=hole] [gender=F] [secs=R 6 4] [pos=10 -4 0] [ori=0 1 0 -1 0 0 0 0 1]",
    "0 !VORNIK SNAP_CYL [ID=hole] [gender=F] [secs=R 8 4] [pos=0 0 0]", quad};

class SnapPointJumpsTest : public OpsFixture {
protected:
    void installLibrary() override
    {
        OpsFixture::installLibrary();
        library.add("parts/studs.dat", partWith("studs.dat", studs));
        library.add("parts/cleared.dat",
                    partWith("cleared.dat", {"0 !VORNIK SNAP_CYL [ID=a] [gender=M] [secs=R 6 4] [pos=1 0 0]",
                                             "0 !VORNIK SNAP_CYL [ID=b] [gender=M] [secs=R 6 4] [pos=2 0 0]",
                                             "0 !VORNIK SNAP_CYL [ID=a] [gender=M] [secs=R 6 4] [pos=3 0 0]",
                                             "0 !VORNIK SNAP_CLEAR [ID=a]",
                                             "0 !VORNIK SNAP_CYL [ID=a] [gender=M] [secs=R 6 4] [pos=4 0 0]",
                                             quad}));
        library.add("parts/holder.dat",
                    partWith("holder.dat", {"0 !VORNIK SNAP_CYL [gender=F] [secs=R 6 4] [pos=0 0 5]",
                                            "0 !VORNIK SNAP_CLEAR",
                                            "1 16 0 -24 0 1 0 0 0 1 0 0 0 1 cleared.dat",
                                            "0 !VORNIK SNAP_INCL [ref=cleared.dat] [pos=0 -100 0]"}));
        library.add("parts/loopa.dat", partWith("loopa.dat", {"0 !VORNIK SNAP_CYL [gender=M] [secs=R 6 4] [pos=7 0 0]",
                                                              "0 !VORNIK SNAP_INCL [ref=loopb.dat]", quad}));
        library.add("parts/loopb.dat", partWith("loopb.dat", {"0 !VORNIK SNAP_INCL [ref=loopa.dat]"}));
    }
    void SetUp() override
    {
        OpsFixture::SetUp();
        session = openModel("snaps.ldr", {"0 Snaps", "0 Name: snaps.ldr", "0 Author: Tester",
                                          "1 4 100 0 0 1 0 0 0 1 0 0 0 1 studs.dat",
                                          "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
        ASSERT_NE(session, nullptr);
        // The parts are prepared as a view that shows them prepares them.
        prepare(part("studs.dat"));
        prepare(part("3001.dat"));
        select(session, {refs(main)[0]});
        edits->curSession = session;
    }
    void TearDown() override
    {
        edits->curSession = nullptr;
        OpsFixture::TearDown();
    }
    bool run(const char* name)
    {
        TAction* command = env.findAction(TWideString(name));
        return command && command->isEnabled() && command->execute(1);
    }
    TVec3d centre()
    {
        TVec3d out;
        session->selection.getCenterOrMainPos(out);
        return out;
    }

    TEditManagerSession* session = nullptr;
};

TEST_F(SnapPointJumpsTest, TheCentreStepsThroughTheDistinctPositionsInYThenXThenZOrder)
{
    struct Jump {
        const char* command;
        TVec3d centre;
    };
    // The first jump starts from the point at the selection's position, the last one.
    const Jump jumps[] = {
        {"editSes_selCenNextPos", {90, -4, 0}},  {"editSes_selCenNextPos", {110, -4, 0}},
        {"editSes_selCenNextPos", {100, 0, 0}},  {"editSes_selCenNextPos", {90, -4, 0}},
        {"editSes_selCenPrevPos", {100, 0, 0}},  {"editSes_selCenPrevPos", {110, -4, 0}},
    };
    for (const Jump& jump : jumps) {
        const int before = undoSteps(session);
        ASSERT_TRUE(run(jump.command));
        EXPECT_TRUE(centre().sameAs(jump.centre, 1e-9))
            << jump.command << " " << centre().x << " " << centre().y << " " << centre().z;
        EXPECT_EQ(undoSteps(session), before + 1);
        EXPECT_TRUE(session->grid.isAtIdentity());
    }
}

TEST_F(SnapPointJumpsTest, WithOrientationPointsAtOnePlaceAreVisitedAndTheGridTakesTheirPlacement)
{
    TMatrix turned;
    turned.setOriABC(0, 1, 0, -1, 0, 0, 0, 0, 1);
    struct Jump {
        TVec3d centre;
        TMatrix gridOri;
    };
    // From the brick's own placement (the point at its origin) onwards; of
    // two points at one position the later one comes first.
    const Jump jumps[] = {{{90, -4, 0}, TMatrix()}, {{110, -4, 0}, turned}, {{110, -4, 0}, TMatrix()},
                          {{100, 0, 0}, TMatrix()}};
    for (const Jump& jump : jumps) {
        ASSERT_TRUE(run("editSes_selCenNextPosOri"));
        EXPECT_TRUE(centre().sameAs(jump.centre, 1e-9)) << centre().x << " " << centre().y << " " << centre().z;
        EXPECT_TRUE(session->grid.getOrigin().sameAs(jump.centre, 1e-9));
        EXPECT_TRUE(session->grid.getOri().isNear(&jump.gridOri, false, true, 1e-9));
    }
}

TEST_F(SnapPointJumpsTest, WithoutSnapPointsOrOutsideTheEditingModesNothingHappens)
{
    select(session, {refs(main)[1]});
    const int before = undoSteps(session);
    EXPECT_FALSE(session->jumpSelCentre(1, false));
    select(session, {refs(main)[0]});
    EXPECT_FALSE(session->jumpSelCentre(0, false));
    session->selection.clearSel(scrCleared);
    EXPECT_FALSE(session->jumpSelCentre(1, true));
    select(session, {refs(main)[0]});
    session->setIntMode(imView, false, false, false);
    EXPECT_FALSE(session->jumpSelCentre(1, false));
    EXPECT_EQ(undoSteps(session), before);
    EXPECT_FALSE(session->selection.hasCustomCenter);
}

// The positions of the points a part of the library gathers when it is prepared.
std::vector<std::string> gathered(TLDSubFile* subFile)
{
    prepare(subFile);
    const TSnapInfoList* list = TSnapInfoList::of(subFile);
    std::vector<std::string> positions;
    if (!list) return positions;
    for (const TSnapInfo* item : list->items) {
        positions.push_back(vec3dToStr(TVec3d(item->placement[12], item->placement[13], item->placement[14])).toUTF8());
    }
    return positions;
}

TEST_F(SnapPointJumpsTest, PointsAreGatheredThroughReferencesIncludesAndClears)
{
    // The holder's clear drops its own first point; the referenced part's
    // clear of "a" reaches only its own points (b and the last a stay); the
    // included file's clear of "a" reaches everything gathered so far.
    EXPECT_EQ(gathered(part("holder.dat")), (std::vector<std::string>{"2; -24; 0", "2; -100; 0", "4; -100; 0"}));
    // Includes that lead back to where they started end there.
    EXPECT_EQ(gathered(part("loopa.dat")), (std::vector<std::string>{"7; 0; 0", "7; 0; 0"}));
    // While a part is prepared again its list belongs to the worker.
    TLDSubFile* cleared = part("cleared.dat");
    prepare(cleared);
    cleared->state = sfPrepping;
    EXPECT_EQ(TSnapInfoList::of(cleared), nullptr);
    cleared->state = sfReady;
    EXPECT_NE(TSnapInfoList::of(cleared), nullptr);
}

}  // namespace
