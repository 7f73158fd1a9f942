// Whether pointer input on the model belongs to an interactive animation.
#include <gtest/gtest.h>

#include "script/ani_manager.h"
#include "script/animation.h"

namespace {

TEST(AniManager, InteractiveOnlyWhileAnActiveInteractiveAnimationPlaysNormally)
{
    struct Case {
        int mode;
        bool hasCurrent;
        bool interactive;
        bool active;
        bool expected;
    };
    const Case cases[] = {
        {apmPlaying, true, true, true, true},
        {apmPaused, true, true, true, false},
        {apmFast, true, true, true, false},
        {apmSlowMotion, true, true, true, false},
        {apmPlaying, true, false, true, false},
        {apmPlaying, true, true, false, false},
        {apmPlaying, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " current " << c.hasCurrent << " interactive "
                                          << c.interactive << " active " << c.active);
        TAniManager manager;
        TAnimation animation(c.interactive);
        animation.active = c.active;
        manager.mode = c.mode;
        manager.current = c.hasCurrent ? &animation : nullptr;
        EXPECT_EQ(aniMan, &manager);
        EXPECT_EQ(manager.isInteractiveActive(), c.expected);
    }
    EXPECT_EQ(aniMan, nullptr);
}

}  // namespace
