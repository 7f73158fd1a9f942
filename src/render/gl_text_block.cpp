/*
 * Places text runs one after the other and, over a batch, turns them into glyph vertices in two
 * passes. appendRun stamps a run with the writing position, measures it and counts its glyphs into
 * the batch; build lays the batch out and writes the same glyphs from the stored positions.
 * Without a batch a plain cursor takes the place of the pen.
 */
#include "render/gl_text_block.h"

#include "render/font_face.h"
#include "render/glyph_batch.h"

TGLTextBlock::TGLTextBlock(TGlyphBatch* batch, TFontFace* defaultFace, bool perTextColours)
    : batch(batch), defaultFace(defaultFace), perTextColours(perTextColours)
{
}

// Returned by reference, so that adding to it moves whichever position is in charge.
int& TGLTextBlock::pen() { return batch ? batch->penX : cursor; }

int TGLTextBlock::limit() const { return batch ? batch->rightLimit : widthLimit; }

bool TGLTextBlock::insideLimit() const
{
    const int position = batch ? batch->penX : cursor;
    // A position equal to the limit is already outside: with limit 100 a run may start at 99 but
    // not at 100. Only the start counts, so a run can reach past the limit.
    return limit() < 0 || position < limit();
}

bool TGLTextBlock::addText(const TWideString& text, const float* colour, TFontFace* face)
{
    TGLTextRun run(face ? face : defaultFace, text);
    run.rgba = colour;
    return appendRun(std::move(run));
}

bool TGLTextBlock::addText(const TWideString& text, const char* colourName, TFontFace* face)
{
    TGLTextRun run(face ? face : defaultFace, text);
    run.colour = colourName ? colourName : "";
    run.rgba = colourOf && colourName ? colourOf(colourName) : nullptr;
    return appendRun(std::move(run));
}

bool TGLTextBlock::addText(const TWideString& text, const char* colourName)
{
    return addText(text, colourName, nullptr);
}

bool TGLTextBlock::appendRun(TGLTextRun run)
{
    if (!insideLimit()) return false;
    if (batch && !perTextColours) run.rgba = batch->currentColour;
    run.x = pen();
    run.y = batch ? batch->penY : 0;
    run.measure();
    // Without a face every character takes one cell.
    const int width = run.face ? run.width : run.text.length();
    // With the pen at -50, a run 30 wide ends at -20 and is dropped; the next one, also 30 wide,
    // ends at 10 and is kept with x = -20.
    if (pen() + width < 0) {
        // Entirely left of what is shown: only the position moves.
        pen() += width;
        return true;
    }
    // The run is moved from here on, which is why the code below goes through runs.back() and the
    // width taken earlier.
    runs.push_back(std::move(run));
    if (batch && runs.back().face) {
        countRun(runs.back());
    } else {
        pen() += width;
    }
    return insideLimit();
}

void TGLTextBlock::countRun(TGLTextRun& run)
{
    batch->currentColour = run.rgba;
    batch->penX = run.x;
    batch->penY = run.y;
    batch->writeGlyphs(*run.face, run.glyphs, false, 0);
}

bool TGLTextBlock::addSpace(int n, TFontFace* face)
{
    const TFontFace* spacing = face ? face : defaultFace;
    if (n > 0) pen() += n * (spacing ? spacing->spaceAdvance : 1);
    return insideLimit();
}

bool TGLTextBlock::addSpace(int n) { return addSpace(n, nullptr); }

void TGLTextBlock::clear()
{
    runs.clear();
    cursor = 0;
    if (batch) batch->clear();
}

void TGLTextBlock::build()
{
    if (!batch) return;
    if (batch->isStale()) {
        // A face dropped its glyphs since the runs were counted: count again
        // with the new glyph numbers.
        batch->clear();
        for (TGLTextRun& run : runs) {
            if (!run.face) continue;
            run.measure();
            countRun(run);
        }
    }
    batch->build();
    for (TGLTextRun& run : runs) {
        if (!run.face) continue;
        // Colour and position are set again for each run, so that writing starts where counting
        // did.
        batch->currentColour = run.rgba;
        batch->currentRun = -1;
        batch->penX = run.x;
        batch->penY = run.y;
        batch->writeGlyphs(*run.face, run.glyphs, true, run.face->baselineOffset);
    }
    batch->needsUpload = true;
}

TWideString TGLTextBlock::plainText() const
{
    TWideString out;
    // x counts cells here: "ab" at 0, a space of 2 and "cd" at 4 give "ab", two blanks and "cd".
    for (const TGLTextRun& run : runs) {
        while (out.length() < run.x) out += L' ';
        out += run.text;
    }
    return out;
}
