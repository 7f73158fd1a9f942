#pragma once

#include "base/vec3d.h"
#include "base/vec3f.h"

// Rays, lines and segments.

// Intersects the ray origin + t * dir with a plane; true when t >= 0. A ray
// parallel to the plane gives an infinite or NaN t (only +inf counts as a hit).
bool rayPlaneIntersect(const TVec3d& origin, const TVec3d& dir, const TVec3d& planePoint,
                       const TVec3d& planeNormal, TVec3d& out);
bool rayPlaneIntersect3f(const TVec3f& origin, const TVec3f& dir, const TVec3f& planePoint,
                         const TVec3f& planeNormal, TVec3f& out);
double rayPlaneParam(const TVec3d& origin, const TVec3d& dir, const TVec3d& planePoint,
                     const TVec3d& planeNormal);

// Vector from p to its perpendicular foot on the line (unit direction).
void pointToLineVec(const TVec3d& p, const TVec3d& linePoint, const TVec3d& lineDir, TVec3d& out,
                    bool normalise);
void pointToLineDist(const TVec3d& linePoint, const TVec3d& lineDir, const TVec3d& q,
                     double& distance, double& param);

// Parameters of the closest points of the lines p + t * d and a + s * (b - a), unclamped.
void closestLineParams3f(const TVec3f& p, const TVec3f& d, const TVec3f& a, const TVec3f& b,
                         TVec3f& segVec, double& s, double& t);
double lineLineDist3f(const TVec3f& p, const TVec3f& d, const TVec3f& a, const TVec3f& e);

// Whether the ray passes the segment a-b within maxDist; on success point becomes
// the nearest segment point (onSegment) or the midpoint between the closest points.
bool rayNearSegment(const TVec3f& p, const TVec3f& d, const TVec3f& a, const TVec3f& b,
                    bool onSegment, TVec3f& point, double maxDist, TVec3f& segVec, double& s);
