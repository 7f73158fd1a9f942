// The session's hot and grabbed interaction objects: who owns an object while
// it is hot, grabbed and released, and that deleting one never leaves a stale
// pointer in the session.
#include <gtest/gtest.h>

#include "edit/edit_manager_session.h"
#include "edit/hot_int_obj.h"

namespace {

// Counts the live objects and what the session tells them.
class TCountedHotObj : public THotIntObj {
public:
    explicit TCountedHotObj(TEditManagerSession* session) : THotIntObj(session, nullptr) { alive++; }
    ~TCountedHotObj() override { alive--; }
    void retarget(TLinePath*, int, TEditManagerSession*, TEditView*) override {}
    void hotChanged(bool changed, bool leaving) override
    {
        THotIntObj::hotChanged(changed, leaving);
        if (leaving) left++;
    }
    static inline int alive = 0;
    int left = 0;
};

class SessionHotObjectsTest : public ::testing::Test {
protected:
    SessionHotObjectsTest() { TCountedHotObj::alive = 0; }
    TEditManagerSession session{nullptr};
};

TEST_F(SessionHotObjectsTest, ReleasedObjectLivesUntilThePurge)
{
    auto* hot = new TCountedHotObj(&session);
    session.hotIntObj = hot;
    session.setActiveIntObj(hot);
    session.setActiveIntObj(hot);   // already grabbed: nothing
    EXPECT_EQ(session.releasedIntObjs.count, 0);

    session.releaseActiveIntObj();
    EXPECT_EQ(session.activeIntObj, nullptr);
    EXPECT_EQ(session.hotIntObj, nullptr);   // it stopped being hot
    EXPECT_EQ(hot->left, 1);
    EXPECT_EQ(TCountedHotObj::alive, 1);     // not inside the releasing handler
    session.releaseActiveIntObj();           // nothing grabbed
    EXPECT_EQ(session.releasedIntObjs.count, 1);

    session.purgeReleased();
    EXPECT_EQ(TCountedHotObj::alive, 0);
    EXPECT_EQ(session.releasedIntObjs.count, 0);
}

TEST_F(SessionHotObjectsTest, GrabbingAnotherObjectReleasesTheFirst)
{
    auto* first = new TCountedHotObj(&session);
    auto* second = new TCountedHotObj(&session);
    session.setActiveIntObj(first);
    session.setActiveIntObj(second);
    EXPECT_EQ(session.activeIntObj, second);
    ASSERT_EQ(session.releasedIntObjs.count, 1);
    EXPECT_EQ(session.releasedIntObjs[0], first);
    EXPECT_EQ(first->left, 0);   // it was not hot
    session.purgeReleased();
    EXPECT_EQ(TCountedHotObj::alive, 1);
    delete second;
    EXPECT_EQ(session.activeIntObj, nullptr);
}

TEST_F(SessionHotObjectsTest, DeletingAnObjectClearsTheSlots)
{
    auto* hot = new TCountedHotObj(&session);
    session.hotIntObj = hot;
    session.activeIntObj = hot;
    delete hot;
    EXPECT_EQ(session.hotIntObj, nullptr);
    EXPECT_EQ(session.activeIntObj, nullptr);
}

TEST(SessionHotObjects, SessionEndFreesHotGrabbedAndReleasedObjects)
{
    TCountedHotObj::alive = 0;
    {
        TEditManagerSession session(nullptr);
        session.setActiveIntObj(new TCountedHotObj(&session));
        session.releaseActiveIntObj();
        session.setActiveIntObj(new TCountedHotObj(&session));
        session.hotIntObj = new TCountedHotObj(&session);
        EXPECT_EQ(TCountedHotObj::alive, 3);
    }
    EXPECT_EQ(TCountedHotObj::alive, 0);
}

}  // namespace
