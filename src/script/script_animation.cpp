// The vnk class "animation": how a model's script registers what plays.
#include "script/script_animation.h"

#include <lauxlib.h>

#include <type_traits>

#include "script/ani_control.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "script/script_camera.h"
#include "script/script_class.h"
#include "script/script_control.h"
#include "script/script_env.h"
#include "script/script_light.h"

namespace {

// Raised by refuseWhilePlaying for the rate, the length and the events.
const char* const msgDuringPlayback = "Value can not be changed during during playback.";
const char* const msgUnknownEvent = "Unknown event.";
const char* const msgStartEventOnly = "Function can only be used inside a start event.";

// Finds the animation object in the first argument and checks the argument count. With needLink
// the link is verified too, and callers that ask for it then use self->target without a null test.
// Callers that pass false must cope with an unlinked object themselves, as getName does, or
// replace the target, as register does.
TScriptAnimation* selfAnimation(TScriptContext& ctx, int min, int max, bool needLink)
{
    int argc = 0;
    auto* self = static_cast<TScriptAnimation*>(ctx.getSelf(TScriptAnimation::metaName, min, argc, max));
    if (needLink) ctx.ensureLinked(*self);
    return self;
}

// The calling script's animation of the name at the position, created with
// the interactive flag at the next position when asked and missing.
TAnimation* namedAnimation(TScriptContext& ctx, int position, bool create)
{
    // The interactive flag is read just when creation is allowed and an argument follows the name.
    // With the name at position 2, three arguments make 3 > 2, so position 3 is read; with two
    // arguments the flag is false.
    TWideString name;
    ctx.getWideStringArg(name, position, true);
    const bool interactive = create && ctx.argCount() > position && ctx.getBoolArg(position + 1, false);
    // The lookup is made for the calling script's environment, which is passed along with the
    // name. Without a manager or an environment the result is null, and an object given it is
    // unlinked.
    TScriptEnv* env = TScriptEnv::getEnv(ctx.state);
    if (!aniMan || !env) return nullptr;
    return aniMan->findOrCreateAnimation(name, env, create, interactive);
}

// Rate, length and events stay as they are while the animation plays.
void refuseWhilePlaying(TScriptContext& ctx, const TScriptAnimation& self)
{
    // The target is used directly, so the object must have been linked through selfAnimation
    // first.
    if (self.target->active) ctx.raise(msgDuringPlayback);
}

// Three forms, with the class table as first argument. Without more arguments the object refers to
// the running animation, or to none. An animation object as second argument gives a new object
// with the same target. Otherwise the second argument is a name, found or created, with an
// optional interactive flag as third.
int animationNew(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() > 3) ctx.raise(msgInvalidParamCount);
    TAnimation* target = aniMan ? aniMan->running : nullptr;
    if (ctx.argCount() >= 2) {
        if (const TScriptObject* other = ctx.tryObjectArg(TScriptAnimation::metaName, 2)) {
            target = static_cast<const TScriptAnimation*>(other)->target;
        } else {
            // Checked just on this path, because it may create an animation; referring to an
            // existing one needs no such check. It comes before the lookup, so a refused call
            // registers nothing.
            ctx.checkAnimationState(false, true, 0);
            target = namedAnimation(ctx, 2, true);
        }
    }
    ctx.dropArgs();
    ctx.pushObject(new TScriptAnimation(target));
    return 1;
}

// Gives an object even when nothing is running; its target is then null and it counts as unlinked.
int animationGetCurrent(lua_State* state)
{
    TScriptContext ctx(state);
    ctx.dropArgs();
    ctx.pushObject(new TScriptAnimation(aniMan ? aniMan->running : nullptr));
    return 1;
}

// Points an existing object at the named animation, creating that animation when missing. The
// object may be unlinked beforehand, so no link is required. The target is assigned last: if a
// check or an argument raises, the object keeps its former target.
int animationRegister(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptAnimation* self = selfAnimation(ctx, 2, 3, false);
    ctx.checkAnimationState(false, true, 0);
    self->target = namedAnimation(ctx, 2, true);
    ctx.dropArgs();
    return 0;
}

// The calling script's animation of the name at the position; null when
// it has none of that name.
TAnimation* existingAnimation(TScriptContext& ctx, int position) { return namedAnimation(ctx, position, false); }

int animationGetName(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptAnimation* self = selfAnimation(ctx, 1, argsAny, false);
    // This also serves __tostring, so an unlinked object gives an empty name and no error.
    const TWideString name = self->getLinked() ? self->target->name : TWideString();
    ctx.dropArgs();
    ctx.pushWide(name);
    return 1;
}

// Unlike the name, the hint requires a linked object.
int animationGetHint(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptAnimation* self = selfAnimation(ctx, 1, argsAny, true);
    const TWideString hint = self->target->hint;
    ctx.dropArgs();
    ctx.pushWide(hint);
    return 1;
}

int animationSetHint(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptAnimation* self = selfAnimation(ctx, 2, argsExact, true);
    // The argument is read straight into the animation's own field. Neither the playing test nor
    // the state check applies to the hint, so a script can change it during playback.
    ctx.getWideStringArg(self->target->hint, 2, true);
    ctx.dropArgs();
    return 0;
}

// Picks the value that animationGetNumber returns; the method table names one of these for each
// getter.
enum TAniNumber : int { anFps = 0, anLength = 1, anCameras = 2, anLights = 3, anControls = 4 };

template <int which>
int animationGetNumber(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptAnimation* self = selfAnimation(ctx, 1, argsAny, true);
    // Just the control count depends on the animation state. The rate, the length and the camera
    // and light counts can be read whenever the object is linked.
    if (which == anControls) ctx.checkAnimationState(true, true, 0);
    const TAnimation& animation = *self->target;
    int value = 0;
    switch (which) {
    case anFps: value = animation.fps; break;
    case anLength: value = animation.lengthSecs; break;
    case anCameras: value = static_cast<int>(animation.cameras.size()); break;
    case anLights: value = static_cast<int>(animation.lights.size()); break;
    case anControls: value = static_cast<int>(animation.controls.size()); break;
    default: break;
    }
    ctx.dropArgs();
    lua_pushinteger(state, value);
    return 1;
}

// The tests run before anything is changed: the link, the animation state, that it is not playing,
// and last the argument itself. No range is tested here; the time calculations below use a rate of
// at least 1 when dividing.
int animationSetFPS(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptAnimation* self = selfAnimation(ctx, 2, argsExact, true);
    ctx.checkAnimationState(false, true, 0);
    refuseWhilePlaying(ctx, *self);
    const int rate = ctx.getIntArg(2, true);
    ctx.dropArgs();
    // fkScript tells setFPS that the rate comes from a script.
    self->target->setFPS(rate, TAnimation::fkScript);
    return 0;
}

// Follows the order of animationSetFPS, with a different last value in the state check. The length
// is read as a whole number of seconds.
int animationSetLength(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptAnimation* self = selfAnimation(ctx, 2, argsExact, true);
    ctx.checkAnimationState(false, true, -1);
    refuseWhilePlaying(ctx, *self);
    const int seconds = ctx.getIntArg(2, true);
    ctx.dropArgs();
    self->target->setLength(seconds);
    return 0;
}

// The position as scripts count it: sub-steps from the animation's start.
int scriptFrame(const TAnimation& animation)
{
    // A negative frame counts as frame 0. With 4 sub-steps per frame, frame 10 and sub-step 3 give
    // 10 * 4 + 3 = 43.
    return std::max(animation.curFrame, 0) * animation.subSteps + animation.curSubStep;
}

// Counted in sub-steps like scriptFrame: 100 frames of 4 sub-steps make 400, so the last position
// is 399.
int scriptFrameCount(const TAnimation& animation) { return animation.subSteps * animation.getFrameCount(); }

enum TAniPosition : int { apFrame = 0, apCount = 1, apTime = 2 };

template <int which>
int animationGetPosition(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptAnimation* self = selfAnimation(ctx, 1, argsAny, true);
    ctx.checkAnimationState(true, true, 0);
    // The reference is to the manager's animation and not to the script object, so it can still be
    // used after the arguments are dropped.
    const TAnimation& animation = *self->target;
    ctx.dropArgs();
    if (which == apTime) {
        // Position 43 with 4 sub-steps at 25 frames per second is 43 / (4 * 25) = 0.43 seconds. A
        // rate below 1 counts as 1, which avoids dividing by zero.
        lua_pushnumber(state, static_cast<double>(scriptFrame(animation)) /
                                  (animation.subSteps * std::max(animation.fps, 1)));
    } else {
        lua_pushinteger(state, which == apFrame ? scriptFrame(animation) : scriptFrameCount(animation));
    }
    return 1;
}

int animationIntervalIsActive(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptAnimation* self = selfAnimation(ctx, 1, argsAny, true);
    // Both ends must be set; one negative end means there is no interval, the same rule
    // animationGetInterval applies.
    const bool set = self->target->intStart >= 0 && self->target->intEnd >= 0;
    ctx.dropArgs();
    lua_pushboolean(state, set);
    return 1;
}

// Returns the first position, the last position and the count, in sub-steps or in seconds. Both
// forms share the calculation, so they describe the same interval.
template <bool inSeconds>
int animationGetInterval(lua_State* state)
{
    TScriptContext ctx(state);
    ctx.checkAnimationState(true, true, 0);
    const TScriptAnimation* self = selfAnimation(ctx, 1, argsAny, true);
    const TAnimation& animation = *self->target;
    const int steps = animation.subSteps;
    // Without an interval the whole animation is reported, starting at 0. The last position is
    // inclusive, hence count - 1.
    int first = 0;
    int last = scriptFrameCount(animation) - 1;
    int count = scriptFrameCount(animation);
    if (animation.intStart >= 0 && animation.intEnd >= 0) {
        // The interval is stored in whole frames with both ends included, so the last sub-step of
        // the end frame belongs to it. Start 2 and end 5 with 4 sub-steps give first 8, last 23
        // and count 16.
        first = animation.intStart * steps;
        last = (animation.intEnd + 1) * steps - 1;
        count = (animation.intEnd - animation.intStart + 1) * steps;
    }
    ctx.dropArgs();
    // At 25 frames per second and 4 sub-steps the unit is 100, so 8, 23 and 16 become 0.08, 0.23
    // and 0.16 seconds. The second value is the time of the last sub-step, so the count is one
    // sub-step more than last minus first.
    const double unit = inSeconds ? static_cast<double>(steps * std::max(animation.fps, 1)) : 1.0;
    // The order of this list is the order in which the script receives its three results.
    for (int value : {first, last, count}) {
        if (inSeconds) {
            lua_pushnumber(state, value / unit);
        } else {
            lua_pushinteger(state, value);
        }
    }
    return 3;
}

// Sets which script function answers an event. The function and its table are optional, but the
// event name is required.
int animationSetEvent(lua_State* state)
{
    TScriptContext ctx(state);
    constexpr int lastTextArg = 4;   // the object, the event, the function and the table
    ctx.checkAnimationState(false, true, 0);
    TScriptAnimation* self = selfAnimation(ctx, 2, lastTextArg, true);
    refuseWhilePlaying(ctx, *self);
    TWideString event;
    TWideString function;
    TWideString table;
    ctx.getWideStringArg(event, 2, true);
    // The function name defaults to the event name, so a script that names its function after the
    // event passes just one argument. The table name stays empty unless a fourth argument is
    // given.
    function = event;
    if (ctx.argCount() >= 3) ctx.getWideStringArg(function, 3, true);
    if (ctx.argCount() >= lastTextArg) ctx.getWideStringArg(table, lastTextArg, true);
    // The animation itself decides which event names exist; a false result is turned into a script
    // error.
    if (!self->target->setEvent(event.toStdString(), function.toStdString(), table.toStdString())) {
        ctx.raise(msgUnknownEvent);
    }
    ctx.dropArgs();
    return 0;
}

int animationNewControl(lua_State* state)
{
    TScriptContext ctx(state);
    ctx.checkAnimationState(true, true, 1);
    // The start event is looked for on the running animation, or on the current one when none is
    // running. The control is then made on the animation of the object the method was called on.
    const TAnimation* active = aniMan->running ? aniMan->running : aniMan->current;
    if (active->runningEvent != TAnimation::reStart) ctx.raise("Function can only be used inside a start event.");
    TScriptAnimation* self = selfAnimation(ctx, 1, argsExact, true);
    // The script object receives a plain pointer; it refers to the control and does not own it.
    TAniControl* made = self->target->newControl();
    if (!made) ctx.raise("Unexpected / internal error, please send a bug report.");
    ctx.dropArgs();
    ctx.pushObject(new TScriptControl(made));
    return 1;
}

int animationGetControl(lua_State* state)
{
    TScriptContext ctx(state);
    ctx.checkAnimationState(true, true, 1);
    const TScriptAnimation* self = selfAnimation(ctx, 2, argsExact, true);
    const int number = ctx.getIntArg(2, true);
    const auto& controls = self->target->controls;
    // Controls are numbered from 1. The range is tested before the subtraction and the cast,
    // because 0 would otherwise turn into a huge unsigned index. With no controls every number is
    // refused.
    if (number < 1 || number > static_cast<int>(controls.size())) ctx.raise(msgIndexOutOfBound);
    TAniControl* control = controls[static_cast<size_t>(number - 1)].get();
    ctx.dropArgs();
    ctx.pushObject(new TScriptControl(control));
    return 1;
}

// Picks the flag for animationGetFlag, where a value other than afExport reads the interactive
// flag.
enum TAniFlag : int { afExport = 0, afInteractive = 1 };

template <int which>
int animationGetFlag(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptAnimation* self = selfAnimation(ctx, 1, argsAny, true);
    const bool value = which == afExport ? self->target->exporting : self->target->interactive;
    ctx.dropArgs();
    lua_pushboolean(state, value);
    return 1;
}

// The active animation is in its start event, where cameras, lights and
// controls are built.
void requireStartEvent(TScriptContext& ctx)
{
    // Needs a running animation; unlike animationNewControl it does not fall back to the current
    // one. A missing manager or a missing running animation raises the same message as the wrong
    // event.
    if (!aniMan || !aniMan->running || aniMan->running->runningEvent != TAnimation::reStart) {
        ctx.raise(msgStartEventOnly);
    }
}

// The animation's list of cameras or lights, as the class of their objects names it.
template <class T>
auto& sceneList(TAnimation& animation)
{
    // The two lists have different types, so the unused branch has to be discarded at compile time
    // for the return type to be deduced. A class other than TScriptCamera selects the lights.
    if constexpr (std::is_same_v<T, TScriptCamera>) {
        return animation.cameras;
    } else {
        return animation.lights;
    }
}

// Position n (from 1) of the list at the argument; "Index out of bound." outside it.
template <class T>
int sceneIndexArg(TScriptContext& ctx, TAnimation& animation, int position)
{
    // Turns the script's number into a vector index: with 3 lights, 3 gives index 2, while 0 and 4
    // raise. An empty list refuses every number.
    const int n = ctx.getIntArg(position, true);
    if (n < 1 || n > static_cast<int>(sceneList<T>(animation).size())) ctx.raise(msgIndexOutOfBound);
    return n - 1;
}

// The camera or light of the object at the argument, free or an animation's.
template <class T>
auto& sceneValueArg(TScriptContext& ctx, int position)
{
    const auto* object = static_cast<const T*>(ctx.getObjectArg(T::metaName, position));
    // The result is a reference to the object's value, not a copy, and the callers use it before
    // they drop the arguments.
    auto* value = object->get();
    if (!value) ctx.raise(msgInternalError);
    return *value;
}

// Serves setCameraCount and setLightCount. The count is passed on as given; the animation decides
// whether it is acceptable, and a refusal becomes an internal error.
template <class T>
int animationSetSceneCount(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptAnimation* self = selfAnimation(ctx, 2, argsExact, true);
    ctx.checkAnimationState(true, true, 0);
    requireStartEvent(ctx);
    const int count = ctx.getIntArg(2, true);
    ctx.dropArgs();
    const bool set = std::is_same_v<T, TScriptCamera> ? self->target->setCameraCount(count)
                                                      : self->target->setLightCount(count);
    if (!set) ctx.raise(msgInternalError);
    return 0;
}

// Adds the camera or light of the argument to the animation during the start event. The script
// gets back an object that refers to the new list entry, not the argument again.
template <class T>
int animationAddScene(lua_State* state)
{
    TScriptContext ctx(state);
    ctx.checkAnimationState(true, true, 0);
    requireStartEvent(ctx);
    TScriptAnimation* self = selfAnimation(ctx, 2, argsExact, true);
    TAnimation& animation = *self->target;
    int index = -1;
    // Resolved at compile time, since addCamera and addLight each take their own type and the
    // other call would not compile.
    if constexpr (std::is_same_v<T, TScriptCamera>) {
        index = animation.addCamera(sceneValueArg<T>(ctx, 2));
    } else {
        index = animation.addLight(sceneValueArg<T>(ctx, 2));
    }
    // A negative index means nothing was added, so it must be caught before it is used to reach
    // into the list.
    if (index < 0) ctx.raise(msgInternalError);
    ctx.dropArgs();
    ctx.pushObject(new T(sceneList<T>(animation)[index].get(), &animation));
    return 1;
}

// Returns an object that refers to the list entry itself, so no value is copied here. The start
// event is not required, unlike for adding entries or setting their count.
template <class T>
int animationGetScene(lua_State* state)
{
    TScriptContext ctx(state);
    ctx.checkAnimationState(true, true, 0);
    TScriptAnimation* self = selfAnimation(ctx, 2, argsExact, true);
    TAnimation& animation = *self->target;
    const int index = sceneIndexArg<T>(ctx, animation, 2);
    ctx.dropArgs();
    ctx.pushObject(new T(sceneList<T>(animation)[index].get(), &animation));
    return 1;
}

template <class T>
int animationSetScene(lua_State* state)
{
    TScriptContext ctx(state);
    ctx.checkAnimationState(true, true, 0);
    TScriptAnimation* self = selfAnimation(ctx, 3, argsExact, true);
    TAnimation& animation = *self->target;
    // The index is checked before the value argument is read. The assignment below overwrites the
    // existing entry and does not replace its pointer, so objects handed out earlier for this
    // entry still refer to it and see the new values.
    const int index = sceneIndexArg<T>(ctx, animation, 2);
    *sceneList<T>(animation)[index] = sceneValueArg<T>(ctx, 3);
    ctx.dropArgs();
    return 0;
}

int animationGetOutputCamera(lua_State* state)
{
    TScriptContext ctx(state);
    ctx.checkAnimationState(true, true, 0);
    TScriptAnimation* self = selfAnimation(ctx, 1, argsAny, true);
    TAnimation& animation = *self->target;
    ctx.dropArgs();
    // Without cameras there is nothing to refer to.
    if (animation.outputCamera < 0 || animation.outputCamera >= static_cast<int>(animation.cameras.size())) {
        // An output camera index outside the list gives nil and no error, so a script can test for
        // it.
        lua_pushnil(state);
        return 1;
    }
    ctx.pushObject(new TScriptCamera(animation.cameras[animation.outputCamera].get(), &animation));
    return 1;
}

// Takes either a camera object or a camera number. Both are reduced to an index from 0, and the
// animation's own setOutputCamera judges whether it is valid.
int animationSetOutputCamera(lua_State* state)
{
    TScriptContext ctx(state);
    ctx.checkAnimationState(true, true, 0);
    TScriptAnimation* self = selfAnimation(ctx, 2, argsExact, true);
    int index = -1;
    if (const TScriptObject* camera = ctx.tryObjectArg(TScriptCamera::metaName, 2)) {
        // Just the camera's position counts here. index() counts from 1 like the script's numbers,
        // so camera 1 becomes index 0 on either path.
        index = static_cast<const TScriptCamera*>(camera)->index() - 1;
    } else {
        index = ctx.getIntArg(2, true) - 1;
    }
    if (!self->target->setOutputCamera(index)) ctx.raise(msgIndexOutOfBound);
    ctx.dropArgs();
    return 0;
}

}  // namespace

const void* TScriptAnimation::getLinked() const
{
    // Looked up in the manager's present list at each call, so the answer follows the list and not
    // the moment the object was made. Without a manager every animation object counts as unlinked.
    return aniMan ? ownedTarget(target, aniMan->animations) : nullptr;
}

// Calling the class can create an animation, while getCurrent just refers to the one that is
// running.
const luaL_Reg TScriptAnimation::classFunctions[] = {
    {"__call", animationNew}, {"getCurrent", animationGetCurrent}, {nullptr, nullptr}};

// The methods register and link both point an object at a named animation, but link goes through
// existingAnimation and never creates one. Camera and light methods are the same templates with a
// different class, so a change to one of them affects both.
const luaL_Reg TScriptAnimation::methods[] = {VNK_SHARED_METHODS(TScriptAnimation),
                                              {"register", animationRegister},
                                              {"link", luaScriptLink<TScriptAnimation, existingAnimation>},
                                              {"getName", animationGetName},
                                              {"__tostring", animationGetName},
                                              {"getHint", animationGetHint},
                                              {"setHint", animationSetHint},
                                              {"getFPS", animationGetNumber<anFps>},
                                              {"setFPS", animationSetFPS},
                                              {"getLength", animationGetNumber<anLength>},
                                              {"setLength", animationSetLength},
                                              {"getFrameNr", animationGetPosition<apFrame>},
                                              {"getFrameCount", animationGetPosition<apCount>},
                                              {"getFrameTime", animationGetPosition<apTime>},
                                              {"intervalIsActive", animationIntervalIsActive},
                                              {"getFrameInterval", animationGetInterval<false>},
                                              {"getTimeInterval", animationGetInterval<true>},
                                              {"setEvent", animationSetEvent},
                                              {"isExport", animationGetFlag<afExport>},
                                              {"isInteractive", animationGetFlag<afInteractive>},
                                              {"getCameraCount", animationGetNumber<anCameras>},
                                              {"setCameraCount", animationSetSceneCount<TScriptCamera>},
                                              {"addCamera", animationAddScene<TScriptCamera>},
                                              {"getCamera", animationGetScene<TScriptCamera>},
                                              {"setCamera", animationSetScene<TScriptCamera>},
                                              {"getOutputCamera", animationGetOutputCamera},
                                              {"setOutputCamera", animationSetOutputCamera},
                                              {"getLightCount", animationGetNumber<anLights>},
                                              {"setLightCount", animationSetSceneCount<TScriptLight>},
                                              {"addLight", animationAddScene<TScriptLight>},
                                              {"getLight", animationGetScene<TScriptLight>},
                                              {"setLight", animationSetScene<TScriptLight>},
                                              {"getControlCount", animationGetNumber<anControls>},
                                              {"newControl", animationNewControl},
                                              {"getControl", animationGetControl},
                                              {nullptr, nullptr}};
