/*
 * Runs one scripted animation: it keeps the rate, length, interval and scene, and calls the script
 * functions set for the start, end and frame events. setState opens and closes a run. In between,
 * advance and seek both lead to setFrame, which clamps the position, runs the frame event through
 * runEvent and posts the change. runningEvent tells which event is under way, and controls,
 * cameras and lights can be added only during the start event. Changes to length, loop, rate and
 * interval are posted to the event hub.
 */
#include "script/animation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include <lua.h>

#include "app/shell/env_manager.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "base/text_helpers.h"
#include "script/ani_control.h"
#include "script/ani_event.h"
#include "script/ani_handler_updates.h"
#include "script/ani_manager.h"
#include "script/script_editing.h"
#include "script/script_env.h"

namespace {

constexpr int secondsPerMinute = 60;
constexpr int minutesPerHour = 60;
constexpr int secondsPerHour = secondsPerMinute * minutesPerHour;
// Rates up to this one number their frames within a second with two digits.
constexpr int twoDigitRateMax = 99;
// Sub-step counts up to this one number their sub-steps with one digit.
constexpr int oneDigitSubStepsMax = 9;

constexpr const char* eventNames[TAnimation::evCount] = {"start", "end", "frame"};

}  // namespace

TAnimation::TAnimation(const TWideString& name, bool interactive, TScriptEnv* script)
    : script(script),
      interactive(interactive),
      session(script ? script->owner : nullptr),
      name(name),
      fps(aniMan ? aniMan->defFPS : defaultFps),
      lengthSecs(interactive ? interactiveLengthSecs : defaultLengthSecs),
      loop(interactive)
{
}

TAnimation::TAnimation(bool interactive) : interactive(interactive) {}

TAnimation::~TAnimation() = default;

TAniControl* TAnimation::newControl()
{
    // The control's number is its position in the list, which setState empties before each start
    // event.
    if (!active || !interactive || runningEvent != reStart) return nullptr;
    controls.push_back(std::make_unique<TAniControl>(static_cast<int>(controls.size()), this));
    return controls.back().get();
}

void TAnimation::reset()
{
    active = false;
    controls.clear();
    clearScene();
}

// Called after the start event has succeeded, because only then do the controls exist whose groups
// are built here.
void TAnimation::beginInteraction()
{
    if (envMan) envMan->setKeyMonitoring(true);
    for (const std::unique_ptr<TAniControl>& control : controls) {
        control->resetEventFrames();
        control->rebuildGroup();
    }
}

void TAnimation::postChange(int channel)
{
    if (!eventHub) return;
    TAniEvent changed(channel, this);
    eventHub->post(&changed);
}

bool TAnimation::setEvent(const std::string& event, const std::string& function, const std::string& table)
{
    for (int slot = 0; slot < evCount; slot++) {
        if (event != eventNames[slot]) continue;
        eventFunctions[slot] = function;
        eventTables[slot] = table;
        return true;
    }
    return false;
}

void TAnimation::setLength(int seconds)
{
    lengthSecs = std::max(seconds, 0);
    // A shorter length can leave the interval past the end, so it is cut to the new frame count.
    clampInterval(intStart, intEnd);
    postChange(hubChannelAniLength);
}

void TAnimation::setLoop(bool on)
{
    loop = on;
    postChange(hubChannelAniLoop);
}

void TAnimation::restoreState(const TAniSavedState& saved)
{
    if (saved.loop != loop) setLoop(saved.loop);
    // A rate the user chose comes back only if the reloaded script has not set its own. It must
    // precede setInterval, because setFPS rescales the interval to the new rate.
    if (saved.fpsKind == fkUser && fpsKind != fkScript) setFPS(saved.fps, fkUser);
    setInterval(saved.intervalFirst, saved.intervalLast);
}

TAniSavedState TAnimation::savedState() const { return {name, intStart, intEnd, fpsKind, fps, loop}; }

// The effective range is the interval, or the whole animation while the interval is open (-1).
int TAnimation::rangeFirst() const { return std::max(intStart, 0); }

int TAnimation::rangeLast() const { return intEnd >= 0 ? intEnd : getFrameCount() - 1; }

bool TAnimation::runEvent(const std::string& function, const std::string& table, bool applyCamera)
{
    // Having nothing to run counts as success, so an animation without a function for an event
    // still plays.
    if (function.empty() || !script || !script->hasState()) return true;
    TEditManagerSession* target = nullptr;
    if (!script->getSession(target, false)) return true;
    // The previous value is put back afterwards, so an event run from inside another event leaves
    // the outer one marked as running.
    TAnimation* outer = aniMan ? aniMan->running : nullptr;
    if (aniMan) aniMan->running = this;
    const bool ran = script->callFunction(function.c_str(), table.empty() ? nullptr : table.c_str());
    TScriptEditing* editing = TScriptEditing::current();
    // The camera is applied after the function has run, so the view reflects what this frame's
    // script did to it.
    if (applyCamera && editing && outputCamera >= 0 && outputCamera < static_cast<int>(cameras.size())) {
        editing->applyCamera(*cameras[outputCamera], 0);
    }
    if (aniMan) aniMan->running = outer;
    // The objects the event made go at once, not frames later.
    if (script->hasState()) lua_gc(script->state, LUA_GCCOLLECT, 0);
    updateHandlers();
    return ran;
}

void TAnimation::revertModel()
{
    TScriptEditing* editing = TScriptEditing::current();
    // A global animation has no session of its own and so reverts the model of the current one.
    TEditManagerSession* target = session ? session : (editing ? editing->currentSession() : nullptr);
    if (editing && target) editing->revertAnimation(target);
    updateHandlers();
}

void TAnimation::updateHandlers()
{
    if (aniMan && aniMan->handlerUpdates) aniMan->handlerUpdates->process();
}

void TAnimation::clearScene()
{
    cameras.clear();
    outputCamera = -1;
    lights.clear();
    if (TScriptEditing* editing = TScriptEditing::current()) editing->restoreViewCameras();
}

bool TAnimation::buildsScene() const { return active && runningEvent == reStart; }

bool TAnimation::setCameraCount(int count)
{
    if (!buildsScene()) return false;
    const std::size_t wanted = static_cast<std::size_t>(std::max(count, 0));
    const bool wasEmpty = cameras.empty();
    while (cameras.size() > wanted) cameras.pop_back();
    while (cameras.size() < wanted) {
        auto camera = std::make_unique<TCameraDef>();
        camera->reset();
        cameras.push_back(std::move(camera));
    }
    const int last = static_cast<int>(cameras.size()) - 1;
    // The first cameras make number 0 the output. Later changes move the output only when its
    // camera was removed.
    if (wasEmpty && last >= 0) {
        outputCamera = 0;
    } else if (outputCamera > last) {
        outputCamera = last;
    }
    return true;
}

int TAnimation::addCamera(const TCameraDef& camera)
{
    if (!buildsScene()) return -1;
    cameras.push_back(std::make_unique<TCameraDef>(camera));
    if (cameras.size() == 1) outputCamera = 0;
    return static_cast<int>(cameras.size()) - 1;
}

bool TAnimation::setOutputCamera(int index)
{
    if (index < 0 || index >= static_cast<int>(cameras.size())) return false;
    outputCamera = index;
    return true;
}

bool TAnimation::setLightCount(int count)
{
    if (!buildsScene()) return false;
    const std::size_t wanted = static_cast<std::size_t>(std::max(count, 0));
    while (lights.size() > wanted) lights.pop_back();
    while (lights.size() < wanted) lights.push_back(std::make_unique<TLightDef>());
    return true;
}

int TAnimation::addLight(const TLightDef& light)
{
    if (!buildsScene()) return -1;
    lights.push_back(std::make_unique<TLightDef>(light));
    return static_cast<int>(lights.size()) - 1;
}

// Switches between stopped and active. Changes among the active modes only adjust the sub-steps. A
// real transition runs the start or end event, and false means that this event, or the first frame
// of a paused start, failed.
bool TAnimation::setState(int mode, int newSubSteps)
{
    const bool wasActive = active;
    if (mode == apmStopped) {
        active = false;
        // The model is reverted before the end event runs, so that event sees the model without
        // the animation's changes.
        revertModel();
    } else {
        // Keeps the place within the frame when the sub-step count changes: sub-step 3 of 4
        // becomes 3 * 8 / 4 = 6 of 8.
        if (mode == apmSlowMotion && subSteps > 0) curSubStep = curSubStep * newSubSteps / subSteps;
        active = true;
    }
    if (active == wasActive) {
        if (newSubSteps != subSteps && newSubSteps > 0) {
            subSteps = newSubSteps;
            curSubStep = std::min(curSubStep, subSteps - 1);
        }
        return true;
    }
    // -1 means that no frame has been shown yet, so advance begins at an end of the range and
    // setFrame cannot mistake the first frame for a repeat.
    curFrame = -1;
    curSubStep = 0;
    subSteps = std::max(newSubSteps, 1);
    // The start event makes the controls anew.
    if (active) controls.clear();
    const int slot = active ? evStart : evEnd;
    runningEvent = active ? reStart : reEnd;
    const bool ran = runEvent(eventFunctions[slot], eventTables[slot]);
    runningEvent = reNone;
    if (!ran) {
        // A failed start may have changed the model already. On a stop the revert has been done
        // above.
        if (active) revertModel();
        reset();
        return false;
    }
    if (!active) {
        reset();
        return true;
    }
    if (interactive) beginInteraction();
    // The first frame is shown at once, so a start in paused mode does not wait for a tick.
    if (mode == apmPaused && !setFrame(rangeFirst(), 0)) {
        revertModel();
        reset();
        return false;
    }
    return true;
}

bool TAnimation::setFrame(int frame, int subStep)
{
    const int first = rangeFirst();
    // An animation of zero length has a last frame of -1. Raising it to the first keeps the bounds
    // of std::clamp in order.
    const int last = std::max(rangeLast(), first);
    frame = std::clamp(frame, first, last);
    subStep = std::clamp(subStep, 0, std::max(subSteps - 1, 0));
    // Showing the same position again does not run the script a second time.
    if (frame == curFrame && subStep == curSubStep) return true;
    curFrame = frame;
    curSubStep = subStep;
    runningEvent = reFrame;
    const bool ran = runEvent(eventFunctions[evFrame], eventTables[evFrame], true);
    runningEvent = reNone;
    postChange(hubChannelAniFrame);
    return ran;
}

bool TAnimation::advance(int speed, bool slowMotion)
{
    if (speed == 0) return true;
    if (!active) return false;
    const int first = rangeFirst();
    const int last = rangeLast();
    // The first step after a start shows an end of the range: the first frame forwards, or the
    // last sub-step of the last frame backwards.
    if (curFrame < 0) return speed > 0 ? setFrame(first, 0) : setFrame(last, subSteps - 1);
    int frame = curFrame;
    int subStep = curSubStep;
    // In slow motion only the sign of speed counts, and each call moves one sub-step. With 4
    // sub-steps, frame 10 sub-step 3 goes on to frame 11 sub-step 0.
    if (!slowMotion) {
        frame += speed;
        subStep = 0;
    } else if (speed > 0 && ++subStep >= subSteps) {
        subStep = 0;
        frame++;
    } else if (speed < 0 && --subStep < 0) {
        subStep = subSteps - 1;
        frame--;
    }
    // A loop restarts at the range's edge and drops the overshoot: in 0..249, frame 248 at speed 4
    // gives 252, which becomes 0.
    if (loop && frame > last) {
        frame = first;
        subStep = 0;
    } else if (loop && frame < first) {
        frame = last;
        subStep = subSteps - 1;
    }
    const bool outside = frame < first || frame > last;
    // Past the end without looping the end frame shows, then playback stops.
    return setFrame(frame, subStep) && !outside;
}

int TAnimation::getFPS() const
{
    // A running animation keeps the rate it has, even if the manager's default changes meanwhile.
    if (fpsKind != fkDefault || active || !aniMan) return fps;
    return aniMan->defFPS;
}

void TAnimation::setFPS(int rate, int kind)
{
    // The frame count and the old rate must be taken before fps changes below, since both describe
    // the interval as it was.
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
    clampInterval(intStart, intEnd);
    postChange(hubChannelAniFrameRate);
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

// At 25 fps, frame 1530 gives 1 minute, 1 second and frame 5, shown as 1:01.05. An interactive
// animation shows frame 93030 as 1:02:01.05.
TWideString TAnimation::formatFrameTime() const
{
    const int frame = std::max(curFrame, 0);
    const int rate = std::max(fps, minFps);
    const int seconds = frame / rate % secondsPerMinute;
    const int inSecond = frame % rate;
    // The frame within its second takes as many digits as the rate's last frame.
    const int digits = rate > twoDigitRateMax ? 3 : 2;
    std::string text;
    if (interactive) {
        // Interactive animations run for days: their time has hours.
        const int hours = frame / (rate * secondsPerHour);
        const int minutes = frame / (rate * secondsPerMinute) - hours * minutesPerHour;
        text = strFormat("%i:%02i:%02i.%0*i", hours, minutes, seconds, digits, inSecond);
    } else {
        text = strFormat("%i:%02i.%0*i", frame / (rate * secondsPerMinute), seconds, digits, inSecond);
    }
    if (subSteps > 1) text += strFormat(subSteps > oneDigitSubStepsMax ? "-%02i" : "-%i", curSubStep);
    return TWideString(text.c_str());
}

bool TAnimation::seek(int frame, int subStep) { return active && setFrame(frame, subStep); }

void TAnimation::clampInterval(int& first, int& last) const
{
    if (first < 0) {
        first = last = -1;
        return;
    }
    const int end = std::max(getFrameCount() - 1, 0);
    // Both ends are pulled onto existing frames and put in order. With 250 frames, 300..400
    // becomes 249..249, and 240..100 becomes 240..240.
    first = std::min(first, end);
    last = std::min(std::max(last, first), std::max(end, first));
}

bool TAnimation::setInterval(int first, int last)
{
    // Two negative ends remove the interval, while a single one is filled in. With 250 frames,
    // -1..100 becomes 0..100 and 50..-1 becomes 50..249.
    if (first < 0 && last < 0) {
        first = last = -1;
    } else {
        // An open end is the animation's own.
        first = std::max(first, 0);
        if (last < 0) last = getFrameCount() - 1;
    }
    clampInterval(first, last);
    // Comparing after the clamp means a request that ends up at the same interval posts nothing
    // and returns false.
    if (first == intStart && last == intEnd) return false;
    intStart = first;
    intEnd = last;
    if (active && first >= 0) showWithinInterval();
    postChange(hubChannelAniInterval);
    return true;
}

void TAnimation::showWithinInterval()
{
    bool shown = true;
    if (curFrame < intStart) {
        shown = setFrame(intStart, 0);
    } else if (curFrame > intEnd) {
        shown = setFrame(intEnd, subSteps - 1);
    }
    // When the script fails on the new frame, playback is stopped through the manager, so that its
    // mode changes too.
    if (!shown && aniMan) aniMan->setPlayMode(apmStopped, false);
}

void TAnimation::moveInterval(int start)
{
    if (intStart < 0 || intEnd < 0) return;
    const int length = intEnd - intStart;
    // The length is kept and the start gives way: with 250 frames, moving 50..100 to 230 yields
    // 199..249.
    start = std::min(std::max(start, 0), getFrameCount() - length - 1);
    setInterval(start, start + length);
}
