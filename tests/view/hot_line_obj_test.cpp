// Hot line objects: how a press, a release, a drag past the threshold and a
// double click on the line under the pointer change the session's selection,
// the work part and the current session; re-targeting; the hover hint; and the
// hand-over of pointer input to an interactive animation's control.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/input_state.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_manager.h"
#include "edit/hot_line_obj.h"
#include "edit/item_group.h"
#include "edit/work_part_event.h"
#include "ldraw/lines/ref_chain_fixture.h"
#include "library/ldraw_color.h"
#include "script/ani_control.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "support/scoped_global.h"
#include "view/edit_view.h"
#include "view/edit_win.h"

using namespace vornik::test;

namespace {

// A view that counts the drag starts it is asked for and keeps where the
// last one grabs; whether one starts is still the real view's decision.
class TCountingView : public TEditView {
public:
    using TEditView::TEditView;
    bool beginMoveDrag(TInputState& state, bool tellUser) override
    {
        // Counted before the real view decides, so a refused request counts as well.
        dragRequests++;
        grabX = state.x;
        grabY = state.y;
        return TEditView::beginMoveDrag(state, tellUser);
    }
    int dragRequests = 0;
    int grabX = 0;
    int grabY = 0;
};

// An animation control that records what reaches it instead of running script
// events; it consumes pointer events when told to.
class TRecordingAniControl : public TAniControl {
public:
    TRecordingAniControl() : TAniControl(0) {}
    void fireFocusEvent(bool entered) override { focusEvents.push_back(entered); }
    // The answer is false unless a test sets consume, which lets the tests see which events count
    // as handled even when the control does not take them.
    bool dispatchEvent(TInputState& state) override
    {
        dispatchedKinds.push_back(state.kind);
        return consume;
    }
    std::vector<bool> focusEvents;
    std::vector<int> dispatchedKinds;
    bool consume = false;
};

// Counts the work part notifications.
class TWorkPartListener : public TEventListener {
public:
    // A listener has to be made inside a test body: by then the fixture has put its own hub in
    // place of the global one.
    TWorkPartListener() { hubSubscribe(this, hubChannelWorkPart); }
    // The cast is unchecked, so this class must listen only to the work part channel.
    void onEvent(TEvent* event) override { events.push_back(static_cast<TWorkPartEvent*>(event)->workPart->subFile); }
    std::vector<TLDSubFile*> events;
};

// The button state is separate from the event kind: a release is ptrLeftUp with left false, and a
// motion counts as a drag only with left true. Alt has no parameter here and is set by the test
// that needs it.
TInputState pointer(int kind, int x, int y, bool left = false, bool shift = false, bool ctrl = false)
{
    TInputState state;
    state.kind = kind;
    state.x = x;
    state.y = y;
    state.leftDown = left;
    state.shiftDown = shift;
    state.ctrlDown = ctrl;
    return state;
}

class HotLineObjTest : public ::testing::Test {
protected:
    HotLineObjTest()
    {
        // The scoped globals are members and so already in force when this body runs. The window
        // is listed first, then the session is made, because the view needs both.
        manager.editWins.add(&win);
        session = manager.activateSessionFor(chain.main, true);
        view = std::make_unique<TCountingView>(&win, session);
    }
    ~HotLineObjTest() override
    {
        // The view goes while the session and the window it was made with still exist.
        view.reset();
    }

    std::unique_ptr<THotLineObj> hotOn(TLDLine* line, int kind = 2)
    {
        // The new path is handed over: the hot object owns it from here on and the caller must not
        // delete it. The kind is what getHotId gives back.
        return std::make_unique<THotLineObj>(session, view.get(), new TLinePath(chain.pathTo(line)), kind);
    }
    // A line belongs to the selection only while its stamp equals the selection's current one, so
    // a line still carrying an older stamp counts as unselected.
    bool isSelected(const TLDLine* line) const { return line->groupStamp() == session->selection.stamp; }
    void select(TLDLine* line, bool add = false)
    {
        // Without add the line replaces what was selected before.
        session->selection.selectItem(chain.pathTo(line), nullptr, add, 0, false);
    }
    // Plays an interactive animation.
    void startInteractive()
    {
        animation.active = true;
        animations.current = &animation;
        animations.mode = apmPlaying;
    }
    // An animation item set holding the line, known to the group manager.
    TItemGroup* aniGroupOf(TLDLine* line, TAniControl* control)
    {
        auto made = std::make_unique<TItemGroup>();
        // The plain pointer is taken before the group manager receives the group, since made is
        // empty after the move. It stays usable only as long as the manager keeps the group.
        TItemGroup* group = made.get();
        group->kind = gkAniControl;
        group->aniControl = control;
        group->addLineItem(line, false, false);
        groups.addGroup(std::move(made));
        // The stamp has to be the session's current one, otherwise the line's group is taken as
        // out of date and ignored.
        line->setGroup(group, session->getGroupingStamp());
        return group;
    }

    // Members are destroyed in reverse order, so the model lines outlive the manager and the
    // sessions that refer to them.
    TRefChain chain;
    TEventHub hub;
    TEditManager manager;
    TGroupManager groups;
    TAniManager animations;
    TAnimation animation{true};
    TEditWin win;
    // Declared after the objects they publish, so each global gets its old value back before the
    // object it points to is destroyed.
    vornik::test::TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    vornik::test::TScopedGlobal<TEditManager> useManager{editMan, &manager};
    vornik::test::TScopedGlobal<TGroupManager> useGroups{groupMan, &groups};
    TEditManagerSession* session;
    std::unique_ptr<TCountingView> view;
};

// ---- clicks and drags ----

TEST_F(HotLineObjTest, DragStartsOnlyBeyondThreePixels)
{
    struct Case {
        bool selectedBefore;
        int dx, dy;
        bool drags;
    };
    // Each axis is measured on its own: 3, 3 is about 4.2 pixels of travel but starts no drag,
    // while 4 pixels along either axis do, in both directions and whether or not the line was
    // selected.
    const Case cases[] = {
        {false, 3, 0, false}, {false, 0, -3, false}, {false, 3, 3, false}, {false, 4, 0, true},
        {false, 0, -4, true}, {false, -4, 1, true}, {true, 3, -3, false}, {true, 0, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy) + (c.selectedBefore ? " selected" : ""));
        // The session is shared by all rows, and a row that drags leaves pick mode 4 and a
        // selection behind. Both have to be cleared, or the next drag would start from the wrong
        // state.
        session->setPickMode(0);
        session->selection.clearSel(4);
        if (c.selectedBefore) select(chain.mainRef);
        view->dragRequests = 0;
        auto hot = hotOn(chain.mainRef);

        TInputState press = pointer(ptrLeftDown, 100, 200, true);
        hot->handleInput(press);
        EXPECT_TRUE(press.handled);
        EXPECT_EQ(hot->pressState, c.selectedBefore ? psSelected : psUnselected);

        TInputState move = pointer(ptrMotion, 100 + c.dx, 200 + c.dy, true);
        hot->handleInput(move);
        EXPECT_TRUE(move.handled);
        EXPECT_EQ(view->dragRequests, c.drags ? 1 : 0);
        // The changed pick mode shows that the real view accepted the drag and was not merely
        // asked.
        EXPECT_EQ(session->pickMode, c.drags ? 4 : 0);
        // Grabbed where the button went down: the travel so far moves it too.
        if (c.drags) {
            EXPECT_EQ(view->grabX, 100);
            EXPECT_EQ(view->grabY, 200);
        }
        const int pressedState = c.selectedBefore ? psSelected : psUnselected;
        // Starting a drag ends the press, so the release that follows is not taken as a click.
        EXPECT_EQ(hot->pressState, c.drags ? psIdle : pressedState);
    }
}

TEST_F(HotLineObjTest, RefusedDragIsNotHandledButEndsThePress)
{
    auto hot = hotOn(chain.mainRef);
    TInputState press = pointer(ptrLeftDown, 10, 10, true);
    hot->handleInput(press);
    // The press was accepted before the mode changed, so the refusal comes from the view and not
    // from a missing press.
    session->setPickMode(7);   // another pick action runs: no edit may start
    TInputState move = pointer(ptrMotion, 30, 10, true);
    hot->handleInput(move);
    EXPECT_EQ(view->dragRequests, 1);
    EXPECT_FALSE(move.handled);
    // The press ends although no drag began; otherwise each further motion would ask the view
    // again.
    EXPECT_EQ(hot->pressState, psIdle);
    EXPECT_EQ(session->pickMode, 7);
}

TEST_F(HotLineObjTest, MotionWithoutButtonOrViewOrPressDoesNothing)
{
    auto hot = hotOn(chain.mainRef);
    // The left button is down, yet the hot object saw no press of its own, for example because the
    // button went down somewhere else.
    TInputState move = pointer(ptrMotion, 50, 50, true);
    hot->handleInput(move);   // no press yet
    EXPECT_FALSE(move.handled);

    TInputState press = pointer(ptrLeftDown, 10, 10, true);
    hot->handleInput(press);
    // These motions travel 40 pixels, well past the threshold, so only the missing button or the
    // missing view can hold the drag back.
    TInputState released = pointer(ptrMotion, 50, 50, false);
    hot->handleInput(released);
    EXPECT_FALSE(released.handled);
    hot->view = nullptr;
    TInputState noView = pointer(ptrMotion, 50, 50, true);
    hot->handleInput(noView);
    EXPECT_FALSE(noView.handled);
    // Ignored motions leave the press as it was.
    EXPECT_EQ(hot->pressState, psUnselected);
    EXPECT_EQ(view->dragRequests, 0);
}

TEST_F(HotLineObjTest, PressAndReleaseChangeTheSelection)
{
    struct Case {
        const char* what;
        bool selectedBefore;
        bool shift, ctrl;          // on press and release
        int pressState;            // after the press
        bool selectedAfter;        // the hovered line after the release
        bool otherSelectedAfter;   // the line that was selected before
        bool hoveredIsMain;
    };
    // The press state tells when the work is done. A plain press on an unselected line selects at
    // once. With psIdle the press has done everything. With psSelected the change waits for the
    // release, because the same press may still turn into a drag of the whole selection.
    const Case cases[] = {
        {"click on an unselected line", false, false, false, psUnselected, true, false, true},
        {"ctrl adds", false, false, true, psIdle, true, true, false},
        {"ctrl+shift adds as main item", false, true, true, psIdle, true, true, true},
        {"click on a selected line clears", true, false, false, psSelected, false, false, false},
        {"ctrl deselects", true, false, true, psSelected, false, true, false},
        {"ctrl+shift makes it the main item", true, true, true, psIdle, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session->selection.clearSel(4);
        select(chain.subRef);
        // Added to the other line, so both are selected and the rows can tell clearing everything
        // from taking out one line.
        if (c.selectedBefore) select(chain.mainRef, true);
        auto hot = hotOn(chain.mainRef);

        TInputState press = pointer(ptrLeftDown, 5, 5, true, c.shift, c.ctrl);
        hot->handleInput(press);
        EXPECT_TRUE(press.handled);
        EXPECT_EQ(hot->pressState, c.pressState);
        TInputState release = pointer(ptrLeftUp, 5, 5, false, c.shift, c.ctrl);
        hot->handleInput(release);
        // Only a release that still has a change to make is handled; in the other rows the press
        // has already done the work.
        EXPECT_EQ(release.handled, c.pressState == psSelected);
        if (c.pressState == psSelected) {
            EXPECT_EQ(hot->pressState, psIdle);
        }

        EXPECT_EQ(isSelected(chain.mainRef), c.selectedAfter);
        EXPECT_EQ(isSelected(chain.subRef), c.otherSelectedAfter);
        const TGroupItem* main = session->selection.getMainItem();
        // The row that clears the selection leaves no main item, so the pointer is tested before
        // its line is read.
        EXPECT_EQ(main && main->getLine() == chain.mainRef, c.hoveredIsMain);
    }
}

TEST_F(HotLineObjTest, ShiftPressMakesTheLinesPartTheWorkPart)
{
    TWorkPartListener listener;
    auto hot = hotOn(chain.leafRef);
    for (int i = 0; i < 2; i++) {
        TInputState press = pointer(ptrLeftDown, 1, 1, true, true);
        hot->handleInput(press);
        EXPECT_TRUE(press.handled);
        EXPECT_EQ(hot->pressState, psIdle);
    }
    // The work part is the sub file that contains the line, not the part the line refers to.
    EXPECT_EQ(manager.workPart.subFile, chain.brick);
    // Posted once: the second press does not change the work part.
    EXPECT_EQ(listener.events, std::vector<TLDSubFile*>{chain.brick});
    // The shift press sets the work part and leaves the selection alone.
    EXPECT_FALSE(isSelected(chain.leafRef));
    // Shift with Alt is no work part gesture: the line is selected.
    TInputState withAlt = pointer(ptrLeftDown, 1, 1, true, true);
    withAlt.altDown = true;
    hot->handleInput(withAlt);
    EXPECT_TRUE(isSelected(chain.leafRef));
}

TEST_F(HotLineObjTest, DoubleClickOpensTheReferencedSubFile)
{
    struct Case {
        const char* what;
        TLDLine* line;
        int operationCounter;
        TLDSubFile* current;
    };
    // The first row makes a session for the sub model. The second clicks the same line with an
    // operation running and must stay in the main model, even though that session now exists.
    const Case cases[] = {
        {"sub model", chain.mainRef, 0, chain.sub},
        {"operation in progress", chain.mainRef, 1, chain.main},
        {"missing part: no new session", chain.leafRef, 0, chain.main},
        {"no reference", chain.leafComment, 0, chain.main},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier row may have moved on to the sub model, so each row returns to the main
        // model's session first.
        manager.activateSessionFor(chain.main, false);
        session->operationCounter = c.operationCounter;
        auto hot = hotOn(c.line);
        // A double click follows an ordinary press, which leaves psUnselected. The double click
        // has to end that press, or a small motion in the newly opened model could start a drag.
        TInputState press = pointer(ptrLeftDown, 0, 0, true);
        hot->handleInput(press);
        TInputState twice = pointer(ptrDoubleClick, 0, 0, true);
        hot->handleInput(twice);
        EXPECT_EQ(hot->pressState, psIdle);
        ASSERT_NE(manager.curSession, nullptr);
        EXPECT_EQ(manager.curSession->subFile, c.current);
    }
    // Only the main model and the sub model have sessions: returning to the main model reused its
    // session, and the missing part and the comment line made none.
    EXPECT_EQ(manager.sessions.count, 2);
}

// ---- re-targeting ----

TEST_F(HotLineObjTest, UpdateKeepsTheObjectForTheSameLines)
{
    auto hot = hotOn(chain.mainRef);
    // A new object reports itself as changed once; asking clears the mark.
    EXPECT_TRUE(hot->takeChange());
    EXPECT_FALSE(hot->takeChange());
    TInputState press = pointer(ptrLeftDown, 0, 0, true);
    hot->handleInput(press);
    // Kept to compare addresses: equal lines are not enough, the very same path object has to
    // remain.
    TLinePath* held = hot->path.get();

    // The same lines again: the offered path is deleted, the press survives.
    hot->retarget(new TLinePath(chain.pathTo(chain.mainRef)), 2, session, view.get());
    EXPECT_EQ(hot->path.get(), held);
    EXPECT_EQ(hot->pressState, psUnselected);
    EXPECT_FALSE(hot->takeChange());

    struct Case {
        const char* what;
        TLDLine* line;
        int kind;
        TEditView* view;
    };
    TCountingView otherView(&win, session);
    // Each row builds on the one before and changes just one thing: the line, then the kind, then
    // the view. Any one of them is enough to end the press and report a change.
    const Case cases[] = {
        {"another line", chain.subRef, 2, view.get()},
        {"another kind", chain.subRef, 6, view.get()},
        {"another view", chain.subRef, 6, &otherView},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set by hand, because the previous row has already put it back to psIdle.
        hot->pressState = psSelected;
        hot->retarget(new TLinePath(chain.pathTo(c.line)), c.kind, session, c.view);
        EXPECT_EQ(hot->pressState, psIdle);
        EXPECT_EQ(hot->getPathLine(), c.line);
        EXPECT_EQ(hot->getHotId(), c.kind);
        EXPECT_EQ(hot->view, c.view);
        EXPECT_TRUE(hot->takeChange());
        EXPECT_FALSE(hot->takeChange());
    }
    // The kind given last was 6, which getHotId returns; getKind does not depend on it.
    EXPECT_EQ(hot->getKind(), 2);   // the hot kind of a reference line
    EXPECT_TRUE(hot->takesPath());
    EXPECT_TRUE(hot->tracks(chain.subRef));
    // The path to this line runs through the main reference, but only its last line is tracked.
    EXPECT_FALSE(hot->tracks(chain.mainRef));
}

TEST_F(HotLineObjTest, HoverChangeRedrawsTheEditWindows)
{
    auto hot = hotOn(chain.mainRef);
    // Cleared by hand, so that only the calls below can set it.
    win.redrawPending = false;
    hot->hotChanged(false, false);
    EXPECT_FALSE(win.redrawPending);
    hot->hotChanged(true, true);
    EXPECT_TRUE(win.redrawPending);
}

// ---- hints ----

TEST_F(HotLineObjTest, HintOfAnUngroupedReference)
{
    TWideString red;
    // The colour texts come from the lines themselves, so the expected hints do not depend on how
    // a colour is named.
    chain.mainRef->getColour()->getHint(red);
    TWideString green;
    chain.leafRef->getColour()->getHint(green);
    struct Case {
        TLDLine* line;
        TVec3d gridOrigin;
        std::string expected;
    };
    // Positions are in the main model, added up along the path, and count from the grid origin:
    // 15; 20; 0 less the origin 5; 0; 1 gives 10; 20; -1.
    const Case cases[] = {
        {chain.mainRef, {0, 0, 0}, "Sub model (sub.ldr) in " + red.toUTF8() + " at 10; 0; 0"},
        {chain.leafRef, {0, 0, 0}, "3001.dat (MISSING) in " + green.toUTF8() + " at 15; 20; 0"},
        {chain.leafRef, {5, 0, 1}, "3001.dat (MISSING) in " + green.toUTF8() + " at 10; 20; -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        session->grid.origin = c.gridOrigin;
        auto hot = hotOn(c.line);
        TInputState state;
        // Old text shows that describe replaces the hint and does not append to it.
        state.hint = TWideString("old hint");
        hot->describe(state);
        EXPECT_EQ(state.cursorKind, 6);
        EXPECT_EQ(state.hint.toUTF8(), c.expected);
    }
}

TEST_F(HotLineObjTest, HintOfAGroupedLineNamesTheGroup)
{
    // A group of the main model's session placed by the main reference.
    TItemGroup topGroup;
    topGroup.session = session;
    topGroup.name = TWideString("Wheels");
    topGroup.selectItem(chain.pathTo(chain.mainRef), nullptr, false, 0, true);
    // A group defined inside the sub model, seen through the main reference.
    TEditManagerSession subSession(chain.sub);
    subSession.setWaiting(false, false);   // the sub model is loaded already
    TItemGroup subGroup;
    subGroup.session = &subSession;
    subGroup.name = TWideString("Axle");
    // This path starts in the sub model, because the group belongs to the sub model's session. The
    // hovered path starts in the main model, one reference further up.
    TLinePath inSub;
    inSub.add(chain.subRef);
    subGroup.selectItem(inSub, nullptr, false, 0, true);
    // Stamped by hand once both groups are made: a grouping pass for another
    // session starts a new generation.
    chain.mainRef->setGroup(&topGroup, session->getGroupingStamp());
    chain.subRef->setGroup(&subGroup, session->getGroupingStamp());

    struct Case {
        TLDLine* line;
        std::string expected;
        bool answer;
    };
    // The second group belongs to another session, so its hint also names the sub file. The
    // position is still that of the main model, 10; 20; 0.
    const Case cases[] = {
        {chain.mainRef, "Group \"Wheels\" at 10; 0; 0", false},
        {chain.subRef, "Group \"Axle\" (sub.ldr) at 10; 20; 0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        auto hot = hotOn(c.line);
        TWideString text;
        EXPECT_EQ(hot->getGroupHint(text, true), c.answer);
        EXPECT_EQ(text.toUTF8(), c.expected);
    }
    // A group stamp of another grouping pass: the group is not valid.
    chain.mainRef->setGroup(chain.mainRef->group(), session->getGroupingStamp() + 1);
    TWideString text;
    EXPECT_TRUE(hotOn(chain.mainRef)->getGroupHint(text, true));
    // Tests only the beginning of the text; the colour and the position after it are checked
    // elsewhere.
    EXPECT_EQ(text.toUTF8().rfind("Sub model (sub.ldr) in ", 0), 0u);
}

// ---- interactive animation ----

TEST_F(HotLineObjTest, InteractiveAnimationTakesThePointer)
{
    TRecordingAniControl control;
    TItemGroup* group = aniGroupOf(chain.mainRef, &control);
    startInteractive();
    auto hot = hotOn(chain.mainRef);
    EXPECT_EQ(hot->aniGroup, nullptr);   // none until the hover says so

    // Here the second argument is false for the pointer coming and true for it leaving.
    hot->hotChanged(false, false);
    EXPECT_EQ(hot->aniGroup, group);
    hot->hotChanged(false, false);   // still the same group: no second enter
    EXPECT_EQ(control.focusEvents, std::vector<bool>{true});

    TInputState press = pointer(ptrLeftDown, 0, 0, true);
    hot->handleInput(press);
    // The 40 pixels would start a drag on an ordinary line, so the zero drag requests below mean
    // that the control took precedence.
    TInputState move = pointer(ptrMotion, 40, 0, true);
    hot->handleInput(move);
    EXPECT_EQ(control.dispatchedKinds, (std::vector<int>{ptrLeftDown, ptrMotion}));
    // The control consumes nothing here. A press is handled all the same, while a motion is
    // handled only if the control says so.
    EXPECT_TRUE(press.handled);
    EXPECT_FALSE(move.handled);
    // The selection and the view never see the input.
    EXPECT_FALSE(isSelected(chain.mainRef));
    EXPECT_EQ(view->dragRequests, 0);

    // Leaving tells the control once and forgets the group.
    hot->hotChanged(false, true);
    EXPECT_EQ(control.focusEvents, (std::vector<bool>{true, false}));
    EXPECT_EQ(hot->aniGroup, nullptr);
}

TEST_F(HotLineObjTest, DissolvedAnimationGroupIsDropped)
{
    TRecordingAniControl control;
    TItemGroup* group = aniGroupOf(chain.mainRef, &control);
    startInteractive();
    auto hot = hotOn(chain.mainRef);
    hot->hotChanged(false, false);
    ASSERT_EQ(hot->aniGroup, group);

    // The group manager lets the group go; the held pointer must not be used.
    groups.groups.removeAt(groups.groups.indexOf(group));
    // The line would otherwise still point to the removed group. Keeping its stamp changes nothing
    // but the pointer.
    chain.mainRef->setGroup(nullptr, chain.mainRef->groupingStamp());
    TInputState press = pointer(ptrLeftDown, 0, 0, true);
    hot->handleInput(press);
    // With the group gone the press is handled like one on any other line, and the control hears
    // nothing of it.
    EXPECT_TRUE(press.handled);
    EXPECT_TRUE(control.dispatchedKinds.empty());
    EXPECT_EQ(hot->aniGroup, nullptr);
    hot->hotChanged(false, true);
    // No leave event follows, since the group through which the control was reached is gone; only
    // the first enter remains.
    EXPECT_EQ(control.focusEvents, std::vector<bool>{true});
}

TEST_F(HotLineObjTest, AControlMadeWhileThePointerRestsOnItsPartTakesTheNextPress)
{
    TRecordingAniControl control;
    auto hot = hotOn(chain.mainRef);
    // Nothing is found at this point, so the hot object holds no group when the animation starts.
    hot->hotChanged(false, false);   // the pointer came before the animation played
    startInteractive();
    aniGroupOf(chain.mainRef, &control);
    // The press looks under the pointer again and finds the same part.
    hot->retarget(new TLinePath(chain.pathTo(chain.mainRef)), 2, session, view.get());
    TInputState press = pointer(ptrLeftDown, 0, 0, true);
    hot->handleInput(press);
    // Although the pointer never left the part, the control has received its enter event by the
    // time the press is done, and the press goes to it and not to the selection.
    EXPECT_EQ(control.focusEvents, std::vector<bool>{true});
    EXPECT_EQ(control.dispatchedKinds, std::vector<int>{ptrLeftDown});
    EXPECT_TRUE(press.handled);
    EXPECT_FALSE(isSelected(chain.mainRef));
}

TEST_F(HotLineObjTest, AnimationGroupOnlyWhileTheAnimationRuns)
{
    TRecordingAniControl control;
    aniGroupOf(chain.mainRef, &control);
    auto hot = hotOn(chain.mainRef);
    hot->hotChanged(false, false);   // nothing plays
    EXPECT_EQ(hot->aniGroup, nullptr);

    startInteractive();
    // Going to another line and back changes the path twice, which makes the hot object look for a
    // group again without any hover change.
    hot->retarget(new TLinePath(chain.pathTo(chain.subRef)), 2, session, view.get());
    hot->retarget(new TLinePath(chain.pathTo(chain.mainRef)), 2, session, view.get());
    EXPECT_NE(hot->aniGroup, nullptr);   // looked up again on re-targeting

    animations.mode = apmPaused;
    // The lines are the same as before, yet the group has to be checked again: it counts only
    // while the animation plays, and a pause must drop it.
    hot->retarget(new TLinePath(chain.pathTo(chain.mainRef)), 2, session, view.get());
    EXPECT_EQ(hot->aniGroup, nullptr);
    // Without an interactive animation the press selects again.
    TInputState press = pointer(ptrLeftDown, 0, 0, true);
    hot->handleInput(press);
    EXPECT_TRUE(isSelected(chain.mainRef));
    EXPECT_TRUE(control.dispatchedKinds.empty());
    // Re-targeting to other lines found the group without telling the control, so no enter event
    // was sent, and dropping the group on the pause sent no leave event either.
    EXPECT_TRUE(control.focusEvents.empty());
}

}  // namespace
