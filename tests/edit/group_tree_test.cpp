// Model groups read from and written to the group metas of a document: the
// groups of a model and of the sub-models it uses, a sub-model used twice
// (no circular reference), a real circular reference, a chain of sub-models
// a hundred thousand levels deep, and a group made in the editor that comes
// back after saving and reading the file again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/item_group.h"
#include "edit/vnk_group_def_meta_line.h"
#include "edit_session_fixture.h"

namespace {

using vornik::test::savedLines;

constexpr const char* circularMessage = "Circular reference detected while processing";

class GroupTreeTest : public vornik::test::EditSessionFixture {
protected:
    // A model whose group "Top" holds its first use of the sub-model (main
    // item) and a part; the sub-model, used twice, defines "Wheel".
    void loadModel()
    {
        file = loadText("tree.mpd",
                        {"0 FILE main.ldr", "0 Main", "0 Name: main.ldr",
                         "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=A] [name=Top]",
                         "0 !VORNIK GROUP_NXT [ids=0] [nrs=-1]", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 sub.ldr",
                         "1 16 50 0 0 1 0 0 0 1 0 0 0 1 sub.ldr", "0 !VORNIK GROUP_NXT [ids=0] [nrs=2]",
                         "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 FILE sub.ldr", "0 Sub", "0 Name: sub.ldr",
                         "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=B] [name=Wheel] [center=0 -8 0]",
                         "0 !VORNIK GROUP_NXT [ids=0] [nrs=1]", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3002.dat",
                         "0 !VORNIK GROUP_NXT [ids=0] [nrs=-2]", "1 1 10 0 0 1 0 0 0 1 0 0 0 1 3003.dat"});
        ASSERT_EQ(file->subFiles.count, 2);
        main = file->subFiles[0];
        sub = file->subFiles[1];
        mainSession = openSession(main);
        subSession = openSession(sub);
    }
    bool logged(const char* text) const { return logText().find(text) != std::string::npos; }

    TLDFile* file = nullptr;
    TLDSubFile* main = nullptr;
    TLDSubFile* sub = nullptr;
    TEditManagerSession* mainSession = nullptr;
    TEditManagerSession* subSession = nullptr;
};

TEST_F(GroupTreeTest, ASubModelUsedTwiceIsWalkedOnceAndIsNoCircularReference)
{
    loadModel();
    groups->buildSessionGroups(mainSession, nullptr);
    EXPECT_FALSE(logged(circularMessage));

    TItemGroup* top = groups->findGroupByName(mainSession, gkModel, TWideString("Top"), false);
    TItemGroup* wheel = groups->findGroupByName(subSession, gkModel, TWideString("wheel"), true);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(groups->groups.count, 2);   // each definition once
    ASSERT_EQ(top->itemCount(), 2);
    EXPECT_EQ(top->getMainLine(), nthRef(main, 0));
    EXPECT_EQ(top->getItem(1)->getLine(), nthRef(main, 2));
    ASSERT_EQ(wheel->itemCount(), 2);
    EXPECT_EQ(wheel->getMainLine(), nthRef(sub, 1));
    EXPECT_TRUE(wheel->hasCustomCenter);
    TVec3d centre;
    ASSERT_TRUE(wheel->getCenter(centre));   // in the frame of its main item
    EXPECT_TRUE(centre.sameAs(TVec3d(10, -8, 0), 1e-9));
}

TEST_F(GroupTreeTest, ARealCircularReferenceIsReportedAndTheWalkGoesOn)
{
    loadModel();
    TLDLine* back = nthRef(sub, 0);
    TLDSubFile* before = back->getRefSubFile();
    back->setRefSubFile(main);   // the sub-model now uses the model
    groups->buildSessionGroups(mainSession, nullptr);
    back->setRefSubFile(before);
    EXPECT_TRUE(logged("Circular reference detected while processing \"main.ldr\"."));
    EXPECT_NE(groups->findGroupByName(mainSession, gkModel, TWideString("Top"), false), nullptr);
    EXPECT_NE(groups->findGroupByName(subSession, gkModel, TWideString("Wheel"), false), nullptr);
}

// The walk keeps its own stack and sets: a chain of sub-models a hundred
// thousand levels deep, each using the next, overflowed the thread's stack
// and searched the path for every level.
TEST_F(GroupTreeTest, TheGroupsOfAChainAHundredThousandLevelsDeepAreBuilt)
{
    constexpr int depth = 100000;
    std::vector<std::string> lines;
    for (int i = 0; i < depth; i++) {
        const std::string name = "level" + std::to_string(i) + ".ldr";
        lines.insert(lines.end(), {"0 FILE " + name, "0 Level", "0 Name: " + name});
        // The top and the deepest level each group their one line.
        if (i == 0) lines.push_back("0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=T] [name=Top]");
        if (i + 1 == depth) lines.push_back("0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=D] [name=Deepest]");
        if (i == 0 || i + 1 == depth) lines.push_back("0 !VORNIK GROUP_NXT [ids=0] [nrs=-1]");
        lines.push_back(i + 1 < depth ? "1 16 0 -24 0 1 0 0 0 1 0 0 0 1 level" + std::to_string(i + 1) + ".ldr"
                                      : std::string("1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"));
    }
    file = loadText("chain.mpd", lines);
    ASSERT_EQ(file->subFiles.count, depth);
    // The sessions of the sub-models wait: only the top one becomes ready,
    // which builds the groups of the whole chain.
    std::vector<TEditManagerSession*> chain;
    for (TLDSubFile* subFile : file->subFiles) {
        if (subFile == file->subFiles[0]) continue;
        sessions.push_back(std::make_unique<TEditManagerSession>(subFile));
        subFile->session = sessions.back().get();
        chain.push_back(subFile->session);
    }
    chain.insert(chain.begin(), openSession(file->subFiles[0]));
    groups->buildSessionGroups(chain.front(), nullptr);
    EXPECT_FALSE(logged(circularMessage));
    TItemGroup* top = groups->findGroupByName(chain.front(), gkModel, TWideString("Top"), false);
    TItemGroup* deepest = groups->findGroupByName(chain.back(), gkModel, TWideString("Deepest"), false);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(deepest, nullptr);
    EXPECT_EQ(top->getMainLine(), nthRef(file->subFiles[0], 0));
    EXPECT_EQ(deepest->getMainLine(), nthRef(file->subFiles[depth - 1], 0));
}

TEST_F(GroupTreeTest, AGroupWhoseMembersAllVanishedIsDissolved)
{
    file = loadText("empty.ldr", {"0 Model", "0 Name: empty.ldr",
                                  "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=C] [name=Gone]",
                                  "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    TEditManagerSession* session = openSession(file->subFiles[0]);
    groups->buildSessionGroups(session, nullptr);
    ASSERT_EQ(groups->groups.count, 1);
    EXPECT_FALSE(groups->groups[0]->alive);
}

TEST_F(GroupTreeTest, AGroupMadeInTheEditorComesBackFromTheSavedFile)
{
    file = loadText("made.ldr", {"0 Model", "0 Name: made.ldr", "", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                 "1 1 20 0 0 1 0 0 0 1 0 0 0 1 3002.dat", "1 2 40 0 0 1 0 0 0 1 0 0 0 1 3003.dat",
                                 "1 2 60 0 0 1 0 0 0 1 0 0 0 1 3004.dat"});
    TLDSubFile* made = file->subFiles[0];
    TEditManagerSession* session = openSession(made);
    EXPECT_EQ(groups->makeUniqueName(session, TWideString("Group"), true).toUTF8(), "Group");
    TItemGroup* group = groups->newGroup(session, TWideString(), 1);
    EXPECT_EQ(group->name.toUTF8(), "Group 1");
    for (int i : {1, 0, 2}) group->addLineItem(nthRef(made, i), false, true);
    EXPECT_EQ(group->getMainLine(), nthRef(made, 1));
    // A main item chosen after the members were written is written too.
    ASSERT_TRUE(group->setMainItem(pathOf({nthRef(made, 2)})));
    group->setCenterChecked(TVec3d(30, 0, 0));
    const std::vector<std::string> lines = savedLines(*file);
    const uint64_t globalId = group->globalId;
    EXPECT_TRUE(file->needsSave);

    // Closing the file dissolves its group without touching the document.
    announceClosing(file);
    EXPECT_FALSE(group->alive);
    EXPECT_EQ(savedLines(*file), lines);

    TLDFile* again = loadText("again.ldr", lines);
    EXPECT_EQ(savedLines(*again), lines);   // written back exactly
    TEditManagerSession* reread = openSession(again->subFiles[0]);
    groups->buildSessionGroups(reread, nullptr);
    TItemGroup* back = groups->findGroupByName(reread, gkModel, TWideString("Group 1"), false);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->globalId, globalId);
    ASSERT_EQ(back->itemCount(), 3);
    TLDSubFile* read = again->subFiles[0];
    EXPECT_EQ(back->getItem(0)->getLine(), nthRef(read, 1));
    EXPECT_EQ(back->getItem(1)->getLine(), nthRef(read, 0));
    EXPECT_EQ(back->getItem(2)->getLine(), nthRef(read, 2));
    EXPECT_EQ(back->getMainLine(), nthRef(read, 2));
    TVec3d centre;
    ASSERT_TRUE(back->getCenter(centre));
    EXPECT_TRUE(centre.sameAs(TVec3d(30, 0, 0), 1e-9));

    // Emptying the group keeps its definition; its memberships go.
    back->removeItems(true, true, true);
    std::vector<std::string> emptied = savedLines(*again);
    int definitions = 0, memberships = 0;
    for (const std::string& line : emptied) {
        definitions += line.find("GROUP_DEF") != std::string::npos;
        memberships += line.find("GROUP_NXT") != std::string::npos;
    }
    EXPECT_EQ(definitions, 1);
    EXPECT_EQ(memberships, 0);
}

TEST_F(GroupTreeTest, NamesAreMadeUniqueIgnoringCase)
{
    file = loadText("names.ldr", {"0 Model", "0 Name: names.ldr", "", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    TEditManagerSession* session = openSession(file->subFiles[0]);
    groups->newGroup(session, TWideString("Group 1"), 1);
    TItemGroup* second = groups->newGroup(session, TWideString("group 2"), 1);
    EXPECT_EQ(groups->makeUniqueName(session, TWideString("Group"), false).toUTF8(), "Group 3");
    EXPECT_EQ(groups->makeUniqueName(session, TWideString("Group"), true).toUTF8(), "Group");
    // The same given name twice makes two groups; only exact names clash.
    groups->newGroup(session, TWideString("group 2"), 1);
    EXPECT_FALSE(groups->isNameUnique(TWideString("group 2"), session, second));
    EXPECT_TRUE(groups->isNameUnique(TWideString("Group 2"), session, nullptr));
}

TEST_F(GroupTreeTest, UnusedGroupInformationIsRemovedOnlyWhenAsked)
{
    file = loadText("orphan.ldr", {"0 Model", "0 Name: orphan.ldr",
                                   "0 !VORNIK GROUP_DEF [topLevel=false] [LID=0] [GID=Q]",
                                   "0 !VORNIK GROUP_NXT [ids=0] [nrs=1]", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    TEditManagerSession* session = openSession(file->subFiles[0]);
    groups->buildSessionGroups(session, nullptr);
    EXPECT_EQ(groups->groups.count, 0);   // a definition without its group is left alone
    groups->removeUnusedGroupInfo(session);
    EXPECT_EQ(savedLines(*file),
              (std::vector<std::string>{"0 Model", "0 Name: orphan.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"}));
}

// A group inside a group: the outer one holds the inner one and a part.
class NestedGroupTest : public GroupTreeTest {
protected:
    void SetUp() override
    {
        GroupTreeTest::SetUp();
        file = loadText("nested.ldr", {"0 Model", "0 Name: nested.ldr", "", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                       "1 1 20 0 0 1 0 0 0 1 0 0 0 1 3002.dat",
                                       "1 2 40 0 0 1 0 0 0 1 0 0 0 1 3003.dat"});
        main = file->subFiles[0];
        session = openSession(main);
        for (int i = 0; i < 3; i++) refs[i] = nthRef(main, i);
        inner = groups->newGroup(session, TWideString("Inner"), 1);
        inner->addLineItem(refs[0], false, true);
        inner->addLineItem(refs[1], false, true);
        inner->setMainItem(pathOf({refs[1]}));
        outer = groups->newGroup(session, TWideString("Outer"), 1);
        outer->addGroupItem(inner, true, true);
        outer->addLineItem(refs[2], false, true);
    }
    TEditManagerSession* session = nullptr;
    TLDLine* refs[3] = {};
    TItemGroup* inner = nullptr;
    TItemGroup* outer = nullptr;
};

TEST_F(NestedGroupTest, QueriesFollowTheMainItemDownIntoTheInnerGroup)
{
    EXPECT_EQ(outer->getTotalLineCount(), 3);
    EXPECT_EQ(outer->getMainLine(), refs[1]);
    EXPECT_EQ(outer->getDeepMainItem()->getLine(), refs[1]);
    EXPECT_FALSE(outer->getDeepMainItem()->isGroup());
    std::unique_ptr<TLinePath> mainPath = outer->getMainLinePath();
    ASSERT_NE(mainPath, nullptr);
    EXPECT_TRUE(mainPath->equals(pathOf({refs[1]})));
    EXPECT_EQ(outer->findGroupOfLine(refs[0]), inner);
    EXPECT_EQ(outer->findGroupOfLine(refs[2]), outer);
    TGrowArray<TItemGroup*> nested;
    outer->collectGroups(nested, true);
    ASSERT_EQ(nested.count, 1);
    EXPECT_EQ(nested[0], inner);

    // The grouping stamp names the top group for every line below it, also
    // for a nested group made after the group that holds it.
    groups->getStamp(session, true, groupKindAny);
    EXPECT_EQ(refs[0]->group(), outer);
    EXPECT_EQ(refs[2]->group(), outer);
    outer->removeItemAt(1, true);
    TItemGroup* later = groups->newGroup(session, TWideString("Later"), 1);
    later->addLineItem(refs[2], false, true);
    outer->addGroupItem(later, true, true);
    groups->getStamp(session, true, groupKindAny);
    EXPECT_EQ(refs[2]->group(), outer);
}

TEST_F(NestedGroupTest, TheNestingIsWrittenAndReadBack)
{
    const std::vector<std::string> lines = savedLines(*file);
    announceClosing(file);

    TLDFile* again = loadText("nested-again.ldr", lines);
    TEditManagerSession* reread = openSession(again->subFiles[0]);
    groups->buildSessionGroups(reread, nullptr);
    TItemGroup* outerBack = groups->findGroupByName(reread, gkModel, TWideString("Outer"), false);
    TItemGroup* innerBack = groups->findGroupByName(reread, gkModel, TWideString("Inner"), false);
    ASSERT_NE(outerBack, nullptr);
    ASSERT_NE(innerBack, nullptr);
    ASSERT_EQ(outerBack->itemCount(), 2);
    EXPECT_EQ(outerBack->getItem(0)->nested, innerBack);
    EXPECT_EQ(outerBack->getItem(1)->getLine(), nthRef(again->subFiles[0], 2));
    EXPECT_EQ(innerBack->getMainLine(), nthRef(again->subFiles[0], 1));
}

TEST_F(NestedGroupTest, DissolvingTheInnerGroupTakesItOutOfTheOuterOne)
{
    inner->dissolveIfAlive();
    ASSERT_EQ(outer->itemCount(), 1);
    EXPECT_TRUE(outer->alive);
    // Its definition leaves the document with the membership in front of it,
    // which would otherwise make the next line a member; the outer group's stay.
    EXPECT_EQ(savedLines(*file)[3].rfind("0 !VORNIK GROUP_DEF [topLevel=true] [LID=1]", 0), 0u);
    int definitions = 0;
    int memberships = 0;
    for (const std::string& line : savedLines(*file)) {
        definitions += line.find("GROUP_DEF") != std::string::npos;
        memberships += line.find("GROUP_NXT") != std::string::npos;
    }
    EXPECT_EQ(definitions, 1);
    EXPECT_EQ(memberships, 1);

    // A group that loses its last item through a dissolved group dissolves too.
    TItemGroup* lonely = groups->newGroup(session, TWideString("Lonely"), 1);
    TItemGroup* only = groups->newGroup(session, TWideString("Only"), 1);
    only->addLineItem(refs[0], false, true);
    lonely->addGroupItem(only, true, true);
    only->dissolveIfAlive();
    EXPECT_FALSE(lonely->alive);
}

}  // namespace
