/*
 * Keeps a mesh's client arrays and the groups that index them, and answers picking and bounds from
 * them. Face groups index positions through faceIndices, edge groups index lineVertices through
 * lineIndices. Groups are taken as given when added and checked against the arrays when read, so a
 * damaged group is skipped while the others still count.
 */
#include "render/render_data.h"

#include "base/matrix.h"
#include "render/pick_ray.h"
#include "render/pick_region.h"
#include "render/render_group.h"

TRenderData::TRenderData(TLDSubFile* owner, int kind) : owner(owner), kind(kind) {}

TRenderData::~TRenderData()
{
    releaseAllBuffers();
    deleteGroups();
}

void TRenderData::deleteGroups() { groups.clear(); }

void TRenderData::clear(TLDSubFile* newOwner)
{
    // Null keeps the present owner. Group pointers handed out by addGroup() are no longer valid
    // after this call, as the groups are deleted below.
    if (newOwner) owner = newOwner;
    vertexCount = 0;
    triangleCount = 0;
    quadCount = 0;
    boundingBox = TBoundingBox();
    positions.setCapacityClip(0);
    faceIndices.setCapacityClip(0);
    lineVertices.setCapacityClip(0);
    lineIndices.setCapacityClip(0);
    deleteGroups();
    releaseAllBuffers();
}

void TRenderData::releaseBuffers() { buffersUploaded = false; }

void TRenderData::releaseAllBuffers() { releaseBuffers(); }

TRenderGroup* TRenderData::addGroup(uint32_t groupKind, uint32_t first, uint32_t count)
{
    TRenderGroup* group = groups[groups.add(std::make_unique<TRenderGroup>(this, groupKind))];
    group->firstIndex = first;
    group->indexCount = count;
    const int perPrimitive = group->verticesPerPrimitive();
    // Whole primitives only: 7 indexes of triangles make 2, and the odd index is ignored. An
    // unknown kind has 0 vertices per primitive and gets no primitives instead of a division by
    // zero.
    group->primitiveCount = perPrimitive > 0 ? int(count) / perPrimitive : 0;
    return group;
}

namespace {

// Whether the group's range lies inside an index array of the size, so that a
// damaged mesh is skipped instead of read out of bounds.
bool rangeFits(const TRenderGroup* group, int indexCount)
{
    // Added in 64 bits, because a 32-bit sum could wrap: 4294967295 + 2 would become 1 and pass.
    return uint64_t(group->firstIndex) + uint64_t(group->indexCount) <= uint64_t(indexCount);
}

// Whether every index of the group's range names one of the vertices.
bool indexesFit(const TRenderGroup* group, const TGrowArray<uint32_t>& indexes, int vertexCount)
{
    // Has to come first, since the loop below reads the index array over this range.
    if (!rangeFits(group, indexes.count)) return false;
    for (uint32_t i = group->firstIndex; i < group->firstIndex + group->indexCount; i++) {
        if (indexes[int(i)] >= uint32_t(vertexCount)) return false;
    }
    return true;
}

}  // namespace

bool TRenderData::pickFaces(TPickRay& ray, int hotKind, TLDLine* line)
{
    bool taken = false;
    for (const TRenderGroup* group : groups) {
        if (group->kind != rgTriangles && group->kind != rgQuads) continue;
        if (!indexesFit(group, faceIndices, positions.count)) continue;
        const bool hit = group->kind == rgTriangles
                             ? ray.pickTriangles(positions.items, faceIndices.items, int(group->firstIndex),
                                                 group->primitiveCount, hotKind, line, 0)
                             : ray.pickQuads(positions.items, faceIndices.items, int(group->firstIndex),
                                             group->primitiveCount, hotKind, line, 0);
        // The loop goes on after a hit, because a later group may hold a nearer one; the ray keeps
        // the nearest.
        if (hit) taken = true;
    }
    return taken;
}

bool TRenderData::intersectsRegion(TPickRegion& region)
{
    return region.containsAnyPoint(positions.items, positions.count, 0);
}

void TRenderData::calcBoundingBox(TBoundingBox& box, const TMatrix* matrix) const
{
    box = TBoundingBox();
    auto add = [&](const TVec3f& p) {
        TVec3d point(p.x, p.y, p.z);
        // Points are transformed one by one before they are added, which gives a tighter box than
        // transforming a finished box under rotation.
        if (matrix) point.transform(*matrix);
        box.addPoint(point);
    };
    // Edge vertices count only when there are no positions, so lines reaching beyond the faces do
    // not widen the box.
    if (positions.count > 0) {
        for (const TVec3f& p : positions) add(p);
        return;
    }
    for (const TRenderGroup* group : groups) {
        if (group->kind != rgEdges || !indexesFit(group, lineIndices, lineVertices.count)) continue;
        for (uint32_t i = group->firstIndex; i < group->firstIndex + group->indexCount; i++) {
            add(lineVertices[int(lineIndices[int(i)])]);
        }
    }
}
