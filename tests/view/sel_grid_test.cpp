// The lines of the selection grid: the range, the emphasised lines, the axes
// and the lines through the plane position.
#include <gtest/gtest.h>

#include <algorithm>

#include "view/sel_grid.h"

namespace {

int countLines(const TSelGrid& grid, bool alongA, int colour)
{
    return int(std::count_if(grid.lines.begin(), grid.lines.end(), [&](const TSelGridLine& l) {
        return l.alongA == alongA && l.colour == colour;
    }));
}

const TSelGridLine* lineAt(const TSelGrid& grid, bool alongA, double at, int colour)
{
    for (const TSelGridLine& l : grid.lines) {
        if (l.alongA == alongA && l.at == at && l.colour == colour) return &l;
    }
    return nullptr;
}

TEST(SelGrid, PerspectiveReach)
{
    EXPECT_DOUBLE_EQ(TSelGrid::perspectiveReach(20.0, 8.0), 200.0);
    EXPECT_DOUBLE_EQ(TSelGrid::perspectiveReach(1.0, 2.0), 40.0);
}

TEST(SelGrid, StepsAroundThePlanePositionEmphasisedFromTheOrigin)
{
    // Step 20, freq 5, plane position (30, 40): lines from -170 to 230 along
    // A, -160 to 240 along B, each fifth one counted from 0 emphasised.
    TSelGrid grid;
    grid.build(30.0 - 200.0, 30.0 + 200.0, 40.0 - 200.0, 40.0 + 200.0, 20.0, 20.0, 5, 5, 30.0, 40.0);
    EXPECT_EQ(grid.firstA, -9);
    EXPECT_EQ(grid.lastA, 12);
    EXPECT_EQ(grid.firstB, -8);
    EXPECT_EQ(grid.lastB, 12);
    // 30 lies between lines: no step line is the plane position's on A.
    EXPECT_EQ(grid.planeA, grid.firstA - 1);
    EXPECT_EQ(grid.planeB, 2);
    // Along A: indices -8..12 without 0, the plane line at 2 highlighted,
    // -5, 5 and 10 emphasised.
    EXPECT_EQ(countLines(grid, true, sgcLargeStep), 3);
    EXPECT_EQ(countLines(grid, true, sgcSmallStep), 20 - 3 - 1);
    const TSelGridLine* plane = lineAt(grid, true, 40.0, sgcPlanePos);
    ASSERT_NE(plane, nullptr);
    EXPECT_DOUBLE_EQ(plane->from, -180.0);
    EXPECT_DOUBLE_EQ(plane->to, 240.0);
    // Along B the plane position lies off the lines: an extra line through it.
    ASSERT_NE(lineAt(grid, false, 30.0, sgcPlanePos), nullptr);
    EXPECT_EQ(countLines(grid, false, sgcPlanePos), 1);
    // Both axes whole, in their own colours.
    const TSelGridLine* axisB = lineAt(grid, false, 0.0, sgcAxisB);
    ASSERT_NE(axisB, nullptr);
    EXPECT_DOUBLE_EQ(axisB->from, -TSelGrid::axisReach);
    EXPECT_DOUBLE_EQ(axisB->to, TSelGrid::axisReach);
}

TEST(SelGrid, PlanePositionOnOrNearALine)
{
    struct Case {
        const char* what;
        double pB;
        long planeB;
        int extraLines;
    };
    const Case cases[] = {
        {"0.005 off a line highlights the line", 40.005, 2, 0},
        {"0.02 off draws an extra line through the position", 40.02, -9, 1},
    };
    for (const Case& c : cases) {
        TSelGrid grid;
        grid.build(-100.0, 100.0, -160.0, 240.0, 20.0, 20.0, 5, 5, 20.0, c.pB);
        EXPECT_EQ(grid.planeB, c.planeB) << c.what;
        EXPECT_EQ(lineAt(grid, true, c.pB, sgcPlanePos) != nullptr, c.extraLines == 1) << c.what;
    }
}

TEST(SelGrid, PlanePositionOnAnAxis)
{
    TSelGrid grid;
    grid.build(-100.0, 100.0, -100.0, 100.0, 20.0, 20.0, 5, 5, 0.0, 20.0);
    EXPECT_EQ(grid.planeA, 0);
    // The axis B (A = 0) is cut where the grid is and highlighted there.
    EXPECT_EQ(countLines(grid, false, sgcAxisB), 2);
    const TSelGridLine* inside = lineAt(grid, false, 0.0, sgcPlanePos);
    ASSERT_NE(inside, nullptr);
    EXPECT_DOUBLE_EQ(inside->from, -100.0);
    EXPECT_DOUBLE_EQ(inside->to, 100.0);
    EXPECT_EQ(countLines(grid, true, sgcAxisA), 1);
}

TEST(SelGrid, NoLinesWithoutSteps)
{
    TSelGrid grid;
    grid.build(-100.0, 100.0, -100.0, 100.0, 0.0, 20.0, 5, 5, 0.0, 0.0);
    EXPECT_TRUE(grid.lines.empty());
    grid.build(-1e9, 1e9, -100.0, 100.0, 0.001, 20.0, 5, 5, 0.0, 0.0);
    EXPECT_LE(countLines(grid, false, sgcSmallStep) + countLines(grid, false, sgcLargeStep),
              TSelGrid::maxLinesPerAxis + 1);
}

}  // namespace
