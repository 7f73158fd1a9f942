// The selection measurement: which segments, ticks and labels the chain of
// selected positions gives for each switch, what is measured in the edit
// plane, the triangle's inner angles and the limit of 25 positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view/sel_info.h"

namespace {

// A view looking down -Z with the world as eye space; the window position of
// a point is its eye x and y.
TSelInfoView plainView(bool perspective, int plane = 1)
{
    TSelInfoView view;
    view.modelView.setIdentity();
    view.perspective = perspective;
    view.editPlane = plane;
    view.decimals = 3;
    // Grid space equals world space here, so the expected lengths are plain distances between the
    // given coordinates.
    view.toGridLocal = [](const TVec3d& p) { return p; };
    view.toWindow = [](const TVec3d& eye, float& x, float& y) {
        x = static_cast<float>(eye.x);
        y = static_cast<float>(eye.y);
        return true;
    };
    return view;
}

// Keeps the order of info.labels, so the expected lists check the order in which rebuild adds
// labels as well as their texts.
std::vector<std::string> labelTexts(const TSelInfo& info, bool angles)
{
    std::vector<std::string> out;
    for (const TSelInfoLabel& label : info.labels) {
        if (label.isAngle == angles) out.push_back(label.text.toUTF8());
    }
    return out;
}

TEST(SelInfo, SegmentsAndLabelsFollowThePointsAndTheSwitches)
{
    struct Case {
        const char* what;
        std::vector<TVec3d> points;
        int flags;
        bool perspective;
        size_t vertices;
        std::vector<std::string> lengths;
        std::vector<std::string> angles;
    };
    // selInfoDefFlags does not hold sifShown: the first case passes it alone and gets no vertices.
    // It does bring lengths, angles and the loop, which later cases rely on or mask out.
    const int shown = sifShown | selInfoDefFlags;
    const std::vector<TVec3d> corner = {{0, 0, 0}, {30, 0, 0}, {30, 0, 40}};
    // With the loop, the closing side comes first in both lists: 50 is the way from the third
    // point back to the first, and the angles run 36.87 at the third point (atan 30/40), 53.13 at
    // the first (atan 40/30), then 90 at the second. In the orthographic case the segment's 2
    // vertices and 2 for a tick at either end make 6.
    const Case cases[] = {
        {"not shown", corner, selInfoDefFlags, true, 0, {}, {}},
        {"one point", {{1, 2, 3}}, shown, true, 0, {}, {}},
        {"two points: no angle and no loop", {{0, 0, 0}, {0, 0, 20}}, shown, true, 2, {"20"}, {}},
        {"three points looped", corner, shown, true, 6, {"50", "30", "40"}, {"36.87", "53.13", "90"}},
        {"three points open: the angle at the middle only", corner, shown & ~sifLoop, true, 4, {"30", "40"}, {"90"}},
        {"lengths only", corner, sifShown | sifDistances, true, 4, {"30", "40"}, {}},
        {"orthographic views tick both segment ends", {{0, 0, 0}, {20, 0, 0}}, shown, false, 6, {"20"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TSelInfo info;
        info.flags = c.flags;
        info.points = c.points;
        info.rebuild(plainView(c.perspective));
        EXPECT_FALSE(info.dirty);
        // The vertices are a flat list of coordinates, three to a vertex.
        EXPECT_EQ(info.vertices.size(), c.vertices * 3);
        EXPECT_EQ(labelTexts(info, false), c.lengths);
        std::vector<std::string> angles = labelTexts(info, true);
        // Cuts two digits after the point without rounding: "36.870" becomes "36.87", while "90"
        // has no point and stays whole.
        for (std::string& angle : angles) angle = angle.substr(0, angle.find('.') == std::string::npos ? angle.size() : angle.find('.') + 3);
        EXPECT_EQ(angles, c.angles);
    }
}

TEST(SelInfo, RelativeMeasuresInTheEditPlane)
{
    TSelInfo info;
    info.flags = sifShown | sifDistances | sifRelative;
    info.points = {{10, 0, 10}, {10, -48, 10}};
    info.rebuild(plainView(true, 1));
    ASSERT_EQ(info.labels.size(), 1u);
    EXPECT_EQ(info.labels[0].text.toUTF8(), "0") << "only Y differs, the dead axis of XZ";
    EXPECT_EQ(info.labels[0].detail.toUTF8(), "0.00");

    info.points = {{10, 0, 10}, {10, -48, 10}};
    info.rebuild(plainView(true, 0));
    ASSERT_EQ(info.labels.size(), 1u);
    EXPECT_EQ(info.labels[0].text.toUTF8(), "48") << "in the YZ plane Y counts";
}

TEST(SelInfo, TriangleAnglesAreTheInnerAnglesAtTheSecondAndThirdPoint)
{
    TSelInfo info;
    info.flags = sifShown | sifRelative | sifTriangleAngles;
    // Sides 30, 40 and 50 in the XZ plane: 90 degrees at the second point.
    info.points = {{0, 0, 0}, {30, 0, 0}, {30, 0, 40}, {0, 0, 0}};
    info.rebuild(plainView(true, 1));
    ASSERT_EQ(info.labels.size(), 2u);
    for (const TSelInfoLabel& label : info.labels) {
        EXPECT_TRUE(label.isTriangle);
        EXPECT_EQ(label.text.toUTF8().substr(0, 3), "90/");
        // Both angles share one text, the second point's before the slash and the third point's
        // after it; index 2 is the slash behind the two digits of 90.
        EXPECT_EQ(label.slashPos, 2);
        EXPECT_EQ(label.detail.toUTF8(), "90.00/36.87");
    }
    EXPECT_EQ(info.labels[0].x, 30.0f);
    EXPECT_EQ(info.vertices.size(), (3 * 2 + 8) * 3u) << "three segments and eight arc vertices";

    // The first two points coincide, so the angle at the second point has a side without
    // direction.
    info.points = {{0, 0, 0}, {0, 0, 0}, {30, 0, 40}, {0, 0, 0}};
    info.rebuild(plainView(true, 1));
    for (const TSelInfoLabel& label : info.labels) EXPECT_FALSE(label.isTriangle) << "a side without length";
}

TEST(SelInfo, OnlyTheFirstTwentyFivePositionsTakePart)
{
    TSelInfo info;
    info.flags = sifShown | sifDistances;
    // The limit shortens info.points itself. An open chain of 25 points has 24 segments and so 24
    // labels.
    for (int i = 0; i < 40; i++) info.points.push_back(TVec3d(i * 10.0, 0, 0));
    info.rebuild(plainView(true));
    EXPECT_EQ(info.points.size(), static_cast<size_t>(selInfoMaxPoints));
    EXPECT_EQ(info.labels.size(), static_cast<size_t>(selInfoMaxPoints - 1));
}

TEST(SelInfo, DroppingTheLabelsMarksARebuild)
{
    TSelInfo info;
    info.flags = sifShown | selInfoDefFlags;
    info.points = {{0, 0, 0}, {0, 0, 20}};
    info.rebuild(plainView(true));
    ASSERT_FALSE(info.labels.empty());
    // The labels go at once, without waiting for the next rebuild, which is what clears the flag.
    info.setDirty();
    EXPECT_TRUE(info.dirty);
    EXPECT_TRUE(info.labels.empty());
}

}  // namespace
