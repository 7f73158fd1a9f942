#pragma once
// TGlyphBatch: many coloured glyph quads in one vertex array, drawn with one
// buffer and one draw call per run of glyphs that share a page and a colour.
// Text is written in two passes: a counting pass sizes the runs, build lays
// them out one after the other, and a filling pass writes the vertices. Runs
// stay grouped by page, and by colour within a page, so that texture binds and
// colour changes are few. Glyphs past the right limit take no vertices, nor do
// glyphs left of 0 (text scrolled out on the left), whose widths still count.
#include <vector>

class TFontFace;
class TGlyphPage;

class TGlyphBatch {
public:
    // The glyphs of one page in one colour.
    struct TRun {
        TGlyphPage* page = nullptr;
        const float* colour = nullptr;      // four floats, not owned
        const TFontFace* face = nullptr;    // whose page it is
        int generation = 0;                 // the face's generation the page belongs to
        int glyphCount = 0;                 // counted glyphs
        int firstVertex = 0;                // set by build
        int vertexCount = 0;                // glyphCount x 4, set by build
        int writePos = 0;                   // glyphs written by the filling pass
    };

    // Floats of a vertex: x, y, u, v.
    static constexpr int vertexFloats = 4;
    static constexpr int verticesPerGlyph = 4;

    TGlyphBatch() = default;
    TGlyphBatch(const TGlyphBatch&) = delete;
    TGlyphBatch& operator=(const TGlyphBatch&) = delete;
    // Deletes the vertex buffer under the GL context guard.
    ~TGlyphBatch();

    // Deletes the runs; the pen goes to (left margin, 0).
    void clear();
    // Gives the runs consecutive vertex ranges and sizes the vertex data; the
    // pen goes back to (left margin, 0) and the current page, run and colour are forgotten.
    void build();
    // Draws every run (context current), uploading the vertices first when needed.
    void draw();
    // Deletes the vertex buffer; the next draw uploads again.
    void releaseBuffer();
    // Writes the glyphs at the pen in the current colour: counting (filling
    // clear) or writing vertices, each glyph's top offset moved by yOffset.
    void writeGlyphs(const TFontFace& face, const std::vector<int>& glyphs, bool filling, int yOffset);
    // Whether a run's face dropped its glyphs since the run was counted, so
    // that the batch must be written again before it shows that text.
    bool isStale() const;

    int glyphCount = 0;
    std::vector<float> vertices;    // vertexFloats per vertex, verticesPerGlyph per glyph
    std::vector<TRun> runs;
    int penX = 0;
    int penY = 0;
    int leftMargin = 0;
    int rightLimit = -1;            // -1: none
    const float* currentColour = nullptr;
    int currentRun = -1;
    unsigned vertexBuffer = 0;      // GL buffer name, 0 for none
    bool usesBuffer = false;
    bool needsUpload = true;

private:
    // The run of the page in the current colour, made when missing.
    TRun& runFor(const TFontFace& face, TGlyphPage* page);
    void writeVertices(TRun& run, const TGlyphPage& page, int cell, float x, float y);
    // Sends the vertices to a new static buffer when buffers are available and wanted.
    void upload();
};
