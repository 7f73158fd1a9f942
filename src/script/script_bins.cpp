// The work part and the work colour, as scripts read and set them.
#include "script/script_bins.h"

#include <lauxlib.h>

#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"
#include "script/script_context.h"
#include "script/script_editing.h"
#include "script/script_subfile.h"

namespace {

// A getter called with a dot takes nothing; one argument (most often the
// class table, called with a colon) is refused, more are let through.
void refuseOneArg(TScriptContext& ctx)
{
    if (ctx.argCount() == 1) ctx.raise(msgInvalidParamCount);
}

int partBinGetWorkPart(lua_State* state)
{
    TScriptContext ctx(state);
    refuseOneArg(ctx);
    TScriptEditing* editing = TScriptEditing::current();
    TLDSubFile* part = editing ? editing->workPartSubFile() : nullptr;
    ctx.dropArgs();
    ctx.pushObject(new TScriptSubfile(part));
    return 1;
}

int partBinSetWorkPart(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() == 0) ctx.raise(msgInvalidParamCount);
    TScriptEditing* editing = TScriptEditing::current();
    TWideString name;
    if (const TScriptObject* object = ctx.tryObjectArg(TScriptSubfile::metaName, 1)) {
        // An unlinked object clears the work part.
        const auto* subFile = static_cast<const TScriptSubfile*>(object);
        TLDSubFile* part = subFile->getLinked() ? subFile->target : nullptr;
        if (editing) editing->setWorkPartSubFile(part);
    } else if (ctx.tryStringArg(1, name)) {
        TLDSubFile* part = libMan ? libMan->getSubFile(name, TWideString(), nullptr, nullptr, false, false) : nullptr;
        // A name that resolves to nothing changes nothing.
        if (part && editing) editing->setWorkPartSubFile(part);
    } else {
        ctx.raise(msgInvalidParamValue);
    }
    ctx.dropArgs();
    return 0;
}

int colorBinGetWorkColor(lua_State* state)
{
    TScriptContext ctx(state);
    refuseOneArg(ctx);
    TScriptEditing* editing = TScriptEditing::current();
    const TLDrawColor* colour = editing ? editing->workColour() : nullptr;
    ctx.dropArgs();
    lua_pushinteger(state, colour ? colour->code : 0);
    return 1;
}

int colorBinSetWorkColor(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() == 0) ctx.raise(msgInvalidParamCount);
    const int code = ctx.getIntArg(1, true);
    ctx.dropArgs();
    TScriptEditing* editing = TScriptEditing::current();
    if (editing) editing->adoptWorkColour(TScriptContext::resolveColour(code));
    return 0;
}

}  // namespace

const luaL_Reg partBinFunctions[] = {
    {"getWorkPart", partBinGetWorkPart}, {"setWorkPart", partBinSetWorkPart}, {nullptr, nullptr}};

const luaL_Reg colorBinFunctions[] = {
    {"getWorkColor", colorBinGetWorkColor}, {"setWorkColor", colorBinSetWorkColor}, {nullptr, nullptr}};
