// The group metas of a sub-file's header: definitions made for runtime
// groups, memberships of non-line objects, and what a duplicate takes along.
#include <gtest/gtest.h>

#include <memory>

#include "ldraw/documents/document_fixture.h"
#include "edit/edit_manager_session.h"
#include "edit/group_def_list.h"
#include "edit/group_manager.h"
#include "edit/item_group.h"
#include "edit/sub_file_group_metas.h"
#include "edit/vnk_group_def_meta_line.h"
#include "edit/vnk_group_nxt_meta_line.h"
#include "edit/vnk_group_obj_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_path.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::savedLines;

class GroupMetaTest : public vornik::test::DocumentFixture {
protected:
    // The single reference is the last line, so a membership inserted at lineCount - 1 lands right
    // in front of the brick.
    TLDFile* model()
    {
        return loadText("groups.ldr", {"0 Model", "0 Name: groups.ldr", "", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
    }
    TItemGroup first;
    TItemGroup second;
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The ids must differ, because a definition carries its group's global id and the tests
        // tell the two definitions apart by it.
        first.globalId = 1001;
        second.globalId = 2002;
    }
};

TEST_F(GroupMetaTest, DefinitionsStandTogetherWithRisingLocalIds)
{
    TLDSubFile* main = model()->subFiles[0];
    // Read before anything is inserted, since the new definition may itself move the end of the
    // header.
    const int headerEnd = main->getHeaderEnd();
    TVNKGroupDefMetaLine* a = addGroupDefLine(main, &first);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->index, headerEnd);
    EXPECT_EQ(a->localId, 0);
    EXPECT_TRUE(a->topLevel);
    EXPECT_EQ(a->globalId, 1001u);
    TVNKGroupDefMetaLine* b = addGroupDefLine(main, &second);
    ASSERT_NE(b, nullptr);
    // The second definition goes directly behind the first instead of to some other place in the
    // header, and its local id is the next free one: 0 is taken, so it gets 1.
    EXPECT_EQ(b->index, a->index + 1);
    EXPECT_EQ(b->localId, 1);
    // Asking again for a group that already has a definition returns the existing line, so callers
    // need not check first and no second local id is used up.
    EXPECT_EQ(addGroupDefLine(main, &first), a);
    EXPECT_EQ(b->changeState, csChanged);
}

TEST_F(GroupMetaTest, ObjectMembershipsComeAndGo)
{
    TLDSubFile* main = model()->subFiles[0];
    TVNKGroupDefMetaLine* a = addGroupDefLine(main, &first);
    TVNKGroupDefMetaLine* b = addGroupDefLine(main, &second);
    // The text names the object the memberships belong to. Calls with the same text work on the
    // same meta line, which is how two groups end up in one list below.
    const TWideString start("pathStart");
    updateGroupObjMeta(main, start, a, 3, true);
    updateGroupObjMeta(main, start, b, 4, true);
    // Group b is already listed with number 4, so this call adds no third entry and does not
    // replace the 4 by 5. The checks on ids.count and nrs[1] below rest on that.
    updateGroupObjMeta(main, start, b, 5, true);   // once per group
    // Searches anew on each call, because an update may create or delete the line and a pointer
    // kept from before could dangle.
    auto findObj = [&]() -> TVNKGroupObjMetaLine* {
        for (int i = 0; i < main->lineCount; i++) {
            TLDLine* line = main->getLine(i);
            if (line->getMetaId() == miGroupObj) return static_cast<TVNKGroupObjMetaLine*>(line);
        }
        return nullptr;
    };
    TVNKGroupObjMetaLine* obj = findObj();
    ASSERT_NE(obj, nullptr);
    ASSERT_EQ(obj->ids.count, 2);
    EXPECT_EQ(obj->nrs[1], 4);
    // Taking out one of two memberships edits the line in place, so obj stays usable here. After
    // the next removal it must not be touched any more.
    updateGroupObjMeta(main, start, a, 3, false);
    EXPECT_EQ(obj->ids.count, 1);
    updateGroupObjMeta(main, start, b, 4, false);
    EXPECT_EQ(findObj(), nullptr);   // the last membership gone: the line is deleted
}

TEST_F(GroupMetaTest, DroppingAnObjectLineDropsTheDefinitionsOnlyItUsed)
{
    TLDSubFile* main = model()->subFiles[0];
    TVNKGroupDefMetaLine* a = addGroupDefLine(main, &first);
    TVNKGroupDefMetaLine* b = addGroupDefLine(main, &second);
    updateGroupObjMeta(main, TWideString("springEnd"), a, 0, true);
    updateGroupObjMeta(main, TWideString("springEnd"), b, 0, true);
    // The brick is a member of the second group.
    auto* nxt = new TVNKGroupNxtMetaLine(main->file, TWideString(), main);
    // This gives the second definition a user besides the object line. The first group has no such
    // member, so its definition loses its last user when the object line goes.
    nxt->addGroupRef(b->localId, 1);
    // A GROUP_NXT line speaks for the line after it, so it has to stand immediately before the
    // brick.
    main->insLine(main->lineCount - 1, nxt, true);
    TVNKGroupObjMetaLine* obj = nullptr;
    for (int i = 0; i < main->lineCount; i++) {
        if (main->getLine(i)->getMetaId() == miGroupObj) obj = static_cast<TVNKGroupObjMetaLine*>(main->getLine(i));
    }
    ASSERT_NE(obj, nullptr);
    // The object line is gone after this call, so what follows counts lines and leaves obj alone.
    dropGroupObjMeta(main, obj);
    int definitions = 0;
    int objects = 0;
    for (int i = 0; i < main->lineCount; i++) {
        definitions += main->getLine(i)->getMetaId() == miGroupDef;
        objects += main->getLine(i)->getMetaId() == miGroupObj;
    }
    EXPECT_EQ(definitions, 1);
    EXPECT_EQ(objects, 0);
    // The same pointer coming back proves that the surviving definition is the second group's and
    // that it was kept, not made anew.
    EXPECT_EQ(addGroupDefLine(main, &second), b);
}

TEST_F(GroupMetaTest, ADuplicateTakesItsOwnGroupsAlongUnderNewGlobalIds)
{
    TLDFile* file = loadText("dup.mpd", {"0 FILE main.ldr", "0 Main", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                         "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3002.dat"});
    TLDSubFile* main = file->subFiles[0];
    TVNKGroupDefMetaLine* def = addGroupDefLine(main, &first);
    ASSERT_NE(def, nullptr);
    // A group of an enclosing model, not of this sub-file.
    TVNKGroupDefMetaLine* outer = addGroupDefLine(main, &second);
    // With topLevel off, the definition and its membership must stay behind when the sub-file is
    // duplicated.
    outer->topLevel = false;
    auto* member = new TVNKGroupNxtMetaLine(file, TWideString(), main);
    member->addGroupRef(def->localId, 1);
    // The two bricks are the last lines, so lineCount - 2 is the place before the first one. This
    // insertion lengthens the list by one, after which lineCount - 1 is the place before the
    // second.
    main->insLine(main->lineCount - 2, member, true);
    auto* outerMember = new TVNKGroupNxtMetaLine(file, TWideString(), main);
    outerMember->addGroupRef(outer->localId, 1);
    main->insLine(main->lineCount - 1, outerMember, true);
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    // The copy is made from lines read back from the saved text. The def pointer still belongs to
    // the first file object and serves below for comparing ids.
    TLDFile* again = load(dir / "dup.mpd");
    int readMemberships = 0;
    for (const TLDLine* line : again->lines) {
        readMemberships += line->state == lsActive && line->getMetaId() == miGroupNxt;
    }
    // Both memberships must have survived saving and loading, or finding a single one in the copy
    // would say nothing about the duplicate.
    ASSERT_EQ(readMemberships, 2);

    TLDSubFile* copy = again->subFiles[0]->duplicate(false, true, nullptr, nullptr);
    ASSERT_NE(copy, nullptr);
    int definitions = 0;
    int memberships = 0;
    for (int i = 0; i < copy->lineCount; i++) {
        const TLDLine* line = copy->getLine(i);
        if (line->getMetaId() == miGroupDef) {
            definitions++;
            const auto* copied = static_cast<const TVNKGroupDefMetaLine*>(line);
            // The local id stays, so the copied membership still refers to its definition by
            // number. The global id changes, so the copy forms a group of its own and does not
            // join the original's.
            EXPECT_EQ(copied->localId, def->localId);
            EXPECT_NE(copied->globalId, def->globalId);
        }
        if (line->getMetaId() == miGroupNxt) {
            memberships++;
            EXPECT_EQ(static_cast<const TVNKGroupNxtMetaLine*>(line)->ids[0], def->localId);
        }
    }
    EXPECT_EQ(definitions, 1);
    EXPECT_EQ(memberships, 1);
}

}  // namespace

namespace {

// A model group spread over a model and its sub-model: the model lists a part
// as item 2 and the sub-model reference as the main item, the sub-model one
// of its own parts as item 1.
class GroupMembersTest : public vornik::test::DocumentFixture {
protected:
    // The text numbers items from 1 and marks the main item with -1. Both sub-files define the
    // same global id, which makes their members parts of one group.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        file = loadText("members.mpd",
                        {"0 FILE main.ldr", "0 Main", "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=A]",
                         "0 !VORNIK GROUP_NXT [ids=0] [nrs=2]", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                         "0 !VORNIK GROUP_NXT [ids=0] [nrs=-1]", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 sub.ldr",
                         "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3002.dat", "0 FILE sub.ldr", "0 Sub",
                         "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=A]",
                         "0 !VORNIK GROUP_NXT [ids=0] [nrs=1]", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3003.dat"});
        ASSERT_EQ(file->subFiles.count, 2);
        main = file->subFiles[0];
        sub = file->subFiles[1];
        // Installs this fixture's manager as the global one. It has to be released before the
        // fixture's members go away, which TearDown does.
        useGroups = std::make_unique<vornik::test::TScopedGlobal<TGroupManager>>(groupMan, &groups);
        for (TLDSubFile* subFile : {main, sub}) {
            TGroupDefList definitions;
            collectGroupDefs(subFile, definitions, false);
            ASSERT_EQ(definitions.count, 1);
            // Ties each definition to the runtime group by hand, which is how a rebuild can tell
            // which memberships belong to the group it is given.
            static_cast<TVNKGroupDefMetaLine*>(definitions[0])->group = &group;
        }
    }
    void TearDown() override
    {
        // The sessions are members of this fixture, so the sub-files let go of them before the
        // base class cleans up.
        main->session = nullptr;
        sub->session = nullptr;
        useGroups.reset();
        DocumentFixture::TearDown();
    }
    // The n-th reference line of the sub-file.
    TLDLine* nthRef(TLDSubFile* subFile, int n)
    {
        for (int i = 0; i < subFile->lineCount; i++) {
            TLDLine* line = subFile->getLine(i);
            // The count drops at reference lines alone, as the second operand is not evaluated for
            // others. For n = 2 in main.ldr it skips 3001.dat and sub.ldr and returns 3002.dat.
            if (line->isRef() && n-- == 0) return line;
        }
        return nullptr;
    }
    // The lines of an item, top first.
    std::vector<TLDLine*> itemLines(int index)
    {
        const TLinePath& item = group.getItem(index)->path;
        return std::vector<TLDLine*>(item.begin(), item.end());
    }

    TLDFile* file = nullptr;
    TLDSubFile* main = nullptr;
    TLDSubFile* sub = nullptr;
    TGroupManager groups;
    std::unique_ptr<vornik::test::TScopedGlobal<TGroupManager>> useGroups;
    TItemGroup group;
    TEditManagerSession mainSession{nullptr};
    TEditManagerSession subSession{nullptr};
};

TEST_F(GroupMembersTest, MembersComeFromEverySessionDownTheTreeInItemOrder)
{
    main->session = &mainSession;
    sub->session = &subSession;
    TLDLine* part = nthRef(main, 0);
    TLDLine* subRef = nthRef(main, 1);
    TLDLine* subPart = nthRef(sub, 0);
    TLinePath stale;
    stale.add(part);
    // If the rebuild did not clear the group, this leftover would make four items instead of
    // three.
    group.addItem(std::make_unique<TGroupItem>(stale), false, false);   // emptied first

    rebuildGroupMembers(main, &group);

    ASSERT_EQ(group.itemCount(), 3);
    // Equal numbers keep the later insertion in front.
    EXPECT_EQ(itemLines(0), (std::vector<TLDLine*>{subRef, subPart}));
    EXPECT_EQ(group.getItemNr(0), 0);
    EXPECT_EQ(itemLines(1), std::vector<TLDLine*>{subRef});
    EXPECT_EQ(group.getItemNr(1), 0);
    EXPECT_EQ(itemLines(2), std::vector<TLDLine*>{part});
    // The text says nrs=2 and the runtime number is 1, as the text counts from 1 and the group
    // from 0.
    EXPECT_EQ(group.getItemNr(2), 1);
    // The main item is marked separately from the order: it has number 0 like the sub-model's part
    // and stands second.
    EXPECT_EQ(group.getMainItem(), group.getItem(1));
}

TEST_F(GroupMembersTest, SubFilesWithoutSessionTakeNoPart)
{
    main->session = &mainSession;
    rebuildGroupMembers(main, &group);
    // Without its session the sub-model's own part is left out, which leaves the direct part and
    // the sub-model reference.
    EXPECT_EQ(group.itemCount(), 2);

    main->session = nullptr;
    rebuildGroupMembers(main, &group);
    // With no session at all the rebuild still clears the group, so the two items from the
    // previous call do not linger.
    EXPECT_EQ(group.itemCount(), 0);
}

TEST_F(GroupMembersTest, AMemberLeavesTheEndGroupOfItsSessionsCurrentGrouping)
{
    main->session = &mainSession;
    auto made = std::make_unique<TItemGroup>();
    TItemGroup* endGroup = made.get();
    // Session and kind together make this an end group of the session's current grouping, from
    // which the rebuild withdraws its members.
    endGroup->session = &mainSession;
    endGroup->kind = gkFlexEnd;
    TLinePath member;
    member.add(nthRef(main, 0));
    endGroup->addItemPath(1, member);
    // 3002.dat has no membership line, so the rebuild has no reason of its own to take it out of
    // the end group.
    member[0] = nthRef(main, 2);
    endGroup->addItemPath(2, member);
    // The manager owns the group from here on, and endGroup is a plain pointer into it.
    groups.addGroup(std::move(made));

    rebuildGroupMembers(main, &group);

    EXPECT_FALSE(endGroup->alive);
    // 3001.dat moves to the rebuilt group. The one member left does not keep the end group going,
    // so it is emptied as well.
    EXPECT_EQ(endGroup->itemCount(), 0);
    EXPECT_EQ(group.itemCount(), 2);
    EXPECT_TRUE(groups.listsGroup(endGroup));   // deleted at the next idle tick
}

}  // namespace
