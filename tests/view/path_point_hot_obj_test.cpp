// The hot object of a path point in an edit view: dragging its control point
// and radius handles (half units, one live step, Ctrl for both sides), its
// hints, the keys that step the hot handle, and the point itself handled as
// a line; the hints of a spring's points, anchors, sections and caps and of
// a path's caps and skins.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/env_manager.h"
#include "app/shell/input_state.h"
#include "base/frustum.h"
#include "base/gl_view_transform.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/flex_hot_obj.h"
#include "edit/path_point_hot_obj.h"
#include "flex/path.h"
#include "flex/path_point_action.h"
#include "flex/vnk_path_point_meta_line.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/line_path.h"
#include "support/scoped_global.h"
#include "view/edit_view.h"
#include "view/edit_win.h"

// Named: the test files share unity files, whose anonymous namespaces are one.
namespace path_point_hot_obj_test {

using vornik::test::GeneratedContentTest;
using vornik::test::pathContent;
using vornik::test::springContent;

// A 1280 x 1280 pixel view of -64..64 looking down -Z: a tenth of a unit to
// the pixel, window (640, 640) at the origin.
constexpr int viewPixels = 1280;
constexpr double pixelsPerUnit = 10;
const TFrustum topFrustum(-64.0f, 64.0f, -64.0f, 64.0f, -100.0f, 100.0f);

TGLViewTransform topView()
{
    TGLViewTransform view;
    topFrustum.getOrtho(view.projection);
    view.viewportWidth = viewPixels;
    view.viewportHeight = viewPixels;
    return view;
}

// A pointer event over the world point (x, y) of the XY plane.
TInputState event(int kind, double x, double y, bool ctrl = false)
{
    TInputState state;
    state.kind = kind;
    state.x = static_cast<int>(std::lround(viewPixels / 2 + x * pixelsPerUnit));
    state.y = static_cast<int>(std::lround(viewPixels / 2 + y * pixelsPerUnit));
    state.leftDown = kind != ptrLeftUp;
    state.ctrlDown = ctrl;
    return state;
}

// Three points down the Y axis, the middle one a circle when asked.
class PathPointHotObjTest : public GeneratedContentTest {
protected:
    void load(const char* middle = "0 !VORNIK PATH_POINT [type=bezier]")
    {
        const char* const first = "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 100 0 1 0 0 0 1 0 0 0 1]";
        const char* const last = "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]";
        TLDFile* file = loadCase("hose.ldr", {"0 Hose", pathContent, first, middle, last});
        TLDSubFile* sf = file->subFiles[0];
        path = dynamic_cast<TPath*>(sf->contentHandler.get());
        ASSERT_NE(path, nullptr);
        path->refreshMetas();
        sf->state = sfReady;
        view.viewTransform = topView();
        // A session on a sub-file of its own can edit it.
        session.interactionMode = imEditNorm;
    }
    TVNKPathPointMetaLine* point(int i) const { return path->points[i]; }
    // A hot object for the point's handle, as the session makes it for a hit.
    TPathPointHotObj* hotFor(int i, int hotId)
    {
        auto* held = new TLinePath;
        held->add(point(i));
        return new TPathPointHotObj(&session, &view, held, hotId);
    }
    // Presses at from, moves through the points and releases at the last;
    // the hot object is then the session's to delete.
    void drag(int i, int hotId, TVec3d from, std::initializer_list<TVec3d> to, bool ctrl = false)
    {
        TPathPointHotObj* hot = hotFor(i, hotId);
        hot->hotChanged(false, false);
        TInputState press = event(ptrLeftDown, from.x, from.y, ctrl);
        hot->handleInput(press);
        ASSERT_TRUE(press.handled);
        ASSERT_TRUE(hot->dragging);
        TVec3d last = from;
        for (const TVec3d& at : to) {
            TInputState motion = event(ptrMotion, at.x, at.y, ctrl);
            hot->handleInput(motion);
            EXPECT_TRUE(motion.handled);
            EXPECT_EQ(session.activeIntObj, hot) << "moved, the object holds the drag";
            last = at;
        }
        TInputState release = event(ptrLeftUp, last.x, last.y, ctrl);
        hot->handleInput(release);
        EXPECT_TRUE(release.handled);
        EXPECT_EQ(session.activeIntObj, nullptr);
        EXPECT_FALSE(hot->dragging);
    }

    TPath* path = nullptr;
    TEditManagerSession session{nullptr};
    TEditWin win;
    TEditView view{&win, &session};
};

TEST_F(PathPointHotObjTest, DraggingTheOutgoingControlPointMovesItInHalfUnitsAsOneStep)
{
    load();
    // The outgoing control point of the middle point lies 25 below it; the
    // pointer goes 3.3 further down by way of two other places.
    drag(1, pphNextControl, {0, -25, 0}, {{0, -26, 0}, {0.4, -31, 0}, {0, -28.3, 0}});
    EXPECT_EQ(point(1)->props.nextCPDist, 28.5);
    EXPECT_EQ(point(1)->props.prevCPDist, 25) << "without Ctrl the other side stays";
    EXPECT_EQ(point(1)->changeState, csChanged);
    ASSERT_TRUE(session.undoStep());
    EXPECT_EQ(point(1)->props.nextCPDist, 25) << "the whole drag was one step";
    EXPECT_FALSE(session.undoStep());
}

TEST_F(PathPointHotObjTest, CtrlSetsBothDistancesOfAPointBetweenTwoOthers)
{
    load();
    // Grabbed 2 units short of the control point: the grab stays under the pointer.
    drag(1, pphPrevControl, {0, 23, 0}, {{0, 33, 0}}, true);
    EXPECT_EQ(point(1)->props.prevCPDist, 35);
    EXPECT_EQ(point(1)->props.nextCPDist, 35);
    // The last point has no outgoing side: only its incoming distance moves.
    drag(2, pphPrevControl, {0, -75, 0}, {{0, -70, 0}}, true);
    EXPECT_EQ(point(2)->props.prevCPDist, 30);
    EXPECT_EQ(point(2)->props.nextCPDist, 25);
    // A drag below the smallest distance stops at it.
    drag(1, pphNextControl, {0, -35, 0}, {{0, 10, 0}});
    EXPECT_EQ(point(1)->props.nextCPDist, 1);
}

TEST_F(PathPointHotObjTest, DraggingARadiusHandleSetsTheRadius)
{
    load("0 !VORNIK PATH_POINT [type=circle] [cirR=20] [cirDir=xyCW]");
    // The handle on +X stands 15 beyond the circle.
    drag(1, pphRadiusFirst + 2, {35, 0, 0}, {{41.2, 0, 0}});
    EXPECT_EQ(point(1)->props.cirR, 26);
    drag(1, pphRadiusFirst + 1, {0, -41, 0}, {{0, -30.9, 0}});
    EXPECT_EQ(point(1)->props.cirR, 16);
    ASSERT_TRUE(session.undoStep());
    ASSERT_TRUE(session.undoStep());
    EXPECT_EQ(point(1)->props.cirR, 20);
}

TEST_F(PathPointHotObjTest, OutsideTheEditingModesAHandleIsNotDragged)
{
    load();
    session.interactionMode = imView;
    std::unique_ptr<TPathPointHotObj> hot(hotFor(1, pphNextControl));
    TInputState press = event(ptrLeftDown, 0, -25);
    hot->handleInput(press);
    EXPECT_FALSE(press.handled) << "the view turns the camera";
    EXPECT_FALSE(hot->dragging);
    EXPECT_FALSE(hot->stepControlPoint(ppaHorInc));
    EXPECT_EQ(point(1)->props.nextCPDist, 25);
}

TEST_F(PathPointHotObjTest, HintsNameTheHandleAndThePointsNumber)
{
    load("0 !VORNIK PATH_POINT [type=circle] [cirR=12.5] [nextCPDist=30]");
    const struct {
        int i;
        int hotId;
        const char* hint;
    } cases[] = {
        {1, 0, "Path point #2"},
        {2, 0, "Path point #3"},
        {1, pphPrevControl, "Previous ctrl point (path point #2, length=25.00)"},
        {1, pphNextControl, "Next ctrl point (path point #2, length=30.00)"},
        {1, pphRadiusLast, "Circle ctrl point (path point #2, radius=12.50)"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TPathPointHotObj> hot(hotFor(c.i, c.hotId));
        EXPECT_EQ(hot->getKind(), hkPathPoint);
        hot->hotChanged(false, false);
        EXPECT_EQ(point(c.i)->hotHandle, c.hotId);
        TInputState state;
        hot->describe(state);
        EXPECT_EQ(state.hint.toUTF8(), c.hint);
        hot->hotChanged(false, true);
        EXPECT_EQ(point(c.i)->hotHandle, 0);
    }
}

TEST_F(PathPointHotObjTest, TheSessionMakesTheHotObjectsOfPointsAndAnchors)
{
    load();
    TLDFile* file = loadCase("anchored.ldr", {"0 Hose", pathContent, "0 !VORNIK PATH_ANCHOR [group=end]"});
    TLDLine* anchor = file->subFiles[0]->getLine(2);
    auto* held = new TLinePath;
    held->add(anchor);
    THotIntObj* hot = session.setHotIntObj(anchor, hkPathAnchor, 0, &view, held);
    ASSERT_NE(hot, nullptr);
    TInputState state;
    hot->describe(state);
    EXPECT_EQ(state.hint.toUTF8(), "End path anchor");

    held = new TLinePath;
    held->add(point(1));
    hot = session.setHotIntObj(point(1), hkPathPoint, pphNextControl, &view, held);
    ASSERT_NE(dynamic_cast<TPathPointHotObj*>(hot), nullptr);
    EXPECT_EQ(hot->getHotId(), pphNextControl);
    EXPECT_EQ(point(1)->hotHandle, pphNextControl);
    session.changeHotIntObj(nullptr);
    EXPECT_EQ(point(1)->hotHandle, 0);
}

TEST_F(PathPointHotObjTest, AFlexiblePartsLinesSayWhichEndSectionOrSkinTheyAreAndWhatTheyUse)
{
    load();
    TLDFile* springFile =
        loadCase("spring.ldr", {"0 Spring", std::string(springContent) + " [wCol=4]",
                                "0 !VORNIK SPRING_POINT [group=start] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                                "0 !VORNIK SPRING_ANCHOR [group=end] [posOri=0 -80 0 1 0 0 0 1 0 0 0 1]",
                                "0 !VORNIK SPRING_SECTION [windingCnt=4] [proportion=1]",
                                "0 !VORNIK SPRING_SECTION [windingCnt=4] [proportion=1]",
                                "0 !VORNIK SPRING_CAP [group=end] [posOri=0 -80 0 1 0 0 0 1 0 0 0 1] [part=3001.dat]"});
    TLDFile* hoseFile =
        loadCase("skinned.ldr", {"0 Hose", pathContent,
                                 "0 !VORNIK PATH_CAP [group=start] [color=4] [posOri=0 5 0 1 0 0 0 1 0 0 0 1] "
                                 "[part=3001.dat]",
                                 "0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat]",
                                 "0 !VORNIK PATH_SKIN [donPart=3002.dat] [donCol=4] [donPlace=refsStat]"});
    TLDSubFile* spring = springFile->subFiles[0];
    TLDSubFile* hose = hoseFile->subFiles[0];
    spring->contentHandler->refreshMetas();
    hose->contentHandler->refreshMetas();
    // The test library has no colours: colour 4 is named by its number.
    struct Case {
        TLDSubFile* part;
        int line;
        int kind;
        const char* hint;
    } cases[] = {
        {spring, 2, hkSpringPoint, "Start spring point at 0; 0; 0"},
        {spring, 3, hkSpringAnchor, "End spring anchor at 0; -80; 0"},
        {spring, 5, hkSpringSection, "Spring section #2 in MISSING (4)"},
        {spring, 6, hkSpringCap, "End cap using : 3001.dat (MISSING) at 0; -80; 0"},
        {hose, 2, hkPathCap, "Start cap using : 3001.dat (MISSING) in MISSING (4) at 0; 5; 0"},
        {hose, 3, hkPathSkin, "Path skin section #1 using : 3001.dat (MISSING)"},
        {hose, 4, hkPathSkin, "Path skin section #2 using : 3002.dat (MISSING) in MISSING (4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        TLDLine* line = c.part->getLine(c.line);
        ASSERT_EQ(line->getHotKind(), c.kind);
        auto* held = new TLinePath;
        held->add(line);
        THotIntObj* hot = session.setHotIntObj(line, c.kind, 0, &view, held);
        ASSERT_NE(dynamic_cast<TFlexHotObj*>(hot), nullptr);
        TInputState state;
        hot->describe(state);
        EXPECT_EQ(state.hint.toUTF8(), c.hint);
        EXPECT_EQ(state.cursorKind, cursorKindHand);
    }
    session.changeHotIntObj(nullptr);
}

TEST_F(PathPointHotObjTest, TheKeysStepTheHotHandleOnlyWhileOneIsHot)
{
    TEditManager edit;
    vornik::test::TScopedGlobal<TEditManager> useEdit{editMan, &edit};
    load("0 !VORNIK PATH_POINT [type=circle] [cirR=2] [prevCPDist=1.5]");
    TPathPointActionList& keys = *edit.pathPointActions;
    std::unique_ptr<TPathPointHotObj> onPoint(hotFor(1, 0));
    onPoint->hotChanged(false, false);
    EXPECT_FALSE(keys[ppaHorInc]->isEnabled()) << "the point itself has no value to step";
    {
        std::unique_ptr<TPathPointHotObj> hot(hotFor(1, pphPrevControl));
        hot->hotChanged(false, false);
        EXPECT_TRUE(keys[ppaHorInc]->isEnabled());
        const struct {
            int action;
            double value;
        } presses[] = {{ppaHorDec, 1}, {ppaVerDec, 1}, {ppaVerInc, 1.5}, {ppaHorInc, 2}};
        for (const auto& press : presses) {
            EXPECT_TRUE(keys[press.action]->execute(0));
            EXPECT_EQ(point(1)->props.prevCPDist, press.value) << press.action;
        }
        hot->hotChanged(false, true);
        EXPECT_FALSE(keys[ppaHorInc]->isEnabled());
        hot->hotChanged(false, false);
    }
    EXPECT_EQ(keys.target, nullptr) << "a hot object gone is no target";
    // One step a press that changed the value, the clamped one none.
    for (int i = 0; i < 3; i++) ASSERT_TRUE(session.undoStep()) << i;
    EXPECT_FALSE(session.undoStep());
    EXPECT_EQ(point(1)->props.prevCPDist, 1.5);

    std::unique_ptr<TPathPointHotObj> radius(hotFor(1, pphRadiusFirst));
    radius->hotChanged(false, false);
    EXPECT_TRUE(keys[ppaVerInc]->execute(0));
    EXPECT_EQ(point(1)->props.cirR, 2.5);
}

// A scripted answer to the value prompt.
class TInputAnswer : public TEnvManager {
public:
    bool runInput(TWideString& text, const TWideString& message, const TWideString& title) override
    {
        prompts.push_back(title.toUTF8() + ": " + message.toUTF8() + " " + text.toUTF8());
        if (answer.empty()) return false;
        text = TWideString(answer.c_str(), true);
        return true;
    }
    std::string answer;
    std::vector<std::string> prompts;
};

TEST_F(PathPointHotObjTest, ADoubleClickOnAHandleAsksForItsValue)
{
    TInputAnswer env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    load("0 !VORNIK PATH_POINT [type=circle] [cirR=20]");
    session.setHotIntObj(point(1), hkPathPoint, pphRadiusFirst, &view, [&] {
        auto* held = new TLinePath;
        held->add(point(1));
        return held;
    }());
    ASSERT_NE(session.hotIntObj, nullptr);
    // A click leaves the object hot for the double click that follows.
    for (int kind : {ptrLeftDown, ptrLeftUp}) {
        TInputState click = event(kind, -35, 0);
        session.hotIntObj->handleInput(click);
        EXPECT_TRUE(click.handled);
    }
    ASSERT_NE(session.hotIntObj, nullptr);
    EXPECT_EQ(session.activeIntObj, nullptr);
    TInputState twice = event(ptrDoubleClick, -35, 0);
    session.hotIntObj->handleInput(twice);
    EXPECT_TRUE(twice.handled);
    EXPECT_EQ(env.prompts, std::vector<std::string>{"Input: Radius 20"});
    EXPECT_EQ(point(1)->props.cirR, 20) << "cancelled";
    env.answer = "1500";
    session.hotIntObj->handleInput(twice);
    EXPECT_EQ(point(1)->props.cirR, 1000) << "held to the largest radius";
    ASSERT_TRUE(session.undoStep());
    EXPECT_EQ(point(1)->props.cirR, 20);
    EXPECT_FALSE(session.undoStep()) << "the click made no step";
    session.changeHotIntObj(nullptr);
}

TEST_F(PathPointHotObjTest, APressOnThePointItselfSelectsItAsALine)
{
    load();
    std::unique_ptr<TPathPointHotObj> hot(hotFor(1, 0));
    TInputState press = event(ptrLeftDown, 0, 0);
    hot->handleInput(press);
    EXPECT_TRUE(press.handled);
    EXPECT_EQ(hot->pressState, psUnselected);
    EXPECT_EQ(session.activeIntObj, nullptr);
    EXPECT_FALSE(hot->dragging);
    EXPECT_EQ(point(1)->props.nextCPDist, 25);
}

}  // namespace path_point_hot_obj_test
