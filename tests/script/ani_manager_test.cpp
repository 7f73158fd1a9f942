// Whether pointer input on the model belongs to an interactive animation.
#include <gtest/gtest.h>

#include <vector>

#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_key_list.h"
#include "script/ani_manager.h"
#include "script/animation.h"

namespace {

// Four conditions must hold together: normal playing mode, a current animation, its interactive
// flag and its active flag. The first row meets them all and the others each break exactly one.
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
        // Mode and active flag are set directly, which allows combinations that the playback calls
        // need not produce.
        manager.mode = c.mode;
        manager.current = c.hasCurrent ? &animation : nullptr;
        // Constructing a manager registers it in the global, and the check after the loop shows
        // that its destruction clears the global again.
        EXPECT_EQ(aniMan, &manager);
        EXPECT_EQ(manager.isInteractiveActive(), c.expected);
    }
    EXPECT_EQ(aniMan, nullptr);
}

TEST(AniManager, TheDefaultFrameRateStaysWithinItsBounds)
{
    TAniManager manager;
    // Pairs of the rate given and the rate kept: anything below 1 becomes 1 and anything above 100
    // becomes 100, while both bounds themselves pass.
    const int rates[][2] = {{0, 1}, {-5, 1}, {1, 1}, {60, 60}, {100, 100}, {250, 100}};
    for (const auto& rate : rates) {
        manager.setDefFPS(rate[0]);
        EXPECT_EQ(manager.defFPS, rate[1]) << rate[0];
    }
}

// The second argument of configIO gives the direction: false writes the rate to the file, true
// reads it back.
TEST(AniManager, TheDefaultFrameRateIsKeptInTheAnimationGroupWithinItsBounds)
{
    TAniManager manager;
    manager.setDefFPS(60);
    TIniFile file;
    manager.configIO(file, false);
    // A reference into the file's own group, so the edits below are what the next configIO call
    // reads.
    TIniKeyList& keys = file.getKeyGroup(TWideString("animation"))->keys;
    EXPECT_EQ(keys.getValue(TWideString("defFPS"), TWideString()).toUTF8(), "60");
    // Stored text goes through the same bounds as setDefFPS, so a hand-edited "250" loads as 100
    // instead of being taken as it stands or refused.
    const char* stored[][2] = {{"0", "1"}, {"250", "100"}, {"12", "12"}};
    for (const auto& value : stored) {
        keys.setValue(TWideString("defFPS"), TWideString(value[0]));
        manager.configIO(file, true);
        EXPECT_EQ(manager.defFPS, TWideString(value[1]).toInt()) << value[0];
    }
    // A missing key keeps the rate.
    keys.delKey(TWideString("defFPS"));
    // The rate is still 12 from the last row above; reading does not fall back to a built-in
    // value.
    manager.configIO(file, true);
    EXPECT_EQ(manager.defFPS, 12);
}

// setFPS settles the rate, who chose it, and the interval, which is rescaled by new rate over old
// rate so that it covers the same time.
TEST(AniManager, AFrameRateOfItsOwnOverridesTheDefaultAndScalesTheInterval)
{
    struct Case {
        const char* name;
        int rate;
        int kind;
        int first, last;                  // the interval at 25 fps
        int fps, fpsKind, newFirst, newLast;
    };
    // At 25 fps frames 10 to 20 become 10 * 50 / 25 = 20 and 20 * 50 / 25 = 40. At 1 fps frames 10
    // and 12 come to 0.4 and 0.48, both frame 0, and an interval of a single frame is dropped to
    // -1, -1.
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
        // 30 differs from the starting rate and from the rates asked for, so a result of 30 can
        // only be the default.
        manager.setDefFPS(30);
        TAnimation animation(false);
        animation.fps = 25;
        animation.fpsKind = TAnimation::fkScript;
        // Ten seconds at 25 fps are 250 frames, which leaves room for the intervals of the table.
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
    // While the animation is inactive, getFPS looks past the stored 25 to the manager's current
    // default. Once active, it reports the stored rate, so a changed default does not alter a
    // running playback.
    EXPECT_EQ(animation.getFPS(), 40);
    animation.active = true;
    EXPECT_EQ(animation.getFPS(), 25);
}

}  // namespace

namespace {

// The playback state after each press of the panel's buttons, on an
// animation of 5 seconds at 25 fps.
TEST(AniManager, ThePlaybackButtonsStepTheStateMachine)
{
    // One button press with the state expected right after it. The sign of the speed is the
    // direction, and sub-steps above 1 occur only in slow motion.
    struct Press {
        int mode;
        bool reverse;
        int expectedMode, expectedSpeed, expectedSubSteps;
    };
    struct Case {
        const char* name;
        std::vector<Press> presses;
    };
    // Repeated fast presses give 2, 4, 8; changing direction starts again at -2 instead of
    // negating 8. Pausing keeps the speed, which is how the second pause can return to fast
    // reverse at -2. Paused from a stop, the speed is 0 until play sets it to -1.
    const Case cases[] = {
        {"fast three times doubles, then reverse fast starts at -2",
         {{apmFast, false, apmFast, 2, 1},
          {apmFast, false, apmFast, 4, 1},
          {apmFast, false, apmFast, 8, 1},
          {apmFast, true, apmFast, -2, 1}}},
        {"slow motion twice shows each frame in 4 sub-steps",
         {{apmSlowMotion, false, apmSlowMotion, 2, 2}, {apmSlowMotion, false, apmSlowMotion, 4, 4}}},
        {"pause during fast reverse and pause again resumes it",
         {{apmFast, true, apmFast, -2, 1}, {apmPaused, false, apmPaused, -2, 1}, {apmPaused, false, apmFast, -2, 1}}},
        {"pause while stopped starts paused",
         {{apmPaused, false, apmPaused, 0, 1}, {apmPlaying, true, apmPlaying, -1, 1}, {apmStopped, false, apmStopped, 0, 1}}},
    };
    // Presses within a case build on each other, while each case starts from a new, stopped
    // manager.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAniManager manager;
        TAnimation animation(false);
        animation.lengthSecs = 5;
        manager.current = &animation;
        manager.dirty = false;
        for (const Press& press : c.presses) {
            ASSERT_TRUE(manager.setPlayMode(press.mode, press.reverse));
            EXPECT_EQ(manager.mode, press.expectedMode);
            EXPECT_EQ(manager.speed, press.expectedSpeed);
            EXPECT_EQ(animation.subSteps, press.expectedSubSteps);
            // A paused animation still counts as active; only stopping releases it.
            EXPECT_EQ(animation.active, press.expectedMode != apmStopped);
        }
        // The animation is declared after the manager and so is destroyed first; stopping here
        // ends playback while both still exist.
        manager.setPlayMode(apmStopped, false);
    }
}

TEST(AniManager, TicksStepThePlaybackRangeAndStopOrWrapAtItsEnd)
{
    struct Case {
        const char* name;
        bool loop;
        int first, last;          // the interval; -1 for the whole animation
        int mode;
        bool reverse;
        int ticks;
        int frame, subStep;
        // The mode after one tick more than the count, which tells "the last frame is showing"
        // from "playback has ended".
        int modeAfterNextTick;
    };
    // The first tick shows the starting frame and does not step past it: three ticks forward show
    // 0, 1, 2. The whole animation has 5 * 25 = 125 frames, so reverse shows 124, then 123.
    // Looping over 10 to 12 shows 10, 11, 12, 10. Slow motion goes through frame and sub-step 0/0,
    // 0/1, 1/0, 1/1, and fast shows 0, 2, 4.
    const Case cases[] = {
        {"forward shows frames from the first", false, -1, -1, apmPlaying, false, 3, 2, 0, apmPlaying},
        {"reverse starts at the last frame", false, -1, -1, apmPlaying, true, 2, 123, 0, apmPlaying},
        {"the last frame shows, then playback stops", false, 10, 12, apmPlaying, false, 3, 12, 0, apmStopped},
        {"with loop it wraps to the interval's first", true, 10, 12, apmPlaying, false, 4, 10, 0, apmPlaying},
        {"slow motion steps sub-steps", false, -1, -1, apmSlowMotion, false, 4, 1, 1, apmSlowMotion},
        {"fast steps two frames a tick", false, -1, -1, apmFast, false, 3, 4, 0, apmFast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAniManager manager;
        TAnimation animation(false);
        animation.lengthSecs = 5;
        animation.loop = c.loop;
        // Set after the length and before playback starts, since the starting frame is taken from
        // the range.
        animation.setInterval(c.first, c.last);
        manager.current = &animation;
        manager.dirty = false;
        ASSERT_TRUE(manager.setPlayMode(c.mode, c.reverse));
        for (int n = 0; n < c.ticks; n++) manager.tick();
        EXPECT_EQ(animation.curFrame, c.frame);
        EXPECT_EQ(animation.curSubStep, c.subStep);
        EXPECT_EQ(manager.mode, c.mode);
        // This extra tick is where the case of the interval without a loop stops; the last frame
        // has had its full tick by then.
        manager.tick();
        EXPECT_EQ(manager.mode, c.modeAfterNextTick);
        manager.setPlayMode(apmStopped, false);
    }
}

}  // namespace
