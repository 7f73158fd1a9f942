// The editing view commands: their lists with hot key groups and default
// keys, enabling without a view, the placement rotations of a running
// placement, the keyboard edit mode cycle, the selection information
// switches, the edit plane commands, snapping the selection to the grid and
// the grid taken from three selected items; keys that reach an edit window go
// through the view's lists in their order and then to the session commands.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/action.h"
#include "app/shell/action_list.h"
#include "app/shell/hot_key.h"
#include "app/shell/input_event.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "base/matrix.h"
#include "edit/edit_action_list.h"
#include "edit/edit_grid.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "support/scoped_global.h"
#include "view/edit_plane_axes.h"
#include "view/edit_view.h"
#include "view/edit_view_event.h"
#include "view/edit_win.h"
#include "view/editing_pin.h"
#include "view/view_action_lists.h"
#include "view/view_angles.h"

namespace {

// Fixture with one small model, an edit manager of its own, a session on the first sub-file and a
// view on that session. The view exists from the start, but commands don't find it until a test
// calls showView(), which lets tests cover both situations. Tests look commands up by name with
// action() and execute them with run().
class ViewActionsTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The brick placements carry the numbers the later tests rely on. The first stands at the
        // origin, the second at (13.3, -7.3, 27.3), and the fourth at exactly twice the second, so
        // these three lie on one straight line. The third lies off that line. Changing a
        // coordinate here affects the snap and grid tests.
        TLDFile* file = loadText("model.mpd", {"0 FILE main.ldr", "0 Main", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 brick.dat",
                                               "1 4 13.3 -7.3 27.3 1 0 0 0 1 0 0 0 1 brick.dat",
                                               "1 4 -31.3 4.7 44.2 1 0 0 0 1 0 0 0 1 brick.dat",
                                               "1 4 26.6 -14.6 54.6 1 0 0 0 1 0 0 0 1 brick.dat",
                                               "0 FILE brick.dat", "0 Brick", "0 Name: brick.dat",
                                               "0 !LDRAW_ORG Part", "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10"});
        for (TLDSubFile* sub : file->subFiles) sub->checkDependencies();
        // The global editMan has to refer to this fixture's manager before the session and the
        // view are created, and it is released only after both are gone.
        useEdits = std::make_unique<vornik::test::TScopedGlobal<TEditManager>>(editMan, &edits);
        session = edits.newSession(file->subFiles[0], false);
        view = std::make_unique<TEditView>(&win, session);
    }
    void TearDown() override
    {
        // The two pointers set by showView() are cleared first, so neither the manager nor the
        // window still refers to the view when it is destroyed. The view goes before the sessions
        // because it was built on one of them.
        edits.activeEditWin = nullptr;
        win.currentView = nullptr;
        view.reset();
        while (edits.sessions.count > 0) edits.closeSession(edits.sessions[0]);
        useEdits.reset();
        DocumentFixture::TearDown();
    }
    // The view becomes the one the commands act on.
    void showView()
    {
        win.currentView = view.get();
        edits.activeEditWin = &win;
    }
    TAction* action(const char* name)
    {
        // Searches the lists in order and returns the first command whose name matches exactly, or
        // null when none does. Most callers use the result directly, so a misspelt name in a test
        // ends in a null access rather than a failed expectation.
        for (const auto& list : edits.viewActionLists) {
            for (TAction* a : list->actions) {
                TWideString text;
                a->getName(text);
                if (text.toUTF8() == name) return a;
            }
        }
        return nullptr;
    }
    // Runs the command as a hot key does: asked first, then executed.
    bool run(const char* name, int step = 1)
    {
        // The order matters: a disabled command is never executed. A false result can mean an
        // unknown name, a disabled command or an execute() that declined, so tests expecting false
        // cover all three alike.
        TAction* a = action(name);
        return a && a->isEnabled() && a->execute(step);
    }

    // Members are destroyed in reverse order, so the manager, declared first, outlives the window
    // and the view.
    TEditManager edits;
    std::unique_ptr<vornik::test::TScopedGlobal<TEditManager>> useEdits;
    TEditManagerSession* session = nullptr;
    TEditWin win;
    std::unique_ptr<TEditView> view;
};

TEST_F(ViewActionsTest, ListsKeepTheirKeysUnderTheirOwnGroups)
{
    struct Case {
        const char* group;
        int count;
    };
    // The order is part of the expectation, since entry i is compared with list i. That order also
    // decides which list gets a key first when several groups share it.
    const Case lists[] = {{"editWinHotKeys", 67}, {"editWinPlacementHotKeys", 14}, {"editWinPinRotModeHotKeys", 14},
                          {"editWinPinMovModeHotKeys", 14}, {"editWinPinCenModeHotKeys", 14}};
    // Stops the test on a different number of lists, because the loop below indexes both arrays
    // with the same i.
    ASSERT_EQ(edits.viewActionLists.size(), std::size(lists));
    for (size_t i = 0; i < std::size(lists); i++) {
        SCOPED_TRACE(lists[i].group);
        EXPECT_EQ(edits.viewActionLists[i]->getHotKeyGroupName().toUTF8(), lists[i].group);
        EXPECT_EQ(edits.viewActionLists[i]->count(), lists[i].count);
    }
    struct Key {
        const char* name;
        const char* key;
        int id;
    };
    // The same key may occur in several groups: RIGHT is the default of a rotate, a move and a
    // centre move command, and CTRL+RIGHT rotates in the move group but moves in the centre group.
    // The ids are fixed numbers, so inserting a command in a way that shifts them shows up here.
    const Key keys[] = {
        {"editWin_cancel", "ESC", 63000},           {"editWin_gridPanDown", "CTRL+DOWN", 63060},
        {"editWin_planeSetTop", "T", 67001},        {"editWin_editPinModeCenMov", "", 66002},
        {"editWin_placeRotReset", "HOME", 64012},   {"editWin_placeRot2ZPos", "CTRL+PGUP", 64011},
        {"editWinPinRot_rotPos", "RIGHT", 65000},   {"editWinPinMov_movHorPos", "RIGHT", 65016},
        {"editWinPinMov_rotPos", "CTRL+RIGHT", 65014}, {"editWinPinCen_cenHorPos", "RIGHT", 65036},
        {"editWinPinCen_movHorPos", "CTRL+RIGHT", 65030}, {"editWinPinMov_movDeadPos", "", 65020},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.name);
        TAction* a = action(k.name);
        ASSERT_NE(a, nullptr);
        // An empty key text means the command has no default, which is compared with noHotKey
        // instead of being parsed.
        EXPECT_EQ(a->getDefHotKey(), *k.key ? str2HotKey(TWideString(k.key)) : noHotKey);
        EXPECT_EQ(a->getId(), k.id);
    }
}

TEST_F(ViewActionsTest, WithoutAViewOnlyTheSplitCommandsAreEnabled)
{
    // showView() is deliberately not called, so the fixture's view exists but is not the current
    // one.
    const TActionList& list = *edits.viewActionLists[valView];
    for (TAction* a : list.actions) {
        TWideString name;
        a->getName(name);
        SCOPED_TRACE(name.toUTF8());
        // The split commands are recognised by their id range, 63001 to 63005 inclusive. Thus
        // editWin_cancel with id 63000 falls just outside it and has to be disabled.
        const bool split = a->getId() >= 63001 && a->getId() <= 63005;
        EXPECT_EQ(a->isEnabled(), split);
        // Only commands that carry a state have a text to compare; without a view that text is
        // "none".
        if (!a->hasState()) continue;
        TWideString state;
        a->getStateText(state);
        EXPECT_EQ(state.toUTF8(), "none");
    }
}

// Applying the animation's camera and the animation's image, POV-Ray and glTF
// exports need animation mode; the view's exports work in every mode.
TEST_F(ViewActionsTest, AnimationCameraAndExportsNeedAnimationModeAndTheViewsExportsDoNot)
{
    showView();
    TAniManager animations;
    vornik::test::TScopedGlobal<TAniManager> useAnimations(aniMan, &animations);
    TAnimation plain(false);
    // The manager gets a current animation in both modes, so the interaction mode is the only
    // thing that differs between the two passes.
    animations.current = &plain;
    const char* const animationOnly[] = {"editWin_aniApplyCam", "editWin_aniOpenGLExport", "editWin_aniPovRayExport",
                                         "editWin_aniGlTfExport"};
    const char* const always[] = {"editWin_viewPovRayExport", "editWin_viewColladaExport", "editWin_viewGlTfExport"};
    for (const int mode : {imEditNorm, imAni}) {
        session->interactionMode = mode;
        for (const char* name : animationOnly) EXPECT_EQ(action(name)->isEnabled(), mode == imAni) << name;
        for (const char* name : always) EXPECT_TRUE(action(name)->isEnabled()) << "mode " << mode << ": " << name;
    }
    // The animation is a local that is destroyed before the manager, so the manager must let go of
    // it first.
    animations.current = nullptr;
    session->interactionMode = imEditNorm;
}

TEST_F(ViewActionsTest, ArrowKeysTurnTheFloatingPlacementAndHomeResetsIt)
{
    showView();
    EXPECT_FALSE(run("editWin_placeRot1YPos")) << "no placement floats";
    // Setting the pick mode directly stands in for starting a placement; the same command that was
    // refused above is now accepted.
    session->pickMode = pmPlacePartClick;
    ASSERT_TRUE(run("editWin_placeRot1YPos"));
    // The X axis is used as a probe. A quarter turn about Y takes (1, 0, 0) to (0, 0, 1) or (0, 0,
    // -1), so x must vanish and z must have length 1. The sign is left open by taking the absolute
    // value.
    TVec3d x(1, 0, 0);
    x.transform(session->workOri);
    EXPECT_NEAR(x.x, 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(x.z), 1.0, 1e-9) << "a quarter turn about Y";
    // A second turn about another axis comes before the reset, so the reset has to clear a
    // combined rotation and not merely undo the last step.
    ASSERT_TRUE(run("editWin_placeRot2XNeg"));
    ASSERT_TRUE(run("editWin_placeRotReset"));
    EXPECT_TRUE(session->workOri.sameAs(TMatrix(), 9));
    session->pickMode = pmNone;
}

TEST_F(ViewActionsTest, OptionCommandsCycleAndAnnounceOnTheViewChannels)
{
    showView();
    struct TRecorder : TEventListener {
        void onEvent(TEvent* event) override { channels.push_back(event->channel); }
        std::vector<int> channels;
    } recorder;
    // Subscribes to the whole run of channel numbers, not just the expected three. An unwanted
    // announcement on a channel in between would then appear as an extra entry in the final
    // comparison.
    for (int channel = hubChannelViewPerspective; channel <= hubChannelViewCompass; channel++)
        eventHub->subscribe(&recorder, channel);

    // Starting from mode 0, three steps forward give 1, 2 and back to 0. One step of -1 from 0
    // wraps the other way to 2.
    std::vector<int> modes;
    for (int i = 0; i < 3; i++) {
        ASSERT_TRUE(run("editWin_toggleKbIntMode"));
        modes.push_back(view->kbEditMode);
    }
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 0}));
    ASSERT_TRUE(run("editWin_toggleKbIntMode", -1));
    EXPECT_EQ(view->kbEditMode, 2) << "a step back from rotate";

    // The command toggles the bit of value 32 and must leave the others alone. With flags of 5,
    // for example, the result would be 37, and the state text would say yes.
    const int flags = view->selInfoFlags;
    ASSERT_TRUE(run("editWin_flipSelInfoTriAngles"));
    EXPECT_EQ(view->selInfoFlags, flags ^ 32);
    TWideString state;
    action("editWin_flipSelInfoTriAngles")->getStateText(state);
    EXPECT_EQ(state, bool2YesNoStr((flags ^ 32) & 32));

    ASSERT_TRUE(run("editWin_compassEnabled"));
    EXPECT_FALSE(view->compassEnabled);
    // The order is checked as well: four keyboard mode messages for three steps forward and one
    // back, then one for the selection information and one for the compass.
    EXPECT_EQ(recorder.channels,
              (std::vector<int>{hubChannelViewKbEditMode, hubChannelViewKbEditMode, hubChannelViewKbEditMode,
                                hubChannelViewKbEditMode, hubChannelViewSelInfoFlags, hubChannelViewCompass}));
    // The recorder is a local object, so it is unsubscribed before it goes out of scope and the
    // hub could call it no more.
    eventHub->unsubscribeAll(&recorder);
}

// The smooth projection command keeps looking the way the perspective view
// did; the plain one shows the edit plane's own orientation.
TEST_F(ViewActionsTest, OnlyTheSmoothProjectionCommandKeepsTheDirection)
{
    showView();
    struct Case {
        const char* command;
        bool keepsDirection;
    };
    const Case cases[] = {{"editWin_flipPerspective", false}, {"editWin_flipPerspectiveSmooth", true}};
    TMatrix turned;
    // The view is turned 80 degrees about Y, close to but not on an axis. Keeping the direction
    // therefore means ending at the nearest right angle, 90 degrees, and not at 80.
    turned.setRotate(true, 80.0, 0.0, 1.0, 0.0);
    TMatrix nearestAxes;
    nearestAxes.setRotate(true, 90.0, 0.0, 1.0, 0.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Each case rebuilds the same start, since the command before it left the view in parallel
        // projection. Both commands flip the projection, so without this step the second would
        // switch perspective on instead of off.
        view->setPerspective(true);
        view->autoEditPlane = false;
        view->setEditPlane(epXZ, false);
        view->setOrientationFrom(turned);
        ASSERT_TRUE(run(c.command));
        EXPECT_FALSE(view->perspective);
        // Both commands leave perspective, so only the resulting matrix tells them apart. The
        // plain one shows the XZ plane's orientation, which is not the 90 degree turn.
        EXPECT_EQ(view->orthoMatrix.isNear(&nearestAxes, false, true, 1e-6), c.keepsDirection);
    }
}

TEST_F(ViewActionsTest, PlaneCommandsAreRefusedDuringAPick)
{
    showView();
    ASSERT_TRUE(run("editWin_planeSetFront"));
    EXPECT_EQ(view->editPlane, 2);
    // While a pick runs, the plane command must be refused and the plane must still be the one set
    // before.
    session->pickMode = pmDragSel;
    EXPECT_FALSE(run("editWin_planeSetSides"));
    EXPECT_EQ(view->editPlane, 2);
    session->pickMode = pmNone;
    // Choosing the mode already in use counts as refused, while a change to another mode succeeds.
    EXPECT_FALSE(run("editWin_editPinModeRot")) << "rotate already";
    EXPECT_TRUE(run("editWin_editPinModeMov"));
}

// The menus mark the pin mode and the edit plane the current view uses.
TEST_F(ViewActionsTest, ThePinModeAndPlaneCommandsTellWhetherTheViewUsesTheirValue)
{
    const char* const modes[] = {"editWin_editPinModeRot", "editWin_editPinModeMov", "editWin_editPinModeCenMov"};
    const char* const planes[] = {"editWin_planeSetSides", "editWin_planeSetTop", "editWin_planeSetFront"};
    EXPECT_FALSE(action(modes[0])->isCurrentValue()) << "no view, no value in use";
    showView();
    // Returns one mark per command in array order, so comparing the whole vector proves both that
    // the right command is marked and that the other two are not. The parameter type accepts only
    // arrays of exactly three names.
    const auto current = [&](const char* const (&names)[3]) {
        std::vector<bool> marks;
        for (const char* name : names) marks.push_back(action(name)->isCurrentValue());
        return marks;
    };
    EXPECT_EQ(current(modes), (std::vector<bool>{true, false, false}));
    ASSERT_TRUE(run(modes[2]));
    EXPECT_EQ(current(modes), (std::vector<bool>{false, false, true}));
    // Changing the pin mode must not disturb the plane marks; a fresh view still uses the top
    // plane.
    EXPECT_EQ(current(planes), (std::vector<bool>{false, true, false}));
    ASSERT_TRUE(run(planes[0]));
    EXPECT_EQ(current(planes), (std::vector<bool>{true, false, false}));
}

// The keys of the lists as a fresh hot key file gives them, the brick
// selected and the view shown in its window, looking at the back, where X
// runs to the left on screen.
class ViewKeysTest : public ViewActionsTest {
protected:
    void SetUp() override
    {
        ViewActionsTest::SetUp();
        // The lists take over their default keys here. The session commands are a separate list
        // and need the same, or CTRL+Z and CTRL+SHIFT+Z would not be available to press().
        for (const auto& list : edits.viewActionLists) list->resetHotKeys();
        edits.sesActions->resetHotKeys();
        view->viewTransform.viewportWidth = 800;
        view->viewTransform.viewportHeight = 600;
        view->setViewAngle(vdBack, false);
        showView();
        TLinePath path;
        path.add(brickLine());
        session->selection.selectItem(path, nullptr, false, 0, true);
    }
    TLDLine* brickLine() const { return session->subFile->getLine(2); }
    // Selects the lines in order, the first as the main item.
    void selectLines(std::initializer_list<int> lines)
    {
        bool add = false;
        for (int line : lines) {
            TLinePath path;
            path.add(session->subFile->getLine(line));
            session->selection.selectItem(path, nullptr, add, 0, !add);
            add = true;
        }
    }
    TVec3d placeOf(int line) const
    {
        // Elements 12 to 14 of the matrix hold the translation. A line without a matrix yields the
        // zero vector, which looks the same as a brick at the origin.
        const TMatrix* m = session->subFile->getLine(line)->getPosOri();
        return m ? TVec3d((*m)[12], (*m)[13], (*m)[14]) : TVec3d();
    }
    std::string brickText() const
    {
        TWideString text;
        brickLine()->getLineText(text, true, true);
        return text.toUTF8();
    }
    TVec3d selPos() const
    {
        TVec3d pos;
        EXPECT_TRUE(session->getSelPos(pos));
        return pos;
    }
    // A key as the canvas hands it to the edit window under the pointer;
    // whether a command took it.
    bool press(const char* key)
    {
        // The key goes through the window's own handler rather than straight to a command, so list
        // order, enabling and key assignment all take part in the result.
        TInputEvent event;
        event.kind = iekKeyDown;
        event.hotKey = str2HotKey(TWideString(key));
        win.keyInput(event);
        return event.handled;
    }
};

TEST_F(ViewKeysTest, ArrowsEditTheSelectionByTheKeyboardEditMode)
{
    const std::string start = brickText();
    const double step = session->getMoveStep(0);
    // A step of zero would make the comparisons with -step below pass without any movement.
    ASSERT_GT(step, 0.0);

    // Rotate mode: the arrow turns the brick where it stands.
    ASSERT_TRUE(press("RIGHT"));
    // The line's text changes because its rotation part does, while its position stays at the
    // origin.
    EXPECT_NE(brickText(), start);
    EXPECT_TRUE(selPos().sameAs(TVec3d(), 1e-9));
    ASSERT_TRUE(press("CTRL+Z")) << "undo, from the session commands";
    EXPECT_EQ(brickText(), start);

    // Move mode (M): the arrows follow the screen, so RIGHT moves the brick
    // one step along -X and LEFT brings it back.
    ASSERT_TRUE(press("M"));
    EXPECT_EQ(view->kbEditMode, kemMove);
    ASSERT_TRUE(press("RIGHT"));
    EXPECT_NEAR(selPos().x, -step, 1e-9);
    EXPECT_NEAR(selPos().y, 0.0, 1e-9);
    EXPECT_NEAR(selPos().z, 0.0, 1e-9);
    ASSERT_TRUE(press("CTRL+Z"));
    EXPECT_EQ(brickText(), start);
    ASSERT_TRUE(press("CTRL+SHIFT+Z")) << "redo";
    EXPECT_NEAR(selPos().x, -step, 1e-9);
    // After the redo the brick is at -step again, and LEFT adds the step back. Comparing the
    // complete text also demands that the number is written as it was at the start.
    ASSERT_TRUE(press("LEFT"));
    EXPECT_EQ(brickText(), start);

    // Centre move mode: the arrow moves the selection's centre, not the brick.
    view->kbEditMode = kemCenMove;
    // The unchanged brick text together with a changed selection position shows that only the
    // centre moved.
    ASSERT_TRUE(press("UP"));
    EXPECT_EQ(brickText(), start);
    EXPECT_GT(std::fabs(selPos().y), 0.0) << "up the screen is LDraw's -Y";
    EXPECT_LT(selPos().y, 0.0);
}

TEST_F(ViewKeysTest, EarlierListsKeepTheArrowsFromTheLaterOnes)
{
    const std::string start = brickText();
    view->kbEditMode = kemMove;

    // A floating placement turns with the arrows; the selection stays.
    session->pickMode = pmPlacePartClick;
    // In move mode RIGHT is also the key that moves the brick. The unchanged text and the turned
    // workOri together show that the placement command took the key.
    ASSERT_TRUE(press("RIGHT"));
    EXPECT_EQ(brickText(), start);
    EXPECT_FALSE(session->workOri.sameAs(TMatrix(), 9));
    session->pickMode = pmNone;

    // Without a selection the pin keys refuse and the view list pans.
    session->selection.clearSel(0);
    // Kept as a copy, because the pan changes view->position itself.
    const TVec3d lookAt = view->position;
    ASSERT_TRUE(press("RIGHT"));
    EXPECT_EQ(brickText(), start);
    EXPECT_FALSE(view->position.sameAs(lookAt, 1e-6)) << "the camera panned";

    // A key that no list has goes on to the global hot keys.
    EXPECT_FALSE(press("CTRL+SHIFT+F11"));
}

TEST_F(ViewKeysTest, SnapCommandsRoundTheSelectionToTheGridSteps)
{
    selectLines({3, 4});
    // The places and the selection position are read once before the loop; every case is measured
    // against them.
    const TVec3d a = placeOf(3);
    const TVec3d b = placeOf(4);
    TVec3d selPos;
    ASSERT_TRUE(session->getSelPos(selPos));
    const int dead = normalAxisOf(view->editPlane);
    // The grid is at rest, so grid steps count in world coordinates.
    const auto snapped = [&](const TVec3d& p, bool allAxes) {
        TVec3d out = p;
        for (int axis = 0; axis < 3; axis++) {
            const double step = session->getMoveStep(axis);
            // Rounds to the nearest multiple of the axis's step. With a step of 10, 13.3 would
            // become 10 and -7.3 would become -10. The dead axis, the normal of the edit plane, is
            // passed through unless all axes snap.
            if (allAxes || axis != dead) setComponent(out, axis, std::round(component(p, axis) / step) * step);
        }
        return out;
    };
    struct Case {
        const char* command;
        const char* key;   // empty: run by name
        bool allAxes;
        bool perItem;
    };
    const Case cases[] = {
        {"editWin_selSnapPlane", "HOME", false, false},
        {"editWin_selSnapGrid", "SHIFT+HOME", true, false},
        {"editWin_selSnapPlaneAll", "", false, true},
        {"editWin_selSnapGridAll", "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(*c.key ? press(c.key) : run(c.command));
        // Together: the selection moves as one by its own position's rounding.
        const TVec3d shift = snapped(selPos, c.allAxes) - selPos;
        const TVec3d wantA = c.perItem ? snapped(a, c.allAxes) : a + shift;
        const TVec3d wantB = c.perItem ? snapped(b, c.allAxes) : b + shift;
        EXPECT_TRUE(placeOf(3).sameAs(wantA, 1e-6)) << vec3dToStr(placeOf(3)).toUTF8();
        EXPECT_TRUE(placeOf(4).sameAs(wantB, 1e-6)) << vec3dToStr(placeOf(4)).toUTF8();
        // The comparison is exact, so the dead coordinate has to stay untouched bit for bit in the
        // plane cases. In the others it has to change, which requires start coordinates that are
        // not already on a step.
        EXPECT_EQ(component(placeOf(4), dead) != component(b, dead), c.allAxes)
            << "the dead axis changes only when all axes snap";
        // Each snap has to be a single undo step, as one CTRL+Z must restore the start for the
        // next case.
        ASSERT_TRUE(press("CTRL+Z"));
        EXPECT_TRUE(placeOf(3).sameAs(a, 1e-9));
    }
}

TEST_F(ViewKeysTest, TheGridTakesThePlaneOfTheFirstThreeSelectedItems)
{
    selectLines({2, 3, 4});
    const TVec3d p0 = placeOf(2);
    const TVec3d p1 = placeOf(3);
    for (int plane : {epYZ, epXZ, epXY}) {
        SCOPED_TRACE(plane);
        // Each plane starts from a reset grid, so no orientation carries over from the previous
        // pass.
        session->resetGrid();
        view->editPlane = plane;
        ASSERT_TRUE(run("editWin_selInfoSetOri"));
        const TEditGrid& grid = session->grid;
        const int dead = normalAxisOf(plane);
        EXPECT_TRUE(grid.getOrigin().sameAs(p0, 1e-9));
        // All three items have to lie in the new plane, that is at 0 along its normal in grid
        // coordinates.
        for (int line : {2, 3, 4}) EXPECT_NEAR(component(grid.world2LocalPos(placeOf(line)), dead), 0.0, 1e-9);
        // The plane's first axis runs toward the second item.
        const TVec3d local1 = grid.world2LocalPos(p1);
        // Item two is at (13.3, -7.3, 27.3) from the first, a distance of about 31.23. All of it
        // must appear on the plane's first axis and nothing on the second, which fixes the
        // rotation within the plane.
        EXPECT_NEAR(component(local1, firstAxisOf(plane)), (p1 - p0).length(), 1e-9);
        EXPECT_NEAR(component(local1, secondAxisOf(plane)), 0.0, 1e-9);
        EXPECT_NEAR(grid.getOri().determinant(), 1.0, 1e-9) << "a rotation, not a mirror";
        // Three points leave two possible normals. A unit step along the local normal, taken to
        // world coordinates, must have a positive part along the same world axis.
        TVec3d unit;
        setComponent(unit, dead, 1.0);
        EXPECT_GT(component(grid.local2WorldPos(unit) - grid.getOrigin(), dead), 0.0) << "the normal keeps its side";
    }
    // Two items span no plane, nor do three on one line; the grid stays.
    struct Case {
        const char* what;
        std::initializer_list<int> lines;
    };
    const Case refused[] = {{"two items", {2, 3}}, {"three on one line", {2, 3, 5}}};
    for (const Case& c : refused) {
        session->resetGrid();
        selectLines(c.lines);
        EXPECT_FALSE(run("editWin_selInfoSetOri")) << c.what;
        EXPECT_TRUE(session->grid.isAtIdentity()) << c.what;
    }
}

TEST_F(ViewKeysTest, PinResizeKeyStartsTheResizeInAPerspectiveView)
{
    ASSERT_TRUE(press("CTRL+SHIFT+P"));
    EXPECT_TRUE(view->lengthDrag);
    // Cleared by hand, so that the last check can tell whether the refused command set it again.
    view->lengthDrag = false;
    ASSERT_TRUE(view->setPerspective(false));
    EXPECT_FALSE(run("editWin_perHelperResize"));
    EXPECT_FALSE(view->lengthDrag);
}

TEST_F(ViewKeysTest, CentreMoveKeysMoveOnlyTheSelectionCentre)
{
    const std::string start = brickText();
    view->kbEditMode = kemCenMove;
    // The table below assumes this plane: axes 0 and 1 lie on the screen and axis 2 is the dead
    // one.
    ASSERT_EQ(view->editPlane, epXY) << "the back view faces the XY plane";
    struct Case {
        const char* key;       // a default key, or empty to run the command by name
        const char* command;
        int axis;
        // A sign of 0 leaves the direction open, so for the dead axis only the size of the move is
        // checked in the loop.
        int sign;              // on screen from the back: right is -X, up is -Y
    };
    const Case cases[] = {
        {"RIGHT", "editWinPinCen_cenHorPos", 0, -1}, {"LEFT", "editWinPinCen_cenHorNeg", 0, 1},
        {"UP", "editWinPinCen_cenVerPos", 1, -1},    {"DOWN", "editWinPinCen_cenVerNeg", 1, 1},
        {"", "editWinPinCen_cenDeadPos", 2, 0},      {"", "editWinPinCen_cenDeadNeg", 2, 0},
    };
    double deadShift = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Nothing is undone between the cases, so each shift is measured from where the centre
        // stood just before the key.
        const TVec3d before = selPos();
        ASSERT_TRUE(*c.key ? press(c.key) : run(c.command));
        const TVec3d shift = selPos() - before;
        const double step = session->getMoveStep(c.axis);
        EXPECT_NEAR(std::fabs(component(shift, c.axis)), step, 1e-9);
        if (c.sign != 0) { EXPECT_NEAR(component(shift, c.axis), c.sign * step, 1e-9); }
        for (int other = 0; other < 3; other++) {
            if (other != c.axis) { EXPECT_NEAR(component(shift, other), 0.0, 1e-9); }
        }
        // The four screen moves add nothing along Z, so the sum holds just the two dead axis
        // moves. One step forward and one back cancel to 0, whichever of the two goes first.
        deadShift += component(shift, 2);
        EXPECT_EQ(brickText(), start) << "the part stays";
    }
    EXPECT_NEAR(deadShift, 0.0, 1e-9) << "the two dead axis commands go opposite ways";
}

}  // namespace
