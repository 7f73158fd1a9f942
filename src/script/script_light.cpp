// The vnk class "light": a light's kind, places, angles, colour and switches,
// the kind arguments and the light's text.
#include "script/script_light.h"

#include <lauxlib.h>

#include <algorithm>
#include <cstdio>

#include "script/script_matrix.h"
#include "script/script_vector.h"

namespace {

// Written angles stay inside a cone GL and the exporters can take: 0 or
// less becomes the narrowest, a right angle or more the widest.
constexpr double narrowestAngle = 1.0;
constexpr double rightAngle = 90.0;
constexpr double widestAngle = 89.0;
constexpr float opaque = 1.0f;

TScriptLight* lightSelf(TScriptContext& ctx, int min, int max)
{
    return scriptSelf<TScriptLight>(ctx, min, max, false);
}

// The light the object stands for; an animation light that has gone is
// never reached.
TLightDef& lightOf(TScriptContext& ctx, const TScriptLight& self)
{
    TLightDef* light = self.get();
    // The next line dereferences the pointer, so this code counts on raise not returning.
    if (!light) ctx.raise(msgInternalError);
    return *light;
}

// The reference leads into the light behind the argument object, so a setter that writes through
// it changes that light at once. Getters take what they need out of it before dropArgs lets go of
// the arguments.
TLightDef& selfLight(TScriptContext& ctx, int min, int max) { return lightOf(ctx, *lightSelf(ctx, min, max)); }

// Red, green and blue of the vector; opaque.
void setRgb(float out[4], const TVec3d& rgb)
{
    // The vector's doubles are narrowed to float, so a colour read back may differ slightly: 0.1
    // comes back as about 0.1000000015.
    out[0] = static_cast<float>(rgb.x);
    out[1] = static_cast<float>(rgb.y);
    out[2] = static_cast<float>(rgb.z);
    out[3] = opaque;
}

// The kind's arguments from position first on, each optional from the end;
// what is missing keeps the light's value.
void setKindFromArgs(TScriptContext& ctx, TLightDef& light, int kind, int first)
{
    // A cursor over the arguments. The two helpers below move it on only when the argument fits,
    // so a value of the wrong type stays in place and is caught by the leftover check further
    // down.
    int next = first;
    const int last = ctx.argCount();
    auto vectorNext = [&](TVec3d& out) {
        const TScriptObject* object = next <= last ? ctx.tryObjectArg(TScriptVector::metaName, next) : nullptr;
        if (!object) return false;
        out = static_cast<const TScriptVector*>(object)->value;
        next++;
        return true;
    };
    auto numberNext = [&](double& out) {
        if (next > last || !ctx.tryNumberArg(next, out)) return false;
        next++;
        return true;
    };
    // The values are gathered in local copies and reach the light only in the switch at the end,
    // so a call refused for leftover arguments leaves the light unchanged.
    TVec3d position = light.position;
    TVec3d pointAt = light.pointAt;
    double radius = light.radius;
    double falloff = light.falloff;
    float colour[4];
    std::copy(light.colour, light.colour + 4, colour);
    bool placed = false;
    // A matrix is the position and, along its Y axis, the point-at position.
    if (const TScriptObject* m = next <= last ? ctx.tryObjectArg(TScriptMatrix::metaName, next) : nullptr) {
        // Elements 4 to 6 are the Y axis. With position (10, 0, 0) and Y axis (0, 1, 0) the
        // point-at position becomes (10, 1, 0). A point light reads only the position from the
        // matrix.
        const TMatrix& placement = static_cast<const TScriptMatrix*>(m)->value;
        position.setPosOf(placement);
        pointAt = position + TVec3d(placement[4], placement[5], placement[6]);
        next++;
        placed = true;
    } else if (vectorNext(position)) {
        // A point light is placed by its position alone; the other kinds also need the point-at
        // vector before anything further is read. A spot given only a position is accepted and
        // keeps its old point-at, but a position followed by a number leaves the number unread and
        // raises.
        placed = kind == lkPoint || vectorNext(pointAt);
    }
    // The order of the tests is the order of the arguments. A spot must supply both radius and
    // falloff before a colour is looked for. Given position, point-at and 20, it takes radius 20
    // and keeps its falloff and colour.
    const bool angled = placed && (kind != lkSpot || (numberNext(radius) && numberNext(falloff)));
    TVec3d rgb;
    if (angled && vectorNext(rgb)) setRgb(colour, rgb);
    // Catches too many arguments as well as one whose type did not fit its place, since both leave
    // the cursor short of the end.
    if (next <= last) ctx.raise(msgInvalidParamCount);
    // The default case serves lkPoint. Callers pass a kind that is already checked or fixed at
    // compile time.
    switch (kind) {
    case lkSpot: light.setSpot(position, pointAt, colour, radius, falloff); break;
    case lkParallel: light.setParallel(position, pointAt, colour); break;
    default: light.setPoint(position, colour); break;
    }
}

// Runs when the class itself is called, so position 1 is taken by the class and the script's own
// arguments begin at 2. It accepts nothing, another light, or a kind followed by that kind's
// values.
int lightNew(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() >= 2) {
        if (const TScriptObject* other = ctx.tryObjectArg(TScriptLight::metaName, 2)) {
            if (ctx.argCount() > 2) ctx.raise(msgInvalidParamCount);
            // What the copy shares depends on clone: a light with an owner yields a second object
            // for the same item and owner, while a free light yields one with its own values.
            TScriptObject* copy = other->clone();
            ctx.dropArgs();
            ctx.pushObject(copy);
            return 1;
        }
    }
    // The unique_ptr owns the new light while the arguments are checked; release hands it over
    // only after all of them were accepted.
    auto light = std::make_unique<TScriptLight>(TLightDef());
    if (ctx.argCount() >= 2) {
        const int kind = ctx.getIntArg(2, true);
        // The test treats the kinds as one run from lkPoint to lkParallel, so a new kind has to
        // lie inside that run to be accepted here and in lightSetKind.
        if (kind < lkPoint || kind > lkParallel) ctx.raise(msgInvalidParamValue);
        setKindFromArgs(ctx, *light->item, kind, 3);
    }
    ctx.dropArgs();
    ctx.pushObject(light.release());
    return 1;
}

int lightToString(lua_State* state)
{
    TScriptContext ctx(state);
    const TLightDef& l = selfLight(ctx, 1, argsAny);
    const TVec3d& p = l.position;
    const TVec3d& a = l.pointAt;
    const int on = l.enabled ? 1 : 0;
    const int shadows = l.castShadows ? 1 : 0;
    // Starts empty so that a kind without a case below still gives a valid string. A very large
    // coordinate can print as hundreds of digits; snprintf then cuts the text at 511 characters
    // and the terminator.
    char text[512] = "";
    switch (l.kind) {
    case lkPoint:
        std::snprintf(text, sizeof text,
                      "kind: point; enabled: %i; shadows: %i; pos: %.2f, %.2f, %.2f; color: %.2f, %.2f, %.2f", on,
                      shadows, p.x, p.y, p.z, l.colour[0], l.colour[1], l.colour[2]);
        break;
    case lkSpot:
        std::snprintf(text, sizeof text,
                      "kind: spot; enabled: %i; shadows: %i; pos: %.2f, %.2f, %.2f; pointAt: %.2f, %.2f, %.2f; "
                      "radius: %.2f; falloff: %.2f; color: %.2f, %.2f, %.2f",
                      on, shadows, p.x, p.y, p.z, a.x, a.y, a.z, l.radius, l.falloff, l.colour[0], l.colour[1],
                      l.colour[2]);
        break;
    case lkParallel:
        std::snprintf(text, sizeof text,
                      "kind: parallel; enabled: %i; shadows: %i; pos: %.2f, %.2f, %.2f; pointAt: %.2f, %.2f, %.2f; "
                      "color: %.2f, %.2f, %.2f",
                      on, shadows, p.x, p.y, p.z, a.x, a.y, a.z, l.colour[0], l.colour[1], l.colour[2]);
        break;
    default: break;
    }
    ctx.dropArgs();
    // Lua makes its own copy of the text, so the local buffer may go out of scope.
    lua_pushstring(state, text);
    return 1;
}

int lightGetKind(lua_State* state)
{
    TScriptContext ctx(state);
    const int kind = selfLight(ctx, 1, argsAny).kind;
    ctx.dropArgs();
    lua_pushinteger(state, kind);
    return 1;
}

int lightSetKind(lua_State* state)
{
    TScriptContext ctx(state);
    TLightDef& light = selfLight(ctx, 2, argsExact);
    const int kind = ctx.getIntArg(2, true);
    if (kind < lkPoint || kind > lkParallel) ctx.raise(msgInvalidParamValue);
    // Only the kind changes. Places, angles and colour stay stored, so a spot turned into a point
    // light and back still has its radius and falloff.
    light.kind = kind;
    ctx.dropArgs();
    return 0;
}

// Returns a pointer to the member, so one getter and one setter template serve both switches. The
// template argument gives each switch a plain function of its own for the method table.
bool TLightDef::*lightFlag(bool shadows) { return shadows ? &TLightDef::castShadows : &TLightDef::enabled; }

template <bool shadows>
int lightGetFlag(lua_State* state)
{
    TScriptContext ctx(state);
    const bool on = selfLight(ctx, 1, argsAny).*lightFlag(shadows);
    ctx.dropArgs();
    lua_pushboolean(state, on);
    return 1;
}

template <bool shadows>
int lightSetFlag(lua_State* state)
{
    TScriptContext ctx(state);
    TLightDef& light = selfLight(ctx, 2, argsExact);
    light.*lightFlag(shadows) = ctx.getBoolArg(2, true);
    ctx.dropArgs();
    return 0;
}

TVec3d TLightDef::*lightPoint(bool pointAt) { return pointAt ? &TLightDef::pointAt : &TLightDef::position; }

template <bool pointAt>
int lightGetPoint(lua_State* state)
{
    TScriptContext ctx(state);
    // Copied by value before the arguments are dropped. The script receives a new vector built
    // from this copy, so changing that vector does not move the light; setPos or setPointAt does.
    const TVec3d point = selfLight(ctx, 1, argsAny).*lightPoint(pointAt);
    ctx.dropArgs();
    ctx.pushObject(new TScriptVector(point));
    return 1;
}

template <bool pointAt>
int lightSetPoint(lua_State* state)
{
    TScriptContext ctx(state);
    TLightDef& light = selfLight(ctx, 2, vectorArgsLast);
    TVec3d point;
    // Everything from position 2 to the last argument is read as one vector.
    ctx.getVectorArg(2, ctx.argCount(), point, true);
    light.*lightPoint(pointAt) = point;
    ctx.dropArgs();
    return 0;
}

double TLightDef::*lightAngle(bool falloff) { return falloff ? &TLightDef::falloff : &TLightDef::radius; }

template <bool falloff>
int lightGetAngle(lua_State* state)
{
    TScriptContext ctx(state);
    const double angle = selfLight(ctx, 1, argsAny).*lightAngle(falloff);
    ctx.dropArgs();
    lua_pushnumber(state, angle);
    return 1;
}

template <bool falloff>
int lightSetAngle(lua_State* state)
{
    TScriptContext ctx(state);
    TLightDef& light = selfLight(ctx, 2, argsExact);
    const double angle = ctx.getNumberArg(2, true);
    // Values between the limits are stored as given: 45 stays 45, while -5 becomes 1 and 120
    // becomes 89.
    light.*lightAngle(falloff) = angle <= 0.0 ? narrowestAngle : angle >= rightAngle ? widestAngle : angle;
    ctx.dropArgs();
    return 0;
}

int lightGetColor(lua_State* state)
{
    TScriptContext ctx(state);
    const TLightDef& light = selfLight(ctx, 1, argsAny);
    const TVec3d rgb(light.colour[0], light.colour[1], light.colour[2]);
    ctx.dropArgs();
    ctx.pushObject(new TScriptVector(rgb));
    return 1;
}

int lightSetColor(lua_State* state)
{
    TScriptContext ctx(state);
    TLightDef& light = selfLight(ctx, 2, vectorArgsLast);
    TVec3d rgb;
    ctx.getVectorArg(2, ctx.argCount(), rgb, true);
    // Also sets the fourth component back to opaque.
    setRgb(light.colour, rgb);
    ctx.dropArgs();
    return 0;
}

template <int kind>
int lightSetKindValues(lua_State* state)
{
    TScriptContext ctx(state);
    TLightDef& light = selfLight(ctx, 1, argsAny);
    // Position 1 is the light, so the values begin at 2. Without any, the light takes the new kind
    // and is handed its present values again.
    setKindFromArgs(ctx, light, kind, 2);
    ctx.dropArgs();
    return 0;
}

}  // namespace

const luaL_Reg TScriptLight::classFunctions[] = {{"__call", lightNew}, {nullptr, nullptr}};

// The flag, point and angle templates are told apart only by their bool argument, so a swapped
// true and false here would compile and quietly read or write the other member. The null pair ends
// the list.
const luaL_Reg TScriptLight::methods[] = {VNK_SHARED_METHODS(TScriptLight),
                                          {"__tostring", lightToString},
                                          {"getKind", lightGetKind},
                                          {"setKind", lightSetKind},
                                          {"getEnabled", lightGetFlag<false>},
                                          {"setEnabled", lightSetFlag<false>},
                                          {"getCastShadows", lightGetFlag<true>},
                                          {"setCastShadows", lightSetFlag<true>},
                                          {"getPos", lightGetPoint<false>},
                                          {"setPos", lightSetPoint<false>},
                                          {"getPointAt", lightGetPoint<true>},
                                          {"setPointAt", lightSetPoint<true>},
                                          {"getRadius", lightGetAngle<false>},
                                          {"setRadius", lightSetAngle<false>},
                                          {"getFalloff", lightGetAngle<true>},
                                          {"setFalloff", lightSetAngle<true>},
                                          {"getColor", lightGetColor},
                                          {"setColor", lightSetColor},
                                          {"setPoint", lightSetKindValues<lkPoint>},
                                          {"setSpot", lightSetKindValues<lkSpot>},
                                          {"setParallel", lightSetKindValues<lkParallel>},
                                          {nullptr, nullptr}};
