#pragma once
// TGeomBuffer: generated primitives with their points, and the references the
// flexible-part code collects while it assembles a segment.
#include <memory>
#include <vector>

#include "base/grow_array.h"
#include "base/matrix.h"
#include "base/vec3f.h"
#include "ldraw/lines/geom_primitive.h"

class TLDSubFile;

class TGeomBuffer {
public:
    // Appends a copy of the point; answers its index.
    int addFacePoint(const TVec3f& point);
    int addLinePoint(const TVec3f& point);
    // New primitives from face points (triangles, quads) or line points.
    void addTriangle(int i, int j, int k, const TLDrawColorRef& colour);
    void addQuad(int i, int j, int k, int l, const TLDrawColorRef& colour);
    void addLine(int i, int j, const TLDrawColorRef& colour);
    void addConditionalLine(int i, int j, int k, int l, const TLDrawColorRef& colour);
    // Empties every list.
    void clear();

    TGrowArray<int> colourCodes;
    std::vector<std::unique_ptr<TMatrix>> matrices;
    TGrowArray<uint8_t> invertFlags;
    TGrowArray<TLDSubFile*> subFiles;   // not owned
    std::unique_ptr<std::vector<TVec3f>> facePoints;   // made on first use
    std::unique_ptr<std::vector<TVec3f>> linePoints;
    std::vector<std::unique_ptr<TGeomPrimitive>> primitives;

private:
    TGeomPrimitive& newPrimitive();
    // Index into the list; an index outside it reads as the origin, so a
    // wrong index in generated geometry never reads past the list.
    static TVec3f pointAt(const std::unique_ptr<std::vector<TVec3f>>& list, int index);
};
