// Finishing a render mesh: normals split or smoothed per vertex, the corners
// distributed into their groups, texture coordinates, the final index arrays
// and the donor meshes merged in.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "base/logger.h"
#include "base/matrix.h"
#include "ldraw/documents/render_build_space.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "ldraw/documents/tex_map_projection.h"
#include "library/ldraw_color.h"

namespace {

// Normals closer than this per component are one normal.
constexpr double sameNormalTolerance = 0.0001;
// Faces meeting at more than this angle keep their own normals.
constexpr double smoothingAngle = M_PI / 3.0;
// Percentages of the vertex report.
constexpr double percent = 100.0;

// Values listed per key, all in one array: a list per key cost an
// allocation for every vertex of every part.
struct TKeyedLists {
    std::vector<int> offsets;   // key k's values start at offsets[k] and end at offsets[k + 1]
    std::vector<int> values;

    // The span points into values, so it must not outlive these lists. A key without values gives
    // an empty span.
    std::span<const int> of(int key) const
    {
        const auto k = static_cast<size_t>(key);
        return std::span<const int>(values).subspan(static_cast<size_t>(offsets[k]),
                                                    static_cast<size_t>(offsets[k + 1] - offsets[k]));
    }
    bool has(int key, int value) const
    {
        const std::span<const int> list = of(key);
        return std::find(list.begin(), list.end(), value) != list.end();
    }
};

// The lists of keyCount keys from the pairs forEach hands its callback, each
// key's values in the order they came; forEach hands the same pairs each time.
template <class ForEachPair>
TKeyedLists listByKey(int keyCount, ForEachPair forEach)
{
    // A counting sort in two passes: count per key, turn the counts into start offsets, then place
    // the values. The pairs (0,5), (2,7), (0,6) with 3 keys give offsets 0, 2, 2, 3 and values 5,
    // 6, 7; key 1 is empty. Handing over different pairs in the second pass would write outside a
    // key's range.
    TKeyedLists lists;
    lists.offsets.assign(static_cast<size_t>(keyCount) + 1, 0);
    forEach([&lists](int key, int) { lists.offsets[static_cast<size_t>(key) + 1]++; });
    for (size_t k = 1; k < lists.offsets.size(); k++) lists.offsets[k] += lists.offsets[k - 1];
    lists.values.resize(static_cast<size_t>(lists.offsets.back()));
    std::vector<int> next(lists.offsets.begin(), lists.offsets.end() - 1);
    forEach([&lists, &next](int key, int value) {
        lists.values[static_cast<size_t>(next[static_cast<size_t>(key)]++)] = value;
    });
    return lists;
}

// For each vertex its corners, the last corner first.
TKeyedLists cornersPerVertex(const TRenderBuildSpace& ws, int vertexCount)
{
    // The order matters: the normal met first keeps the original vertex number, so walking the
    // corners the other way would renumber the vertices.
    return listByKey(vertexCount, [&ws](auto add) {
        for (int c = static_cast<int>(ws.corners.size()) - 1; c >= 0; c--) {
            add(ws.corners[static_cast<size_t>(c)].vertex, c);
        }
    });
}

// For each welded point the points an edge line joins it to. Asked for every
// edge of every corner of a vertex: a search through all the part's edges
// each time took a third of the smoothing.
TKeyedLists hardEdgesPerPoint(const TRenderBuildSpace& ws)
{
    // The edges list holds pairs of line vertices, translated here to welded points, the numbering
    // that faces share. Each edge is entered from both ends, so a lookup works from either one.
    return listByKey(static_cast<int>(ws.pointVertex.size()), [&ws](auto add) {
        for (size_t e = 0; e + 1 < ws.edges.size(); e += 2) {
            const int a = ws.lineVertexPoint[static_cast<size_t>(ws.edges[e])];
            const int b = ws.lineVertexPoint[static_cast<size_t>(ws.edges[e + 1])];
            add(a, b);
            add(b, a);
        }
    });
}

// The least float dot product of two normals whose angle is within the
// smoothing angle. The angle falls as the dot grows, so a dot at least this
// large joins smoothly exactly where its arc cosine is within the angle; the
// search asks acos once per float bit, not once per corner of every mesh.
float smoothingDotThreshold()
{
    // Bisection that keeps both conditions true at every step. It ends when the two are
    // neighbouring floats, near 0.5 for the angle of 60 degrees.
    float within = 1.0f;   // acos(within) <= smoothingAngle
    float beyond = 0.0f;   // acos(beyond) > smoothingAngle
    while (std::nextafter(beyond, within) != within) {
        const float middle = beyond + (within - beyond) / 2.0f;
        (std::acos(double(middle)) <= smoothingAngle ? within : beyond) = middle;
    }
    return within;
}

// The dot product is the cosine of the angle just for normals of unit length. A dot of 0.9, about
// 26 degrees, joins; one of 0.4, about 66 degrees, does not.
bool joinsSmoothly(const TVec3f& a, const TVec3f& b)
{
    static const float threshold = smoothingDotThreshold();
    // A NaN dot (a degenerate normal) joins nothing, as its arc cosine did.
    return a.dot(b) >= threshold;
}

// Index of the normal in the list (by the tolerance), or -1.
int findNormal(const std::vector<TVec3f>& list, const TVec3f& normal)
{
    // The first match wins. Closeness within a tolerance does not carry over from one normal to
    // the next, so the outcome can depend on the order of the list.
    for (size_t i = 0; i < list.size(); i++) {
        if (list[i].sameAs(normal, sameNormalTolerance)) return static_cast<int>(i);
    }
    return -1;
}

// Packs a into the high half and b into the low half; (1, 2) becomes 0x100000002. The cast of b to
// unsigned keeps a negative value from spreading its sign bits over a.
uint64_t pointPair(int a, int b) { return uint64_t(uint32_t(a)) << 32 | uint32_t(b); }

}  // namespace

// The format must take an int and then a double. With 40 vertices left of a potential 160 it
// reports 25.00; a potential of 0 reports 0.
void TRenderData::logVertexRatio(const char* format, int potential) const
{
    if (!logContext || !logAdmits(logLevelInfo)) return;
    const int total = vertexCount + lineVertexCount;
    logMsg(logContext, logLevelInfo, format, total, potential > 0 ? percent * total / potential : 0.0);
}

// Ends the build begun by beginRawData or beginRawDataCounts. The order is fixed: normals decide
// the vertex of each corner, the group lists then copy those vertices, texture coordinates
// renumber the lists, and the final arrays are written from them. The workspace goes in the end,
// even on failure. A call without a workspace, as after an empty build, succeeds.
bool TRenderData::finalize()
{
    if (!workspace) {
        logContext = nullptr;
        return true;
    }
    if (indexing) {
        const int potential = potentialVertices(triangleCount, quadCount, edgeCount, condLineCount);
        logVertexRatio("Mesh reduced to %i vertices (%.2f%% of org)", potential);
        // A mesh of lines alone, or of donors alone, has no face vertices that could need normals.
        if (vertexCount == 0) {
            fillGroupIndexLists();
        } else {
            if (smoothing) {
                smoothNormals();
            } else {
                splitByNormals();
            }
            fillGroupIndexLists();
            if (textures) calcTextureCoords();
            logVertexRatio("Mesh inflated to %i vertices (%.2f%% of org)", potential);
        }
    } else {
        // Raw primitives entered their groups' lists as they were added, so this just counts them
        // and drops empty face groups.
        fillGroupIndexLists();
    }
    const bool ok = buildFinalArrays();
    workspace.reset();
    logContext = nullptr;
    return ok;
}

// Gives a vertex one copy for each distinct normal of the faces that meet there. The first normal
// keeps the vertex number and the others get new vertices at the end, on the same welded point. A
// closed cube goes from 8 vertices to 24, since three normals meet at each corner.
void TRenderData::splitByNormals()
{
    if (logContext && logAdmits(logLevelProgress)) logMsg(logContext, logLevelProgress, "Generating pos/normal pairs");
    TRenderBuildSpace& ws = *workspace;
    const TKeyedLists map = cornersPerVertex(ws, vertexCount);
    ws.vertexNormal.assign(static_cast<size_t>(vertexCount), TVec3f());
    // vertexCount grows inside the loop; the vertices added there already have a single normal and
    // must not be visited.
    const int originalCount = vertexCount;
    int pairs = 0;
    std::vector<TVec3f> found;
    std::vector<int> vertexOf;
    for (int v = 0; v < originalCount; v++) {
        found.clear();
        vertexOf.clear();
        for (int c : map.of(v)) {
            TRenderBuildSpace::TCorner& corner = ws.corners[static_cast<size_t>(c)];
            const TVec3f& normal = ws.polygons[static_cast<size_t>(corner.polygon)].normal;
            int at = findNormal(found, normal);
            if (at < 0) {
                at = static_cast<int>(found.size());
                found.push_back(normal);
                int vertex = v;
                if (at == 0) {
                    ws.vertexNormal[static_cast<size_t>(v)] = normal;
                } else {
                    vertex = vertexCount++;
                    // vertexPoint and vertexNormal are indexed by the same vertex number, so both
                    // must grow together with vertexCount.
                    ws.vertexPoint.push_back(ws.vertexPoint[static_cast<size_t>(v)]);
                    ws.vertexNormal.push_back(normal);
                }
                vertexOf.push_back(vertex);
            }
            // Redirecting the corner leaves the map usable: it lists corners under their old
            // vertex, and each corner is visited once.
            corner.vertex = vertexOf[static_cast<size_t>(at)];
        }
        pairs += static_cast<int>(found.size());
    }
    if (logContext && logAdmits(logLevelInfo)) logMsg(logContext, logLevelInfo, "Generated %i normals", pairs);
}

// Groups the corners round each vertex by walking from face to face across common edges, stopping
// at edge lines and at sharp angles. Each group becomes one vertex with an averaged normal; the
// first keeps the vertex number and the others are appended, as in splitByNormals.
void TRenderData::smoothNormals()
{
    if (logContext && logAdmits(logLevelProgress)) {
        logMsg(logContext, logLevelProgress, "Generating normals / smoothing geometry");
    }
    TRenderBuildSpace& ws = *workspace;
    const TKeyedLists map = cornersPerVertex(ws, vertexCount);
    ws.vertexNormal.assign(static_cast<size_t>(vertexCount), TVec3f());
    const TKeyedLists hardEdges = hardEdgesPerPoint(ws);
    // Goes through to the welded point because neighbouring corners may already have moved to a
    // split vertex. A split vertex keeps its point, so the answer stays the same throughout the
    // loop.
    auto cornerPoint = [&ws](int corner) {
        return ws.vertexPoint[static_cast<size_t>(ws.corners[static_cast<size_t>(corner)].vertex)];
    };
    auto cornerNormal = [&ws](int corner) -> const TVec3f& {
        return ws.polygons[static_cast<size_t>(ws.corners[static_cast<size_t>(corner)].polygon)].normal;
    };
    const int originalCount = vertexCount;
    int made = 0;
    // Work lists of one vertex, kept for the next: per corner (by position in
    // its corners) the welded points its polygon's edges through the vertex
    // lead to, whether each was followed, and the corner's group.
    std::vector<std::array<int, 2>> edgeEnds;
    std::vector<std::array<bool, 2>> used;
    std::vector<int> groupOf;
    std::vector<size_t> stack;
    std::vector<TVec3f> distinct;
    for (int v = 0; v < originalCount; v++) {
        const std::span<const int> corners = map.of(v);
        // One face alone has nothing to be smoothed with, so its normal is taken over as it is.
        if (corners.size() == 1) {
            ws.vertexNormal[static_cast<size_t>(v)] = cornerNormal(corners[0]);
            made++;
            continue;
        }
        const int here = ws.vertexPoint[static_cast<size_t>(v)];
        const size_t n = corners.size();
        edgeEnds.resize(n);
        for (size_t i = 0; i < n; i++) {
            const int c = corners[i];
            const TRenderBuildSpace::TPolygon& polygon =
                ws.polygons[static_cast<size_t>(ws.corners[static_cast<size_t>(c)].polygon)];
            const int k = c - polygon.firstCorner;
            const int count = polygon.cornerCount;
            // The previous and the next corner of the polygon, wrapping at its ends: for corner 0
            // of a quad these are corners (0 + 3) % 4 = 3 and 1. Adding count before subtracting
            // keeps the remainder from going negative.
            edgeEnds[i] = {cornerPoint(polygon.firstCorner + (k + count - 1) % count),
                           cornerPoint(polygon.firstCorner + (k + 1) % count)};
        }
        groupOf.assign(n, -1);
        used.assign(n, {false, false});
        int groups = 0;
        for (size_t start = 0; start < n; start++) {
            if (groupOf[start] >= 0) continue;
            // Each corner still without a group starts a new one, and the stack holds corners
            // whose neighbours are yet to be checked. An explicit stack avoids recursion at
            // vertices where many faces meet.
            stack.assign(1, start);
            groupOf[start] = groups;
            while (!stack.empty()) {
                const size_t i = stack.back();
                stack.pop_back();
                for (size_t p = 0; p < edgeEnds[i].size(); p++) {
                    if (used[i][p]) continue;
                    used[i][p] = true;
                    const int w = edgeEnds[i][p];
                    // An edge line drawn between two points keeps the faces on either side apart
                    // here, however small the angle between them. They can still end up in one
                    // group by the way round the other side of the vertex.
                    if (hardEdges.has(here, w)) continue;
                    for (size_t j = 0; j < n; j++) {
                        if (j == i || groupOf[j] >= 0) continue;
                        const bool shares = edgeEnds[j][0] == w || edgeEnds[j][1] == w;
                        // The angle is tested between neighbours, not against the group's first
                        // face. Faces turned 0, 40 and 80 degrees along a curve therefore form one
                        // group, though its ends differ by more than the limit.
                        if (!shares || !joinsSmoothly(cornerNormal(corners[i]), cornerNormal(corners[j]))) continue;
                        // Marked when pushed, not when popped, so a corner cannot enter the stack
                        // twice.
                        groupOf[j] = groups;
                        stack.push_back(j);
                    }
                }
            }
            groups++;
        }
        for (int g = 0; g < groups; g++) {
            distinct.clear();
            for (size_t i = 0; i < n; i++) {
                // Equal normals count once. A flat side cut into two triangles then weighs no more
                // than a neighbour made of one quad, and the result does not lean toward the side
                // with more pieces.
                if (groupOf[i] == g && findNormal(distinct, cornerNormal(corners[i])) < 0) {
                    distinct.push_back(cornerNormal(corners[i]));
                }
            }
            TVec3f sum;
            for (const TVec3f& normal : distinct) sum += normal;
            sum.normalize();
            int vertex = v;
            if (g == 0) {
                ws.vertexNormal[static_cast<size_t>(v)] = sum;
            } else {
                vertex = vertexCount++;
                ws.vertexPoint.push_back(here);
                ws.vertexNormal.push_back(sum);
            }
            made++;
            for (size_t i = 0; i < n; i++) {
                // Every corner belongs to exactly one group, so in the end each one is given the
                // vertex of its group.
                if (groupOf[i] == g) ws.corners[static_cast<size_t>(corners[i])].vertex = vertex;
            }
        }
    }
    if (logContext && logAdmits(logLevelInfo)) logMsg(logContext, logLevelInfo, "Generated %i normals", made);
}

// Appends the corners in the order in which faces were added. Since a polygon's corners are
// consecutive, each primitive stays whole in its group's list. It must run once per build, as a
// second run would append the corners again.
void TRenderData::fillGroupIndexLists()
{
    if (indexing && workspace) {
        const TRenderBuildSpace& ws = *workspace;
        for (const TRenderBuildSpace::TCorner& corner : ws.corners) {
            ws.polygons[static_cast<size_t>(corner.polygon)].group->indexList.push_back(corner.vertex);
        }
    }
    for (TRenderGroup* group : groups) {
        group->primitiveCount = static_cast<int>(group->indexList.size()) / group->verticesPerPrimitive();
    }
    removeEmptyGroups();
}

void TRenderData::removeEmptyGroups()
{
    // Runs backwards so that a removal does not shift groups still to be visited.
    for (int i = groups.count - 1; i >= 0; i--) {
        TRenderGroup* group = groups[i];
        if (!group->isFace() || group->primitiveCount > 0) continue;
        // Done before the removal, while the group can still be read. The run lengths must match
        // the groups, because runStart and the loops over runs depend on them. Line groups are not
        // removed.
        runLengths[runOf(group)]--;
        groups.removeAt(i);
    }
}

// Computes a coordinate pair for each textured corner, then renumbers the face vertices so that
// one vertex has one pair. Reads the group lists, so fillGroupIndexLists has to come first.
// Without textured groups nothing is renumbered.
void TRenderData::calcTextureCoords()
{
    const int first = runStart(rrTextured);
    if (runLengths[rrTextured] == 0) return;
    if (logContext && logAdmits(logLevelProgress)) {
        logMsg(logContext, logLevelProgress, "Calculating texture coordinates.");
    }
    TRenderBuildSpace& ws = *workspace;
    int texturedCorners = 0;
    int texturedPolygons = 0;
    for (int g = first; g < first + runLengths[rrTextured]; g++) {
        TRenderGroup* group = groups[g];
        const int per = group->verticesPerPrimitive();
        for (int p = 0; p < group->primitiveCount; p++) {
            TVec3d points[4];
            for (int k = 0; k < per; k++) {
                const int vertex = group->indexList[static_cast<size_t>(p * per + k)];
                const TVec3f& point = ws.welder.point(ws.vertexPoint[static_cast<size_t>(vertex)]);
                points[k] = TVec3d(point.x, point.y, point.z);
            }
            float uv[8];
            // The projection sees the whole polygon at once, not corner by corner. The array has
            // two floats for each of up to four corners.
            group->projection->calcUV(points, per, uv);
            for (int k = 0; k < per; k++) {
                int pair;
                // Equal pairs share a number, so corners with the same vertex and the same
                // coordinates can become one vertex again below.
                ws.texWelder.add({uv[2 * k], uv[2 * k + 1]}, pair);
                group->texIndexList.push_back(pair);
            }
            texturedCorners += per;
            texturedPolygons++;
        }
    }
    // One new vertex per (vertex, texture pair) in order of first use, the
    // textured ones first; untextured corners use pair 0 of their vertex.
    std::map<uint64_t, int> newVertexOf;
    std::vector<int> newPoint;
    std::vector<int> newPair;
    std::vector<TVec3f> newNormal;
    auto remap = [&](int vertex, int pair) {
        const uint64_t key = pointPair(vertex, pair);
        // The next free number is offered and kept if the key is new; otherwise the earlier number
        // comes back. Vertex 7 used with pairs 2 and 5 becomes two vertices, and a further use
        // with pair 2 finds the first of them.
        const auto [at, added] = newVertexOf.emplace(key, static_cast<int>(newPoint.size()));
        if (added) {
            newPoint.push_back(ws.vertexPoint[static_cast<size_t>(vertex)]);
            newPair.push_back(pair);
            newNormal.push_back(ws.vertexNormal[static_cast<size_t>(vertex)]);
        }
        return at->second;
    };
    for (int g = first; g < first + runLengths[rrTextured]; g++) {
        TRenderGroup* group = groups[g];
        for (size_t k = 0; k < group->indexList.size(); k++) {
            group->indexList[k] = remap(group->indexList[k], group->texIndexList[k]);
        }
    }
    // Taken between the two passes: vertices below this number have a coordinate and those from it
    // on have none. buildFinalArrays and mergeDonors rely on that split.
    texCoordCount = static_cast<int>(newPoint.size());
    for (int g = runStart(rrUntextured); g < runLengths[rrUntextured]; g++) {
        for (int& index : groups[g]->indexList) index = remap(index, 0);
    }
    // Untextured corners that reused a textured vertex keep its coordinate;
    // the rest have none.
    for (size_t i = static_cast<size_t>(texCoordCount); i < newPair.size(); i++) newPair[i] = -1;
    // The three lists change together, as they share the new numbering. The corners in the
    // workspace keep the old one, so from here on the groups' lists are the ones to read.
    ws.vertexPoint = std::move(newPoint);
    ws.vertexTexPair = std::move(newPair);
    ws.vertexNormal = std::move(newNormal);
    vertexCount = static_cast<int>(ws.vertexPoint.size());
    if (logContext && logAdmits(logLevelInfo)) {
        logMsg(logContext, logLevelInfo, "Calculated %i (%i unique ones) texture coordinates for %i polygons.",
               texturedCorners, ws.texWelder.count(), texturedPolygons);
    }
}

// Sizes the arrays for the mesh and its donors together, then writes its own part. Face vertices
// lie in four blocks: own textured, donors' textured, own untextured, donors' untextured. All
// vertices with coordinates thus come first, and texCoords can be indexed by vertex number.
bool TRenderData::buildFinalArrays()
{
    dropLineSources();
    faceGLState = glsNone;
    lineGLState = glsNone;
    TRenderBuildSpace& ws = *workspace;
    // The mesh's own counts are set aside because mergeDonors adds the donors to the members.
    const int ownVertices = vertexCount;
    const int ownTextured = texCoordCount;
    const int ownLineVertices = lineVertexCount;
    int ownFaceIndices = 0;
    int ownLineIndices = 0;
    for (const TRenderGroup* group : groups) {
        (group->isFace() ? ownFaceIndices : ownLineIndices) += static_cast<int>(group->indexList.size());
    }
    int64_t vertices = ownVertices, textured = ownTextured, faceIndexTotal = ownFaceIndices;
    int64_t lineVertexTotal = ownLineVertices, lineIndexTotal = ownLineIndices;
    for (const TRenderBuildSpace::TDonor& donor : ws.donors) {
        vertices += donor.mesh->vertexCount;
        textured += donor.mesh->texCoordCount;
        faceIndexTotal += donor.mesh->faceIndices.count;
        lineVertexTotal += donor.mesh->lineVertexCount;
        lineIndexTotal += donor.mesh->lineIndices.count;
    }
    // The sums are 64-bit, so that many donors cannot wrap them before this check; the arrays are
    // counted in int.
    if (vertices > INT32_MAX || faceIndexTotal > INT32_MAX || lineVertexTotal > INT32_MAX ||
        lineIndexTotal > INT32_MAX) {
        logMeshAllocFailure(double(sizeof(TVec3f)) * double(vertices));
        return false;
    }
    if (!allocMesh(int(vertices), int(textured), int(faceIndexTotal), int(lineVertexTotal), int(lineIndexTotal),
                   nullptr)) {
        return false;
    }
    const int donorTextured = int(textured) - ownTextured;
    // Own untextured vertices move up past the donors' textured ones. With 10 own textured
    // vertices and 4 from donors, vertex 9 stays at 9 and vertex 10 goes to 14.
    auto ownSlot = [&](int vertex) { return vertex < ownTextured ? vertex : vertex + donorTextured; };
    if (indexing) {
        for (int i = 0; i < ownVertices; i++) {
            const int slot = ownSlot(i);
            positions[slot] = ws.welder.point(ws.vertexPoint[static_cast<size_t>(i)]);
            normals[slot] = ws.vertexNormal[static_cast<size_t>(i)];
            if (i < ownTextured) {
                const TPointWelder2f::TPoint& uv = ws.texWelder.point(ws.vertexTexPair[static_cast<size_t>(i)]);
                texCoords[2 * i] = uv.u;
                texCoords[2 * i + 1] = uv.v;
            }
        }
        for (int i = 0; i < ownLineVertices; i++) {
            lineVertices[i] = ws.welder.point(ws.lineVertexPoint[static_cast<size_t>(i)]);
        }
    } else if (donorTextured > 0 && ownVertices > 0) {
        // Raw vertices are all untextured: they move behind the donors' textured ones.
        std::memmove(positions.items + donorTextured, positions.items, sizeof(TVec3f) * size_t(ownVertices));
        // The ranges overlap when there are more vertices than places to move, which memmove
        // allows. Both arrays must shift by the same amount as ownSlot does for the indices. In a
        // raw build the contents written before allocMesh are still needed here.
        std::memmove(normals.items + donorTextured, normals.items, sizeof(TVec3f) * size_t(ownVertices));
    }
    int faceOffset = 0;
    int lineOffset = 0;
    // The stored order of a conditional line: control 1, line point 1, line point 2, control 2.
    static constexpr int condOrder[4] = {2, 0, 1, 3};
    for (TRenderGroup* group : groups) {
        const int count = static_cast<int>(group->indexList.size());
        if (group->isFace()) {
            group->firstIndex = static_cast<uint32_t>(faceOffset);
            // The index order follows the groups, so each group ends up with one continuous range
            // starting at firstIndex.
            for (int k = 0; k < count; k++) {
                faceIndices[faceOffset++] = static_cast<uint32_t>(ownSlot(group->indexList[static_cast<size_t>(k)]));
            }
            group->glFirst = static_cast<int>(group->firstIndex);
            group->glCount = count;
        } else {
            group->firstIndex = static_cast<uint32_t>(lineOffset);
            for (int k = 0; k < count; k++) {
                // Reorders within each block of four. For k = 4 to 7 the sources are 6, 4, 5 and
                // 7, which turns line points first, controls last into the stored order.
                const int source = group->kind == rgCondLines ? k - k % 4 + condOrder[k % 4] : k;
                lineIndices[lineOffset++] = static_cast<uint32_t>(group->indexList[static_cast<size_t>(source)]);
            }
            // Lines get their drawing range in prepareLineGLData, as it depends on the
            // conditional-line method.
            group->glFirst = 0;
            group->glCount = 0;
        }
        group->indexCount = static_cast<uint32_t>(count);
        // Swapping with an empty vector gives the memory back, which clear() would not have to do.
        std::vector<int>().swap(group->indexList);
        std::vector<int>().swap(group->texIndexList);
    }
    // Donors' textured vertices start right after the own textured ones, their untextured ones
    // after all own vertices. With 10 textured of 30 own vertices and 4 textured from donors, the
    // bases are 10 and 34.
    mergeDonors(ownTextured, int(textured) + (ownVertices - ownTextured), faceOffset, ownLineVertices, lineOffset);
    return true;
}

// Copies each donor, transformed, into the room that buildFinalArrays left. The bases and offsets
// are the next free places and move on with every donor, so donors must come in the same list as
// was used for the totals.
void TRenderData::mergeDonors(int texturedBase, int untexturedBase, int faceOffset, int lineVertexBase,
                              int lineOffset)
{
    const TRenderBuildSpace& ws = *workspace;
    for (const TRenderBuildSpace::TDonor& donor : ws.donors) {
        const TRenderData& source = *donor.mesh;
        // Normals go through the inverse transpose, which keeps them perpendicular to their faces
        // under uneven scaling. Their length can change on the way, hence the normalize after the
        // rotation.
        TMatrix normalMatrix = donor.matrix;
        normalMatrix.invert();
        normalMatrix.setTranspose();
        // Maps a donor's vertex to its new place. One offset would not do, because its textured
        // and untextured vertices go to different blocks.
        std::vector<int> slotOf(static_cast<size_t>(source.vertexCount));
        for (int i = 0; i < source.vertexCount && i < source.positions.count; i++) {
            const bool textured = i < source.texCoordCount;
            const int slot = textured ? texturedBase + i : untexturedBase + (i - source.texCoordCount);
            slotOf[static_cast<size_t>(i)] = slot;
            TVec3f position = source.positions[i];
            position.transform(donor.matrix);
            positions[slot] = position;
            TVec3f normal = source.normals[i];
            normal.rotate(normalMatrix);
            normal.normalize();
            normals[slot] = normal;
            boundingBox.addPointF(position);
            if (textured) {
                texCoords[2 * slot] = source.texCoords[2 * i];
                texCoords[2 * slot + 1] = source.texCoords[2 * i + 1];
            }
        }
        for (int i = 0; i < source.lineVertexCount && i < source.lineVertices.count; i++) {
            TVec3f point = source.lineVertices[i];
            point.transform(donor.matrix);
            lineVertices[lineVertexBase + i] = point;
        }
        for (const TRenderGroup* from : source.groups) {
            // Donor groups are not joined with own groups of the same colour, since their indices
            // lie elsewhere in the array and a group has just one range.
            auto owned = std::make_unique<TRenderGroup>(this, from->kind);
            TRenderGroup* group = owned.get();
            group->edgeColour = from->edgeColour;
            group->primitiveCount = from->primitiveCount;
            group->indexCount = from->indexCount;
            // The donor's own colour comes first, then the one given to addDonor; with neither,
            // the group keeps the colour it was created with.
            if (from->colour.color) {
                group->colour = from->colour;
            } else if (donor.hasColour) {
                group->colour = donor.colour;
            }
            // The clone is made with the donor's matrix and registered with this mesh, so the
            // group does not refer to a projection held by the source.
            if (from->projection) group->projection = addTexMapProjection(from->projection->clone(donor.matrix));
            const int per = from->verticesPerPrimitive();
            if (from->isFace()) {
                group->firstIndex = static_cast<uint32_t>(faceOffset);
                for (uint32_t k = 0; k < from->indexCount; k++) {
                    // Reversing the corners within each primitive turns its winding round. For
                    // triangles, k = 3, 4, 5 reads 5, 4, 3; the primitives themselves keep their
                    // order.
                    const uint32_t within = donor.reverse ? k - k % per + (per - 1 - k % per) : k;
                    faceIndices[faceOffset++] = static_cast<uint32_t>(
                        slotOf[source.faceIndices[int(from->firstIndex + within)]]);
                }
                group->glFirst = static_cast<int>(group->firstIndex);
                group->glCount = static_cast<int>(group->indexCount);
            } else {
                group->firstIndex = static_cast<uint32_t>(lineOffset);
                // Line vertices have no textured block, so a plain offset is enough. The source is
                // a finished mesh, so its conditional lines are already in the stored order and
                // are not reordered again.
                for (uint32_t k = 0; k < from->indexCount; k++) {
                    lineIndices[lineOffset++] =
                        source.lineIndices[int(from->firstIndex + k)] + static_cast<uint32_t>(lineVertexBase);
                }
            }
            addGroup(std::move(owned));
        }
        // Moves past this donor in both blocks: one with 12 vertices, 4 of them textured, takes
        // the bases from 10 and 34 to 14 and 42.
        texturedBase += source.texCoordCount;
        untexturedBase += source.vertexCount - source.texCoordCount;
        lineVertexBase += source.lineVertexCount;
        vertexCount += source.vertexCount;
        texCoordCount += source.texCoordCount;
        lineVertexCount += source.lineVertexCount;
        triangleCount += source.triangleCount;
        quadCount += source.quadCount;
        // These totals must cover the merged groups, because prepareLineGLData sizes its arrays
        // from edgeCount and condLineCount and then walks all line groups.
        edgeCount += source.edgeCount;
        condLineCount += source.condLineCount;
    }
}
