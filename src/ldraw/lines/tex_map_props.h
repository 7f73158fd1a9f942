#pragma once
// TTexMapProps: the projection of a "0 !TEXMAP START" or "NEXT" line: how the
// texture image is laid onto the geometry of the block. The TEXMAP property
// dialog fills one and hands it to the line.
#include "base/vec3d.h"
#include "base/wide_string.h"

// Projection kinds: the index into texMapProjectionNames, 3 when unknown.
enum TTexMapProjectionKind : int { tpPlanar = 0, tpCylindrical = 1, tpSpherical = 2, tpUnknown = 3 };

struct TTexMapProps {
    int projection = tpPlanar;   // TTexMapProjectionKind
    TWideString textureName;     // the image as named in the line
    TWideString glossMapName;    // empty when the line has no GLOSSMAP
    TVec3d point1;
    TVec3d point2;
    TVec3d point3;
    double angleA = 0.0;         // cylindrical and spherical projections
    double angleB = 0.0;         // spherical projection

    // Planar projection, every number 0, both names empty.
    void clear();
};
