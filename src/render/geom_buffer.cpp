/*
 * Collects points in two separate lists, one for faces and one for lines, and builds primitives
 * from indexes into them. Points must be added before a primitive names them, as the index is
 * resolved at once. An index is only good for the list that answered it, and only until clear.
 */
#include "render/geom_buffer.h"

namespace {

// Creates the list for its first point, which gets index 0; later points count up from there.
int append(std::unique_ptr<std::vector<TVec3f>>& list, const TVec3f& point)
{
    if (!list) list = std::make_unique<std::vector<TVec3f>>();
    list->push_back(point);
    return static_cast<int>(list->size()) - 1;
}

}  // namespace

int TGeomBuffer::addFacePoint(const TVec3f& point) { return append(facePoints, point); }

int TGeomBuffer::addLinePoint(const TVec3f& point) { return append(linePoints, point); }

TVec3f TGeomBuffer::pointAt(const std::unique_ptr<std::vector<TVec3f>>& list, int index)
{
    // Covers a list that was never made as well as a bad index. The point is returned by value, so
    // later growth of the list cannot invalidate it.
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return TVec3f();
    return (*list)[static_cast<size_t>(index)];
}

TGeomPrimitive& TGeomBuffer::newPrimitive()
{
    primitives.push_back(std::make_unique<TGeomPrimitive>());
    // The primitive lives on the heap, so this reference outlasts growth of the vector.
    return *primitives.back();
}

void TGeomBuffer::addTriangle(int i, int j, int k, const TLDrawColorRef& colour)
{
    newPrimitive().initTriangle(pointAt(facePoints, i), pointAt(facePoints, j), pointAt(facePoints, k), colour);
}

void TGeomBuffer::addQuad(int i, int j, int k, int l, const TLDrawColorRef& colour)
{
    const TVec3f four[4] = {pointAt(facePoints, i), pointAt(facePoints, j), pointAt(facePoints, k),
                            pointAt(facePoints, l)};
    newPrimitive().initQuadOrConditional(TGeomPrimitive::quad, four, colour);
}

void TGeomBuffer::addLine(int i, int j, const TLDrawColorRef& colour)
{
    newPrimitive().initLine(pointAt(linePoints, i), pointAt(linePoints, j), colour);
}

void TGeomBuffer::addConditionalLine(int i, int j, int k, int l, const TLDrawColorRef& colour)
{
    const TVec3f four[4] = {pointAt(linePoints, i), pointAt(linePoints, j), pointAt(linePoints, k),
                            pointAt(linePoints, l)};
    newPrimitive().initQuadOrConditional(TGeomPrimitive::conditional, four, colour);
}

void TGeomBuffer::clear()
{
    colourCodes.clear();
    matrices.clear();
    invertFlags.clear();
    subFiles.clear();
    primitives.clear();
    // Resetting drops the lists themselves; the next point added makes a new one and numbering
    // restarts at 0.
    facePoints.reset();
    linePoints.reset();
}
