// The automatic end groups of generated content: a sub-file's content handler
// names the lines of each end, the sub-file makes, refills or dissolves the
// end groups of its session from them, nested editing reaches the sub-models
// in use, and a session makes them once when its sub-file has loaded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/item_group.h"
#include "edit/sub_file_group_metas.h"
#include "edit_session_fixture.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/lines/ld_line_factory.h"
#include "support/scoped_global.h"

namespace {

// A handler that keeps the end groups from the base it is given, each end
// made of the lines the test puts there.
class TEndLinesHandler : public TContentHandler {
public:
    TEndLinesHandler(TLDSubFile* subFile, int base) : TContentHandler(subFile), base(base) {}
    int getEndGroupBase() const override { return base; }
    void collectEndGroupLines(int end, TGrowArray<TLDLine*>& out) const override
    {
        for (TLDLine* line : ends[end]) out.add(line);
    }
    int base;
    std::vector<TLDLine*> ends[endGroupsPerHandler];
};

class AutoGroupsTest : public vornik::test::EditSessionFixture {
protected:
    // A model that uses its sub-model; both have sessions.
    void SetUp() override
    {
        EditSessionFixture::SetUp();
        file = loadText("hose.mpd", {"0 FILE main.ldr", "0 Main", "0 Name: main.ldr",
                                     "1 16 0 0 0 1 0 0 0 1 0 0 0 1 sub.ldr", "0 FILE sub.ldr", "0 Sub",
                                     "0 Name: sub.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                     "1 4 20 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                     "1 4 40 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                     "1 4 60 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
        ASSERT_EQ(file->subFiles.count, 2);
        main = file->subFiles[0];
        sub = file->subFiles[1];
        mainSession = openSession(main);
        subSession = openSession(sub);
    }
    // Gives the sub-model a handler with the base; its ends start empty.
    TEndLinesHandler* attachHandler(int base)
    {
        auto made = std::make_unique<TEndLinesHandler>(sub, base);
        TEndLinesHandler* handler = made.get();
        sub->contentHandler = std::move(made);
        return handler;
    }
    // The members of the session's end group with the number; empty when
    // there is none.
    std::vector<TLDLine*> endGroup(int number) const
    {
        std::vector<TLDLine*> members;
        const int at = groups->findFlexEndGroup(subSession, number);
        if (at < 0) return members;
        const TItemGroup* group = groups->groups[at];
        for (int i = 0; i < group->itemCount(); i++) members.push_back(group->getItem(i)->getLine());
        return members;
    }
    TLDLine* ref(int n) const { return nthRef(sub, n); }

    TLDFile* file = nullptr;
    TLDSubFile* main = nullptr;
    TLDSubFile* sub = nullptr;
    TEditManagerSession* mainSession = nullptr;
    TEditManagerSession* subSession = nullptr;
};

using TLines = std::vector<TLDLine*>;

TEST_F(AutoGroupsTest, EachEndKeepsAGroupOfItsLinesUntilTheGroupsAreCleared)
{
    TEndLinesHandler* handler = attachHandler(egPath);
    struct Step {
        const char* what;
        bool update;
        std::vector<int> start;   // the lines of each end, by reference number
        std::vector<int> end;
        bool changed;
        std::vector<int> startGroup;   // the groups after the step
        std::vector<int> endGroup;
    };
    const Step steps[] = {
        {"one line per end makes no group", true, {0}, {3}, false, {}, {}},
        {"two lines make the start group", true, {0, 1}, {3}, true, {0, 1}, {}},
        {"the same lines change nothing", true, {0, 1}, {3}, false, {0, 1}, {}},
        {"both ends grouped, the start reordered", true, {1, 0}, {2, 3}, true, {1, 0}, {2, 3}},
        {"an end down to one line loses its group", true, {1, 0}, {3}, true, {1, 0}, {}},
        {"clearing dissolves what is left", false, {1, 0}, {3}, true, {}, {}},
        {"clearing again finds nothing", false, {1, 0}, {3}, false, {}, {}},
    };
    auto lines = [&](const std::vector<int>& numbers) {
        TLines out;
        for (int n : numbers) out.push_back(ref(n));
        return out;
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        handler->ends[0] = lines(step.start);
        handler->ends[1] = lines(step.end);
        EXPECT_EQ(updateAutoGroups(sub, step.update), step.changed);
        EXPECT_EQ(endGroup(fePathStart), lines(step.startGroup));
        EXPECT_EQ(endGroup(fePathEnd), lines(step.endGroup));
        // Retired groups go at the idle tick.
        TEvent idle(hubChannelIdleTick);
        hub.post(&idle);
    }
}

TEST_F(AutoGroupsTest, OnlyASessionsHandlerThatKeepsEndGroupsMakesThem)
{
    // Without a handler, and with a plain handler, there is nothing to keep.
    EXPECT_FALSE(updateAutoGroups(sub, true));
    sub->contentHandler = std::make_unique<TContentHandler>(sub);
    EXPECT_FALSE(updateAutoGroups(sub, true));

    // A spring's ends are groups 2 and 3, named after them.
    TEndLinesHandler* handler = attachHandler(egSpring);
    handler->ends[0] = {ref(0), ref(1)};
    handler->ends[1] = {ref(2), ref(3)};
    EXPECT_TRUE(updateAutoGroups(sub, true));
    EXPECT_EQ(endGroup(feSpringStart), (TLines{ref(0), ref(1)}));
    EXPECT_EQ(endGroup(feSpringEnd), (TLines{ref(2), ref(3)}));
    EXPECT_TRUE(endGroup(fePathStart).empty());
    EXPECT_EQ(groups->groups[groups->findFlexEndGroup(subSession, feSpringEnd)]->name.toUTF8(), "Spring end");

    // A sub-file without a session has no groups to keep.
    EXPECT_TRUE(updateAutoGroups(sub, false));
    sub->session = nullptr;
    EXPECT_FALSE(updateAutoGroups(sub, true));
    sub->session = subSession;
}

TEST_F(AutoGroupsTest, NestedEditingReachesTheSubModelsInUse)
{
    TEndLinesHandler* handler = attachHandler(egPath);
    handler->ends[0] = {ref(0), ref(1)};
    struct Case {
        int mode;
        bool reachesSub;
    };
    for (const Case c : {Case{imEditNorm, false}, Case{imEditNest, true}}) {
        SCOPED_TRACE(c.mode);
        mainSession->interactionMode = c.mode;
        EXPECT_EQ(mainSession->updateAutoGroups(true), c.reachesSub);
        EXPECT_EQ(endGroup(fePathStart).size(), c.reachesSub ? 2U : 0U);
        EXPECT_EQ(mainSession->updateAutoGroups(false), c.reachesSub);
        EXPECT_TRUE(endGroup(fePathStart).empty());
    }
    // The sub-model's own session reaches its groups in any editing mode.
    EXPECT_TRUE(subSession->updateAutoGroups(true));
}

TEST_F(AutoGroupsTest, ASessionMakesItsGroupsOnceWhenItsSubFileHasLoaded)
{
    TEndLinesHandler* handler = attachHandler(egPath);
    handler->ends[0] = {ref(0), ref(1)};
    const int loadedState = sub->state;
    sub->state = sfLoading;
    subSession->firstRegen();
    EXPECT_FALSE(subSession->autoGroupsMade);
    EXPECT_TRUE(endGroup(fePathStart).empty());

    sub->state = loadedState;
    subSession->firstRegen();
    EXPECT_TRUE(subSession->autoGroupsMade);
    EXPECT_EQ(endGroup(fePathStart), (TLines{ref(0), ref(1)}));

    // Later changes wait for the commands.
    handler->ends[0] = {ref(2), ref(3)};
    subSession->firstRegen();
    EXPECT_EQ(endGroup(fePathStart), (TLines{ref(0), ref(1)}));
}

// A flexible part's end group selected alone makes the end's point the work
// part, marked as taken from an end; the insert command then turns the work
// placement to the end's orientation, so the new point continues the end.
TEST_F(AutoGroupsTest, AnEndGroupSelectedAloneIsInsertedInTheEndsOrientation)
{
    TEditManager edits;
    vornik::test::TScopedGlobal<TEditManager> useEdits{editMan, &edits};
    TEndLinesHandler* handler = attachHandler(egPath);
    TWideString rest;
    TLDLine* point = createLineFromText(file, sub, TWideString("0 !VORNIK PATH_POINT [type=bezier]"), rest);
    point->parseText(rest, false, nullptr);
    ASSERT_GE(sub->insLine(sub->lineCount, point, false), 0);
    // A quarter turn about Y, away from the origin.
    TMatrix turned;
    turned.m[0] = 0.0;
    turned.m[2] = -1.0;
    turned.m[8] = 1.0;
    turned.m[10] = 0.0;
    turned.m[12] = 80.0;
    ASSERT_NE(point->getPosOri(), nullptr);
    point->setPosOri(turned);
    handler->ends[1] = {ref(3), point};
    ASSERT_TRUE(updateAutoGroups(sub, true));
    const int at = groups->findFlexEndGroup(subSession, fePathEnd);
    ASSERT_GE(at, 0);

    ASSERT_TRUE(subSession->selection.selectItem(TLinePath(), groups->groups[at], false, scrReplaced, true));
    EXPECT_EQ(edits.workPart.line, point);
    EXPECT_TRUE(edits.workPart.option);
    EXPECT_FALSE(subSession->selNewerThanWorkColor);

    // Whatever the work placement became since, the insert takes the end's turn.
    subSession->resetWorkPlacement();
    ASSERT_TRUE(subSession->startInsert(false));
    const TMatrix ori = subSession->getWorkPosOri();
    for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10}) EXPECT_NEAR(ori.m[i], turned.m[i], 1e-12) << i;

    // A line selected alone is no end: it gives no turn to insert in.
    subSession->setPickMode(pmNone);
    subSession->resetWorkPlacement();
    ASSERT_TRUE(subSession->selection.selectLine(ref(0), false, scrReplaced));
    EXPECT_FALSE(edits.workPart.option);
    ASSERT_TRUE(subSession->startInsert(false));
    EXPECT_NEAR(subSession->getWorkPosOri().m[0], 1.0, 1e-12);
}

}  // namespace
