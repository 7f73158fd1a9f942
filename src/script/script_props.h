#pragma once
// The typed property methods every vnk class binds: a getter or setter of
// one property slot of the object, by value type and index. The getter takes
// the object alone and pushes the value (vectors and matrices as new
// objects); the setter takes the object and the new value in its argument
// form and returns nothing. The count is checked first, then the value, and
// the slot itself checks the link, so a failed call changes nothing.
#include <lua.h>

#include "script/script_class.h"
#include "script/script_matrix.h"
#include "script/script_vector.h"

// How a value type reaches its slot, is pushed and is read from the
// arguments from position 2 to the last (lastArg, the most a setter takes).
template <class V>
struct TScriptPropKind;

template <>
struct TScriptPropKind<bool> {
    static constexpr int lastArg = 2;
    static void access(TScriptObject& o, bool& v, int i, bool get, TScriptContext& c) { o.boolProp(v, i, get, c); }
    static void push(TScriptContext& ctx, bool value) { lua_pushboolean(ctx.state, value); }
    static void read(TScriptContext& ctx, int, bool& out) { out = ctx.getBoolArg(2, true); }
};

template <>
struct TScriptPropKind<int> {
    static constexpr int lastArg = 2;
    static void access(TScriptObject& o, int& v, int i, bool get, TScriptContext& c) { o.intProp(v, i, get, c); }
    static void push(TScriptContext& ctx, int value) { lua_pushinteger(ctx.state, value); }
    static void read(TScriptContext& ctx, int, int& out) { out = ctx.getIntArg(2, true); }
};

template <>
struct TScriptPropKind<double> {
    static constexpr int lastArg = 2;
    static void access(TScriptObject& o, double& v, int i, bool get, TScriptContext& c)
    {
        o.doubleProp(v, i, get, c);
    }
    static void push(TScriptContext& ctx, double value) { lua_pushnumber(ctx.state, value); }
    static void read(TScriptContext& ctx, int, double& out) { out = ctx.getNumberArg(2, true); }
};

template <>
struct TScriptPropKind<TWideString> {
    static constexpr int lastArg = 2;
    static void access(TScriptObject& o, TWideString& v, int i, bool get, TScriptContext& c)
    {
        o.stringProp(v, i, get, c);
    }
    static void push(TScriptContext& ctx, const TWideString& value) { ctx.pushWide(value); }
    static void read(TScriptContext& ctx, int, TWideString& out) { ctx.getWideStringArg(out, 2, true); }
};

template <>
struct TScriptPropKind<TVec3d> {
    static constexpr int lastArg = vectorArgsLast;
    static void access(TScriptObject& o, TVec3d& v, int i, bool get, TScriptContext& c)
    {
        o.vectorProp(v, i, get, c);
    }
    static void push(TScriptContext& ctx, const TVec3d& value) { ctx.pushObject(new TScriptVector(value)); }
    static void read(TScriptContext& ctx, int argc, TVec3d& out) { ctx.getVectorArg(2, argc, out, true); }
};

// Matrices are set in the placement form.
template <>
struct TScriptPropKind<TMatrix> {
    static constexpr int lastArg = placementArgsLast;
    static void access(TScriptObject& o, TMatrix& v, int i, bool get, TScriptContext& c)
    {
        o.matrixProp(v, i, get, c);
    }
    static void push(TScriptContext& ctx, const TMatrix& value) { ctx.pushObject(new TScriptMatrix(value)); }
    static void read(TScriptContext& ctx, int argc, TMatrix& out) { ctx.getPlacementArg(2, argc, out); }
};

template <class T, class V, int index>
int luaPropGet(lua_State* state)
{
    TScriptContext ctx(state);
    T* self = scriptSelf<T>(ctx, 1, argsExact, false);
    V value{};
    TScriptPropKind<V>::access(*self, value, index, true, ctx);
    ctx.dropArgs();
    TScriptPropKind<V>::push(ctx, value);
    return 1;
}

template <class T, class V, int index>
int luaPropSet(lua_State* state)
{
    TScriptContext ctx(state);
    int argc = 0;
    auto* self = static_cast<T*>(ctx.getSelf(T::metaName, 2, argc, TScriptPropKind<V>::lastArg));
    V value{};
    TScriptPropKind<V>::read(ctx, argc, value);
    TScriptPropKind<V>::access(*self, value, index, false, ctx);
    ctx.dropArgs();
    return 0;
}
