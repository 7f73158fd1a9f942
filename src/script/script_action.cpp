// The vnk class "action": any command of the program, found by its name and
// run as its menu item runs it.
#include "script/script_action.h"

#include <lauxlib.h>

#include "app/shell/action.h"
#include "app/shell/env_manager.h"
#include "script/script_class.h"
#include "script/script_env.h"

namespace {

constexpr auto selfAction = scriptSelf<TScriptAction>;

// The action registered under the name at the position; null when none is.
TAction* namedAction(TScriptContext& ctx, int position)
{
    TWideString name;
    ctx.getWideStringArg(name, position, true);
    return envMan ? envMan->findAction(name) : nullptr;
}

int actionIsEnabled(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptAction* self = selfAction(ctx, 1, argsExact, false);
    const bool enabled = self->getLinked() && self->target->isEnabled();
    ctx.dropArgs();
    lua_pushboolean(state, enabled);
    return 1;
}

int actionRun(lua_State* state)
{
    TScriptContext ctx(state);
    TAction* action = selfAction(ctx, 1, argsExact, true)->target;
    ctx.checkAnimationState(false, true, 0);
    ctx.dropArgs();
    const bool ran = action->isEnabled() && action->execute(1);
    // The time the command took (a dialog it opened, a file it loaded) is not
    // the script's own.
    if (TScriptEnv* env = TScriptEnv::getEnv(state)) env->runTimer.start();
    lua_pushboolean(state, ran);
    return 1;
}

TWideString actionNameText(const TScriptAction& self)
{
    TWideString text;
    self.target->getName(text);
    return text;
}

TWideString actionCaptionText(const TScriptAction& self)
{
    TWideString text;
    self.target->getCaption(text);
    return text;
}

TWideString actionHintText(const TScriptAction& self)
{
    TWideString text;
    self.target->getHintWithHotKey(text, true);
    return text;
}

}  // namespace

const void* TScriptAction::getLinked() const
{
    if (!target || !envMan || envMan->actionRegistry.indexOfObject(target) < 0) return nullptr;
    return target;
}

const luaL_Reg TScriptAction::classFunctions[] = {{"__call", luaScriptNewLink<TScriptAction, namedAction>},
                                                  {nullptr, nullptr}};

const luaL_Reg TScriptAction::methods[] = {VNK_SHARED_METHODS(TScriptAction),
                                           {"link", luaScriptLink<TScriptAction, namedAction>},
                                           {"isEnabled", actionIsEnabled},
                                           {"run", actionRun},
                                           {"getName", luaScriptTargetText<TScriptAction, actionNameText>},
                                           {"__tostring", luaScriptTargetText<TScriptAction, actionNameText>},
                                           {"getCaption", luaScriptTargetText<TScriptAction, actionCaptionText>},
                                           {"getHint", luaScriptTargetText<TScriptAction, actionHintText>},
                                           {nullptr, nullptr}};
