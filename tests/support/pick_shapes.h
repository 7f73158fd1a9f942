#pragma once
// Shapes the pick and region tests aim at: the region of a rectangle of the
// XY plane, and a cube mesh given by hand to a part.
#include <cstdint>
#include <memory>

#include "base/pick_region.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"

namespace vornik::test {

// A region of the XY rectangle [x0, x1] x [y0, y1] through the depths -100 to 100.
inline TPickRegion xyRegion(float x0, float y0, float x1, float y1)
{
    const TVec3f corners[8] = {{x0, y0, 100}, {x1, y0, 100}, {x1, y1, 100}, {x0, y1, 100},
                               {x0, y0, -100}, {x1, y0, -100}, {x1, y1, -100}, {x0, y1, -100}};
    TPickPlaneSet planes;
    TPickRegion::buildFrustumPlanes(planes, corners);
    TPickRegion region;
    region.setWorldPlanes(planes);
    return region;
}

// Makes the part a ready cube of half size 5 about its origin. Rays pass off
// the cube's centre: the faces' diagonals meet there.
inline void giveCubeMesh(TLDSubFile* part)
{
    part->renderData = std::make_unique<TRenderData>(part, 0);
    TRenderData* mesh = part->renderData.get();
    for (int i = 0; i < 8; i++) {
        mesh->positions.add(TVec3f(i & 1 ? 5.0f : -5.0f, i & 2 ? 5.0f : -5.0f, i & 4 ? 5.0f : -5.0f));
    }
    const uint32_t quads[24] = {1, 3, 7, 5, 0, 4, 6, 2, 2, 6, 7, 3, 0, 1, 5, 4, 0, 2, 3, 1, 4, 5, 7, 6};
    for (uint32_t index : quads) mesh->faceIndices.add(index);
    mesh->addRangeGroup(rgQuads, 0, 24);
    mesh->calcBoundingBox(mesh->boundingBox, nullptr);
    part->state = sfReady;
}

}  // namespace vornik::test
