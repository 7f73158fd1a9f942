// The animation panel: its length and time texts, which buttons it shows,
// the active button, scrubbing and interval drags, and auto-hiding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/input_state.h"
#include "view/ses_ani_panel.h"
#include "view/ses_panel_fixture.h"
#include "view/ses_panel_state.h"

namespace {

TEST(AnimationTextTest, LengthIsMinutesAndTwoDigitSeconds)
{
    struct Case {
        int seconds;
        std::string text;
    };
    const Case cases[] = {{0, "0m00s"}, {5, "0m05s"}, {65, "1m05s"}, {600, "10m00s"}, {-3, "0m00s"}};
    for (const Case& c : cases) {
        TAnimation animation(false);
        animation.lengthSecs = c.seconds;
        EXPECT_EQ(animation.formatLength().toUTF8(), c.text) << c.seconds;
    }
}

TEST(AnimationTextTest, LastFrameIsNeverBelowOne)
{
    struct Case {
        int fps;
        int seconds;
        int frames;
        int last;
    };
    const Case cases[] = {{25, 2, 50, 49}, {1, 1, 1, 1}, {25, 0, 0, 1}, {0, 10, 0, 1}};
    for (const Case& c : cases) {
        TAnimation animation(false);
        animation.fps = c.fps;
        animation.lengthSecs = c.seconds;
        EXPECT_EQ(animation.getFrameCount(), c.frames);
        EXPECT_EQ(animation.getLastFrame(), c.last);
    }
}

TEST(AnimationTextTest, IntervalsStayInsideTheAnimation)
{
    TAnimation animation(false);
    animation.fps = 10;
    animation.lengthSecs = 10;   // frames 0..99
    animation.setInterval(80, 20);
    EXPECT_EQ(animation.intStart, 20) << "ends are put in order";
    EXPECT_EQ(animation.intEnd, 80);
    animation.moveInterval(70);
    EXPECT_EQ(animation.intStart, 39) << "a moved interval keeps its length inside the animation";
    EXPECT_EQ(animation.intEnd, 99);
    animation.setInterval(-1, 500);
    EXPECT_EQ(animation.intStart, -1);
    EXPECT_EQ(animation.intEnd, 99);
    EXPECT_FALSE(animation.seek(10, 0)) << "only an active animation seeks";
    animation.active = true;
    animation.setInterval(20, 30);
    EXPECT_TRUE(animation.seek(50, 0));
    EXPECT_EQ(animation.curFrame, 30) << "clamped into the interval";
}

class SesAniPanelTest : public vornik::test::SesPanelFixture {
protected:
    void SetUp() override
    {
        SesPanelFixture::SetUp();
        animation.name = TWideString("Walk");
        animation.fps = 10;
        animation.lengthSecs = 10;
        animations.current = &animation;
        session->interactionMode = spmAni;
    }
    TInputState event(int kind, bool leftDown = false)
    {
        TInputState e;
        e.kind = kind;
        e.leftDown = leftDown;
        return e;
    }
    TRect area{0, 0, areaWidth, areaHeight};
    TAnimation animation{false};
};

TEST_F(SesAniPanelTest, ShownOnlyInAnimationMode)
{
    TSesAniPanel panel(area);
    session->interactionMode = spmEditNorm;
    makeCurrent(session);
    EXPECT_FALSE(panel.visible);
    session->interactionMode = spmAni;
    post(hubChannelIntMode);
    EXPECT_TRUE(panel.visible);
    EXPECT_TRUE(panel.expanded);
    panel.layout();
    EXPECT_EQ(panel.localRect.y + panel.localRect.height, areaHeight - 10) << "bottom centre";
    EXPECT_EQ(panel.localRect.x, (areaWidth - panel.localRect.width) / 2 + 10);
}

TEST_F(SesAniPanelTest, InteractiveAnimationsShowPauseStopAndPlayOnly)
{
    TAnimation interactive(true);
    animations.current = &interactive;
    TSesAniPanel panel(area);
    makeCurrent(session);
    panel.layout();
    std::vector<int> shown;
    for (int n = 0; n < aniPanelButtonCount; n++)
        if (panel.buttonShown[n]) shown.push_back(n);
    EXPECT_EQ(shown, (std::vector<int>{4, 5, 7}));
    panel.updatePositionText();
    EXPECT_EQ(panel.hitPart(panel.knobRect.x + 8, panel.knobRect.y + 8), appNone) << "no track bar";
}

TEST_F(SesAniPanelTest, ActiveButtonFollowsThePlaybackState)
{
    struct Case {
        int mode;
        int direction;
        int button;
    };
    const Case cases[] = {{apmStopped, 1, aniPanelNoActiveButton}, {apmPaused, -1, 4}, {apmSlowMotion, 1, 6},
                          {apmSlowMotion, -1, 3}, {apmPlaying, 1, 7}, {apmPlaying, -1, 2}, {apmFast, 1, 8},
                          {apmFast, -1, 1}};
    TSesAniPanel panel(area);
    makeCurrent(session);
    for (const Case& c : cases) {
        animations.mode = c.mode;
        animations.direction = c.direction;
        post(hubChannelPlayMode);
        EXPECT_EQ(panel.activeButton, c.button) << c.mode << " " << c.direction;
    }
}

TEST_F(SesAniPanelTest, TheKnobScrubsOnlyWhilePaused)
{
    TSesAniPanel panel(area);
    makeCurrent(session);
    panel.layout();
    panel.updatePositionText();
    animation.active = true;
    animation.curFrame = 0;
    const int knobX = panel.knobRect.x + 8;
    const int knobY = panel.knobRect.y + 8;
    const int trackMiddle = panel.trackRect.x + panel.trackRect.width / 2;
    for (int mode : {apmPlaying, apmPaused}) {
        SCOPED_TRACE(mode);
        animations.mode = mode;
        TInputState over = event(ptrMotion);
        panel.onMouse(over, knobX, knobY);
        ASSERT_EQ(panel.hotPart, appKnob);
        EXPECT_EQ(over.hint.toUTF8(), "Playback position");
        TInputState press = event(ptrLeftDown, true);
        panel.onMouse(press, knobX, knobY);
        TInputState drag = event(ptrMotion, true);
        panel.onMouse(drag, trackMiddle, knobY);
        TInputState release = event(ptrLeftUp);
        panel.onMouse(release, trackMiddle, knobY);
    }
    EXPECT_NEAR(animation.curFrame, 50, 1) << "the paused drag moved to the middle";
}

TEST_F(SesAniPanelTest, DraggingTheIntervalBodyKeepsItsLength)
{
    animation.setInterval(20, 40);
    TSesAniPanel panel(area);
    makeCurrent(session);
    panel.layout();
    panel.updatePositionText();
    ASSERT_TRUE(panel.intervalShown);
    const int y = panel.intervalRect.y + 2;
    const int grab = panel.intervalRect.x + panel.intervalRect.width / 2;
    TInputState over = event(ptrMotion);
    panel.onMouse(over, grab, y);
    ASSERT_EQ(panel.hotPart, appIntervalBody);
    TInputState press = event(ptrLeftDown, true);
    panel.onMouse(press, grab, y);
    EXPECT_EQ(panel.dragMode, apdIntervalMove);
    TInputState drag = event(ptrMotion, true);
    panel.onMouse(drag, grab + panel.trackRect.width / 5, y);
    EXPECT_EQ(animation.intEnd - animation.intStart, 20);
    EXPECT_NEAR(animation.intStart, 40, 1);
}

TEST_F(SesAniPanelTest, OneFrameAnimationsDivideByNothing)
{
    // fps x length = 0 or 1 frames: positions are still on the track.
    for (int seconds : {0, 1}) {
        SCOPED_TRACE(seconds);
        animation.fps = 1;
        animation.lengthSecs = seconds;
        animation.curFrame = 0;
        animation.setInterval(0, 0);
        TSesAniPanel panel(area);
        makeCurrent(session);
        panel.layout();
        panel.updatePositionText();
        EXPECT_EQ(panel.knobRect.x, panel.trackRect.x - 8);
        EXPECT_GE(panel.intervalRect.width, 1);
        TInputState drag = event(ptrMotion, true);
        panel.onMouse(drag, panel.trackRect.x + 5, panel.trackRect.y);
        animation.setInterval(-1, -1);
    }
}

TEST_F(SesAniPanelTest, AutoHideShowsThePanelOnlyUnderThePointer)
{
    session->autoHideAniPanel = true;
    TSesAniPanel panel(area);
    makeCurrent(session);
    ASSERT_TRUE(panel.visible);
    EXPECT_FALSE(panel.expanded);
    panel.layout();
    EXPECT_EQ(panel.localRect.y + panel.localRect.height, areaHeight) << "a hover zone flush with the bottom";
    TInputState enter = event(ptrMotion);
    panel.onMouse(enter, panel.localRect.x + 1, panel.localRect.y + 1);
    EXPECT_TRUE(panel.expanded);
    panel.onPointerLeft();
    EXPECT_FALSE(panel.expanded);
    session->autoHideAniPanel = false;
    post(hubChannelSessionOption);
    EXPECT_TRUE(panel.expanded) << "switching auto-hide off shows the panel";
}

}  // namespace
