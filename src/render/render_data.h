#pragma once
// TRenderData: the render mesh of a sub-file, built by render preparation on a
// worker and drawn by the views. Its client arrays stay after upload: picking,
// region tests and bounds read them.
#include <cstdint>

#include "base/grow_array.h"
#include "base/owning_array.h"
#include "base/vec3f.h"
#include "render/bounding_box.h"

class TLDLine;
class TLDSubFile;
class TMatrix;
class TPickRay;
class TPickRegion;
class TRenderGroup;

class TRenderData {
public:
    TRenderData(TLDSubFile* owner, int kind);
    TRenderData(const TRenderData&) = delete;
    TRenderData& operator=(const TRenderData&) = delete;
    ~TRenderData();

    // Empties bounds, groups and client arrays; the owner changes when one is given.
    void clear(TLDSubFile* newOwner);
    // Deletes the main vertex and index buffer objects.
    void releaseBuffers();
    // Deletes every GL buffer object of the mesh.
    void releaseAllBuffers();

    // Appends a group of the kind over count indexes of its index
    // array from first.
    TRenderGroup* addGroup(uint32_t groupKind, uint32_t first, uint32_t count);
    // Offers the triangles and quads of the face groups to the ray with the
    // hot kind and line; true when any was taken.
    bool pickFaces(TPickRay& ray, int hotKind, TLDLine* line);
    // Whether any position lies inside the region.
    bool intersectsRegion(TPickRegion& region);
    // Resets the box and grows it by every position (transformed when a matrix
    // is given); a mesh without positions takes the vertices of its edge groups.
    void calcBoundingBox(TBoundingBox& box, const TMatrix* matrix) const;

    TLDSubFile* owner;
    int kind;
    int vertexCount = 0;
    int triangleCount = 0;
    int quadCount = 0;
    bool buffersUploaded = false;
    TOwningArray<TRenderGroup> groups;
    TBoundingBox boundingBox;             // over the points added
    TGrowArray<TVec3f> positions;
    TGrowArray<uint32_t> faceIndices;
    TGrowArray<TVec3f> lineVertices;
    TGrowArray<uint32_t> lineIndices;

private:
    void deleteGroups();
};
