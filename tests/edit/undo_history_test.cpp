// Undoable steps and the session's undo history: every edit of a document is
// one step that undo takes back and redo makes again, announced on its
// channel each time; the history's position, its redo tail, and what closing
// another file removes from it.
#include <gtest/gtest.h>

#include <functional>

#include "edit/author_mutation.h"
#include "edit/comment_mutation.h"
#include "edit/geo_line_mutation.h"
#include "edit/group_props_mutation.h"
#include "edit/history_entry_mutation.h"
#include "edit/keywords_mutation.h"
#include "edit/line_color_mutation.h"
#include "edit/line_ins_del_mutation.h"
#include "edit/line_replace_mutation.h"
#include "edit/marker_props_mutation.h"
#include "edit/nested_mutation.h"
#include "edit/path_point_step.h"
#include "edit/placement_mutation.h"
#include "edit/sel_centre_mutation.h"
#include "edit/sub_file_touched_step.h"
#include "edit/vnk_group_def_meta_line.h"
#include "edit_session_fixture.h"
#include "ldraw/lines/ld_author_meta_line.h"
#include "ldraw/lines/ld_comment_line.h"
#include "ldraw/lines/ld_geo_line.h"
#include "ldraw/lines/ld_history_meta_line.h"
#include "ldraw/lines/ld_keywords_meta_line.h"
#include "ldraw/lines/vnk_marker_meta_line.h"
#include "library/ldraw_color.h"

namespace {

using vornik::test::savedLines;

const std::vector<std::string> modelLines = {
    "0 Model", "0 Name: undo.ldr", "",
    "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
    "1 1 20 0 0 1 0 0 0 1 0 0 0 1 3002.dat",
    "0 STEP",
    "1 2 40 0 0 1 0 0 0 1 0 0 0 1 3003.dat",
};

class UndoHistoryTest : public vornik::test::EditSessionFixture {
protected:
    void SetUp() override
    {
        EditSessionFixture::SetUp();
        file = loadText("undo.ldr", modelLines);
        main = file->subFiles[0];
        session = openSession(main);
        original = savedLines(*file);
    }
    // A step of the kind holding one record.
    std::unique_ptr<TMutationList> stepWith(int channel, std::unique_ptr<TMutation> record)
    {
        auto step = std::make_unique<TMutationList>(session, channel);
        step->add(std::move(record));
        return step;
    }
    std::unique_ptr<TMutationList> moveStep(int n, double dx)
    {
        TMatrix move;
        move.mulTranslateAB(dx, 0, 0);
        return stepWith(hubChannelChangePlacement,
                        std::make_unique<TPlacementMutation>(pathOf({nthRef(main, n)}), move, true, false));
    }
    std::vector<int> undoEvents() const
    {
        std::vector<int> out;
        for (const auto& entry : recorder.entries) {
            if (entry.channel >= hubChannelChangeSubFileTouched)
                out.push_back(entry.applied ? entry.channel : -entry.channel);
        }
        return out;
    }

    TLDFile* file = nullptr;
    TLDSubFile* main = nullptr;
    TEditManagerSession* session = nullptr;
    std::vector<std::string> original;
};

TEST_F(UndoHistoryTest, EveryEditIsOneStepThatUndoTakesBackAndRedoMakesAgain)
{
    struct Case {
        const char* name;
        int channel;
        std::function<std::unique_ptr<TMutation>()> record;
        std::vector<std::string> changed;
    };
    const std::vector<Case> cases = {
        {"delete", hubChannelChangeLinesRemoved,
         [this] { return std::make_unique<TLineInsDelMutation>(nthRef(main, 1), true); },
         {"0 Model", "0 Name: undo.ldr", "", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 STEP",
          "1 2 40 0 0 1 0 0 0 1 0 0 0 1 3003.dat"}},
        {"insert", hubChannelChangeLinesInserted,
         [this] {
             TLDLine* copy = nthRef(main, 0)->cloneByText(file, main);
             main->insLine(main->lineCount, copy, true);
             return std::make_unique<TLineInsDelMutation>(copy, false);
         },
         {"0 Model", "0 Name: undo.ldr", "", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
          "1 1 20 0 0 1 0 0 0 1 0 0 0 1 3002.dat", "0 STEP", "1 2 40 0 0 1 0 0 0 1 0 0 0 1 3003.dat",
          "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"}},
        {"placement", hubChannelChangePlacement,
         [this] {
             TMatrix move;
             move.mulTranslateAB(0, -8, 0);
             return std::make_unique<TPlacementMutation>(pathOf({nthRef(main, 2)}), move, true, false);
         },
         {"0 Model", "0 Name: undo.ldr", "", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
          "1 1 20 0 0 1 0 0 0 1 0 0 0 1 3002.dat", "0 STEP", "1 2 40 -8 0 1 0 0 0 1 0 0 0 1 3003.dat"}},
        {"colour", hubChannelChangeColour,
         [this] {
             return std::make_unique<TLineColorMutation>(nthRef(main, 0), manager.getColor(14, true));
         },
         {"0 Model", "0 Name: undo.ldr", "", "1 14 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
          "1 1 20 0 0 1 0 0 0 1 0 0 0 1 3002.dat", "0 STEP", "1 2 40 0 0 1 0 0 0 1 0 0 0 1 3003.dat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> before = savedLines(*file);
        recorder.entries.clear();
        auto step = stepWith(c.channel, c.record());
        TMutationList* registered = step.get();
        session->registerStep(std::move(step));
        EXPECT_EQ(savedLines(*file), c.changed);
        ASSERT_TRUE(session->undoStep());
        EXPECT_EQ(savedLines(*file), before);
        ASSERT_TRUE(session->redoStep());
        EXPECT_EQ(savedLines(*file), c.changed);
        EXPECT_EQ(undoEvents(), (std::vector<int>{c.channel, -c.channel, c.channel}));
        EXPECT_EQ(recorder.entries.back().source, registered);
        // Back to where the next case starts.
        ASSERT_TRUE(session->undoStep());
        session->truncateUndoHistory(0);
    }
    EXPECT_EQ(savedLines(*file), original);
}

TEST_F(UndoHistoryTest, ANewStepAfterUndoDropsTheRedoTail)
{
    EXPECT_FALSE(session->undoStep());   // nothing to undo
    EXPECT_FALSE(session->redoStep());
    for (int i = 0; i < 3; i++) session->registerStep(moveStep(i, 10));
    EXPECT_EQ(session->undoHistory.getUndoPos(), 2);
    EXPECT_FALSE(session->redoStep());   // at the last step
    ASSERT_TRUE(session->undoStep());
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(session->undoHistory.getUndoPos(), 0);
    EXPECT_EQ(session->undoHistory.count(), 3);

    session->registerStep(moveStep(2, 5));
    EXPECT_EQ(session->undoHistory.count(), 2);
    EXPECT_EQ(session->undoHistory.getUndoPos(), 1);
    EXPECT_FALSE(session->redoStep());
    EXPECT_EQ(savedLines(*file)[3], "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat");
    EXPECT_EQ(savedLines(*file)[4], "1 1 20 0 0 1 0 0 0 1 0 0 0 1 3002.dat");
    EXPECT_EQ(savedLines(*file)[6], "1 2 45 0 0 1 0 0 0 1 0 0 0 1 3003.dat");
}

TEST_F(UndoHistoryTest, AStaleCentreStepIsPassedOverByTheSameUndo)
{
    session->registerStep(moveStep(0, 10));
    TItemGroup& selection = session->selection;
    selection.selectItem(pathOf({nthRef(main, 1)}), nullptr, false, 0, true);
    session->registerStep(
        stepWith(hubChannelChangeSelCentre, std::make_unique<TSelCentreMutation>(session, TVec3d(1, 2, 3))));
    TVec3d centre;
    ASSERT_TRUE(selection.getCenter(centre));
    EXPECT_TRUE(centre.sameAs(TVec3d(1, 2, 3), 1e-9));

    selection.selectItem(pathOf({nthRef(main, 2)}), nullptr, false, 0, true);   // discards the centre
    ASSERT_TRUE(session->undoStep());
    // Both steps are undone: the centre step changed nothing, the move did.
    EXPECT_EQ(session->undoHistory.getUndoPos(), -1);
    EXPECT_EQ(savedLines(*file)[3], "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat");
    EXPECT_FALSE(session->undoStep());
}

TEST_F(UndoHistoryTest, AContainerStepHoldsNestedStepsThatPostTheirOwnChannels)
{
    auto container = std::make_unique<TMutationList>(session, hubChannelNone);
    container->add(std::make_unique<TNestedMutation>(moveStep(0, 10)));
    container->add(std::make_unique<TNestedMutation>(stepWith(
        hubChannelChangeColour, std::make_unique<TLineColorMutation>(nthRef(main, 0), manager.getColor(14, true)))));
    session->registerStep(std::move(container));
    EXPECT_EQ(savedLines(*file)[3], "1 14 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat");
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(savedLines(*file), original);
    EXPECT_EQ(undoEvents(), (std::vector<int>{hubChannelChangePlacement, hubChannelChangeColour,
                                              -hubChannelChangeColour, -hubChannelChangePlacement}));
}

TEST_F(UndoHistoryTest, RemovingAStepLineFlagsTheStepAndClampsTheShownStep)
{
    EXPECT_EQ(session->getCurStepNr(), 2);
    auto step = stepWith(hubChannelChangeLinesRemoved, std::make_unique<TLineInsDelMutation>(main->getLine(5), true));
    EXPECT_TRUE(step->stepFlag);
    auto plain = moveStep(0, 1);
    EXPECT_FALSE(plain->stepFlag);
    session->registerStep(std::move(step));
    EXPECT_EQ(session->getStepCount(), 1);
    EXPECT_EQ(session->getCurStepNr(), 1);
}

TEST_F(UndoHistoryTest, AReplaceStepReportsTheLineThatLeftAndTheOneThatCame)
{
    TLDLine* old = nthRef(main, 2);
    TLDLine* copy = old->cloneByText(file, main);
    main->insLine(main->lineCount, copy, true);
    copy->setRemoved(true, true, false);
    auto step = stepWith(hubChannelChangeLinesReplaced, std::make_unique<TLineReplaceMutation>(old, copy));
    TMutationList* replace = step.get();
    struct TPairs : TEventListener {
        void onEvent(TEvent* event) override
        {
            auto* stepEvent = static_cast<TMutationListEvent*>(event);
            TLDLine* left = nullptr;
            TLDLine* came = nullptr;
            stepEvent->step->getReplacedPair(*stepEvent, 0, left, came);
            pairs.emplace_back(left, came);
        }
        std::vector<std::pair<TLDLine*, TLDLine*>> pairs;
    } pairs;
    hub.subscribe(&pairs, hubChannelChangeLinesReplaced);
    session->registerStep(std::move(step));
    EXPECT_EQ(old->state, lsRemoved);
    EXPECT_EQ(copy->state, lsActive);
    EXPECT_EQ(replace->mutations[0]->getTouchedLine(), copy);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(old->state, lsActive);
    EXPECT_EQ(copy->state, lsRemoved);
    ASSERT_EQ(pairs.pairs.size(), 2u);
    EXPECT_EQ(pairs.pairs[0], std::make_pair(old, copy));
    EXPECT_EQ(pairs.pairs[1], std::make_pair(copy, old));
}

TEST_F(UndoHistoryTest, ClosingAnotherFileRemovesOnlyWhatConcernsIt)
{
    TLDFile* other = loadText("other.ldr", {"0 Other", "0 Name: other.ldr", "", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    TLDLine* otherLine = nthRef(other->subFiles[0], 0);
    // A step with a record in each file, a step only in the other file, a step only in this one.
    auto mixed = moveStep(0, 10);
    mixed->add(std::make_unique<TLineColorMutation>(otherLine, manager.getColor(14, true)));
    TMutationList* kept = mixed.get();
    session->registerStep(std::move(mixed));
    session->registerStep(
        stepWith(hubChannelChangeColour, std::make_unique<TLineColorMutation>(otherLine, manager.getColor(1, true))));
    session->registerStep(moveStep(1, 10));
    ASSERT_TRUE(session->undoStep());   // the last one is in the redo tail

    announceClosing(other);

    ASSERT_EQ(session->undoHistory.count(), 2);
    EXPECT_EQ(session->undoHistory.getStep(0), kept);
    EXPECT_EQ(kept->mutations.count, 1);
    EXPECT_EQ(session->undoHistory.getUndoPos(), 0);
    ASSERT_TRUE(session->redoStep());
    EXPECT_EQ(savedLines(*file)[4], "1 1 30 0 0 1 0 0 0 1 0 0 0 1 3002.dat");

    // Closing the session's own file leaves its history alone.
    announceClosing(file);
    EXPECT_EQ(session->undoHistory.count(), 2);
}

// A part moved through a mirrored and scaled sub-model reference lands where
// the move puts it in the model, also though its own frame is flipped.
TEST_F(UndoHistoryTest, AMoveThroughAMirroredScaledParentUsesItsTrueInverse)
{
    TLDFile* mirrored = loadText("mirror.mpd", {"0 FILE top.ldr", "0 Top", "0 Name: top.ldr",
                                                "1 16 0 0 0 -2 0 0 0 1 0 0 0 1 sub.ldr", "0 FILE sub.ldr", "0 Sub",
                                                "0 Name: sub.ldr", "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    ASSERT_EQ(mirrored->subFiles.count, 2);
    TLDSubFile* top = mirrored->subFiles[0];
    TLDSubFile* sub = mirrored->subFiles[1];
    TEditManagerSession* topSession = openSession(top);
    const TLinePath path = pathOf({nthRef(top, 0), nthRef(sub, 0)});
    TMatrix before;
    ASSERT_TRUE(path.getPosOri(before, nullptr));
    EXPECT_DOUBLE_EQ(before[12], -20);

    TMatrix move;
    move.mulTranslateAB(5, 0, 0);
    auto step = std::make_unique<TMutationList>(topSession, hubChannelChangePlacement);
    step->add(std::make_unique<TPlacementMutation>(path, move, true, false));
    topSession->registerStep(std::move(step));
    TMatrix after;
    ASSERT_TRUE(path.getPosOri(after, nullptr));
    EXPECT_DOUBLE_EQ(after[12], -15);
    EXPECT_EQ(savedLines(*mirrored)[7], "1 4 7.5 0 0 1 0 0 0 1 0 0 0 1 3001.dat");
    ASSERT_TRUE(topSession->undoStep());
    EXPECT_EQ(savedLines(*mirrored)[7], "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat");
}

TEST_F(UndoHistoryTest, StepKindsWithBehaviourOfTheirOwn)
{
    // The touched step names its session's sub-file and nothing else.
    TSubFileTouchedStep touched(session);
    EXPECT_TRUE(touched.concernsSubfile(main));
    TLDFile* other = loadText("other.ldr", {"0 Other", "0 Name: other.ldr", "", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    EXPECT_FALSE(touched.concernsSubfile(other->subFiles[0]));

    // The session's touched notice is that step, applied.
    hub.subscribe(&recorder, hubChannelChangeSubFileTouched);
    session->postSubfileTouched();
    EXPECT_EQ(recorder.channels(), (std::vector<int>{hubChannelChangeSubFileTouched}));
    EXPECT_EQ(session->undoHistory.count(), 0);

    // A live path point step only asks for a redraw until the drag ends.
    hub.subscribe(&recorder, hubChannelRedrawViews);
    TPathPointStep drag(session);
    drag.live = true;
    drag.notify(true);
    drag.live = false;
    drag.notify(true);
    EXPECT_EQ(recorder.channels(),
              (std::vector<int>{hubChannelChangeSubFileTouched, hubChannelRedrawViews, hubChannelChangePathPoint}));
}

// Records of line properties as the property dialogs make them: the line's
// text changes with the step and comes back with the undo.
TEST_F(UndoHistoryTest, PropertyRecordsWriteTheirLineBackOnUndo)
{
    TLDFile* props = loadText("props.ldr", {"0 Props", "0 Name: props.ldr", "0 Author: Anna Smith [anna]",
                                            "0 !KEYWORDS brick, wall", "0 !HISTORY 2020-01-01 [anna] first",
                                            "0 // a comment", "2 24 0 0 0 10 0 0",
                                            "0 !VORNIK MARKER [posOri=0 0 0 1 0 0 0 1 0 0 0 1] [lengths=30 30 30 30 30 30] "
                                            "[isTemp=false] [name=Gate]"});
    TLDSubFile* sub = props->subFiles[0];
    TEditManagerSession* propsSession = openSession(sub);
    const TVec3f points[] = {TVec3f(1, 2, 3), TVec3f(4, 5, 6)};
    struct Case {
        const char* name;
        int line;
        std::function<std::unique_ptr<TMutation>()> record;
        const char* changed;
    };
    const std::vector<Case> cases = {
        {"comment", 5,
         [&] { return std::make_unique<TCommentMutation>(static_cast<TLDCommentLine*>(sub->getLine(5)),
                                                         TWideString("another text"), false); },
         "0 another text"},
        {"keywords", 3,
         [&] { return std::make_unique<TKeywordsMutation>(static_cast<TLDKeywordsMetaLine*>(sub->getLine(3)),
                                                          TWideString("door, window")); },
         "0 !KEYWORDS door, window"},
        {"geometry", 6,
         [&] { return std::make_unique<TGeoLineMutation>(static_cast<TLDGeoLine*>(sub->getLine(6)), 4, points); },
         "2 4 1 2 3 4 5 6"},
        {"author", 2,
         [&] { return std::make_unique<TAuthorMutation>(static_cast<TLDAuthorMetaLine*>(sub->getLine(2)),
                                                        TWideString("Bob Jones"), TWideString("bob"), false); },
         "0 Author: Bob Jones {bob}"},
        {"history", 4,
         [&] { return std::make_unique<THistoryEntryMutation>(
                   static_cast<TLDHistoryMetaLine*>(sub->getLine(4)),
                   THistoryEntry(TWideString("2021-02-03"), TWideString("bob"), TWideString("second"), false)); },
         "0 !HISTORY 2021-02-03 {bob} second"},
        {"marker", 7,
         [&] { return std::make_unique<TMarkerPropsMutation>(static_cast<TVNKMarkerMetaLine*>(sub->getLine(7)),
                                                             TWideString("Door"), true); },
         "0 !VORNIK MARKER [posOri=0 0 0 1 0 0 0 1 0 0 0 1] [lengths=30 30 30 30 30 30] [isTemp=false] "
         "[name=Door]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = savedLines(*props)[c.line];
        auto step = std::make_unique<TMutationList>(propsSession, hubChannelChangeLineProps);
        step->add(c.record());
        propsSession->registerStep(std::move(step));
        EXPECT_EQ(savedLines(*props)[c.line], c.changed);
        ASSERT_TRUE(propsSession->undoStep());
        EXPECT_EQ(savedLines(*props)[c.line], before);
        ASSERT_TRUE(propsSession->redoStep());
        EXPECT_EQ(savedLines(*props)[c.line], c.changed);
    }
    // A marker made temporary is no longer saved; undo makes it static again.
    auto* marker = static_cast<TVNKMarkerMetaLine*>(sub->getLine(7));
    auto step = std::make_unique<TMutationList>(propsSession, hubChannelNone);
    step->add(std::make_unique<TMarkerPropsMutation>(marker, marker->name, false));
    propsSession->registerStep(std::move(step));
    EXPECT_TRUE(marker->isTemp);
    EXPECT_EQ(savedLines(*props).size(), 7u);
    ASSERT_TRUE(propsSession->undoStep());
    EXPECT_FALSE(marker->isTemp);
    EXPECT_EQ(savedLines(*props).size(), 8u);
}

TEST_F(UndoHistoryTest, AGroupPropertiesStepRenamesAndUndoNamesBack)
{
    TItemGroup* group = groups->newGroup(session, TWideString("Wheels"), 1);
    auto step = std::make_unique<TMutationList>(session, hubChannelChangeGroupProps);
    step->add(std::make_unique<TGroupPropsMutation>(group, TWideString("Axles"), 0b110, false));
    session->registerStep(std::move(step));
    EXPECT_EQ(group->name.toUTF8(), "Axles");
    EXPECT_EQ(group->getGroupDef(0)->name.toUTF8(), "Axles");
    EXPECT_EQ(group->layerBits, 0b110u);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(group->name.toUTF8(), "Wheels");
    EXPECT_EQ(group->layerBits, 1u);
    // Once the group is gone the step changes nothing and is passed over.
    group->dissolveIfAlive();
    ASSERT_TRUE(session->redoStep());
    EXPECT_FALSE(session->undoStep());
}

}  // namespace
