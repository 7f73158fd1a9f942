// The drags of the pin and the rectangle end in the model as they showed:
// a turn of the pin's disc turns the selection by the angle drawn, about the
// pin's axis; a rectangle corner turns it on screen by the pie's angle; a
// centre drag moves the centre; each is one undo step that undo takes back
// to the same text. The pin and the rectangle are there only while the
// session wants them; the region selection shows its lines while dragged;
// placement rotations follow the screen when the edit manager says so; and
// the view answers the members other subsystems ask.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/shell/input_event.h"
#include "app/shell/input_state.h"
#include "base/pick_ray.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_item.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "script/camera_def.h"
#include "support/scoped_global.h"
#include "view/edit_rect.h"
#include "view/edit_view.h"
#include "view/edit_win.h"
#include "view/editing_pin.h"
#include "view/region_select.h"

// Named: the test files share one unity file, whose anonymous namespaces
// are one.
namespace widget_drag_test {

constexpr int viewWidth = 800;
constexpr int viewHeight = 600;

TVec3d place(const TVec3d& v, const TMatrix& m)
{
    TVec3d out = v;
    out.transform(m);
    return out;
}

TVec3d placeF(const TVec3f& v, const TMatrix& m) { return place(TVec3d(v.x, v.y, v.z), m); }

bool near(const TVec3d& a, const TVec3d& b, double tolerance) { return (a - b).length() <= tolerance; }

TInputState pointerEvent(int kind, int x, int y, bool left)
{
    TInputState input;
    input.kind = kind;
    input.x = x;
    input.y = y;
    input.leftDown = left;
    return input;
}

// The pin's disc turned from one point of the disc to another: the pie drawn
// runs from the first to the second, and the world turn maps the first onto
// the second, whichever way the pin stands.
TEST(PinDiscRotation, TurnsTheSelectionAsTheDiscShowsIt)
{
    TEditingPin pin(nullptr);
    pin.prepGeometry(600.0, 15.0, 1, false);
    const float y = pin.discCentre.y;
    TMatrix standing;
    standing[12] = 10.0;
    standing[13] = -24.0;
    standing[14] = 5.0;
    TMatrix flippedSide;   // seen from below and turned about the stick
    flippedSide.setRotate(true, 180.0, 1.0, 0.0, 0.0);
    flippedSide.mulRotateAB(true, 30.0, 0.0, 1.0, 0.0);
    flippedSide[12] = -40.0;
    struct Case {
        const char* what;
        TVec3f grab;
        TVec3f to;
        TMatrix placement;
    };
    const Case cases[] = {
        {"a quarter from +Z to +X", TVec3f(0, y, 20), TVec3f(25, y, 0), standing},
        {"a quarter back from +Z to -X", TVec3f(0, y, 20), TVec3f(-25, y, 0), standing},
        {"from +X on, most of a half turn", TVec3f(20, y, 0), TVec3f(-20, y, 3), standing},
        {"a pin standing flipped and turned", TVec3f(14, y, 14), TVec3f(-3, y, 20), flippedSide},
    };
    for (const Case& c : cases) {
        pin.grabPoint = c.grab;
        const double start = pin.beginRotate();
        ASSERT_TRUE(pin.rotateTo(c.to, 0.0)) << c.what;
        const double angle = pin.getDragAngle();
        TVec3f grabDir = c.grab - pin.discCentre;
        grabDir.normalize();
        TVec3f toDir = c.to - pin.discCentre;
        toDir.normalize();
        const double r = TEditingPin::discRadius * pin.scale;
        // The drawn pie starts at the grab and ends at the pointer.
        EXPECT_TRUE(near(placeF(pin.discPointAt(start), TMatrix()),
                         placeF(pin.discCentre + grabDir * float(r), TMatrix()), 1e-3))
            << c.what << ": the pie's start";
        EXPECT_TRUE(near(placeF(pin.discPointAt(start + angle), TMatrix()),
                         placeF(pin.discCentre + toDir * float(r), TMatrix()), 1e-3))
            << c.what << ": the pie's end";
        // In the world the turn takes the grabbed point to the pointer's.
        const TMatrix turn = TEditView::pinDiscRotation(c.placement, angle);
        const TVec3d from = placeF(pin.discCentre + grabDir * float(r), c.placement);
        const TVec3d to = placeF(pin.discCentre + toDir * float(r), c.placement);
        EXPECT_TRUE(near(place(from, turn), to, 1e-6)) << c.what;
        // The pin's foot stays where it is.
        const TVec3d foot(c.placement[12], c.placement[13], c.placement[14]);
        EXPECT_TRUE(near(place(foot, turn), foot, 1e-9)) << c.what;
    }
}

// The rectangle's pie runs to where the pointer is.
TEST(EditRectPie, PointsTheWayOfThePointer)
{
    TEditRect rect(nullptr);
    rect.centreX = 200;
    rect.centreY = 150;
    const int points[][2] = {{200, 190}, {260, 150}, {200, 100}, {170, 150}, {230, 120}, {180, 170}};
    for (const auto& p : points) {
        bool redraw = false;
        const double angle = rect.getPointerAngle(p[0], p[1], rect.centreX, rect.centreY, redraw);
        const TVec3d end = rect.piePointAt(angle);
        const double dx = p[0] - rect.centreX;
        const double dy = p[1] - rect.centreY;
        const double d = std::sqrt(dx * dx + dy * dy);
        EXPECT_NEAR(end.x, rect.centreX + dx * rect.lastDistance / d, 1e-9) << p[0] << "," << p[1];
        EXPECT_NEAR(end.y, rect.centreY + dy * rect.lastDistance / d, 1e-9) << p[0] << "," << p[1];
    }
}

TEST(PinSeeThrough, FollowsTheModeAndTheViewAxis)
{
    struct Case {
        int mode;
        TVec3d head;
        bool seeThrough;
    };
    const double off = std::tan(40.0 * std::acos(-1.0) / 180.0);
    const double far = std::tan(50.0 * std::acos(-1.0) / 180.0);
    const Case cases[] = {
        {pvmAuto, TVec3d(0, 0, 1), true},         {pvmAuto, TVec3d(off, 0, 1), true},
        {pvmAuto, TVec3d(0, far, 1), false},      {pvmAuto, TVec3d(1, 0, 0), false},
        {pvmAuto, TVec3d(), false},               {pvmSolid, TVec3d(0, 0, 1), false},
        {pvmTrans, TVec3d(1, 0, 0), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TEditingPin::seeThrough(c.mode, c.head), c.seeThrough)
            << c.mode << ": " << c.head.x << "," << c.head.y << "," << c.head.z;
    }
}

// A brick at the origin spanning x -20..20, y -24..0, z -10..10, a second
// one beside it.
class WidgetDragTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        TLDFile* file = loadText("model.mpd", {"0 FILE main.ldr", "0 Main",
                                               "1 4 0 0 0 1 0 0 0 1 0 0 0 1 brick.dat",
                                               "1 1 200 0 0 1 0 0 0 1 0 0 0 1 brick.dat",
                                               "0 FILE brick.dat", "0 Brick", "0 Name: brick.dat",
                                               "0 !LDRAW_ORG Part", "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10"});
        for (TLDSubFile* sub : file->subFiles) sub->checkDependencies();
        main = file->subFiles[0];
        TLDSubFile* brick = file->subFiles[1];
        if (brick->prepData()) brick->state = sfReady;
        session = edits.newSession(main, false);
        view = std::make_unique<TEditView>(&win, session);
        view->viewTransform.viewportWidth = viewWidth;
        view->viewTransform.viewportHeight = viewHeight;
    }
    void TearDown() override
    {
        view.reset();
        while (edits.sessions.count > 0) edits.closeSession(edits.sessions[0]);
        DocumentFixture::TearDown();
    }
    void selectBrick()
    {
        TLinePath path;
        path.add(main->getLine(2));
        session->selection.selectItem(path, nullptr, false, 0, true);
    }
    TLDLine* brickLine() const { return main->getLine(2); }
    std::string brickText() const
    {
        TWideString text;
        brickLine()->getLineText(text, true, true);
        return text.toUTF8();
    }
    void pixelOf(const TVec3d& point, int& x, int& y)
    {
        if (view->dirty) view->setupProjection();
        ASSERT_TRUE(view->viewTransform.projectToWindow(x, y, true, point));
    }
    // A point of pin space in the world.
    TVec3d pinPoint(double x, double y, double z)
    {
        TMatrix placement;
        bool flipped = false;
        EXPECT_TRUE(view->getPinPlacement(placement, flipped));
        return place(TVec3d(x, y, z), placement);
    }
    void send(int kind, int x, int y, bool left)
    {
        TInputState input = pointerEvent(kind, x, y, left);
        view->mouseInput(input);
    }
    // Hovers, presses, moves and releases the left button.
    void leftDrag(int x0, int y0, int x1, int y1)
    {
        send(ptrMotion, x0, y0, false);
        send(ptrLeftDown, x0, y0, true);
        send(ptrMotion, (x0 + x1) / 2, (y0 + y1) / 2, true);
        send(ptrMotion, x1, y1, true);
        send(ptrLeftUp, x1, y1, false);
    }
    // The session undoes its last step; the brick reads as given.
    void expectUndoneTo(const std::string& text, int stepsBefore)
    {
        EXPECT_EQ(session->undoHistory.count(), stepsBefore + 1) << "one undo step";
        ASSERT_TRUE(session->undoStep());
        EXPECT_EQ(brickText(), text);
    }

    TEditManager edits;
    vornik::test::TScopedGlobal<TEditManager> useEdits{editMan, &edits};
    TLDSubFile* main = nullptr;
    TEditManagerSession* session = nullptr;
    TEditWin win;
    std::unique_ptr<TEditView> view;
};

TEST_F(WidgetDragTest, ADiscDragTurnsTheSelectionByTheAngleShownAndUndoTakesItBack)
{
    selectBrick();
    // Looking down on the disc at pin scale 1: the pointer's pixels give the
    // angle to within a degree.
    view->setViewAngle(vdTop, false);
    view->setSize(600.0);
    view->kbEditMode = kemRotate;
    session->snapToRotateGrid = false;
    view->setupProjection();
    const std::string before = brickText();
    const int steps = session->undoHistory.count();
    const double h = -(TEditingPin::defaultLength - 26);
    // Off the ring's first edge, which the ray down the middle would graze.
    const TVec3d grab = pinPoint(7, h, 24);
    const TVec3d to = pinPoint(-24, h, 9);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    pixelOf(grab, x0, y0);
    pixelOf(to, x1, y1);
    send(ptrMotion, x0, y0, false);
    ASSERT_EQ(view->widgetHotId, phiDisc);
    send(ptrLeftDown, x0, y0, true);
    ASSERT_EQ(session->pickMode, pmWidgetRotate);
    // Only the active edit window's view draws the pie.
    edits.activeEditWin = &win;
    EXPECT_TRUE(view->showsWidgetRotation());
    TEditWin other;
    edits.activeEditWin = &other;
    EXPECT_FALSE(view->showsWidgetRotation());
    edits.activeEditWin = nullptr;
    send(ptrMotion, x1, y1, true);
    const double shown = view->pin->getDragAngle();
    EXPECT_GT(std::fabs(shown), 30.0);
    // Where the pie drawn on the disc starts and ends.
    const TVec3f pieStart = view->pin->discPointAt(view->pin->startAngle);
    const TVec3f pieEnd = view->pin->discPointAt(view->pin->startAngle + shown);
    send(ptrLeftUp, x1, y1, false);
    EXPECT_EQ(session->pickMode, pmNone);
    ASSERT_NE(brickText(), before);
    // The brick at the pin's foot turned so that the start of the pie went
    // to its end, and with it the pointer's grab to near where it let go.
    const TMatrix* turned = brickLine()->getPosOri();
    ASSERT_NE(turned, nullptr);
    const TVec3d centre = pinPoint(0, h, 0);
    EXPECT_TRUE(near(place(pinPoint(pieStart.x, pieStart.y, pieStart.z), *turned),
                     pinPoint(pieEnd.x, pieEnd.y, pieEnd.z), 1e-3))
        << "turned by " << shown;
    TVec3d grabDir = place(grab, *turned) - centre;
    TVec3d toDir = to - centre;
    grabDir.normalize();
    toDir.normalize();
    EXPECT_TRUE(near(grabDir, toDir, 0.06)) << "turned by " << shown;
    EXPECT_NEAR(std::acos(std::clamp((*turned)[0], -1.0, 1.0)) * 180.0 / std::acos(-1.0), std::fabs(shown), 1e-6);
    expectUndoneTo(before, steps);
}

TEST_F(WidgetDragTest, ARectangleCornerTurnsTheSelectionOnScreenByThePiesAngle)
{
    selectBrick();
    view->setPerspective(false);
    view->setViewAngle(vdTop, false);
    view->setSize(100.0);
    session->snapToRotateGrid = false;
    view->setupProjection();
    int cx = 0;
    int cy = 0;
    pixelOf(TVec3d(), cx, cy);
    const int top = viewHeight - cy;
    view->rect->buildFrame(TRect(cx - 100, top - 50, 200, 100), cx, top, false);
    view->rect->builtRenderCount = view->getRenderCount();
    const std::string before = brickText();
    const int steps = session->undoHistory.count();
    // From the top left corner button to the right of the centre.
    leftDrag(cx - 100, viewHeight - (top - 50), cx + 60, viewHeight - top);
    ASSERT_NE(brickText(), before);
    const double shown = view->rect->getDragAngle();
    ASSERT_NE(shown, 0.0);
    // A point of the brick seen on screen moved around the centre by the
    // pie's angle.
    const TMatrix* turned = brickLine()->getPosOri();
    ASSERT_NE(turned, nullptr);
    const TVec3d corner(20, 0, 10);
    int bx = 0, by = 0, ax = 0, ay = 0;
    pixelOf(corner, bx, by);
    pixelOf(place(corner, *turned), ax, ay);
    bool redraw = false;
    const double beforeAngle = view->rect->getPointerAngle(bx, viewHeight - by, cx, top, redraw);
    const double afterAngle = view->rect->getPointerAngle(ax, viewHeight - ay, cx, top, redraw);
    EXPECT_NEAR(std::remainder(afterAngle - beforeAngle - shown, 360.0), 0.0, 2.0);
    expectUndoneTo(before, steps);
}

TEST_F(WidgetDragTest, ACentreDragMovesTheCentreWhereItShowedAndUndoPutsItBack)
{
    selectBrick();
    view->setViewAngle(vdTop, false);
    view->setSize(600.0);
    view->kbEditMode = kemCenMove;
    view->setupProjection();
    const double h = -(TEditingPin::defaultLength - 26);
    int x = 0, y = 0;
    // Inside the cross's centre, beside the tip seen from above.
    pixelOf(pinPoint(6, h, 4), x, y);
    send(ptrMotion, x, y, false);
    ASSERT_EQ(view->widgetHotId, phiCenMovePlane);
    send(ptrLeftDown, x, y, true);
    ASSERT_EQ(session->pickMode, pmWidgetCentre);
    send(ptrMotion, x + 60, y + 30, true);
    ASSERT_TRUE(view->hasDragTarget);
    const TVec3d shown = session->grid.local2WorldPos(view->dragTarget);
    // The pin and the rectangle's centre show it there.
    TMatrix placement;
    bool flipped = false;
    ASSERT_TRUE(view->getPinPlacement(placement, flipped));
    EXPECT_TRUE(near(TVec3d(placement[12], placement[13], placement[14]), shown, 1e-9)) << "the pin";
    EXPECT_TRUE(near(session->planePos, view->dragTarget, 1e-9)) << "the plane position";
    const int steps = session->undoHistory.count();
    const std::string text = brickText();
    send(ptrLeftUp, x + 60, y + 30, false);
    EXPECT_EQ(session->pickMode, pmNone);
    TVec3d centre;
    ASSERT_TRUE(session->getSelPos(centre));
    EXPECT_TRUE(near(centre, shown, 1e-9));
    EXPECT_FALSE(near(centre, TVec3d(), 1.0));
    EXPECT_EQ(brickText(), text) << "the part stays";
    EXPECT_EQ(session->undoHistory.count(), steps + 1);
    ASSERT_TRUE(session->undoStep());
    ASSERT_TRUE(session->getSelPos(centre));
    EXPECT_TRUE(near(centre, TVec3d(), 1e-9));
}

// A drag that starts on a part moves it in the edit plane, although the pin
// that its selection brings up lies elsewhere.
TEST_F(WidgetDragTest, ADragOnAPartMovesItInThePlane)
{
    view->setViewAngle(vdTop, false);
    view->setSize(600.0);
    view->setupProjection();
    int x = 0, y = 0;
    pixelOf(TVec3d(4, -12, 2), x, y);
    const std::string text = brickText();
    const int steps = session->undoHistory.count();
    leftDrag(x, y, x + 60, y);
    EXPECT_EQ(session->pickMode, pmNone);
    EXPECT_NE(brickText(), text) << "the brick stayed";
    expectUndoneTo(text, steps);
}

// Escape during a drag of the pin ends it: the release that follows changes
// nothing, and the history holds no step of it.
TEST_F(WidgetDragTest, EscapeEndsAPinDragAndTheModelStaysAsItWas)
{
    selectBrick();
    view->setViewAngle(vdTop, false);
    view->setSize(600.0);
    session->snapToRotateGrid = false;
    view->setupProjection();
    const double h = -(TEditingPin::defaultLength - 26);
    struct TCase {
        const char* what;
        int kbMode;
        TVec3d grab;
        int hotId;
        int pickMode;
    } cases[] = {
        {"move", kemMove, {6, h, 4}, phiMovePlane, pmWidgetMove},
        {"centre move", kemCenMove, {6, h, 4}, phiCenMovePlane, pmWidgetCentre},
        {"rotation", kemRotate, {7, h, 24}, phiDisc, pmWidgetRotate},
    };
    const std::string text = brickText();
    const int steps = session->undoHistory.count();
    TVec3d centre;
    ASSERT_TRUE(session->getSelPos(centre));
    for (const TCase& c : cases) {
        view->kbEditMode = c.kbMode;
        int x = 0, y = 0;
        pixelOf(pinPoint(c.grab.x, c.grab.y, c.grab.z), x, y);
        send(ptrMotion, x, y, false);
        ASSERT_EQ(view->widgetHotId, c.hotId) << c.what;
        send(ptrLeftDown, x, y, true);
        ASSERT_EQ(session->pickMode, c.pickMode) << c.what;
        send(ptrMotion, x + 60, y + 30, true);
        TInputEvent escape;
        escape.kind = iekKeyDown;
        escape.specialKey = 15;
        view->keyInput(escape);
        EXPECT_TRUE(escape.handled) << c.what;
        EXPECT_EQ(session->pickMode, pmNone) << c.what;
        send(ptrMotion, x + 70, y + 40, true);
        send(ptrLeftUp, x + 70, y + 40, false);
        EXPECT_EQ(brickText(), text) << c.what;
        TVec3d now;
        ASSERT_TRUE(session->getSelPos(now));
        EXPECT_TRUE(near(now, centre, 1e-9)) << c.what;
        EXPECT_EQ(session->undoHistory.count(), steps) << c.what;
    }
}

TEST_F(WidgetDragTest, ThePinAndTheRectangleAreThereOnlyWhileTheSessionWantsThem)
{
    selectBrick();
    view->setSize(600.0);
    view->setupProjection();
    const double h = -(TEditingPin::defaultLength - 26);
    int x = 0, y = 0;
    pixelOf(pinPoint(0, h, 15), x, y);
    struct Case {
        bool perspective;
        bool wanted;
    };
    for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, false}, Case{false, true}}) {
        view->setPerspective(c.perspective);
        session->setEditPinWanted(c.perspective ? c.wanted : true);
        session->setEditRectWanted(c.perspective ? true : c.wanted);
        EXPECT_EQ(view->pinShown(), c.perspective && c.wanted);
        EXPECT_EQ(view->rectShown(), !c.perspective && c.wanted);
        EXPECT_EQ(view->helperShown(), c.wanted);
    }
    // With the pin switched off the disc under the pointer is not hot and a
    // press there starts no rotation.
    view->setPerspective(true);
    session->setEditPinWanted(true);
    send(ptrMotion, x, y, false);
    ASSERT_EQ(view->widgetHotId, phiDisc);
    session->setEditPinWanted(false);
    EXPECT_EQ(view->widgetHotId, 0) << "switched off under the pointer";
    send(ptrMotion, x + 1, y, false);
    EXPECT_EQ(view->widgetHotId, 0);
    send(ptrLeftDown, x + 1, y, true);
    EXPECT_NE(session->pickMode, pmWidgetRotate);
    send(ptrLeftUp, x + 1, y, false);
    // Nothing selected, or outside the edit modes: no pin.
    session->setEditPinWanted(true);
    EXPECT_TRUE(view->pinShown());
    session->pickMode = pmPlacePartClick;
    EXPECT_FALSE(view->pinShown()) << "while a part is placed";
    session->pickMode = pmNone;
    session->selection.clearSel(0);
    EXPECT_FALSE(view->pinShown());
}

TEST_F(WidgetDragTest, TheRegionShowsItsLinesInTheSelectionWhileDragged)
{
    // The second brick stays selected throughout; the region covers the first.
    TLinePath other;
    other.add(main->getLine(3));
    session->selection.selectItem(other, nullptr, false, 0, true);
    view->setViewAngle(vdTop, false);
    view->setSize(600.0);
    view->setupProjection();
    int x = 0, y = 0;
    pixelOf(TVec3d(), x, y);
    TRegionSelect& region = *view->rectSelect;
    TInputState at = pointerEvent(ptrMotion, x - 60, y - 60, false);
    region.begin(at);
    EXPECT_EQ(session->selection.itemCount(), 1);
    at.x = x + 60;
    at.y = y + 60;
    ASSERT_TRUE(region.drag(at));
    // The preview is one group item holding the brick, which shows selected.
    ASSERT_EQ(session->selection.itemCount(), 2);
    const TGroupItem* preview = session->selection.getItem(1);
    ASSERT_TRUE(preview->isGroup());
    EXPECT_EQ(preview->nested->itemCount(), 1);
    EXPECT_EQ(brickLine()->groupStamp(), session->selection.stamp);
    EXPECT_EQ(main->getLine(3)->groupStamp(), session->selection.stamp);
    // Dragged to a region beside the brick the preview empties.
    at.x = x - 70;
    at.y = y - 70;
    region.drag(at);
    EXPECT_NE(brickLine()->groupStamp(), session->selection.stamp);
    // A cancel leaves the selection as it was.
    region.cancel();
    EXPECT_EQ(session->selection.itemCount(), 1);
    EXPECT_FALSE(session->selection.getItem(0)->isGroup());
    // A finish selects the lines as lines of their own.
    region.begin(pointerEvent(ptrMotion, x - 60, y - 60, false));
    at.x = x + 60;
    at.y = y + 60;
    ASSERT_TRUE(region.drag(at));
    region.finish();
    ASSERT_EQ(session->selection.itemCount(), 2);
    EXPECT_FALSE(session->selection.getItem(0)->isGroup());
    EXPECT_FALSE(session->selection.getItem(1)->isGroup());
    EXPECT_EQ(brickLine()->groupStamp(), session->selection.stamp);
}

TEST_F(WidgetDragTest, PlacementRotationsFollowTheScreenWhenAsked)
{
    view->setViewAngle(vdFront, false);
    view->setupProjection();
    struct Case {
        bool toScreen;
        int axis;
        bool flip;
        TVec3d expectedAxis;
        double expectedAngle;
    };
    // Seen from the front the screen's X is the model's X, its Y the
    // model's -Y (which points down) and its Z the model's -Z.
    const Case cases[] = {
        {false, 0, false, TVec3d(1, 0, 0), 90.0}, {false, 1, false, TVec3d(0, 1, 0), -90.0},
        {false, 2, true, TVec3d(0, 0, 1), -90.0}, {true, 0, false, TVec3d(1, 0, 0), 90.0},
        {true, 1, false, TVec3d(0, -1, 0), -90.0}, {true, 2, false, TVec3d(0, 0, -1), 90.0},
    };
    for (const Case& c : cases) {
        edits.mapKeyRotate2Screen = c.toScreen;
        TVec3d axis;
        double angle = 0.0;
        view->keyRotateAxis(c.axis, c.flip, 90.0, axis, angle);
        EXPECT_TRUE(near(axis, c.expectedAxis, 1e-9)) << c.toScreen << " " << c.axis;
        EXPECT_DOUBLE_EQ(angle, c.expectedAngle) << c.toScreen << " " << c.axis;
    }
    // Turned a quarter about Y, the screen's X runs along the model's Z.
    TMatrix side;
    view->setPresetOri(side, vdFront, false);
    side.mulRotateBA(true, 90.0, 0.0, 1.0, 0.0);
    view->setOrientationFrom(side);
    view->setupProjection();
    edits.mapKeyRotate2Screen = true;
    TVec3d axis;
    double angle = 0.0;
    view->keyRotateAxis(0, false, 90.0, axis, angle);
    EXPECT_NEAR(std::fabs(axis.z), 1.0, 1e-9);
}

TEST_F(WidgetDragTest, MembersOtherSubsystemsAsk)
{
    struct Case {
        int plane;
        TVec3d local;
    };
    TMatrix turned;
    turned.setRotate(true, 90.0, 0.0, 0.0, 1.0);
    session->grid.ori.setOri(turned);
    for (const Case& c : {Case{epYZ, TVec3d(1, 0, 0)}, Case{epXZ, TVec3d(0, 1, 0)}, Case{epXY, TVec3d(0, 0, 1)}}) {
        view->editPlane = c.plane;
        TVec3d normal;
        view->getEditPlaneNormal(normal, true);
        EXPECT_TRUE(near(normal, c.local, 1e-12)) << c.plane;
        view->getEditPlaneNormal(normal, false);
        TVec3d expected = c.local;
        expected.rotate(turned);
        EXPECT_TRUE(near(normal, expected, 1e-12)) << c.plane;
    }
    session->grid.ori.setOri(TMatrix());
    view->editPlane = epXZ;

    session->pickMode = pmPlacePartClick;
    EXPECT_FALSE(view->setEditPlaneIfIdle(epXY, true)) << "refused while a pick runs";
    EXPECT_EQ(view->editPlane, epXZ);
    session->pickMode = pmNone;
    EXPECT_TRUE(view->setEditPlaneIfIdle(epXY, true));
    EXPECT_EQ(view->editPlane, epXY);

    TMatrix ori;
    view->setPresetOri(ori, vdLeft, false);
    view->setPerspective(false);
    EXPECT_FALSE(view->is3D());
    EXPECT_FALSE(view->setViewRotation(ori, false));
    EXPECT_FALSE(view->is3D());
    EXPECT_TRUE(view->setViewRotation(ori, true));
    EXPECT_TRUE(view->is3D());
    TMatrix now;
    view->getViewOri(now, false);
    EXPECT_TRUE(now.isNear(&ori, false, true, 1e-6));

    TCameraDef camera = view->getCamera();
    EXPECT_TRUE(camera.perspective);
    TMatrix expected;
    view->getViewOri(expected, false);
    TMatrix shown;
    camera.getMatrix(shown);
    EXPECT_TRUE(shown.isNear(&expected, false, true, 1e-4));
}

}  // namespace widget_drag_test
