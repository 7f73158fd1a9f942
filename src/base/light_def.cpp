/*
 * Fills in a light's fields by kind; a view's light is first turned from the eye's frame into the
 * world and then handed to setParallel.
 */
#include "base/light_def.h"

#include <algorithm>

namespace {

constexpr int colourParts = 4;

}  // namespace

void TLightDef::setDefaults() { *this = TLightDef(); }

void TLightDef::setPoint(const TVec3d& newPosition, const float newColour[4])
{
    kind = lkPoint;
    position = newPosition;
    std::copy(newColour, newColour + colourParts, colour);
}

void TLightDef::setSpot(const TVec3d& newPosition, const TVec3d& newPointAt, const float newColour[4],
                        double newRadius, double newFalloff)
{
    kind = lkSpot;
    position = newPosition;
    pointAt = newPointAt;
    std::copy(newColour, newColour + colourParts, colour);
    radius = newRadius;
    falloff = newFalloff;
}

void TLightDef::setFromView(const TViewLightPlacement& view)
{
    constexpr float white[colourParts] = {1.0f, 1.0f, 1.0f, 1.0f};
    TVec3d towardsLight = view.lightDirection;
    towardsLight.normalize();
    // A model size of 200 puts the light 100 away from the centre.
    towardsLight = towardsLight * (0.5 * view.modelSize);
    TMatrix toWorld;
    view.viewOrientation.getOri(toWorld);
    // The orientation leads from world to eye; for a pure rotation the transpose is the inverse,
    // so it leads back. The centre is added only afterwards, being in world space already.
    toWorld.setTranspose();
    towardsLight.transform(toWorld);
    setParallel(view.rotationCentre + towardsLight, view.rotationCentre, white);
    // setParallel does not touch this flag, so a light switched off before would otherwise stay
    // off.
    enabled = true;
}

void TLightDef::setParallel(const TVec3d& newPosition, const TVec3d& newPointAt, const float newColour[4])
{
    kind = lkParallel;
    position = newPosition;
    pointAt = newPointAt;
    std::copy(newColour, newColour + colourParts, colour);
}
