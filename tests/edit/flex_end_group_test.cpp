// End groups of flexible parts: the group manager keeps a group per path or
// spring end equal to the lines its content reports, and a model group holds
// an end group through a GROUP_OBJ meta.
#include <gtest/gtest.h>

#include "edit/item_group.h"
#include "edit/sub_file_group_metas.h"
#include "edit/vnk_group_obj_meta_line.h"
#include "edit_session_fixture.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

using vornik::test::savedLines;

// The document has four part lines and no groups, so a group found in a test was made there. refs
// holds the parts in document order, as plain pointers into the loaded document, and the tests
// name lines by their index in it.
class FlexEndGroupTest : public vornik::test::EditSessionFixture {
protected:
    void SetUp() override
    {
        EditSessionFixture::SetUp();
        file = loadText("hose.ldr", {"0 Hose", "0 Name: hose.ldr", "", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                     "1 4 20 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "1 4 40 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                     "1 4 60 0 0 1 0 0 0 1 0 0 0 1 3001.dat"});
        main = file->subFiles[0];
        session = openSession(main);
        for (int i = 0; i < 4; i++) refs[i] = nthRef(main, i);
    }
    // Keeps the order of the indexes, which matters because an end group takes over the order of
    // the lines it is given.
    TGrowArray<TLDLine*> linesOf(std::initializer_list<int> indexes)
    {
        TGrowArray<TLDLine*> out;
        for (int i : indexes) out.add(refs[i]);
        return out;
    }
    std::vector<TLDLine*> membersOf(const TItemGroup* group)
    {
        std::vector<TLDLine*> out;
        for (int i = 0; i < group->itemCount(); i++) out.push_back(group->getItem(i)->getLine());
        return out;
    }
    // The manager answers with a place in its groups array, or a negative number when the end has
    // no group. The tests look the group up again after an update, since an update can dissolve
    // it.
    TItemGroup* endGroup(int end)
    {
        const int at = groups->findFlexEndGroup(session, end);
        return at >= 0 ? groups->groups[at] : nullptr;
    }

    TLDFile* file = nullptr;
    TLDSubFile* main = nullptr;
    TEditManagerSession* session = nullptr;
    TLDLine* refs[4] = {};
};

TEST_F(FlexEndGroupTest, AnEndGroupFollowsTheLinesOfItsEnd)
{
    struct Step {
        std::initializer_list<int> lines;
        bool result;
        std::vector<int> members;   // empty: no end group
    };
    // The steps share one session and build on each other. {1, 0, 2} returns true the first time
    // and false the second because the group already matches by then. Moving a step changes what
    // the following ones should return.
    const Step steps[] = {
        {{0}, false, {}},            // one line makes no group
        {{0, 1}, true, {0, 1}},      // two do
        {{1, 0, 2}, true, {1, 0, 2}},   // reordered and grown
        {{1, 0, 2}, false, {1, 0, 2}},  // nothing to change
        {{2, 3}, true, {2, 3}},      // replaced and cut
        {{3}, true, {}},             // too few: dissolved
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "members " << step.members.size());
        // The result tells whether anything changed, not whether a group exists. A single line
        // gives false in the first step, where there was no group, and true in the last, where the
        // group of {2, 3} is dissolved.
        EXPECT_EQ(groups->updateFlexEndGroup(session, linesOf(step.lines), fePathStart), step.result);
        TItemGroup* group = endGroup(fePathStart);
        if (step.members.empty()) {
            EXPECT_EQ(group, nullptr);
            continue;
        }
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->name.toUTF8(), "Path start");
        std::vector<TLDLine*> expected;
        for (int i : step.members) expected.push_back(refs[i]);
        // Compares the order too: {1, 0, 2} must not come out as {0, 1, 2}.
        EXPECT_EQ(membersOf(group), expected);
    }
    // The last step dissolved the path start group, so its name finds nothing. The names looked up
    // here are written without a space, unlike the displayed "Path start".
    EXPECT_EQ(groups->findFlexEndGroupByName(session, TWideString("PATHSTART")), -1);
    ASSERT_TRUE(groups->updateFlexEndGroup(session, linesOf({0, 1}), feSpringEnd));
    EXPECT_GE(groups->findFlexEndGroupByName(session, TWideString("springend")), 0);
    EXPECT_EQ(groups->findFlexEndGroupByName(session, TWideString("elsewhere")), -1);
}

TEST_F(FlexEndGroupTest, ALineOfAModelGroupKeepsTheEndGroupAway)
{
    TItemGroup* model = groups->newGroup(session, TWideString(), 1);
    // From here refs[1] belongs to a model group, so of the lines {0, 1} just refs[0] is free, too
    // few for an end group.
    model->addLineItem(refs[1], false, true);
    EXPECT_FALSE(groups->updateFlexEndGroup(session, linesOf({0, 1}), fePathEnd));
    EXPECT_EQ(endGroup(fePathEnd), nullptr);

    ASSERT_TRUE(groups->updateFlexEndGroup(session, linesOf({2, 3}), fePathEnd));
    ASSERT_NE(endGroup(fePathEnd), nullptr);
    // Again one of the two lines is taken, but this time an end group of {2, 3} exists. Dissolving
    // it is a change, so the result is true where the same situation without a group gave false.
    EXPECT_TRUE(groups->updateFlexEndGroup(session, linesOf({2, 1}), fePathEnd));
    EXPECT_EQ(endGroup(fePathEnd), nullptr);   // dissolved
}

TEST_F(FlexEndGroupTest, AModelGroupHoldsAnEndGroupThroughAGroupObjMeta)
{
    ASSERT_TRUE(groups->updateFlexEndGroup(session, linesOf({2, 3}), feSpringStart));
    TItemGroup* end = endGroup(feSpringStart);
    TItemGroup* model = groups->newGroup(session, TWideString("Hose"), 1);
    // The end group goes in before refs[0]. This order gives the meta its nrs=1 and is the order
    // expected again after the rebuild.
    model->addGroupItem(end, true, true);
    model->addLineItem(refs[0], true, true);
    const std::vector<std::string> lines = savedLines(*file);
    int objects = 0;
    for (const std::string& line : lines) {
        if (line.find("GROUP_OBJ") != std::string::npos) {
            EXPECT_EQ(line, "0 !VORNIK GROUP_OBJ [ids=0] [nrs=1] [refName=springStart]");
            objects++;
        }
    }
    EXPECT_EQ(objects, 1);

    // Read back, the meta resolves to the end group of its session.
    TVNKGroupObjMetaLine* meta = nullptr;
    for (int i = 0; i < main->lineCount; i++) {
        // The meta id is checked before the cast, which relies on it for the line's type.
        if (main->getLine(i)->getMetaId() == miGroupObj) meta = static_cast<TVNKGroupObjMetaLine*>(main->getLine(i));
    }
    ASSERT_NE(meta, nullptr);
    TItemGroup* resolved = nullptr;
    EXPECT_TRUE(meta->getEndGroup(resolved));
    EXPECT_EQ(resolved, end);
    // Emptied first, so that the two items counted below can come only from the metas that the
    // rebuild reads.
    model->clearItems();
    rebuildGroupMembers(main, model);
    ASSERT_EQ(model->itemCount(), 2);
    EXPECT_EQ(model->getItem(0)->nested, end);
    EXPECT_EQ(model->getItem(1)->getLine(), refs[0]);

    // Taking the end group out drops the meta.
    model->removeGroup(end, true);
    for (const std::string& line : savedLines(*file)) EXPECT_EQ(line.find("GROUP_OBJ"), std::string::npos);
}

}  // namespace
