// The vnk class "group": a session's group by name, its name, and showing or
// hiding it in an animation; the rest it shares with the selection.
#include "script/script_group.h"

#include <lauxlib.h>

#include "script/script_class.h"
#include "script/script_editing.h"
#include "script/script_env.h"

namespace {

// The cast relies on getSelf matching the object against this class's meta name; the argument
// count it returns is not needed here.
TScriptGroup* selfGroup(TScriptContext& ctx, int min, int max)
{
    int argc = 0;
    return static_cast<TScriptGroup*>(ctx.getSelf(TScriptGroup::metaName, min, argc, max));
}

// The group the arguments from the position on name: none (null), a group
// object, or a name with an optional flag to search the sub-files' groups too.
TItemGroup* groupArgs(TScriptContext& ctx, int position)
{
    const int argc = ctx.argCount();
    // No argument means no group: grp:link() has just the object itself, 1 < 2, and so unlinks it.
    if (argc < position) return nullptr;
    // An object is accepted just as the sole argument. If its own group is gone, group() gives
    // null and the result is unlinked as well.
    if (argc == position) {
        if (const TScriptObject* other = ctx.tryObjectArg(TScriptGroup::metaName, position)) {
            return static_cast<const TScriptGroup*>(other)->group();
        }
    }
    TWideString name;
    ctx.getWideStringArg(name, position, true);
    // Without the flag the search stays out of sub-files. In a class call with name and flag,
    // position is 2 and the flag is argument 3.
    const bool further = argc > position && ctx.getBoolArg(position + 1, true);
    TScriptEnv* env = TScriptEnv::getEnv(ctx.state);
    TEditManagerSession* session = nullptr;
    if (!env || !TScriptEditing::current() || !env->getSession(session, false)) ctx.raise(msgSessionNeeded);
    return TScriptEditing::current()->findGroup(session, name, further);
}

int groupNew(lua_State* state)
{
    TScriptContext ctx(state);
    // The class table, then the group's name and the flag.
    constexpr int lastArg = 3;
    if (ctx.argCount() > lastArg) ctx.raise(msgInvalidParamCount);
    TItemGroup* target = groupArgs(ctx, 2);
    // The arguments are dropped once the target is worked out, since groupArgs reads them from the
    // stack.
    ctx.dropArgs();
    ctx.pushObject(new TScriptGroup(target));
    return 1;
}

int groupLink(lua_State* state)
{
    TScriptContext ctx(state);
    constexpr int lastArg = 3;
    TScriptGroup* self = selfGroup(ctx, 1, lastArg);
    self->link(groupArgs(ctx, 2));
    ctx.dropArgs();
    // Tells the script whether the link found a group, so an unknown name need not be an error.
    lua_pushboolean(state, self->getLinked() != nullptr);
    return 1;
}

int groupGetName(lua_State* state)
{
    TScriptContext ctx(state);
    // This also serves __tostring, so an unlinked group must not raise: print then shows an empty
    // name.
    const TScriptGroup* self = selfGroup(ctx, 1, argsAny);
    TWideString name;
    // A non-null group() implies that the editing object exists, so current() needs no test of its
    // own.
    if (TItemGroup* group = self->group()) name = TScriptEditing::current()->groupName(group);
    ctx.dropArgs();
    ctx.pushWide(name);
    return 1;
}

int groupSetVisible(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptGroup* self = selfGroup(ctx, 2, argsExact);
    ctx.checkAnimationState(true, true, 0);
    ctx.ensureLinked(*self);
    const bool visible = ctx.getBoolArg(2, true);
    TScriptEnv* env = TScriptEnv::getEnv(state);
    TEditManagerSession* session = nullptr;
    // getSession takes sessions from the editing object alone, so success here also means
    // current() below is not null.
    if (!env || !env->getSession(session, false)) ctx.raise(msgSessionNeeded);
    TScriptEditing::current()->setGroupVisible(session, self->group(), visible);
    ctx.dropArgs();
    return 0;
}

}  // namespace

// Callers ask anew on each use instead of keeping the pointer. groupExists receives the stored
// address, which is not dereferenced here.
TItemGroup* TScriptGroup::group() const
{
    TScriptEditing* editing = TScriptEditing::current();
    return editing && editing->groupExists(target) ? target : nullptr;
}

void TScriptGroup::handleNotification(const TEvent& event)
{
    TScriptItemSet::handleNotification(event);
    TScriptEditing* editing = TScriptEditing::current();
    // Forgetting a dropped group matters because a later group could be allocated at the same
    // address and pass the existence test.
    if (target && editing && editing->droppedGroup(event) == target) target = nullptr;
}

void TScriptGroup::link(TItemGroup* group)
{
    target = group;
    // The cached lines belong to the previous group and would otherwise be served for the new one.
    dropLists();
}

// __call makes the class table itself callable, which is how a script creates a group object.
const luaL_Reg TScriptGroup::classFunctions[] = {{"__call", groupNew}, {nullptr, nullptr}};

const luaL_Reg TScriptGroup::methods[] = {VNK_SHARED_METHODS(TScriptGroup),
                                          VNK_ITEM_SET_METHODS,
                                          {"link", groupLink},
                                          {"getGroupName", groupGetName},
                                          {"__tostring", groupGetName},
                                          {"setVisible", groupSetVisible},
                                          {nullptr, nullptr}};
