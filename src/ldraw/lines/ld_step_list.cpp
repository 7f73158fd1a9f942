/*
 * Maps line indices to step numbers and accumulates step rotations over a list of step lines that
 * collectFrom gathers from a sub-file. The queries read each line's current index, so they rely on
 * the list staying in file order and on its lines staying alive. The two matrix methods start from
 * the default orientation and run the lines' applyTo in order, one stopping at a given line and
 * the other at a step number.
 */
#include "ldraw/lines/ld_step_list.h"

#include "base/matrix.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_step_meta_line.h"
#include "ldraw/lines/new_line_defaults.h"

namespace {

// The orientation from which step rotations accumulate.
TMatrix defaultStepOrientation()
{
    const TNewLineDefaults* defaults = newLineDefaults();
    return defaults ? defaults->stepRotation() : TMatrix();
}

// Converts between the LDraw axes and the view's axes.
void flipToView(TMatrix& m) { m.mulScaleAB(1.0, -1.0, -1.0); }

}  // namespace

void TLDStepList::collectFrom(const TLDSubFile& subFile)
{
    lines.clear();
    for (int i = 0; i < subFile.lineCount; i++) {
        TLDLine* line = subFile.getLine(i);
        // Inactive step lines do not count, so they shift no step numbers.
        if (!line || line->state != lsActive || !line->isStep()) continue;
        if (auto* step = dynamic_cast<TLDStepMetaLine*>(line)) lines.add(step);
    }
}

TLDStepMetaLine* TLDStepList::getStep(int n) const
{
    return n >= 1 && n <= lines.count ? lines[n - 1] : nullptr;
}

int TLDStepList::getStepLine(int n) const
{
    const TLDStepMetaLine* step = getStep(n);
    return step ? step->index : -1;
}

TLDStepMetaLine* TLDStepList::getPrevStep(int n) const
{
    if (n == 1) return nullptr;
    if (n >= 2 && n <= lines.count) return lines[n - 2];
    return lines.count > 0 ? lines[lines.count - 1] : nullptr;
}

int TLDStepList::getStepStartLine(int n) const
{
    const TLDStepMetaLine* previous = getPrevStep(n);
    return previous ? previous->index : -1;
}

int TLDStepList::getStepOfLine(int lineIndex) const
{
    if (lineIndex < 0) return 1;
    for (int i = 0; i < lines.count; i++) {
        if (lines[i]->index >= lineIndex) return i + 1;
    }
    return lines.count + 1;
}

void TLDStepList::collectStepsOfLines(const TGrowArray<TLDLine*>& lineList, TGrowArray<int>& outSteps,
                                      int maxStep) const
{
    if (maxStep < 1 || maxStep > lines.count) maxStep = lines.count + 1;
    for (const TLDLine* line : lineList) {
        // Null lines and lines with a negative index count as step 1. Existing entries of outSteps
        // are kept.
        const int step = line && line->index >= 0 ? getStepOfLine(line->index) : 1;
        if (step <= maxStep) outSteps.addUnique(step);
    }
}

void TLDStepList::calcRotStepMatrix(const TLDLine* stopLine, TMatrix& out, bool inclusive, bool flip) const
{
    const TMatrix def = defaultStepOrientation();
    out = def;
    for (const TLDStepMetaLine* step : lines) {
        // A stopLine that is null or not in the list never matches, so every step is applied.
        if (step == stopLine && !inclusive) break;
        step->rotStep.applyTo(out, def);
        if (step == stopLine) break;
    }
    if (flip) flipToView(out);
}

void TLDStepList::calcStepRotMatrix(int n, TMatrix& out, bool flip) const
{
    const TMatrix def = defaultStepOrientation();
    if (n < 1 || n > lines.count) n = lines.count + 1;
    out = def;
    // Step 3 applies the lines that end steps 1 and 2; step 1 gets the bare default. An n out of
    // range was turned into the open last step above, which applies all lines.
    for (int i = 0; i < n - 1; i++) lines[i]->rotStep.applyTo(out, def);
    if (flip) flipToView(out);
}
