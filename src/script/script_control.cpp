// The vnk class "control": the controls an interactive animation's start
// event makes, their items, handlers and enabled flag.
#include "script/script_control.h"

#include <lauxlib.h>

#include "script/ani_control.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "script/script_class.h"
#include "script/script_group.h"
#include "script/script_line.h"

namespace {

// Script calls follow one path here: count and check the arguments, find the control through
// controlArg or the object's own link, act on it, drop the arguments, then push the result. A
// refusal raises one of these messages as a Lua error and unwinds the function, so the lines after
// a check may rely on it.
const char* const msgUnknownControlEvent = "Unknown event.";
const char* const msgUnknownControlItem = "Invalid / unknown parameters.";
const char* const msgNotLinkedItem = "Can not add non linked item to control.";
const char* const msgNoGroup = "The animation control group is not available in the current context.";

// Callers that pass needLink as true dereference control() without a test. Those that pass false
// must handle a null control themselves, as controlGetIndex does.
TScriptControl* selfControl(TScriptContext& ctx, int min, int max, bool needLink)
{
    return scriptSelf<TScriptControl>(ctx, min, max, needLink);
}

// The animation whose handler runs now.
TAnimation* activeAnimation(TScriptContext& ctx)
{
    // Raising is asked for, so a refusal does not come back and aniMan can be used below without a
    // null test. Interactive or not makes no difference here.
    ctx.checkAnimationState(true, true, 0);
    return aniMan->running ? aniMan->running : aniMan->current;
}

// The control the argument at the position names: a control object's, or
// with a number n the active animation's control n (0: none). Without an
// argument the control of the event being handled.
TAniControl* controlArg(TScriptContext& ctx, int position)
{
    // At position 2 a lone object or class table counts 1, so the event's control is taken;
    // without a manager that is null.
    if (ctx.argCount() < position) return aniMan ? aniMan->eventContext.control : nullptr;
    // The target is copied without asking whether an animation still holds it; getLinked finds
    // that out at each later use.
    if (const TScriptObject* other = ctx.tryObjectArg(TScriptControl::metaName, position)) {
        return static_cast<const TScriptControl*>(other)->target;
    }
    const int number = ctx.getIntArg(position, true);
    // Zero is answered before the active animation is looked up, so an unlinked object can be made
    // while no animation runs.
    if (number == 0) return nullptr;
    const TAnimation* animation = activeAnimation(ctx);
    // Scripts count from 1: with three controls, 3 reads controls[2], while 4 and -1 raise. The
    // test must come before the cast, which would turn a negative number into a huge index.
    if (number < 0 || number > static_cast<int>(animation->controls.size())) ctx.raise(msgIndexOutOfBound);
    return animation->controls[static_cast<size_t>(number - 1)].get();
}

int controlNew(lua_State* state)
{
    TScriptContext ctx(state);
    // The class table comes first.
    if (ctx.argCount() > 2) ctx.raise(msgInvalidParamCount);
    TAniControl* target = controlArg(ctx, 2);
    ctx.dropArgs();
    ctx.pushObject(new TScriptControl(target));
    return 1;
}

// Takes no arguments at all, not even the class table, so scripts call it with a dot. With no
// control in the event context the result is an unlinked object, not nil.
int controlGetCurrent(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() > 0) ctx.raise(msgInvalidParamCount);
    ctx.pushObject(new TScriptControl(aniMan ? aniMan->eventContext.control : nullptr));
    return 1;
}

int controlToString(lua_State* state)
{
    TScriptContext ctx(state);
    selfControl(ctx, 1, argsAny, false);
    ctx.dropArgs();
    lua_pushstring(state, "control");
    return 1;
}

int controlLink(lua_State* state)
{
    TScriptContext ctx(state);
    ctx.checkAnimationState(true, true, 1);
    TScriptControl* self = selfControl(ctx, 1, 2, false);
    // The new target replaces the old one even when it is null: link(0) unlinks the object and
    // returns false.
    self->target = controlArg(ctx, 2);
    const bool linked = self->getLinked() != nullptr;
    ctx.dropArgs();
    lua_pushboolean(state, linked);
    return 1;
}

int controlGetEnabled(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptControl* self = selfControl(ctx, 1, argsAny, true);
    // Read while the object is still an argument; once the arguments are dropped, nothing here
    // keeps it from being collected.
    const bool enabled = self->control()->enabled;
    ctx.dropArgs();
    lua_pushboolean(state, enabled);
    return 1;
}

int controlSetEnabled(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptControl* self = selfControl(ctx, 2, argsExact, true);
    self->control()->enabled = ctx.getBoolArg(2, false);
    ctx.dropArgs();
    return 0;
}

int controlSetEvent(lua_State* state)
{
    TScriptContext ctx(state);
    constexpr int lastTextArg = 4;   // the object, the event, the function and the table
    ctx.checkAnimationState(true, true, 1);
    const TScriptControl* self = selfControl(ctx, 2, lastTextArg, true);
    TWideString event;
    TWideString function;
    TWideString table;
    ctx.getWideStringArg(event, 2, true);
    // The handler's name defaults to the event's own. A third argument replaces it, and a fourth
    // names the table, which is otherwise empty.
    function = event;
    if (ctx.argCount() >= 3) ctx.getWideStringArg(function, 3, true);
    if (ctx.argCount() >= lastTextArg) ctx.getWideStringArg(table, lastTextArg, true);
    if (!self->control()->setEvent(event.toStdString(), function.toStdString(), table.toStdString())) {
        ctx.raise(msgUnknownControlEvent);
    }
    ctx.dropArgs();
    return 0;
}

int controlAddItem(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptControl* self = selfControl(ctx, 2, 3, true);
    TAniControl& control = *self->control();
    const char* refusal = nullptr;
    bool added = false;
    // A line reference is tried first, then a group; anything else raises. Each branch checks the
    // link before handing the item to the control.
    if (const TScriptObject* ref = ctx.tryObjectArg(TScriptLine::refMetaName, 2)) {
        if (!ref->getLinked()) ctx.raise(msgNotLinkedItem);
        added = control.addRefLine(static_cast<const TScriptLine*>(ref)->line(), refusal);
    } else if (const TScriptObject* group = ctx.tryObjectArg(TScriptGroup::metaName, 2)) {
        TItemGroup* linked = static_cast<const TScriptGroup*>(group)->group();
        if (!linked) ctx.raise(msgNotLinkedItem);
        added = control.addGroup(linked, refusal);
    } else {
        ctx.raise(msgUnknownControlItem);
    }
    // The control may give its own reason in refusal; when it leaves that null, the general
    // message stands in.
    if (!added) ctx.raise(refusal ? refusal : msgNotLinkedItem);
    ctx.dropArgs();
    return 0;
}

int controlGetGroup(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptControl* self = selfControl(ctx, 1, argsAny, false);
    TAniControl* control = self->control();
    // An unlinked control and a linked one without a group raise the same message.
    if (!control || !control->group) ctx.raise(msgNoGroup);
    TItemGroup* group = control->group;
    ctx.dropArgs();
    ctx.pushObject(new TScriptGroup(group));
    return 1;
}

int controlGetIndex(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptControl* self = selfControl(ctx, 1, argsAny, false);
    const TAniControl* control = self->control();
    // The control's number counts from 0 and the script's from 1, so number 0 reads as 1. An
    // unlinked control gives 0, which controlArg also takes as no control.
    const int index = control ? control->number + 1 : 0;
    ctx.dropArgs();
    lua_pushinteger(state, index);
    return 1;
}

}  // namespace

// The target may point at a control that went with its animation, so it is looked up among the
// controls of the current animations at each call. Use control() rather than target wherever the
// control is read.
const void* TScriptControl::getLinked() const
{
    if (!aniMan || !target) return nullptr;
    for (const std::unique_ptr<TAnimation>& animation : aniMan->animations) {
        if (ownedTarget(target, animation->controls)) return target;
    }
    return nullptr;
}

// Through __call the class table itself can be called, which is why controlNew finds it as
// argument 1. The null pair ends the list.
const luaL_Reg TScriptControl::classFunctions[] = {
    {"__call", controlNew}, {"getCurrent", controlGetCurrent}, {nullptr, nullptr}};

const luaL_Reg TScriptControl::methods[] = {VNK_SHARED_METHODS(TScriptControl),
                                            {"__tostring", controlToString},
                                            {"link", controlLink},
                                            {"getEnabled", controlGetEnabled},
                                            {"setEnabled", controlSetEnabled},
                                            {"setEvent", controlSetEvent},
                                            {"addItem", controlAddItem},
                                            {"getGroup", controlGetGroup},
                                            {"getIndex", controlGetIndex},
                                            {nullptr, nullptr}};
