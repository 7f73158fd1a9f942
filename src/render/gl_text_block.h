#pragma once
// TGLTextBlock: runs of coloured text written one after the other, such as the
// rows of the source window. Over a glyph batch the writing position is the
// batch's pen, in pixels of the runs' faces: runs past the right limit are
// refused, runs scrolled out on the left only move the pen, and build writes
// the vertices of every run into the batch. Without a batch and a face the
// block lays out in character cells, for text that is only read back. Lines
// write their source rows into it through the writer the line model declares.
#include <functional>
#include <vector>

#include "base/wide_string.h"
#include "ldraw/lines/source_text_writer.h"
#include "render/gl_text_run.h"

class TFontFace;
class TGlyphBatch;

class TGLTextBlock : public TSourceTextWriter {
public:
    // Turns the theme colour a writer names into four floats (null: keep the
    // current colour); the owner window sets it.
    using TColourLookup = std::function<const float*(const char* name)>;

    // A block without a batch; a negative width limit means none.
    explicit TGLTextBlock(int widthLimit = -1) : widthLimit(widthLimit) {}
    // A block writing into the batch (not owned) with the default face; with
    // perTextColours every text carries its colour, else runs take the
    // batch's current colour.
    TGLTextBlock(TGlyphBatch* batch, TFontFace* defaultFace, bool perTextColours);

    // Appends a run at the writing position in the colour (four floats) with
    // the face (null: the default); false, and nothing added, when the position
    // already reached the right limit; else whether it is still inside.
    bool addText(const TWideString& text, const float* colour, TFontFace* face = nullptr);
    // The same with a theme colour named by the writer, with the face (null:
    // the default) or, as the source writer, with the default face.
    bool addText(const TWideString& text, const char* colourName, TFontFace* face);
    bool addText(const TWideString& text, const char* colourName) override;
    // Moves the writing position n space widths of the face (null: the
    // default; without one, the default) to the right; whether it is still
    // inside the right limit.
    bool addSpace(int n, TFontFace* face);
    bool addSpace(int n) override;
    // Deletes the runs and clears the batch.
    void clear();
    // Lays the batch out and writes every run's vertices into it.
    void build();
    // The runs joined, with blanks where the position was advanced (cell layout).
    TWideString plainText() const;

    TGlyphBatch* batch = nullptr;     // not owned
    TFontFace* defaultFace = nullptr; // not owned
    std::vector<TGLTextRun> runs;
    bool perTextColours = true;
    TColourLookup colourOf;
    // The writing position and its limit without a batch.
    int widthLimit = -1;
    int cursor = 0;

private:
    bool appendRun(TGLTextRun run);
    int& pen();
    int limit() const;
    bool insideLimit() const;
    // Counts the run's glyphs into the batch from its position.
    void countRun(TGLTextRun& run);
};
