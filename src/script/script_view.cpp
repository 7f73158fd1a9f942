// The vnk class "view": an edit window by number.
#include "script/script_view.h"

#include <lauxlib.h>

#include <cstdio>

#include "script/camera_def.h"
#include "script/script_camera.h"
#include "script/script_class.h"
#include "script/script_editing.h"
#include "script/script_props.h"

namespace {

// The property slot, and the edit planes scripts count from 1.
constexpr int viewPropEditPlane = 0;
// Upper limit of the script's number; the editing side counts the same planes from 0.
constexpr int scriptEditPlaneCount = 3;

TScriptView* selfView(TScriptContext& ctx, int min, int max)
{
    int argc = 0;
    return static_cast<TScriptView*>(ctx.getSelf(TScriptView::metaName, min, argc, max));
}

// The class table is argument 1, so a limit of 2 allows one script argument: nothing (number 0), a
// number, or another view whose number is copied. Whether a window has that number isn't checked
// here; the lookup happens on use.
int viewNew(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() > 2) ctx.raise(msgInvalidParamCount);
    int number = 0;
    if (ctx.argCount() == 2) {
        if (const TScriptObject* other = ctx.tryObjectArg(TScriptView::metaName, 2)) {
            number = static_cast<const TScriptView*>(other)->number;
        } else {
            number = ctx.getIntArg(2, true);
        }
    }
    ctx.dropArgs();
    ctx.pushObject(new TScriptView(number));
    return 1;
}

// Called as a plain function of the class table, so nothing precedes the arguments and the count
// must be 0. The object holds number 0, not the active window's own number, so it follows later
// changes of the active window.
int viewGetCurrent(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() != 0) ctx.raise(msgInvalidParamCount);
    ctx.pushObject(new TScriptView(0));
    return 1;
}

int viewGetCount(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() != 0) ctx.raise(msgInvalidParamCount);
    TScriptEditing* editing = TScriptEditing::current();
    ctx.pushObject(new TScriptView(editing ? editing->viewCount() : 0));
    return 1;
}

// Without a number the view goes back to 0, the active window. The number is kept even when the
// result is false, so the view becomes linked once such a window exists.
int viewLink(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptView* self = selfView(ctx, 1, 2);
    self->number = ctx.argCount() == 2 ? ctx.getIntArg(2, true) : 0;
    ctx.dropArgs();
    lua_pushboolean(state, self->getLinked() != nullptr);
    return 1;
}

// Gives the stored number unresolved: a view of the active window answers 0, and no link is
// needed.
int viewGetIndex(lua_State* state)
{
    TScriptContext ctx(state);
    const int number = selfView(ctx, 1, argsExact)->number;
    ctx.dropArgs();
    lua_pushinteger(state, number);
    return 1;
}

int viewGetCamera(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptView* self = selfView(ctx, 1, argsExact);
    // Has to precede the lookups below: getLinked makes the same two calls, so a view that passes
    // has both an editing and a view to read.
    ctx.ensureLinked(*self);
    TScriptEditing* editing = TScriptEditing::current();
    TCameraDef camera;
    camera.clearForView(editing->viewByNumber(self->number));
    ctx.dropArgs();
    ctx.pushObject(new TScriptCamera(camera));
    return 1;
}

// A missing view or one that refuses the camera is an answer, not an error,
// so a script can try a number before its window exists.
int viewSetCamera(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptView* self = selfView(ctx, 2, argsExact);
    TCameraDef* camera = static_cast<TScriptCamera*>(ctx.getObjectArg(TScriptCamera::metaName, 2))->get();
    // Unlike a missing view, a camera object without a camera behind it is an error.
    if (!camera) ctx.raise(msgInternalError);
    // The view may adjust what it is handed; an animation's camera stays as it was.
    TCameraDef applied = *camera;
    TScriptEditing* editing = TScriptEditing::current();
    // The tests run left to right: a negative number or an absent editing gives false before
    // applyCamera is reached. ensureLinked is left out because it would raise instead.
    const bool done = self->number >= 0 && editing && editing->applyCamera(applied, self->number);
    ctx.dropArgs();
    lua_pushboolean(state, done);
    return 1;
}

int viewToString(lua_State* state)
{
    TScriptContext ctx(state);
    // Room for any 32-bit int: the longest, -2147483648, takes 11 characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%i", selfView(ctx, 1, argsAny)->number);
    ctx.dropArgs();
    lua_pushstring(state, text);
    return 1;
}

}  // namespace

// Nothing is cached: the answer can change between two calls as windows open and close, so don't
// keep the pointer across script calls.
const void* TScriptView::getLinked() const
{
    TScriptEditing* editing = TScriptEditing::current();
    return editing ? editing->viewByNumber(number) : nullptr;
}

// One routine serves both directions: with get it fills value, otherwise it stores value. Scripts
// count planes from 1 and the editing from 0, so setting 3 stores 2, and a stored 0 reads as 1.
void TScriptView::intProp(int& value, int index, bool get, TScriptContext& ctx)
{
    // The plane is an argument, checked before the link.
    if (!get && (value < 1 || value > scriptEditPlaneCount)) ctx.raise(msgIndexOutOfBound);
    ctx.ensureLinked(*this);
    // An unknown slot leaves value and view untouched, though the link has been required by then.
    if (index != viewPropEditPlane) return;
    TScriptEditing* editing = TScriptEditing::current();
    TEditView* view = editing->viewByNumber(number);
    if (get) value = editing->viewEditPlane(view) + 1;
    else editing->setViewEditPlane(view, value - 1);
}

const luaL_Reg TScriptView::classFunctions[] = {
    {"__call", viewNew}, {"getCurrent", viewGetCurrent}, {"getCount", viewGetCount}, {nullptr, nullptr}};

// The edit plane entries are template instances that reach intProp with the slot number; a further
// int property needs its own slot and a branch there.
const luaL_Reg TScriptView::methods[] = {VNK_SHARED_METHODS(TScriptView),
                                         {"link", viewLink},
                                         {"getIndex", viewGetIndex},
                                         {"__tostring", viewToString},
                                         {"getCamera", viewGetCamera},
                                         {"setCamera", viewSetCamera},
                                         {"getEditPlaneKind", luaPropGet<TScriptView, int, viewPropEditPlane>},
                                         {"setEditPlaneKind", luaPropSet<TScriptView, int, viewPropEditPlane>},
                                         {nullptr, nullptr}};
