// The vnk classes "srcLine" and "refLine": a line's text, kind and place in
// its sub-file, and a reference line's name, colour and placement, changed
// through the script's session.
#include "script/script_line.h"

#include <lauxlib.h>

#include "base/hub_channel.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_step_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_event.h"
#include "library/ldraw_color.h"
#include "script/script_class.h"
#include "script/script_editing.h"
#include "script/script_env.h"
#include "script/script_group.h"
#include "script/script_link_registry.h"
#include "script/script_matrix.h"
#include "script/script_subfile.h"
#include "script/script_vector.h"

namespace {

// Whether a file event takes the line away: its file closed or its sub-file deleted.
bool fileEventDrops(const TEvent& event, const TLDLine* line)
{
    // This test comes first because the cast below and the channel comparisons hold only for
    // events of this group.
    if (event.getGroup() != ldEventGroup) return false;
    const auto& ldEvent = static_cast<const TLDEvent&>(event);
    // The null test keeps an event without a sub-file from matching a line that has none either.
    // The line is dereferenced here, so the event must arrive while the line still exists.
    if (event.channel == hubChannelSubFileDeleted) return ldEvent.subFile && line->subFile == ldEvent.subFile;
    return event.channel == hubChannelFilesClosing && ldEvent.fileList && ldEvent.fileList->indexOf(line->file) >= 0;
}

// The object of either line class at position 1.
TScriptLine* selfLine(TScriptContext& ctx, int min, int max, bool needLink)
{
    int argc = ctx.argCount();
    // argsExact makes min the upper bound too, and argsAny removes the upper bound. With min 2 and
    // argsExact, three arguments raise; with argsAny they pass.
    if (argc < min || (max != argsAny && argc > (max == argsExact ? min : max))) ctx.raise(msgInvalidParamCount);
    // The reference class is only tried, so a miss is no error yet; the second lookup has to
    // settle whether the argument is a line object at all. Both metatables must belong to
    // TScriptLine objects for the cast below to hold.
    TScriptObject* object = ctx.tryObjectArg(TScriptLine::refMetaName, 1);
    if (!object) object = ctx.getObjectArg(TScriptLine::lineMetaName, 1);
    // Callers that pass false for needLink must cope with line() being null themselves, as
    // lineGetString and lineAsRefLine do.
    if (needLink) ctx.ensureLinked(*object);
    return static_cast<TScriptLine*>(object);
}

// Accepts only the reference class and insists on a link, which is why its callers use line()
// without a null test.
TScriptLine* selfRef(TScriptContext& ctx, int min, int max)
{
    int argc = 0;
    auto* self = static_cast<TScriptLine*>(ctx.getSelf(TScriptLine::refMetaName, min, argc, max));
    ctx.ensureLinked(*self);
    return self;
}

// Any line object at the position; null when the value is none.
const TScriptLine* lineArg(TScriptContext& ctx, int position)
{
    // The link is not checked, so an unlinked object is a valid argument and passes on its empty
    // path.
    const TScriptObject* object = ctx.tryObjectArg(TScriptLine::refMetaName, position);
    if (!object) object = ctx.tryObjectArg(TScriptLine::lineMetaName, position);
    return static_cast<const TScriptLine*>(object);
}

TEditManagerSession* changeSessionOf(TScriptContext& ctx)
{
    TScriptEnv* env = TScriptEnv::getEnv(ctx.state);
    TEditManagerSession* session = nullptr;
    // Raises unless an environment, an editing object and a session are all present. Callers rely
    // on this and use TScriptEditing::current() afterwards without testing it.
    if (!env || !TScriptEditing::current() || !env->getSession(session, false)) ctx.raise(msgSessionNeeded);
    return session;
}

// The value is worked out before this call, while the line object is still among the arguments;
// only then are they dropped. Returning the result count lets callers end with a single return.
int pushBool(TScriptContext& ctx, bool value)
{
    ctx.dropArgs();
    lua_pushboolean(ctx.state, value);
    return 1;
}

template <bool refClass>
int lineNew(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() != 2) ctx.raise(msgInvalidParamCount);
    const TScriptLine* other = lineArg(ctx, 2);
    if (!other) ctx.raise(msgInvalidParamValue);
    // A reference line can be built only from another one. A srcLine is refused here even if it
    // stands on a reference; asRefLine is the way for that.
    if (refClass && !other->refClass) ctx.raise("Invalid / unknown parameters.");
    // The new object takes over the path and the group item mark, while its class comes from the
    // template argument. Its constructor enters it in the link registry.
    auto* made = new TScriptLine(other->path, refClass, other->groupItem);
    ctx.dropArgs();
    ctx.pushObject(made);
    return 1;
}

int lineLink(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptLine* self = selfLine(ctx, 2, argsExact, false);
    const TScriptLine* other = lineArg(ctx, 2);
    if (!other) ctx.raise(msgInvalidParamValue);
    // Only the target changes; the object keeps its own class. Linking to an unlinked object
    // empties this path too, and the call then returns false.
    self->path = other->path;
    self->groupItem = other->groupItem;
    return pushBool(ctx, self->line() != nullptr);
}

int lineGetString(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptLine* self = selfLine(ctx, 1, argsAny, false);
    // An unlinked object gives this text instead of raising, so printing one through __tostring
    // works at any time.
    TWideString text("Not linked");
    if (self->line()) self->line()->getLineText(text, true, false);
    ctx.dropArgs();
    ctx.pushWide(text);
    return 1;
}

int lineIsGroupItem(lua_State* state)
{
    TScriptContext ctx(state);
    return pushBool(ctx, selfLine(ctx, 1, argsExact, false)->groupItem);
}

// What kind of line it is.
bool isRefLine(const TLDLine& line) { return line.isRef(); }
bool isStatEdge(const TLDLine& line) { return line.lineType == ltEdge; }
bool isTriangle(const TLDLine& line) { return line.lineType == ltTriangle; }
bool isQuad(const TLDLine& line) { return line.lineType == ltQuad; }
bool isCondEdge(const TLDLine& line) { return line.lineType == ltCondLine; }
bool isEdge(const TLDLine& line) { return isStatEdge(line) || isCondEdge(line); }
// Every LDraw type 0 line: a comment or a meta command.
bool isMeta(const TLDLine& line) { return line.lineType == ltMeta; }
bool isStepMeta(const TLDLine& line) { return line.getMetaId() == miStep; }
bool isRotStep(const TLDLine& line)
{
    // The cast gives null for a line of another type, so such a line simply counts as no rotation
    // step.
    const auto* step = dynamic_cast<const TLDStepMetaLine*>(&line);
    return step && step->isRotStep();
}
// Together with isRotationStepMeta this splits the step metas: for each of them exactly one of the
// two is true, and for any other line both are false.
bool isNormalStepMeta(const TLDLine& line) { return isStepMeta(line) && !isRotStep(line); }
bool isRotationStepMeta(const TLDLine& line) { return isStepMeta(line) && isRotStep(line); }

template <bool (*test)(const TLDLine&)>
int lineIs(lua_State* state)
{
    TScriptContext ctx(state);
    // The link is enforced before the dereference, so a test function can count on a real line.
    // Passing the test as a template argument gives each one its own function for the method
    // table.
    return pushBool(ctx, test(*selfLine(ctx, 1, argsExact, true)->line()));
}

// No path the group classes hand out carries a group reference: a line
// object is never one, and the group it would name is none.
int lineIsGroupRef(lua_State* state)
{
    TScriptContext ctx(state);
    // The result is not needed, but the call still refuses a wrong argument count and an unlinked
    // object.
    selfLine(ctx, 1, argsExact, true);
    return pushBool(ctx, false);
}

int lineGetGroupRef(lua_State* state)
{
    TScriptContext ctx(state);
    selfLine(ctx, 1, argsExact, true);
    ctx.dropArgs();
    // The script gets an unlinked group object, not nil, so it can still call methods on the
    // result.
    ctx.pushObject(new TScriptGroup(nullptr));
    return 1;
}

int lineGetLineIndex(lua_State* state)
{
    TScriptContext ctx(state);
    const TLDLine* line = selfLine(ctx, 1, argsExact, true)->line();
    // A temporary wrapper that is never handed to Lua. It supplies the line list, and numberIn the
    // numbering, so the index follows TScriptSubfile's own way of counting.
    TScriptSubfile owner(line->subFile);
    const int number = TScriptSubfile::numberIn(owner.lines(), line);
    ctx.dropArgs();
    lua_pushinteger(state, number);
    return 1;
}

int lineGetOwner(lua_State* state)
{
    TScriptContext ctx(state);
    TLDSubFile* owner = selfLine(ctx, 1, argsExact, true)->line()->subFile;
    ctx.dropArgs();
    ctx.pushObject(new TScriptSubfile(owner));
    return 1;
}

int lineDelete(lua_State* state)
{
    TScriptContext ctx(state);
    TLDLine* line = selfLine(ctx, 1, argsExact, true)->line();
    TScriptEnv* env = TScriptEnv::getEnv(state);
    TEditManagerSession* session = nullptr;
    TScriptEditing* editing = TScriptEditing::current();
    // A missing session, or one that may not be edited, makes delete return false, whereas the
    // setters below raise through changeSessionOf.
    if (!env || !editing || !env->getSession(session, false) || !editing->canEdit(session)) return pushBool(ctx, false);
    return pushBool(ctx, editing->deleteLine(session, line));
}

int lineAsRefLine(lua_State* state)
{
    TScriptContext ctx(state);
    TLDLine* line = selfLine(ctx, 1, argsExact, false)->line();
    ctx.dropArgs();
    const bool isRef = line && line->isRef();
    // The new path holds the line alone, without the references above it, so its placement is the
    // line's own within its sub-file. An unlinked line, or one that is no reference, yields an
    // unlinked refLine and not an error.
    ctx.pushObject(new TScriptLine(isRef ? std::vector<TLDLine*>{line} : std::vector<TLDLine*>{}, true, false));
    return 1;
}

int refGetRefIndex(lua_State* state)
{
    TScriptContext ctx(state);
    const TLDLine* line = selfRef(ctx, 1, argsExact)->line();
    TScriptSubfile owner(line->subFile);
    // Counts among the sub-file's references only, so the number can differ from getLineIndex for
    // the same line.
    const int number = TScriptSubfile::numberIn(owner.refs(), line);
    ctx.dropArgs();
    lua_pushinteger(state, number);
    return 1;
}

int refGetName(lua_State* state)
{
    TScriptContext ctx(state);
    const TWideString name = selfRef(ctx, 1, argsExact)->line()->getRefName();
    ctx.dropArgs();
    ctx.pushWide(name);
    return 1;
}

int refGetSubfile(lua_State* state)
{
    TScriptContext ctx(state);
    TLDSubFile* used = selfRef(ctx, 1, argsExact)->line()->getRefSubFile();
    ctx.dropArgs();
    ctx.pushObject(new TScriptSubfile(used));
    return 1;
}

int refGetColor(lua_State* state)
{
    TScriptContext ctx(state);
    const TLDrawColor* colour = selfRef(ctx, 1, argsExact)->line()->getColour();
    ctx.dropArgs();
    // Going through uint32_t keeps a code with the top bit set from turning negative: with a
    // 64-bit lua_Integer, -1 is returned as 4294967295. A line without a colour gives 0.
    lua_pushinteger(state, colour ? static_cast<lua_Integer>(static_cast<uint32_t>(colour->code)) : 0);
    return 1;
}

template <TPlacementPart part>
int refGetPlacement(lua_State* state)
{
    TScriptContext ctx(state);
    // This is the placement through the whole path, as seen from its outermost level, not the one
    // written in the line itself.
    const TMatrix placement = selfRef(ctx, 1, argsExact)->placement();
    return ctx.pushPlacementPart(placement, part);
}

int setSeenPlacement(TScriptContext& ctx, TScriptLine* self, const TMatrix& seen)
{
    // The session is fetched first, so a missing one raises before anything is changed. The line
    // stores a placement relative to its parents, hence the conversion by ownPlacement.
    TEditManagerSession* session = changeSessionOf(ctx);
    TScriptEditing::current()->setRefPosOri(session, self->line(), self->ownPlacement(seen));
    ctx.dropArgs();
    return 0;
}

template <TPlacementPart part>
int refSetPlacement(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptLine* self = selfRef(ctx, 2, placementPartArgsLast(part));
    // Starting from the present placement lets setPos keep the orientation and setOri keep the
    // position, since only the chosen part is overwritten.
    TMatrix seen = self->placement();
    ctx.setPlacementPartFromArgs(2, part, seen);
    return setSeenPlacement(ctx, self, seen);
}

int refSetColor(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptLine* self = selfRef(ctx, 2, argsExact);
    const int code = ctx.getColourArg(2, true);
    TEditManagerSession* session = changeSessionOf(ctx);
    TScriptEditing::current()->setLineColour(session, self->line(), TScriptContext::resolveColour(code));
    ctx.dropArgs();
    return 0;
}

int refSetVisible(lua_State* state)
{
    TScriptContext ctx(state);
    int argc = 0;
    // selfRef is not used here because it would check the link at once; this way the animation
    // state is checked before the link.
    auto* self = static_cast<TScriptLine*>(ctx.getSelf(TScriptLine::refMetaName, 2, argc, argsExact));
    ctx.checkAnimationState(true, true, 0);
    ctx.ensureLinked(*self);
    const bool visible = ctx.getBoolArg(2, true);
    TEditManagerSession* session = changeSessionOf(ctx);
    TScriptEditing::current()->setLineVisible(session, self->line(), visible);
    ctx.dropArgs();
    return 0;
}

int refGetVisible(lua_State* state)
{
    TScriptContext ctx(state);
    const TLDLine* line = selfRef(ctx, 1, argsExact)->line();
    // The line's own visible flag counts only when the animation check returns false. In that case
    // a hidden line is reported as hidden without asking the session.
    const bool hiddenByAnimation = !ctx.checkAnimationState(false, false, 0) && !line->visible;
    if (hiddenByAnimation) return pushBool(ctx, false);
    TScriptEnv* env = TScriptEnv::getEnv(state);
    TEditManagerSession* session = nullptr;
    TScriptEditing* editing = TScriptEditing::current();
    // Without a session nothing hides the line but the animation.
    const bool sessionShows = !env || !editing || !env->getSession(session, false) || editing->lineShown(session, line);
    return pushBool(ctx, sessionShows);
}

// The two classes' metatable names, for the shared functions.
struct TSrcLineClass {
    static constexpr const char* metaName = TScriptLine::lineMetaName;
};
struct TRefLineClass {
    static constexpr const char* metaName = TScriptLine::refMetaName;
};

}  // namespace

TScriptLine::TScriptLine(const std::vector<TLDLine*>& path, bool refClass, bool groupItem)
    : path(path), refClass(refClass), groupItem(groupItem)
{
    // Without a registry the object still works but is not entered for notifications. The
    // destructor must leave the same list, or the registry would keep a pointer to a dead object.
    if (TScriptLinkRegistry* registry = scriptLinks()) registry->enter(slkLine, this);
}

TScriptLine::~TScriptLine()
{
    if (TScriptLinkRegistry* registry = scriptLinks()) registry->leave(slkLine, this);
}

const char* TScriptLine::getLinkNeededMsg() const
{
    return refClass ? "Active refline link needed." : "Active line link needed.";
}

void TScriptLine::handleNotification(const TEvent& event)
{
    TScriptEditing* editing = TScriptEditing::current();
    // Each step counts, not just the last: once a reference on the way is gone, the path no longer
    // leads to the line.
    for (const TLDLine* line : path) {
        if (fileEventDrops(event, line) || (editing && editing->stepDropsLine(event, line))) {
            // Clearing the path ends the validity of the loop's iterators, so the return must
            // follow directly. The object stays usable and is then unlinked.
            path.clear();
            return;
        }
    }
}

TMatrix TScriptLine::placement() const
{
    TMatrix seen;
    // Walks from the outermost reference inwards, multiplying each step's own placement with the
    // product so far. Without rotation, an outer offset of (10, 0, 0) and an inner one of (0, 5,
    // 0) give (10, 5, 0). Steps without a placement are skipped.
    for (TLDLine* step : path) {
        const TMatrix* own = step->getPosOri();
        if (!own) continue;
        TMatrix product;
        product.setMul(*own, seen);
        seen = product;
    }
    return seen;
}

TMatrix TScriptLine::ownPlacement(const TMatrix& seen) const
{
    TMatrix parents;
    // Stops before the last step, so only the parents are multiplied. Writing i + 1 < size() also
    // holds for an empty path, where size() - 1 would wrap round to a huge number.
    for (std::size_t i = 0; i + 1 < path.size(); i++) {
        const TMatrix* own = path[i]->getPosOri();
        if (!own) continue;
        TMatrix product;
        product.setMul(*own, parents);
        parents = product;
    }
    // placement() yields own times parents, so multiplying by the inverse of the parents on the
    // right leaves own. With parents at (10, 0, 0) and a seen position of (10, 7, 0), the line
    // gets (0, 7, 0). The order of the factors matters once rotations are involved.
    parents.invert();
    TMatrix result;
    result.setMul(seen, parents);
    return result;
}

const luaL_Reg TScriptLine::lineClassFunctions[] = {{"__call", lineNew<false>}, {nullptr, nullptr}};
const luaL_Reg TScriptLine::refClassFunctions[] = {{"__call", lineNew<true>}, {nullptr, nullptr}};

// Both method lists include these entries, so the functions named here must take either class
// through selfLine and not through selfRef.
#define VNK_LINE_METHODS                                                                                   \
    {"link", lineLink}, {"getString", lineGetString}, {"__tostring", lineGetString},                      \
        {"isGroupItem", lineIsGroupItem}, {"isGroupRef", lineIsGroupRef}, {"getGroupRef", lineGetGroupRef}, \
        {"getLineIndex", lineGetLineIndex}, {"getOwner", lineGetOwner}, {"delete", lineDelete},             \
        {"isRef", lineIs<isRefLine>}, {"isStatEdge", lineIs<isStatEdge>},                                   \
        {"isTriangle", lineIs<isTriangle>}, {"isQuad", lineIs<isQuad>},                                     \
        {"isCondEdge", lineIs<isCondEdge>}, {"isEdge", lineIs<isEdge>}, {"isMeta", lineIs<isMeta>},         \
        {"isStepMeta", lineIs<isStepMeta>}, {"isNormalStepMeta", lineIs<isNormalStepMeta>},                 \
        {"isRotationStepMeta", lineIs<isRotationStepMeta>}

const luaL_Reg TScriptLine::lineMethods[] = {VNK_SHARED_METHODS(TSrcLineClass),
                                             VNK_LINE_METHODS,
                                             {"asRefLine", lineAsRefLine},
                                             {nullptr, nullptr}};

// The entries after the shared ones accept only a refLine object, as they fetch it by refMetaName.
const luaL_Reg TScriptLine::refMethods[] = {VNK_SHARED_METHODS(TRefLineClass),
                                            VNK_LINE_METHODS,
                                            {"getRefIndex", refGetRefIndex},
                                            {"getName", refGetName},
                                            {"getSubfile", refGetSubfile},
                                            {"getColor", refGetColor},
                                            {"getPosOri", refGetPlacement<ppWhole>},
                                            {"getOri", refGetPlacement<ppOrientation>},
                                            {"getPos", refGetPlacement<ppPosition>},
                                            {"setPosOri", refSetPlacement<ppWhole>},
                                            {"setOri", refSetPlacement<ppOrientation>},
                                            {"setPos", refSetPlacement<ppPosition>},
                                            {"setColor", refSetColor},
                                            {"setVisible", refSetVisible},
                                            {"getVisible", refGetVisible},
                                            {nullptr, nullptr}};
