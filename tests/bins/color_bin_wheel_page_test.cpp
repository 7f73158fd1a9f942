// The colour wheel page: its paging, turning and tilting bounds, the range of
// codes it names, and what a point of its drawing area hits.
#include <gtest/gtest.h>

#include <memory>

#include "app/shell/input_state.h"
#include "bins/color_bin_color_item.h"
#include "bins/color_bin_static_group.h"
#include "bins/color_bin_view_state.h"
#include "bins/color_bin_vocabulary.h"
#include "bins/color_bin_wheel_page.h"

namespace {

// Drives a wheel page directly, without a window: each test builds a TWheel, changes page,
// rotation or tilt through the page's own methods or fields, and checks the result. Tests that go
// on to read labels or pick points after such a change call rebuild with the same size first.
// Indices run through the whole group rather than restarting on each page, so page p begins at p *
// segments.
constexpr int segments = 32;
constexpr int width = 300;
constexpr int height = 200;

// A group of the codes and a wheel page on it.
struct TWheel {
    // Rebuilds once here, so a test can read button states and pick points straight away. The item
    // order is the order of the codes passed in.
    explicit TWheel(std::vector<unsigned> codes) : group(TWideString("g"), nullptr), state(nullptr)
    {
        for (unsigned code : codes) group.items.add(std::make_unique<TColorBinColorItem>(&group, code));
        page = std::make_unique<TColorBinWheelPage>(&state, &group, segments, 35);
        page->rebuild(width, height);
    }
    // Gives the codes 0 to n - 1, so a code equals its item's index and range labels can be read
    // as indices.
    static std::vector<unsigned> count(unsigned n)
    {
        std::vector<unsigned> codes;
        for (unsigned i = 0; i < n; ++i) codes.push_back(i);
        return codes;
    }
    TColorBinStaticGroup group;
    TColorBinViewState state;
    // Declared last so that it is destroyed first: the page was given pointers to the group and
    // the state above.
    std::unique_ptr<TColorBinWheelPage> page;
};

TEST(ColorBinWheelPage, PagesWrapAndTheLastPageNamesItsCodes)
{
    TWheel wheel(TWheel::count(70));
    // 70 colours on 32 segments fill two pages and leave 6 for a third.
    EXPECT_EQ(wheel.page->pageCount(), 3);
    // The first argument is the direction, forward when true; the second jumps to the end in that
    // direction, here from page 0 straight to 2.
    EXPECT_TRUE(wheel.page->stepPage(true, true));
    EXPECT_EQ(wheel.page->page, 2);
    wheel.page->rebuild(width, height);
    EXPECT_EQ(wheel.page->rangeLabel.text, TWideString("64-69"));
    EXPECT_EQ(wheel.page->pageLabel.text, TWideString("3/3"));
    // Index 70 is the first one past the codes 0 to 69.
    EXPECT_EQ(wheel.page->colorItem(2 * segments + 6), nullptr) << "segments past the colours stay empty";
    EXPECT_TRUE(wheel.page->stepPage(true, false));
    EXPECT_EQ(wheel.page->page, 0) << "forward from the last page wraps to the first";
    EXPECT_TRUE(wheel.page->stepPage(false, false));
    EXPECT_EQ(wheel.page->page, 2);
    EXPECT_FALSE(wheel.page->stepPage(true, true)) << "already on the last page";
    wheel.page->hot = 5;
    wheel.page->hotCaption = TWideString("5");
    EXPECT_TRUE(wheel.page->stepPage(false, true));
    EXPECT_EQ(wheel.page->hot, cbwhNone) << "the colour under the pointer stays with the page left";
    EXPECT_TRUE(wheel.page->hotCaption.isEmpty());

    TWheel mixed({10, 3, 7});
    EXPECT_EQ(mixed.page->pageCount(), 1);
    EXPECT_FALSE(mixed.page->buttonEnabled[cbwbPrev]);
    EXPECT_FALSE(mixed.page->buttonEnabled[cbwbNext]);
    EXPECT_FALSE(mixed.page->setPage(1)) << "one page: every page is the first";
}

TEST(ColorBinWheelPage, RotationAndTiltStayInTheirRanges)
{
    TWheel wheel(TWheel::count(5));
    // One segment is 360 / 32 = 11.25 degrees. 358 + 11.25 wraps to 9.25 and 5 - 11.25 to 353.75,
    // but a sum of exactly 360 stays 360 and does not become 0.
    struct TCase {
        double from;
        bool left;
        double to;
    } turns[] = {{358.0, false, 9.25}, {5.0, true, 353.75}, {348.75, false, 360.0}};
    for (const TCase& c : turns) {
        wheel.page->rotation = c.from;
        EXPECT_TRUE(wheel.page->turn(c.left));
        EXPECT_DOUBLE_EQ(wheel.page->rotation, c.to) << c.from;
    }
    wheel.page->tilt = 78;
    // With true the value is added to the current tilt, with false it replaces it; both results
    // are held within 10 to 80.
    EXPECT_TRUE(wheel.page->setTilt(5, true));
    EXPECT_EQ(wheel.page->tilt, 80) << "clamped, not 83";
    EXPECT_FALSE(wheel.page->setTilt(5, true)) << "at the top nothing changes";
    EXPECT_TRUE(wheel.page->setTilt(0, false));
    EXPECT_EQ(wheel.page->tilt, 10);
}

TEST(ColorBinWheelPage, PointsHitButtonsSegmentsOrNothing)
{
    TWheel wheel(TWheel::count(70));
    const TRect& next = wheel.page->buttonRects[cbwbNext];
    EXPECT_EQ(wheel.page->pick(next.x + 2, next.y + 2), cbwhNextPage);
    const TRect& back = wheel.page->buttonRects[cbwbBack];
    EXPECT_EQ(wheel.page->pick(back.x + 2, back.y + 2), cbwhNone)
        << "a lone page's back button is off and looked through";
    // The front of the ring lies low in the middle, the corners hold nothing.
    const int front = wheel.page->pick(width / 2, height - 20);
    EXPECT_GE(front, 0);
    EXPECT_LT(front, segments);
    EXPECT_EQ(wheel.page->pick(2, height - 2), cbwhNone);
    // A turn by one segment brings the neighbour to the same point.
    wheel.page->turn(false);
    wheel.page->rebuild(width, height);
    const int turned = wheel.page->pick(width / 2, height - 20);
    // Adding segments before the modulo keeps the left side from going negative. The expected 31
    // means one index lower, modulo 32.
    EXPECT_EQ((turned - front + segments) % segments, segments - 1);
    // On the second page the same segment shows a colour one ring further.
    wheel.page->setPage(1);
    wheel.page->rebuild(width, height);
    EXPECT_EQ(wheel.page->pick(width / 2, height - 20), turned + segments);
}

TEST(ColorBinWheelPage, ClickingAnEmptySegmentLeavesTheEventUnhandled)
{
    // Three colours leave 29 of the 32 segments empty; the scan below stops at the first x whose
    // pick is 3 or more.
    TWheel wheel(TWheel::count(3));
    int x = 0;
    const int y = height - 20;
    while (x < width && wheel.page->pick(x, y) < 3) x++;
    ASSERT_LT(x, width) << "no empty segment along the front";
    TInputState event;
    event.kind = ptrLeftDown;
    bool redraw = false;
    wheel.page->mouseInput(event, x, y, redraw);
    EXPECT_FALSE(event.handled);
}

}  // namespace
