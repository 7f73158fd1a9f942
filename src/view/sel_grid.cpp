/*
 * Turns ranges, move steps and the plane position into a flat list of lines. The ranges become
 * whole line indices, are capped around the plane position and then feed the step lines, the axes
 * and the plane position's own lines. Index 0 is left to the axes, and an index of first - 1 marks
 * a plane position off the lines.
 */
#include "view/sel_grid.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double reachSteps = 10.0;
constexpr double minReach = 40.0;

// The plane position's line index, or first - 1 when it lies off the lines.
long planeIndex(double p, double step, long first)
{
    const long index = long(p / step);
    return std::fabs(p - index * step) > TSelGrid::onLineTolerance ? first - 1 : index;
}

// Keeps [first, last] within the line cap, centred on the plane position.
void capRange(long& first, long& last, double p, double step)
{
    if (last - first <= TSelGrid::maxLinesPerAxis) return;
    // With the plane position at 0 and a step of 1, indices -5000 to 5000 become -1000 to 1000.
    const long centre = long(std::floor(p / step));
    first = std::max(first, centre - TSelGrid::maxLinesPerAxis / 2);
    last = std::min(last, first + TSelGrid::maxLinesPerAxis);
}

}  // namespace

double TSelGrid::perspectiveReach(double stepA, double stepB)
{
    // Steps 1 and 5 reach 50; steps 1 and 2 would reach 20 and get 40.
    return std::max(minReach, reachSteps * std::max(stepA, stepB));
}

void TSelGrid::build(double minA, double maxA, double minB, double maxB, double stepA, double stepB, int freqA,
                     int freqB, double pA, double pB)
{
    lines.clear();
    // Written as negations so that a NaN step stops here too, with the old lines already gone.
    if (!(stepA > 0.0) || !(stepB > 0.0)) return;
    firstA = long(std::floor(minA / stepA));
    lastA = long(std::ceil(maxA / stepA));
    firstB = long(std::floor(minB / stepB));
    lastB = long(std::ceil(maxB / stepB));
    capRange(firstA, lastA, pA, stepA);
    capRange(firstB, lastB, pB, stepB);
    // Must follow the capping, because the off-lines mark is derived from the final first index.
    planeA = planeIndex(pA, stepA, firstA);
    planeB = planeIndex(pB, stepB, firstB);
    addStepLines(true, firstB, lastB, stepB, freqB, planeB, firstA * stepA, lastA * stepA);
    addStepLines(false, firstA, lastA, stepA, freqA, planeA, firstB * stepB, lastB * stepB);
    addAxis(false, sgcAxisB, planeA == 0, firstB * stepB, lastB * stepB);
    addAxis(true, sgcAxisA, planeB == 0, firstA * stepA, lastA * stepA);
    // The plane position's lines that no step line drew.
    if (planeB == 0 || planeB == firstB - 1) lines.push_back({true, pB, firstA * stepA, lastA * stepA, sgcPlanePos});
    // Index 0 counts too: addStepLines skips it and addAxis leaves a gap across the grid, which
    // this line fills.
    if (planeA == 0 || planeA == firstA - 1) lines.push_back({false, pA, firstB * stepB, lastB * stepB, sgcPlanePos});
}

void TSelGrid::addStepLines(bool alongA, long first, long last, double step, int freq, long plane, double from,
                            double to)
{
    for (long j = first; j <= last; ++j) {
        if (j == 0) continue;
        int colour = sgcSmallStep;
        if (j == plane) {
            colour = sgcPlanePos;
        } else if (freq > 0 && j % freq == 0) {
            colour = sgcLargeStep;
        }
        lines.push_back({alongA, j * step, from, to, colour});
    }
}

void TSelGrid::addAxis(bool alongA, int colour, bool split, double gridFrom, double gridTo)
{
    if (!split) {
        lines.push_back({alongA, 0.0, -axisReach, axisReach, colour});
        return;
    }
    lines.push_back({alongA, 0.0, -axisReach, gridFrom, colour});
    lines.push_back({alongA, 0.0, gridTo, axisReach, colour});
}
