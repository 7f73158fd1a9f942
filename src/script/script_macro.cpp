// The vnk class "macro": how a script registers the commands it offers.
#include "script/script_macro.h"

#include <lauxlib.h>

#include "script/macro_manager.h"
#include "script/script_class.h"
#include "script/script_env.h"

namespace {

constexpr auto selfMacro = scriptSelf<TScriptMacro>;

// The calling script's macro of the name at the position, registered when
// asked and missing; null otherwise.
TMacro* namedMacro(TScriptContext& ctx, int position, bool registerMissing)
{
    // The environment found here goes into both lookups below, so a name is sought or registered
    // together with the script that makes the call.
    TWideString name;
    ctx.getWideStringArg(name, position, true);
    TScriptEnv* env = TScriptEnv::getEnv(ctx.state);
    if (!macroMan || !env) return nullptr;
    if (registerMissing) return macroMan->addMacro(name, env);
    const int index = macroMan->findMacro(name, env);
    // A negative index means no such macro was found. The pointer handed out is borrowed:
    // macroMan->macros keeps the ownership, so it lasts no longer than the entry there.
    return index >= 0 ? macroMan->macros[index].get() : nullptr;
}

// A macro named in vnk.macro(name) is registered when it is missing.
TMacro* registeredMacro(TScriptContext& ctx, int position) { return namedMacro(ctx, position, true); }

TMacro* existingMacro(TScriptContext& ctx, int position) { return namedMacro(ctx, position, false); }

int macroGetCurrent(lua_State* state)
{
    TScriptContext ctx(state);
    ctx.dropArgs();
    // With no manager or no macro running, the script still gets an object, one whose target is
    // null, and not nil.
    ctx.pushObject(new TScriptMacro(macroMan ? macroMan->running : nullptr));
    return 1;
}

int macroRegister(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMacro* self = selfMacro(ctx, 2, argsExact, false);
    // The old target is overwritten without being read, so an object that has lost its macro can
    // be linked again this way.
    self->target = namedMacro(ctx, 2, true);
    ctx.dropArgs();
    return 0;
}

// This and the two functions below read through target without a test, so a live link must be
// established before they are called.
TWideString macroIdText(const TScriptMacro& self) { return self.target->getIdText(); }

TWideString macroNameText(const TScriptMacro& self) { return self.target->name; }

TWideString macroHintText(const TScriptMacro& self) { return self.target->hint; }

int macroSetHint(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMacro* self = selfMacro(ctx, 2, argsExact, true);
    ctx.getWideStringArg(self->target->hint, 2, true);
    ctx.dropArgs();
    return 0;
}

int macroSetEvent(lua_State* state)
{
    TScriptContext ctx(state);
    constexpr int lastTextArg = 4;   // the object, the event, the function and the table
    TScriptMacro* self = selfMacro(ctx, 2, lastTextArg, true);
    TWideString event;
    TWideString function;
    TWideString table;
    ctx.getWideStringArg(event, 2, true);
    // The function's name defaults to the event's, and the table stays empty: setEvent("a") passes
    // "a", "a" and "", while setEvent("a", "b", "t") passes the three as given.
    function = event;
    if (ctx.argCount() >= 3) ctx.getWideStringArg(function, 3, true);
    if (ctx.argCount() >= lastTextArg) ctx.getWideStringArg(table, lastTextArg, true);
    std::string message;
    const bool set = self->target->setEvent(event.toStdString(), function.toStdString(), table.toStdString(), message);
    if (!set) ctx.raise(message.c_str());
    ctx.dropArgs();
    return 0;
}

}  // namespace

const void* TScriptMacro::getLinked() const
{
    // The link registry does not hold this object, so no notification clears target; it is looked
    // up among the manager's macros instead.
    return macroMan ? ownedTarget(target, macroMan->macros) : nullptr;
}

// Calling the class registers a missing macro, while the link method below goes through
// existingMacro, which gives null for an unknown name.
const luaL_Reg TScriptMacro::classFunctions[] = {
    {"__call", luaScriptNewLink<TScriptMacro, registeredMacro>}, {"getCurrent", macroGetCurrent}, {nullptr, nullptr}};

const luaL_Reg TScriptMacro::methods[] = {VNK_SHARED_METHODS(TScriptMacro),
                                          {"register", macroRegister},
                                          {"link", luaScriptLink<TScriptMacro, existingMacro>},
                                          {"getId", luaScriptTargetText<TScriptMacro, macroIdText>},
                                          {"getName", luaScriptTargetText<TScriptMacro, macroNameText>},
                                          {"__tostring", luaScriptTargetText<TScriptMacro, macroNameText>},
                                          {"getHint", luaScriptTargetText<TScriptMacro, macroHintText>},
                                          {"setHint", macroSetHint},
                                          {"setEvent", macroSetEvent},
                                          {nullptr, nullptr}};
