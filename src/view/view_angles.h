#pragma once
// Angle helpers shared by the view's handles and camera: degrees are what the
// user sees and steps by.
#include <cmath>
#include <numbers>

constexpr double halfTurnDegrees = 180.0;
constexpr double fullTurnDegrees = 360.0;
constexpr double radiansPerDegree = std::numbers::pi / halfTurnDegrees;

// An angle rounded to whole steps, folded into (-180, 180].
inline double snapAngleToStep(double angle, double step)
{
    double snapped = std::fmod(std::round(angle / step) * step, fullTurnDegrees);
    if (snapped > halfTurnDegrees) snapped -= fullTurnDegrees;
    if (snapped <= -halfTurnDegrees) snapped += fullTurnDegrees;
    return snapped;
}
