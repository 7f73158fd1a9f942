// The selection measurement in a drawn edit view: two selected bricks give
// one segment drawn over the scene and one length label; the labels follow
// selection changes and the view's switch, and a camera change drops them.
// The frame fills the boxes over the view: one selection box per label, the
// rotation angle or a benchmark's result in the text box and the part
// information panel's font.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdlib>
#include <memory>

#include "app/shell/input_state.h"
#include "app/theme/gui_theme.h"
#include "base/event_hub.h"
#include "render/font_face.h"
#include "render/font_manager.h"
#include "view/drawn_edit_view_fixture.h"
#include "view/edit_view.h"
#include "view/edit_view_event.h"
#include "view/editing_pin.h"
#include "view/view_benchmark.h"
#include "view/view_info_boxes.h"

using vornik::test::TGLTestContext;

namespace {

// The window size is kept small and fixed because the checks compare positions in window pixels,
// and the label check turns a y coordinate over with measureHeight.
constexpr int measureWidth = 240;
constexpr int measureHeight = 180;

// Opens the two-brick model, whose bricks lie 120 apart with the world origin halfway between
// them; the expected text and label position rest on that.
class EditViewSelInfoTest : public vornik::test::DrawnEditViewFixture {
protected:
    void SetUp() override
    {
        DrawnEditViewFixture::SetUp();
        // A fatal failure inside openView only returns from openView. The macro passes it on and
        // ends SetUp here, and gtest then skips the test body, which would use the view.
        ASSERT_NO_FATAL_FAILURE(openView(measureWidth, measureHeight, twoBricks()));
    }
};

// Four bricks on the corners of a square in the XZ plane, and the theme's
// fonts for the boxes' texts.
class EditViewInfoBoxFillTest : public vornik::test::DrawnEditViewFixture {
protected:
    void SetUp() override
    {
        DrawnEditViewFixture::SetUp();
        // The bricks are the entries at index 2 to 5 of the model text, counted from 0, and each
        // is 80 from the one before it, going round the square.
        ASSERT_NO_FATAL_FAILURE(openView(measureWidth, measureHeight,
                                         {"0 FILE main.ldr", "0 Main", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 brick.dat",
                                          "1 4 80 0 0 1 0 0 0 1 0 0 0 1 brick.dat",
                                          "1 4 80 0 80 1 0 0 0 1 0 0 0 1 brick.dat",
                                          "1 4 0 0 80 1 0 0 0 1 0 0 0 1 brick.dat", "0 FILE brick.dat",
                                          "0 Brick", "0 Name: brick.dat", "0 !LDRAW_ORG Part",
                                          "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10"}));
        edits.activeEditWin = &win;
        win.currentView = view.get();
    }
    // Selects the first count bricks in file order. The first call replaces the old selection and
    // the later ones add to it, so the method can be called again with another count.
    void selectCorners(int count)
    {
        for (int i = 0; i < count; i++) select(2 + i, i > 0);
    }
    TViewInfoBoxes& boxes() { return *view->infoBoxes; }

    // The order of these members matters: members are destroyed in reverse, so each scoped global
    // goes before the object it points to. They are also built before SetUp runs, so the view
    // opens with the fonts and theme in place.
    TFontManager fonts;
    vornik::test::TScopedGlobal<TFontManager> useFonts{fontMan, &fonts};
    TGuiTheme theme;
    vornik::test::TScopedGlobal<TGuiTheme> useTheme{guiTheme, &theme};
};

TEST_F(EditViewInfoBoxFillTest, EachMeasuredNumberGetsItsSelectionBox)
{
    selectCorners(2);
    view->selInfoFlags |= sifShown;
    frame();
    ASSERT_EQ(view->selInfo.labels.size(), 1u);
    ASSERT_EQ(boxes().selBoxes.count, 1);
    // Both references are used only up to the next frame(), which measures anew and may replace
    // the label and the box.
    const TSelInfoBox& length = *boxes().selBoxes[0];
    const TSelInfoLabel& label = view->selInfo.labels[0];
    EXPECT_TRUE(length.visible);
    EXPECT_EQ(length.text.text.toUTF8(), "80");
    EXPECT_EQ(length.copyText.toUTF8(), "80.00") << "a click copies two decimals";
    EXPECT_TRUE(length.isActive());
    EXPECT_FALSE(length.isAngle);
    EXPECT_FALSE(length.triangleSplit);
    EXPECT_NEAR(length.anchorX, label.x, 1.0);
    EXPECT_NEAR(length.anchorY, label.y, 1.0);
    EXPECT_NE(length.text.face, nullptr) << "the theme's selection information font";
    EXPECT_GT(length.rect.width, 2 * TViewInfoBox::textMargin) << "laid out around its text when drawn";
    EXPECT_LE(length.rect.x + length.rect.width, measureWidth);
    EXPECT_LE(length.rect.y + length.rect.height, measureHeight);

    // Only the triangle's angles: two split boxes, one per colour, in joint order.
    selectCorners(4);
    // Assigned, not or-ed, so that the default flags drop out and no length boxes mix with the
    // angles. The chain's three segments, 80 each, are taken as the sides of one triangle, hence
    // 60 degrees although the square's own corners are 90.
    view->selInfoFlags = sifShown | sifRelative | sifTriangleAngles;
    frame();
    ASSERT_EQ(boxes().selBoxes.count, 2);
    for (int n = 0; n < 2; n++) {
        SCOPED_TRACE(n);
        const TSelInfoBox& corner = *boxes().selBoxes[n];
        EXPECT_EQ(corner.text.text.toUTF8(), "60/60") << "sides of 80, 80 and 80";
        EXPECT_EQ(corner.copyText.toUTF8(), "60.00/60.00");
        EXPECT_TRUE(corner.triangleSplit);
        EXPECT_TRUE(corner.isAngle);
        EXPECT_EQ(corner.splitPos, 2) << "at the slash";
        EXPECT_EQ(corner.secondColour, n == 1);
    }

    // Fewer numbers drop the boxes beyond them; switched off, none stay.
    view->selInfoFlags = sifShown | sifDistances;
    frame();
    // All four bricks are still selected. Four parts give 4 - 1 = 3 segments, as the side from the
    // last brick back to the first is not measured.
    EXPECT_EQ(boxes().selBoxes.count, 3) << "three segments of the open chain";
    view->selInfoFlags = selInfoDefFlags;
    frame();
    EXPECT_EQ(boxes().selBoxes.count, 0);
}

TEST_F(EditViewInfoBoxFillTest, TheTextBoxShowsTheAngleOfARotationDrag)
{
    selectCorners(1);
    view->pointerWinX = 60;
    view->pointerWinY = 40;
    TViewTextBox& box = *boxes().textBox;
    struct Case {
        const char* what;
        int pickMode;
        bool activeWindow;
        bool shown;
    };
    // Each later row changes one condition of the first, so the rows show that the box needs both
    // the rotation mode and the active window.
    const Case cases[] = {
        {"rotating in the active window", pmWidgetRotate, true, true},
        {"moving, not rotating", pmWidgetMove, true, false},
        {"another window is active", pmWidgetRotate, false, false},
    };
    // The angle is set straight on the pin and no drag is played; the frame needs just the mode
    // and this value to write "12.5DEG".
    view->pin->curAngle = 12.5;
    // The first row leaves the box visible, so the second also checks that a frame hides it again.
    for (const Case& c : cases) {
        session->pickMode = c.pickMode;
        edits.activeEditWin = c.activeWindow ? &win : nullptr;
        frame();
        EXPECT_EQ(box.visible, c.shown) << c.what;
        if (!c.shown) continue;
        EXPECT_EQ(box.text.text.toUTF8(), "12.5DEG") << c.what;
        EXPECT_EQ(box.anchorX, 60) << c.what;
        EXPECT_EQ(box.anchorY, 40) << c.what;
        EXPECT_NE(box.text.face, nullptr) << c.what;
    }
    session->pickMode = pmNone;
}

TEST_F(EditViewInfoBoxFillTest, ThePartInformationPanelHasItsFontFromTheFirstFrame)
{
    TPartInfoPanel& panel = *boxes().partInfo;
    // The panel is filled ahead of frame(), so the font has to reach lines that already exist. A
    // null part must still leave at least one line, since lines[0] is read below without a check.
    panel.refill(nullptr, TVec3d(1.0, 2.0, 3.0));
    frame();
    ASSERT_NE(panel.face, nullptr);
    EXPECT_EQ(panel.lines[0].face, panel.face);
    EXPECT_GT(panel.rect.width, 2 * TViewInfoBox::textMargin) << "its lines were measured";
}

TEST_F(EditViewSelInfoTest, TwoSelectedPartsGiveOneMeasuredSegment)
{
    select(2, false);
    select(3, true);
    frame();
    EXPECT_TRUE(view->selInfo.labels.empty()) << "hidden until switched on";

    view->selInfoFlags |= sifShown;
    frame();
    ASSERT_EQ(view->selInfo.labels.size(), 1u);
    EXPECT_EQ(view->selInfo.labels[0].text.toUTF8(), "120");
    EXPECT_EQ(view->selInfo.vertices.size(), 6u);
    // The label stands over the segment's middle, the world origin.
    int x = 0;
    int y = 0;
    ASSERT_TRUE(view->viewTransform.projectToWindow(x, y, false, TVec3d()));
    EXPECT_NEAR(view->selInfo.labels[0].x, x, 1.0);
    // The projected y counts up from the bottom edge while the label's y counts down from the top:
    // a projected y of 100 becomes 180 - 100 = 80. The pixel reads below use the unturned y.
    EXPECT_NEAR(view->selInfo.labels[0].y, measureHeight - y, 1.0);
    // The segment is drawn in the line colour, over the bricks.
    const TVec4f& line = currentGuiColors().editor_selInfoLine;
    const vornik::test::TRgb wanted{int(line.x * 255), int(line.y * 255), int(line.z * 255)};
    bool seen = false;
    // One matching pixel within 30 across and 3 up or down is enough, so the test does not depend
    // on exactly which pixels the line covers. Both loops test seen and stop at the first match.
    for (int dx = -30; dx <= 30 && !seen; dx++) {
        for (int dy = -3; dy <= 3 && !seen; dy++) {
            const vornik::test::TRgb p = gl->pixel(x + dx, y + dy);
            seen = std::abs(p.r - wanted.r) < 8 && std::abs(p.g - wanted.g) < 8 && std::abs(p.b - wanted.b) < 8;
        }
    }
    EXPECT_TRUE(seen);

    // A smaller selection is measured again at the next frame.
    select(2, false);
    // Selecting only marks the measurement as out of date; the labels are rebuilt by the frame,
    // which clears the mark.
    EXPECT_TRUE(view->selInfo.dirty);
    frame();
    EXPECT_TRUE(view->selInfo.labels.empty()) << "one part makes no segment";
    EXPECT_FALSE(view->selInfo.dirty);

    // A camera change drops the labels until the next frame.
    select(3, true);
    frame();
    ASSERT_EQ(view->selInfo.labels.size(), 1u);
    // Labels hold window positions, which a new projection makes stale even though the selection
    // is unchanged.
    view->setSize(800.0);
    view->setupProjection();
    EXPECT_TRUE(view->selInfo.labels.empty());
    frame();
    EXPECT_EQ(view->selInfo.labels.size(), 1u);
}

TEST_F(EditViewInfoBoxFillTest, AFinishedBenchmarkShowsItsResultAndTurnsTheCameraBack)
{
    ASSERT_TRUE(view->setPerspective(false));
    EXPECT_FALSE(view->startBenchmark()) << "nothing to turn in an orthographic view";
    EXPECT_EQ(view->benchmark, nullptr);
    ASSERT_TRUE(view->setPerspective(true));
    TMatrix start;
    view->getViewOri(start, false);
    ASSERT_TRUE(view->startBenchmark());
    // The bound allows one frame more than the benchmark should need, so a run that never ends
    // fails the check below instead of hanging. The benchmark object outlives its run, because its
    // result is read afterwards.
    for (int i = 0; i <= TViewBenchmark::defaultFrameCount && view->benchmark->running; i++) frame();
    ASSERT_TRUE(view->benchmark->done);
    EXPECT_EQ(view->benchmark->framesDone, TViewBenchmark::defaultFrameCount);
    TMatrix after;
    view->getViewOri(after, false);
    EXPECT_TRUE(after.sameAs(start, 6));
    frame();
    const TViewTextBox& box = *boxes().textBox;
    ASSERT_TRUE(box.visible);
    EXPECT_EQ(box.text.text.toUTF8(), view->benchmark->resultText());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(box.text.text.toUTF8().rfind("MIN:", 0), 0u);

    // A press drops the result.
    TInputState press;
    press.kind = ptrLeftDown;
    view->mouseInput(press);
    // The press removes the benchmark at once, but the box keeps its state until the next frame
    // fills it again.
    EXPECT_EQ(view->benchmark, nullptr);
    frame();
    EXPECT_FALSE(box.visible);
}

}  // namespace
