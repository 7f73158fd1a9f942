/*
 * Manages the storage of a render mesh and reads it back for picking and bounds. The groups lie in
 * one list cut into four consecutive runs whose borders exist only as runLengths, so addGroup and
 * deleteGroups change list and lengths together. Allocation of the base arrays is all or nothing:
 * a failure logs the size and empties them all. Picking and the edge bounds check a group's
 * indexes against the arrays first and skip a group that doesn't fit.
 */
#include "ldraw/documents/render_data.h"

#include <new>

#include "base/logger.h"
#include "base/matrix.h"
#include "base/pick_ray.h"
#include "base/pick_region.h"
#include "ldraw/documents/render_build_space.h"
#include "ldraw/documents/render_group.h"
#include "ldraw/documents/tex_map_projection.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

constexpr double bytesPerMiB = 1048576.0;

// Vertex processing modes of the library settings: none, welded with split
// normals, welded with smoothed normals.
constexpr int vertexProcessingMin = 1;
constexpr int vertexProcessingSmooth = 2;

// Sizes the array to exactly n elements (n < 0 leaves it alone); false when
// memory runs out, with the size asked for in bytes.
template <class T>
bool sizeArray(TGrowArray<T>& array, int n, const TGrowArray<T>* source, double& failedBytes)
{
    if (n < 0) return true;
    try {
        array.setCapacityClip(n);
    } catch (const std::bad_alloc&) {
        failedBytes = double(sizeof(T)) * n;
        return false;
    }
    array.count = n;
    if (source && n > 0) {
        // The shorter length wins: 10 source elements into 6 keep the first 6, while 6 into 10
        // leave the last 4 unwritten here.
        const int copied = source->count < n ? source->count : n;
        for (int i = 0; i < copied; i++) array.items[i] = source->items[i];
    }
    return true;
}

}  // namespace

TRenderData::TRenderData(TLDSubFile* owner, bool useBFC, bool generated, const TRenderData* copySource)
    : owner(owner), bfcUsable(useBFC)
{
    applyLibrarySettings(generated);
    // Has to come before the copying, since it zeroes the counts and presence flags; null keeps
    // the owner set above.
    clear(nullptr);
    if (!copySource) return;
    vertexCount = copySource->vertexCount;
    lineVertexCount = copySource->lineVertexCount;
    texCoordCount = copySource->texCoordCount;
    triangleCount = copySource->triangleCount;
    quadCount = copySource->quadCount;
    edgeCount = copySource->edgeCount;
    condLineCount = copySource->condLineCount;
    boundingBox = copySource->boundingBox;
    for (int i = 0; i < rpCount; i++) presence[i] = copySource->presence[i];
    // allocMesh takes texture pairs and doubles them again: 8 floats are passed as 4 pairs. If it
    // fails, the mesh keeps the copied counts but has no arrays and no groups.
    if (!allocMesh(copySource->positions.count, copySource->texCoords.count / 2, copySource->faceIndices.count,
                   copySource->lineVertices.count, copySource->lineIndices.count, copySource)) {
        return;
    }
    // Index ranges can be taken over unchanged because the index arrays were copied whole. The
    // projection pointers still lead into the source, which must therefore outlive the use of
    // these groups.
    for (const TRenderGroup* from : copySource->groups) {
        auto group = std::make_unique<TRenderGroup>(this, from->kind);
        group->colour = from->colour;
        group->projection = from->projection;
        group->edgeColour = from->edgeColour;
        group->primitiveCount = from->primitiveCount;
        group->firstIndex = from->firstIndex;
        group->indexCount = from->indexCount;
        group->glFirst = from->glFirst;
        group->glCount = from->glCount;
        addGroup(std::move(group));
    }
}

TRenderData::~TRenderData()
{
    // Ties destruction to the conditions of releaseAllBuffers: GUI thread, context current.
    releaseAllBuffers();
    deleteGroups();
}

void TRenderData::applyLibrarySettings(bool generated)
{
    // Without a library manager the mesh is smoothed, textured and has no thresholds. Mode 1 welds
    // without smoothing, mode 2 does both, and mode 0 switches off indexing and textures alike.
    const int mode = libMan ? libMan->vertexProcessingMode : vertexProcessingSmooth;
    textures = (libMan ? libMan->useTextures : true) && mode > 0;
    indexing = mode == vertexProcessingMin || mode == vertexProcessingSmooth;
    smoothing = mode == vertexProcessingSmooth;
    warnThreshold = libMan ? libMan->vpmPotVCntWarn : 0;
    if (generated) {
        autoDisableThreshold = generatedAutoDisable;
        limitThreshold = 0;
    } else {
        autoDisableThreshold = libMan ? libMan->vpmPotVCntAutoDisable : 0;
        limitThreshold = libMan ? libMan->vpmPotVCntLimit : 0;
    }
}

void TRenderData::deleteGroups()
{
    groups.clear();
    for (int& length : runLengths) length = 0;
}

void TRenderData::freeClientArrays()
{
    positions.setCapacityClip(0);
    normals.setCapacityClip(0);
    texCoords.setCapacityClip(0);
    faceIndices.setCapacityClip(0);
    lineVertices.setCapacityClip(0);
    lineIndices.setCapacityClip(0);
}

// The draw pointers may lead into client arrays, so whoever frees those calls this too, or the
// line passes would read freed memory.
void TRenderData::dropLineSources()
{
    lineDrawVertices = nullptr;
    lineDrawIndices = nullptr;
    lineDrawVertexCount = 0;
    lineDrawIndexCount = 0;
}

// The buffer names survive on purpose of later deletion: releaseAllBuffers still needs them, while
// the reset GL states mark the data as not uploaded.
void TRenderData::clear(TLDSubFile* newOwner)
{
    boundingBox = TBoundingBox();
    snapFigureBox = TBoundingBox();
    snapFigureBoxMade = false;
    freeClientArrays();
    dropLineSources();
    faceGLState = glsNone;
    lineGLState = glsNone;
    deleteGroups();
    vertexCount = lineVertexCount = texCoordCount = 0;
    triangleCount = quadCount = edgeCount = condLineCount = 0;
    for (bool& flag : presence) flag = false;
    // The groups that point at these projections are already gone at this step.
    projections.clear();
    lineGLVertices.setCapacityClip(0);
    lineGLIndices.setCapacityClip(0);
    workspace.reset();
    for (int list = 0; list < bucketListCount; list++) bucketIndex[list] = bucketStamp[list] = -1;
    if (newOwner) owner = newOwner;
}

// A negative count leaves its array alone, 0 empties it. For example, 24 vertices and 10 pairs
// give 24 positions, 24 normals and 20 floats. The chain stops at the first array that fails, so
// the logged size is that array's alone, and even arrays passed as negative are then emptied.
bool TRenderData::allocMesh(int vertices, int texCoordPairs, int faceIndexCount, int lineVertexCount,
                            int lineIndexCount, const TRenderData* source)
{
    double failedBytes = 0.0;
    const bool ok = sizeArray(positions, vertices, source ? &source->positions : nullptr, failedBytes) &&
                    sizeArray(normals, vertices, source ? &source->normals : nullptr, failedBytes) &&
                    sizeArray(texCoords, texCoordPairs < 0 ? -1 : 2 * texCoordPairs,
                              source ? &source->texCoords : nullptr, failedBytes) &&
                    sizeArray(faceIndices, faceIndexCount, source ? &source->faceIndices : nullptr, failedBytes) &&
                    sizeArray(lineVertices, lineVertexCount, source ? &source->lineVertices : nullptr,
                              failedBytes) &&
                    sizeArray(lineIndices, lineIndexCount, source ? &source->lineIndices : nullptr, failedBytes);
    if (ok) return true;
    logMeshAllocFailure(failedBytes);
    freeClientArrays();
    dropLineSources();
    faceGLState = glsNone;
    lineGLState = glsNone;
    return false;
}

void TRenderData::logMeshAllocFailure(double bytes) const
{
    if (!logAdmits(logLevelError)) return;
    logMsg(logContext, logLevelError,
           "Failed to allocate memory for the base mesh data (%.3fMiB) , will not render this part.",
           bytes / bytesPerMiB);
}

// Gives both line arrays or neither; a failure leaves the base mesh as it was, so its faces are
// unaffected.
bool TRenderData::allocLineGLData(int vertices, int indices)
{
    double failedBytes = 0.0;
    if (sizeArray<TVec3f>(lineGLVertices, vertices, nullptr, failedBytes) &&
        sizeArray<uint32_t>(lineGLIndices, indices, nullptr, failedBytes)) {
        return true;
    }
    if (logAdmits(logLevelError)) {
        logMsg(logContext, logLevelError,
               "Failed to allocate memory for the OpenGL mesh data (%.3fMiB), part will not be fully drawn.",
               failedBytes / bytesPerMiB);
    }
    lineGLVertices.setCapacityClip(0);
    lineGLIndices.setCapacityClip(0);
    return false;
}

int TRenderData::runOf(uint32_t kind, const TTexMapProjection* projection)
{
    switch (kind) {
    case rgEdges: return rrEdges;
    case rgCondLines: return rrCondLines;
    // Every other kind counts as a face, and only there does the projection matter.
    default: return projection ? rrTextured : rrUntextured;
    }
}

int TRenderData::runOf(const TRenderGroup* group) { return runOf(group->kind, group->projection); }

// Sums the runs before this one: with lengths 5, 2, 7, 1 the edges start at 5 + 2 = 7.
int TRenderData::runStart(int run) const
{
    int start = 0;
    for (int i = 0; i < run; i++) start += runLengths[i];
    return start;
}

TRenderGroup* TRenderData::addGroup(std::unique_ptr<TRenderGroup> owned)
{
    TRenderGroup* group = owned.get();
    const int run = runOf(group);
    // With lengths 5, 2, 7, 1 a textured group goes in at 5 + 2 = 7, pushing the edge groups back
    // by one. The length may grow only afterwards, and group was fetched earlier because the move
    // empties owned.
    groups.insert(runStart(run) + runLengths[run], std::move(owned));
    runLengths[run]++;
    if (!group->isFace()) return group;
    const bool textured = run == rrTextured;
    int flag;
    // A colour reference without a colour object is inherited; otherwise an alpha below 1 makes it
    // transparent. Flags are only ever set here, so adding a second group of the same sort changes
    // nothing.
    if (!group->colour.color) {
        flag = textured ? rpTexturedInherited : rpUntexturedInherited;
    } else if (group->colour.color->mainRGBA[3] < 1.0f) {
        flag = textured ? rpTexturedTransparent : rpUntexturedTransparent;
    } else {
        flag = textured ? rpTexturedOpaque : rpUntexturedOpaque;
    }
    presence[flag] = true;
    return group;
}

TRenderGroup* TRenderData::addRangeGroup(uint32_t groupKind, uint32_t first, uint32_t count)
{
    auto owned = std::make_unique<TRenderGroup>(this, groupKind);
    TRenderGroup* group = owned.get();
    group->firstIndex = first;
    group->indexCount = count;
    group->glFirst = static_cast<int>(first);
    group->glCount = static_cast<int>(count);
    const int perPrimitive = group->verticesPerPrimitive();
    // The division drops an incomplete last primitive: at 3 vertices each, 13 indexes make 4.
    group->primitiveCount = perPrimitive > 0 ? int(count) / perPrimitive : 0;
    return addGroup(std::move(owned));
}

TTexMapProjection* TRenderData::addTexMapProjection(std::unique_ptr<TTexMapProjection> projection)
{
    projections.push_back(std::move(projection));
    // The pointer stays valid when the vector grows, since only the owning pointers move.
    return projections.back().get();
}

namespace {

// Whether the group's range lies inside an index array of the size, so that a
// damaged mesh is skipped instead of read out of bounds.
bool rangeFits(const TRenderGroup* group, int indexCount)
{
    // The sum needs 64 bits: 4294967290 + 10 would wrap to 4 in 32 bits and seem to fit.
    return uint64_t(group->firstIndex) + uint64_t(group->indexCount) <= uint64_t(indexCount);
}

// Whether every index of the group's range names one of the vertices.
bool indexesFit(const TRenderGroup* group, const TGrowArray<uint32_t>& indexes, int vertexCount)
{
    // Must come first: it keeps the loop below inside the index array and its end from wrapping.
    if (!rangeFits(group, indexes.count)) return false;
    for (uint32_t i = group->firstIndex; i < group->firstIndex + group->indexCount; i++) {
        if (indexes[int(i)] >= uint32_t(vertexCount)) return false;
    }
    return true;
}

}  // namespace

// Goes on after a hit, so every fitting face group is offered to the ray. The check covers
// indexCount while the pick walks primitiveCount, so both must describe the same range.
bool TRenderData::pickFaces(TPickRay& ray, int hotKind, TLDLine* line)
{
    bool taken = false;
    for (const TRenderGroup* group : groups) {
        if (!group->isFace()) continue;
        if (!indexesFit(group, faceIndices, positions.count)) continue;
        const bool hit = group->kind == rgTriangles
                             ? ray.pickTriangles(positions.items, faceIndices.items, int(group->firstIndex),
                                                 group->primitiveCount, hotKind, line, 0)
                             : ray.pickQuads(positions.items, faceIndices.items, int(group->firstIndex),
                                             group->primitiveCount, hotKind, line, 0);
        if (hit) taken = true;
    }
    return taken;
}

bool TRenderData::pickEdges(TPickRay& ray, double maxDistance, int hotKind, TLDLine* line)
{
    bool taken = false;
    for (const TRenderGroup* group : groups) {
        // Conditional lines take no part in the pick.
        if (group->kind != rgEdges || !indexesFit(group, lineIndices, lineVertices.count)) continue;
        if (ray.pickSegments(lineVertices.items, lineIndices.items, int(group->firstIndex), group->primitiveCount,
                             maxDistance, hotKind, line, 0)) {
            taken = true;
        }
    }
    return taken;
}

bool TRenderData::intersectsRegion(TPickRegion& region)
{
    // Only vertices count: a region lying wholly inside a large face, away from its corners, gives
    // false.
    return region.containsAnyPoint(positions.items, positions.count, 0);
}

void TRenderData::calcBoundingBox(TBoundingBox& box, const TMatrix* matrix) const
{
    box = TBoundingBox();
    auto add = [&](const TVec3f& p) {
        TVec3d point(p.x, p.y, p.z);
        // Each point is transformed by itself, which gives a tighter box under rotation than
        // transforming the corners of a finished box.
        if (matrix) point.transform(*matrix);
        box.addPoint(point);
    };
    if (positions.count > 0) {
        for (const TVec3f& p : positions) add(p);
        return;
    }
    // Reached only without positions; conditional lines are left out, and with no fitting edge
    // group the box stays as reset.
    for (const TRenderGroup* group : groups) {
        if (group->kind != rgEdges || !indexesFit(group, lineIndices, lineVertices.count)) continue;
        for (uint32_t i = group->firstIndex; i < group->firstIndex + group->indexCount; i++) {
            add(lineVertices[int(lineIndices[int(i)])]);
        }
    }
}
