/*
 * Holds a figure of coloured line segments in client memory, draws it and tests it against the
 * pointer. The segments form two consecutive runs, A and then B, so that B alone can be
 * highlighted. resize must come first: until it has made room, drawing does nothing and both tests
 * answer false. The tests take a matrix that places the figure, and undo their transform before
 * returning.
 */
#include "snap/render_vertex_array.h"

#include <GL/glew.h>

#include "app/theme/gui_theme.h"
#include "base/matrix.h"
#include "base/pick_ray.h"
#include "base/pick_region.h"
#include "render/render_manager.h"

namespace {

constexpr float figureLineWidth = 2.0f;
constexpr float plainLineWidth = 1.0f;
constexpr int floatsPerPosition = 3;
// Position and colour sit interleaved in one vertex, so both pointers step by the whole struct.
constexpr GLsizei vertexStride = sizeof(TSnapMeshVertex);
// How near the ray must pass a segment, in LDraw units of the meta's frame.
constexpr double segmentPickDistance = 1.0;

}  // namespace

// Earlier contents are lost: a new block starts zeroed, and a total of 0 or less frees the old
// one.
void TRenderVertexArray::resize(int newRunA, int newRunB)
{
    runA = newRunA;
    runB = newRunB;
    total = runA + runB;
    if (total <= 0) {
        vertices.reset();
        return;
    }
    vertices = std::make_unique<TSnapMeshVertex[]>(static_cast<size_t>(total) * verticesPerSegment);
}

void TRenderVertexArray::draw(int state) const
{
    if (!vertices || total <= 0) return;
    if (renMan) {
        if (renMan->buffersWanted()) {
            // The vertices lie in client memory; with a buffer still bound, OpenGL would read the
            // pointers below as offsets into it.
            glBindBuffer(GL_ARRAY_BUFFER, 0);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        }
        renMan->setNormalArray(false);
        renMan->setTexCoordArray(false);
        renMan->setLighting(false);
        renMan->setVertexArray(true);
        renMan->setColorArray(true);
    }
    glLineWidth(figureLineWidth);
    const TSnapMeshVertex* first = vertices.get();
    glVertexPointer(floatsPerPosition, GL_FLOAT, vertexStride, &first->x);
    glColorPointer(floatsPerPosition, GL_FLOAT, vertexStride, &first->r);
    if (state == statePlain) {
        glDrawArrays(GL_LINES, 0, total * verticesPerSegment);
    } else {
        glDrawArrays(GL_LINES, 0, runA * verticesPerSegment);
        // Run B in one colour: the colour array is switched off for it.
        const TGuiColors& colours = currentGuiColors();
        // Above statePlain means selected, below it hot.
        const TVec4f& highlight = state > statePlain ? colours.editor_partSel : colours.editor_partHot;
        if (renMan) renMan->setColorArray(false);
        glColor4f(highlight.x, highlight.y, highlight.z, highlight.w);
        // Start and count are in vertices, two to a segment: with runA 4 and runB 2 it starts at
        // vertex 8 and draws 4.
        glDrawArrays(GL_LINES, runA * verticesPerSegment, runB * verticesPerSegment);
    }
    glLineWidth(plainLineWidth);
}

bool TRenderVertexArray::pick(TPickRay& ray, const TMatrix& matrix, int hotKind, TLDLine* owner) const
{
    if (!vertices || total <= 0) return false;
    ray.pushTransform(matrix, true);
    bool hit = false;
    for (int i = 0; i < total; i++) {
        const TSnapMeshVertex* ends = segment(i);
        const TVec3f p0(ends[0].x, ends[0].y, ends[0].z);
        const TVec3f p1(ends[1].x, ends[1].y, ends[1].z);
        // No early exit: the ray is offered each segment, even after a hit.
        if (ray.pickSegment(p0, p1, segmentPickDistance, hotKind, owner, 0)) hit = true;
    }
    ray.popTransform();
    return hit;
}

bool TRenderVertexArray::hitTestRegion(TPickRegion& region, const TMatrix& matrix) const
{
    if (!vertices || total <= 0) return false;
    region.pushTransform(matrix);
    const bool inside =
        region.containsAnyPointStrided(&vertices[0].x, sizeof(TSnapMeshVertex), 0, total * verticesPerSegment);
    region.popTransform(false);
    return inside;
}

void TRenderVertexArray::freeRenderData()
{
    if (glBuffer == 0) return;
    glDeleteBuffers(1, &glBuffer);
    // Zero marks that there is no buffer, so a second call returns early.
    glBuffer = 0;
}
