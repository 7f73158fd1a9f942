// The vnk class "session": the editing session a script works on.
#include "script/script_session.h"

#include <lauxlib.h>

#include "ldraw/documents/ld_sub_file.h"
#include "script/script_class.h"
#include "script/script_editing.h"
#include "script/script_link_registry.h"
#include "script/script_selection.h"
#include "script/script_subfile.h"

namespace {

constexpr auto selfSession = scriptSelf<TScriptSession>;

TEditManagerSession* currentSession()
{
    TScriptEditing* editing = TScriptEditing::current();
    return editing ? editing->currentSession() : nullptr;
}

int sessionNew(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() > 2) ctx.raise(msgInvalidParamCount);
    TEditManagerSession* target = currentSession();
    if (ctx.argCount() == 2) target = static_cast<TScriptSession*>(ctx.getObjectArg(TScriptSession::metaName, 2))->target;
    ctx.dropArgs();
    ctx.pushObject(new TScriptSession(target));
    return 1;
}

int sessionGetCurrent(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() != 0) ctx.raise(msgInvalidParamCount);
    ctx.pushObject(new TScriptSession(currentSession()));
    return 1;
}

int sessionGetName(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptSession* self = selfSession(ctx, 1, argsAny, false);
    TWideString name;
    if (self->getLinked()) name = TScriptEditing::current()->sessionSubFile(self->target)->getListLabel(false, false);
    ctx.dropArgs();
    ctx.pushWide(name);
    return 1;
}

int sessionGetMainSubfile(lua_State* state)
{
    TScriptContext ctx(state);
    TEditManagerSession* session = selfSession(ctx, 1, argsExact, true)->target;
    ctx.dropArgs();
    ctx.pushObject(new TScriptSubfile(TScriptEditing::current()->sessionSubFile(session)));
    return 1;
}

int sessionGetSelection(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptSession* self = selfSession(ctx, 1, argsExact, false);
    TEditManagerSession* session = self->getLinked() ? self->target : nullptr;
    ctx.dropArgs();
    ctx.pushObject(new TScriptSelection(session));
    return 1;
}

int sessionGetCurStepNr(lua_State* state)
{
    TScriptContext ctx(state);
    TEditManagerSession* session = selfSession(ctx, 1, argsExact, true)->target;
    ctx.dropArgs();
    lua_pushinteger(state, TScriptEditing::current()->curStep(session));
    return 1;
}

int sessionSetCurStepNr(lua_State* state)
{
    TScriptContext ctx(state);
    TEditManagerSession* session = selfSession(ctx, 2, argsExact, true)->target;
    const int step = ctx.getIntArg(2, true);
    ctx.dropArgs();
    TScriptEditing::current()->setCurStep(session, step);
    return 0;
}

}  // namespace

bool scriptSessionAlive(const TEditManagerSession* session)
{
    TScriptEditing* editing = TScriptEditing::current();
    return session && editing && editing->sessionExists(session);
}

TScriptSession::TScriptSession(TEditManagerSession* target) : target(target)
{
    if (TScriptLinkRegistry* registry = scriptLinks()) registry->enter(slkSession, this);
}

TScriptSession::~TScriptSession()
{
    if (TScriptLinkRegistry* registry = scriptLinks()) registry->leave(slkSession, this);
}

const void* TScriptSession::getLinked() const { return scriptSessionAlive(target) ? target : nullptr; }

void TScriptSession::handleNotification(const TEvent& event)
{
    TScriptEditing* editing = TScriptEditing::current();
    if (target && editing && editing->closedSession(event) == target) target = nullptr;
}

const luaL_Reg TScriptSession::classFunctions[] = {
    {"__call", sessionNew}, {"getCurrent", sessionGetCurrent}, {nullptr, nullptr}};

const luaL_Reg TScriptSession::methods[] = {VNK_SHARED_METHODS(TScriptSession),
                                            {"getName", sessionGetName},
                                            {"__tostring", sessionGetName},
                                            {"getMainSubfile", sessionGetMainSubfile},
                                            {"getSelection", sessionGetSelection},
                                            {"getCurStepNr", sessionGetCurStepNr},
                                            {"setCurStepNr", sessionSetCurStepNr},
                                            {nullptr, nullptr}};
