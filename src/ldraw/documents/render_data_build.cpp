// Filling a render mesh: the potential-vertex budget that starts a build,
// and the primitives added one by one, welded or raw.
#include <new>

#include "base/logger.h"
#include "base/matrix.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_build_space.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "ldraw/lines/geom_primitive.h"

namespace {

// Growth beyond the need of raw arrays that turn out too small.
constexpr int rawFaceSlack = 128;
constexpr int rawEdgeSlack = 130;
constexpr int rawCondSlack = 132;

// A threshold of 0 or less switches the check off, and a count equal to the threshold is not above
// it.
bool above(int64_t potential, int threshold) { return threshold > 0 && potential > threshold; }

// Keeps a count that a file can make as large as it likes inside int.
int clampCount(int64_t value) { return value > INT32_MAX ? INT32_MAX : static_cast<int>(value); }

// Sets the count along with the capacity, because the raw add methods write by index and do not
// append. The count is therefore room, not fill; the fill is rawVertices or rawLineVertices in the
// workspace. An array of 300 items that needs 303 with a slack of 128 ends at 431.
template <class T>
void growTo(TGrowArray<T>& array, int need, int slack)
{
    if (array.count >= need) return;
    array.setCapacity(need + slack);
    array.count = need + slack;
}

}  // namespace

// Sums in 64 bits and clamps at the end, so huge counts end as INT32_MAX and not as a negative
// number that would slip under the thresholds. With the line counts at 0 it also gives the vertex
// and index room that raw faces need, and with the face counts at 0 that of raw lines.
int TRenderData::potentialVertices(int64_t triangles, int64_t quads, int64_t edgeLines, int64_t condLines)
{
    return clampCount(triangleWeight * triangles + quadWeight * quads + edgeWeight * edgeLines +
                      condLineWeight * condLines);
}

// The return value does not depend on the log: with a null log the limit still applies, silently.
// False means the caller must give up the build.
bool TRenderData::logBudget(int potential, int triangles, int quads, int edgeLines, int condLines,
                            TLogContext* log)
{
    if (log && logAdmits(logLevelInfo)) {
        logMsg(log, logLevelInfo, "Raw data has %i potential vertices (tri %i; quad %i; norLine %i; conLine %i)",
               potential, triangles, quads, edgeLines, condLines);
    }
    if (!above(potential, limitThreshold)) return true;
    if (log && logAdmits(logLevelError)) {
        logMsg(log, logLevelError,
               "Mesh is too large, %i potential vertices (limit set to %i), render prep cancelled.", potential,
               limitThreshold);
    }
    if (log && logAdmits(logLevelInfo)) {
        logMsg(log, logLevelInfo,
               "Subfile has probably been deemed to be a part while it's a model, you can correct that by fixing "
               "the header for this subfile. But for now the subfile will not be rendered to prevent extremely "
               "long loading times and or memory problems.");
    }
    return false;
}

// Starts a build whose primitives follow through addTriangle, addQuad, addLine and
// addConditionalLine, and which ends with finalize. The counts size the budget and the raw arrays.
// True does not promise a workspace: an empty build that is allowed gets none made here, and
// finalize accepts that.
bool TRenderData::beginRawData(int triangles, int quads, int edgeLines, int condLines, bool failWhenEmpty,
                               TLogContext* log)
{
    clear(nullptr);
    logContext = nullptr;
    const int potential = potentialVertices(triangles, quads, edgeLines, condLines);
    if (!logBudget(potential, triangles, quads, edgeLines, condLines, log)) return false;
    // Checked before the workspace is made, because the flags decide how primitives are stored
    // from the first one on. They are members and are not switched back on here, so later code
    // must read them after this call.
    if ((indexing || smoothing) && above(potential, autoDisableThreshold)) {
        if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning,
                   "Large mesh detected, %i potential vertices (Threshold set to %i), will minimize vertex "
                   "related processing.",
                   potential, autoDisableThreshold);
        }
        indexing = textures = smoothing = false;
    } else if (indexing && above(potential, warnThreshold)) {
        if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning,
                   "Large mesh detected, %i potential vertices (Threshold set to %i), vertex related processing "
                   "could take a while.",
                   potential, warnThreshold);
        }
    }
    // The first operand is widened so that the whole sum runs in 64 bits and cannot wrap to a
    // false zero.
    if (int64_t(triangles) + quads + edgeLines + condLines <= 0) {
        if (log && logAdmits(logLevelWarning)) logMsg(log, logLevelWarning, "Nothing to do.");
        if (failWhenEmpty) return false;
        logContext = log;
        return true;
    }
    logContext = log;
    workspace = std::make_unique<TRenderBuildSpace>();
    // With indexing the final sizes are unknown until points are welded and vertices split, so
    // buildFinalArrays allocates then.
    if (indexing) return true;
    if (log && logAdmits(logLevelInfo)) {
        logMsg(log, logLevelInfo,
               "Vertex indexing disabled. Will use raw positional information as is, in combination with their "
               "'flat' normals.");
    }
    // Raw corners are not shared: each gets its own vertex and its own index, hence the same
    // number for both.
    const int faceVertices = potentialVertices(triangles, quads, 0, 0);
    const int lineVertices = potentialVertices(0, 0, edgeLines, condLines);
    if (allocMesh(faceVertices, 0, faceVertices, lineVertices, lineVertices, nullptr)) return true;
    // Without a workspace the add methods for primitives return at once, so a caller that goes on
    // after the failure writes nothing.
    workspace.reset();
    logContext = nullptr;
    return false;
}

// Starts a build in which the caller supplies the vertices itself, through addVertex and
// addLineVertex, and then the primitives by index. Since vertices may be shared, their number is
// given apart from the primitive counts, which here size the index arrays.
bool TRenderData::beginRawDataCounts(int vertices, int lineVertexTotal, int triangles, int quads, int edgeLines,
                                     int condLines, bool failWhenEmpty, TLogContext* log)
{
    // The vertices are taken exactly as given, so welding, smoothing and texture coordinates are
    // off, and the flags stay off afterwards.
    indexing = smoothing = textures = false;
    clear(nullptr);
    logContext = nullptr;
    const int potential = clampCount(int64_t(vertices) + lineVertexTotal);
    if (!logBudget(potential, triangles, quads, edgeLines, condLines, log)) return false;
    if (potential <= 0) {
        if (log && logAdmits(logLevelWarning)) logMsg(log, logLevelWarning, "Nothing to do.");
        return !failWhenEmpty;
    }
    logContext = log;
    workspace = std::make_unique<TRenderBuildSpace>();
    const int faceIndexTotal = potentialVertices(triangles, quads, 0, 0);
    const int lineIndexTotal = potentialVertices(0, 0, edgeLines, condLines);
    if (!allocMesh(vertices, -1, faceIndexTotal, lineVertexTotal, lineIndexTotal, nullptr)) {
        workspace.reset();
        logContext = nullptr;
        return false;
    }
    // The caller adds vertices and indices one by one: the arrays are room, not content.
    positions.count = normals.count = faceIndices.count = lineVertices.count = lineIndices.count = 0;
    return true;
}

// Finds the group a primitive belongs to, or makes it. Faces match on kind, colour code and
// projection, lines on kind, colour code and the edge colour flag. The projection is compared by
// pointer, so two equal projections at different addresses give two groups. The search stays
// within the run of this kind, which relies on addGroup keeping the runs together.
TRenderGroup* TRenderData::findGroup(uint32_t kind, const TLDrawColorRef& colour, TTexMapProjection* projection,
                                     bool edgeColourFlag)
{
    const bool face = kind == rgTriangles || kind == rgQuads;
    const int run = runOf(kind, projection);
    const int start = runStart(run);
    for (int i = start; i < start + runLengths[run]; i++) {
        TRenderGroup* group = groups[i];
        if (group->kind != kind || group->colour.code != colour.code) continue;
        if (face ? group->projection == projection : group->edgeColour == edgeColourFlag) return group;
    }
    auto owned = std::make_unique<TRenderGroup>(this, kind);
    TRenderGroup* group = owned.get();
    group->colour = colour;
    if (face) {
        group->projection = projection;
    } else {
        group->edgeColour = edgeColourFlag;
    }
    return addGroup(std::move(owned));
}

// Expects 3 or 4 points; any count but 3 is taken as a quad. In an indexed build this records a
// polygon and its corners in the workspace, and the vertices get their normals in finalize. Two
// triangles with a common edge make 6 corners but 4 vertices.
void TRenderData::addFace(const TVec3f* points, int count, const TLDrawColorRef& colour,
                          TTexMapProjection* projection)
{
    if (!workspace) return;
    const uint32_t kind = count == 3 ? rgTriangles : rgQuads;
    // A raw build makes no texture coordinates, so its faces go into untextured groups whatever
    // projection is passed.
    TRenderGroup* group = findGroup(kind, colour, indexing ? projection : nullptr, false);
    (count == 3 ? triangleCount : quadCount)++;
    if (!indexing) {
        addFaceRaw(points, count, group);
        return;
    }
    TRenderBuildSpace& ws = *workspace;
    TVec3f normal;
    normal.setTriNormalOf(points);
    const int polygon = static_cast<int>(ws.polygons.size());
    // The size of the corner list before the loop is this polygon's first corner. Its corners must
    // stay consecutive and in order, since smoothNormals finds a corner's neighbours by counting
    // from there.
    ws.polygons.push_back({normal, group, static_cast<int>(ws.corners.size()), count});
    for (int i = 0; i < count; i++) {
        const int point = ws.weldPoint(points[i]);
        // Taken after weldPoint, which may have added the entry. A negative value means that no
        // face has used this point yet.
        int& vertex = ws.pointVertex[static_cast<size_t>(point)];
        if (vertex < 0) {
            vertex = vertexCount++;
            ws.vertexPoint.push_back(point);
            boundingBox.addPointF(points[i]);
        }
        ws.corners.push_back({vertex, polygon});
    }
}

// Position, normal and index are written at the same place, so every corner carries the flat
// normal of its face. The group's list gets the vertex too, and buildFinalArrays later rewrites
// the index array from those lists, group by group.
void TRenderData::addFaceRaw(const TVec3f* points, int count, TRenderGroup* group)
{
    TRenderBuildSpace& ws = *workspace;
    const int need = ws.rawVertices + count;
    // True just when the counts announced at the start were too low; otherwise the arrays already
    // have the room.
    if (positions.count < need || faceIndices.count < need) {
        growTo(positions, need, rawFaceSlack);
        growTo(normals, need, rawFaceSlack);
        growTo(faceIndices, need, rawFaceSlack);
    }
    TVec3f normal;
    normal.setTriNormalOf(points);
    for (int i = 0; i < count; i++) {
        const int vertex = ws.rawVertices++;
        positions[vertex] = points[i];
        normals[vertex] = normal;
        faceIndices[vertex] = static_cast<uint32_t>(vertex);
        boundingBox.addPointF(points[i]);
        group->indexList.push_back(vertex);
    }
    vertexCount = ws.rawVertices;
}

void TRenderData::addTriangle(const TVec3f* points, const TLDrawColorRef& colour, TTexMapProjection* projection)
{
    addFace(points, 3, colour, projection);
}

void TRenderData::addQuad(const TVec3f* points, const TLDrawColorRef& colour, TTexMapProjection* projection)
{
    addFace(points, 4, colour, projection);
}

// Line vertices are numbered apart from face vertices but come from the same welder. The shared
// point numbers let smoothNormals tell which face edges have an edge line on them.
int TRenderData::weldLineVertex(const TVec3f& point, bool growBox)
{
    TRenderBuildSpace& ws = *workspace;
    const int welded = ws.weldPoint(point);
    int& lineVertex = ws.pointLineVertex[static_cast<size_t>(welded)];
    if (lineVertex < 0) {
        lineVertex = lineVertexCount++;
        ws.lineVertexPoint.push_back(welded);
        if (growBox) boundingBox.addPointF(point);
    }
    return lineVertex;
}

// Takes 2 points for an edge, or 4 for a conditional line: the two line points first, then the two
// control points. The order in which conditional lines are finally stored is made in
// buildFinalArrays.
void TRenderData::addLinePoints(const TVec3f* points, int count, TRenderGroup* group)
{
    TRenderBuildSpace& ws = *workspace;
    // Only line points grow the box, never the control points.
    constexpr int drawnPoints = 2;
    if (indexing) {
        // Kept apart because the edges list alone is read as hard edges; a conditional line does
        // not stop smoothing.
        std::vector<int>& list = count == 2 ? ws.edges : ws.condLines;
        for (int i = 0; i < count; i++) {
            const int vertex = weldLineVertex(points[i], i < drawnPoints);
            list.push_back(vertex);
            group->indexList.push_back(vertex);
        }
        return;
    }
    const int need = ws.rawLineVertices + count;
    if (lineVertices.count < need || lineIndices.count < need) {
        const int slack = count == 2 ? rawEdgeSlack : rawCondSlack;
        growTo(lineVertices, need, slack);
        growTo(lineIndices, need, slack);
    }
    for (int i = 0; i < count; i++) {
        const int vertex = ws.rawLineVertices++;
        lineVertices[vertex] = points[i];
        lineIndices[vertex] = static_cast<uint32_t>(vertex);
        if (i < drawnPoints) boundingBox.addPointF(points[i]);
        group->indexList.push_back(vertex);
    }
    lineVertexCount = ws.rawLineVertices;
}

void TRenderData::addLine(const TVec3f* points, const TLDrawColorRef& colour, bool edgeColourFlag)
{
    if (!workspace) return;
    addLinePoints(points, 2, findGroup(rgEdges, colour, nullptr, edgeColourFlag));
    edgeCount++;
}

void TRenderData::addConditionalLine(const TVec3f* points, const TLDrawColorRef& colour, bool edgeColourFlag)
{
    if (!workspace) return;
    addLinePoints(points, 4, findGroup(rgCondLines, colour, nullptr, edgeColourFlag));
    condLineCount++;
}

// Faces added this way carry no projection, and a primitive of another kind is ignored.
void TRenderData::addPrimitive(const TGeomPrimitive& primitive)
{
    switch (primitive.kind) {
    case TGeomPrimitive::triangle: addTriangle(primitive.points, primitive.colour, nullptr); break;
    case TGeomPrimitive::quad: addQuad(primitive.points, primitive.colour, nullptr); break;
    case TGeomPrimitive::edge: addLine(primitive.points, primitive.colour, primitive.edgeColour); break;
    case TGeomPrimitive::conditional:
        addConditionalLine(primitive.points, primitive.colour, primitive.edgeColour);
        break;
    default: break;
    }
}

// Appends, so it belongs to builds begun with beginRawDataCounts, where the counts start at 0. The
// result is the index to pass to addTriangleByIndex and addQuadByIndex.
int TRenderData::addVertex(const TVec3f& position, const TVec3f& normal)
{
    positions.add(position);
    normals.add(normal);
    boundingBox.addPointF(position);
    vertexCount = positions.count;
    if (workspace) workspace->rawVertices = vertexCount;
    return vertexCount - 1;
}

// The index returned counts line vertices alone and is meant for the edge and conditional methods.
// Passing false for growBox keeps a control point out of the bounding box.
int TRenderData::addLineVertex(const TVec3f& point, bool growBox)
{
    lineVertices.add(point);
    if (growBox) boundingBox.addPointF(point);
    lineVertexCount = lineVertices.count;
    if (workspace) workspace->rawLineVertices = lineVertexCount;
    return lineVertexCount - 1;
}

// Faces need indices from addVertex, lines those from addLineVertex. They are stored in the
// group's list unchanged, and the box is not touched because the vertices have already grown it.
// The edge colour flag has no effect on faces.
void TRenderData::addIndexed(uint32_t kind, const int* indices, int count, const TLDrawColorRef& colour,
                             bool edgeColourFlag)
{
    if (!workspace) return;
    TRenderGroup* group = findGroup(kind, colour, nullptr, edgeColourFlag);
    group->indexList.insert(group->indexList.end(), indices, indices + count);
    switch (kind) {
    case rgTriangles: triangleCount++; break;
    case rgQuads: quadCount++; break;
    case rgEdges: edgeCount++; break;
    default: condLineCount++; break;
    }
}

void TRenderData::addTriangleByIndex(int i1, int i2, int i3, const TLDrawColorRef& colour)
{
    const int indices[] = {i1, i2, i3};
    addIndexed(rgTriangles, indices, 3, colour, false);
}

void TRenderData::addQuadByIndex(int i1, int i2, int i3, int i4, const TLDrawColorRef& colour)
{
    const int indices[] = {i1, i2, i3, i4};
    addIndexed(rgQuads, indices, 4, colour, false);
}

void TRenderData::addEdgeByIndex(int i1, int i2, const TLDrawColorRef& colour, bool edgeColourFlag)
{
    const int indices[] = {i1, i2};
    addIndexed(rgEdges, indices, 2, colour, edgeColourFlag);
}

// The two line points come first and the control points last, as in addConditionalLine;
// buildFinalArrays reorders both alike.
void TRenderData::addConditionalByIndex(int i1, int i2, int i3, int i4, const TLDrawColorRef& colour,
                                        bool edgeColourFlag)
{
    const int indices[] = {i1, i2, i3, i4};
    addIndexed(rgCondLines, indices, 4, colour, edgeColourFlag);
}

// Notes the donor and copies nothing from its mesh yet. The source is held by pointer and read in
// finalize, so it must stay alive and unchanged until then. A null colour means that groups
// without a colour of their own get no replacement.
void TRenderData::addDonor(const TRenderData* source, const TMatrix& matrix, const TLDrawColorRef* colour,
                           bool reverse)
{
    if (!workspace || !source) return;
    workspace->donors.push_back({matrix, colour != nullptr, colour ? *colour : TLDrawColorRef(), reverse, source});
}

// Counts first, then adds, so the budget can refuse the subfile before any geometry is gathered. A
// subfile without geometry returns false.
bool TRenderData::buildFromSubFile(const TMatrix& matrix, const TLDrawColorRef& colour, TLogContext* log)
{
    if (!owner) return false;
    int triangles = 0, quads = 0, edgeLines = 0, condLines = 0;
    owner->countGeometry(triangles, quads, edgeLines, condLines);
    if (!beginRawData(triangles, quads, edgeLines, condLines, true, log)) return false;
    // The textures flag is read here, after beginRawData, which may have cleared it for a large
    // mesh.
    owner->addToRenderData(this, matrix, colour, nullptr, false, textures);
    return finalize();
}
