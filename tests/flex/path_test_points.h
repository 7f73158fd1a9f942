/*
 * Builds curve points from a position and an orientation, and compares vectors component by
 * component within a tolerance.
 */
#pragma once
// Path points and checks shared by the tests of the path geometry.
#include <numbers>

#include <gtest/gtest.h>

#include "flex/path_curve.h"

namespace path_test {

constexpr double pi = std::numbers::pi;

inline TPathCurvePoint bezierAt(const TVec3d& pos, const TMatrix& ori = TMatrix())
{
    TPathCurvePoint p;
    p.posOri = ori;
    // The position is written over the copied matrix last, so any translation already in ori is
    // lost and only its orientation counts; bezierAt({0, -100, 0}) puts -100 in m[13].
    p.posOri.m[12] = pos.x;
    p.posOri.m[13] = pos.y;
    p.posOri.m[14] = pos.z;
    return p;
}

inline TPathCurvePoint circleAt(const TVec3d& pos, int dir, double radius, const TMatrix& ori = TMatrix())
{
    TPathCurvePoint p = bezierAt(pos, ori);
    p.props.type = pptCircle;
    p.props.cirDir = dir;
    p.props.cirR = radius;
    return p;
}

inline TVec3d row(const TMatrix& m, int r)
{
    return pathFrameRow(m, r);
}

inline void expectNear(const TVec3d& actual, const TVec3d& expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace path_test
