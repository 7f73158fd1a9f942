// The vnk class "session": the editing session a script works on.
#include "script/script_session.h"

#include <lauxlib.h>

#include "ldraw/documents/ld_sub_file.h"
#include "script/script_class.h"
#include "script/script_editing.h"
#include "script/script_link_registry.h"
#include "script/script_props.h"
#include "script/script_selection.h"
#include "script/script_subfile.h"

namespace {

constexpr auto selfSession = scriptSelf<TScriptSession>;

// The property slots.
enum TSessionBoolProp : int { sbpBufferExchange = 0 };
// Each enum counts from 0 on its own: the value type picks the property method, and the index only
// picks within it. Thus index 1 is the edit mode for int but the rotation step for double. The
// numbers are also listed in the header and must agree with it.
enum TSessionIntProp : int { sipCurStep = 0, sipEditMode = 1 };
enum TSessionDoubleProp : int { sdpSlideStep = 0, sdpRotateStep = 1 };
enum TSessionMatrixProp : int { smpGrid = 0, smpWork = 1 };
enum TSessionVectorProp : int { svpMoveStep = 0 };

// Scripts number the interaction modes from 1: view, editing, nested
// editing, animation.
constexpr int scriptEditModeCount = 4;

// Null when there is no editing; the session object made from it is then unlinked.
TEditManagerSession* currentSession()
{
    TScriptEditing* editing = TScriptEditing::current();
    return editing ? editing->currentSession() : nullptr;
}

int sessionNew(lua_State* state)
{
    TScriptContext ctx(state);
    // The called class is argument 1, so one session given by the script makes a count of 2.
    if (ctx.argCount() > 2) ctx.raise(msgInvalidParamCount);
    TEditManagerSession* target = currentSession();
    // The given object's target replaces the current session, even if it is null or closed: the
    // new object is then as unlinked as the one it was made from.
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
    // This function serves both getName and __tostring, so it accepts further arguments and does
    // not demand the link.
    const TScriptSession* self = selfSession(ctx, 1, argsAny, false);
    TWideString name;
    // An unlinked object keeps the empty name. A living link proves that the editing exists, so
    // current() needs no test of its own.
    if (self->getLinked()) name = TScriptEditing::current()->sessionSubFile(self->target)->getListLabel(false, false);
    ctx.dropArgs();
    ctx.pushWide(name);
    return 1;
}

int sessionGetMainSubfile(lua_State* state)
{
    TScriptContext ctx(state);
    // The link is demanded, so the session is open and the editing is there when current() is used
    // below.
    TEditManagerSession* session = selfSession(ctx, 1, argsExact, true)->target;
    ctx.dropArgs();
    ctx.pushObject(new TScriptSubfile(TScriptEditing::current()->sessionSubFile(session)));
    return 1;
}

int sessionGetInsSubfile(lua_State* state)
{
    TScriptContext ctx(state);
    // Works as sessionGetMainSubfile does and demands the link for the same reason, but asks for
    // the insertion sub-file.
    TEditManagerSession* session = selfSession(ctx, 1, argsExact, true)->target;
    ctx.dropArgs();
    ctx.pushObject(new TScriptSubfile(TScriptEditing::current()->insertionSubFile(session)));
    return 1;
}

int sessionGetSelection(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptSession* self = selfSession(ctx, 1, argsExact, false);
    // A closed session is passed on as null and not as its old pointer, so the script gets an
    // unlinked selection where the sub-file getters would raise an error.
    TEditManagerSession* session = self->getLinked() ? self->target : nullptr;
    ctx.dropArgs();
    ctx.pushObject(new TScriptSelection(session));
    return 1;
}

}  // namespace

// Both link classes ask this before they use their session. The pointer is not followed here, only
// handed to sessionExists, so it may be stale. A true answer also proves that
// TScriptEditing::current() is not null, and callers rely on that.
bool scriptSessionAlive(const TEditManagerSession* session)
{
    TScriptEditing* editing = TScriptEditing::current();
    return session && editing && editing->sessionExists(session);
}

// clone() comes through here too, so each copy enters itself. Without a registry the object is
// still made, only not entered.
TScriptSession::TScriptSession(TEditManagerSession* target) : target(target)
{
    if (TScriptLinkRegistry* registry = scriptLinks()) registry->enter(slkSession, this);
}

// Leaves under the same kind it entered with. The registry is looked up again and not kept, so an
// object destroyed when there is none just skips this.
TScriptSession::~TScriptSession()
{
    if (TScriptLinkRegistry* registry = scriptLinks()) registry->leave(slkSession, this);
}

// Asks afresh at each call, so the answer does not depend on the close notice having arrived.
const void* TScriptSession::getLinked() const { return scriptSessionAlive(target) ? target : nullptr; }

void TScriptSession::handleNotification(const TEvent& event)
{
    TScriptEditing* editing = TScriptEditing::current();
    // Only the session this event closes is matched; the closing of another session leaves target
    // alone.
    if (target && editing && editing->closedSession(event) == target) target = nullptr;
}

void TScriptSession::boolProp(bool& value, int index, bool get, TScriptContext& ctx)
{
    // Must come first: it raises for a dead link, and the code below uses current() and target
    // without testing them.
    ctx.ensureLinked(*this);
    if (index != sbpBufferExchange) return;
    TScriptEditing* editing = TScriptEditing::current();
    if (get) {
        value = editing->bufferExchange(target);
    } else if (value != editing->bufferExchange(target)) {
        editing->setBufferExchange(target, value);
    }
}

void TScriptSession::intProp(int& value, int index, bool get, TScriptContext& ctx)
{
    // The mode is an argument, checked before the link.
    const bool modeOutside = !get && index == sipEditMode && (value < 1 || value > scriptEditModeCount);
    // Setting mode 0 or 5 raises the index error even on an unlinked object. A get skips the test,
    // because value is then only the place for the result.
    if (modeOutside) ctx.raise(msgIndexOutOfBound);
    ctx.ensureLinked(*this);
    TScriptEditing* editing = TScriptEditing::current();
    // The building step passes through unchanged both ways, with no range test here.
    if (index == sipCurStep) {
        if (get) value = editing->curStep(target);
        else editing->setCurStep(target, value);
    } else if (index == sipEditMode) {
        // Scripts count modes from 1 and the editing from 0, so its mode 0 reads as 1, and setting
        // 4 requests 3. The two shifts must stay opposite.
        if (get) value = editing->interactionMode(target) + 1;
        else editing->requestInteractionMode(target, value - 1);
    }
}

void TScriptSession::doubleProp(double& value, int index, bool get, TScriptContext& ctx)
{
    ctx.ensureLinked(*this);
    // Both steps are read-only: a set would check the link and then change nothing.
    if (!get) return;
    TScriptEditing* editing = TScriptEditing::current();
    if (index == sdpSlideStep) value = editing->slideStep(target);
    else if (index == sdpRotateStep) value = editing->rotateStep(target);
}

void TScriptSession::matrixProp(TMatrix& value, int index, bool get, TScriptContext& ctx)
{
    ctx.ensureLinked(*this);
    TScriptEditing* editing = TScriptEditing::current();
    // The grid placement can be read and set, the work placement only read. A set of the latter
    // matches neither branch and has no effect, and the method table offers no setter for it.
    if (index == smpGrid) {
        if (get) value = editing->gridPlacement(target);
        else editing->setGridPlacement(target, value);
    } else if (index == smpWork && get) {
        value = editing->workPlacement(target);
    }
}

void TScriptSession::vectorProp(TVec3d& value, int index, bool get, TScriptContext& ctx)
{
    ctx.ensureLinked(*this);
    // Read-only like the slide and rotation steps; any other index leaves value as the caller
    // passed it.
    if (get && index == svpMoveStep) value = TScriptEditing::current()->moveSteps(target);
}

const luaL_Reg TScriptSession::classFunctions[] = {
    {"__call", sessionNew}, {"getCurrent", sessionGetCurrent}, {nullptr, nullptr}};

// The property methods are templates over the value type and the slot, so a new property needs a
// slot, a branch in the matching property method and an entry here. The null pair ends the list
// and must stay last.
const luaL_Reg TScriptSession::methods[] = {VNK_SHARED_METHODS(TScriptSession),
                                            {"getName", sessionGetName},
                                            {"__tostring", sessionGetName},
                                            {"getMainSubfile", sessionGetMainSubfile},
                                            {"getInsSubfile", sessionGetInsSubfile},
                                            {"getSelection", sessionGetSelection},
                                            {"getCurStepNr", luaPropGet<TScriptSession, int, sipCurStep>},
                                            {"setCurStepNr", luaPropSet<TScriptSession, int, sipCurStep>},
                                            {"getEditMode", luaPropGet<TScriptSession, int, sipEditMode>},
                                            {"setEditMode", luaPropSet<TScriptSession, int, sipEditMode>},
                                            {"getGridPosOri", luaPropGet<TScriptSession, TMatrix, smpGrid>},
                                            {"setGridPosOri", luaPropSet<TScriptSession, TMatrix, smpGrid>},
                                            {"getWorkPosOri", luaPropGet<TScriptSession, TMatrix, smpWork>},
                                            {"getGridMoveStep", luaPropGet<TScriptSession, TVec3d, svpMoveStep>},
                                            {"getGridSlideStep", luaPropGet<TScriptSession, double, sdpSlideStep>},
                                            {"getGridRotateStep", luaPropGet<TScriptSession, double, sdpRotateStep>},
                                            {"getBufferExchangeActive",
                                             luaPropGet<TScriptSession, bool, sbpBufferExchange>},
                                            {"setBufferExchangeActive",
                                             luaPropSet<TScriptSession, bool, sbpBufferExchange>},
                                            {nullptr, nullptr}};
