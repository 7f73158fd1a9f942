/*
 * Maps points to the image by two angles about a centre, one after the other. The constructor
 * builds three directions square to each other; calcUV measures the first angle about a fixed one
 * of them and the second from the direction the first call hands back. Only the first angle is
 * kept continuous across a polygon.
 */
#include "ldraw/documents/tex_map_spherical.h"

#include <cmath>

#include "base/matrix.h"

namespace {

double toRadians(double degrees) { return degrees * M_PI / 180.0; }

bool isFullTurn(double degrees)
{
    return degrees >= TTexMapProjection::fullTurnDegrees || degrees <= -TTexMapProjection::fullTurnDegrees;
}

}  // namespace

TTexMapSpherical::TTexMapSpherical(const TVec3d& p1, const TVec3d& p2, const TVec3d& p3,
                                   double longitudeDegrees, double latitudeDegrees)
    : front((p2 - p1).normalized()), normal((p2 - p1).cross(p3 - p1).normalized()),
      longitude(toRadians(longitudeDegrees)), latitude(toRadians(latitudeDegrees)),
      fullLongitude(isFullTurn(longitudeDegrees)), fullLatitude(isFullTurn(latitudeDegrees))
{
    origin = p1;
    // Needs front and normal, which the initialiser list has set by now.
    side = normal.cross(front).normalized();
}

void TTexMapSpherical::calcUV(const TVec3d* points, int count, float* uv) const
{
    TContinuity continuity;
    for (int i = 0; i < count; i++) {
        TVec3d dir;
        double u;
        double v;
        // Up to a latitude sweep of 180 degrees, longitude is measured first, about the normal. A
        // wider sweep swaps the roles: latitude goes first, about side, and is then the angle that
        // is kept continuous.
        if (latitude <= M_PI) {
            u = angularTexCoord(points, count, i, normal, front, longitude, true, &continuity, &dir);
            // The first call must run before this one, since it fills dir with the point's
            // direction flattened into the plane. The angle from there to the point is its
            // elevation: 0 in the plane gives v = 0.5, and 45 degrees at a sweep of 180 gives 0.75
            // or 0.25, depending on the side. The reference differs from point to point, so no
            // continuity record is passed.
            v = angularTexCoord(points, count, i, normal.cross(dir).normalized(), dir, latitude, true, nullptr,
                                nullptr);
        } else {
            v = angularTexCoord(points, count, i, side, front, latitude, true, &continuity, &dir);
            u = angularTexCoord(points, count, i, dir.cross(side).normalized(), dir, longitude, true, nullptr,
                                nullptr);
        }
        uv[2 * i] = static_cast<float>(u);
        uv[2 * i + 1] = static_cast<float>(v);
    }
}

std::unique_ptr<TTexMapProjection> TTexMapSpherical::clone(const TMatrix& matrix) const
{
    auto copy = std::make_unique<TTexMapSpherical>();
    cloneBase(*copy, matrix);
    copy->front = front;
    // All three directions are turned by the same matrix, while the sweeps are angles and carry
    // over unchanged.
    copy->front.rotate(matrix);
    copy->normal = normal;
    copy->normal.rotate(matrix);
    copy->side = side;
    copy->side.rotate(matrix);
    copy->longitude = longitude;
    copy->latitude = latitude;
    copy->fullLongitude = fullLongitude;
    copy->fullLatitude = fullLatitude;
    copy->mode = mode;
    return copy;
}

bool TTexMapSpherical::repeatsU() const { return fullLongitude; }
bool TTexMapSpherical::repeatsV() const { return fullLatitude; }
