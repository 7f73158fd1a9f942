// The vnk class "subfile": reading a sub-file's lines and references by
// number, and changing them through the script's session.
#include "script/script_subfile.h"

#include <lauxlib.h>

#include <algorithm>
#include <cmath>

#include "base/bounding_box.h"
#include "base/hub_channel.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/snap_info_copy.h"
#include "ldraw/documents/sub_file_snap_info.h"
#include "ldraw/lines/ld_author_meta_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_step_meta_line.h"
#include "library/ld_event.h"
#include "script/script_class.h"
#include "script/script_editing.h"
#include "script/script_env.h"
#include "script/script_group.h"
#include "script/script_line.h"
#include "script/script_link_registry.h"
#include "script/script_matrix.h"
#include "script/script_props.h"
#include "script/script_render_data.h"
#include "script/script_snap_info.h"

namespace {

// The typed properties of a sub-file, by kind and index.
enum TSubfileText : int { sftDescription = 0, sftAuthor, sftCategory, sftLicense };
enum TSubfileFlag : int {
    sffPart = 0, sffRealPart, sffColourPart, sffShortcut, sffModel, sffGenerated, sffOfficialPart, sffMoved,
    sffAlias, sffMissing, sffRedirected
};
enum TSubfileCount : int { sfcSteps = 0, sfcSnapInfos };
enum TSubfileSize : int { sfsRadius = 0 };
enum TSubfileCorner : int { sfcMin = 0, sfcMax };

// The registry's file events that concern a sub-file (the rest are undo steps).
bool closesSubFile(const TEvent& event, const TLDSubFile* subFile)
{
    // The group test has to come first, because the static cast below is valid only for events of
    // this group.
    if (event.getGroup() != ldEventGroup) return false;
    const auto& ldEvent = static_cast<const TLDEvent&>(event);
    if (event.channel == hubChannelSubFileDeleted) return ldEvent.subFile == subFile;
    if (event.channel != hubChannelFilesClosing || !ldEvent.fileList) return false;
    // This reads the sub-file's file member, so the closing event must arrive while the sub-file
    // still exists.
    return ldEvent.fileList->indexOf(subFile->file) >= 0;
}

constexpr auto selfSubfile = scriptSelf<TScriptSubfile>;

// The session a change goes through; raises without one.
TEditManagerSession* changeSession(TScriptContext& ctx)
{
    TScriptEnv* env = TScriptEnv::getEnv(ctx.state);
    TEditManagerSession* session = nullptr;
    // The tests run from left to right, so getSession is reached only with an environment and an
    // editing object. Callers then use TScriptEditing::current() without a null test of their own,
    // relying on this check.
    if (!env || !TScriptEditing::current() || !env->getSession(session, false)) ctx.raise(msgSessionNeeded);
    return session;
}

// The sub-file an argument names: a subfile object, or a name looked up
// through the session; null for none.
TLDSubFile* subFileArg(TScriptContext& ctx, int position)
{
    // With no argument at this position the session's own sub-file is taken. In a class call the
    // class is argument 1, and in link the object is, so both callers pass position 2.
    if (ctx.argCount() < position) {
        TScriptEnv* env = TScriptEnv::getEnv(ctx.state);
        TEditManagerSession* session = nullptr;
        TScriptEditing* editing = TScriptEditing::current();
        return env && editing && env->getSession(session, false) ? editing->sessionSubFile(session) : nullptr;
    }
    // The object test comes before the name is read. An object whose own link is gone yields null,
    // just as a name does when there is no session; neither case raises here.
    if (const TScriptObject* other = ctx.tryObjectArg(TScriptSubfile::metaName, position)) {
        return static_cast<const TScriptSubfile*>(other)->target;
    }
    TWideString name;
    ctx.getWideStringArg(name, position, true);
    TScriptEnv* env = TScriptEnv::getEnv(ctx.state);
    TEditManagerSession* session = nullptr;
    TScriptEditing* editing = TScriptEditing::current();
    return env && editing && env->getSession(session, false) ? editing->findSubfileByName(session, name) : nullptr;
}

// A null line still gives the script an object, one with an empty line list, instead of nil.
// refClass selects the reference class over the plain line class.
int pushLine(TScriptContext& ctx, TLDLine* line, bool refClass)
{
    ctx.dropArgs();
    ctx.pushObject(new TScriptLine(line ? std::vector<TLDLine*>{line} : std::vector<TLDLine*>{}, refClass, false));
    return 1;
}

// A 1-based number into the list; "Index out of bound." outside it.
TLDLine* lineAt(TScriptContext& ctx, const std::vector<TLDLine*>& list, int position)
{
    const int number = ctx.getIntArg(position, true);
    // An empty list raises for every number. Otherwise number 1 reads list[0], and the list's size
    // reads its last entry.
    if (number < 1 || number > static_cast<int>(list.size())) ctx.raise(msgIndexOutOfBound);
    return list[number - 1];
}

int subfileNew(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() > 2) ctx.raise(msgInvalidParamCount);
    TLDSubFile* target = subFileArg(ctx, 2);
    ctx.dropArgs();
    ctx.pushObject(new TScriptSubfile(target));
    return 1;
}

int subfileLink(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSubfile* self = selfSubfile(ctx, 1, 2, false);
    // Called without an argument, this links to the session's sub-file. When nothing is found the
    // null target leaves the object unlinked.
    self->link(subFileArg(ctx, 2));
    ctx.dropArgs();
    return 0;
}

int subfileGetFileName(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptSubfile* self = selfSubfile(ctx, 1, argsAny, false);
    // This function also serves as __tostring, so it has to work on an unlinked object, for which
    // it returns an empty name.
    const TWideString name = self->target ? self->target->name : TWideString();
    ctx.dropArgs();
    ctx.pushWide(name);
    return 1;
}

int subfileGetLineCount(lua_State* state)
{
    TScriptContext ctx(state);
    const auto count = static_cast<lua_Integer>(selfSubfile(ctx, 1, argsExact, true)->lines().size());
    ctx.dropArgs();
    lua_pushinteger(state, count);
    return 1;
}

bool refNamed(const TLDLine* line, const TWideString& name)
{
    return line->getRefName().compare(name, true) == 0;
}

int subfileGetRefCount(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSubfile* self = selfSubfile(ctx, 1, 2, true);
    lua_Integer count = static_cast<lua_Integer>(self->refs().size());
    if (ctx.argCount() == 2) {
        TWideString name;
        ctx.getWideStringArg(name, 2, true);
        count = 0;
        for (const TLDLine* line : self->refs()) count += refNamed(line, name) ? 1 : 0;
    }
    ctx.dropArgs();
    lua_pushinteger(state, count);
    return 1;
}

int subfileGetLine(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSubfile* self = selfSubfile(ctx, 2, argsExact, true);
    return pushLine(ctx, lineAt(ctx, self->lines(), 2), false);
}

int subfileGetRef(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSubfile* self = selfSubfile(ctx, 2, 3, true);
    TWideString name;
    // A number picks by place in the reference list and raises outside it. A name picks by match
    // instead, and only then is the third argument read.
    if (!ctx.tryStringArg(2, name)) return pushLine(ctx, lineAt(ctx, self->refs(), 2), true);
    int occurrence = ctx.argCount() == 3 ? ctx.getIntArg(3, true) : 1;
    for (TLDLine* line : self->refs()) {
        // The count goes down only on a match, since && skips it otherwise. For references a, b, a
        // and occurrence 2 of a, the first match leaves 1 and the third entry reaches 0 and is
        // returned. An occurrence below 1 never reaches 0.
        if (refNamed(line, name) && --occurrence == 0) return pushLine(ctx, line, true);
    }
    // Too few matches give an empty reference object, not an error, so a script can test the link.
    return pushLine(ctx, nullptr, true);
}

// The 1-based number before which new lines go, when the first argument is one.
int insertNumberArg(TScriptContext& ctx, int& next)
{
    int number = 0;
    // next moves on only when a number was taken, so the caller goes on reading at the right
    // argument. Script number 3 returns 2, and -1 tells the caller that no number was given.
    if (ctx.argCount() >= next && ctx.tryIntArg(next, number)) {
        next++;
        return number - 1;
    }
    return -1;
}

int subfileAddNewLine(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSubfile* self = selfSubfile(ctx, 2, 3, true);
    int next = 2;
    // The insertion number is looked for only with three arguments. With two, the argument after
    // the object is the line itself, even if it could be read as a number.
    const int before = ctx.argCount() == 3 ? insertNumberArg(ctx, next) : -1;
    TWideString text;
    if (const TScriptObject* other = ctx.tryObjectArg(TScriptLine::lineMetaName, next)) {
        if (!other->getLinked()) ctx.raise("Not linked");
        static_cast<const TScriptLine*>(other)->line()->getLineText(text, true, false);
    } else if (const TScriptObject* ref = ctx.tryObjectArg(TScriptLine::refMetaName, next)) {
        if (!ref->getLinked()) ctx.raise("Not linked");
        static_cast<const TScriptLine*>(ref)->line()->getLineText(text, true, false);
    } else {
        ctx.getWideStringArg(text, next, true);
    }
    // The session is asked for after the arguments are read, so a wrong argument raises before
    // anything is changed.
    TEditManagerSession* session = changeSession(ctx);
    // addLines reports the line through this reference. If it is left null, the script receives an
    // empty line object.
    TLDLine* last = nullptr;
    TScriptEditing::current()->addLines(session, self->target, before, text, last);
    return pushLine(ctx, last, false);
}

int subfileAddNewRef(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSubfile* self = selfSubfile(ctx, 2, placementArgsLast + 2, true);
    int next = 2;
    int before = -1;
    // lua_type tells a real number from a string of digits, so a name passed as "3001" stays a
    // name and is not taken as the insertion place.
    if (lua_type(state, 2) == LUA_TNUMBER) before = insertNumberArg(ctx, next);
    TWideString name;
    int colourCode = -1;
    if (const TScriptObject* ref = ctx.tryObjectArg(TScriptLine::refMetaName, next)) {
        const TLDLine* line = static_cast<const TScriptLine*>(ref)->line();
        if (!line) ctx.raise("Active refline link needed.");
        name = line->getRefName();
    } else {
        ctx.getWideStringArg(name, next, true);
    }
    // From here next walks over the optional arguments. For number, name, colour and matrix at
    // positions 2 to 5, it is 4 at the colour and 5 at the placement, which takes everything up to
    // the last argument.
    next++;
    if (ctx.argCount() >= next) colourCode = ctx.getColourArg(next++, true);
    TMatrix placement;
    if (ctx.argCount() >= next) ctx.getPlacementArg(next, ctx.argCount(), placement);
    TEditManagerSession* session = changeSession(ctx);
    // In LDraw, colour 16 means the colour of whatever refers to the line. It stands in when no
    // colour was given, which the starting value -1 marks.
    const int inheritedColour = 16;
    TLDLine* line = TScriptEditing::current()->addRef(
        session, self->target, before, name, TScriptContext::resolveColour(colourCode < 0 ? inheritedColour : colourCode),
        placement);
    return pushLine(ctx, line, true);
}

// The line an argument names: a number into the list, or a line object of
// this sub-file; null for an object that is neither.
template <bool refsOnly>
int subfileDelete(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSubfile* self = selfSubfile(ctx, 2, argsExact, true);
    TLDLine* line = nullptr;
    if (lua_type(state, 2) == LUA_TNUMBER) {
        line = lineAt(ctx, refsOnly ? self->refs() : self->lines(), 2);
    } else {
        const TScriptObject* object = ctx.tryObjectArg(TScriptLine::refMetaName, 2);
        // deleteLine accepts objects of both classes, since a reference is also a line, while
        // deleteRef accepts the reference class only.
        if (!object && !refsOnly) object = ctx.tryObjectArg(TScriptLine::lineMetaName, 2);
        // An argument of neither accepted class answers false without raising, unlike a line
        // object that is unlinked or belongs to another sub-file.
        if (!object) {
            ctx.dropArgs();
            lua_pushboolean(state, false);
            return 1;
        }
        line = static_cast<const TScriptLine*>(object)->line();
        if (!line || line->subFile != self->target) ctx.raise(msgInvalidParamValue);
    }
    TEditManagerSession* session = changeSession(ctx);
    const bool deleted = TScriptEditing::current()->deleteLine(session, line);
    ctx.dropArgs();
    lua_pushboolean(state, deleted);
    return 1;
}

// The groups of the session that edits the sub-file; none without one.
std::vector<TItemGroup*> groupsOf(TLDSubFile* subFile)
{
    std::vector<TItemGroup*> groups;
    TScriptEditing* editing = TScriptEditing::current();
    if (TEditManagerSession* session = editing->sessionEditing(subFile)) editing->sessionGroups(session, groups);
    return groups;
}

int subfileGetGroupCount(lua_State* state)
{
    TScriptContext ctx(state);
    // The one argument after the object is not used.
    TLDSubFile* subFile = selfSubfile(ctx, 2, argsExact, true)->target;
    const auto count = static_cast<lua_Integer>(groupsOf(subFile).size());
    ctx.dropArgs();
    lua_pushinteger(state, count);
    return 1;
}

int subfileGetGroup(lua_State* state)
{
    TScriptContext ctx(state);
    TLDSubFile* subFile = selfSubfile(ctx, 2, argsExact, true)->target;
    const std::vector<TItemGroup*> groups = groupsOf(subFile);
    TItemGroup* found = nullptr;
    TWideString name;
    double number = 0;
    if (ctx.tryStringArg(2, name)) {
        for (TItemGroup* group : groups) {
            // The test of found keeps the first group when several share the name.
            if (!found && TScriptEditing::current()->groupName(group).compare(name, false) == 0) found = group;
        }
    } else if (ctx.tryNumberArg(2, number)) {
        // The fraction is cut off, so 2.9 picks group 2. The range is tested while the value is
        // still a double, because converting a NaN or an out-of-range value to an integer is
        // undefined; a NaN fails both comparisons.
        const double index = std::trunc(number);
        if (index >= 1 && index <= static_cast<double>(groups.size())) found = groups[static_cast<std::size_t>(index) - 1];
    } else {
        ctx.raise("Invalid / unknown parameters.");
    }
    ctx.dropArgs();
    // An unknown name or a number out of range gives a group object without a group, not an error.
    ctx.pushObject(new TScriptGroup(found));
    return 1;
}

// The sub-file's snap info items once it is prepared; null without any.
const TSubFileSnapInfo* snapItems(const TLDSubFile* subFile)
{
    return subFile->state == sfReady ? subFile->snapInfo.get() : nullptr;
}

int subfileGetSnapInfo(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSubfile* self = selfSubfile(ctx, 2, argsExact, false);
    const int number = ctx.getIntArg(2, true);
    // The link is checked only after the number is read, so an argument that is no number is
    // reported first. The check must still precede snapItems, which dereferences the target.
    ctx.ensureLinked(*self);
    const TSubFileSnapInfo* items = snapItems(self->target);
    if (!items || number < 1 || number > items->itemCount()) ctx.raise(msgIndexOutOfBound);
    TSnapInfoCopy copy;
    // Script numbers start at 1 and items at 0. The result holds its own copy, so it does not
    // depend on the sub-file's items later.
    items->copyItem(number - 1, copy);
    ctx.dropArgs();
    ctx.pushObject(new TScriptSnapInfo(copy));
    return 1;
}

// Step n (1 to the step count) runs from after the STEP meta that ends step
// n-1 to before the one that ends step n; null for none.
struct TStepBounds {
    const TLDLine* start;
    const TLDLine* end;
};

TStepBounds stepArg(TScriptContext& ctx, TLDSubFile* subFile, int position)
{
    const int step = ctx.getIntArg(position, true);
    const TLDStepList& steps = subFile->headerInfo.getSteps();
    // There is one step more than there are STEP metas. With two metas, step 1 has no start, step
    // 2 lies between metas 1 and 2, and step 3 starts at meta 2 and asks for getStep(3), where
    // callers read null as an open end.
    if (step < 1 || step > steps.count() + 1) ctx.raise(msgIndexOutOfBound);
    return {step > 1 ? steps.getStep(step - 1) : nullptr, steps.getStep(step)};
}

int pushTwoIntegers(TScriptContext& ctx, int first, int second)
{
    ctx.dropArgs();
    lua_pushinteger(ctx.state, first);
    lua_pushinteger(ctx.state, second);
    return 2;
}

// The number of the step's first line in the line list and the count of the
// lines strictly between its two STEP metas.
int subfileGetStepLineInfo(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSubfile* self = selfSubfile(ctx, 2, argsExact, true);
    const TStepBounds bounds = stepArg(ctx, self->target, 2);
    const std::vector<TLDLine*>& lines = self->lines();
    const int length = static_cast<int>(lines.size());
    // In a list of 10 lines with STEP metas at numbers 4 and 8, step 2 has start 4 and end 7,
    // which returns 5 and 3. The last step has start 8 and end 10, which returns 9 and 2.
    const int start = bounds.start ? TScriptSubfile::numberIn(lines, bounds.start) : 0;
    const int end = bounds.end ? TScriptSubfile::numberIn(lines, bounds.end) - 1 : length;
    // The clamp turns a negative count into 0. That happens when the end meta is not in the list:
    // numberIn gives 0 and end becomes -1.
    return pushTwoIntegers(ctx, std::min(start, length) + 1, std::clamp(end - start, 0, length));
}

// The number of the step's first reference in the reference list (the list's
// length + 1 when it has none) and the count of its references.
int subfileGetStepRefInfo(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSubfile* self = selfSubfile(ctx, 2, argsExact, true);
    const TStepBounds bounds = stepArg(ctx, self->target, 2);
    // Here the bounds are line indexes in the sub-file, not numbers in a list. The -1 lets a
    // reference at index 0 count for the first step, and without an end meta the step runs to the
    // last line of the user content.
    const int after = bounds.start ? bounds.start->index : -1;
    const int last = bounds.end ? bounds.end->index : self->target->getUserContentEnd(false) - 1;
    const std::vector<TLDLine*>& refs = self->refs();
    int first = 0;
    int count = 0;
    // Stopping at the first index past last relies on the references being in ascending order, as
    // lines() collects them. With references at 2, 5, 7 and 9 and metas at 4 and 8, the one at 2
    // is skipped, 5 and 7 count, and the result is number 2 and count 2.
    for (std::size_t i = 0; i < refs.size() && refs[i]->index <= last; i++) {
        if (refs[i]->index <= after) continue;
        if (count++ == 0) first = static_cast<int>(i) + 1;
    }
    return pushTwoIntegers(ctx, count > 0 ? first : static_cast<int>(refs.size()) + 1, count);
}

// The from-line of a move: a number into the list, or a linked line object
// of this sub-file (of the reference class when refsOnly).
template <bool refsOnly>
TLDLine* moveSourceArg(TScriptContext& ctx, TScriptSubfile& self)
{
    const std::vector<TLDLine*>& list = refsOnly ? self.refs() : self.lines();
    if (lua_type(ctx.state, 2) == LUA_TNUMBER) return lineAt(ctx, list, 2);
    const TScriptObject* object = ctx.tryObjectArg(TScriptLine::refMetaName, 2);
    if (!object && !refsOnly) object = ctx.tryObjectArg(TScriptLine::lineMetaName, 2);
    TLDLine* line = object ? static_cast<const TScriptLine*>(object)->line() : nullptr;
    // An argument of the wrong class ends up here as a null line and raises, where the delete
    // functions answer false.
    if (!line || line->subFile != self.target) ctx.raise(msgInvalidParamValue);
    return line;
}

// Moves the from-line into the to-line's place, the to-line shifting by one.
template <bool refsOnly>
int subfileMove(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSubfile* self = selfSubfile(ctx, 3, argsExact, true);
    TLDLine* from = moveSourceArg<refsOnly>(ctx, *self);
    const TLDLine* to = lineAt(ctx, refsOnly ? self->refs() : self->lines(), 3);
    // Only moveRef requires both lines to have the same type; moveLine takes any pair.
    if (from->lineType != to->lineType && refsOnly) ctx.raise(msgInvalidParamValue);
    // The target index is counted with the from-line still in its old place. Moving index 2 to 5
    // passes 6, because taking the line out shifts the later ones down by one and it then lands at
    // 5. Moving 5 to 2 passes 2 as it is.
    const int lineIndex = from->index < to->index ? to->index + 1 : to->index;
    TEditManagerSession* session = changeSession(ctx);
    const bool moved = TScriptEditing::current()->moveLine(session, from, lineIndex);
    ctx.dropArgs();
    lua_pushboolean(state, moved);
    return 1;
}

int subfileGetBoundingBoxMinMax(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptSubfile* self = selfSubfile(ctx, 1, argsExact, false);
    TVec3d corners[2];
    // vectorProp checks the link itself, which is why self was fetched without asking for one.
    self->vectorProp(corners[sfcMin], sfcMin, true, ctx);
    self->vectorProp(corners[sfcMax], sfcMax, true, ctx);
    ctx.dropArgs();
    // The two corners become two Lua results, the minimum first.
    for (const TVec3d& corner : corners) ctx.pushObject(new TScriptVector(corner));
    return 2;
}

int subfileGetRenderData(lua_State* state)
{
    TScriptContext ctx(state);
    TLDSubFile* subFile = selfSubfile(ctx, 1, argsExact, true)->target;
    ctx.dropArgs();
    ctx.pushObject(new TScriptRenderData(TScriptRenderLink::ofSubFile(subFile)));
    return 1;
}

}  // namespace

TScriptSubfile::TScriptSubfile(TLDSubFile* target) : target(target)
{
    // Being registered is how the object hears of file events and can clear target when the
    // sub-file goes. A clone passes through this constructor too and gets its own entry.
    if (TScriptLinkRegistry* registry = scriptLinks()) registry->enter(slkSubfile, this);
}

TScriptSubfile::~TScriptSubfile()
{
    // Leaving is needed so that the registry keeps no pointer to a destroyed object. The registry
    // is asked for again and may be gone by now, in which case there is nothing to leave.
    if (TScriptLinkRegistry* registry = scriptLinks()) registry->leave(slkSubfile, this);
}

void TScriptSubfile::link(TLDSubFile* newTarget)
{
    target = newTarget;
    // Without this, lines() would go on returning the old target's lines, since listsBuilt would
    // still be true.
    dropLists();
}

void TScriptSubfile::dropLists()
{
    // lines() only appends, so a rebuild over lists that were not emptied would hold each line
    // twice. A reference obtained earlier from lines() or refs() sees its vector emptied here.
    lineList.clear();
    refList.clear();
    listsBuilt = false;
}

namespace {

// The author's name and user name as the "Author:" line writes them.
TWideString authorText(TLDSubFile& subFile)
{
    // The cast gives null both for an empty header slot and for a line of another type, and either
    // one yields an empty text.
    const auto* line = dynamic_cast<const TLDAuthorMetaLine*>(subFile.headerInfo.get(hsAuthor));
    if (!line) return TWideString();
    TWideString text = line->realName;
    const TWideString user = line->formatUserName();
    // The space goes in only between two non-empty parts, so a name or a user name alone has no
    // stray blank.
    if (!user.isEmpty() && !text.isEmpty()) text += L' ';
    return text + user;
}

// Neither a part nor part-like by its preparation (unless only its header
// was read), nor a template, missing or data.
bool isModel(const TLDSubFile& subFile)
{
    if (subFile.isPartLevel || subFile.state == sfMissing || subFile.isData) return false;
    if (isTemplateLocation(subFile.file->locationKind)) return false;
    return subFile.file->headerOnly || (subFile.renderMode != rmSubPartMesh && subFile.renderMode != rmPartMesh);
}

// The box that describes the sub-file now, brought up to date.
const TBoundingBox& currentBounds(TLDSubFile& subFile)
{
    subFile.checkDependencies();
    // The result is a reference and not a copy, so callers take the values they need from it at
    // once.
    return subFile.bounds ? *subFile.bounds : subFile.boundingBox;
}

}  // namespace

void TScriptSubfile::stringProp(TWideString& value, int index, bool get, TScriptContext& ctx)
{
    // Raises when the link is gone, so target can be dereferenced below. Writes pass the same
    // check and are then ignored, which keeps the slots read only.
    ctx.ensureLinked(*this);
    if (!get) return;
    switch (index) {
    case sftDescription: value = target->getDescription(); break;
    case sftAuthor: value = authorText(*target); break;
    case sftCategory: value = target->getCategory(false); break;
    case sftLicense: value = target->getLicense(); break;
    default: break;
    }
}

void TScriptSubfile::boolProp(bool& value, int index, bool get, TScriptContext& ctx)
{
    ctx.ensureLinked(*this);
    if (!get) return;
    TLDSubFile& subFile = *target;
    switch (index) {
    case sffPart: value = subFile.isPartLevel; break;
    // The redirect status separates three flags. A redirected part is no real part; it is an alias
    // only if it is not a physical colour, while sffRedirected reports the status in either case.
    case sffRealPart: value = subFile.isPartLevel && !subFile.hasRedirectStatus; break;
    case sffColourPart: value = subFile.isPhysicalColour; break;
    case sffShortcut: value = subFile.isShortcut(); break;
    case sffModel: value = isModel(subFile); break;
    case sffGenerated: value = subFile.contentHandler != nullptr; break;
    case sffOfficialPart: value = isOfficialLocation(subFile.file->locationKind); break;
    case sffMoved: value = subFile.isMovedTo(); break;
    case sffAlias: value = subFile.hasRedirectStatus && !subFile.isPhysicalColour; break;
    case sffMissing: value = subFile.state == sfMissing; break;
    case sffRedirected: value = subFile.hasRedirectStatus; break;
    default: break;
    }
}

void TScriptSubfile::intProp(int& value, int index, bool get, TScriptContext& ctx)
{
    ctx.ensureLinked(*this);
    if (!get) return;
    // One more than the STEP metas, so a sub-file without any has one step. This matches the range
    // that stepArg accepts.
    if (index == sfcSteps) value = target->headerInfo.getSteps().count() + 1;
    if (index == sfcSnapInfos) {
        const TSubFileSnapInfo* items = snapItems(target);
        // A sub-file that is not ready counts 0 items, in line with getSnapInfo, which then raises
        // for every number.
        value = items ? items->itemCount() : 0;
    }
}

void TScriptSubfile::doubleProp(double& value, int index, bool get, TScriptContext& ctx)
{
    ctx.ensureLinked(*this);
    if (get && index == sfsRadius) value = currentBounds(*target).size / 2.0;
}

void TScriptSubfile::vectorProp(TVec3d& value, int index, bool get, TScriptContext& ctx)
{
    ctx.ensureLinked(*this);
    if (!get) return;
    const TBoundingBox& box = currentBounds(*target);
    // Every index other than sfcMin answers with the maximum corner.
    value = index == sfcMin ? box.min : box.max;
}

void TScriptSubfile::handleNotification(const TEvent& event)
{
    // An unlinked object has nothing to lose, and closesSubFile below reads through target, so
    // null must leave here.
    if (!target) return;
    if (closesSubFile(event, target)) target = nullptr;
    // The lists go on every event, also when the sub-file stays, because an undo step may have
    // added, removed or moved lines. The next call of lines() collects them afresh.
    dropLists();
}

const std::vector<TLDLine*>& TScriptSubfile::lines()
{
    // One pass fills both lists, and they are kept until dropLists. Without a target nothing is
    // built and the empty list is returned.
    if (!listsBuilt && target) {
        const int end = target->getUserContentEnd(false);
        for (int i = 0; i < end; i++) {
            TLDLine* line = target->getLine(i);
            // Skipped lines make a script's number differ from the line's index. If index 1 of
            // four lines is inactive, indexes 0, 2 and 3 become numbers 1, 2 and 3.
            if (line->state != lsActive || !line->isNumbered()) continue;
            lineList.push_back(line);
            if (line->isRef()) refList.push_back(line);
        }
        listsBuilt = true;
    }
    return lineList;
}

int TScriptSubfile::numberIn(const std::vector<TLDLine*>& list, const TLDLine* line)
{
    const auto found = std::find(list.begin(), list.end(), line);
    // 0 is free to mean absent because positions start at 1. The search compares pointers from the
    // front, so its cost grows with the list.
    return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

const std::vector<TLDLine*>& TScriptSubfile::refs()
{
    // Called for its side effect: it fills refList together with lineList if they are not built
    // yet.
    lines();
    return refList;
}

const luaL_Reg TScriptSubfile::classFunctions[] = {{"__call", subfileNew}, {nullptr, nullptr}};

// The line and reference forms of delete and move are one template each, told apart by the
// refsOnly flag. The pair of nulls ends the table, as Lua's registration functions expect.
const luaL_Reg TScriptSubfile::methods[] = {
    VNK_SHARED_METHODS(TScriptSubfile),
    {"link", subfileLink},
    {"getFileName", subfileGetFileName},
    {"__tostring", subfileGetFileName},
    {"getLineCount", subfileGetLineCount},
    {"getRefCount", subfileGetRefCount},
    {"getLine", subfileGetLine},
    {"getRef", subfileGetRef},
    {"getGroupCount", subfileGetGroupCount},
    {"getGroup", subfileGetGroup},
    {"addNewLine", subfileAddNewLine},
    {"addNewRef", subfileAddNewRef},
    {"deleteLine", subfileDelete<false>},
    {"deleteRef", subfileDelete<true>},
    {"getStepCount", luaPropGet<TScriptSubfile, int, sfcSteps>},
    {"getStepLineInfo", subfileGetStepLineInfo},
    {"getStepRefInfo", subfileGetStepRefInfo},
    {"getSnapInfoCount", luaPropGet<TScriptSubfile, int, sfcSnapInfos>},
    {"getSnapInfo", subfileGetSnapInfo},
    {"moveLine", subfileMove<false>},
    {"moveRef", subfileMove<true>},
    {"getRenderData", subfileGetRenderData},
    {"getBoundingRadius", luaPropGet<TScriptSubfile, double, sfsRadius>},
    {"getBoundingBoxMin", luaPropGet<TScriptSubfile, TVec3d, sfcMin>},
    {"getBoundingBoxMax", luaPropGet<TScriptSubfile, TVec3d, sfcMax>},
    {"getBoundingBoxMinMax", subfileGetBoundingBoxMinMax},
    {"isPart", luaPropGet<TScriptSubfile, bool, sffPart>},
    {"isRealPart", luaPropGet<TScriptSubfile, bool, sffRealPart>},
    {"isColourPart", luaPropGet<TScriptSubfile, bool, sffColourPart>},
    {"isShortCut", luaPropGet<TScriptSubfile, bool, sffShortcut>},
    {"isModel", luaPropGet<TScriptSubfile, bool, sffModel>},
    {"isGenerated", luaPropGet<TScriptSubfile, bool, sffGenerated>},
    {"isOfficialPart", luaPropGet<TScriptSubfile, bool, sffOfficialPart>},
    {"isMoved", luaPropGet<TScriptSubfile, bool, sffMoved>},
    {"isAliasPart", luaPropGet<TScriptSubfile, bool, sffAlias>},
    {"isMissing", luaPropGet<TScriptSubfile, bool, sffMissing>},
    {"isRedirectedPart", luaPropGet<TScriptSubfile, bool, sffRedirected>},
    {"getDescription", luaPropGet<TScriptSubfile, TWideString, sftDescription>},
    {"getAuthor", luaPropGet<TScriptSubfile, TWideString, sftAuthor>},
    {"getCategory", luaPropGet<TScriptSubfile, TWideString, sftCategory>},
    {"getLicense", luaPropGet<TScriptSubfile, TWideString, sftLicense>},
    {nullptr, nullptr}};
