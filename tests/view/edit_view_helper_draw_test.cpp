// The pin and the rectangle drawn only while the session wants them, the
// selection grid's lines XORed into the picture when the edit manager says so,
// and the faces of a region being selected.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "app/shell/input_state.h"
#include "app/theme/gui_theme.h"
#include "edit/move_stepping_set.h"
#include "view/drawn_edit_view_fixture.h"
#include "view/edit_rect.h"
#include "view/edit_view.h"
#include "view/editing_pin.h"
#include "view/region_select.h"

using vornik::test::TRgb;
using vornik::test::rgbOf;
using vornik::test::sameRgb;

// Named: the test files share one unity file, whose anonymous namespaces
// are one.
namespace helper_draw_test {

constexpr int frameWidth = 240;
constexpr int frameHeight = 180;

TRgb inverted(const TRgb& c) { return {255 - c.r, 255 - c.g, 255 - c.b}; }


class HelperDrawTest : public vornik::test::DrawnEditViewFixture {
protected:
    void SetUp() override
    {
        DrawnEditViewFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openView(frameWidth, frameHeight,
                                         {"0 FILE main.ldr", "0 Main", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 brick.dat",
                                          "0 FILE brick.dat", "0 Brick", "0 Name: brick.dat", "0 !LDRAW_ORG Part",
                                          "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10"}));
        select(2, false);
    }
    void frame(const TVec4f& clear) { DrawnEditViewFixture::frame(&clear); }
    bool drawnAt(const TVec3d& p)
    {
        int x = 0;
        int y = 0;
        EXPECT_TRUE(view->viewTransform.projectToWindow(x, y, true, p));
        return !sameRgb(gl->pixel(x, y), rgbOf(currentGuiColors().editor_BG), 6);
    }
    int countColour(const TRgb& colour) const
    {
        int n = 0;
        for (int y = 0; y < frameHeight; ++y) {
            for (int x = 0; x < frameWidth; ++x) n += sameRgb(gl->pixel(x, y), colour, 2) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(HelperDrawTest, WithThePinSwitchedOffNoPinIsDrawn)
{
    const TVec4f& background = currentGuiColors().editor_BG;
    frame(background);
    view->setSize(400.0);
    frame(background);
    TMatrix placement;
    bool flipped = false;
    ASSERT_TRUE(view->getPinPlacement(placement, flipped));
    const double s = view->pin->scale;
    const TVec3d up(placement[4], placement[5], placement[6]);
    const TVec3d bar = up * (-(TEditingPin::defaultLength - 7) * s);
    const TVec3d tip = up * (-(TEditingPin::defaultLength - 1) * s);
    ASSERT_TRUE(drawnAt(bar));
    ASSERT_TRUE(drawnAt(tip));
    session->setEditPinWanted(false);
    frame(background);
    EXPECT_FALSE(drawnAt(bar)) << "the pin's bar";
    EXPECT_FALSE(drawnAt(tip)) << "the pin's tip";
    session->setEditPinWanted(true);
    frame(background);
    EXPECT_TRUE(drawnAt(bar)) << "back when switched on";
}

// "trans" draws the pin's disc through the stipple pattern, "solid" whole;
// "auto" draws it solid from the side and see-through from straight above.
TEST_F(HelperDrawTest, ThePinsDiscIsDrawnSeeThroughAsTheVisibilityModeSays)
{
    const TVec4f& background = currentGuiColors().editor_BG;
    // Fitted first, then far enough out to see the whole pin.
    frame(background);
    view->setSize(400.0);
    const auto picture = [&](int mode) {
        edits.editPinVisMode = mode;
        frame(background);
        std::vector<TRgb> out;
        for (int y = 0; y < frameHeight; ++y) {
            for (int x = 0; x < frameWidth; ++x) out.push_back(gl->pixel(x, y));
        }
        return out;
    };
    const auto differing = [](const std::vector<TRgb>& a, const std::vector<TRgb>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += sameRgb(a[i], b[i], 2) ? 0 : 1;
        return n;
    };
    const std::vector<TRgb> solid = picture(pvmSolid);
    EXPECT_GT(differing(solid, picture(pvmTrans)), 50) << "see-through";
    EXPECT_EQ(differing(solid, picture(pvmAuto)), 0) << "seen from the side";
    view->setViewAngle(vdTop, false);
    const std::vector<TRgb> fromAbove = picture(pvmSolid);
    EXPECT_GT(differing(fromAbove, picture(pvmAuto)), 50) << "seen down the stick";
}

TEST_F(HelperDrawTest, WithTheRectangleSwitchedOffNoFrameIsDrawn)
{
    const TVec4f& background = currentGuiColors().editor_BG;
    view->setPerspective(false);
    view->fitModel(false);
    frame(background);
    const TRgb frameColour = rgbOf(currentGuiColors().editor_rectFrameNor);
    EXPECT_GT(countColour(frameColour), 20);
    session->setEditRectWanted(false);
    frame(background);
    EXPECT_EQ(countColour(frameColour), 0);
}

TEST_F(HelperDrawTest, XorGridLinesInvertWhatLiesBehindThem)
{
    // Cleared to white, a pixel of a plain grid line shows the inverse of its
    // colour with XOR lines.
    const TVec4f white(1.0f, 1.0f, 1.0f, 1.0f);
    // The small steps' dark grey; the large steps' middle grey would be its
    // own inverse.
    const TRgb lineColours[] = {rgbOf(currentGuiColors().editor_gridSmallStep)};
    ASSERT_FALSE(sameRgb(lineColours[0], inverted(lineColours[0]), 20));
    session->setEditPinWanted(false);
    edits.useXorGridLines = false;
    frame(white);
    std::vector<TRgb> plain;
    for (int y = 0; y < frameHeight; ++y) {
        for (int x = 0; x < frameWidth; ++x) plain.push_back(gl->pixel(x, y));
    }
    edits.useXorGridLines = true;
    frame(white);
    int lines = 0;
    int invertedLines = 0;
    for (int y = 0; y < frameHeight; ++y) {
        for (int x = 0; x < frameWidth; ++x) {
            const TRgb& before = plain[size_t(y * frameWidth + x)];
            for (const TRgb& c : lineColours) {
                if (!sameRgb(before, c, 2)) continue;
                lines++;
                invertedLines += sameRgb(gl->pixel(x, y), inverted(c), 2) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(lines, 100);
    // Crossings of two lines XOR twice and keep the background.
    EXPECT_GT(invertedLines, lines * 3 / 4);
}

// A region dragged over two bricks, one far below the other as seen from the
// top; a grid too wide to draw lines near the places looked at.
class RegionDrawTest : public vornik::test::DrawnEditViewFixture {
protected:
    void SetUp() override
    {
        DrawnEditViewFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openView(frameWidth, frameHeight,
                                         {"0 FILE main.ldr", "0 Main", "1 4 -40 0 0 1 0 0 0 1 0 0 0 1 brick.dat",
                                          "1 1 40 300 0 1 0 0 0 1 0 0 0 1 brick.dat", "0 FILE brick.dat",
                                          "0 Brick", "0 Name: brick.dat", "0 !LDRAW_ORG Part",
                                          "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10"}));
        auto wide = std::make_unique<TMoveSteppingSet>();
        wide->setValues(TWideString("Wide"), 1000.0, 1000.0, 1000.0, 5, 5, 5, 1000.0);
        session->stepMoveIndex = edits.moveSteppingSets.add(std::move(wide));
        session->setEditRectWanted(false);
        view->setPerspective(false);
        view->setViewAngle(vdTop, false);
        frame();
        // Room around the bricks.
        view->setSize(view->size * 2.0);
        frame();
    }
    void frame() { DrawnEditViewFixture::frame(&currentGuiColors().editor_BG); }
    std::pair<int, int> pixelOf(const TVec3d& p)
    {
        int x = 0;
        int y = 0;
        EXPECT_TRUE(view->viewTransform.projectToWindow(x, y, true, p));
        return {x, y};
    }
    TRgb shownAt(const TVec3d& p)
    {
        const auto [x, y] = pixelOf(p);
        return gl->pixel(x, y);
    }
    // How far before the eye a point lies.
    double eyeDistance(const TVec3d& p) const
    {
        TVec3d e = p;
        e.transform(view->viewTransform.modelView);
        return -e.z;
    }
};

// A region being dragged tints its rectangle see-through; its far side,
// pulled toward the viewer by the wheel, paints over what lies beyond it.
TEST_F(RegionDrawTest, TheRegionTintsItsAreaAndHidesWhatLiesBeyondItsFarSide)
{
    const TVec3d nearBrick(-28.0, -12.0, 6.0);
    const TVec3d farBrick(52.0, 288.0, 6.0);
    const TVec3d between(5.0, 0.0, 18.0);
    const TVec3d outside(-85.0, 0.0, 42.0);
    const TRgb bg = rgbOf(currentGuiColors().editor_BG);
    ASSERT_FALSE(sameRgb(shownAt(nearBrick), bg, 6));
    ASSERT_FALSE(sameRgb(shownAt(farBrick), bg, 6));
    ASSERT_TRUE(sameRgb(shownAt(between), bg, 2));
    const auto [x0, y0] = pixelOf(TVec3d(-70.0, 0.0, -30.0));
    const auto [x1, y1] = pixelOf(TVec3d(70.0, 0.0, 30.0));
    TInputState at;
    at.x = x0;
    at.y = y0;
    view->rectSelect->begin(at);
    at.x = x1;
    at.y = y1;
    ASSERT_TRUE(view->rectSelect->drag(at));
    view->dragState = vdsRegion;
    frame();
    const TRgb tint = {int(bg.r * 0.5 + 0.6117647 * 255 * 0.5 + 0.5), int(bg.g * 0.5 + 0.6862745 * 255 * 0.5 + 0.5),
                       int(bg.b * 0.5 + 0.81960785 * 255 * 0.5 + 0.5)};
    EXPECT_TRUE(sameRgb(shownAt(between), tint, 3)) << "the rectangle is not tinted";
    EXPECT_TRUE(sameRgb(shownAt(outside), bg, 2)) << "tinted outside the rectangle";
    EXPECT_FALSE(sameRgb(shownAt(farBrick), tint, 3)) << "a brick went while the region reaches behind it";
    // The far side as near as it goes: between the bricks.
    TInputState down;
    down.kind = ptrWheel;
    down.wheel = -1;
    while (view->rectSelect->wheel(down)) {}
    const double farSide = view->frustum.far - view->rectSelect->depthOffset;
    ASSERT_LT(eyeDistance(nearBrick), farSide);
    ASSERT_GT(eyeDistance(farBrick), farSide);
    frame();
    EXPECT_TRUE(sameRgb(shownAt(farBrick), tint, 3)) << "the brick beyond the far side still shows";
    EXPECT_FALSE(sameRgb(shownAt(nearBrick), tint, 3)) << "the brick before the far side went";
    EXPECT_TRUE(sameRgb(shownAt(between), tint, 3));
    view->cancelInteraction();
}

}  // namespace helper_draw_test
