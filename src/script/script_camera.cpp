// The vnk class "camera": what a script may read and write in each camera
// mode, the mode arguments and the camera's text.
#include "script/script_camera.h"

#include <lauxlib.h>

#include <cstdio>

#include "script/script_editing.h"
#include "script/script_matrix.h"
#include "script/script_vector.h"

namespace {

// Raised when the camera itself returns false for a read or a write, which tells a script that its
// arguments were fine but the mode was not.
const char* const msgModeRefused = "Action not supported in current camera mode.";

// Does not ask for a link, so a caller that goes on to the camera's data has to pass through
// cameraOf, which stops on a null camera.
TScriptCamera* cameraSelf(TScriptContext& ctx, int min, int max)
{
    return scriptSelf<TScriptCamera>(ctx, min, max, false);
}

// The camera the object stands for; an animation camera that has gone is
// never reached.
TCameraDef& cameraOf(TScriptContext& ctx, const TScriptCamera& self)
{
    // get() is asked anew in each call and its result is not kept between calls, because an
    // animation's camera can go while the script still holds the object.
    TCameraDef* camera = self.get();
    if (!camera) ctx.raise(msgInternalError);
    return *camera;
}

// The reference is good only until dropArgs: the object at position 1 leads to the camera, so the
// methods below read and write it first and clear the stack afterwards.
TCameraDef& selfCamera(TScriptContext& ctx, int min, int max) { return cameraOf(ctx, *cameraSelf(ctx, min, max)); }

// Gives null for an argument of another type, so the caller can try another reading. The pointer
// leads into the argument's object, so the value has to be copied before the arguments are
// dropped.
const TVec3d* cameraVectorAt(TScriptContext& ctx, int position)
{
    const TScriptObject* object = ctx.tryObjectArg(TScriptVector::metaName, position);
    return object ? &static_cast<const TScriptVector*>(object)->value : nullptr;
}

const TMatrix* cameraMatrixAt(TScriptContext& ctx, int position)
{
    const TScriptObject* object = ctx.tryObjectArg(TScriptMatrix::metaName, position);
    return object ? &static_cast<const TScriptMatrix*>(object)->value : nullptr;
}

// The arguments of the mode from position first on, read left to right,
// each optional from the end (an item missing ends them); anything else is
// a wrong count.
class TModeArgs {
public:
    // first is 2 for a method, after the object, and 3 for the constructor, after the class table
    // and the mode.
    TModeArgs(TScriptContext& ctx, int first) : ctx(ctx), next(first) {}

    // On false neither out nor next changes. The caller's default stays in out, and the same
    // argument can still be tried as another type, as an advanced camera does when it looks for an
    // eye and then for a matrix.
    bool vector(TVec3d& out)
    {
        const TVec3d* value = next <= ctx.argCount() ? cameraVectorAt(ctx, next) : nullptr;
        if (!value) return false;
        out = *value;
        next++;
        return true;
    }
    bool matrix(TMatrix& out)
    {
        const TMatrix* value = next <= ctx.argCount() ? cameraMatrixAt(ctx, next) : nullptr;
        if (!value) return false;
        out = *value;
        next++;
        return true;
    }
    // Takes Lua numbers only: a string such as "12" is not converted, stays unread and is then
    // refused by finish.
    bool number(double& out)
    {
        if (next > ctx.argCount() || !ctx.tryNumberArg(next, out)) return false;
        next++;
        return true;
    }
    void finish() const
    {
        // next stands on the first argument nobody took. With a vector at 2 and a string at 3,
        // next stops at 3, and the string raises instead of being dropped silently.
        if (next <= ctx.argCount()) ctx.raise(msgInvalidParamCount);
    }

private:
    TScriptContext& ctx;
    int next;
};

// Reads everything and calls finish before it touches the camera, so a wrong count leaves the
// camera as it was. Values the script left out are replaced by the defaults below, not by the
// camera's present values.
void setModeFromArgs(TScriptContext& ctx, TCameraDef& camera, int mode, int first)
{
    TModeArgs args(ctx, first);
    TVec3d point;
    double distance = TCameraDef::defaultDistance;
    double yaw = 0.0;
    double tilt = 0.0;
    double roll = 0.0;
    switch (mode) {
    case cmAdvanced: {
        TMatrix placement;
        const bool hasEye = args.vector(point);
        // The distance is looked for only after a matrix. An eye followed directly by a number
        // therefore leaves the number unread, and finish raises.
        if (args.matrix(placement)) {
            // Without an eye the matrix's position is the eye.
            if (!hasEye) point.setPosOf(placement);
            args.number(distance);
        }
        args.finish();
        camera.setAdvanced(point, placement, distance);
        break;
    }
    case cmTwoPoint: {
        const bool hasEye = args.vector(point);
        // Worked out after the eye is read, because the default target depends on it: an eye of
        // (10, 0, 0) alone looks at (10, 0, defaultDistance).
        TVec3d lookAt = point + TVec3d(0, 0, TCameraDef::defaultDistance);
        if (hasEye && args.vector(lookAt)) args.number(roll);
        args.finish();
        camera.setTwoPoint(point, lookAt, roll);
        break;
    }
    default:
        // The chain stops at the first missing item. A vector, 500 and 30 give the point, distance
        // 500 and yaw 30, while tilt and roll stay 0. The point is the eye in first person and the
        // point looked at in third person.
        if (args.vector(point) && args.number(distance) && args.number(yaw) && args.number(tilt)) args.number(roll);
        args.finish();
        if (mode == cmFirstPerson) {
            camera.setFirstPerson(point, distance, yaw, tilt, roll);
        } else {
            camera.setThirdPerson(point, distance, yaw, tilt, roll);
        }
        break;
    }
}

// Argument 1 is the class table, so the script's own arguments start at 2: none for a third person
// camera, another camera to clone, or a mode number followed by that mode's values.
int cameraNew(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() >= 2) {
        if (const TScriptObject* other = ctx.tryObjectArg(TScriptCamera::metaName, 2)) {
            if (ctx.argCount() > 2) ctx.raise(msgInvalidParamCount);
            // clone decides what the script gets: for an animation's camera a second object on the
            // same item, for a free camera one built from its item's value.
            TScriptObject* copy = other->clone();
            ctx.dropArgs();
            ctx.pushObject(copy);
            return 1;
        }
    }
    int mode = cmThirdPerson;
    // A fraction is cut off before the range test, so 1.9 counts as 1.
    if (ctx.argCount() >= 2) mode = ctx.getIntArg(2, true);
    if (mode < cmAdvanced || mode > cmThirdPerson) ctx.raise(msgInvalidParamValue);
    auto camera = std::make_unique<TScriptCamera>(TCameraDef());
    // The mode is set before reset(), so that reset() already works on the chosen mode.
    camera->item->mode = mode;
    camera->item->reset();
    // Runs for a bare mode number too, and then applies the defaults of setModeFromArgs on top of
    // reset().
    if (ctx.argCount() >= 2) setModeFromArgs(ctx, *camera->item, mode, 3);
    ctx.dropArgs();
    // From here the userdata holds the pointer, so the unique_ptr has to let go of it or the
    // camera would be deleted on return.
    ctx.pushObject(camera.release());
    return 1;
}

int cameraToString(lua_State* state)
{
    TScriptContext ctx(state);
    TCameraDef& c = selfCamera(ctx, 1, argsAny);
    // Runs before any field is read, so that the text shows the camera as update() leaves it.
    c.update();
    // The matrix keeps each column together, with the position in elements 12 to 14. Reading a row
    // therefore steps by four: 0, 4, 8, then 1, 5, 9, then 2, 6, 10.
    const TMatrix& o = c.orientation;
    // Starts empty, so a mode without a case below gives an empty string. A longer text is cut at
    // 511 characters plus the closing zero.
    char text[512] = "";
    switch (c.mode) {
    case cmAdvanced:
        // The orientation as the nine values a to i of a reference line.
        std::snprintf(text, sizeof text,
                      "mode: Advanced; eye: %.2f, %.2f, %.2f; distance: %.2f; ori: %.3f, %.3f, %.3f, %.3f, %.3f, "
                      "%.3f, %.3f, %.3f, %.3f; horFOV: %.2f",
                      c.eye.x, c.eye.y, c.eye.z, c.distance, o[0], o[4], o[8], o[1], o[5], o[9], o[2], o[6], o[10],
                      c.horFOV);
        break;
    case cmFirstPerson:
        std::snprintf(text, sizeof text,
                      "mode: First person; eye: %.2f, %.2f, %.2f; distance: %.2f; yaw: %.2f; tilt: %.2f; roll: "
                      "%.2f; horFOV: %.2f",
                      c.eye.x, c.eye.y, c.eye.z, c.distance, c.yaw, c.tilt, c.roll, c.horFOV);
        break;
    case cmTwoPoint:
        std::snprintf(text, sizeof text,
                      "mode: Two points; lookat: %.2f, %.2f, %.2f; eye: %.2f, %.2f, %.3f; roll: %.2f; horFOV: %.2f",
                      c.lookAt.x, c.lookAt.y, c.lookAt.z, c.eye.x, c.eye.y, c.eye.z, c.roll, c.horFOV);
        break;
    case cmThirdPerson:
        std::snprintf(text, sizeof text,
                      "mode: Third person; lookat: %.2f, %.2f, %.2f; distance: %.2f; yaw: %.2f; tilt: %.2f; roll: "
                      "%.2f; horFOV: %.2f",
                      c.lookAt.x, c.lookAt.y, c.lookAt.z, c.distance, c.yaw, c.tilt, c.roll, c.horFOV);
        break;
    default: break;
    }
    ctx.dropArgs();
    lua_pushstring(state, text);
    return 1;
}

int cameraGetMode(lua_State* state)
{
    TScriptContext ctx(state);
    const int mode = selfCamera(ctx, 1, argsAny).mode;
    ctx.dropArgs();
    lua_pushinteger(state, mode);
    return 1;
}

int cameraSetMode(lua_State* state)
{
    TScriptContext ctx(state);
    TCameraDef& camera = selfCamera(ctx, 2, argsExact);
    const int mode = ctx.getIntArg(2, true);
    // Tested before setMode, so a number outside the modes raises an invalid value, while
    // msgModeRefused is left for a mode the camera itself turns down.
    if (mode < cmAdvanced || mode > cmThirdPerson) ctx.raise(msgInvalidParamValue);
    if (!camera.setMode(mode)) ctx.raise(msgModeRefused);
    ctx.dropArgs();
    return 0;
}

template <int mode>
int cameraIsMode(lua_State* state)
{
    TScriptContext ctx(state);
    const bool is = selfCamera(ctx, 1, argsAny).mode == mode;
    ctx.dropArgs();
    lua_pushboolean(state, is);
    return 1;
}

// Switches the mode and sets its values in one call. Any count is let through here because
// TModeArgs::finish does the counting; a call without values still switches, using the defaults.
template <int mode>
int cameraSetModeValues(lua_State* state)
{
    TScriptContext ctx(state);
    TCameraDef& camera = selfCamera(ctx, 1, argsAny);
    setModeFromArgs(ctx, camera, mode, 2);
    ctx.dropArgs();
    return 0;
}

template <bool perspective>
int cameraIsProjection(lua_State* state)
{
    TScriptContext ctx(state);
    const bool is = selfCamera(ctx, 1, argsAny).perspective == perspective;
    ctx.dropArgs();
    lua_pushboolean(state, is);
    return 1;
}

template <bool perspective>
int cameraSetProjection(lua_State* state)
{
    TScriptContext ctx(state);
    TCameraDef& camera = selfCamera(ctx, 1, 2);
    // Without an argument the camera's present value is passed back in, so setPerspective()
    // changes the projection and keeps horFOV, and setOrthographic() keeps orthoWidth.
    double value = perspective ? camera.horFOV : camera.orthoWidth;
    if (ctx.argCount() == 2) value = ctx.getNumberArg(2, true);
    ctx.dropArgs();
    if (perspective) {
        camera.setPerspective(value);
    } else {
        camera.setOrthographic(value);
    }
    return 0;
}

template <int index>
int cameraGetValue(lua_State* state)
{
    TScriptContext ctx(state);
    TCameraDef& camera = selfCamera(ctx, 1, argsAny);
    double value = 0.0;
    // accessValue serves both directions: true copies the camera's value out, false in
    // cameraSetValue stores the one given. It returns false when it refuses the access.
    if (!camera.accessValue(value, index, true)) ctx.raise(msgModeRefused);
    ctx.dropArgs();
    lua_pushnumber(state, value);
    return 1;
}

template <int index>
int cameraSetValue(lua_State* state)
{
    TScriptContext ctx(state);
    TCameraDef& camera = selfCamera(ctx, 2, argsExact);
    double value = ctx.getNumberArg(2, true);
    if (!camera.accessValue(value, index, false)) ctx.raise(msgModeRefused);
    ctx.dropArgs();
    return 0;
}

template <int which>
int cameraGetPoint(lua_State* state)
{
    TScriptContext ctx(state);
    TCameraDef& camera = selfCamera(ctx, 1, argsAny);
    TVec3d point;
    camera.accessPoint(point, which, true);
    ctx.dropArgs();
    // The script gets a vector of its own; changing it does not move the camera until it is handed
    // back through a setter.
    ctx.pushObject(new TScriptVector(point));
    return 1;
}

// Takes whatever getVectorArg takes: a vector, a matrix for its position, three numbers, or one
// number for all three coordinates, so setEye(5) means (5, 5, 5). Two numbers raise a wrong count.
template <int which>
int cameraSetPoint(lua_State* state)
{
    TScriptContext ctx(state);
    TCameraDef& camera = selfCamera(ctx, 2, vectorArgsLast);
    TVec3d point;
    ctx.getVectorArg(2, ctx.argCount(), point, true);
    if (!camera.accessPoint(point, which, false)) ctx.raise(msgModeRefused);
    ctx.dropArgs();
    return 0;
}

template <bool withPosition>
int cameraGetOri(lua_State* state)
{
    TScriptContext ctx(state);
    TCameraDef& camera = selfCamera(ctx, 1, argsAny);
    // Needed before orientation is read, as in cameraToString.
    camera.update();
    TMatrix result = camera.orientation;
    if (withPosition) {
        TVec3d position;
        camera.accessPoint(position, cpPosition, true);
        // Joins the two into one placement matrix, the form that setPosOri accepts as a single
        // argument.
        result.setPosOri(position, camera.orientation);
    }
    ctx.dropArgs();
    ctx.pushObject(new TScriptMatrix(result));
    return 1;
}

int cameraSetOri(lua_State* state)
{
    TScriptContext ctx(state);
    TCameraDef& camera = selfCamera(ctx, 2, orientationArgsLast);
    TMatrix orientation;
    ctx.getOrientationArg(2, ctx.argCount(), orientation);
    if (!camera.setOri(orientation)) ctx.raise(msgModeRefused);
    ctx.dropArgs();
    return 0;
}

int cameraSetPosOri(lua_State* state)
{
    TScriptContext ctx(state);
    TCameraDef& camera = selfCamera(ctx, 2, placementArgsLast);
    TMatrix placement;
    ctx.getPlacementArg(2, ctx.argCount(), placement);
    // The orientation goes first because it can be refused; raising here means the position has
    // not been stored yet.
    if (!camera.setOri(placement)) ctx.raise(msgModeRefused);
    TVec3d eye;
    eye.setPosOf(placement);
    camera.setPos(eye);
    ctx.dropArgs();
    return 0;
}

// Returns whether a view took the camera. Without a current editing session the result is false
// rather than an error.
int cameraApply(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptCamera* self = cameraSelf(ctx, 1, 2);
    // Raises for a camera that has gone, before its owner is used below.
    TCameraDef& camera = cameraOf(ctx, *self);
    TScriptEditing* editing = TScriptEditing::current();
    bool applied = false;
    if (self->owner) {
        // An animation's camera becomes its output camera and shows in the active view.
        if (ctx.argCount() != 1) ctx.raise(msgInvalidParamCount);
        // Scripts count an animation's cameras from 1 and the owner from 0, so index 1 becomes 0.
        // This takes effect even when no view can show the camera and the result is false.
        if (!self->owner->setOutputCamera(self->index() - 1)) ctx.raise(msgInternalError);
        applied = editing && editing->applyCamera(camera, 0);
    } else {
        // A free camera may name a view; without one the number is 0, the same as for an
        // animation's camera. A negative number gives false, not an error.
        const int number = ctx.argCount() == 2 ? ctx.getIntArg(2, true) : 0;
        applied = number >= 0 && editing && editing->applyCamera(camera, number);
    }
    ctx.dropArgs();
    lua_pushboolean(state, applied);
    return 1;
}

int cameraGetIndex(lua_State* state)
{
    TScriptContext ctx(state);
    // Asks the object and not the camera, so it does not go through cameraOf and its error.
    const int index = cameraSelf(ctx, 1, argsAny)->index();
    ctx.dropArgs();
    lua_pushinteger(state, index);
    return 1;
}

}  // namespace

// __call makes the class table itself callable, which is why cameraNew finds that table at
// position 1.
const luaL_Reg TScriptCamera::classFunctions[] = {{"__call", cameraNew}, {nullptr, nullptr}};

// Each template above is instantiated here, once per mode, value or point. New entries belong
// before the closing null pair, where Lua stops reading.
const luaL_Reg TScriptCamera::methods[] = {VNK_SHARED_METHODS(TScriptCamera),
                                           {"__tostring", cameraToString},
                                           {"getMode", cameraGetMode},
                                           {"setMode", cameraSetMode},
                                           {"isAdvanced", cameraIsMode<cmAdvanced>},
                                           {"isFirstPerson", cameraIsMode<cmFirstPerson>},
                                           {"isTwoPoint", cameraIsMode<cmTwoPoint>},
                                           {"isThirdPerson", cameraIsMode<cmThirdPerson>},
                                           {"setAdvanced", cameraSetModeValues<cmAdvanced>},
                                           {"setFirstPerson", cameraSetModeValues<cmFirstPerson>},
                                           {"setTwoPoint", cameraSetModeValues<cmTwoPoint>},
                                           {"setThirdPerson", cameraSetModeValues<cmThirdPerson>},
                                           {"isPerspective", cameraIsProjection<true>},
                                           {"isOrthographic", cameraIsProjection<false>},
                                           {"setPerspective", cameraSetProjection<true>},
                                           {"setOrthographic", cameraSetProjection<false>},
                                           {"getHorFOV", cameraGetValue<cvHorFOV>},
                                           {"setHorFOV", cameraSetValue<cvHorFOV>},
                                           {"getOrthoWidth", cameraGetValue<cvOrthoWidth>},
                                           {"setOrthoWidth", cameraSetValue<cvOrthoWidth>},
                                           {"getDistance", cameraGetValue<cvDistance>},
                                           {"setDistance", cameraSetValue<cvDistance>},
                                           {"getRoll", cameraGetValue<cvRoll>},
                                           {"setRoll", cameraSetValue<cvRoll>},
                                           {"getTilt", cameraGetValue<cvTilt>},
                                           {"setTilt", cameraSetValue<cvTilt>},
                                           {"getYaw", cameraGetValue<cvYaw>},
                                           {"setYaw", cameraSetValue<cvYaw>},
                                           {"getLookAt", cameraGetPoint<cpLookAt>},
                                           {"getEye", cameraGetPoint<cpEye>},
                                           {"getPos", cameraGetPoint<cpPosition>},
                                           {"setLookAt", cameraSetPoint<cpLookAt>},
                                           {"setEye", cameraSetPoint<cpEye>},
                                           {"setPos", cameraSetPoint<cpPosition>},
                                           {"getOri", cameraGetOri<false>},
                                           {"getPosOri", cameraGetOri<true>},
                                           {"setOri", cameraSetOri},
                                           {"setPosOri", cameraSetPosOri},
                                           {"apply", cameraApply},
                                           {"getIndex", cameraGetIndex},
                                           {nullptr, nullptr}};
