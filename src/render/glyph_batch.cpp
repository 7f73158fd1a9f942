/*
 * Glyphs become quads in one flat vertex array, of which each run draws its own slice. Both passes
 * must write the same glyphs with the same colours and limits, so that the filling pass finds the
 * runs the counting pass made. The upload waits for the first draw; neither clear nor build asks
 * for a new one, so releaseBuffer must be called when the vertices change. Runs hold pages, faces
 * and colours by pointer, and the face's generation tells whether a page still exists.
 */
#include "render/glyph_batch.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdint>

#include "render/font_face.h"
#include "render/gl_buffer.h"
#include "render/gl_context_lock.h"
#include "render/glyph_page.h"
#include "render/render_manager.h"

namespace {

constexpr int colourFloats = 4;
constexpr GLsizei vertexStride = TGlyphBatch::vertexFloats * sizeof(float);
// u and v follow x and y in every vertex.
constexpr uintptr_t texCoordOffset = 2 * sizeof(float);

// Compares by value, so that equal colours in different arrays share a run; null matches only
// null.
bool sameColour(const float* a, const float* b)
{
    if (a == b) return true;
    return a && b && std::equal(a, a + colourFloats, b);
}

}  // namespace

TGlyphBatch::~TGlyphBatch()
{
    // A batch without a buffer goes without asking for the context.
    if (!vertexBuffer) return;
    const bool glToken = glContextAcquire();
    releaseBuffer();
    glContextRelease(glToken);
}

void TGlyphBatch::clear()
{
    runs.clear();
    glyphCount = 0;
    penX = leftMargin;
    penY = 0;
    currentColour = nullptr;
    currentRun = -1;
}

void TGlyphBatch::build()
{
    int vertex = 0;
    glyphCount = 0;
    for (TRun& run : runs) {
        // Runs of 3 and 2 glyphs start at vertices 0 and 12 and take 12 and 8: 20 vertices, 80
        // floats.
        run.firstVertex = vertex;
        run.vertexCount = run.glyphCount * verticesPerGlyph;
        run.writePos = 0;
        vertex += run.vertexCount;
        glyphCount += run.glyphCount;
    }
    // A counted glyph that is never written stays a quad of no size at the origin and shows
    // nothing.
    vertices.assign(static_cast<size_t>(vertex) * vertexFloats, 0.0f);
    penX = leftMargin;
    penY = 0;
    currentColour = nullptr;
    currentRun = -1;
}

TGlyphBatch::TRun& TGlyphBatch::runFor(const TFontFace& face, TGlyphPage* page)
{
    // Neighbouring glyphs often share page and colour, which saves the search.
    if (currentRun >= 0) {
        TRun& current = runs[static_cast<size_t>(currentRun)];
        if (current.page == page && sameColour(current.colour, currentColour)) return current;
    }
    int insertAt = static_cast<int>(runs.size());
    for (size_t i = 0; i < runs.size(); i++) {
        if (runs[i].page != page) continue;
        if (sameColour(runs[i].colour, currentColour)) {
            currentRun = static_cast<int>(i);
            return runs[i];
        }
        // A new colour of a known page goes behind that page's last run.
        insertAt = static_cast<int>(i) + 1;
    }
    TRun run;
    run.page = page;
    run.colour = currentColour;
    run.face = &face;
    run.generation = face.generation;
    // With runs for pages A and B in red, A in blue goes in at index 1, before B. Inserting moves
    // later runs and may reallocate the list, so a returned reference holds only until the next
    // call.
    runs.insert(runs.begin() + insertAt, run);
    currentRun = insertAt;
    return runs[static_cast<size_t>(insertAt)];
}

void TGlyphBatch::writeGlyphs(const TFontFace& face, const std::vector<int>& glyphs, bool filling, int yOffset)
{
    for (const int glyph : glyphs) {
        TGlyphPage* page = face.pageOf(glyph);
        if (!page) continue;
        const int cell = face.cellOf(glyph);
        const int advance = page->advanceOf(cell);
        // A glyph that ends exactly on the limit does not fit either: at pen 92 with advance 8 and
        // limit 100 it is left out.
        if (rightLimit >= 0 && penX + advance >= rightLimit) {
            // Nothing written behind a glyph that does not fit.
            penX = rightLimit;
            return;
        }
        if (penX >= 0 && page->hasQuad(cell)) {
            TRun& run = runFor(face, page);
            if (!filling) {
                // A run first made in the filling pass has a count of 0, so the test below keeps
                // it from writing into another run's range.
                run.glyphCount++;
            } else if (run.writePos < run.glyphCount) {
                writeVertices(run, *page, cell, static_cast<float>(penX + page->leftOf(cell)),
                              static_cast<float>(penY + yOffset + page->topOf(cell)));
            }
        }
        // Glyphs without a quad and those left of 0 move the pen as well.
        penX += advance;
    }
}

void TGlyphBatch::writeVertices(TRun& run, const TGlyphPage& page, int cell, float x, float y)
{
    const float* corners = page.quadOffsetsOf(cell);
    const float* coords = page.texCoordsOf(cell);
    // The second glyph of a run that starts at vertex 12 begins at vertex 16, which is float 64.
    float* out = &vertices[static_cast<size_t>(run.firstVertex + run.writePos * verticesPerGlyph) * vertexFloats];
    for (int k = 0; k < verticesPerGlyph; k++) {
        out[0] = x + corners[2 * k];
        out[1] = y + corners[2 * k + 1];
        out[2] = coords[2 * k];
        out[3] = coords[2 * k + 1];
        out += vertexFloats;
    }
    run.writePos++;
}

bool TGlyphBatch::isStale() const
{
    return std::any_of(runs.begin(), runs.end(),
                       [](const TRun& run) { return run.face->generation != run.generation; });
}

void TGlyphBatch::upload()
{
    usesBuffer = false;
    const bool wanted = renMan && renMan->buffersWanted();
    // The entry points exist only once GLEW has been started on a driver that has them.
    if (!wanted || !glGenBuffers || !glBindBuffer || !glBufferData || !glDeleteBuffers || vertices.empty()) return;
    // Sets needsUpload again, which is why draw clears the flag only after the upload.
    releaseBuffer();
    // Errors left by earlier calls are not this buffer's.
    while (glGetError() != GL_NO_ERROR) {
    }
    TGLBuffer buffer;
    // Without the buffer the vertices are drawn from client memory.
    usesBuffer = createGLBuffer(buffer, false, static_cast<long>(vertices.size() * sizeof(float)), vertices.data(),
                                true);
    vertexBuffer = buffer.name;
}

void TGlyphBatch::draw()
{
    if (vertices.empty()) return;
    if (needsUpload) {
        upload();
        needsUpload = false;
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // From a buffer the pointers are byte offsets into it.
    const void* positions = vertices.data();
    const void* coords = vertices.data() + 2;
    if (usesBuffer) {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        positions = nullptr;
        coords = reinterpret_cast<const void*>(texCoordOffset);
    }
    glVertexPointer(2, GL_FLOAT, vertexStride, positions);
    glTexCoordPointer(2, GL_FLOAT, vertexStride, coords);
    const TGlyphPage* bound = nullptr;
    const float* colour = nullptr;
    for (const TRun& run : runs) {
        // A page of a face that dropped its glyphs is gone.
        if (run.vertexCount == 0 || run.face->generation != run.generation) continue;
        TGlyphPage* page = run.page;
        if (page != bound) {
            // Without its own texture the run is skipped, or it would show glyphs from whichever
            // texture is bound.
            if (!page->bindTexture()) continue;
            bound = page;
        }
        // A run without a colour is drawn in the colour GL has at that point, which may be that of
        // the run before.
        if (run.colour && !sameColour(run.colour, colour)) {
            glColor4fv(run.colour);
            colour = run.colour;
        }
        glDrawArrays(GL_QUADS, run.firstVertex, run.vertexCount);
    }
    // While a buffer stays bound, later vertex pointers to client memory would be read as offsets
    // into it.
    if (usesBuffer) glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void TGlyphBatch::releaseBuffer()
{
    // The entry point is null until GLEW has loaded it; the fields are reset in either case.
    if (vertexBuffer && glDeleteBuffers) glDeleteBuffers(1, &vertexBuffer);
    vertexBuffer = 0;
    usesBuffer = false;
    needsUpload = true;
}
