// The vnk class "event": the event a control or key handler answers.
#include "script/script_ani_event.h"

#include <lauxlib.h>

#include <cctype>

#include "app/shell/env_manager.h"
#include "script/ani_manager.h"
#include "script/script_class.h"
#include "script/script_control.h"
#include "script/script_vector.h"

namespace {

// Only the low byte of a typed character reaches a script's one-byte text.
constexpr char32_t byteMask = 0xFF;

// The modifiers and buttons that describe the event: the pointer record of
// a button or move event, the key record of a key event, and what is held
// now for the others.
void takeFlags(TAniEventSnapshot& event, const TAniEventContext& context)
{
    // Three sources, chosen by kind. Hot key and character events take Shift, Ctrl and Alt from
    // the key record, and their buttons stay at TInputState's defaults. Kinds from aekLeftDown to
    // aekMove keep the context's input record as it is. The remaining kinds read the keys held at
    // this moment.
    TInputState held = context.input;
    if (context.kind == aekHotKey || context.kind == aekCharacter) {
        held = TInputState();
        held.shiftDown = context.key.shiftDown;
        held.ctrlDown = context.key.ctrlDown;
        held.altDown = context.key.altDown;
    } else if (context.kind < aekLeftDown || context.kind > aekMove) {
        held = TInputState();
        // Without envMan the freshly reset record is used, so the defaults stand.
        if (envMan) envMan->readHeldKeys(held);
    }
    event.shift = held.shiftDown;
    event.ctrl = held.ctrlDown;
    event.alt = held.altDown;
    event.left = held.leftDown;
    event.right = held.rightDown;
    event.middle = held.middleDown;
}

// The count getSelf reports through argc is not needed here; methods with optional arguments ask
// ctx.argCount() instead.
TScriptAniEvent* selfEvent(TScriptContext& ctx, int min, int max)
{
    int argc = 0;
    return static_cast<TScriptAniEvent*>(ctx.getSelf(TScriptAniEvent::metaName, min, argc, max));
}

// Serves both the class call and getCurrent. The count test means getCurrent has to be called with
// a colon, which passes the class table; a plain getCurrent() has no argument and raises.
int eventNew(lua_State* state)
{
    TScriptContext ctx(state);
    // The class table is the one argument.
    if (ctx.argCount() != 1) ctx.raise(msgInvalidParamCount);
    ctx.dropArgs();
    ctx.pushObject(TScriptAniEvent::snapshot());
    return 1;
}

int eventToString(lua_State* state)
{
    TScriptContext ctx(state);
    selfEvent(ctx, 1, argsAny);
    ctx.dropArgs();
    lua_pushstring(state, "event");
    return 1;
}

// The kinds a question answers yes to, from first to last.
template <int first, int last>
int eventIsKind(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptAniEvent* self = selfEvent(ctx, 1, argsAny);
    // Both ends are inclusive, so the answers depend on the order of the event kinds: a kind
    // placed between two others also falls into the ranges that span them.
    const bool yes = self->kind >= first && self->kind <= last;
    ctx.dropArgs();
    lua_pushboolean(state, yes);
    return 1;
}

// One body serves the six modifier and button questions; the member pointer picks the field at
// compile time.
template <bool TAniEventSnapshot::*flag>
int eventFlag(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptAniEvent* self = selfEvent(ctx, 1, argsAny);
    const bool value = self->*flag;
    ctx.dropArgs();
    lua_pushboolean(state, value);
    return 1;
}

int eventGetControl(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptAniEvent* self = selfEvent(ctx, 1, argsAny);
    // May be null, as in a snapshot taken without a manager; a control object is returned even
    // then.
    TAniControl* control = self->control;
    ctx.dropArgs();
    ctx.pushObject(new TScriptControl(control));
    return 1;
}

int eventGetMousePos(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptAniEvent* self = selfEvent(ctx, 1, argsAny);
    // The position was fixed when the snapshot was taken, so repeated calls on one object give the
    // same point.
    const TVec3d position = self->position;
    ctx.dropArgs();
    ctx.pushObject(new TScriptVector(position));
    return 1;
}

int eventGetKeyId(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptAniEvent* self = selfEvent(ctx, 1, argsAny);
    // Scripts count keys from 1: position 2 gives 3, and -1, a key that is not among the captured
    // ones, gives 0.
    const int id = self->keyNumber + 1;
    ctx.dropArgs();
    lua_pushinteger(state, id);
    return 1;
}

int eventGetKeyChar(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptAniEvent* self = selfEvent(ctx, 1, 2);
    // The optional second argument asks for the upper-case form; without it the typed form is
    // returned.
    const bool upper = ctx.argCount() >= 2 && ctx.getBoolArg(2, false);
    const char character = upper ? self->upperCharacter : self->character;
    ctx.dropArgs();
    // A zero character has length 0, so the script gets an empty string and not a one-byte string
    // holding a zero.
    lua_pushlstring(state, &character, character ? 1 : 0);
    return 1;
}

int eventGetKeyState(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptAniEvent* self = selfEvent(ctx, 2, 3);
    const int index = ctx.getIntArg(2, true);
    const int count = ctx.argCount() >= 3 ? ctx.getIntArg(3, true) : 1;
    const int known = static_cast<int>(self->keyStates.size());
    // The index counts from 1 and the count defaults to 1. With 4 known keys, index 2 and count 3
    // give 1 + 3 = 4, which fits and returns keys 2 to 4; count 4 gives 5 and raises. A count of 0
    // returns nothing.
    if (index < 1 || count < 0 || index - 1 + count > known) ctx.raise(msgIndexOutOfBound);
    const std::vector<uint8_t> states(self->keyStates.begin() + index - 1, self->keyStates.begin() + index - 1 + count);
    ctx.dropArgs();
    for (uint8_t down : states) lua_pushboolean(state, down != 0);
    return count;
}

}  // namespace

// Returns a new object, which eventNew hands to pushObject. Each call builds its own copy, so two
// objects made during different events are independent.
TScriptAniEvent* TScriptAniEvent::snapshot()
{
    TAniEventSnapshot data;
    TAniEventSnapshot* event = &data;
    if (!aniMan) {
        // With no manager there is no event to copy: the control stays null, the key number -1 and
        // the key states empty, and just the modifiers and buttons are filled in.
        takeFlags(data, TAniEventContext());
        return new TScriptAniEvent(data);
    }
    const TAniEventContext& context = aniMan->eventContext;
    event->control = context.control;
    event->kind = context.kind;
    // The pointer position comes from the manager, not from the event context, so key events carry
    // one too.
    const TVec3f& hit = aniMan->redirectHit;
    event->position.set(hit.x, hit.y, hit.z);
    event->keyNumber = aniMan->getCurrentKeyIndex();
    // The upper-case character stands in when the key record has no plain one.
    const char32_t typed = context.key.character ? context.key.character : context.key.upperCharacter;
    event->character = static_cast<char>(typed & byteMask);
    // Derived from the byte just stored, not from the key record, so both forms belong to the same
    // character. The cast matters because toupper is undefined for negative values, which a plain
    // char above 127 may be.
    event->upperCharacter = static_cast<char>(std::toupper(static_cast<unsigned char>(event->character)));
    takeFlags(*event, context);
    // The object holds its own vector, so later key presses do not alter what getKeyState answers.
    event->keyStates = aniMan->getMonitoredKeyStates();
    return new TScriptAniEvent(data);
}

const luaL_Reg TScriptAniEvent::classFunctions[] = {{"__call", eventNew}, {"getCurrent", eventNew}, {nullptr, nullptr}};

// The kind questions differ just in their template bounds, and single-kind questions use the same
// kind twice. The name and its bounds or flag are paired by hand here, so a wrong pairing would
// still compile.
const luaL_Reg TScriptAniEvent::methods[] = {VNK_SHARED_METHODS(TScriptAniEvent),
                                          {"__tostring", eventToString},
                                          {"isMouseEvent", eventIsKind<aekEnter, aekMove>},
                                          {"isMouseFocusEvent", eventIsKind<aekEnter, aekLeave>},
                                          {"isMouseEnterEvent", eventIsKind<aekEnter, aekEnter>},
                                          {"isMouseLeaveEvent", eventIsKind<aekLeave, aekLeave>},
                                          {"isMouseDownEvent", eventIsKind<aekLeftDown, aekLeftDown>},
                                          {"isMouseUpEvent", eventIsKind<aekLeftUp, aekLeftUp>},
                                          {"isMouseMoveEvent", eventIsKind<aekMove, aekMove>},
                                          {"isKeyBoardEvent", eventIsKind<aekHotKey, aekCharacter>},
                                          {"isKeyEvent", eventIsKind<aekHotKey, aekHotKey>},
                                          {"isCharEvent", eventIsKind<aekCharacter, aekCharacter>},
                                          {"ctrlKeyIsDown", eventFlag<&TAniEventSnapshot::ctrl>},
                                          {"altKeyIsDown", eventFlag<&TAniEventSnapshot::alt>},
                                          {"shiftKeyIsDown", eventFlag<&TAniEventSnapshot::shift>},
                                          {"leftMouseButtonIsDown", eventFlag<&TAniEventSnapshot::left>},
                                          {"rightMouseButtonIsDown", eventFlag<&TAniEventSnapshot::right>},
                                          {"middleMouseButtonIsDown", eventFlag<&TAniEventSnapshot::middle>},
                                          {"getControl", eventGetControl},
                                          {"getMousePos", eventGetMousePos},
                                          {"getKeyId", eventGetKeyId},
                                          {"getKeyChar", eventGetKeyChar},
                                          {"getKeyState", eventGetKeyState},
                                          {nullptr, nullptr}};
