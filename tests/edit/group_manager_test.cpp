// Runtime groups kept by the group manager: item order by item number, the
// grouping stamps that tell a line which group it belongs to, and retiring.
#include <gtest/gtest.h>

#include <memory>

#include "base/event_hub.h"
#include "edit/edit_manager_session.h"
#include "edit/group_manager.h"
#include "edit/item_group.h"
#include "edit/item_group_event.h"
#include "ldraw/lines/ld_empty_line.h"
#include "ldraw/lines/line_path.h"
#include "support/scoped_global.h"

namespace {

// A path of one line stands for an item that lies directly in the session's own sub-file, not
// behind a reference.
TLinePath pathOf(TLDLine* line)
{
    TLinePath path;
    path.add(line);
    return path;
}

TEST(ItemGroupItems, NumbersOrderTheItemsAndANegativeNumberMarksTheMain)
{
    // Declared before the group, so they are destroyed after it and its paths never point at dead
    // lines.
    TLDEmptyLine a(nullptr, TWideString(), nullptr), b(nullptr, TWideString(), nullptr),
        c(nullptr, TWideString(), nullptr), d(nullptr, TWideString(), nullptr);
    TItemGroup group;
    group.addItemPath(3, pathOf(&a));    // item number 2
    group.addItemPath(1, pathOf(&b));    // 0
    // The sign marks the main item, and as zero has no sign the numbers passed in start at 1: -3
    // becomes item number 2. It shares that number with a, which is not pushed on to 3.
    group.addItemPath(-3, pathOf(&c));   // 2, main, before a
    group.addItemPath(2, pathOf(&d));    // 1
    const TLDLine* expected[] = {&b, &d, &c, &a};
    const int numbers[] = {0, 1, 2, 2};
    ASSERT_EQ(group.itemCount(), 4);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(group.getItem(i)->path[0], expected[i]) << i;
        EXPECT_EQ(group.getItemNr(i), numbers[i]) << i;
    }
    EXPECT_EQ(group.getMainItem(), group.getItem(2));

    group.clearItems();
    EXPECT_EQ(group.itemCount(), 0);
    EXPECT_EQ(group.getMainItem(), nullptr);
}

// Records the group events.
class TGroupEventRecorder : public TEventListener {
public:
    void onEvent(TEvent* event) override
    {
        channels.push_back(event->channel);
        // The cast holds only because the recorder is subscribed to event class 7 alone. A
        // recorded group may already be deleted when a test looks, so compare the pointer and do
        // not follow it.
        groups.push_back(static_cast<TItemGroupEvent*>(event)->group);
    }
    std::vector<int> channels;
    std::vector<TItemGroup*> groups;
};

class GroupManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hub.subscribeToClass(&recorder, 7);
        // The test's hub has been installed since the fixture was constructed, so the manager
        // already finds it in eventHub.
        manager = std::make_unique<TGroupManager>();
        useGroups = std::make_unique<vornik::test::TScopedGlobal<TGroupManager>>(groupMan, manager.get());
    }
    void TearDown() override
    {
        // The global is put back before the manager goes, so groupMan never points at a deleted
        // one.
        useGroups.reset();
        manager.reset();
    }
    // A group of the session holding the line, handed to the manager.
    TItemGroup* addGroup(TEditManagerSession* session, int kind, TLDLine* line)
    {
        auto made = std::make_unique<TItemGroup>();
        // Taken before the move, since the manager owns the group afterwards and the test keeps
        // only this plain pointer.
        TItemGroup* group = made.get();
        group->session = session;
        group->kind = kind;
        group->addItemPath(1, pathOf(line));
        manager->addGroup(std::move(made));
        return group;
    }
    void idle()
    {
        TEvent tick(hubChannelIdleTick);
        hub.post(&tick);
    }

    TEventHub hub;
    TGroupEventRecorder recorder;
    std::unique_ptr<TGroupManager> manager;
    // The sessions have no sub-file; the tests use them only to tell one session's groups from
    // another's.
    TEditManagerSession first{nullptr};
    TEditManagerSession second{nullptr};
    TLDEmptyLine firstLine{nullptr, TWideString(), nullptr};
    TLDEmptyLine secondLine{nullptr, TWideString(), nullptr};
    // Last, so that they are put back first.
    vornik::test::TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    std::unique_ptr<vornik::test::TScopedGlobal<TGroupManager>> useGroups;
};

TEST_F(GroupManagerTest, StampsStayValidUntilAnotherQuestionOrAChange)
{
    TItemGroup* mine = addGroup(&first, gkModel, &firstLine);
    TItemGroup* other = addGroup(&second, gkModel, &secondLine);

    // Asking writes the returned number into the lines of the matching groups. A line's group()
    // counts for a question only while the line carries that question's number.
    const int stamp = manager->getStamp(&first, false, groupKindAny);
    EXPECT_EQ(firstLine.groupingStamp(), stamp);
    EXPECT_EQ(firstLine.group(), mine);
    EXPECT_NE(secondLine.groupingStamp(), stamp);   // another session's line
    // The same question with nothing changed in between returns the same number.
    EXPECT_EQ(manager->getStamp(&first, false, groupKindAny), stamp);

    const int otherStamp = manager->getStamp(&second, false, groupKindAny);
    EXPECT_NE(otherStamp, stamp);
    EXPECT_EQ(secondLine.group(), other);
    const int again = manager->getStamp(&first, false, groupKindAny);
    EXPECT_NE(again, stamp);                      // the first lines are stamped anew
    EXPECT_EQ(firstLine.groupingStamp(), again);

    // The event alone makes the stamps stale, even though no group has changed.
    TEvent changed(37);
    hub.post(&changed);
    EXPECT_NE(manager->getStamp(&first, false, groupKindAny), again);
}

TEST_F(GroupManagerTest, TheKindFilterLeavesOtherGroupsUnstamped)
{
    addGroup(&first, gkModel, &firstLine);
    TItemGroup* end = addGroup(&first, gkFlexEnd, &secondLine);
    const int stamp = manager->getStamp(&first, false, gkFlexEnd);
    // The model group is in the same session, so only the kind keeps its line from being stamped.
    EXPECT_NE(firstLine.groupingStamp(), stamp);
    EXPECT_EQ(secondLine.groupingStamp(), stamp);
    EXPECT_EQ(secondLine.group(), end);
}

TEST_F(GroupManagerTest, DissolvingAnnouncesAndRetiresUntilTheIdleTick)
{
    TItemGroup* group = addGroup(&first, gkModel, &firstLine);
    group->dissolveIfAlive();
    // The order matters to listeners: the group is emptied first, then announced as dissolved,
    // then as retired.
    EXPECT_EQ(recorder.channels,
              (std::vector<int>{hubChannelGroupContent, hubChannelGroupDissolved, hubChannelGroupRetired}));
    EXPECT_FALSE(group->alive);
    EXPECT_EQ(group->itemCount(), 0);
    // A dissolved group stays listed until the idle tick, so pointers to it remain usable for now,
    // as the second dissolve below relies on.
    EXPECT_TRUE(manager->listsGroup(group));

    group->dissolveIfAlive();   // once only
    EXPECT_EQ(recorder.channels.size(), 3u);
    idle();
    EXPECT_FALSE(manager->listsGroup(group));
}

TEST_F(GroupManagerTest, RetiringAtOnceDeletesAndAnUnknownGroupIsLeftAlone)
{
    TItemGroup* group = addGroup(&first, gkModel, &firstLine);
    TItemGroup outsider;
    // The manager does not own this group, which lives on the stack, so it must neither delete nor
    // announce it.
    manager->retire(&outsider, false);
    EXPECT_TRUE(recorder.channels.empty());
    manager->retire(group, false);
    // The group is gone without an idle tick, so the pointer serves only for comparison from here
    // on.
    EXPECT_FALSE(manager->listsGroup(group));
    // Retiring directly skips the content and dissolved events that dissolving sends.
    EXPECT_EQ(recorder.channels, std::vector<int>{hubChannelGroupRetired});
}

}  // namespace
