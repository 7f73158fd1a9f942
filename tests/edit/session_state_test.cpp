// The state machine of an editing session: interaction modes and what may be
// entered, pick modes, building steps, grouping layer, settings texts, hints
// and the hot interaction object protocol, with what each change announces.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_manager.h"
#include "edit/hot_int_obj.h"
#include "edit/hot_line_obj.h"
#include "edit/hot_spot_obj.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "session_event_recorder.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"
#include "support/scoped_log.h"
#include "support/test_data.h"

namespace {

using vornik::test::TScopedGlobal;
using vornik::test::TSessionEventRecorder;
using TChannels = std::vector<int>;

// Members are built top to bottom and destroyed bottom to top, and this fixture depends on that
// order: a file must outlive every session on it, and the manager must not outlive the hub. Moving
// a field can leave a session with a deleted sub-file during teardown.
class SessionStateTest : public ::testing::Test {
protected:
    // Runs after all members exist. It leaves three move sets (indices 0 to 2) and two rotate sets
    // (0 and 1); the settings test relies on these counts for its clamping limits and on the
    // Coarse values for its step size.
    SessionStateTest()
    {
        const char* const moves[] = {"Fine->1,1,1", "Normal->10,8,10", "Coarse->20,24,20"};
        for (const char* line : moves) {
            auto set = std::make_unique<TMoveSteppingSet>();
            set->fromText(TWideString(line));
            manager.moveSteppingSets.add(std::move(set));
        }
        const char* const rotations[] = {"->15", "->90"};
        for (const char* line : rotations) {
            auto set = std::make_unique<TRotateSteppingSet>();
            set->fromText(TWideString(line));
            manager.rotateSteppingSets.add(std::move(set));
        }
    }
    // A session on the main sub-file of a new, never saved file of the kind;
    // made current unless asked not to (then it adopts no settings).
    TEditManagerSession* open(int kind = skModel, int location = lkNormal, bool current = true)
    {
        const char* name = "";
        auto file = std::make_unique<TLDFile>(TWideString(name), TWideString(), location, kind, true);
        TLDSubFile* subFile = file->subFiles[0];
        // Moving the unique_ptr hands over ownership but leaves the file at its address, so the
        // raw subFile pointer stays valid for the session.
        files.push_back(std::move(file));
        TEditManagerSession* session = manager.newSession(subFile, !current);
        // Drops what opening announced, so tests count from zero. Opening a second session
        // therefore also wipes the events of the first one; read those before calling this again.
        events.clear();
        return session;
    }
    // Appends a line of the item kind to the session's sub-file.
    TLDLine* addLine(TEditManagerSession* session, int kind)
    {
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions that return void.
        TLDLine* line = addScratchLine(session->subFile->file, kind);
        EXPECT_NE(line, nullptr);
        return line;
    }

    // The files outlive the sessions on them.
    std::vector<std::unique_ptr<TLDFile>> files;
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    TEditManager manager;
    TScopedGlobal<TEditManager> useManager{editMan, &manager};
    // Declared last, so it is built once hub and manager are in place and is gone before either of
    // them is destroyed.
    TSessionEventRecorder events;
};

TEST_F(SessionStateTest, ModesThatCannotBeEnteredAreDowngraded)
{
    struct Case {
        const char* what;
        int kind;
        int location;
        int requested;
        int result;
        // Expected return value of setIntMode, and at the same time whether exactly one event
        // appears. A request downgraded to the mode already active counts as no change.
        bool changed;
    } const cases[] = {
        {"nesting in a model", skModel, lkNormal, imEditNest, imEditNest, true},
        {"nesting in a part", skPart, lkNormal, imEditNest, imEditNorm, false},
        {"nesting in a template", skModel, lkUsrTemplate, imEditNest, imEditNorm, false},
        {"animation without animations", skModel, lkNormal, imAni, imEditNorm, false},
        {"view only", skModel, lkNormal, imView, imView, true},
        {"an unknown mode passes to the check", skModel, lkNormal, 7, imEditNorm, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a session of its own, so every request starts from normal editing and the
        // rows do not depend on their order.
        TEditManagerSession* session = open(c.kind, c.location);
        ASSERT_EQ(session->interactionMode, imEditNorm);
        const bool changed = session->setIntMode(c.requested, false, true, false);
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(session->interactionMode, c.requested == 7 ? imEditNorm : c.result);
        EXPECT_EQ(events.on(hubChannelIntMode).size(), c.changed ? 1U : 0U);
        // The insertion sub-file is set only while nesting; in the other modes it must be null. A
        // refused nesting request must not leave it set either.
        EXPECT_EQ(session->insertSubFile, c.result == imEditNest ? session->subFile : nullptr);
    }
    EXPECT_FALSE(open()->isIntModeAvailable(imAni));
    EXPECT_TRUE(open()->isIntModeAvailable(imView));
}

TEST_F(SessionStateTest, NormalisedRequestsAndTheReturnMode)
{
    // The second argument marks a mode as coming from storage. The previous test shows that a
    // model accepts nesting when this argument is false, so the refusals here come from that flag
    // and not from the file kind.
    TEditManagerSession* session = open();
    // A stored nested or animation mode comes back as normal editing.
    EXPECT_FALSE(session->setIntMode(imEditNest, true, true, false));
    EXPECT_EQ(session->interactionMode, imEditNorm);
    // A never saved file is not opened read-only.
    EXPECT_FALSE(session->setIntMode(imView, true, true, false));
    EXPECT_EQ(session->interactionMode, imEditNorm);

    session->setIntMode(imView, false, true, false);
    // Nesting is entered from view mode on purpose. Leaving it must bring back the mode that was
    // active before; starting from normal editing could not tell a remembered mode from a fixed
    // fallback.
    session->toggleNesting(false);
    EXPECT_EQ(session->interactionMode, imEditNest);
    session->toggleNesting(true);
    EXPECT_EQ(session->interactionMode, imView);
}

TEST_F(SessionStateTest, PickModesAreAnnouncedOnce)
{
    TEditManagerSession* session = open();
    EXPECT_TRUE(session->setPickMode(pmWidgetMove));
    EXPECT_FALSE(session->setPickMode(pmWidgetMove));
    ASSERT_EQ(events.on(hubChannelSessionPickMode).size(), 1U);
    EXPECT_EQ(events.on(hubChannelSessionPickMode)[0].a, pmNone);
    EXPECT_EQ(events.on(hubChannelSessionPickMode)[0].b, pmWidgetMove);
    EXPECT_FALSE(session->checkCanEdit(false, false, false));   // a pick runs

    // The test keeps ownership of the position. Ending the pick only clears the session's pointer;
    // if the session deleted the object, it would be freed twice.
    auto position = std::make_unique<TInsertPos>();
    session->setFloatInsertPos(position.get());
    EXPECT_TRUE(session->setPickMode(pmNone));
    EXPECT_EQ(session->insertPos, nullptr);
    EXPECT_TRUE(session->checkCanEdit(false, false, false));

    // In view mode the pick mode is stored but counts as none before.
    session->setIntMode(imView, false, false, false);
    events.clear();
    // The same pick mode is set twice and both calls report a change, unlike in editing mode,
    // because the previous mode is taken as pmNone each time. Both events therefore carry pmNone
    // as the old value.
    EXPECT_TRUE(session->setPickMode(pmDragSel));
    EXPECT_EQ(events.on(hubChannelSessionPickMode)[0].a, pmNone);
    EXPECT_TRUE(session->setPickMode(pmDragSel));
    EXPECT_EQ(events.on(hubChannelSessionPickMode)[1].a, pmNone);
    EXPECT_FALSE(session->checkCanEdit(false, false, false));
}

TEST_F(SessionStateTest, StepsAreClampedAndAnnouncedWithOldAndNew)
{
    TEditManagerSession* session = open();
    // Lines of kind 13 separate steps, so two of them make three steps.
    addLine(session, 13);
    addLine(session, 13);
    ASSERT_EQ(session->getStepCount(), 3);
    EXPECT_EQ(session->getCurStepNr(), 3);   // the last step until one is chosen

    // The rows run in order on one session, each starting from the step the previous one left:
    // from 3, 0 clamps to 1; -5 clamps to 1 again and is no change; 2 is taken as it is; 99 clamps
    // to 3; 3 is no change. Reordering rows alters the expected changed values.
    struct Case {
        int requested;
        bool changed;
        int step;
    } const cases[] = {{0, true, 1}, {-5, false, 1}, {2, true, 2}, {99, true, 3}, {3, false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        events.clear();
        EXPECT_EQ(session->setCurStepNr(c.requested, true), c.changed);
        EXPECT_EQ(session->getCurStepNr(), c.step);
        EXPECT_EQ(events.on(hubChannelSessionStep).size(), c.changed ? 1U : 0U);
    }
    events.clear();
    EXPECT_TRUE(session->stepBy(-1, true, false));
    ASSERT_EQ(events.on(hubChannelSessionStep).size(), 1U);
    // Fields c and d hold the old and the new step, here 3 and 2.
    const auto step = events.on(hubChannelSessionStep)[0];
    EXPECT_EQ(step.c, 3);
    EXPECT_EQ(step.d, 2);
    EXPECT_FALSE(step.flag);
    // With both flags swapped, the same -1 leads from step 2 to step 3 rather than to step 1.
    EXPECT_TRUE(session->stepBy(-1, false, true));
    EXPECT_EQ(session->getCurStepNr(), 3);

    // Steps are refused while a pick runs and in parts.
    session->setPickMode(pmDragSel);
    EXPECT_FALSE(session->stepBy(1, false, true));
    // The new session has no pick running, so this refusal comes from the part kind alone.
    TEditManagerSession* part = open(skPart);
    EXPECT_FALSE(part->setCurStepNr(1, true));
}

TEST_F(SessionStateTest, InsertionTargetsOfNestedEditing)
{
    TEditManagerSession* session = open();
    ASSERT_TRUE(session->setIntMode(imEditNest, false, true, false));
    const TLinePath* path = nullptr;
    TLDSubFile* target = nullptr;
    // The session's own sub-file is refused when asked.
    EXPECT_FALSE(session->chooseInsertTarget(path, target, true));
    EXPECT_EQ(path, nullptr);
    EXPECT_EQ(target, session->subFile);
    EXPECT_TRUE(session->chooseInsertTarget(path, target, false));
    // The path handed out is the session's own member, not a copy. It must not be deleted and is
    // valid only as long as the session.
    EXPECT_EQ(path, &session->nestingPath);

    int index = 0;
    int step = 0;
    // Without a position the session works out the index itself. No lines were added to this file,
    // and the index comes out equal to the step number.
    session->getInsertTarget(index, true, step, nullptr);
    EXPECT_EQ(step, session->getCurStepNr());
    EXPECT_EQ(index, step);
    TInsertPos position;
    position.lineIndex = 7;
    // A given position overrides the computed index: its lineIndex of 7 is passed on as it stands.
    session->getInsertTarget(index, false, step, &position);
    EXPECT_EQ(index, 7);
}

TEST_F(SessionStateTest, GroupingLayerAndItsCaption)
{
    TEditManagerSession* session = open();
    EXPECT_EQ(session->getGroupingLayerCaption().toUTF8(), "Layer 1");
    // Layer 1 is already active after opening, so setting it again must stay silent.
    session->setGroupingLayer(1);
    EXPECT_TRUE(events.entries.empty());
    // Layer 0 switches grouping off, and any other layer used here allows it, though not in a
    // part.
    session->setGroupingLayer(0);
    EXPECT_EQ(events.channels(), TChannels({hubChannelGroupingLayer}));
    EXPECT_EQ(session->getGroupingLayerCaption().toUTF8(), "none/disabled");
    EXPECT_FALSE(session->isGroupingAllowed(false));
    session->setGroupingLayer(3);
    EXPECT_TRUE(session->isGroupingAllowed(false));
    EXPECT_FALSE(open(skPart)->isGroupingAllowed(false));
}

TEST_F(SessionStateTest, SettingsTextsRoundTripAndAnnounceOnlyChanges)
{
    TEditManagerSession* source = open();
    source->setEditPinWanted(false);
    source->selectMoveStepping(2);
    source->snapMode = smAbs;
    source->contentHandlerRegenMode = rgManualBG;
    TWideString text;
    // The flag gives the direction: false writes the settings into the text, true reads them from
    // it.
    source->cfgIO(text, false);
    EXPECT_NE(text.toUTF8().find("[snapMode=abs]"), std::string::npos);
    EXPECT_NE(text.toUTF8().find("[contentHandlerRegenMode=manualBG]"), std::string::npos);

    // Opened without becoming current, so it does not take over the source's settings. Had it done
    // so, the values read below would already match and no option event would appear.
    TEditManagerSession* target = open(skModel, lkNormal, false);
    target->cfgIO(text, true);
    EXPECT_FALSE(target->editPinWanted);
    EXPECT_EQ(target->stepMoveIndex, 2);
    EXPECT_EQ(target->snapMode, smAbs);
    EXPECT_EQ(target->contentHandlerRegenMode, rgManualBG);
    const auto options = events.on(hubChannelSessionOption);
    // Four settings differ, but only the edit pin and the snap mode are reported on this channel,
    // in that order. Stepping selections are announced on a channel of their own, one event each
    // for move and rotate.
    ASSERT_EQ(options.size(), 2U);
    EXPECT_EQ(options[0].optionCode, soEditPin);
    EXPECT_EQ(options[1].optionCode, soSnapMode);

    // Reading the same text again changes nothing: only the stepping sets are
    // selected again.
    events.clear();
    target->cfgIO(text, true);
    EXPECT_EQ(events.channels(), TChannels({hubChannelSteppingSelected, hubChannelSteppingSelected}));

    // Indices beyond the lists are clamped.
    TWideString far("[stepMoveIndex=9][stepRotateIndex=-3]");
    target->cfgIO(far, true);
    // With three move sets, 9 clamps to the last index, 2; -3 clamps to 0.
    EXPECT_EQ(target->stepMoveIndex, 2);
    EXPECT_EQ(target->stepRotateIndex, 0);
    // Index 2 selects the Coarse set 20,24,20, whose component 1 is 24.
    EXPECT_DOUBLE_EQ(target->getMoveStep(1), 24);

    // The settings origin prevents a second adoption.
    target->adoptSettings(source);
    EXPECT_EQ(target->settingsOrigin, soUser);
}

TEST_F(SessionStateTest, HintsChangeOnlyWhenTheTextDoes)
{
    TEditManagerSession* session = open();
    session->setHintText(TWideString("one"));
    session->setHintText(TWideString("one"));
    EXPECT_EQ(events.on(hubChannelSessionHint).size(), 1U);
    EXPECT_EQ(session->getHintText().toUTF8(), "one");
    // A pick mode puts its own prompt in place of the hint. Ending the pick leaves the hint empty;
    // the earlier text "one" does not return.
    session->setPickMode(pmSourcePaste);
    EXPECT_EQ(session->getHintText().toUTF8(), "Select the source insertion point.");
    session->setPickMode(pmNone);
    EXPECT_EQ(session->getHintText().toUTF8(), "");
}

TEST_F(SessionStateTest, DeferredReadinessReportsForgetClosedSessions)
{
    TEditManagerSession* session = open();
    session->setWaiting(true, true);
    EXPECT_TRUE(events.entries.empty());   // queued for the idle tick
    hub.processQueue();
    ASSERT_EQ(events.on(hubChannelSessionWaiting).size(), 1U);
    EXPECT_EQ(events.on(hubChannelSessionWaiting)[0].session, session);
    // Waiting by itself does not change the interaction mode. Only the next mode request turns it
    // into imWaiting, with the requested mode kept aside.
    EXPECT_EQ(session->interactionMode, imEditNorm);
    // While waiting, mode requests are kept for later.
    session->setIntMode(imView, false, true, false);
    EXPECT_EQ(session->interactionMode, imWaiting);
    session->setWaiting(true, false);   // no change: nothing
    EXPECT_EQ(events.on(hubChannelSessionWaiting).size(), 1U);

    // The end of waiting applies the stored view mode at once, while the readiness report is only
    // queued. Closing the session before the queue runs must drop that report, or listeners would
    // receive a pointer to a closed session.
    session->setWaiting(false, true);
    EXPECT_EQ(session->interactionMode, imView);
    manager.closeSession(session);
    hub.processQueue();
    EXPECT_TRUE(events.on(hubChannelSessionReady).empty());
}

TEST_F(SessionStateTest, AClosedSessionLeavesNoGroupPointingAtIt)
{
    // Declared before the scoped global that points at it, so the pointer is withdrawn before the
    // group manager is destroyed.
    TGroupManager groups;
    TScopedGlobal<TGroupManager> useGroups(groupMan, &groups);
    TEditManagerSession* closing = open();
    TEditManagerSession* staying = open();
    // The surviving group sits between two that must go, so a loop that skips or stops after its
    // first hit would be noticed.
    for (TEditManagerSession* owner : {closing, staying, closing}) {
        auto group = std::make_unique<TItemGroup>();
        group->session = owner;
        groups.addGroup(std::move(group));
    }
    manager.closeSession(closing);
    int alive = 0;
    // Checked before the idle tick: closing must already have detached and retired the groups,
    // although their removal from the list comes later.
    for (TItemGroup* group : groups.groups) {
        EXPECT_NE(group->session, closing);
        if (group->alive) alive++;
    }
    EXPECT_EQ(alive, 1);
    hub.pump();   // the idle tick deletes the retired groups
    ASSERT_EQ(groups.groups.count, 1);
    EXPECT_EQ(groups.groups[0]->session, staying);
}

// A minimal hot object whose id the test can set directly. It has no target line and keeps no
// path.
class TBoxStandIn : public THotIntObj {
public:
    TBoxStandIn(TEditManagerSession* session, int kind) : THotIntObj(session, nullptr), kind(kind) {}
    void retarget(TLinePath* path, int newHotId, TEditManagerSession*, TEditView*) override
    {
        // The caller gives up the path with this call. Nothing here stores it, so it is deleted at
        // once to avoid a leak.
        delete path;
        changed = newHotId != hotId;
        hotId = newHotId;
    }
    // Reading the flag also resets it, so one change is reported once. It starts as true, which
    // makes a new object count as changed.
    bool takeChange() override
    {
        const bool result = changed;
        changed = false;
        return result;
    }
    int getKind() const override { return kind; }
    int getHotId() const override { return hotId; }
    int kind;
    int hotId = 0;
    bool changed = true;
};

TEST_F(SessionStateTest, HotObjectsAreRetargetedAndAnnouncedOnChange)
{
    TEditManagerSession* session = open();
    TLDLine* first = addLine(session, 7);
    TLDLine* second = addLine(session, 7);

    // A spot of generated content: made once, then retargeted.
    THotIntObj* spot = session->setHotIntObj(first, hkPathDeadSpace, 0, nullptr, nullptr);
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->getKind(), hkPathDeadSpace);
    EXPECT_EQ(events.on(hubChannelHotIntObj).size(), 1U);
    EXPECT_EQ(session->setHotIntObj(first, hkPathDeadSpace, 0, nullptr, nullptr), spot);
    EXPECT_EQ(events.on(hubChannelHotIntObj).size(), 1U);   // nothing changed
    // Same kind with another line: the existing object is kept and only its target moves, which is
    // announced again.
    EXPECT_EQ(session->setHotIntObj(second, hkPathDeadSpace, 0, nullptr, nullptr), spot);
    EXPECT_EQ(spot->getTarget(), second);
    EXPECT_EQ(events.on(hubChannelHotIntObj).size(), 2U);

    // A reference line's object receives the path, which the announcement carries.
    TLinePath* path = new TLinePath();
    path->add(first);
    THotIntObj* line = session->setHotIntObj(first, 2, 0, nullptr, path);
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line, spot);
    EXPECT_EQ(line->getPath(), path);
    EXPECT_EQ(events.on(hubChannelHotIntObj).back().p2, path);

    // Kind 0 clears and deletes the offered path; kinds 1 and 8 make nothing.
    TLinePath* offered = new TLinePath();
    EXPECT_EQ(session->setHotIntObj(first, 0, 0, nullptr, offered), nullptr);
    EXPECT_EQ(session->setHotIntObj(first, 1, 0, nullptr, nullptr), nullptr);
    EXPECT_EQ(session->setHotIntObj(first, 8, 0, nullptr, nullptr), nullptr);
    // The last event must no longer carry a path, since the object that held it has been cleared.
    EXPECT_EQ(events.on(hubChannelHotIntObj).back().p2, nullptr);

    // A kind beyond the table is logged and leaves no hot object.
    vornik::test::TempDir dir;
    // Declared after the directory so that the log is destroyed first. It is on the heap so that
    // it can be ended early: reset() runs before the file is read back.
    auto log = std::make_unique<vornik::test::TScopedLog>();
    ASSERT_TRUE(log->open(TWideString((dir / "log.txt").string(), true)));
    EXPECT_EQ(session->setHotIntObj(first, 19, 0, nullptr, new TLinePath()), nullptr);
    log.reset();
    const std::string text = vornik::test::readBytes(dir / "log.txt");
    EXPECT_NE(text.find("Should not happen (TEditManagerSession::setHotIntObj)"), std::string::npos);
}

TEST_F(SessionStateTest, ForgettingAHotIdLeavesNoDanglingSlot)
{
    TEditManagerSession* session = open();
    // The test owns the box; the session only points at it, from the hot slot and from the active
    // slot.
    auto box = std::make_unique<TBoxStandIn>(session, 5);
    box->hotId = 5100;
    session->changeHotIntObj(box.get());
    session->setActiveIntObj(box.get());
    // An id that does not match must leave the slots alone; the matching one below clears both
    // together.
    session->forgetHotId(5101);
    EXPECT_EQ(session->hotIntObj, box.get());
    session->forgetHotId(5100);
    EXPECT_EQ(session->hotIntObj, nullptr);
    EXPECT_EQ(session->activeIntObj, nullptr);
    // The box is destroyed before the purge, so the session must not have put it among its
    // released objects. Otherwise the purge would touch freed memory.
    box.reset();
    session->purgeReleased();
}

}  // namespace
