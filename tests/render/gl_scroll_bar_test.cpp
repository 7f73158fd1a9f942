// The scroll bar: thumb layout with its minimum length, the part under a
// point, the track rectangles beside the thumb, range and scroll requests,
// the navigation actions, and dragging, track clicks and the wheel.
#include <gtest/gtest.h>

#include "app/gl/gl_scroll_bar.h"
#include "app/shell/input_state.h"
#include "base/rect.h"

namespace {

// A vertical bar 10 thick at the origin, scrolled to an absolute position. A length of 102 gives a
// track of 100, since one pixel of border is kept at each end.
TGLScrollBar verticalBar(int length, int total, int page, int position)
{
    TGLScrollBar bar;
    bar.setup(false, 0, 0, 10, length, total, page);
    bar.scroll(position, false, false);
    return bar;
}

struct TLayoutCase {
    const char* what;
    bool horizontal;
    int x, y, thickness, length, total, page, position;
    TRect thumb;
    int maxPosition;
};

TEST(GLScrollBar, ThumbLayout)
{
    // The thumb is track * page / total long, but at least a fifth of the track, and that minimum
    // is capped at 24: a track of 100 gives 20, one of 200 would give 40 and gets 24. It starts at
    // (track - thumb) * position / maxPosition + 1 from the bar's origin, so the last position of
    // the 102 bar is 80 * 990 / 990 + 1 = 81. Across the bar it is the thickness less 2.
    const TLayoutCase cases[] = {
        {"too little to scroll fills the bar", false, 0, 0, 10, 102, 10, 20, 0, {1, 1, 8, 100}, 0},
        {"page equal to total fills the bar", true, 5, 7, 12, 60, 30, 30, 0, {6, 8, 58, 10}, 0},
        {"proportional 1 raised to a fifth of the bar", false, 0, 0, 10, 102, 1000, 10, 0, {1, 1, 8, 20}, 990},
        {"last position puts the thumb at the end", false, 0, 0, 10, 102, 1000, 10, 990, {1, 81, 8, 20}, 990},
        {"minimum capped at 24 on a long bar", false, 0, 0, 10, 202, 10000, 10, 0, {1, 1, 8, 24}, 9990},
        {"track of 50 gives a minimum of 10", false, 0, 0, 10, 52, 1000, 10, 0, {1, 1, 8, 10}, 990},
        {"proportional thumb of a horizontal bar", true, 0, 0, 10, 102, 100, 50, 25, {26, 1, 50, 8}, 50},
        {"bar origin moves the thumb", true, 10, 20, 10, 102, 100, 50, 25, {36, 21, 50, 8}, 50},
        {"position beyond the end is clamped", false, 3, 4, 10, 102, 1000, 10, 5000, {4, 85, 8, 20}, 990},
    };
    for (const TLayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        TGLScrollBar bar;
        bar.setup(c.horizontal, c.x, c.y, c.thickness, c.length, c.total, c.page);
        bar.scroll(c.position, false, false);
        EXPECT_EQ(bar.thumb, c.thumb);
        EXPECT_EQ(bar.maxPosition, c.maxPosition);
        EXPECT_EQ(bar.position, std::min(c.position, c.maxPosition));
    }
}

TEST(GLScrollBar, BadSizesDoNotBreakTheLayout)
{
    // Negative pages and totals and bars too short for a track leave a
    // usable, possibly empty, thumb.
    TGLScrollBar bar;
    // A length of 1 is shorter than the two border pixels, so the track would come out negative.
    // The page of -5 counts as 0, which makes the last position 100 - 0.
    bar.setup(false, 0, 0, 10, 1, 100, -5);
    EXPECT_EQ(bar.pageSize, 0);
    EXPECT_EQ(bar.maxPosition, 100);
    EXPECT_GE(bar.thumb.height, 0);
    bar.setup(true, 0, 0, 10, 0, -3, 4);
    EXPECT_EQ(bar.total, 0);
    EXPECT_FALSE(bar.canScroll());
    TInputState press;
    press.kind = ptrLeftDown;
    // Starts as true to show that a bar with nothing to scroll also ends a drag left over from
    // before.
    bool dragging = true;
    EXPECT_FALSE(bar.handleMouse(press, dragging, 0, 0));
    EXPECT_FALSE(dragging);
}

struct THitCase {
    int x, y;
    int part;
};

TEST(GLScrollBar, HitTestOfAVerticalBar)
{
    // Position 500 of 990: the 20 pixel thumb starts at 80 * 500 / 990 + 1 = 41.
    const TGLScrollBar bar = verticalBar(102, 1000, 10, 500);
    ASSERT_EQ(bar.thumb, TRect(1, 41, 8, 20));
    // Ends are exclusive: the thumb covers y 41 to 60 and x 1 to 8. The border column beside the
    // thumb, such as (0, 50), belongs to no part, while beside the track the same column counts as
    // track, as (0, 30) shows.
    const THitCase cases[] = {
        {5, 40, sbpTrackBefore}, {5, 0, sbpTrackBefore}, {5, 41, sbpThumb},      {5, 60, sbpThumb},
        {5, 61, sbpTrackAfter},  {5, 101, sbpTrackAfter}, {0, 50, sbpNone},      {9, 50, sbpNone},
        {1, 50, sbpThumb},       {8, 50, sbpThumb},       {10, 50, sbpNone},     {-1, 50, sbpNone},
        {5, -1, sbpNone},        {5, 102, sbpNone},       {0, 30, sbpTrackBefore},
    };
    for (const THitCase& c : cases) {
        EXPECT_EQ(bar.hitTest(c.x, c.y), c.part) << "at " << c.x << ", " << c.y;
    }
}

TEST(GLScrollBar, HitTestOfAHorizontalBarAtAnOrigin)
{
    TGLScrollBar bar;
    // Half of the total is visible, so the thumb takes 50 of the 100 pixel track. At position 25
    // of 50 it starts at 100 + 50 * 25 / 50 + 1 = 126 and its last column is 175.
    bar.setup(true, 100, 50, 10, 102, 100, 50);
    bar.scroll(25, false, false);
    ASSERT_EQ(bar.thumb, TRect(126, 51, 50, 8));
    const THitCase cases[] = {
        {125, 55, sbpTrackBefore}, {126, 55, sbpThumb}, {175, 55, sbpThumb}, {176, 55, sbpTrackAfter},
        {150, 50, sbpNone},        {150, 51, sbpThumb}, {150, 59, sbpNone},  {99, 55, sbpNone},
        {202, 55, sbpNone},        {201, 55, sbpTrackAfter},
    };
    for (const THitCase& c : cases) {
        EXPECT_EQ(bar.hitTest(c.x, c.y), c.part) << "at " << c.x << ", " << c.y;
    }
}

TEST(GLScrollBar, NothingToScrollHitsNothingAndIgnoresActions)
{
    // The page of 20 exceeds the total of 10, so the last position is 0 and the thumb fills the
    // bar; even a point on it reports no part.
    TGLScrollBar bar = verticalBar(102, 10, 20, 0);
    EXPECT_EQ(bar.hitTest(5, 50), sbpNone);
    // The loop covers the actions only as long as their constants are consecutive from
    // saUnitBackVertical to saEnd.
    for (int action = saUnitBackVertical; action <= saEnd; ++action) {
        EXPECT_FALSE(bar.scrollAction(action)) << "action " << action;
    }
    EXPECT_EQ(bar.position, 0);
}

TEST(GLScrollBar, PartRectsBesideTheThumb)
{
    const TGLScrollBar vertical = verticalBar(102, 1000, 10, 500);
    TRect r;
    ASSERT_TRUE(vertical.getPartRect(sbpThumb, r));
    EXPECT_EQ(r, vertical.thumb);
    ASSERT_TRUE(vertical.getPartRect(sbpTrackBefore, r));
    // The rectangle ends one pixel short of the thumb: it covers rows 1 to 39 and the thumb starts
    // at 41. hitTest still counts row 40 as track, so the two methods differ by that pixel.
    EXPECT_EQ(r, TRect(1, 1, 8, 39));
    ASSERT_TRUE(vertical.getPartRect(sbpTrackAfter, r));
    EXPECT_EQ(r, TRect(1, 61, 8, 39));
    EXPECT_FALSE(vertical.getPartRect(sbpNone, r));

    TGLScrollBar horizontal;
    horizontal.setup(true, 100, 50, 10, 102, 100, 50);
    horizontal.scroll(25, false, false);
    ASSERT_TRUE(horizontal.getPartRect(sbpTrackBefore, r));
    // The same gap along x: columns 101 to 124 are covered and the thumb starts at 126.
    EXPECT_EQ(r, TRect(101, 51, 24, 8));
    ASSERT_TRUE(horizontal.getPartRect(sbpTrackAfter, r));
    EXPECT_EQ(r, TRect(176, 51, 24, 8));
}

TEST(GLScrollBar, SetRange)
{
    TGLScrollBar bar = verticalBar(102, 1000, 10, 500);
    // -1 stands for no position given. The result tells whether anything changed, so repeating the
    // current range and position returns false.
    EXPECT_FALSE(bar.setRange(1000, -1));
    EXPECT_FALSE(bar.setRange(1000, 500));
    EXPECT_EQ(bar.position, 500);
    EXPECT_TRUE(bar.setRange(1000, 20));
    EXPECT_EQ(bar.position, 20);
    // A new total keeps the position when none is given, clamped to the new end.
    EXPECT_TRUE(bar.setRange(15, -1));
    // The page of 10 is kept, so the last position is 15 - 10 = 5 and the old position 20 is
    // pulled back to it.
    EXPECT_EQ(bar.maxPosition, 5);
    EXPECT_EQ(bar.position, 5);
    // 66 in whole pixels, well above the minimum of 20, so the proportional length is used.
    EXPECT_EQ(bar.thumb.height, 100 * 10 / 15);
}

TEST(GLScrollBar, ScrollRequests)
{
    TGLScrollBar bar = verticalBar(102, 100, 10, 0);
    // The second argument makes the amount relative, and the third counts it in pages instead of
    // units.
    EXPECT_TRUE(bar.scroll(3, true, false));
    EXPECT_EQ(bar.position, 3);
    EXPECT_TRUE(bar.scroll(2, true, true));
    // Two pages of 10 on top of 3.
    EXPECT_EQ(bar.position, 23);
    EXPECT_TRUE(bar.scroll(500, false, false));
    EXPECT_EQ(bar.position, 90);
    // Already at the end, 100 - 10 = 90: the request is clamped to where the bar is, and no
    // movement is reported.
    EXPECT_FALSE(bar.scroll(1, true, false));
    EXPECT_TRUE(bar.scroll(-1000, true, true));
    EXPECT_EQ(bar.position, 0);
    EXPECT_FALSE(bar.scroll(-1, true, false));
}

// moved is the expected return value, true only if the position changed.
struct TActionCase {
    bool horizontal;
    int action;
    int start;
    bool moved;
    int result;
};

TEST(GLScrollBar, NavigationActions)
{
    // 100 units, 10 visible: positions 0..90.
    const TActionCase cases[] = {
        {false, saUnitBackVertical, 50, true, 49},     {false, saUnitForwardVertical, 50, true, 51},
        {false, saUnitBackHorizontal, 50, false, 50},  {false, saUnitForwardHorizontal, 50, false, 50},
        {true, saUnitBackHorizontal, 50, true, 49},    {true, saUnitForwardHorizontal, 50, true, 51},
        {true, saUnitBackVertical, 50, false, 50},     {true, saUnitForwardVertical, 50, false, 50},
        {false, saPageBack, 50, true, 40},             {false, saPageForward, 50, true, 60},
        {false, saPageBack, 5, true, 0},               {false, saPageForward, 85, true, 90},
        {true, saStart, 50, true, 0},                  {true, saEnd, 50, true, 90},
        {false, saStart, 0, false, 0},                 {false, saEnd, 90, false, 90},
        {false, saUnitBackVertical, 0, false, 0},      {false, 99, 50, false, 50},
    };
    // Unit actions work only along the bar's own axis, so an owner with two bars can offer an
    // action to both. Page, start and end actions do not depend on the axis. A page back from 5
    // stops at 0 and still counts as a move, while 99 is no known action and changes nothing.
    for (const TActionCase& c : cases) {
        TGLScrollBar bar;
        bar.setup(c.horizontal, 0, 0, 10, 102, 100, 10);
        bar.scroll(c.start, false, false);
        EXPECT_EQ(bar.scrollAction(c.action), c.moved) << "action " << c.action << " from " << c.start;
        EXPECT_EQ(bar.position, c.result) << "action " << c.action << " from " << c.start;
    }
}

// leftDown is separate from the kind because a motion event has to tell whether the button is
// still held.
TInputState pointer(int kind, int x, int y, bool leftDown)
{
    TInputState event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    event.leftDown = leftDown;
    return event;
}

TEST(GLScrollBar, DraggingTheThumb)
{
    TGLScrollBar bar = verticalBar(102, 1000, 10, 500);
    bool dragging = false;
    // The owner's coordinates are the event's plus (-20, -30).
    TInputState press = pointer(ptrLeftDown, 25, 75, true);
    // The press at (25, 75) is (5, 45) for the bar, on the thumb at 41 to 60. It returns false
    // because the position has not changed yet; the handled flag says that the event was used.
    EXPECT_FALSE(bar.handleMouse(press, dragging, -20, -30));
    EXPECT_TRUE(dragging);
    EXPECT_TRUE(press.handled);
    // Thumb start less pointer, -4, keeps the grabbed point under the pointer for the whole drag.
    EXPECT_EQ(bar.dragOffset, 41 - 45);

    // The thumb start follows the pointer: (55 - 4) / (102 - 20) of 990.
    TInputState move = pointer(ptrMotion, 25, 85, true);
    EXPECT_TRUE(bar.handleMouse(move, dragging, -20, -30));
    EXPECT_TRUE(move.handled);
    // 51 * 990 / 82 is 615.7, so the position is rounded and not cut off.
    EXPECT_EQ(bar.position, 616);

    TInputState again = pointer(ptrMotion, 25, 85, true);
    // The position is worked out from the pointer each time and not added up, so a repeated event
    // moves nothing.
    EXPECT_FALSE(bar.handleMouse(again, dragging, -20, -30));

    TInputState release = pointer(ptrLeftUp, 25, 85, false);
    EXPECT_FALSE(bar.handleMouse(release, dragging, -20, -30));
    EXPECT_FALSE(dragging);
    EXPECT_TRUE(release.handled);
    EXPECT_EQ(bar.position, 616);
}

TEST(GLScrollBar, TrackClickJumpsTheThumbUnderThePointer)
{
    TGLScrollBar bar = verticalBar(102, 1000, 10, 0);
    bool dragging = false;
    TInputState click = pointer(ptrLeftDown, 5, 90, true);
    EXPECT_TRUE(bar.handleMouse(click, dragging, 0, 0));
    // A click on the track moves the thumb but does not start a drag.
    EXPECT_FALSE(dragging);
    EXPECT_TRUE(click.handled);
    // Not one page (10) but the middle of the thumb under y = 90.
    EXPECT_EQ(bar.position, 966);
    EXPECT_EQ(bar.hitTest(5, 90), sbpThumb);

    TInputState back = pointer(ptrLeftDown, 5, 2, true);
    EXPECT_TRUE(bar.handleMouse(back, dragging, 0, 0));
    // Centring the thumb on y = 2 would start it at -8, so the position is clamped to 0.
    EXPECT_EQ(bar.position, 0);

    // A press outside the bar is left to the owner.
    TInputState outside = pointer(ptrLeftDown, 50, 50, true);
    EXPECT_FALSE(bar.handleMouse(outside, dragging, 0, 0));
    EXPECT_FALSE(outside.handled);
}

TEST(GLScrollBar, WheelScrollsByUnits)
{
    TGLScrollBar bar = verticalBar(102, 1000, 10, 500);
    bool dragging = false;
    TInputState wheel = pointer(ptrWheel, 5, 50, false);
    wheel.wheel = 1;
    EXPECT_TRUE(bar.handleMouse(wheel, dragging, 0, 0));
    // One wheel step is one unit, not a page, and a positive step goes back towards the start. The
    // -3 below moves three units forward, from 499 to 502.
    EXPECT_EQ(bar.position, 499);
    wheel.wheel = -3;
    EXPECT_TRUE(bar.handleMouse(wheel, dragging, 0, 0));
    EXPECT_EQ(bar.position, 502);
}

}  // namespace
