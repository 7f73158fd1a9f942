// The vnk class "selection": the selected items of a session, read by number
// and changed as the user would change them.
#include "script/script_selection.h"

#include <lauxlib.h>

#include "ldraw/lines/ld_line.h"
#include "script/script_class.h"
#include "script/script_editing.h"
#include "script/script_line.h"
#include "script/script_link_registry.h"
#include "script/script_session.h"

namespace {

TScriptSelection* selfSelection(TScriptContext& ctx, int min, int max, bool needLink)
{
    int argc = 0;
    auto* self = static_cast<TScriptSelection*>(ctx.getSelf(TScriptSelection::metaName, min, argc, max));
    if (needLink) ctx.ensureLinked(*self);
    return self;
}

TEditManagerSession* selectionSessionNow()
{
    TScriptEditing* editing = TScriptEditing::current();
    return editing ? editing->currentSession() : nullptr;
}

// The session of the argument at the position: a selection or a session object.
TEditManagerSession* sessionArg(TScriptContext& ctx, int position)
{
    if (const TScriptObject* selection = ctx.tryObjectArg(TScriptSelection::metaName, position)) {
        return static_cast<const TScriptSelection*>(selection)->session;
    }
    return static_cast<TScriptSession*>(ctx.getObjectArg(TScriptSession::metaName, position))->target;
}

int selectionNew(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() > 2) ctx.raise(msgInvalidParamCount);
    TEditManagerSession* session = ctx.argCount() == 2 ? sessionArg(ctx, 2) : selectionSessionNow();
    ctx.dropArgs();
    ctx.pushObject(new TScriptSelection(session));
    return 1;
}

int selectionGetCurrent(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() != 0) ctx.raise(msgInvalidParamCount);
    ctx.pushObject(new TScriptSelection(selectionSessionNow()));
    return 1;
}

template <bool refs>
int selectionGetCount(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSelection* self = selfSelection(ctx, 1, argsExact, true);
    const auto count = static_cast<lua_Integer>(refs ? self->refItems().size() : self->items().size());
    ctx.dropArgs();
    lua_pushinteger(state, count);
    return 1;
}

template <bool refs>
int selectionGetItem(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSelection* self = selfSelection(ctx, 2, argsExact, true);
    const auto& list = refs ? self->refItems() : self->items();
    const int number = ctx.getIntArg(2, true);
    if (number < 1 || number > static_cast<int>(list.size())) ctx.raise(msgIndexOutOfBound);
    auto* line = new TScriptLine(list[number - 1], refs, true);
    ctx.dropArgs();
    ctx.pushObject(line);
    return 1;
}

int selectionGetSession(lua_State* state)
{
    TScriptContext ctx(state);
    TEditManagerSession* session = selfSelection(ctx, 1, argsExact, true)->session;
    ctx.dropArgs();
    ctx.pushObject(new TScriptSession(session));
    return 1;
}

// add (select) or remove: everything without an argument, else the line's item.
template <bool select>
int selectionChange(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSelection* self = selfSelection(ctx, 1, 2, true);
    TScriptEditing* editing = TScriptEditing::current();
    bool changed = true;
    if (ctx.argCount() == 2) {
        const TScriptObject* object = ctx.tryObjectArg(TScriptLine::refMetaName, 2);
        if (!object) object = ctx.getObjectArg(TScriptLine::lineMetaName, 2);
        const auto* line = static_cast<const TScriptLine*>(object);
        ctx.ensureLinked(*line);
        changed = editing->selectPath(self->session, line->path, select);
    } else {
        editing->selectAll(self->session, select);
    }
    self->dropLists();
    ctx.dropArgs();
    lua_pushboolean(state, changed);
    return 1;
}

int selectionInverse(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSelection* self = selfSelection(ctx, 1, argsExact, true);
    TScriptEditing::current()->invertSelection(self->session);
    self->dropLists();
    ctx.dropArgs();
    return 0;
}

}  // namespace

TScriptSelection::TScriptSelection(TEditManagerSession* session) : session(session)
{
    if (TScriptLinkRegistry* registry = scriptLinks()) registry->enter(slkSession, this);
}

TScriptSelection::~TScriptSelection()
{
    if (TScriptLinkRegistry* registry = scriptLinks()) registry->leave(slkSession, this);
}

const void* TScriptSelection::getLinked() const { return scriptSessionAlive(session) ? session : nullptr; }

void TScriptSelection::handleNotification(const TEvent& event)
{
    TScriptEditing* editing = TScriptEditing::current();
    if (session && editing && editing->closedSession(event) == session) session = nullptr;
    // Any undo step or selection change may change what is selected.
    dropLists();
}

void TScriptSelection::dropLists()
{
    itemList.clear();
    refList.clear();
    listsBuilt = false;
}

const std::vector<std::vector<TLDLine*>>& TScriptSelection::items()
{
    if (!listsBuilt && getLinked()) {
        TScriptEditing::current()->selectedPaths(session, itemList);
        for (const std::vector<TLDLine*>& path : itemList) {
            if (!path.empty() && path.back()->isRef()) refList.push_back(path);
        }
        listsBuilt = true;
    }
    return itemList;
}

const std::vector<std::vector<TLDLine*>>& TScriptSelection::refItems()
{
    items();
    return refList;
}

const luaL_Reg TScriptSelection::classFunctions[] = {
    {"__call", selectionNew}, {"getCurrent", selectionGetCurrent}, {nullptr, nullptr}};

const luaL_Reg TScriptSelection::methods[] = {VNK_SHARED_METHODS(TScriptSelection),
                                              {"getLineCount", selectionGetCount<false>},
                                              {"getLine", selectionGetItem<false>},
                                              {"getRefCount", selectionGetCount<true>},
                                              {"getRef", selectionGetItem<true>},
                                              {"getSession", selectionGetSession},
                                              {"add", selectionChange<true>},
                                              {"remove", selectionChange<false>},
                                              {"inverse", selectionInverse},
                                              {nullptr, nullptr}};
