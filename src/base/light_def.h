#pragma once
// TLightDef: one light of an animation or an export scene. A point light
// shines from its position; a spot light from its position towards its
// point-at position, within its falloff angle; a parallel light along the
// direction from its position to its point-at position. The radius goes to
// the exporters with the rest.
#include "base/matrix.h"
#include "base/vec3d.h"

enum TLightKind : int {
    lkPoint = 0,
    lkSpot = 1,
    lkParallel = 2
};

// What places a view's light: the point the view turns about, the direction
// towards its light in the eye's frame, the size (the box's diagonal) of the
// model it shows and its orientation, world to eye.
struct TViewLightPlacement {
    TVec3d rotationCentre;
    TVec3d lightDirection;
    double modelSize = 0.0;
    TMatrix viewOrientation;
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
    // The light a view lights its model with, for an export without lights of
    // its own: a white parallel light shining at the view's centre from half
    // the model's size away, the way the view's light comes in.
    void setFromView(const TViewLightPlacement& view);

    int kind = lkPoint;                            // TLightKind
    TVec3d position;
    TVec3d pointAt;
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    double radius = defaultRadius;                 // degrees
    double falloff = defaultFalloff;               // degrees: a spot light's cone
    bool enabled = true;
    bool castShadows = true;
};
