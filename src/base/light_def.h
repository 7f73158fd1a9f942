#pragma once
// TLightDef: one light of an animation or an export scene. A point light
// shines from its position; a spot light from its position towards its
// point-at position, within its falloff angle; a parallel light along the
// direction from its position to its point-at position. The radius goes to
// the exporters with the rest.
#include "base/vec3d.h"

enum TLightKind : int {
    lkPoint = 0,
    lkSpot = 1,
    lkParallel = 2
};

struct TLightDef {
    static constexpr double defaultRadius = 30.0;
    static constexpr double defaultFalloff = 45.0;

    // A white point light at the origin, enabled and casting shadows.
    void setDefaults();
    // The kind with its places and colour (red, green, blue, alpha); the
    // other fields stay.
    void setPoint(const TVec3d& newPosition, const float newColour[4]);
    void setSpot(const TVec3d& newPosition, const TVec3d& newPointAt, const float newColour[4], double newRadius,
                 double newFalloff);
    void setParallel(const TVec3d& newPosition, const TVec3d& newPointAt, const float newColour[4]);

    int kind = lkPoint;                            // TLightKind
    TVec3d position;
    TVec3d pointAt;
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    double radius = defaultRadius;                 // degrees
    double falloff = defaultFalloff;               // degrees: a spot light's cone
    bool enabled = true;
    bool castShadows = true;
};
