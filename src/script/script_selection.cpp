// The vnk class "selection": the selected items of a session, read by number
// and changed as the user would change them.
#include "script/script_selection.h"

#include <lauxlib.h>

#include "ldraw/lines/ld_line.h"
#include "script/script_class.h"
#include "script/script_editing.h"
#include "script/script_env.h"
#include "script/script_line.h"
#include "script/script_session.h"

namespace {

constexpr auto selfSelection = scriptSelf<TScriptSelection>;

// Null when there is no editing or no current session; a selection made from that is simply
// unlinked.
TEditManagerSession* selectionSessionNow()
{
    TScriptEditing* editing = TScriptEditing::current();
    return editing ? editing->currentSession() : nullptr;
}

// The session of the argument at the position: a selection or a session object.
TEditManagerSession* sessionArg(TScriptContext& ctx, int position)
{
    // A selection is tried first, and an argument that is not one falls through to the session
    // class. The pointer is taken as the object holds it, without asking whether the session is
    // still open; group() asks that at each use.
    if (const TScriptObject* selection = ctx.tryObjectArg(TScriptSelection::metaName, position)) {
        return static_cast<const TScriptSelection*>(selection)->session;
    }
    return static_cast<TScriptSession*>(ctx.getObjectArg(TScriptSession::metaName, position))->target;
}

int selectionNew(lua_State* state)
{
    TScriptContext ctx(state);
    // Lua hands __call the called class as argument 1, so a count of 2 means the script gave one
    // argument, and that one sits at position 2.
    if (ctx.argCount() > 2) ctx.raise(msgInvalidParamCount);
    TEditManagerSession* session = ctx.argCount() == 2 ? sessionArg(ctx, 2) : selectionSessionNow();
    ctx.dropArgs();
    ctx.pushObject(new TScriptSelection(session));
    return 1;
}

int selectionGetCurrent(lua_State* state)
{
    TScriptContext ctx(state);
    // Unlike __call, this function takes no argument at all, not even the class, so the count must
    // be 0.
    if (ctx.argCount() != 0) ctx.raise(msgInvalidParamCount);
    ctx.pushObject(new TScriptSelection(selectionSessionNow()));
    return 1;
}

int selectionLink(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSelection* self = selfSelection(ctx, 1, 2, false);
    // Without an argument the object is unlinked on purpose. With one, the answer pushed below
    // tells whether the new link is alive, so linking to a closed session gives false, not an
    // error.
    self->link(ctx.argCount() == 2 ? sessionArg(ctx, 2) : nullptr);
    ctx.dropArgs();
    lua_pushboolean(state, self->getLinked() != nullptr);
    return 1;
}

int selectionToString(lua_State* state)
{
    TScriptContext ctx(state);
    // The link is not demanded, so an unlinked selection turns into an empty string and raises
    // nothing.
    const TScriptSelection* self = selfSelection(ctx, 1, argsAny, false);
    TWideString name;
    // A group that is not null proves that the editing exists, because group() goes through
    // scriptSessionAlive; that is why current() is used untested.
    if (TItemGroup* group = self->group()) name = TScriptEditing::current()->groupName(group);
    ctx.dropArgs();
    ctx.pushWide(name);
    return 1;
}

int selectionGetSession(lua_State* state)
{
    TScriptContext ctx(state);
    // Here the link is demanded. The session is copied out before the arguments are dropped, and
    // self is not touched after that.
    TEditManagerSession* session = selfSelection(ctx, 1, argsExact, true)->session;
    ctx.dropArgs();
    ctx.pushObject(new TScriptSession(session));
    return 1;
}

// The script's session, which the selection commands change: it must edit.
TEditManagerSession* editingSession(TScriptContext& ctx)
{
    // The tests run in this order because each needs the one before it; getSession fills in the
    // session that canEdit then checks. The lines after a raise count on it not returning.
    TScriptEnv* env = TScriptEnv::getEnv(ctx.state);
    TEditManagerSession* session = nullptr;
    TScriptEditing* editing = TScriptEditing::current();
    if (!env || !editing || !env->getSession(session, false)) ctx.raise(msgSessionNeeded);
    if (!editing->canEdit(session)) ctx.raise("Active (in edit mode) session link needed.");
    return session;
}

// The path of the line object at the position: one of the session's own
// lines, not an item of a group.
const std::vector<TLDLine*>& sessionLineArg(TScriptContext& ctx, int position, TEditManagerSession* session)
{
    // A line object can carry either of two meta names, and both stand for a TScriptLine. If
    // neither fits, the null pointer survives the cast and fails the ownLine test below.
    const TScriptObject* object = ctx.tryObjectArg(TScriptLine::refMetaName, position);
    if (!object) object = ctx.tryObjectArg(TScriptLine::lineMetaName, position);
    const auto* line = static_cast<const TScriptLine*>(object);
    const bool ownLine = line && !line->groupItem && !line->path.empty() &&
                         line->path.front()->subFile == TScriptEditing::current()->sessionSubFile(session);
    // An item of a group, an empty path and a line of another sub-file all end here with the same
    // message. Only the first line of the path is compared with the session's sub-file.
    if (!ownLine) ctx.raise(msgInvalidParamValue);
    // The reference points into the script's line object, so it must be used before the arguments
    // are dropped.
    return line->path;
}

// add (select) or remove: everything without an argument, else the line's item.
template <bool select>
int selectionChange(lua_State* state)
{
    // The session of the script is checked before the link of self, so with both missing the
    // script hears about the session. The change is made in the script's session; self has to be
    // linked but does not choose the target.
    TScriptContext ctx(state);
    TScriptSelection* self = selfSelection(ctx, 1, 2, false);
    TEditManagerSession* session = editingSession(ctx);
    ctx.ensureLinked(*self);
    TScriptEditing* editing = TScriptEditing::current();
    const bool changed = ctx.argCount() == 2 ? editing->selectPath(session, sessionLineArg(ctx, 2, session), select)
                                             : editing->selectAll(session, select);
    // Lists that self read earlier may not match the new selection, so they go even when nothing
    // changed.
    self->dropLists();
    ctx.dropArgs();
    lua_pushboolean(state, changed);
    return 1;
}

int selectionInverse(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSelection* self = selfSelection(ctx, 1, argsExact, false);
    // editingSession runs as the argument, so it has raised for a missing editing before
    // invertSelection is entered. Self needs no link here.
    TScriptEditing::current()->invertSelection(editingSession(ctx));
    self->dropLists();
    ctx.dropArgs();
    return 0;
}

}  // namespace

// The check covers a null session, a missing editing and a session that has closed, so a stale
// pointer is not passed on to selectionGroup.
TItemGroup* TScriptSelection::group() const
{
    return scriptSessionAlive(session) ? TScriptEditing::current()->selectionGroup(session) : nullptr;
}

// The base class sees the event first, while session is still set. After that only the closing of
// this very session unlinks the object; with two sessions open, closing the other one leaves it as
// it is.
void TScriptSelection::handleNotification(const TEvent& event)
{
    TScriptItemSet::handleNotification(event);
    TScriptEditing* editing = TScriptEditing::current();
    if (session && editing && editing->closedSession(event) == session) session = nullptr;
}

// Null is allowed and unlinks. The lists were read from the former session, so they must go with
// it.
void TScriptSelection::link(TEditManagerSession* newSession)
{
    session = newSession;
    dropLists();
}

const luaL_Reg TScriptSelection::classFunctions[] = {
    {"__call", selectionNew}, {"getCurrent", selectionGetCurrent}, {nullptr, nullptr}};

// add and remove are one template that differs only in the flag it passes to selectPath or
// selectAll.
const luaL_Reg TScriptSelection::methods[] = {VNK_SHARED_METHODS(TScriptSelection),
                                              VNK_ITEM_SET_METHODS,
                                              {"link", selectionLink},
                                              {"__tostring", selectionToString},
                                              {"getSession", selectionGetSession},
                                              {"add", selectionChange<true>},
                                              {"remove", selectionChange<false>},
                                              {"inverse", selectionInverse},
                                              {nullptr, nullptr}};
