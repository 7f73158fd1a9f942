/*
 * Projects points straight onto two edge directions that start at P1 and divides by the edge
 * lengths. Each point is worked out on its own, without regard to the rest of its polygon.
 */
#include "ldraw/documents/tex_map_planar.h"

namespace {

// The direction and length from a to b; a zero length leaves it as it is.
void unitAndLength(const TVec3d& a, const TVec3d& b, TVec3d& dir, double& length)
{
    // The length has to be measured before dir is scaled, as calcUV divides by it.
    dir = b - a;
    length = dir.length();
    if (length != 0.0) dir *= 1.0 / length;
}

}  // namespace

TTexMapPlanar::TTexMapPlanar(const TVec3d& p1, const TVec3d& p2, const TVec3d& p3)
{
    origin = p1;
    unitAndLength(p1, p2, dirU, lengthU);
    unitAndLength(p1, p3, dirV, lengthV);
}

void TTexMapPlanar::calcUV(const TVec3d* points, int count, float* uv) const
{
    for (int i = 0; i < count; i++) {
        const TVec3d offset = points[i] - origin;
        // With P1 (0, 0, 0), P2 (20, 0, 0) and P3 (0, 0, 10), the point (5, 0, 10) gets u = 5 / 20
        // = 0.25 and v = 10 / 10 = 1. Points outside the image are not clamped.
        uv[2 * i] = static_cast<float>(offset.dot(dirU) / lengthU);
        uv[2 * i + 1] = static_cast<float>(offset.dot(dirV) / lengthV);
    }
}

std::unique_ptr<TTexMapProjection> TTexMapPlanar::clone(const TMatrix& matrix) const
{
    auto copy = std::make_unique<TTexMapPlanar>();
    cloneBase(*copy, matrix);
    copy->dirU = dirU;
    copy->dirU.rotate(matrix);
    copy->dirV = dirV;
    copy->dirV.rotate(matrix);
    copy->lengthU = lengthU;
    copy->lengthV = lengthV;
    return copy;
}

bool TTexMapPlanar::repeatsU() const { return false; }
bool TTexMapPlanar::repeatsV() const { return false; }
