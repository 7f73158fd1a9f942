// The vnk class "view": an edit window by number.
#include "script/script_view.h"

#include <lauxlib.h>

#include <cstdint>
#include <cstdio>

#include "script/script_class.h"
#include "script/script_editing.h"

namespace {

TScriptView* selfView(TScriptContext& ctx, int min, int max)
{
    int argc = 0;
    return static_cast<TScriptView*>(ctx.getSelf(TScriptView::metaName, min, argc, max));
}

int viewNew(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() > 2) ctx.raise(msgInvalidParamCount);
    int number = 0;
    if (ctx.argCount() == 2) {
        if (const TScriptObject* other = ctx.tryObjectArg(TScriptView::metaName, 2)) {
            number = static_cast<const TScriptView*>(other)->number;
        } else {
            number = ctx.getIntArg(2, true);
        }
    }
    ctx.dropArgs();
    ctx.pushObject(new TScriptView(number));
    return 1;
}

int viewGetCurrent(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() != 0) ctx.raise(msgInvalidParamCount);
    ctx.pushObject(new TScriptView(0));
    return 1;
}

int viewGetCount(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() != 0) ctx.raise(msgInvalidParamCount);
    TScriptEditing* editing = TScriptEditing::current();
    ctx.pushObject(new TScriptView(editing ? editing->viewCount() : 0));
    return 1;
}

int viewLink(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptView* self = selfView(ctx, 1, 2);
    self->number = ctx.argCount() == 2 ? ctx.getIntArg(2, true) : 0;
    ctx.dropArgs();
    lua_pushboolean(state, self->getLinked() != nullptr);
    return 1;
}

int viewGetIndex(lua_State* state)
{
    TScriptContext ctx(state);
    const int number = selfView(ctx, 1, argsExact)->number;
    ctx.dropArgs();
    lua_pushinteger(state, number);
    return 1;
}

int viewToString(lua_State* state)
{
    TScriptContext ctx(state);
    char text[16];
    std::snprintf(text, sizeof text, "%i", selfView(ctx, 1, argsAny)->number);
    ctx.dropArgs();
    lua_pushstring(state, text);
    return 1;
}

// The classes' shared functions look the class up by this name.
struct TViewClass {
    static constexpr const char* metaName = TScriptView::metaName;
};

}  // namespace

const void* TScriptView::getLinked() const
{
    TScriptEditing* editing = TScriptEditing::current();
    const int count = editing ? editing->viewCount() : 0;
    const bool exists = number >= 0 && count > 0 && number <= count;
    // Views compare by the window they resolve to: its number (0 the active
    // one) stands for it, offset so that it is never null.
    return exists ? reinterpret_cast<const void*>(static_cast<std::intptr_t>(number) + 1) : nullptr;
}

const luaL_Reg TScriptView::classFunctions[] = {
    {"__call", viewNew}, {"getCurrent", viewGetCurrent}, {"getCount", viewGetCount}, {nullptr, nullptr}};

const luaL_Reg TScriptView::methods[] = {VNK_SHARED_METHODS(TViewClass),
                                         {"link", viewLink},
                                         {"getIndex", viewGetIndex},
                                         {"__tostring", viewToString},
                                         {nullptr, nullptr}};
