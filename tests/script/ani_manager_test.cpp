// Whether pointer input on the model belongs to an interactive animation.
#include <gtest/gtest.h>

#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_key_list.h"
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

TEST(AniManager, TheDefaultFrameRateStaysWithinItsBounds)
{
    TAniManager manager;
    const int rates[][2] = {{0, 1}, {-5, 1}, {1, 1}, {60, 60}, {100, 100}, {250, 100}};
    for (const auto& rate : rates) {
        manager.setDefFPS(rate[0]);
        EXPECT_EQ(manager.defFPS, rate[1]) << rate[0];
    }
}

TEST(AniManager, TheDefaultFrameRateIsKeptInTheAnimationGroupWithinItsBounds)
{
    TAniManager manager;
    manager.setDefFPS(60);
    TIniFile file;
    manager.configIO(file, false);
    TIniKeyList& keys = file.getKeyGroup(TWideString("animation"))->keys;
    EXPECT_EQ(keys.getValue(TWideString("defFPS"), TWideString()).toUTF8(), "60");
    const char* stored[][2] = {{"0", "1"}, {"250", "100"}, {"12", "12"}};
    for (const auto& value : stored) {
        keys.setValue(TWideString("defFPS"), TWideString(value[0]));
        manager.configIO(file, true);
        EXPECT_EQ(manager.defFPS, TWideString(value[1]).toInt()) << value[0];
    }
    // A missing key keeps the rate.
    keys.delKey(TWideString("defFPS"));
    manager.configIO(file, true);
    EXPECT_EQ(manager.defFPS, 12);
}

TEST(AniManager, AFrameRateOfItsOwnOverridesTheDefaultAndScalesTheInterval)
{
    struct Case {
        const char* name;
        int rate;
        int kind;
        int first, last;                  // the interval at 25 fps
        int fps, fpsKind, newFirst, newLast;
    };
    const Case cases[] = {
        {"the interval keeps its time", 50, TAnimation::fkUser, 10, 20, 50, TAnimation::fkUser, 20, 40},
        {"halves round away from zero", 10, TAnimation::fkUser, 5, 20, 10, TAnimation::fkUser, 2, 8},
        {"one frame left drops the interval", 1, TAnimation::fkUser, 10, 12, 1, TAnimation::fkUser, -1, -1},
        {"above 100 is 100", 400, TAnimation::fkScript, -1, -1, 100, TAnimation::fkScript, -1, -1},
        {"kind 0 takes the default", 50, TAnimation::fkDefault, -1, -1, 30, TAnimation::fkDefault, -1, -1},
        {"no rate takes the default", 0, TAnimation::fkUser, -1, -1, 30, TAnimation::fkDefault, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAniManager manager;
        manager.setDefFPS(30);
        TAnimation animation(false);
        animation.fps = 25;
        animation.fpsKind = TAnimation::fkScript;
        animation.lengthSecs = 10;
        animation.setInterval(c.first, c.last);
        animation.setFPS(c.rate, c.kind);
        EXPECT_EQ(animation.fps, c.fps);
        EXPECT_EQ(animation.fpsKind, c.fpsKind);
        EXPECT_EQ(animation.intStart, c.newFirst);
        EXPECT_EQ(animation.intEnd, c.newLast);
        EXPECT_EQ(animation.getFPS(), c.fps);
    }
    // Without a rate of its own an animation that does not play shows the
    // default, which may have changed since.
    TAniManager manager;
    TAnimation animation(false);
    animation.fps = 25;
    manager.setDefFPS(40);
    EXPECT_EQ(animation.getFPS(), 40);
    animation.active = true;
    EXPECT_EQ(animation.getFPS(), 25);
}

}  // namespace
