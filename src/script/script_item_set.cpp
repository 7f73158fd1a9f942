// What the vnk classes "group" and "selection" share: the set's lines and
// references by number or name, its placement, and moving and recolouring
// every line of it through the script's session.
#include "script/script_item_set.h"

#include <lauxlib.h>

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "script/script_editing.h"
#include "script/script_env.h"
#include "script/script_group.h"
#include "script/script_line.h"
#include "script/script_link_registry.h"
#include "script/script_matrix.h"
#include "script/script_selection.h"
#include "script/script_vector.h"

namespace {

const char* const msgUnknownParams = "Invalid / unknown parameters.";

// The object of either class at position 1.
TScriptItemSet* selfSet(TScriptContext& ctx, int min, int max, bool needLink)
{
    const int argc = ctx.argCount();
    // argsExact makes min the upper bound too, and argsAny removes it: (2, argsExact) accepts two
    // arguments, (1, 2) one or two, both counting the object itself.
    if (argc < min || (max != argsAny && argc > (max == argsExact ? min : max))) ctx.raise(msgInvalidParamCount);
    // The group class is tried first without insisting, then the selection class is required. The
    // cast below relies on both deriving from TScriptItemSet.
    TScriptObject* object = ctx.tryObjectArg(TScriptGroup::metaName, 1);
    if (!object) object = ctx.getObjectArg(TScriptSelection::metaName, 1);
    if (needLink) ctx.ensureLinked(*object);
    return static_cast<TScriptItemSet*>(object);
}

// Finds the session that changes go through: the script's owner, or the current session for a
// global script. Does not return without one.
TEditManagerSession* itemSetSession(TScriptContext& ctx)
{
    TScriptEnv* env = TScriptEnv::getEnv(ctx.state);
    TEditManagerSession* session = nullptr;
    if (!env || !TScriptEditing::current() || !env->getSession(session, false)) ctx.raise(msgSessionNeeded);
    return session;
}

// Whether the path's reference names the sub-file by the name (ignoring case).
bool pathRefNamed(const std::vector<TLDLine*>& path, const TWideString& name)
{
    // The last line of a path is the item itself, so paths must not be empty. A reference without
    // a sub-file matches no name.
    const TLDSubFile* used = path.back()->getRefSubFile();
    return used && getRefNameOf(used, nullptr).compare(name, true) == 0;
}

int pushPath(TScriptContext& ctx, const std::vector<TLDLine*>& path, bool refClass)
{
    // The line object is built before the arguments go: path refers into the set's own list, and
    // the dropped argument may be what keeps the set from being collected.
    auto* line = new TScriptLine(path, refClass, true);
    ctx.dropArgs();
    ctx.pushObject(line);
    return 1;
}

TMatrix placementOf(TScriptItemSet* set)
{
    TMatrix placement;
    // Without a placement the result is reset to a default matrix, whatever the failed call may
    // have written to it.
    if (!TScriptEditing::current()->groupPlacement(set->group(), placement)) placement = TMatrix();
    return placement;
}

int setPlacement(TScriptContext& ctx, TScriptItemSet* set, const TMatrix& placement)
{
    TEditManagerSession* session = itemSetSession(ctx);
    TScriptEditing::current()->setGroupPosOri(session, set->group(), placement);
    ctx.dropArgs();
    return 0;
}

int itemSetPlacementPart(lua_State* state, TPlacementPart part)
{
    TScriptContext ctx(state);
    const TMatrix placement = placementOf(selfSet(ctx, 1, argsExact, true));
    return ctx.pushPlacementPart(placement, part);
}

int itemSetSetPlacementPart(lua_State* state, TPlacementPart part)
{
    TScriptContext ctx(state);
    TScriptItemSet* self = selfSet(ctx, 2, placementPartArgsLast(part), true);
    // Starting from the current placement keeps what the script does not name: setting the
    // position leaves the orientation as read here. The whole matrix is then written back.
    TMatrix placement = placementOf(self);
    ctx.setPlacementPartFromArgs(2, part, placement);
    return setPlacement(ctx, self, placement);
}

}  // namespace

// Objects made by clone() run this constructor as well, so each copy is entered on its own.
TScriptItemSet::TScriptItemSet()
{
    if (TScriptLinkRegistry* registry = scriptLinks()) registry->enter(slkGroup, this);
}

TScriptItemSet::~TScriptItemSet()
{
    // Must mirror the constructor's entry, or the registry would keep a pointer to a destroyed
    // object.
    if (TScriptLinkRegistry* registry = scriptLinks()) registry->leave(slkGroup, this);
}

// Any undo step or selection change may change what the set holds.
void TScriptItemSet::handleNotification(const TEvent&) { dropLists(); }

// The lists and the flag change together, since items() appends to refList and would duplicate
// entries in one that was not emptied. References handed out by items() no longer hold valid paths
// after this.
void TScriptItemSet::dropLists()
{
    itemList.clear();
    refList.clear();
    listsBuilt = false;
}

const std::vector<std::vector<TLDLine*>>& TScriptItemSet::items()
{
    // Built on first use and kept until dropLists. While the set has no group the flag stays
    // false, so a later call tries again.
    if (!listsBuilt && group()) {
        TScriptEditing::current()->groupPaths(group(), itemList);
        for (const std::vector<TLDLine*>& path : itemList) {
            // References keep their order among the lines: for line, ref, line, ref, the second
            // reference is the fourth item.
            if (path.back()->isRef()) refList.push_back(path);
        }
        listsBuilt = true;
    }
    return itemList;
}

const std::vector<std::vector<TLDLine*>>& TScriptItemSet::refItems()
{
    // Called for its effect: it fills refList along with itemList.
    items();
    return refList;
}

int itemSetGetLineCount(lua_State* state)
{
    TScriptContext ctx(state);
    const auto count = static_cast<lua_Integer>(selfSet(ctx, 1, argsExact, true)->items().size());
    ctx.dropArgs();
    lua_pushinteger(state, count);
    return 1;
}

int itemSetGetLine(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptItemSet* self = selfSet(ctx, 2, argsExact, true);
    const int number = ctx.getIntArg(2, true);
    const auto& list = self->items();
    // Numbers run from 1 to the size, so 1 gives list[0], while 0 and size + 1 raise.
    if (number < 1 || number > static_cast<int>(list.size())) ctx.raise(msgIndexOutOfBound);
    return pushPath(ctx, list[number - 1], false);
}

int itemSetGetRefCount(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptItemSet* self = selfSet(ctx, 1, 2, true);
    const auto& list = self->refItems();
    lua_Integer count = static_cast<lua_Integer>(list.size());
    // With a name just the references to that sub-file count; without one all of them do.
    if (ctx.argCount() == 2) {
        TWideString name;
        ctx.getWideStringArg(name, 2, true);
        count = 0;
        for (const std::vector<TLDLine*>& path : list) count += pathRefNamed(path, name) ? 1 : 0;
    }
    ctx.dropArgs();
    lua_pushinteger(state, count);
    return 1;
}

int itemSetGetRef(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptItemSet* self = selfSet(ctx, 2, 3, true);
    const auto& list = self->refItems();
    TWideString name;
    int number = 0;
    // Two forms share this function: a name with an optional occurrence, or a plain number among
    // all references.
    if (ctx.tryStringArg(2, name)) {
        const int occurrence = ctx.argCount() == 3 ? ctx.getIntArg(3, true) : 1;
        int seen = 0;
        for (const std::vector<TLDLine*>& path : list) {
            // seen advances on matches alone. For references a, b, a and the second "a", it goes
            // 1, stays 1, then 2, and the third path is returned.
            if (pathRefNamed(path, name) && ++seen == occurrence) return pushPath(ctx, path, true);
        }
        // Also reached for an occurrence of zero or less, as seen is at least 1 whenever it is
        // compared.
        ctx.raise(msgIndexOutOfBound);
    }
    // The number form takes no further argument, so a number followed by an occurrence raises.
    if (!ctx.tryIntArg(2, number) || ctx.argCount() != 2) ctx.raise(msgUnknownParams);
    if (number < 1 || number > static_cast<int>(list.size())) ctx.raise(msgIndexOutOfBound);
    return pushPath(ctx, list[number - 1], true);
}

int itemSetGetPosOri(lua_State* state) { return itemSetPlacementPart(state, ppWhole); }

int itemSetGetOri(lua_State* state) { return itemSetPlacementPart(state, ppOrientation); }

int itemSetGetPos(lua_State* state) { return itemSetPlacementPart(state, ppPosition); }

int itemSetSetPosOri(lua_State* state) { return itemSetSetPlacementPart(state, ppWhole); }

int itemSetSetOri(lua_State* state) { return itemSetSetPlacementPart(state, ppOrientation); }

int itemSetSetPos(lua_State* state) { return itemSetSetPlacementPart(state, ppPosition); }

int itemSetSetColor(lua_State* state)
{
    TScriptContext ctx(state);
    // The link is checked after the colour is read, so an unusable colour is reported even when
    // the set is unlinked.
    TScriptItemSet* self = selfSet(ctx, 2, argsExact, false);
    const int code = ctx.getColourArg(2, true);
    ctx.ensureLinked(*self);
    TEditManagerSession* session = itemSetSession(ctx);
    TScriptEditing::current()->setGroupColour(session, self->group(), TScriptContext::resolveColour(code));
    ctx.dropArgs();
    return 0;
}
