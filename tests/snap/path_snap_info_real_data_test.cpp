// The snap information of a path part over the real official library and the
// snap shadow the program generates for it: the skins' donors bring theirs,
// the path part holds its caps' and its placed segments' items in its own
// frame, a hose placed in a model snaps by its end cap, and a part dragged
// onto a hose snaps onto its end.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "flex/path.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "library/ld_shadow_library.h"
#include "library/location_fixture.h"
#include "library/test_installation.h"
#include "snap/moving_snap_point.h"
#include "snap/snap_info.h"
#include "snap/snap_info_list.h"
#include "snap/snap_matcher.h"
#include "support/fixed_view_snap_host.h"
#include "support/snap_shadow_seed.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

// A straight hose 160 long down from the origin with a Technic half pin at
// each end, its pin outwards and a bar hole inwards, and the skin given.
Lines hoseLines(const std::string& skin)
{
    return {"0 Pin hose", "0 Name: pin_hose.dat", "0 !LDRAW_ORG Unofficial_Part", pathContent,
            "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1] [prevCPDist=25] [nextCPDist=25]",
            "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -160 0 1 0 0 0 1 0 0 0 1] [prevCPDist=25] [nextCPDist=25]",
            "0 !VORNIK PATH_CAP [group=start] [color=16] [posOri=0 0 0 0 1 0 -1 0 0 0 0 1] [part=4274.dat]",
            "0 !VORNIK PATH_CAP [group=end] [color=16] [posOri=0 -160 0 0 -1 0 1 0 0 0 0 1] [part=4274.dat]",
            "0 !VORNIK PATH_SKIN [donCol=16] " + skin};
}
// 4L axles laid along the hose, each turned from along X to along Y.
const char* const axleSkin = "[donOri=0 1 0 -1 0 0 0 0 1] [donPart=3705.dat] [donYSize=100%] [donCen=absCen] "
                             "[donPlace=refsStat] [segSize=100%] [segsMaxMerge=1]";
// The Technic hose's segment, which has no snap information of its own.
const char* const hoseSkin = "[donOri=1 0 0 0 1 0 0 0 1] [donPart=77.dat] [donYSize=100%] [donPlace=deform]";

TVec3d originOf(const TMatrix& m) { return TVec3d(m[12], m[13], m[14]); }
TVec3d axisOf(const TMatrix& m) { return TVec3d(m[4], m[5], m[6]).normalized(); }

void prepareAsShown(TLDSubFile* subFile) { subFile->setPrepResult(subFile->prepData()); }

class PathSnapInfo : public GeneratedContentTest {
protected:
    void SetUp() override
    {
        GeneratedContentTest::SetUp();
        const fs::path archive = generatedSnapShadow();
        if (archive.empty()) {
            if (runningInCI()) FAIL() << "no test data";
            GTEST_SKIP() << "VORNIK_TEST_DATA is not set";
        }
        fs::create_directories(dir / "shadow" / "offLib");
        fs::copy_file(archive, dir / "shadow" / "offLib" / "offLibShadow.csl");
        installation.userFolders[ldufShadow] = wideFolder(dir / "shadow");
        manager.generatesDefaultShadow = true;
        useSearchPaths({"off -> " + (*testDataDir() / "ldraw" / "complete.zip").string()}, 2);
    }
    // The hose with the skin, loaded and prepared as a view has it prepared.
    void openHose(const char* skin)
    {
        writeBytes(dir / "pin_hose.dat", crlfText(hoseLines(skin)));
        hose = openLoaded(dir / "pin_hose.dat");
        ASSERT_NE(hose, nullptr);
        path = dynamic_cast<TPath*>(hose->contentHandler.get());
        ASSERT_NE(path, nullptr);
        prepareAsShown(hose);
        ASSERT_EQ(hose->state, sfReady);
        ASSERT_TRUE(path->laidOut) << logText();
    }
    TLDSubFile* prepared(const char* name)
    {
        TLDSubFile* part = manager.getSubFile(TWideString(name), TWideString(), nullptr, nullptr, true, false);
        manager.threadManager->waitForFileLoads();
        manager.processJobResults();
        if (part && part->state != sfReady) prepareAsShown(part);
        return part;
    }

    TTestInstallation installation;
    TLDSubFile* hose = nullptr;
    TPath* path = nullptr;
};

TEST_F(PathSnapInfo, TheHoseHoldsItsCapsAndItsSegmentsItemsInItsOwnFrame)
{
    ASSERT_NO_FATAL_FAILURE(openHose(axleSkin));
    // the donor's own: the axle along its X
    TVNKPathSkinMetaLine* skin = path->skins[0];
    ASSERT_NE(skin->donor.snaps, nullptr);
    ASSERT_EQ(skin->donor.snaps->items.count, 1);
    EXPECT_NEAR(std::fabs(axisOf(skin->donor.snaps->items[0]->placement).x), 1.0, 1e-9);

    const TSnapInfoList* list = TSnapInfoList::of(hose);
    ASSERT_NE(list, nullptr) << logText();
    EXPECT_TRUE(logText().find("pin_hose.dat | Subfile has 8 snap info points.") != std::string::npos) << logText();
    const int segments = static_cast<int>(path->layout.segments.size());
    ASSERT_EQ(segments, 2);
    // three for each half pin, one for each axle
    ASSERT_EQ(list->items.count, 3 + 3 + segments);
    // the start cap's pin points out of the hose's start, the end cap's out
    // of its end
    const TMatrix& startPin = list->items[0]->placement;
    const TMatrix& endPin = list->items[3]->placement;
    EXPECT_NEAR((originOf(startPin) - TVec3d(0, 0, 0)).length(), 0.0, 1e-6);
    EXPECT_NEAR((originOf(endPin) - TVec3d(0, -160, 0)).length(), 0.0, 1e-6);
    EXPECT_NEAR(axisOf(startPin).y, -1.0, 1e-9);
    EXPECT_NEAR(axisOf(endPin).y, 1.0, 1e-9);
    // each axle on its segment, along the hose, unscaled by the fit
    for (int i = 0; i < segments; i++) {
        const TPathSegment& segment = path->layout.segments[size_t(i)];
        const TSnapInfo* axle = list->items[6 + i];
        const TVec3d at = originOf(axle->placement);
        EXPECT_NEAR(at.x, 0.0, 1e-6) << i;
        EXPECT_NEAR(at.z, 0.0, 1e-6) << i;
        EXPECT_LE(at.y, segment.startPoint.y + 1e-6) << i;
        EXPECT_GE(at.y, segment.endPoint.y - 1e-6) << i;
        EXPECT_NEAR(std::fabs(axisOf(axle->placement).y), 1.0, 1e-9) << i;
        EXPECT_NEAR(axle->getLengthF(), skin->donor.snaps->items[0]->getLengthF(), 1e-9) << i;
    }
}

// The view looks at the model from the side, the pointer's ray runs along
// the view through the aimed point.
class PathSnapMatching : public PathSnapInfo {
protected:
    void aimAt(const TVec3d& at)
    {
        const TVec3d eye = at + TVec3d(-150.0, -100.0, -200.0);
        host.look(eye, at - eye);
        host.pointThrough(eye + (at - eye) * 0.1, at + (at - eye));
    }

    TFixedViewSnapHost host;
    TSnapMatcher matcher{&host};
};

TEST_F(PathSnapMatching, AHosePlacedInAModelSnapsByItsCapAndAPartSnapsOntoTheHosesEnd)
{
    // A Technic beam 1 stands above the origin; the hose is the part
    // placed, the pointer in the beam's hole.
    ASSERT_NO_FATAL_FAILURE(openHose(hoseSkin));
    TLDSubFile* beam = prepared("18654.dat");
    ASSERT_NE(TSnapInfoList::of(beam), nullptr);
    host.walk.queue(beam, TMatrix::translation(TVec3d(0.0, 30.0, 0.0)), nullptr);
    host.workPart = hose;
    aimAt(TVec3d(0.0, 25.0, 0.0));
    TMatrix result;
    ASSERT_TRUE(matcher.findSnap(TMatrix(), result, false));
    const TSnapInfoList* list = TSnapInfoList::of(hose);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(matcher.lastMovingPoint->item, list->items[0]) << "the start cap's pin";
    TMatrix pin;
    pin.setMul(list->items[0]->placement, result);
    // the pin's collar at the hole's lower end, the pin in the hole
    EXPECT_NEAR((originOf(pin) - TVec3d(0.0, 20.0, 0.0)).length(), 0.0, 1e-6);
    EXPECT_NEAR(axisOf(pin).y, -1.0, 1e-9);

    // Now the hose lies in the model as its view draws it, and the beam is
    // placed: its hole goes onto the pin at the hose's end.
    host.walk.itemsInUse = 0;
    prepared("4274.dat");
    const TMatrix at = TMatrix::translation(TVec3d(100.0, 0.0, 0.0));
    ASSERT_TRUE(host.walk.addSubFile(hose, &at, nullptr));
    host.stamp++;
    host.workPart = beam;
    aimAt(TVec3d(100.0, -170.0, 0.0));
    result = TMatrix();
    ASSERT_TRUE(matcher.findSnap(TMatrix(), result, false)) << "the beam finds the hose's end";
    ASSERT_NE(matcher.lastCandidateItem, nullptr);
    TMatrix candidate;
    candidate.setMul(matcher.lastCandidateItem->placement, matcher.lastRenderItem->localMatrix);
    EXPECT_NEAR((originOf(candidate) - TVec3d(100.0, -160.0, 0.0)).length(), 0.0, 1e-6) << "the end cap's pin";
    EXPECT_NEAR((originOf(result) - TVec3d(100.0, -170.0, 0.0)).length(), 0.0, 1e-6) << "the hole over the whole pin";
}

TEST_F(PathSnapMatching, APartSlidesOntoAnAxleLaidAlongTheHose)
{
    ASSERT_NO_FATAL_FAILURE(openHose(axleSkin));
    prepared("4274.dat");
    ASSERT_TRUE(host.walk.addSubFile(hose, nullptr, nullptr));
    TLDSubFile* beam = prepared("18654.dat");
    host.workPart = beam;
    aimAt(TVec3d(0.0, -100.0, 0.0));
    TMatrix result;
    ASSERT_TRUE(matcher.findSnap(TMatrix(), result, false)) << "the beam finds an axle";
    const TSnapInfoList* list = TSnapInfoList::of(hose);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->items.count, 8);
    EXPECT_EQ(matcher.lastCandidateItem, list->items[7]) << "the second segment's axle";
    EXPECT_NEAR(originOf(result).x, 0.0, 1e-6);
    EXPECT_NEAR(originOf(result).z, 0.0, 1e-6);
}

}  // namespace
