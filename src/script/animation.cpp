#include "script/animation.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <cstdio>

#include "base/event.h"
#include "base/event_hub.h"
#include "script/ani_manager.h"

namespace {

constexpr int secondsPerMinute = 60;
constexpr int hundredths = 100;

}  // namespace

int TAnimation::getFPS() const
{
    if (fpsKind != fkDefault || active || !aniMan) return fps;
    return aniMan->defFPS;
}

void TAnimation::setFPS(int rate, int kind)
{
    const bool hasInterval = intStart >= 0 && intEnd >= 0;
    const int frames = hasInterval ? intEnd - intStart + 1 : getFrameCount();
    const int old = fps;
    if (kind != fkDefault && rate > 0) {
        fpsKind = kind;
        fps = rate;
    } else {
        fpsKind = fkDefault;
        fps = std::max(aniMan ? aniMan->defFPS : defaultFps, minFps);
    }
    fps = std::min(fps, maxFps);
    if (frames > 0 && fps != old && old > 0) {
        // std::round takes halves away from zero.
        const int first = static_cast<int>(std::round(static_cast<double>(intStart) / old * fps));
        const int last = static_cast<int>(std::round(static_cast<double>(intEnd) / old * fps));
        intStart = first < last ? first : -1;
        intEnd = first < last ? last : -1;
    }
    setInterval(intStart, intEnd);
    if (!eventHub) return;
    TEvent changed(hubChannelAniFrameRate);
    eventHub->post(&changed);
}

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

bool TAnimation::seek(int frame, int subStep)
{
    if (!active) return false;
    const int first = intStart >= 0 ? intStart : 0;
    const int last = intEnd >= 0 ? intEnd : std::max(getFrameCount() - 1, 0);
    curFrame = std::clamp(frame, first, std::max(first, last));
    curSubStep = std::clamp(subStep, 0, std::max(subSteps - 1, 0));
    if (eventHub) {
        TEvent moved(hubChannelAniFrame);
        eventHub->post(&moved);
    }
    return true;
}

void TAnimation::setInterval(int first, int last)
{
    const int end = std::max(getFrameCount() - 1, 0);
    intStart = first < 0 ? -1 : std::min(first, end);
    intEnd = last < 0 ? -1 : std::min(last, end);
    if (intStart >= 0 && intEnd >= 0 && intEnd < intStart) std::swap(intStart, intEnd);
}

void TAnimation::moveInterval(int start)
{
    if (intStart < 0 || intEnd < 0) return;
    const int length = intEnd - intStart;
    const int end = std::max(getFrameCount() - 1, 0);
    intStart = std::clamp(start, 0, std::max(end - length, 0));
    intEnd = intStart + length;
}
