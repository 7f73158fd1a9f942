#pragma once
// The library functions every vnk class shares, bound to the class's own
// metatable name: collection, clone, isLinked and hasSameLink, taking the
// object a method was called on, the constructor of a link found by name and
// the texts of a linked target.
#include <lua.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "script/script_context.h"
#include "script/script_object.h"

// The object a userdata holds; null once a script called __gc itself.
inline TScriptObject*& scriptSlot(lua_State* state, int position)
{
    return *static_cast<TScriptObject**>(lua_touserdata(state, position));
}

int luaScriptGc(lua_State* state);

// The target while its manager's list still owns it; null once it has gone,
// so that an object kept past its target reads as unlinked.
template <class T>
const void* ownedTarget(const T* target, const std::vector<std::unique_ptr<T>>& owned)
{
    const auto same = [target](const std::unique_ptr<T>& item) { return item.get() == target; };
    return target && std::any_of(owned.begin(), owned.end(), same) ? target : nullptr;
}

// The object of class T at position 1, its arguments counted as getSelf
// counts them; with needLink an unlinked one raises T's link-needed message.
template <class T>
T* scriptSelf(TScriptContext& ctx, int min, int max, bool needLink)
{
    int argc = 0;
    auto* self = static_cast<T*>(ctx.getSelf(T::metaName, min, argc, max));
    if (needLink) ctx.ensureLinked(*self);
    return self;
}

// vnk.<class>(), vnk.<class>(other) and vnk.<class>(name) for a class whose
// object links to a target: unlinked, the other object's target, or the one
// named(ctx, 2) finds (argument 1 is the class table).
template <class T, auto named>
int luaScriptNewLink(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() > 2) ctx.raise(msgInvalidParamCount);
    decltype(T::target) target = nullptr;
    if (ctx.argCount() == 2) {
        if (const TScriptObject* other = ctx.tryObjectArg(T::metaName, 2)) {
            target = static_cast<const T*>(other)->target;
        } else {
            target = named(ctx, 2);
        }
    }
    ctx.dropArgs();
    ctx.pushObject(new T(target));
    return 1;
}

// obj:link(name): the object now links to the target named(ctx, 2) finds,
// or to none; whether it found one.
template <class T, auto named>
int luaScriptLink(lua_State* state)
{
    TScriptContext ctx(state);
    T* self = scriptSelf<T>(ctx, 2, argsExact, false);
    self->target = named(ctx, 2);
    ctx.dropArgs();
    lua_pushboolean(state, self->getLinked() != nullptr);
    return 1;
}

// A text of the object's target, read by text; empty rather than an error
// while the object is unlinked, so that a script can print any object. The
// arguments after the object are not used.
template <class T, TWideString (*text)(const T&)>
int luaScriptTargetText(lua_State* state)
{
    TScriptContext ctx(state);
    const T* self = scriptSelf<T>(ctx, 1, argsAny, false);
    const TWideString value = self->getLinked() ? text(*self) : TWideString();
    ctx.dropArgs();
    ctx.pushWide(value);
    return 1;
}

template <class T>
int luaScriptClone(lua_State* state)
{
    TScriptContext ctx(state);
    int argc = 0;
    const TScriptObject* self = ctx.getSelf(T::metaName, 1, argc, argsExact);
    ctx.dropArgs();
    ctx.pushObject(self->clone());
    return 1;
}

template <class T>
int luaScriptIsLinked(lua_State* state)
{
    TScriptContext ctx(state);
    int argc = 0;
    const TScriptObject* self = ctx.getSelf(T::metaName, 1, argc, argsExact);
    const bool linked = self->getLinked() != nullptr;
    ctx.dropArgs();
    lua_pushboolean(state, linked);
    return 1;
}

template <class T>
int luaScriptHasSameLink(lua_State* state)
{
    TScriptContext ctx(state);
    int argc = 0;
    const TScriptObject* self = ctx.getSelf(T::metaName, 2, argc, argsExact);
    const TScriptObject* other = ctx.getObjectArg(T::metaName, 2);
    const bool same = self->getLinked() == other->getLinked();
    ctx.dropArgs();
    lua_pushboolean(state, same);
    return 1;
}

// The entries of the shared functions in a class's method table.
#define VNK_SHARED_METHODS(T)                                                      \
    {"__gc", luaScriptGc}, {"clone", luaScriptClone<T>}, {"isLinked", luaScriptIsLinked<T>}, \
    {"hasSameLink", luaScriptHasSameLink<T>}
