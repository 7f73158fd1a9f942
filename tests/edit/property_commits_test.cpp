// The property dialogs of markers and snap metas commit their values to the
// session as one undoable step: the changed values and the placement of the
// selection, each aspect posting its own channel.
#include <gtest/gtest.h>

#include <algorithm>

#include "edit/path_point_props_mutation.h"
#include "edit/path_point_step.h"
#include "flex/vnk_path_cap_meta_line.h"
#include "flex/vnk_path_point_meta_line.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "flex/vnk_point_meta_line.h"
#include "flex/vnk_spring_section_meta_line.h"
#include "ldraw/lines/vnk_marker_meta_line.h"
#include "ops_fixture.h"
#include "snap/snap_meta_props.h"
#include "snap/vnk_snap_meta_line.h"

namespace {

using vornik::test::OpsFixture;
using Lines = std::vector<std::string>;

// The tests address these lines by zero-based index: index 3 is the part reference and index 4 the
// marker, so another header row would shift both. In posOri the first three numbers are the
// position, here 0 -8 0, and the nine after them the rotation; the matrix read from it keeps the
// position in elements 12 to 14.
const Lines markedModel = {"0 Marked", "0 Name: marked.ldr", "0 Author: Tester",
                           "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                           "0 !VORNIK MARKER [posOri=0 -8 0 1 0 0 0 1 0 0 0 1] [lengths=30 30 30 30 30 30] [name=door]"};

// Index 4 is the SNAP_CLEAR line with the ID axle, index 5 the SNAP_INCL line. Two kinds are
// needed so that a record built for one can be handed to the other.
const Lines snapModel = {"0 Snapped", "0 Name: snapped.ldr", "0 Author: Tester",
                         "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 !VORNIK SNAP_CLEAR [ID=axle]",
                         "0 !VORNIK SNAP_INCL [ref=3002.dat]"};

// A path part: a bezier point and a circle point.
const Lines hoseModel = {"0 Hose", "0 Name: hose.ldr", "0 Author: Tester", "0 !VORNIK CONTENT [type=path]",
                         "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                         "0 !VORNIK PATH_POINT [type=circle] [posOri=40 0 0 1 0 0 0 1 0 0 0 1] [cirDir=zyCCW]",
                         "0 !VORNIK PATH_CAP [group=start] [color=4] [posOri=0 0 0 1 0 0 0 1 0 0 0 1] [part=3001.dat] "
                         "[extraLen=2mm]",
                         "0 !VORNIK PATH_SKIN [donCol=1] [donPart=3001.dat] [donPlace=refsStat] [segsCnt=3]"};

// A spring part: its two points, an anchor and one section.
const Lines springModel = {"0 Spring", "0 Name: spring.ldr", "0 Author: Tester", "0 !VORNIK CONTENT [type=spring]",
                           "0 !VORNIK SPRING_POINT [group=start] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                           "0 !VORNIK SPRING_POINT [group=end] [posOri=0 -80 0 1 0 0 0 1 0 0 0 1]",
                           "0 !VORNIK SPRING_ANCHOR [group=end] [posOri=0 -90 0 1 0 0 0 1 0 0 0 1]",
                           "0 !VORNIK SPRING_SECTION [windingCnt=8] [proportion=1]"};

// The tests share one pattern: open a model, select the line to edit, empty the recorder, commit
// the values, then compare the line, the posted channels and the number of undo steps. Selecting
// comes first because the commits work on the main line of the selection.
class PropertyCommitsTest : public OpsFixture {
protected:
    TLDLine* lineAt(int index) const { return main->getLine(index); }
    // Counts the postings on one channel since recorder.entries was last emptied. The count is
    // cumulative: after two commits without a clear between them it covers both, so a test that
    // wants the effect of one commit empties the entries just before it.
    int stepsPosted(int channel) const
    {
        const std::vector<int> channels = recorder.channels();
        return static_cast<int>(std::count(channels.begin(), channels.end(), channel));
    }
    TVNKPathPointMetaLine* pointAt(int index) const
    {
        // The cast is unchecked, so the index must name a path point line. A null from asMeta
        // stays null through the static_cast, which is why a test can check the result after the
        // cast.
        return static_cast<TVNKPathPointMetaLine*>(lineAt(index)->asMeta(miPathPoint));
    }
    // Builds a value record from the line itself, so the record fits that line's kind, and then
    // overwrites its two names. The line must be a snap meta, as the cast is unchecked. The caller
    // owns the record and moves it into the commit.
    static std::unique_ptr<TSnapMetaProps> propsOf(const TLDLine* line, const char* id, const char* group)
    {
        auto props = static_cast<const TVNKSnapMetaLine*>(line)->createProps(true);
        props->id = TWideString(id, true);
        props->group = TWideString(group, true);
        return props;
    }
};

// The name and the static flag share one undo step with the placement, though only the placement
// has a channel to post. The second commit differs from the first in the flag alone and still
// makes a step, so nothing that changes silently on the channels is lost to undo.
TEST_F(PropertyCommitsTest, AMarkersNameAndKindChangeWithoutAChannelOfTheirOwnAndOneUndoRestoresThem)
{
    TEditManagerSession* session = openModel("marked.ldr", markedModel);
    ASSERT_NE(session, nullptr);
    auto* marker = static_cast<TVNKMarkerMetaLine*>(lineAt(4)->asMeta(miMarker));
    ASSERT_NE(marker, nullptr);
    select(session, {marker});
    TMatrix moved = *marker->getPosOri();
    // Element 12 is the x position. The marker loads at x = 0, so the commit must leave it at 20
    // and the undo must bring back 0.
    moved[12] += 20;

    recorder.entries.clear();
    session->applyMarkerPropsMutation(TWideString("window"), true, moved, nullptr);
    EXPECT_EQ(marker->name.toUTF8(), "window");
    EXPECT_FALSE(marker->isTemp);
    EXPECT_EQ((*marker->getPosOri())[12], 20);
    EXPECT_EQ(stepsPosted(hubChannelChangePlacement), 1) << "only the placement posts";
    EXPECT_EQ(stepsPosted(hubChannelNone), 0);
    EXPECT_EQ(undoSteps(session), 1);

    session->applyMarkerPropsMutation(TWideString("window"), false, moved, nullptr);
    EXPECT_TRUE(marker->isTemp) << "a marker that is no longer static is temporary";
    EXPECT_EQ(undoSteps(session), 2);

    // Steps come off newest first: the first undo takes back the change of the flag, the second
    // the name, the flag and the position of the first commit. Both are needed before the loaded
    // values can be compared.
    ASSERT_TRUE(session->undoStep());
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(marker->name.toUTF8(), "door");
    EXPECT_FALSE(marker->isTemp);
    EXPECT_EQ((*marker->getPosOri())[12], 0);
}

TEST_F(PropertyCommitsTest, MarkerValuesForAnotherKindOfLineAreLoggedAndChangeNothing)
{
    TEditManagerSession* session = openModel("marked.ldr", markedModel);
    ASSERT_NE(session, nullptr);
    const Lines before = saved();
    // The main line is now the part reference at index 3, which has no marker values to take. The
    // commit must notice this by itself, as its arguments do not say which line they are meant
    // for.
    select(session, {lineAt(3)});
    session->applyMarkerPropsMutation(TWideString("window"), true, TMatrix(), nullptr);
    EXPECT_NE(logText().find("Should not happen (TEditManagerSession::applyMarkerPropsMutation)"), std::string::npos);
    EXPECT_EQ(undoSteps(session), 0);
    EXPECT_EQ(saved(), before);
}

TEST_F(PropertyCommitsTest, ASnapMetasEditedNamesAreOneStepOnTheirChannelThatUndoTakesBack)
{
    TEditManagerSession* session = openModel("snapped.ldr", snapModel);
    ASSERT_NE(session, nullptr);
    TLDLine* clear = lineAt(4);
    auto* snap = static_cast<TVNKSnapMetaLine*>(clear);
    const std::string before = textOf(clear);
    select(session, {clear});

    recorder.entries.clear();
    // The ID arrives with blanks around it and must be stored as pin. The group name is filled in
    // on purpose: a SNAP_CLEAR line has nowhere to write it, so it must not turn up in the text.
    session->applySnapMetaPropsMutation(TMatrix(), nullptr, snap, propsOf(clear, "  pin ", "ignored"));
    EXPECT_EQ(textOf(clear), "0 !VORNIK SNAP_CLEAR [ID=pin]") << "trimmed, and SNAP_CLEAR has no group";
    EXPECT_EQ(stepsPosted(hubChannelChangeSnapMeta), 1);
    EXPECT_EQ(undoSteps(session), 1);
    EXPECT_TRUE(file->needsSave);

    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(textOf(clear), before);
    ASSERT_TRUE(session->redoStep());
    EXPECT_EQ(textOf(clear), "0 !VORNIK SNAP_CLEAR [ID=pin]");
}

TEST_F(PropertyCommitsTest, SnapMetaValuesThatCannotBeUsedLeaveNoStep)
{
    TEditManagerSession* session = openModel("snapped.ldr", snapModel);
    ASSERT_NE(session, nullptr);
    auto* clear = static_cast<TVNKSnapMetaLine*>(lineAt(4));
    auto* include = static_cast<TVNKSnapMetaLine*>(lineAt(5));
    const Lines before = saved();

    struct Case {
        const char* what;
        TLDLine* selected;
        TVNKSnapMetaLine* given;
        bool withProps;
        bool viewMode;
    };
    // Each row breaks one condition of the commit: the given line must be the main line of the
    // selection, the record must fit its kind, something must be selected, there must be something
    // to apply, and the session must be in an edit mode. The second row differs from the rest, as
    // it does leave a step.
    const Case cases[] = {
        {"another line is the main one", lineAt(3), clear, true, false},
        {"the record is for another kind", include, include, false, false},
        {"nothing selected", nullptr, clear, true, false},
        {"no record and no placement", clear, clear, false, false},
        {"the session only shows", clear, clear, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one session, so mode and selection are set afresh in each pass. The
        // selection is emptied even when the case selects a line, because the row with nothing
        // selected would otherwise inherit the line of the row before it.
        session->setIntMode(c.viewMode ? imView : imEditNorm, false, false, false);
        session->selection.clearSel(scrCleared);
        if (c.selected) select(session, {c.selected});
        // A SNAP_CLEAR record handed to the SNAP_INCL line does not fit it.
        std::unique_ptr<TSnapMetaProps> props =
            c.withProps ? propsOf(clear, "other", "") : (c.given == include ? propsOf(clear, "x", "") : nullptr);
        const int stepsBefore = undoSteps(session);
        session->applySnapMetaPropsMutation(TMatrix(), nullptr, c.given, std::move(props));
        // Only the row with the unfitting record takes this branch. Its step is undone at once, so
        // that the following rows start from the same undo depth and the same text.
        if (c.given == include) {
            EXPECT_EQ(undoSteps(session), stepsBefore + 1) << "a step, but the line keeps its values";
            ASSERT_TRUE(session->undoStep());
        } else {
            EXPECT_EQ(undoSteps(session), stepsBefore);
        }
        EXPECT_EQ(saved(), before);
    }
}

// Values and placement are judged apart. The first commit passes the values just read with a new z
// position, so the placement posts and the path point channel stays silent; the second passes a
// changed radius and makes the path point channel post once.
TEST_F(PropertyCommitsTest, APathPointsValuesAndPlacementAreOneStepAndUnchangedValuesPostNothing)
{
    TEditManagerSession* session = openModel("hose.ldr", hoseModel);
    ASSERT_NE(session, nullptr);
    TVNKPathPointMetaLine* circle = pointAt(5);
    ASSERT_NE(circle, nullptr);
    select(session, {circle});
    TPathPointProps before;
    circle->getProps(before);
    TMatrix moved = circle->posOri;
    moved[14] = 10;

    recorder.entries.clear();
    session->applyPathPointPropsMutation(before, moved, nullptr);
    EXPECT_EQ(stepsPosted(hubChannelChangePathPoint), 0) << "unchanged values make no step of their own";
    EXPECT_EQ(stepsPosted(hubChannelChangePlacement), 1);

    TPathPointProps wider = before;
    // 5000 lies above the permitted radius, so the line must end up with maxRadius rather than the
    // number handed in. The count of one on the channel covers both commits, as the recorder is
    // not emptied between them.
    wider.cirR = 5000;
    session->applyPathPointPropsMutation(wider, moved, nullptr);
    EXPECT_EQ(circle->props.cirR, TPathPointProps::maxRadius) << "held to its range";
    EXPECT_EQ(stepsPosted(hubChannelChangePathPoint), 1);
    EXPECT_EQ(undoSteps(session), 2);

    ASSERT_TRUE(session->undoStep());
    ASSERT_TRUE(session->undoStep());
    EXPECT_TRUE(circle->props.equals(before));
    EXPECT_EQ(circle->posOri[14], 0);

    // Another kind of main line is logged and changes nothing.
    select(session, {lineAt(3)});
    // Both earlier steps were undone above, so the undo count must still be zero after the refused
    // commit.
    session->applyPathPointPropsMutation(wider, moved, nullptr);
    EXPECT_NE(logText().find("Should not happen (TEditManagerSession::applyPathPointPropsMutation)"), std::string::npos);
    EXPECT_EQ(undoSteps(session), 0);
}

// A drag is one undo record that is rewritten while the handle moves. Every reapply writes
// newProps to the line and asks for a redraw; the property channel is posted once, when the step
// stops being live and notifies.
TEST_F(PropertyCommitsTest, ALiveHandleDragRedrawsUntilItEndsAndIsThenOneStep)
{
    TEditManagerSession* session = openModel("hose.ldr", hoseModel);
    ASSERT_NE(session, nullptr);
    TVNKPathPointMetaLine* bezier = pointAt(4);
    TPathPointProps start;
    bezier->getProps(start);
    TPathPointProps dragged = start;
    dragged.nextCPDist = 30;

    recorder.entries.clear();
    events.entries.clear();
    TPathPointPropsMutation* record = session->addPathPointPropsStep(bezier, dragged, true);
    ASSERT_NE(record, nullptr);
    // The record already holds 30 from its creation. Setting 45 and calling reapply changes the
    // same record instead of adding another, which is why one undo later leads back to the
    // distance before the drag and not to 30.
    record->newProps.nextCPDist = 45;
    record->reapply();
    EXPECT_EQ(bezier->props.nextCPDist, 45);
    EXPECT_EQ(stepsPosted(hubChannelChangePathPoint), 0) << "a live step only asks for redraws";
    const std::vector<int> documentChannels = events.channels();
    // Two redraws: one for adding the live step with 30, one for the reapply with 45.
    EXPECT_EQ(std::count(documentChannels.begin(), documentChannels.end(), hubChannelRedrawViews), 2);

    auto* step = static_cast<TPathPointStep*>(record->owner);
    // The flag has to be cleared before notify, because a step that is still live asks for redraws
    // instead of posting its channel.
    step->live = false;
    step->notify(true);
    EXPECT_EQ(stepsPosted(hubChannelChangePathPoint), 1);
    EXPECT_EQ(undoSteps(session), 1);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(bezier->props.nextCPDist, start.nextCPDist);
}

// Mirroring reverses the sense in which a circle point runs, so zyCCW must become zyCW as its x
// goes from 40 to -40. A bezier point has no such direction and must keep its values. Both the
// direction and the positions come back with one undo.
TEST_F(PropertyCommitsTest, MirroringAPathTurnsOnlyItsCirclePointsAroundInTheSameStep)
{
    TEditManagerSession* session = openModel("hose.ldr", hoseModel);
    ASSERT_NE(session, nullptr);
    TVNKPathPointMetaLine* bezier = pointAt(4);
    TVNKPathPointMetaLine* circle = pointAt(5);
    const TPathPointProps bezierBefore = bezier->props;

    ASSERT_TRUE(session->mirrorSubfile()) << env.messages.size();
    EXPECT_EQ(circle->props.cirDir, pcdZyCW);
    EXPECT_EQ(circle->posOri[12], -40) << "mirrored across the X plane";
    EXPECT_TRUE(bezier->props.equals(bezierBefore));
    EXPECT_EQ(undoSteps(session), 1);

    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(circle->props.cirDir, pcdZyCCW);
    EXPECT_EQ(circle->posOri[12], 40);
}

// The two spring points hold one end each. Giving the second point the start would leave two
// starts, so the first point, which held it, takes the end. The anchor also belongs to the end
// group but is no spring point, so it is left out of the exchange.
TEST_F(PropertyCommitsTest, GivingASpringPointTheOtherEndMovesItsPartnerToTheFreeEndInTheSameStep)
{
    TEditManagerSession* session = openModel("spring.ldr", springModel);
    ASSERT_NE(session, nullptr);
    auto* first = static_cast<TVNKPointMetaLine*>(lineAt(4)->asMeta(miSpringPoint));
    auto* second = static_cast<TVNKPointMetaLine*>(lineAt(5)->asMeta(miSpringPoint));
    auto* anchor = static_cast<TVNKPointMetaLine*>(lineAt(6)->asMeta(miSpringAnchor));
    ASSERT_TRUE(first && second && anchor);
    select(session, {second});

    recorder.entries.clear();
    session->applySpringPointPropsMutation(second->posOri, nullptr, fegStart);
    EXPECT_EQ(second->group, fegStart);
    EXPECT_EQ(first->group, fegEnd) << "the partner takes the free end";
    EXPECT_EQ(anchor->group, fegEnd) << "other kinds stay";
    // Two lines changed their group, yet the channel is posted once, as both belong to one step.
    EXPECT_EQ(stepsPosted(hubChannelChangeSpringPoint), 1);
    EXPECT_EQ(undoSteps(session), 1);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(first->group, fegStart);
    EXPECT_EQ(second->group, fegEnd);

    // A lone anchor changes on its own; the same group makes no group step.
    select(session, {anchor});
    recorder.entries.clear();
    // The anchor is already in the end group, so the first call must not post. The second call
    // names the other end and posts once.
    session->applySpringAnchorPropsMutation(anchor->posOri, nullptr, fegEnd);
    EXPECT_EQ(stepsPosted(hubChannelChangeSpringAnchor), 0);
    session->applySpringAnchorPropsMutation(anchor->posOri, nullptr, fegStart);
    EXPECT_EQ(anchor->group, fegStart);
    EXPECT_EQ(stepsPosted(hubChannelChangeSpringAnchor), 1);

    // A point's values handed to an anchor are logged and change nothing.
    const int steps = undoSteps(session);
    session->applySpringPointPropsMutation(anchor->posOri, nullptr, fegEnd);
    EXPECT_NE(logText().find("Should not happen (TEditManagerSession::applySpringPointPropsMutation)"), std::string::npos);
    EXPECT_EQ(undoSteps(session), steps);
}

TEST_F(PropertyCommitsTest, ASpringSectionsValuesAreAStepEvenWhenUnchanged)
{
    TEditManagerSession* session = openModel("spring.ldr", springModel);
    ASSERT_NE(session, nullptr);
    auto* section = static_cast<TVNKSpringSectionMetaLine*>(lineAt(7)->asMeta(miSpringSection));
    ASSERT_NE(section, nullptr);
    select(session, {section});

    recorder.entries.clear();
    // Unlike path points and caps, a section makes a step even for the values it already has. That
    // is why the undo count reaches two further down.
    session->applySpringSectionPropsMutation(section->props);
    EXPECT_EQ(stepsPosted(hubChannelChangeSpringSection), 1);
    TSpringSectionProps changed;
    // A negative winding count is replaced by the default while the proportion of 3 is kept, so
    // one bad value does not discard the rest of the record. Undoing this step returns to the
    // first commit's values, which were the loaded ones: 8 windings.
    changed.windingCnt = -2;
    changed.proportion = 3;
    session->applySpringSectionPropsMutation(changed);
    EXPECT_EQ(section->props.windingCnt, TSpringSectionProps::defaultWindings) << "fixed as reading fixes it";
    EXPECT_EQ(section->props.proportion, 3);
    EXPECT_EQ(undoSteps(session), 2);
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(section->props.windingCnt, 8);
}

TEST_F(PropertyCommitsTest, ACapsPartColourLengthAndPlacementAreOneStepThatUndoTakesBack)
{
    TEditManagerSession* session = openModel("hose.ldr", hoseModel);
    ASSERT_NE(session, nullptr);
    auto* cap = static_cast<TVNKPathCapMetaLine*>(lineAt(6)->asMeta(miPathCap));
    ASSERT_NE(cap, nullptr);
    ASSERT_NE(cap->getRefSubFile(), nullptr) << "the cap's part resolves";
    select(session, {cap});
    TPathCapProps props;
    cap->getProps(props);
    TMatrix moved = cap->posOri;
    moved[13] = -8;

    // Unchanged values: no step of their own.
    recorder.entries.clear();
    // Part, colour, values and placement are passed exactly as loaded. None of the three channels
    // checked here may post, but the total of two undo steps further down includes this commit.
    session->applyPathCapPropsMutation(TWideString("3001.dat"), cap->posOri, 4, nullptr, props);
    EXPECT_EQ(stepsPosted(hubChannelChangePathCap), 0);
    EXPECT_EQ(stepsPosted(hubChannelChangeColour), 0);
    EXPECT_EQ(stepsPosted(hubChannelChangeRefName), 0);

    // A length in LDraw units is written as the bare number 6, while the loaded 2mm keeps its
    // unit. The two expected texts show both forms, together with the inlineRef entry that the
    // model's line did not carry.
    props.extraLen = TLength(TLength::ldu, 6);
    recorder.entries.clear();
    session->applyPathCapPropsMutation(TWideString("3002.dat"), moved, 14, nullptr, props);
    for (int channel :
         {hubChannelChangeColour, hubChannelChangeRefName, hubChannelChangePathCap, hubChannelChangePlacement})
        EXPECT_EQ(stepsPosted(channel), 1) << channel;
    EXPECT_EQ(textOf(cap), "0 !VORNIK PATH_CAP [group=start] [color=14] [posOri=0 -8 0 1 0 0 0 1 0 0 0 1] "
                           "[part=3002.dat] [extraLen=6] [inlineRef=false]");
    EXPECT_EQ(undoSteps(session), 2);

    // One undo has to take back the colour, the part, the length and the position together, which
    // shows that the four postings came from a single step.
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(textOf(cap), "0 !VORNIK PATH_CAP [group=start] [color=4] [posOri=0 0 0 1 0 0 0 1 0 0 0 1] "
                           "[part=3001.dat] [extraLen=2mm] [inlineRef=false]");
}

TEST_F(PropertyCommitsTest, APathSkinsDonorColourAndValuesAreOneStepAndTheValuesAlwaysCount)
{
    TEditManagerSession* session = openModel("hose.ldr", hoseModel);
    ASSERT_NE(session, nullptr);
    auto* skin = static_cast<TVNKPathSkinMetaLine*>(lineAt(7)->asMeta(miPathSkin));
    ASSERT_NE(skin, nullptr);
    select(session, {skin});

    recorder.entries.clear();
    // Donor part and colour equal the loaded ones and must stay silent, but the values post
    // although they are unchanged. This commit therefore counts as a step, and two undos are
    // needed at the end to reach the loaded skin.
    session->applyPathSkinPropsMutation(TWideString("3001.dat"), 1, skin->props);
    EXPECT_EQ(stepsPosted(hubChannelChangePathSkin), 1) << "unchanged values are a step all the same";
    EXPECT_EQ(stepsPosted(hubChannelChangeColour) + stepsPosted(hubChannelChangeRefName), 0);

    TPathSkinProps changed = skin->props;
    changed.segsCnt = 7;
    changed.donPlace = spDeform;
    recorder.entries.clear();
    session->applyPathSkinPropsMutation(TWideString("3002.dat"), 14, changed);
    for (int channel : {hubChannelChangeColour, hubChannelChangeRefName, hubChannelChangePathSkin})
        EXPECT_EQ(stepsPosted(channel), 1) << channel;
    EXPECT_EQ(skin->colourCode, 14);
    EXPECT_EQ(skin->getRefName().toUTF8(), "3002.dat");
    EXPECT_EQ(skin->props.segsCnt, 7);
    ASSERT_TRUE(session->undoStep());
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(skin->colourCode, 1);
    EXPECT_EQ(skin->getRefName().toUTF8(), "3001.dat");
    EXPECT_EQ(skin->props.segsCnt, 3);
    EXPECT_EQ(skin->props.donPlace, spRefsStat);
}

}  // namespace
