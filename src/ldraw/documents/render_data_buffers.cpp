// The buffers of a render mesh: its face data copied into buffer objects at
// the first draw, and the line data of the library's conditional-line method,
// made from the client arrays and uploaded when drawing asks for it. The
// buffer objects themselves are the rendering core's (TMeshBufferStore).
// Uploads and releases run on the GUI thread with the GL context current.
#include <vector>

#include "ldraw/documents/mesh_buffer_store.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "library/ld_library_manager.h"

namespace {

// Conditional-line methods of the library settings.
constexpr int conLineAlwaysVisible = 0;
// Any other value of the setting takes the last branch of prepareLineGLData, which draws the
// stored line indices as they are.
constexpr int conLineVertexShader = 1;
// The vertex-shader method: two drawn blocks of five slots per conditional line.
constexpr int slotsPerCondLine = 10;
constexpr int slotsPerBlock = 5;

// The installed store when it draws from buffer objects; null otherwise.
TMeshBufferStore* storeInUse()
{
    TMeshBufferStore* store = TMeshBufferStore::installed();
    return store && store->buffersInUse() ? store : nullptr;
}

// Asks installed() and not storeInUse(), so a buffer made earlier can still be deleted once the
// store no longer draws from buffers. The name is zeroed in either case: 0 means no buffer, and a
// second release does nothing.
void deleteBuffer(uint32_t& name)
{
    if (name != 0) {
        if (TMeshBufferStore* store = TMeshBufferStore::installed()) store->deleteBuffer(name);
    }
    name = 0;
}

}  // namespace

// The client arrays stay, so uploadBuffers can make the buffers again from them.
void TRenderData::releaseBuffers()
{
    deleteBuffer(positionBuffer);
    deleteBuffer(normalBuffer);
    deleteBuffer(faceIndexBuffer);
    deleteBuffer(texCoordBuffer);
    faceGLState = glsNone;
}

// Drops the line side too, both the arrays made by prepareLineGLData and the buffers, so that
// method has to run again before lines are drawn.
void TRenderData::releaseAllBuffers()
{
    releaseBuffers();
    lineGLVertices.setCapacityClip(0);
    lineGLIndices.setCapacityClip(0);
    deleteBuffer(lineVertexBuffer);
    deleteBuffer(lineIndexBuffer);
    lineGLState = glsNone;
}

// glsDone is set before anything can fail: it records that the upload was tried, not that buffers
// exist. Without a store in use or without positions the names simply stay as they were.
void TRenderData::uploadBuffers()
{
    faceGLState = glsDone;
    TMeshBufferStore* store = storeInUse();
    if (!store || positions.count == 0) return;
    positionBuffer = store->makeBuffer(false, positions.items, sizeof(TVec3f) * size_t(positions.count));
    normalBuffer = store->makeBuffer(false, normals.items, sizeof(TVec3f) * size_t(normals.count));
    if (texCoordCount > 0) {
        texCoordBuffer = store->makeBuffer(false, texCoords.items, sizeof(float) * size_t(texCoords.count));
    }
    faceIndexBuffer = store->makeBuffer(true, faceIndices.items, sizeof(uint32_t) * size_t(faceIndices.count));
    // All or nothing: a missing coordinate buffer counts as a failure just when the mesh has
    // coordinates.
    const bool ok = positionBuffer && normalBuffer && faceIndexBuffer && (texCoordCount == 0 || texCoordBuffer);
    if (ok) return;
    // Drawing falls back to the client arrays.
    releaseBuffers();
    // releaseBuffers has put the state back to glsNone, so the attempt is marked as made once
    // more.
    faceGLState = glsDone;
}

// Builds the line data for the current method, points the lineDraw members at the arrays to draw
// and uploads them if asked. Each group gets glFirst and glCount as a range in lineDrawIndices.
// The result is false just when the arrays cannot be allocated; a failed upload still returns
// true, since the arrays can be drawn.
bool TRenderData::prepareLineGLData(bool upload)
{
    const int method = libMan ? libMan->conEdgesRenderMethod : conLineAlwaysVisible;
    dropLineSources();
    const int edgeStart = runStart(rrEdges);
    // The conditional-line run directly follows the edge run, so one index range covers both.
    const int groupEnd = edgeStart + runLengths[rrEdges] + runLengths[rrCondLines];
    if (method == conLineAlwaysVisible) {
        if (!allocLineGLData(0, 2 * edgeCount + 2 * condLineCount)) {
            lineGLState = glsFailed;
            return false;
        }
        int at = 0;
        for (int g = edgeStart; g < groupEnd; g++) {
            TRenderGroup* group = groups[g];
            group->glFirst = at;
            for (int p = 0; p < group->primitiveCount; p++) {
                // With firstIndex 8 and p = 1 a conditional line has its four indices from 12 on;
                // first is 13, so entries 13 and 14 are copied and the control points at 12 and 15
                // left out.
                const int base = int(group->firstIndex) + p * group->verticesPerPrimitive();
                // A conditional line is drawn between its two line points.
                const int first = group->kind == rgCondLines ? base + 1 : base;
                lineGLIndices[at++] = lineIndices[first];
                lineGLIndices[at++] = lineIndices[first + 1];
            }
            group->glCount = at - group->glFirst;
        }
        lineDrawVertices = lineVertices.items;
        lineDrawVertexCount = lineVertices.count;
        lineDrawIndices = lineGLIndices.items;
        lineDrawIndexCount = at;
    } else if (method == conLineVertexShader) {
        // The vertex room is for the worst case, in which no two edges share a vertex.
        if (!allocLineGLData(slotsPerCondLine * condLineCount + 2 * edgeCount, 2 * edgeCount + 2 * condLineCount)) {
            lineGLState = glsFailed;
            return false;
        }
        std::vector<int> copyOf(static_cast<size_t>(lineVertices.count), -1);
        int vertexAt = 0;
        int indexAt = 0;
        for (int g = edgeStart; g < edgeStart + runLengths[rrEdges]; g++) {
            TRenderGroup* group = groups[g];
            group->glFirst = indexAt;
            for (uint32_t k = 0; k < group->indexCount; k++) {
                const uint32_t raw = lineIndices[int(group->firstIndex + k)];
                // A vertex is copied at its first use and found again through copyOf: three edges
                // round a triangle of shared points take 3 slots, not 6.
                int& copy = copyOf[raw];
                if (copy < 0) {
                    copy = vertexAt;
                    lineGLVertices[vertexAt++] = lineVertices[int(raw)];
                }
                lineGLIndices[indexAt++] = static_cast<uint32_t>(copy);
            }
            group->glCount = indexAt - group->glFirst;
        }
        // Lowers the count to what is really used: the edge copies first, then ten slots for each
        // conditional line, which the next loop fills.
        lineGLVertices.count = vertexAt + slotsPerCondLine * condLineCount;
        for (int g = edgeStart + runLengths[rrEdges]; g < groupEnd; g++) {
            TRenderGroup* group = groups[g];
            group->glFirst = indexAt;
            for (int p = 0; p < group->primitiveCount; p++) {
                // Stored as control 1, line point 1, line point 2, control 2.
                const uint32_t* stored = lineIndices.items + group->firstIndex + 4 * p;
                const TVec3f c1 = lineVertices[int(stored[0])], p1 = lineVertices[int(stored[1])];
                const TVec3f p2 = lineVertices[int(stored[2])], c2 = lineVertices[int(stored[3])];
                // Each block opens with the end it stands for, and the index names that first
                // slot. With vertexAt at 6 the two indices are 6 and 11, and the next line starts
                // at 16.
                for (const TVec3f& own : {p1, p2}) {
                    lineGLIndices[indexAt++] = static_cast<uint32_t>(vertexAt);
                    for (const TVec3f& slot : {own, p1, p2, c1, c2}) lineGLVertices[vertexAt++] = slot;
                }
            }
            group->glCount = indexAt - group->glFirst;
        }
        static_assert(slotsPerBlock * 2 == slotsPerCondLine);
        lineDrawVertices = lineGLVertices.items;
        lineDrawVertexCount = vertexAt;
        lineDrawIndices = lineGLIndices.items;
        lineDrawIndexCount = indexAt;
    } else {
        // The groups' own ranges serve as they are, with four indices per conditional line, so
        // nothing is allocated.
        for (int g = edgeStart; g < groupEnd; g++) {
            groups[g]->glFirst = static_cast<int>(groups[g]->firstIndex);
            groups[g]->glCount = static_cast<int>(groups[g]->indexCount);
        }
        lineDrawVertices = lineVertices.items;
        lineDrawVertexCount = lineVertices.count;
        lineDrawIndices = lineIndices.items;
        lineDrawIndexCount = lineIndices.count;
    }
    if (!upload) {
        lineGLState = glsPrepared;
        return true;
    }
    lineGLState = glsDone;
    TMeshBufferStore* store = storeInUse();
    if (!store || lineDrawIndexCount == 0) return true;
    lineVertexBuffer = store->makeBuffer(false, lineDrawVertices, sizeof(TVec3f) * size_t(lineDrawVertexCount));
    lineIndexBuffer = store->makeBuffer(true, lineDrawIndices, sizeof(uint32_t) * size_t(lineDrawIndexCount));
    if (lineVertexBuffer && lineIndexBuffer) {
        // The buffers are the source now; the arrays made for them go.
        lineGLVertices.setCapacityClip(0);
        lineGLIndices.setCapacityClip(0);
        // These may point into the arrays just freed. The counts stay as they are.
        lineDrawVertices = nullptr;
        lineDrawIndices = nullptr;
        return true;
    }
    // One of the two may exist, and half a pair is no use. The lineDraw pointers still refer to
    // live arrays, so drawing can go on from those.
    deleteBuffer(lineVertexBuffer);
    deleteBuffer(lineIndexBuffer);
    return true;
}
