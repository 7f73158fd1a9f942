// Placing with the pointer: the drag target of every placing pick (the grid
// point under the pointer with the work orientation, or a snap step's
// place), the clicks that insert the work part and land floating copies and
// pasted lines as one step of the history each, parts dragged in from other
// windows and dropped, and what the frame shows of a placement: the work
// part being inserted and a floating copy where the pointer puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/shell/env_manager.h"
#include "app/shell/input_state.h"
#include "app/theme/gui_theme.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/ld_sub_file_render_helper.h"
#include "edit/move_stepping_set.h"
#include "edit/part_drag_object.h"
#include "edit/session_event.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/lines/line_path.h"
#include "support/scoped_global.h"
#include "view/drag_target.h"
#include "view/drawn_edit_view_fixture.h"
#include "view/edit_place_action.h"
#include "view/edit_view.h"
#include "view/edit_win.h"
#include "view/src_win_sel_drag.h"

// Its own namespace: the test programs are built in unity batches.
namespace placement_tests {
namespace {

constexpr int viewWidth = 800;
constexpr int viewHeight = 600;
constexpr double gridStep = 10.0;

TVec3d posOf(const TMatrix& m) { return TVec3d(m[12], m[13], m[14]); }

void expectNear(const TVec3d& a, const TVec3d& b, const char* what)
{
    EXPECT_NEAR(a.x, b.x, 1e-6) << what;
    EXPECT_NEAR(a.y, b.y, 1e-6) << what;
    EXPECT_NEAR(a.z, b.z, 1e-6) << what;
}

void expectSameOri(const TMatrix& a, const TMatrix& b, const char* what)
{
    for (int i = 0; i < 11; i++) {
        if (i % 4 == 3) continue;
        EXPECT_NEAR(a[i], b[i], 1e-9) << what << " element " << i;
    }
}

TMatrix rotationAboutY(double degrees)
{
    TMatrix m;
    m.setRotate(true, degrees, 0.0, 1.0, 0.0);
    return m;
}

// A snap step that answers with a fixed place and remembers what it was asked.
class TFixedSnap : public TPlacementSnap {
public:
    explicit TFixedSnap(const TMatrix& answer) : answer(answer) {}
    bool snap(int pickMode, const TMatrix& objectPlacement, const TMatrix& placement, TMatrix& out) override
    {
        askedMode = pickMode;
        askedObject = objectPlacement;
        asked = placement;
        out = answer;
        return true;
    }
    TMatrix answer;
    TMatrix asked;
    TMatrix askedObject;
    int askedMode = -1;
};

// The grid is turned a quarter about Y and moved, so that the grid's and
// the world's coordinates differ in every placement.
TEST(DragTargetFinder, TheGridPlacesEachPlacingPicksObjectAtThePointer)
{
    TEditGrid grid;
    grid.set(TVec3d(100.0, 0.0, 0.0), rotationAboutY(90.0));
    TDragTargetInput input;
    input.pointer = TVec3d(20.0, 0.0, 30.0);
    // The work orientation is the grid's own: in the world the object
    // turns with the grid.
    input.workOri = TMatrix();
    input.selPos = TVec3d(5.0, 7.0, 5.0);
    input.dragOffset = TVec3d(1.0, 0.0, 2.0);
    input.normalAxis = 1;
    const TVec3d pointerWorld = grid.local2WorldPos(input.pointer);
    struct Case {
        int pickMode;
        TVec3d position;       // grid coordinates
        TVec3d translation;    // of the placement, world
        bool turned;           // the placement carries the work orientation
    };
    const TVec3d dragged(21.0, 7.0, 32.0);
    const Case cases[] = {
        {pmPlacePartDrag, input.pointer, pointerWorld, true},
        {pmPlacePartClick, input.pointer, pointerWorld, true},
        {pmFloatCopies, input.pointer, pointerWorld, true},
        {pmFloatPaste, input.pointer, pointerWorld, true},
        // The selection keeps its offset to the grab and its height.
        {pmDragSel, dragged, grid.local2WorldPos(dragged) - grid.local2WorldPos(input.selPos), false},
    };
    TDragTargetFinder finder;
    for (const Case& c : cases) {
        input.pickMode = c.pickMode;
        TDragTarget target;
        ASSERT_TRUE(finder.find(grid, input, target)) << c.pickMode;
        EXPECT_FALSE(target.snapped);
        expectNear(target.position, c.position, "position");
        expectNear(posOf(target.placement), c.translation, "translation");
        expectSameOri(target.placement, c.turned ? rotationAboutY(90.0) : TMatrix(), "orientation");
    }
    for (int other : {pmNone, pmWidgetMove, pmWidgetCentre, pmWidgetRotate, pmSourceDuplicate, pmSourcePaste}) {
        input.pickMode = other;
        TDragTarget target;
        EXPECT_FALSE(finder.find(grid, input, target)) << other;
    }
}

TEST(DragTargetFinder, ASnapStepTakesTheGridsPlaceOnlyWhilePartSnappingIsOn)
{
    TEditGrid grid;
    TDragTargetInput input;
    input.pickMode = pmFloatPaste;
    input.pointer = TVec3d(20.0, 0.0, 30.0);
    // The pasted lines' main line stands at (1, 2, 3).
    input.objectPlacement[12] = 1.0;
    input.objectPlacement[13] = 2.0;
    input.objectPlacement[14] = 3.0;
    TMatrix answer = rotationAboutY(90.0);
    answer[12] = 50.0;
    answer[13] = 60.0;
    answer[14] = 70.0;
    TDragTargetFinder finder;
    auto snap = std::make_unique<TFixedSnap>(answer);
    TFixedSnap* step = snap.get();
    finder.setSnap(std::move(snap));
    TDragTarget target;
    input.partSnapping = false;
    ASSERT_TRUE(finder.find(grid, input, target));
    EXPECT_FALSE(target.snapped);
    EXPECT_EQ(step->askedMode, -1) << "asked with part snapping off";
    input.partSnapping = true;
    ASSERT_TRUE(finder.find(grid, input, target));
    EXPECT_TRUE(target.snapped);
    EXPECT_EQ(step->askedMode, pmFloatPaste);
    // Asked where the main line would stand, answered where it goes: the
    // lines are multiplied by what takes the main line there.
    expectNear(posOf(step->asked), TVec3d(21.0, 2.0, 33.0), "asked");
    expectNear(posOf(step->askedObject), TVec3d(1.0, 2.0, 3.0), "the main line's own placement");
    TMatrix landed;
    landed.setMul(input.objectPlacement, target.placement);
    expectNear(posOf(landed), posOf(answer), "landed");
    expectSameOri(landed, answer, "landed");
    expectNear(target.position, TVec3d(50.0, 60.0, 70.0), "position");
}

// Counts the notifications of a channel.
class TChannelCount : public TEventListener {
public:
    explicit TChannelCount(int channel) { eventHub->subscribe(this, channel); }
    void onEvent(TEvent*) override { count++; }
    int count = 0;
};

// A drag object that is no part.
class TOtherDrag : public TDragObject {
public:
    TOtherDrag() : TDragObject(nullptr) {}
    void onEnd(TGLWin*) override {}
    void onDropped(TGLWin*, int) override {}
    int getKind() const override { return dkContent; }
};

// The brick stands turned a quarter about Y at (40, 0, 0) in the model, which
// is seen from the top: the edit plane is XZ.
class PlacementTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        TLDFile* file = loadText("model.mpd", {"0 FILE main.ldr", "0 Main",
                                               "1 4 40 0 0 0 0 1 0 1 0 -1 0 0 brick.dat",
                                               "0 FILE brick.dat", "0 Brick", "0 Name: brick.dat",
                                               "0 !LDRAW_ORG Part", "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10"});
        for (TLDSubFile* sub : file->subFiles) sub->checkDependencies();
        main = file->subFiles[0];
        brick = file->subFiles[1];
        if (brick->prepData()) brick->state = sfReady;
        useEdits = std::make_unique<vornik::test::TScopedGlobal<TEditManager>>(editMan, &edits);
        session = edits.newSession(main, false);
        auto tens = std::make_unique<TMoveSteppingSet>();
        tens->setValues(TWideString("Tens"), gridStep, gridStep, gridStep, 5, 5, 5, gridStep);
        session->stepMoveIndex = edits.moveSteppingSets.add(std::move(tens));
        win.setRect(TRect(0, 0, viewWidth, viewHeight), true);
        view = win.views[win.views.add(std::make_unique<TEditView>(&win, session))];
        win.currentView = view;
        view->viewTransform.viewportWidth = viewWidth;
        view->viewTransform.viewportHeight = viewHeight;
        view->setPerspective(false);
        view->setViewAngle(vdTop, false);
        view->setSize(400.0);
        edits.setActiveEditWin(&win);
    }
    void TearDown() override
    {
        win.currentView = nullptr;
        win.views.clear();
        while (edits.sessions.count > 0) edits.closeSession(edits.sessions[0]);
        useEdits.reset();
        DocumentFixture::TearDown();
    }
    TLDLine* brickLine() const { return main->getLine(2); }
    void selectBrick()
    {
        TLinePath path;
        path.add(brickLine());
        session->selection.selectItem(path, nullptr, false, 0, true);
    }
    // The pointer event over a world point.
    TInputState pointerAt(int kind, const TVec3d& point)
    {
        if (view->dirty) view->setupProjection();
        TInputState input;
        input.kind = kind;
        EXPECT_TRUE(view->viewTransform.projectToWindow(input.x, input.y, true, point));
        input.leftDown = kind == ptrLeftDown;
        return input;
    }
    void moveTo(const TVec3d& point)
    {
        TInputState move = pointerAt(ptrMotion, point);
        view->mouseInput(move);
    }
    void clickAt(const TVec3d& point)
    {
        moveTo(point);
        TInputState press = pointerAt(ptrLeftDown, point);
        view->mouseInput(press);
        TInputState release = pointerAt(ptrLeftUp, point);
        view->mouseInput(release);
    }
    // The active lines of the model.
    std::vector<TLDLine*> activeLines() const
    {
        std::vector<TLDLine*> lines;
        for (int i = 0; i < main->lineCount; i++) {
            if (main->getLine(i)->state == lsActive) lines.push_back(main->getLine(i));
        }
        return lines;
    }
    // The one active line that is not among the lines before.
    TLDLine* newLine(const std::vector<TLDLine*>& before) const
    {
        TLDLine* found = nullptr;
        for (TLDLine* line : activeLines()) {
            bool old = false;
            for (TLDLine* b : before) old = old || b == line;
            if (old) continue;
            EXPECT_EQ(found, nullptr) << "more than one new line";
            found = line;
        }
        return found;
    }

    TEditManager edits;
    std::unique_ptr<vornik::test::TScopedGlobal<TEditManager>> useEdits;
    TLDSubFile* main = nullptr;
    TLDSubFile* brick = nullptr;
    TEditManagerSession* session = nullptr;
    TEditWin win;
    TEditView* view = nullptr;
};

// Ctrl+D: the copy follows the pointer on the grid in the original's
// orientation, a click lands it there as one step, and undo takes exactly it.
TEST_F(PlacementTest, AFloatingCopyFollowsThePointerOnTheGridAndAClickPlacesItAsOneStep)
{
    selectBrick();
    const std::vector<TLDLine*> before = activeLines();
    const int undoBefore = session->undoHistory.getUndoPos();
    ASSERT_TRUE(session->duplicateSel(nullptr));
    ASSERT_EQ(session->pickMode, pmFloatCopies);
    TChannelCount targets(hubChannelSelGridPlacement);
    for (const TVec3d& point : {TVec3d(-73.0, 0.0, 38.0), TVec3d(121.0, 0.0, -64.0)}) {
        moveTo(point);
        ASSERT_TRUE(view->hasDragTarget);
        // On the grid, in the plane through the original.
        EXPECT_NEAR(view->dragTarget.x, gridStep * std::round(point.x / gridStep), 1e-6);
        EXPECT_NEAR(view->dragTarget.z, gridStep * std::round(point.z / gridStep), 1e-6);
        EXPECT_NEAR(view->dragTarget.y, 0.0, 1e-6);
        expectNear(posOf(session->selGridPlacement), view->dragTarget, "the session's target");
    }
    EXPECT_GE(targets.count, 2) << "the session did not announce the moved target";
    // A second view of the session, which the pointer is not over, shows the
    // copy where it floats too.
    TEditView other(&win, session);
    other.preparePlacementPreview();
    ASSERT_TRUE(other.renderHelper);
    EXPECT_TRUE(other.renderHelper->dragActive);
    expectNear(posOf(other.renderHelper->dragMatrix), view->dragTarget, "the other view's copy");
    EXPECT_EQ(session->undoHistory.getUndoPos(), undoBefore) << "a floating copy is no step yet";
    clickAt(TVec3d(-52.0, 0.0, 17.0));
    EXPECT_EQ(session->pickMode, pmNone);
    EXPECT_EQ(session->undoHistory.getUndoPos(), undoBefore + 1);
    TLDLine* copy = newLine(before);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->getPosOri(), nullptr);
    expectNear(posOf(*copy->getPosOri()), TVec3d(-50.0, 0.0, 20.0), "the copy");
    expectSameOri(*copy->getPosOri(), *brickLine()->getPosOri(), "the copy");
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(activeLines(), before) << "undo did not take exactly the copy";
}

// The insert command's pick: a click puts the work part in at the pointer
// with the work orientation, which the placement rotations turn.
TEST_F(PlacementTest, AClickInsertsTheWorkPartAtThePointerAsOneStep)
{
    edits.setWorkPartSubfile(brick, false);
    ASSERT_TRUE(session->startInsert(false));
    ASSERT_EQ(session->pickMode, pmPlacePartClick);
    session->workOri = rotationAboutY(90.0);
    const std::vector<TLDLine*> before = activeLines();
    const int undoBefore = session->undoHistory.getUndoPos();
    moveTo(TVec3d(33.0, 0.0, 48.0));
    ASSERT_TRUE(view->hasDragTarget);
    expectNear(session->workPos, TVec3d(30.0, 0.0, 50.0), "the work position");
    // The frame draws the part where it would go.
    TLDSubFileRenderHelper* preview = view->preparePlacementPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->workPart, nullptr);
    EXPECT_TRUE(preview->workPart->refersToSubfile(brick));
    TMatrix expected = rotationAboutY(90.0);
    expected[12] = 30.0;
    expected[14] = 50.0;
    TMatrix toEye;
    toEye.setMul(expected, view->modelView);
    for (int i = 0; i < 16; i++) EXPECT_NEAR(preview->viewMatrix[i], toEye[i], 1e-9) << i;
    // Unlike a part dragged in, the insertion outlives the pointer leaving.
    win.pointerLeave();
    EXPECT_EQ(session->pickMode, pmPlacePartClick);
    clickAt(TVec3d(-8.0, 0.0, -14.0));
    EXPECT_EQ(session->pickMode, pmNone);
    EXPECT_EQ(session->undoHistory.getUndoPos(), undoBefore + 1);
    TLDLine* part = newLine(before);
    ASSERT_NE(part, nullptr);
    expectNear(posOf(*part->getPosOri()), TVec3d(-10.0, 0.0, -10.0), "the part");
    expectSameOri(*part->getPosOri(), rotationAboutY(90.0), "the part");
    EXPECT_EQ(view->preparePlacementPreview(), nullptr) << "a preview after the insertion";
}

// Pasted lines float until a click; only then is the paste a step.
TEST_F(PlacementTest, PastedLinesLandAtTheClickAndThePasteIsOneStepFromThen)
{
    const std::vector<TLDLine*> before = activeLines();
    const int undoBefore = session->undoHistory.getUndoPos();
    ASSERT_TRUE(session->addText(TWideString("1 2 0 0 0 1 0 0 0 1 0 0 0 1 brick.dat"), nullptr));
    ASSERT_EQ(session->pickMode, pmFloatPaste);
    moveTo(TVec3d(88.0, 0.0, 12.0));
    EXPECT_EQ(session->undoHistory.getUndoPos(), undoBefore);
    // The frame draws the floating lines moved to the target.
    view->preparePlacementPreview();
    ASSERT_TRUE(view->renderHelper);
    EXPECT_TRUE(view->renderHelper->dragActive);
    expectNear(posOf(view->renderHelper->dragMatrix), TVec3d(90.0, 0.0, 10.0), "drawn at");
    clickAt(TVec3d(-61.0, 0.0, 24.0));
    EXPECT_EQ(session->pickMode, pmNone);
    EXPECT_EQ(session->undoHistory.getUndoPos(), undoBefore + 1);
    TLDLine* pasted = newLine(before);
    ASSERT_NE(pasted, nullptr);
    expectNear(posOf(*pasted->getPosOri()), TVec3d(-60.0, 0.0, 20.0), "the pasted line");
    view->preparePlacementPreview();
    EXPECT_FALSE(view->renderHelper->dragActive) << "the lines are still drawn moved";
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(activeLines(), before);
}

// A placement rotation turns what floats at once: the drag target follows
// it without a pointer move, and the pasted lines land turned.
TEST_F(PlacementTest, APlacementRotationTurnsFloatingPastedLines)
{
    edits.curSession = session;
    ASSERT_TRUE(session->addText(TWideString("1 2 0 0 0 1 0 0 0 1 0 0 0 1 brick.dat"), nullptr));
    ASSERT_EQ(session->pickMode, pmFloatPaste);
    moveTo(TVec3d(41.0, 0.0, -19.0));
    // The positive quarter turn about Y.
    constexpr int quarterAboutYPos = 3;
    TEditPlaceAction turn(quarterAboutYPos);
    ASSERT_TRUE(turn.isEnabled());
    ASSERT_TRUE(turn.execute(0));
    TMatrix turned;
    session->grid.local2WorldMatrix(session->workOri).getOri(turned);
    expectSameOri(session->selGridPlacement, turned, "the drag target after the turn");
    EXPECT_FALSE(turned.isIdentity(false)) << "nothing turned";
    clickAt(TVec3d(41.0, 0.0, -19.0));
    ASSERT_EQ(session->pickMode, pmNone);
    bool found = false;
    for (TLDLine* line : activeLines()) {
        if (line == brickLine() || !line->getPosOri()) continue;
        found = true;
        expectSameOri(*line->getPosOri(), turned, "the pasted line");
        expectNear(posOf(*line->getPosOri()), TVec3d(40.0, 0.0, -20.0), "the pasted line");
    }
    EXPECT_TRUE(found) << "no pasted line";
}

// A part dragged from another window: over the view it is the work part
// being placed, a drop inserts it there, leaving the view ends the pick.
TEST_F(PlacementTest, APartDraggedInIsPlacedAndADropInsertsIt)
{
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    TWorkPart part;
    part.setSubfile(brick);
    env.startDrag(std::make_unique<TPartDragObject>(nullptr, part));
    TInputState enter = pointerAt(ptrMotion, TVec3d(12.0, 0.0, 27.0));
    win.pointerEnter(enter);
    EXPECT_EQ(session->pickMode, pmPlacePartDrag);
    EXPECT_TRUE(edits.workPart.refersToSubfile(brick));
    EXPECT_EQ(env.dragWin, &win) << "the window did not become the drag's target";
    EXPECT_EQ(edits.activeEditWin, &win);
    win.pointerLeave();
    EXPECT_EQ(session->pickMode, pmNone) << "the placement outlived the pointer";
    win.pointerEnter(enter);
    ASSERT_EQ(session->pickMode, pmPlacePartDrag);
    TOtherDrag other;
    int result = 0;
    TInputState drop = pointerAt(ptrNone, TVec3d(-38.0, 0.0, 71.0));
    EXPECT_FALSE(win.handleDrop(other, drop, result)) << "took a drag that is no part";
    const std::vector<TLDLine*> before = activeLines();
    const int undoBefore = session->undoHistory.getUndoPos();
    ASSERT_TRUE(win.handleDrop(*env.dragObject, drop, result));
    EXPECT_EQ(session->pickMode, pmNone);
    EXPECT_EQ(session->undoHistory.getUndoPos(), undoBefore + 1);
    TLDLine* dropped = newLine(before);
    ASSERT_NE(dropped, nullptr);
    expectNear(posOf(*dropped->getPosOri()), TVec3d(-40.0, 0.0, 70.0), "the dropped part");
    // Not placing any more: a second drop is not taken.
    EXPECT_FALSE(win.handleDrop(*env.dragObject, drop, result));
    env.cancelDrag();
}

// The hint tells what a drop will do as soon as the part is over the view,
// also when another window (the part bin) was the active one, and it goes
// when the part leaves.
TEST_F(PlacementTest, TheHintOfADraggedPartShowsWhileItIsOverTheView)
{
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    edits.setActiveEditWin(nullptr);
    TWorkPart invisible;
    invisible.setLine(main->getLine(1));
    env.startDrag(std::make_unique<TPartDragObject>(nullptr, invisible));
    TInputState enter = pointerAt(ptrMotion, TVec3d(12.0, 0.0, 27.0));
    win.pointerEnter(enter);
    ASSERT_EQ(session->pickMode, pmPlacePartDrag);
    EXPECT_EQ(session->getHintText().toUTF8(), "invisible part selected, release it anywhere to add it.");
    win.pointerLeave();
    EXPECT_EQ(session->getHintText().toUTF8(), "");
    env.cancelDrag();
}

// The selection dragged out of the source window: the view that the pointer
// brings it over takes it, the brick follows the pointer on the grid in its
// own plane and orientation, leaving the view shows it where it stands
// again, and the release over the view moves it there as one step.
TEST_F(PlacementTest, ASelectionDraggedInFromTheSourceWindowLandsWhereReleased)
{
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    const TMatrix original = *brickLine()->getPosOri();
    selectBrick();
    ASSERT_TRUE(session->startSelDrag(true));
    env.startDrag(std::make_unique<TSrcWinSelDrag>(nullptr, session));
    // Over a view that has not taken it, the brick stays.
    moveTo(TVec3d(12.0, 0.0, 27.0));
    EXPECT_FALSE(view->hasDragTarget) << "followed the pointer in a view it never entered";

    TInputState enter = pointerAt(ptrMotion, TVec3d(12.0, 0.0, 27.0));
    win.pointerEnter(enter);
    EXPECT_TRUE(view->holdsDraggedLines);
    EXPECT_EQ(env.dragWin, &win) << "the window did not become the drag's target";
    EXPECT_EQ(edits.activeEditWin, &win);
    ASSERT_TRUE(view->hasDragTarget);
    expectNear(view->dragTarget, TVec3d(10.0, 0.0, 30.0), "entered");
    moveTo(TVec3d(-73.0, 0.0, 38.0));
    expectNear(view->dragTarget, TVec3d(-70.0, 0.0, 40.0), "moved");
    // The frame draws the brick moved there, by what moves it from (40, 0, 0).
    expectNear(posOf(session->selGridPlacement), TVec3d(-110.0, 0.0, 40.0), "the session's target");
    expectSameOri(session->selGridPlacement, TMatrix(), "the session's target");
    view->preparePlacementPreview();
    ASSERT_TRUE(view->renderHelper);
    EXPECT_TRUE(view->renderHelper->dragActive);
    expectNear(posOf(view->renderHelper->dragMatrix), TVec3d(-110.0, 0.0, 40.0), "drawn at");

    win.pointerLeave();
    EXPECT_EQ(session->pickMode, pmDragSel) << "leaving the view ended the drag";
    EXPECT_FALSE(view->holdsDraggedLines);
    EXPECT_TRUE(session->selGridPlacement.isIdentity(false)) << "still drawn moved outside the view";
    moveTo(TVec3d(-73.0, 0.0, 38.0));
    EXPECT_FALSE(view->hasDragTarget);

    win.pointerEnter(enter);
    moveTo(TVec3d(-40.0, 0.0, 60.0));
    const std::vector<TLDLine*> before = activeLines();
    const int undoBefore = session->undoHistory.getUndoPos();
    int result = 0;
    TInputState drop = pointerAt(ptrNone, TVec3d(-52.0, 0.0, 17.0));
    ASSERT_TRUE(win.handleDrop(*env.dragObject, drop, result));
    env.cancelDrag();
    EXPECT_EQ(session->pickMode, pmNone);
    EXPECT_EQ(session->undoHistory.getUndoPos(), undoBefore + 1) << "the move is not one step";
    EXPECT_EQ(activeLines(), before) << "the line was not moved as it is";
    expectNear(posOf(*brickLine()->getPosOri()), TVec3d(-50.0, 0.0, 20.0), "the released brick");
    expectSameOri(*brickLine()->getPosOri(), original, "the released brick");
    EXPECT_EQ(session->selection.getMainLine(), brickLine()) << "the moved line is no longer selected";
    view->preparePlacementPreview();
    EXPECT_FALSE(view->renderHelper->dragActive) << "still drawn moved after the drop";
    ASSERT_TRUE(session->undoStep());
    for (int i = 0; i < 16; i++) EXPECT_EQ((*brickLine()->getPosOri())[i], original[i]) << "undo, element " << i;
}

// Drags the view does not place: one that ends over nothing after crossing
// the view, a line without a placement of its own, another session's.
TEST_F(PlacementTest, ASelectionDragTheViewDoesNotPlaceChangesNothing)
{
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    TEditManagerSession* other = edits.newSession(brick, true);
    ASSERT_NE(other, nullptr);
    other->selection.selectLine(brick->getLine(4), false, scrReplaced);
    struct Case {
        const char* what;
        TEditManagerSession* dragging;
        int line;        // of the dragging session's sub-file
        bool taken;      // the view follows it
    };
    const Case cases[] = {
        {"a drag that ends over nothing", session, 2, true},
        {"a comment", session, 1, false},
        {"another session's selection", other, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.dragging->selection.selectLine(c.dragging->subFile->getLine(c.line), false, scrReplaced);
        const std::vector<TLDLine*> before = activeLines();
        const TMatrix original = *brickLine()->getPosOri();
        const int undoBefore = session->undoHistory.getUndoPos();
        ASSERT_TRUE(c.dragging->startSelDrag(true));
        env.startDrag(std::make_unique<TSrcWinSelDrag>(nullptr, c.dragging));
        TInputState enter = pointerAt(ptrMotion, TVec3d(12.0, 0.0, 27.0));
        win.pointerEnter(enter);
        moveTo(TVec3d(-73.0, 0.0, 38.0));
        EXPECT_EQ(view->holdsDraggedLines, c.taken);
        EXPECT_EQ(view->hasDragTarget, c.taken);
        if (!c.taken) {
            int result = 0;
            TInputState drop = pointerAt(ptrNone, TVec3d(-73.0, 0.0, 38.0));
            EXPECT_FALSE(win.handleDrop(*env.dragObject, drop, result));
        }
        env.cancelDrag();
        EXPECT_EQ(c.dragging->pickMode, pmNone);
        EXPECT_FALSE(view->holdsDraggedLines);
        EXPECT_EQ(session->undoHistory.getUndoPos(), undoBefore);
        EXPECT_EQ(activeLines(), before);
        for (int i = 0; i < 16; i++) EXPECT_EQ((*brickLine()->getPosOri())[i], original[i]) << "element " << i;
        win.pointerLeave();
    }
}

TEST_F(PlacementTest, AWindowWithoutAViewInsertsADroppedPartAtTheWorkPlacement)
{
    TEditWin bare;
    TWorkPart part;
    part.setSubfile(brick);
    TPartDragObject object(nullptr, part);
    session->workPos = TVec3d(0.0, -24.0, 0.0);
    const std::vector<TLDLine*> before = activeLines();
    TInputState drop;
    int result = 0;
    ASSERT_TRUE(bare.handleDrop(object, drop, result));
    TLDLine* dropped = newLine(before);
    ASSERT_NE(dropped, nullptr);
    expectNear(posOf(*dropped->getPosOri()), TVec3d(0.0, -24.0, 0.0), "the dropped part");
}

// The reset of the selection grid placement when a drag enters a window.
TEST_F(PlacementTest, EnteringAWindowResetsTheSelectionGridPlacement)
{
    class TSourceLike : public TEditWin {
    public:
        int getWinClass() const override { return wcSourceWin; }
    };
    session->savedPos = TVec3d(5.0, 6.0, 7.0);
    session->dragPos = TVec3d(1.0, 1.0, 1.0);
    session->planePos = TVec3d(2.0, 2.0, 2.0);
    TMatrix moved;
    moved[12] = 9.0;
    session->setGridPosOri(&moved, nullptr, nullptr, true);
    TChannelCount changes(hubChannelSelGridPlacement);
    session->resetGridPosOri(&win);
    EXPECT_TRUE(session->selGridPlacement.isIdentity(false));
    expectNear(session->dragPos, TVec3d(1.0, 1.0, 1.0), "an edit window keeps the drag position");
    expectNear(session->planePos, TVec3d(2.0, 2.0, 2.0), "an edit window keeps the plane position");
    EXPECT_EQ(changes.count, 1);
    TSourceLike source;
    session->resetGridPosOri(&source);
    expectNear(session->dragPos, session->savedPos, "the drag position from a source window");
    expectNear(session->planePos, session->savedPos, "the plane position from a source window");
    EXPECT_EQ(changes.count, 2);
}

// The frame while something is placed, drawn offscreen and read back.
constexpr int frameWidth = 240;
constexpr int frameHeight = 180;

class PlacementDrawTest : public vornik::test::DrawnEditViewFixture {
protected:
    void SetUp() override
    {
        DrawnEditViewFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openView(frameWidth, frameHeight, twoBricks()));
        brick = file->subFiles[1];
        auto tens = std::make_unique<TMoveSteppingSet>();
        tens->setValues(TWideString("Tens"), gridStep, gridStep, gridStep, 5, 5, 5, gridStep);
        session->stepMoveIndex = edits.moveSteppingSets.add(std::move(tens));
        edits.activeEditWin = &win;
        // Seen from the top, the first frame fits the model; nothing stands
        // between the bricks. Orthographic: the pin, which stands at the
        // selection, would hide the middle.
        view->setPerspective(false);
        view->setViewAngle(vdTop, false);
        draw();
        ASSERT_FALSE(drawnAt(middle)) << "something between the bricks";
    }
    void draw() { frame(&currentGuiColors().editor_BG); }
    bool drawnAt(const TVec3d& p)
    {
        int x = 0;
        int y = 0;
        EXPECT_TRUE(view->viewTransform.projectToWindow(x, y, true, p));
        const vornik::test::TRgb shown = gl->pixel(x, y);
        const TVec4f& bg = currentGuiColors().editor_BG;
        const int r = int(bg.x * 255.0f + 0.5f);
        const int g = int(bg.y * 255.0f + 0.5f);
        const int b = int(bg.z * 255.0f + 0.5f);
        return std::abs(shown.r - r) > 6 || std::abs(shown.g - g) > 6 || std::abs(shown.b - b) > 6;
    }
    // The pointer moves over the point of the ground the object stands on.
    void pointTo(const TVec3d& p)
    {
        TInputState move;
        move.kind = ptrMotion;
        ASSERT_TRUE(view->viewTransform.projectToWindow(move.x, move.y, true, p));
        view->mouseInput(move);
    }

    TLDSubFile* brick = nullptr;
    // Where the pointer puts things, between the bricks and in front of
    // them, away from the origin where a copy stands before it is moved.
    const TVec3d spot{0.0, 0.0, 30.0};
    // Inside a brick standing there, amid the lines of a grid about it.
    const TVec3d middle{5.0, -12.0, 35.0};
};

TEST_F(PlacementDrawTest, TheWorkPartBeingInsertedIsDrawnAtThePointer)
{
    edits.setWorkPartSubfile(brick, false);
    ASSERT_TRUE(session->startInsert(false));
    pointTo(spot);
    ASSERT_TRUE(view->hasDragTarget);
    draw();
    EXPECT_TRUE(drawnAt(middle)) << "no work part at the pointer";
    session->setPickMode(pmNone);
    draw();
    EXPECT_FALSE(drawnAt(middle)) << "the work part stayed after the insertion pick ended";
}

// Nothing is selected while the work part is placed: the grid stands at the
// part, its two highlighted lines through the part's place, unless the
// session is told to show no grid.
TEST_F(PlacementDrawTest, TheGridStandsAtTheWorkPartWhileItIsPlaced)
{
    edits.useXorGridLines = false;
    edits.setWorkPartSubfile(brick, false);
    ASSERT_TRUE(session->startInsert(false));
    pointTo(spot);
    ASSERT_TRUE(view->hasDragTarget);
    draw();
    const TVec3d at = session->grid.local2WorldPos(session->workPos);
    const vornik::test::TRgb highlight = vornik::test::rgbOf(currentGuiColors().editor_gridMousePos);
    const auto highlightedAt = [&](const TVec3d& p) {
        int x = 0;
        int y = 0;
        EXPECT_TRUE(view->viewTransform.projectToWindow(x, y, true, p));
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (vornik::test::sameRgb(gl->pixel(x + dx, y + dy), highlight, 2)) return true;
            }
        }
        return false;
    };
    // Beside the part, off the bricks of the model.
    EXPECT_TRUE(highlightedAt(at + TVec3d(35.0, 0.0, 0.0))) << "no highlighted line along X through the part";
    EXPECT_TRUE(highlightedAt(at + TVec3d(0.0, 0.0, 25.0))) << "no highlighted line along Z through the part";
    session->selGridWanted = tsNo;
    draw();
    EXPECT_FALSE(highlightedAt(at + TVec3d(35.0, 0.0, 0.0))) << "a grid the session does not want";
}

TEST_F(PlacementDrawTest, AFloatingCopyIsDrawnAtThePointerAndTheOriginalStays)
{
    select(2, false);
    ASSERT_TRUE(session->duplicateSel(nullptr));
    pointTo(spot);
    ASSERT_TRUE(view->hasDragTarget);
    draw();
    EXPECT_TRUE(drawnAt(middle)) << "no copy at the pointer";
    EXPECT_TRUE(drawnAt(TVec3d(-55.0, -12.0, 5.0))) << "the original went";
    // Cancelled, the copy leaves.
    session->cancelAction();
    draw();
    EXPECT_FALSE(drawnAt(middle)) << "the copy stayed after it was cancelled";
}

}  // namespace
}  // namespace placement_tests
