#include "script/animation.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int secondsPerMinute = 60;
constexpr int hundredths = 100;

}  // namespace

int TAnimation::getFrameCount() const { return std::max(fps, 0) * std::max(lengthSecs, 0); }

int TAnimation::getLastFrame() const { return std::max(getFrameCount() - 1, 1); }

TWideString TAnimation::formatLength() const
{
    const int seconds = std::max(lengthSecs, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%im%02is", seconds / secondsPerMinute, seconds % secondsPerMinute);
    return TWideString(text);
}

TWideString TAnimation::formatFrameTime() const
{
    const int frame = std::max(curFrame, 0);
    const int rate = std::max(fps, 1);
    const int seconds = frame / rate;
    const int fraction = (frame % rate) * hundredths / rate;
    char text[40];
    std::snprintf(text, sizeof text, "%im%02is.%02i", seconds / secondsPerMinute, seconds % secondsPerMinute,
                  fraction);
    return TWideString(text);
}
