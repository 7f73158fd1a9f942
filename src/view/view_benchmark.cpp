/*
 * Collects frame times and reports them as rates. The caller takes an orientation from
 * getFrameOri, draws it and passes the time to addFrame, until running turns false. Only then does
 * sumMs hold the average that resultText reads.
 */
#include "view/view_benchmark.h"

#include <algorithm>
#include <cstdio>

#include "view/view_angles.h"

namespace {

// The fraction is cut off: 16.7 ms gives 59, not 60.
int framesPerSecond(double ms) { return int(1000.0 / std::max(ms, TViewBenchmark::minFrameMs)); }

}  // namespace

TViewBenchmark::TViewBenchmark(const TMatrix& startOri, int frameCount)
    : startOri(startOri), frameCount(std::max(1, frameCount))
{
}

void TViewBenchmark::getFrameOri(TMatrix& out) const
{
    out = startOri;
    // Turned afresh from startOri, so rounding errors do not add up.
    out.mulRotateAB(true, framesDone * fullTurnDegrees / frameCount, 0.0, 1.0, 0.0);
}

void TViewBenchmark::addFrame(double ms)
{
    if (!running) return;
    ms = std::max(ms, minFrameMs);
    if (framesDone == 0) {
        shortestMs = ms;
        longestMs = ms;
    } else {
        shortestMs = std::min(shortestMs, ms);
        longestMs = std::max(longestMs, ms);
    }
    sumMs += ms;
    ++framesDone;
    if (framesDone >= frameCount) {
        running = false;
        done = true;
        sumMs /= frameCount;
    }
}

std::string TViewBenchmark::resultText() const
{
    char buffer[96];
    std::snprintf(buffer, sizeof(buffer), "MIN:%i AVG:%i MAX:%i", framesPerSecond(longestMs), framesPerSecond(sumMs),
                  framesPerSecond(shortestMs));
    return buffer;
}
