// Sessions on files that the library loads on its workers: a session waits
// while its file loads and enters its mode when the file is ready, the
// sub-files of a loaded MPD get sessions of their own, and closing a file
// leaves no session holding anything that pointed into it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_manager.h"
#include "edit/hot_int_obj.h"
#include "edit/item_group.h"
#include "edit/line_color_mutation.h"
#include "edit/mutation_list.h"
#include "edit/ref_file_name_mutation.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/part_usage_list.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_thread_manager.h"
#include "library/ldraw_color.h"
#include "session_event_recorder.h"
#include "support/scoped_global.h"
#include "support/test_data.h"
#include "support/test_library.h"

namespace {

using vornik::test::TScopedGlobal;
using vornik::test::TSessionEventRecorder;

const char* const brickText =
    "0 Brick\n0 Name: 3001.dat\n0 !LDRAW_ORG Part UPDATE 2004-01\n4 16 -20 0 -10 20 0 -10 20 0 10 -20 0 10\n";
// Three building steps; the last one holds a sub-model from its own file.
const char* const stepsText =
    "0 Steps\n0 Name: steps.ldr\n"
    "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n0 STEP\n"
    "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\n0 STEP\n"
    "1 2 0 -48 0 1 0 0 0 1 0 0 0 1 sub.ldr\n";
const char* const subText = "0 Sub\n0 Name: sub.ldr\n1 14 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n";
const char* const mpdText =
    "0 FILE main.ldr\n0 Main\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 part.ldr\n"
    "0 FILE part.ldr\n0 Part\n1 1 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n";

// A model with a hose made from the brick.
const char* const hoseText =
    "0 FILE main.ldr\n0 Main\n0 Name: main.ldr\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n"
    "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 flex.ldr\n"
    "0 FILE flex.ldr\n0 Hose\n0 Name: flex.ldr\n0 Author: Tester\n0 !VORNIK CONTENT [type=path]\n"
    "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]\n"
    "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -80 0 1 0 0 0 1 0 0 0 1]\n"
    "0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat]\n";

class SessionLoadingTest : public ::testing::Test {
protected:
    SessionLoadingTest()
    {
        library.add("parts/3001.dat", brickText);
        library.install(manager);
        manager.defThreadCount = 2;
        manager.threadManager->start();
    }
    ~SessionLoadingTest() override { manager.threadManager->stop(); }

    // Writes the model beside the others and opens it without waiting.
    TLDSubFile* openModel(const std::string& name, const std::string& text)
    {
        library.add("models/" + name, text);
        return manager.openFilePath(TWideString((library.dir / "models" / name).string(), true), false);
    }
    // Lets the workers finish and takes in what they loaded.
    // Results taken in on the main thread can queue more work (a loaded
    // part's preparation): loading is done once taking them in leaves the
    // workers with nothing to do.
    void finishLoading()
    {
        do {
            manager.threadManager->waitUntilIdle();
            manager.processJobResults();
        } while (manager.threadManager->isBusy());
    }
    // A current session on the sub-file, once the loading it asked for is in.
    TEditManagerSession* currentSessionOn(TLDSubFile* subFile)
    {
        TEditManagerSession* session = edits.newSession(subFile, true);
        edits.setCurSession(session, true);
        finishLoading();
        return session;
    }
    TLDLine* refTo(TLDSubFile* subFile, const char* name)
    {
        for (int i = 0; i < subFile->lineCount; i++) {
            TLDLine* line = subFile->getLine(i);
            if (line->getRefSubFile() && line->getRefSubFile()->name.toUTF8() == name) return line;
        }
        return nullptr;
    }

    TEventHub hub;
    TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    vornik::test::TTestLibrary library;
    TLDLibraryManager manager;
    TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
    TEditManager edits;
    TScopedGlobal<TEditManager> useEdits{editMan, &edits};
    TSessionEventRecorder events;
};

TEST_F(SessionLoadingTest, ASessionWaitsForItsFileAndThenEntersItsMode)
{
    TLDSubFile* main = openModel("steps.ldr", stepsText);
    ASSERT_NE(main, nullptr);
    TEditManagerSession* session = edits.newSession(main, true);
    EXPECT_TRUE(session->waiting);
    EXPECT_EQ(session->interactionMode, imWaiting);
    // A mode asked for while waiting is kept for later.
    EXPECT_FALSE(session->setIntMode(imView, false, true, false));
    EXPECT_EQ(session->pendingIntMode, imView);
    session->setIntMode(imEditNorm, false, true, false);
    EXPECT_TRUE(events.on(hubChannelSessionReady).empty());

    edits.setCurSession(session, true);
    EXPECT_GT(main->state.load(), sfPrepping);
    EXPECT_FALSE(session->waiting);
    EXPECT_EQ(session->interactionMode, imEditNorm);
    ASSERT_EQ(events.on(hubChannelSessionReady).size(), 1U);
    EXPECT_EQ(events.on(hubChannelSessionReady)[0].session, session);

    EXPECT_EQ(session->getStepCount(), 3);
    EXPECT_EQ(session->getCurStepNr(), 3);
    struct Case {
        int requested;
        int old;
        int step;
    } const cases[] = {{0, 3, 1}, {99, 1, 3}, {2, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        events.clear();
        EXPECT_TRUE(session->setCurStepNr(c.requested, true));
        const auto steps = events.on(hubChannelSessionStep);
        ASSERT_EQ(steps.size(), 1U);
        EXPECT_EQ(steps[0].c, c.old);
        EXPECT_EQ(steps[0].d, c.step);
        EXPECT_TRUE(steps[0].flag);
    }
}

TEST_F(SessionLoadingTest, TheCurrentModelIsWholeOnlyOnceItIsReadAndPrepared)
{
    // Nothing open: a frame shows all there is.
    EXPECT_TRUE(edits.isCurrentModelWhole());
    TLDSubFile* main = openModel("steps.ldr", stepsText);
    ASSERT_NE(main, nullptr);
    TEditManagerSession* session = edits.newSession(main, true);
    edits.setCurSession(session, false);
    ASSERT_EQ(edits.curSession, session);
    // What the workers read counts once the main thread has taken it in.
    EXPECT_LE(main->state.load(), sfPrepping);
    EXPECT_FALSE(edits.isCurrentModelWhole());
    edits.setCurSession(session, true);
    finishLoading();
    EXPECT_GT(main->state.load(), sfPrepping);
    EXPECT_TRUE(edits.isCurrentModelWhole());
}

TEST_F(SessionLoadingTest, TheShownModelsPartsArePreparedOnceLoadedWithoutAFrameAskingForThem)
{
    // A plain part, and a hose, whose preparation builds it from the part it
    // uses once that has loaded.
    struct Case {
        const char* model;
        const char* text;
        const char* used;
    } const cases[] = {{"steps.ldr", stepsText, "3001.dat"}, {"hose.mpd", hoseText, "flex.ldr"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        TLDSubFile* main = openModel(c.model, c.text);
        ASSERT_NE(main, nullptr);
        edits.setCurSession(edits.newSession(main, true), false);
        // The workers read the model and its parts; nothing has been drawn.
        manager.threadManager->waitUntilIdle();
        manager.processJobResults();
        TLDSubFile* used = refTo(main, c.used)->getRefSubFile();
        ASSERT_NE(used, nullptr);
        EXPECT_GE(used->state.load(), sfPrepping);
        finishLoading();
        EXPECT_EQ(used->state.load(), sfReady);
        EXPECT_TRUE(edits.isCurrentModelWhole());
    }
}

TEST_F(SessionLoadingTest, TheSubFilesOfALoadedDocumentGetTheirOwnSessions)
{
    TLDSubFile* main = openModel("house.mpd", mpdText);
    ASSERT_NE(main, nullptr);
    TEditManagerSession* session = edits.newSession(main, false);
    EXPECT_TRUE(session->waiting);
    manager.threadManager->waitForFileLoads();
    manager.processJobResults();

    EXPECT_FALSE(session->waiting);
    EXPECT_EQ(session->interactionMode, imEditNorm);
    ASSERT_EQ(edits.sessions.count, 2);
    TEditManagerSession* second = edits.sessions[1];
    EXPECT_EQ(second->subFile, main->file->subFiles[1]);
    EXPECT_EQ(edits.curSession, session);
    EXPECT_FALSE(second->waiting);
    EXPECT_EQ(events.on(hubChannelSessionCreated).size(), 2U);

    EXPECT_FALSE(edits.gotoMainSubfile());   // already the main sub-file
    edits.setCurSession(second, false);
    EXPECT_TRUE(edits.gotoMainSubfile());
    EXPECT_EQ(edits.curSession, session);
    EXPECT_TRUE(edits.switchToPrevSession());
    EXPECT_EQ(edits.curSession, second);
}

TEST_F(SessionLoadingTest, ReadySessionsBuildGroupsThatTakeInTheirSubModelsGroups)
{
    // "Top" of the main model holds a part and the sub-model's group "Wheel",
    // whose definition stands in the sub-model behind the main model.
    const char* const groupedText =
        "0 FILE main.ldr\n0 Main\n0 Name: main.ldr\n"
        "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=A] [name=Top]\n"
        "0 !VORNIK GROUP_NXT [ids=0] [nrs=1]\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n"
        "1 16 0 -24 0 1 0 0 0 1 0 0 0 1 wheel.ldr\n"
        "0 FILE wheel.ldr\n0 Wheel\n0 Name: wheel.ldr\n"
        "0 !VORNIK GROUP_DEF [topLevel=false] [LID=0] [GID=A]\n"
        "0 !VORNIK GROUP_NXT [ids=0] [nrs=-2]\n"
        "0 !VORNIK GROUP_DEF [topLevel=true] [LID=1] [GID=B] [name=Wheel]\n"
        "0 !VORNIK GROUP_NXT [ids=1] [nrs=-1]\n1 1 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n";
    TGroupManager groupManager;
    TScopedGlobal<TGroupManager> useGroups{groupMan, &groupManager};
    TLDSubFile* main = openModel("grouped.mpd", groupedText);
    ASSERT_NE(main, nullptr);
    TEditManagerSession* session = edits.newSession(main, false);
    manager.threadManager->waitForFileLoads();
    manager.processJobResults();
    ASSERT_EQ(edits.sessions.count, 2);
    ASSERT_FALSE(session->waiting);

    TItemGroup* top = groupManager.findGroupByName(session, gkModel, TWideString("Top"), false);
    TItemGroup* wheel = groupManager.findGroupByName(edits.sessions[1], gkModel, TWideString("Wheel"), false);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(top->itemCount(), 2);
    EXPECT_EQ(top->getItem(0)->getLine(), refTo(main, "3001.dat"));
    EXPECT_EQ(top->getItem(1)->nested, wheel);
    EXPECT_EQ(top->getMainItem(), top->getItem(1));
    ASSERT_EQ(wheel->itemCount(), 1);
}

TEST_F(SessionLoadingTest, GroupsReachingIntoAClosedFileAreBuiltAgainOnceItIsGone)
{
    // "Both" holds a part of the model and, through the reference, a part of
    // the sub-model in its own file.
    const char* const modelText =
        "0 Both\n0 Name: both.ldr\n0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=C] [name=Both]\n"
        "0 !VORNIK GROUP_NXT [ids=0] [nrs=-1]\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n"
        "1 2 0 -48 0 1 0 0 0 1 0 0 0 1 inner.ldr\n";
    const char* const innerText =
        "0 Inner\n0 Name: inner.ldr\n0 !VORNIK GROUP_DEF [topLevel=false] [LID=0] [GID=C]\n"
        "0 !VORNIK GROUP_NXT [ids=0] [nrs=2]\n1 14 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n";
    TGroupManager groupManager;
    TScopedGlobal<TGroupManager> useGroups{groupMan, &groupManager};
    // The sub-model is loaded first: a group is built once, when its session is ready.
    ASSERT_NE(openModel("inner.ldr", innerText), nullptr);
    finishLoading();
    TLDSubFile* main = openModel("both.ldr", modelText);
    TEditManagerSession* session = currentSessionOn(main);
    auto both = [&] { return groupManager.findGroupByName(session, gkModel, TWideString("Both"), false); };
    ASSERT_NE(both(), nullptr);
    ASSERT_EQ(both()->itemCount(), 2);
    TLDSubFile* inner = refTo(main, "inner.ldr")->getRefSubFile();

    TGrowArray<TLDFile*> closing;
    closing.add(inner->file);
    ASSERT_TRUE(manager.closeFiles(closing));
    EXPECT_EQ(both(), nullptr);   // dissolved, the documents left as they are
    hub.processQueue();
    // Ready again once the file is gone, the session built the group anew.
    EXPECT_FALSE(session->waiting);
    ASSERT_NE(both(), nullptr);
    ASSERT_GE(both()->itemCount(), 1);
    EXPECT_EQ(both()->getMainLine(), refTo(main, "3001.dat"));
    EXPECT_TRUE(session->checkCanEdit());
}

TEST_F(SessionLoadingTest, ClosingAReferencedFileDropsWhatPointsIntoIt)
{
    // In the library before the model asks for it: workers may resolve the
    // reference as soon as the model is open.
    library.add("models/sub.ldr", subText);
    TLDSubFile* main = openModel("steps.ldr", stepsText);
    TEditManagerSession* session = currentSessionOn(main);
    TLDLine* subRef = refTo(main, "sub.ldr");
    ASSERT_NE(subRef, nullptr);
    TLDSubFile* sub = subRef->getRefSubFile();
    ASSERT_GT(sub->state.load(), sfLoading);
    TLDLine* inner = sub->getLine(sub->lineCount - 1);
    ASSERT_NE(inner, nullptr);

    // A part of the sub-model is selected, hot, grabbed and excluded from
    // nesting; the insertion point lies in it.
    TLinePath path;
    path.add(subRef);
    path.add(inner);
    session->selection.selectItem(path, nullptr, false, 0, true);
    TLinePath ownPath;
    ownPath.add(refTo(main, "3001.dat"));
    session->selection.selectItem(ownPath, nullptr, true, 0, false);
    session->hiddenItems.selectItem(path, nullptr, false, 0, true);
    THotIntObj* hot = session->setHotIntObj(inner, 2, 0, nullptr, new TLinePath(path));
    ASSERT_NE(hot, nullptr);
    session->setActiveIntObj(hot);
    session->hiddenLines = {inner, ownPath[0]};
    TInsertPos position;
    position.setFromPath(new TLinePath(path), 1);
    session->setFloatInsertPos(&position);
    // Twice, so that the saved target points into the sub-model too.
    session->setTempInsertTarget(path, nullptr);
    session->setTempInsertTarget(path, nullptr);
    EXPECT_EQ(session->insertSubFile, sub);
    EXPECT_EQ(session->savedInsertSubFile, sub);

    TGrowArray<TLDFile*> closing;
    closing.add(sub->file);
    ASSERT_TRUE(manager.closeFiles(closing));

    EXPECT_EQ(session->selection.itemCount(), 1);
    EXPECT_EQ(session->selection.getItem(0)->path.count, 1);
    EXPECT_EQ(session->hiddenItems.itemCount(), 0);
    EXPECT_EQ(session->hotIntObj, nullptr);
    EXPECT_EQ(session->activeIntObj, nullptr);
    EXPECT_EQ(session->releasedIntObjs.count, 0);
    EXPECT_EQ(session->hiddenLines, std::vector<TLDLine*>({ownPath[0]}));
    EXPECT_EQ(session->insertPos, nullptr);
    EXPECT_NE(session->insertSubFile, sub);
    EXPECT_EQ(session->savedInsertSubFile, nullptr);
    EXPECT_EQ(session->savedNestingPath, nullptr);
    EXPECT_EQ(session->nestingPath.count, 0);
    EXPECT_EQ(edits.curSession, session);
    // What is left still works on the model.
    session->updateHintText();
    EXPECT_TRUE(session->setCurStepNr(1, true));
}

TEST_F(SessionLoadingTest, PartListsFollowTheCurrentStepOnlyWhenTold)
{
    // In the library before the model asks for it, as above.
    library.add("models/sub.ldr", subText);
    TLDSubFile* main = openModel("steps.ldr", stepsText);
    TEditManagerSession* session = currentSessionOn(main);
    const auto names = [](const TGrowArray<TLDSubFile*>& list) {
        std::vector<std::string> out;
        for (TLDSubFile* subFile : list) out.push_back(subFile->name.toUTF8());
        return out;
    };
    using TNames = std::vector<std::string>;
    // As the first drawing does, the reference tree is checked first.
    main->checkDependencies();
    constexpr int sessionSlot = 6;
    constexpr int stepSlot = 8;
    constexpr int usageSlot = 11;

    EXPECT_EQ(names(edits.getCurSessionParts(sessionSlot, false, false)), TNames({"3001.dat", "sub.ldr"}));
    EXPECT_EQ(names(edits.getCurStepParts(stepSlot, false, false)), TNames({"sub.ldr"}));   // the last step
    // Without a notification the kept list is answered.
    session->curStep = 1;
    EXPECT_EQ(names(edits.getCurStepParts(stepSlot, false, false)), TNames({"sub.ldr"}));
    const int stamp = edits.partListStamp;
    session->setCurStepNr(2, true);
    EXPECT_GT(edits.partListStamp, stamp);
    EXPECT_EQ(names(edits.getCurStepParts(stepSlot, false, false)), TNames({"3001.dat"}));
    // The session's list did not go stale with the step.
    EXPECT_EQ(names(edits.getCurSessionParts(sessionSlot, true, false)), TNames({"3001.dat", "sub.ldr"}));

    const TPartUsageList& usage = edits.updateCurSessionPartList(usageSlot, true, false, false);
    int bricks = 0;
    for (int i = 0; i < usage.count(); i++) {
        if (usage[i].subFile->name.toUTF8() == "3001.dat") bricks += usage[i].count;
    }
    EXPECT_EQ(bricks, 3);
    // A slot of the other kind answers an empty list.
    EXPECT_EQ(edits.getCurStepParts(usageSlot, false, false).count, 0);
}

TEST_F(SessionLoadingTest, ThePartUsageCountsEachPartPerColourAndFollowsTheUndoSteps)
{
    library.add("models/sub.ldr", subText);
    TLDSubFile* main = openModel("steps.ldr", stepsText);
    TEditManagerSession* session = currentSessionOn(main);
    main->checkDependencies();
    // The slots of the three trees, each asked with its own switches.
    struct Tree {
        int slot;
        bool recursive;
        bool keepFullTree;
    };
    const Tree top{11, false, true};
    const Tree bom{13, true, false};
    using TUses = std::map<std::string, int>;
    const auto uses = [&](const Tree& tree) {
        TUses out;
        const TPartUsageList& usage = edits.updateCurSessionPartList(tree.slot, tree.recursive, tree.keepFullTree, false);
        for (int i = 0; i < usage.count(); i++) {
            const std::string colour = usage[i].colour ? std::to_string(usage[i].colour->code) : "none";
            out[usage[i].subFile->name.toUTF8() + " " + colour] += usage[i].count;
        }
        return out;
    };
    EXPECT_EQ(uses(top), TUses({{"3001.dat 4", 1}, {"3001.dat 1", 1}, {"sub.ldr 2", 1}}));
    // The bill of materials goes into the sub-model.
    EXPECT_EQ(uses(bom), TUses({{"3001.dat 4", 1}, {"3001.dat 1", 1}, {"sub.ldr 2", 1}, {"3001.dat 14", 1}}));

    TLDLine* blue = nullptr;
    for (int i = 0; i < main->lineCount && !blue; i++) {
        TLDLine* line = main->getLine(i);
        if (line->isRef() && line->getColour() && line->getColour()->code == 1) blue = line;
    }
    ASSERT_NE(blue, nullptr);
    auto recolour = std::make_unique<TMutationList>(session, hubChannelChangeColour);
    recolour->add(std::make_unique<TLineColorMutation>(blue, manager.getColor(4, true)));
    EXPECT_TRUE(recolour->changesPartUsage());
    session->registerStep(std::move(recolour));
    EXPECT_EQ(uses(bom), TUses({{"3001.dat 4", 2}, {"sub.ldr 2", 1}, {"3001.dat 14", 1}}));

    // A line that uses the sub-model in the brick's place.
    auto rename = std::make_unique<TMutationList>(session, hubChannelChangeRefName);
    rename->add(std::make_unique<TRefFileNameMutation>(blue, refTo(main, "sub.ldr")->getRefSubFile()));
    EXPECT_TRUE(rename->changesPartUsage());
    session->registerStep(std::move(rename));
    EXPECT_EQ(uses(bom), TUses({{"3001.dat 4", 1}, {"sub.ldr 4", 1}, {"sub.ldr 2", 1}, {"3001.dat 14", 2}}));

    ASSERT_TRUE(session->undoStep());
    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(uses(bom), TUses({{"3001.dat 4", 1}, {"3001.dat 1", 1}, {"sub.ldr 2", 1}, {"3001.dat 14", 1}}));
}

TEST(SessionWaiting, WaitingEndsWhenNothingLoadsTheFile)
{
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    TLDLibraryManager manager;
    TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
    // A file that was never handed to the library: nobody will load it.
    TLDFile file(TWideString("/nowhere/lost.ldr"), TWideString(), lkNormal, skModel, false);
    {
        TEditManager edits;
        TScopedGlobal<TEditManager> useEdits{editMan, &edits};
        TEditManagerSession* session = edits.newSession(file.subFiles[0], true);
        edits.setCurSession(session, true);
        EXPECT_EQ(edits.curSession, session);
        EXPECT_TRUE(session->waiting);
        EXPECT_EQ(session->interactionMode, imWaiting);
    }
    EXPECT_EQ(file.subFiles[0]->session, nullptr);
}

TEST(SessionWaiting, ASubFileThatGoesFirstLeavesItsSessionNoPointer)
{
    auto file = std::make_unique<TLDFile>(TWideString(), TWideString(), lkNormal, skModel, true);
    TEditManagerSession session(file->subFiles[0]);
    file->subFiles[0]->session = &session;
    file.reset();
    EXPECT_EQ(session.subFile, nullptr);
    EXPECT_EQ(session.getStepCount(), 0);
    EXPECT_FALSE(session.setCurStepNr(1, true));
}

// The step lines of each sub-file of a real model, counted from its text: the
// "0 STEP" and "0 ROTSTEP" lines of each "0 FILE" block, by block name.
std::map<std::string, int> stepLinesPerBlock(const std::filesystem::path& path)
{
    std::map<std::string, int> counts;
    std::ifstream in(path, std::ios::binary);
    std::string block;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("0 FILE ", 0) == 0) {
            block = line.substr(7);
            counts[block] = 0;
        } else if (line == "0 STEP" || line.rfind("0 ROTSTEP", 0) == 0) {
            counts[block]++;
        }
    }
    return counts;
}

TEST(SessionRealModel, EverySubModelGetsASessionWithItsSteps)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    TLDLibraryManager manager;
    TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
    auto entry = std::make_unique<TLDSearchPath>();
    entry->parseLine(TWideString("off -> " + (dataDir / "ldraw" / "complete.zip").string(), true));
    manager.searchPaths.add(std::move(entry));
    manager.initLocations(nullptr);
    manager.defThreadCount = 4;
    manager.threadManager->start();
    TEditManager edits;
    TScopedGlobal<TEditManager> useEdits{editMan, &edits};
    TSessionEventRecorder events;

    const std::filesystem::path model = dataDir / "models" / "889-1-RadarTruck.mpd";
    const std::map<std::string, int> steps = stepLinesPerBlock(model);
    TLDSubFile* main = manager.openFilePath(TWideString(model.string(), true), false);
    ASSERT_NE(main, nullptr);
    TEditManagerSession* session = edits.newSession(main, true);
    EXPECT_EQ(session->interactionMode, imWaiting);
    edits.setCurSession(session, true);
    EXPECT_EQ(session->interactionMode, imEditNorm);

    // The main session and one for every other sub-model, none of them made current.
    ASSERT_EQ(edits.sessions.count, static_cast<int>(steps.size()));
    EXPECT_EQ(events.on(hubChannelSessionCreated).size(), steps.size());
    EXPECT_EQ(edits.curSession, session);
    for (TEditManagerSession* each : edits.sessions) {
        const std::string name = each->subFile->name.toUTF8();
        SCOPED_TRACE(name);
        ASSERT_EQ(steps.count(name), 1U);
        EXPECT_FALSE(each->waiting);
        EXPECT_EQ(each->getStepCount(), steps.at(name) + 1);
    }
    manager.threadManager->stop();
}

}  // namespace
