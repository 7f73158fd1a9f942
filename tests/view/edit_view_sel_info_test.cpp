// The selection measurement in a drawn edit view: two selected bricks give
// one segment drawn over the scene and one length label; the labels follow
// selection changes and the view's switch, and a camera change drops them.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdlib>
#include <memory>

#include "app/gui_theme.h"
#include "base/event_hub.h"
#include "view/drawn_edit_view_fixture.h"
#include "view/edit_view.h"
#include "view/edit_view_event.h"

using vornik::test::TGLTestContext;

namespace {

constexpr int measureWidth = 240;
constexpr int measureHeight = 180;

class EditViewSelInfoTest : public vornik::test::DrawnEditViewFixture {
protected:
    void SetUp() override
    {
        DrawnEditViewFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openView(measureWidth, measureHeight, twoBricks()));
    }
};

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
    EXPECT_NEAR(view->selInfo.labels[0].y, measureHeight - y, 1.0);
    // The segment is drawn in the line colour, over the bricks.
    const TVec4f& line = currentGuiColors().editor_selInfoLine;
    const vornik::test::TRgb wanted{int(line.x * 255), int(line.y * 255), int(line.z * 255)};
    bool seen = false;
    for (int dx = -30; dx <= 30 && !seen; dx++) {
        for (int dy = -3; dy <= 3 && !seen; dy++) {
            const vornik::test::TRgb p = gl->pixel(x + dx, y + dy);
            seen = std::abs(p.r - wanted.r) < 8 && std::abs(p.g - wanted.g) < 8 && std::abs(p.b - wanted.b) < 8;
        }
    }
    EXPECT_TRUE(seen);

    // A smaller selection is measured again at the next frame.
    select(2, false);
    EXPECT_TRUE(view->selInfo.dirty);
    frame();
    EXPECT_TRUE(view->selInfo.labels.empty()) << "one part makes no segment";
    EXPECT_FALSE(view->selInfo.dirty);

    // A camera change drops the labels until the next frame.
    select(3, true);
    frame();
    ASSERT_EQ(view->selInfo.labels.size(), 1u);
    view->setSize(800.0);
    view->setupProjection();
    EXPECT_TRUE(view->selInfo.labels.empty());
    frame();
    EXPECT_EQ(view->selInfo.labels.size(), 1u);
}

}  // namespace
