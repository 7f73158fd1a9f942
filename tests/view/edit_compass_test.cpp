// The compass layout: its size from the view (normal and zoomed), and the
// texts, colours, places and visibility of its eleven captions.
#include <gtest/gtest.h>

#include <string>

#include "app/gui_colors.h"
#include "view/edit_compass.h"

namespace {

constexpr int lineHeight = 12;
constexpr int charWidth = 7;

TCompassState stateOf(int width, int height)
{
    TCompassState state;
    state.viewport = TRect(0, 0, width, height);
    state.lineHeight = lineHeight;
    state.textWidth = [](const TWideString& text) { return text.length() * charWidth; };
    state.moveSteps[0] = 20.0;
    state.moveSteps[1] = 8.0;
    state.moveSteps[2] = 0.5;
    state.rotateStep = 22.5;
    return state;
}

TEST(EditCompass, SizeFollowsTheViewWithinItsLimits)
{
    struct Case {
        const char* what;
        int width;
        int height;
        bool zoomed;
        int side;
    };
    const Case cases[] = {
        {"800 x 600", 800, 600, false, 175},
        {"a narrow view is raised to the least size", 300, 600, false, 100},
        {"zoomed in 1000 x 1000", 1000, 1000, true, 300},
        {"zoomed in a small view", 400, 400, true, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TEditCompass::sideFor(TRect(0, 0, c.width, c.height), c.zoomed), c.side);
    }
    TEditCompass compass;
    TCompassState state = stateOf(800, 600);
    state.viewport.x = 275;
    compass.updateLayout(state, TGuiColors());
    EXPECT_EQ(compass.viewport, TRect(285, 10, 175, 175)) << "10 pixels in from the lower left corner";
}

TEST(EditCompass, CaptionsShowTheStepsAndSwitches)
{
    const TGuiColors colours;
    TEditCompass compass;
    TCompassState state = stateOf(800, 600);
    compass.updateLayout(state, colours);
    const auto text = [&](int index) { return compass.captions[index].text.toUTF8(); };
    EXPECT_EQ(text(ccStepX), "20");
    EXPECT_EQ(text(ccStepZ), "0.5");
    EXPECT_EQ(text(ccRotateStep), "22.5DEG");
    EXPECT_EQ(text(ccSnapping), "PS");
    EXPECT_EQ(compass.captions[ccSnapping].colour, &colours.editor_compassOptionPosCap);
    EXPECT_EQ(text(ccKbMode), "ROT");
    EXPECT_EQ(text(ccProjection), "3D");
    EXPECT_TRUE(compass.captions[ccRotCtrl].visible);
    // Places: the steps in a row from the top left, the projection in the
    // bottom right corner with the keyboard mode left of it.
    EXPECT_EQ(compass.captions[ccStepY].rect.x, 10 + 2 * charWidth + 5);
    EXPECT_EQ(compass.captions[ccProjection].rect.x, 175 - 2 * charWidth - 10);
    EXPECT_EQ(compass.captions[ccProjection].rect.y, 175 - lineHeight - 10);
    EXPECT_EQ(compass.captions[ccKbMode].rect.x, 175 - 2 * charWidth - 3 * charWidth - 15);
    EXPECT_EQ(compass.captions[ccStepRot].rect.y, lineHeight + 15);

    state.perspective = false;
    state.partSnapping = false;
    state.gridRelative = true;
    state.kbEditMode = 2;
    compass.updateLayout(state, colours);
    EXPECT_FALSE(compass.captions[ccRotCtrl].visible) << "no rotation control in orthographic views";
    EXPECT_EQ(text(ccProjection), "2D");
    EXPECT_EQ(text(ccSnapping), "GS");
    EXPECT_EQ(compass.captions[ccSnapping].colour, &colours.editor_compassOptionNegCap);
    EXPECT_EQ(text(ccGrid), "REL");
    EXPECT_EQ(text(ccKbMode), "CEN");
}

}  // namespace
