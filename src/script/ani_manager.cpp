/*
 * Keeps the animations of the scripts, decides which one is current and drives its playback. A
 * session can have a chosen animation in choices; changes mark the state dirty, and getCurrent
 * derives current again when next asked. setPlayMode turns a command into mode and speed and
 * starts or drops the timer; playback ticks arrive in onEvent and advance the animation. Frame
 * times are watched meanwhile, and playback that stays too slow is stopped. Around a script
 * restart, states are saved and restored by name.
 */
#include "script/ani_manager.h"

#include <algorithm>
#include <cstdlib>

#include "app/shell/action_list.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "base/hub_channel.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_key_list.h"
#include "base/logger.h"
#include "base/script_event.h"
#include "base/text_helpers.h"
#include "script/ani_action.h"
#include "script/ani_action_list.h"
#include "script/ani_event.h"
#include "script/ani_handler_updates.h"
#include "script/ani_playback_timer.h"
#include "script/animation.h"
#include "script/script_editing.h"
#include "script/script_env.h"
#include "script/script_manager.h"
#include "script/shell_scripting_client.h"

TAniManager* aniMan = nullptr;

namespace {

// A frame counts as slow when it takes this much longer than the rate allows.
constexpr double slowFrameMarginMs = 2.0;
constexpr double msPerSecond = 1000.0;

constexpr int ownChannels[] = {hubChannelCurSessionChanged, hubChannelSessionCreated, hubChannelCurSessionChanging,
                               hubChannelPlaybackTick, hubChannelIdleTick, hubChannelScriptRestarting,
                               hubChannelScriptRestarted};

TEditManagerSession* currentSession()
{
    TScriptEditing* editing = TScriptEditing::current();
    return editing ? editing->currentSession() : nullptr;
}

bool belongsTo(const TAnimation& animation, const TEditManagerSession* session)
{
    return animation.session == session;
}

bool isGlobal(const TAnimation& animation) { return !animation.script || animation.script->isGlobal(); }

}  // namespace

TAniManager::TAniManager()
    : actions(std::make_unique<TAniActionList>()), handlerUpdates(std::make_unique<TAniHandlerUpdates>())
{
    aniMan = this;
    // The shell asks whether an animation plays through the scripting layer's answers.
    TShellScriptingClient::install();
    if (eventHub) {
        for (int channel : ownChannels) eventHub->subscribe(this, channel);
    }
    for (int index = 0; index < aaCount; index++) actions->add(new TAniAction(index));
}

TAniManager::~TAniManager()
{
    // Stops and joins the playback thread.
    timer.reset();
    // The order matters: interactive mode ends while its animation still exists, and
    // handlerUpdates outlives the animations, so aniUpdateQueue still points at a live queue while
    // they are destroyed.
    endInteractive();
    actions.reset();
    animations.clear();
    handlerUpdates.reset();
    if (aniMan == this) aniMan = nullptr;
}

bool TAniManager::isInteractiveActive() const
{
    return mode == apmPlaying && current && current->active && current->interactive;
}

bool TAniManager::hasAnimations(const TEditManagerSession* session) const
{
    // A null session must stop here, since belongsTo would match it with any animation that has no
    // session.
    if (!session) return false;
    if (current && current->session == session) return true;
    return std::any_of(animations.begin(), animations.end(), [session](const std::unique_ptr<TAnimation>& a) {
        return belongsTo(*a, session) || isGlobal(*a);
    });
}

void TAniManager::setDefFPS(int rate) { defFPS = std::clamp(rate, minFps, maxFps); }

void TAniManager::configIO(TIniFile& file, bool load)
{
    TIniKeyList& keys = file.getKeyGroup(TWideString("animation"))->keys;
    keys.intIO(load, TWideString("defFPS"), defFPS, defFPS);
    if (load) setDefFPS(defFPS);
}

void TAniManager::postAniEvent(int channel, TAnimation* animation)
{
    if (!eventHub) return;
    // The event lives on the stack, so a receiver must not keep its pointer after delivery.
    TAniEvent event(channel, animation);
    eventHub->post(&event);
}

TAnimation* TAniManager::findOrCreateAnimation(const TWideString& name, TScriptEnv* script, bool create,
                                               bool interactive)
{
    for (const std::unique_ptr<TAnimation>& animation : animations) {
        // A name is unique only within one script. An existing animation is returned as it is,
        // whatever interactive says.
        if (animation->script == script && animation->name.compare(name, false) == 0) return animation.get();
    }
    if (!create) return nullptr;
    animations.push_back(std::make_unique<TAnimation>(name, interactive, script));
    TAnimation* made = animations.back().get();
    // The first animation of a session becomes its choice; later ones leave that choice alone. The
    // raw pointer stays valid when the vector grows, as only the unique_ptr moves.
    if (made->session && !choices.count(made->session)) choices[made->session] = made;
    postAniEvent(hubChannelAniCreated, made);
    // The panel and the menus show the new choice at once.
    updateCurrent();
    return made;
}

void TAniManager::removeAnimations(const TScriptEnv* script)
{
    for (std::size_t i = 0; i < animations.size();) {
        TAnimation* animation = animations[i].get();
        if (animation->script != script) {
            i++;
            continue;
        }
        // Only the current animation plays: stopping it puts the model back.
        if (animation == current) {
            // Stopping needs current still set, because setPlayMode works on what getCurrent
            // returns.
            setPlayMode(apmStopped, false);
            current = nullptr;
            dirty = true;
        }
        // choices holds plain pointers, so the entries naming this animation go before it is
        // destroyed.
        for (auto choice = choices.begin(); choice != choices.end();) {
            choice = choice->second == animation ? choices.erase(choice) : std::next(choice);
        }
        postAniEvent(hubChannelAniRemoved, animation);
        // The next animation moves into place i, so i is not advanced.
        animations.erase(animations.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (dirty) updateCurrent();
}

std::vector<TAnimation*> TAniManager::sessionAnimations(const TEditManagerSession* session) const
{
    std::vector<TAnimation*> out;
    for (const std::unique_ptr<TAnimation>& animation : animations) {
        if (belongsTo(*animation, session) || isGlobal(*animation)) out.push_back(animation.get());
    }
    return out;
}

std::vector<TAnimation*> TAniManager::animationsOf(const TScriptEnv* script) const
{
    std::vector<TAnimation*> out;
    for (const std::unique_ptr<TAnimation>& animation : animations) {
        if (animation->script == script) out.push_back(animation.get());
    }
    return out;
}

void TAniManager::updateCurrent()
{
    // Cleared before the event at the end goes out, so a receiver calling getCurrent gets the new
    // value without starting another derivation.
    dirty = false;
    TAnimation* previous = current;
    current = nullptr;
    const TEditManagerSession* session = currentSession();
    if (session) {
        // Order of preference: the session's choice, then its first own animation, then the first
        // global one. With no choice made, an animation of the session wins even over a global one
        // listed before it.
        const auto choice = choices.find(session);
        if (choice != choices.end()) current = choice->second;
        for (std::size_t i = 0; !current && i < animations.size(); i++) {
            if (belongsTo(*animations[i], session)) current = animations[i].get();
        }
        for (std::size_t i = 0; !current && i < animations.size(); i++) {
            if (isGlobal(*animations[i])) current = animations[i].get();
        }
    }
    if (current != previous) postAniEvent(hubChannelCurAniChanged, current);
}

TAnimation* TAniManager::getCurrent()
{
    // Asking can therefore change current and post an event; shownFrame and isInteractiveActive
    // avoid that by reading current itself.
    if (dirty) updateCurrent();
    return current;
}

bool TAniManager::setCurrent(TAnimation* animation, bool start)
{
    setPlayMode(apmStopped, false);
    if (!animation) {
        current = nullptr;
        postAniEvent(hubChannelCurAniChanged, current);
        return false;
    }
    TEditManagerSession* session = animation->session ? animation->session : currentSession();
    if (!session) return false;
    // The animation plays on the model the views show. Switching sessions
    // stops playback and leaves the choice to re-derive, so it comes first.
    TScriptEditing* editing = TScriptEditing::current();
    if (editing) editing->makeSessionCurrent(session);
    choices[session] = animation;
    current = animation;
    dirty = false;
    postAniEvent(hubChannelCurAniChanged, current);
    if (!start) return true;
    if (editing) editing->enterAniMode(session);
    return setPlayMode(apmPlaying, false);
}

// Works out next, speed and steps first, then asks the animation through setState, and mode
// follows its answer. The result only tells whether there was an animation: it is true even when
// setState refuses and playback ends up stopped.
bool TAniManager::setPlayMode(int newMode, bool reverse)
{
    TAnimation* animation = getCurrent();
    if (!animation) return false;
    int next = newMode;
    int steps = animation->subSteps;
    const int sign = reverse ? -1 : 1;
    constexpr int doubled = 2;
    if (newMode == apmStopped) {
        speed = 0;
        steps = 1;
    } else if (newMode == apmPaused) {
        if (mode == apmPaused) {
            // A second pause resumes the mode saved by the first, with speed untouched. Pausing
            // while stopped saves apmStopped, and then a second pause stays paused.
            next = savedMode == apmStopped ? apmPaused : savedMode;
        } else {
            savedMode = mode;
        }
    } else if (newMode == apmPlaying) {
        speed = sign;
        steps = 1;
    } else if (newMode == apmSlowMotion || newMode == apmFast) {
        // Repeating the command in the same direction doubles the speed: 2, 4, 8. Changing
        // direction or coming from another mode starts again at 2 or -2.
        if (mode == newMode && (speed < 0) == reverse && speed != 0) {
            speed *= doubled;
        } else {
            speed = doubled * sign;
        }
        // At speed -4, slow motion gives setState 4 steps, while fast playback gives it 1.
        steps = newMode == apmSlowMotion ? std::abs(speed) : 1;
    }
    if (animation->setState(next, steps)) {
        mode = next;
        if (!animation->active) endInteractive();
    } else {
        speed = 0;
        mode = apmStopped;
        endInteractive();
    }
    // direction keeps the last way of playing, as speed 0 says nothing about it.
    if (speed != 0) direction = speed < 0 ? -1 : 1;
    postAniEvent(hubChannelPlayMode, current);
    updateTimer(mode != apmPaused && mode != apmStopped && speed != 0);
    return true;
}

bool TAniManager::seek(int value, bool inSeconds, bool relative)
{
    TAnimation* animation = getCurrent();
    if (!animation) return false;
    if (inSeconds) value *= animation->getFPS();
    int base = 0;
    // With curFrame 30 at 24 fps, one second forward asks for frame 54. The sum is not bounded
    // here but goes to the animation's seek as it is.
    if (relative) base = animation->curFrame >= 0 ? animation->curFrame : std::max(animation->intStart, 0);
    return animation->seek(base + value, 0);
}

void TAniManager::tick()
{
    TAnimation* animation = getCurrent();
    // Stopping sets speed to 0, so a tick that arrives later moves nothing.
    if (!animation || speed == 0) return;
    if (!animation->advance(speed, mode == apmSlowMotion)) setPlayMode(apmStopped, false);
}

void TAniManager::updateTimer(bool run)
{
    if (!run) {
        timer.reset();
        framePosition = -1;
        return;
    }
    const TAnimation* animation = current;
    const int rate = animation && animation->fpsKind != 0 ? animation->fps : defFPS;
    // A timer that already has the right rate runs on, so a mere change of speed disturbs neither
    // the beat nor the window of frame times.
    if (timer && run && timer->fps == rate) return;
    timer.reset();
    framePosition = -1;
    // trackFrameTime judges by current->fps, so an animation on the default rate has to carry the
    // value in use.
    if (current && current->fpsKind == 0) current->fps = defFPS;
    timer = std::make_unique<TAniPlaybackTimer>(rate);
}

void TAniManager::saveStates(const TScriptEnv* script)
{
    savedStates.clear();
    const TAnimation* shown = getCurrent();
    // A name is kept, not a pointer, so the animation can be found again if the restart makes it
    // anew.
    savedCurrentName = shown ? shown->name : TWideString();
    for (const std::unique_ptr<TAnimation>& animation : animations) {
        if (animation->script == script) savedStates.push_back(animation->savedState());
    }
}

void TAniManager::restoreStates(TScriptEnv* script)
{
    if (!script) return;
    for (const std::unique_ptr<TAnimation>& animation : animations) {
        for (const TAniSavedState& saved : savedStates) {
            if (animation->script == script && animation->name.compare(saved.name, true) == 0) {
                animation->restoreState(saved);
            }
        }
    }
    savedStates.clear();
    // create is false: when the script no longer has an animation of that name, none is made and
    // the choice is left alone.
    TAnimation* again = savedCurrentName.isEmpty() ? nullptr : findOrCreateAnimation(savedCurrentName, script, false, false);
    savedCurrentName = TWideString();
    if (!again) return;
    if (again->session) choices[again->session] = again;
    dirty = true;
    updateCurrent();
}

void TAniManager::trackFrameTime()
{
    if (!timer) return;
    trackFrameTime(framePosition < 0 ? 0.0 : frameClock.getElapsedMS());
    frameClock.start();
}

void TAniManager::trackFrameTime(double elapsedMs)
{
    if (framePosition < 0) {
        // Zeros count as fast, so playback cannot be stopped before watchedFrames real times have
        // come in. The time passed with this first call is dropped, as no earlier frame started
        // the clock.
        std::fill(std::begin(frameTimes), std::end(frameTimes), 0.0);
        framePosition = 0;
        return;
    }
    frameTimes[framePosition] = elapsedMs;
    framePosition = (framePosition + 1) % watchedFrames;
    const int rate = current ? std::max(current->fps, minFps) : defFPS;
    // At 25 fps this allows 1000 / 25 + 2 = 42 ms.
    const double allowed = msPerSecond / rate + slowFrameMarginMs;
    double sum = 0.0;
    int slow = 0;
    for (double time : frameTimes) {
        sum += time;
        if (time > allowed) slow++;
    }
    // Playback stops only when the whole window was slow; a single quick frame lets it go on.
    if (slow < watchedFrames) return;
    setPlayMode(apmStopped, false);
    const TWideString message(
        strFormat("Playback is too slow for %i fps at an avg frame time of %.2fms.", rate, sum / watchedFrames), true);
    logText(nullptr, logLevelWarning, message.toUTF8().c_str());
    if (scriptMan) scriptMan->printLine(message);
}

void TAniManager::onEvent(TEvent* event)
{
    if (!event) return;
    if (event->channel == hubChannelPlaybackTick) {
        tick();
    } else if (event->channel == hubChannelCurSessionChanging) {
        // The stop comes before the mark: with dirty set, setPlayMode would derive current anew
        // and might stop another animation.
        setPlayMode(apmStopped, false);
        dirty = true;
    } else if (event->getGroup() == hubGroupScript && event->channel == hubChannelScriptRestarting) {
        saveStates(static_cast<TScriptEvent*>(event)->env);
    } else if (event->getGroup() == hubGroupScript && event->channel == hubChannelScriptRestarted) {
        restoreStates(static_cast<TScriptEvent*>(event)->env);
    } else if (event->channel == hubChannelIdleTick) {
        // What the panel and the tab bar show follows a new session soon.
        if (dirty) updateCurrent();
    } else {
        dirty = true;
    }
}
