// The animation panel: its length and time texts, which buttons it shows,
// the active button, scrubbing and interval drags, and auto-hiding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/input_state.h"
#include "script/ani_action.h"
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
    // Seconds are padded to two digits and minutes carry on past nine without padding: 65 gives 1
    // minute and 5 seconds. A negative length counts as zero.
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
    // The frame count is fps times seconds, and the last frame is the count less one but at least
    // 1: 25 x 2 = 50 gives 49, while counts of 1 and 0 both give 1. Track positions divide by the
    // last frame, so it must not become zero.
    const Case cases[] = {{25, 2, 50, 49}, {1, 1, 1, 1}, {25, 0, 0, 1}, {0, 10, 0, 1}};
    for (const Case& c : cases) {
        TAnimation animation(false);
        animation.fps = c.fps;
        animation.lengthSecs = c.seconds;
        EXPECT_EQ(animation.getFrameCount(), c.frames);
        EXPECT_EQ(animation.getLastFrame(), c.last);
    }
}

// The time of the frame shown: minutes, seconds and the frame within its
// second, with hours for an interactive animation and the sub-step while a
// frame has several.
TEST(AnimationTextTest, TimeIsMinutesSecondsAndTheFrameWithinItsSecond)
{
    struct Case {
        bool interactive;
        int fps;
        int frame;
        int subSteps, subStep;
        const char* text;
    };
    // Frame 1612 at 25 fps is 64 whole seconds and 12 frames over, hence 1:04.12. The frame field
    // has at least two digits and grows to three at 100 fps, where 6105 leaves 5 and reads .005.
    // The sub-step is padded to the width its count needs, so 3 of 4 is -3 but 3 of 16 is -03. A
    // negative frame reads as zero. Frame 90000 is 3600 seconds: 60 minutes in a plain animation,
    // one hour in an interactive one.
    const Case cases[] = {
        {false, 25, 1612, 1, 0, "1:04.12"},    {false, 25, 1612, 4, 3, "1:04.12-3"},
        {false, 25, 1612, 16, 3, "1:04.12-03"}, {false, 25, -1, 1, 0, "0:00.00"},
        {false, 100, 6105, 1, 0, "1:01.005"},  {false, 99, 98, 1, 0, "0:00.98"},
        {false, 25, 90000, 1, 0, "60:00.00"},  {true, 25, 90000, 1, 0, "1:00:00.00"},
        {true, 10, 37230, 2, 1, "1:02:03.00-1"}, {true, 25, 1612, 1, 0, "0:01:04.12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TAnimation animation(c.interactive);
        animation.fps = c.fps;
        animation.lengthSecs = TAnimation::interactiveLengthSecs;
        animation.curFrame = c.frame;
        animation.subSteps = c.subSteps;
        animation.curSubStep = c.subStep;
        EXPECT_EQ(animation.formatFrameTime().toUTF8(), c.text);
    }
}

TEST(AnimationTextTest, IntervalsStayInsideTheAnimation)
{
    // 5 seconds at 25 fps: frames 0..124.
    struct Case {
        int first, last;
        int intStart, intEnd;
    };
    // A single -1 leaves that end open and becomes the first or last frame, whereas two of them
    // mean no interval. Other values are clamped to 0..124, and an end before its start is raised
    // to the start, so 30..10 becomes 30..30.
    const Case cases[] = {{30, 10, 30, 30},  {-1, 50, 0, 50},   {10, -1, 10, 124}, {-1, -1, -1, -1},
                          {200, 300, 124, 124}, {-5, 500, 0, 124}, {20, 40, 20, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        TAnimation animation(false);
        animation.fps = 25;
        animation.lengthSecs = 5;
        animation.setInterval(c.first, c.last);
        EXPECT_EQ(animation.intStart, c.intStart);
        EXPECT_EQ(animation.intEnd, c.intEnd);
        // The result tells whether the stored interval changed, judged after clamping: asking for
        // 200..300 again finds 124..124 already there and gives false.
        EXPECT_FALSE(animation.setInterval(c.first, c.last)) << "nothing changes the second time";
    }
    TAnimation animation(false);
    animation.fps = 10;
    animation.lengthSecs = 10;   // frames 0..99
    animation.setInterval(20, 40);
    animation.moveInterval(70);
    EXPECT_EQ(animation.intStart, 70) << "a moved interval keeps its length";
    EXPECT_EQ(animation.intEnd, 90);
    // A start of 95 would put the end at 115. The start gives way instead of the length: 99 - 20 =
    // 79.
    animation.moveInterval(95);
    EXPECT_EQ(animation.intStart, 79) << "and stays inside the animation";
    EXPECT_EQ(animation.intEnd, 99);
    animation.moveInterval(-10);
    EXPECT_EQ(animation.intStart, 0);
    EXPECT_EQ(animation.intEnd, 20);
    animation.setInterval(-1, -1);
    animation.moveInterval(30);
    EXPECT_EQ(animation.intStart, -1) << "no interval, nothing to move";
    EXPECT_FALSE(animation.seek(10, 0)) << "only an active animation seeks";
    animation.active = true;
    animation.setInterval(20, 30);
    // The interval 20..30 limits seeking as well, so frame 50 ends at 30 and the call still
    // reports success.
    EXPECT_TRUE(animation.seek(50, 0));
    EXPECT_EQ(animation.curFrame, 30) << "clamped into the interval";
}

class SesAniPanelTest : public vornik::test::SesPanelFixture {
protected:
    void SetUp() override
    {
        // The base creates the session, so it has to run before the interaction mode is set
        // through that pointer.
        SesPanelFixture::SetUp();
        animation.name = TWideString("Walk");
        animation.fps = 10;
        animation.lengthSecs = 10;
        animations.current = &animation;
        session->interactionMode = spmAni;
    }
    // The button state is separate from the event kind: a drag is a ptrMotion with leftDown set, a
    // hover the same kind without it.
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
    // Assigning the mode tells nobody; the panel looks at it again when this notification arrives.
    post(hubChannelIntMode);
    EXPECT_TRUE(panel.visible);
    EXPECT_TRUE(panel.expanded);
    panel.layout();
    EXPECT_EQ(panel.localRect.y + panel.localRect.height, areaHeight - 10) << "bottom centre";
    // Centred across the area and then shifted 10 to the right, with a margin of 10 below.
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
    // The point 8 in from the knob's corner is where the other tests find the knob; without a
    // track bar the same spot hits nothing.
    EXPECT_EQ(panel.hitPart(panel.knobRect.x + 8, panel.knobRect.y + 8), appNone) << "no track bar";
}

TEST_F(SesAniPanelTest, ActiveButtonFollowsThePlaybackState)
{
    struct Case {
        int mode;
        int direction;
        int button;
    };
    // The playing buttons mirror each other: the forward and backward indexes of one speed add up
    // to 9, as 7 and 2 do at normal speed. Pausing lights button 4 even with a backward direction,
    // and stopping lights none.
    const Case cases[] = {{apmStopped, 1, aniPanelNoActiveButton}, {apmPaused, -1, 4}, {apmSlowMotion, 1, 6},
                          {apmSlowMotion, -1, 3}, {apmPlaying, 1, 7}, {apmPlaying, -1, 2}, {apmFast, 1, 8},
                          {apmFast, -1, 1}};
    TSesAniPanel panel(area);
    makeCurrent(session);
    for (const Case& c : cases) {
        animations.mode = c.mode;
        animations.direction = c.direction;
        // Mode and direction are written straight into the manager, so the panel has to be told
        // before its active button can follow.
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
    // An animation that is not active refuses to seek, so a drag could not move the frame.
    animation.active = true;
    animation.curFrame = 0;
    const int knobX = panel.knobRect.x + 8;
    const int knobY = panel.knobRect.y + 8;
    const int trackMiddle = panel.trackRect.x + panel.trackRect.width / 2;
    for (int mode : {apmPlaying, apmPaused}) {
        SCOPED_TRACE(mode);
        animations.mode = mode;
        // A motion without the button comes first because it makes the knob the hot part, which
        // the press then takes hold of. The release ends the drag, so the second mode starts with
        // a new one.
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
    // The frames run 0..99, so the middle of the track lies at about 49.5; the tolerance of 1
    // absorbs the rounding to pixels and frames.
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
    // Grabbing halfway along the interval hits its body, so the drag moves the interval as a
    // whole.
    const int grab = panel.intervalRect.x + panel.intervalRect.width / 2;
    TInputState over = event(ptrMotion);
    panel.onMouse(over, grab, y);
    ASSERT_EQ(panel.hotPart, appIntervalBody);
    TInputState press = event(ptrLeftDown, true);
    panel.onMouse(press, grab, y);
    EXPECT_EQ(panel.dragMode, apdIntervalMove);
    TInputState drag = event(ptrMotion, true);
    // A fifth of the track is 99 / 5, about 20 frames, which takes the start from 20 to about 40.
    // The length has to stay exact, while the position may be off by a frame through pixel
    // rounding.
    panel.onMouse(drag, grab + panel.trackRect.width / 5, y);
    EXPECT_EQ(animation.intEnd - animation.intStart, 20);
    EXPECT_NEAR(animation.intStart, 40, 1);
}

// Dragged past the frame a paused animation shows, the interval takes the
// frame with it: its first frame shows, and the panel's time follows.
TEST_F(SesAniPanelTest, AnIntervalDraggedPastTheShownFrameTakesTheFrameWithIt)
{
    animation.setInterval(20, 40);
    animation.active = true;
    animation.curFrame = 25;
    animations.mode = apmPaused;
    TSesAniPanel panel(area);
    makeCurrent(session);
    panel.layout();
    panel.updatePositionText();
    EXPECT_EQ(panel.positionText.text.toUTF8(), "0:02.05");
    const int y = panel.intervalRect.y + 2;
    const int fifth = panel.trackRect.width / 5;
    // The second drag builds on the first. A fifth to the right moves 20..40 to about 40..60,
    // which leaves frame 25 behind and pulls it to the start. Two fifths to the left bring the
    // interval to about 0..20, so the frame, now near 40, is pulled back to the end.
    for (const int shift : {fifth, -2 * fifth}) {
        SCOPED_TRACE(shift);
        const int before = animation.curFrame;
        // Worked out anew for either drag, since the interval's rectangle has moved with the first
        // one.
        const int grab = panel.intervalRect.x + panel.intervalRect.width / 2;
        TInputState over = event(ptrMotion);
        panel.onMouse(over, grab, y);
        TInputState press = event(ptrLeftDown, true);
        panel.onMouse(press, grab, y);
        TInputState drag = event(ptrMotion, true);
        panel.onMouse(drag, grab + shift, y);
        TInputState release = event(ptrLeftUp);
        panel.onMouse(release, grab + shift, y);
        ASSERT_NE(animation.curFrame, before);
        // Right, the frame is the interval's first; left, its last.
        EXPECT_EQ(animation.curFrame, shift > 0 ? animation.intStart : animation.intEnd);
        EXPECT_TRUE(panel.textStale) << "the panel takes the new time at its next drawing";
        panel.updatePositionText();
        EXPECT_EQ(panel.positionText.text, animation.formatFrameTime());
    }
    animation.active = false;
}

// The interval commands (on keys in the animation mode) set the interval
// from the frame shown; the panel hears of each change and shows it on its
// track at its next drawing.
TEST_F(SesAniPanelTest, AnIntervalSetByItsCommandsShowsOnTheTrack)
{
    TSesAniPanel panel(area);
    makeCurrent(session);
    panel.layout();
    animation.active = true;
    animation.curFrame = 30;
    animations.mode = apmPaused;
    animations.dirty = false;
    panel.updatePositionText();
    ASSERT_FALSE(panel.intervalShown);
    // The rows depend on one another, as each command works on the interval the row before left.
    // Setting A with no interval opens it to the last frame, 30..99; B then closes it at 60, A
    // moves its start to 45, and clearing leaves -1 at both ends. The frames must lie inside the
    // interval of the row before, because seeking clamps to it.
    const struct {
        int command;
        int frame;
        int first, last;
    } steps[] = {{aaIntSetA, 30, 30, 99}, {aaIntSetB, 60, 30, 60}, {aaIntSetA, 45, 45, 60}, {aaIntSetClr, 50, -1, -1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.command);
        animation.seek(step.frame, 0);
        // Lets the panel take up the new frame first, so that the stale text checked after the
        // command belongs to the command.
        panel.updatePositionText();
        ASSERT_TRUE(TAniAction(step.command).execute(1));
        EXPECT_EQ(animation.intStart, step.first);
        EXPECT_EQ(animation.intEnd, step.last);
        EXPECT_TRUE(panel.textStale);
        panel.updatePositionText();
        EXPECT_EQ(panel.intervalShown, step.first >= 0);
        if (step.first >= 0) {
            // Held as a double so that the division below keeps its fraction; between integers 30
            // / 99 would be 0 and the interval would start at the track's left end.
            const double last = animation.getLastFrame();
            EXPECT_EQ(panel.intervalRect.x, panel.trackRect.x + static_cast<int>(step.first / last * panel.trackRect.width));
        }
    }
    animation.active = false;
}

TEST_F(SesAniPanelTest, OneFrameAnimationsDivideByNothing)
{
    // fps x length = 0 or 1 frames: positions are still on the track.
    for (int seconds : {0, 1}) {
        SCOPED_TRACE(seconds);
        animation.fps = 1;
        animation.lengthSecs = seconds;
        animation.curFrame = 0;
        // An interval of a single frame spans nothing on the track, yet its rectangle must stay at
        // least one pixel wide.
        animation.setInterval(0, 0);
        TSesAniPanel panel(area);
        makeCurrent(session);
        panel.layout();
        panel.updatePositionText();
        // The knob's middle, 8 pixels in, sits on the track's left end, since frame 0 divided by a
        // last frame of 1 is 0.
        EXPECT_EQ(panel.knobRect.x, panel.trackRect.x - 8);
        EXPECT_GE(panel.intervalRect.width, 1);
        // A held motion without a press before it; it only has to run through on a track with
        // hardly any frames.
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
    // Being visible and being expanded are separate states: with auto-hide on, the panel stays
    // visible as a hover zone and expands when the pointer enters it.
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
    // As with the mode, changing the option needs its own notification before the panel reacts.
    post(hubChannelSessionOption);
    EXPECT_TRUE(panel.expanded) << "switching auto-hide off shows the panel";
}

}  // namespace
