// Renewing the global ids of model groups: which groups a renewal reaches
// (the session's whole file, and with recursion every file it uses), that the
// new ids reach the GROUP_DEF lines a save writes, and that groups without
// definitions keep theirs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/item_group.h"
#include "edit_session_fixture.h"

namespace {

using vornik::test::savedLines;

bool anyLineHas(const std::vector<std::string>& lines, const std::string& text)
{
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

class GroupIdsTest : public vornik::test::EditSessionFixture {
protected:
    // An MPD model whose groups "Top" (GID A) and "Wheel" (GID B, in its
    // sub-model) are read, and a loose file with "Far" (GID C) that the
    // model's last reference is pointed at.
    void SetUp() override
    {
        EditSessionFixture::SetUp();
        model = loadText("tree.mpd",
                         {"0 FILE main.ldr", "0 Main", "0 Name: main.ldr",
                          "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=A] [name=Top]",
                          "0 !VORNIK GROUP_NXT [ids=0] [nrs=-1]", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 sub.ldr",
                          "0 !VORNIK GROUP_NXT [ids=0] [nrs=2]", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                          "1 4 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat", "1 4 0 -48 0 1 0 0 0 1 0 0 0 1 3001.dat",
                          "0 FILE sub.ldr", "0 Sub", "0 Name: sub.ldr",
                          "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=B] [name=Wheel]",
                          "0 !VORNIK GROUP_NXT [ids=0] [nrs=-1]", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3002.dat",
                          "0 !VORNIK GROUP_NXT [ids=0] [nrs=2]", "1 1 10 0 0 1 0 0 0 1 0 0 0 1 3003.dat"});
        other = loadText("other.ldr", {"0 Other", "0 Name: other.ldr",
                                       "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=C] [name=Far]",
                                       "0 !VORNIK GROUP_NXT [ids=0] [nrs=-1]",
                                       "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                       "0 !VORNIK GROUP_NXT [ids=0] [nrs=2]",
                                       "1 4 20 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
        ASSERT_EQ(model->subFiles.count, 2);
        main = model->subFiles[0];
        plainPart = nthRef(main, 2)->getRefSubFile();
        nthRef(main, 2)->setRefSubFile(other->subFiles[0]);
        mainSession = openSession(main);
        openSession(model->subFiles[1]);
        openSession(other->subFiles[0]);
        groups->buildSessionGroups(mainSession, nullptr);
    }
    void TearDown() override
    {
        if (main) nthRef(main, 2)->setRefSubFile(plainPart);
        EditSessionFixture::TearDown();
    }
    TItemGroup* group(const char* name) const
    {
        for (TItemGroup* candidate : groups->groups) {
            if (candidate->alive && candidate->name == TWideString(name)) return candidate;
        }
        return nullptr;
    }

    TLDFile* model = nullptr;
    TLDFile* other = nullptr;
    TLDSubFile* main = nullptr;
    TLDSubFile* plainPart = nullptr;
    TEditManagerSession* mainSession = nullptr;
};

TEST_F(GroupIdsTest, ARenewalReachesTheSessionsFileAndWithRecursionTheFilesItUses)
{
    struct Case {
        bool recursive;
        bool farRenewed;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.recursive ? "recursive" : "this file");
        const char* names[] = {"Top", "Wheel", "Far"};
        uint64_t before[3];
        for (int i = 0; i < 3; i++) {
            ASSERT_NE(group(names[i]), nullptr) << names[i];
            before[i] = group(names[i])->globalId;
        }
        model->needsSave = other->needsSave = false;

        EXPECT_TRUE(groups->renewGIDs(mainSession, c.recursive));
        // The sub-model's group lives in the same file as the model's.
        EXPECT_NE(group("Top")->globalId, before[0]);
        EXPECT_NE(group("Wheel")->globalId, before[1]);
        EXPECT_EQ(group("Far")->globalId != before[2], c.farRenewed);
        EXPECT_TRUE(model->needsSave);
        EXPECT_EQ(other->needsSave, c.farRenewed);
        for (int i = 0; i < 3; i++) EXPECT_EQ(groups->findGroupByGid(group(names[i])->globalId), group(names[i]));
    }
}

TEST_F(GroupIdsTest, TheNewIdsAreWhatASaveWritesIntoTheDefinitions)
{
    const std::vector<std::string> before = savedLines(*model);
    ASSERT_TRUE(anyLineHas(before, "[GID=A]"));
    ASSERT_TRUE(anyLineHas(before, "[GID=B]"));
    ASSERT_TRUE(groups->renewGIDs(mainSession, false));

    const std::vector<std::string> after = savedLines(*model);
    EXPECT_FALSE(anyLineHas(after, "[GID=A]"));
    EXPECT_FALSE(anyLineHas(after, "[GID=B]"));
    ASSERT_EQ(after.size(), before.size());
    // Only the two definitions changed; the memberships name local ids.
    int changed = 0;
    for (size_t i = 0; i < after.size(); i++) changed += after[i] != before[i] ? 1 : 0;
    EXPECT_EQ(changed, 2);
}

TEST_F(GroupIdsTest, GroupsWithoutDefinitionsKeepTheirIds)
{
    // An end group is never written as a definition of its own.
    TGrowArray<TLDLine*> end;
    end.add(nthRef(main, 2));
    end.add(nthRef(main, 3));
    ASSERT_TRUE(groups->updateFlexEndGroup(mainSession, end, fePathStart));
    TItemGroup* endGroup = groups->groups[groups->findFlexEndGroup(mainSession, fePathStart)];
    const uint64_t endId = endGroup->globalId;

    EXPECT_TRUE(groups->renewGIDs(mainSession, false));
    EXPECT_EQ(endGroup->globalId, endId);

    // A session with nothing but such groups has nothing to renew.
    for (const char* name : {"Top", "Wheel"}) group(name)->dissolveIfAlive();
    EXPECT_FALSE(groups->renewGIDs(mainSession, false));
}

}  // namespace
