#pragma once
// A model flattened into its placed parts: every active reference to a part,
// through the submodels, with the part's placement in the model and the box
// of its mesh there.
#include <string>
#include <vector>

#include "base/bounding_box.h"
#include "base/matrix.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/lines/ld_line.h"

namespace vornik::bench {

struct TPlacedPart {
    TLDSubFile* part = nullptr;
    TLDLine* line = nullptr;   // the reference, in the part's own submodel
    TMatrix matrix;            // in the model
    TBoundingBox box;          // the mesh's box in the model, once prepared
    std::string name() const { return part->name.toUTF8(); }
};

// Deeper submodel nesting is taken for a loop.
constexpr int maxSubmodelDepth = 32;

inline void flattenParts(TLDSubFile* subFile, const TMatrix& placement, int depth, std::vector<TPlacedPart>& out)
{
    if (!subFile || depth > maxSubmodelDepth) return;
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (!line || line->state != lsActive || !line->isRef() || !line->hasColour()) continue;
        TLDSubFile* target = line->getRefSubFile();
        const TMatrix* own = line->getPosOri();
        if (!target || !own || target->state == sfMissing || target->isData) continue;
        TMatrix matrix;
        matrix.setMul(*own, placement);
        if (target->isPartLevel) {
            out.push_back({target, line, matrix, {}});
        } else {
            flattenParts(target, matrix, depth + 1, out);
        }
    }
}

// Prepares every sub-file of the model that waits for its render
// preparation (a part, a hose's path), as a view's render helper has it
// done before its picture, and so its fitted camera, is final.
inline void prepareDrawnSubFiles(TLDSubFile* subFile, int depth)
{
    if (!subFile || depth > maxSubmodelDepth) return;
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (!line || line->state != lsActive || !line->isRef()) continue;
        TLDSubFile* target = line->getRefSubFile();
        if (!target || target->state == sfMissing || target->isData) continue;
        if (target->state == sfLoaded) target->setPrepResult(target->prepData());
        if (!target->isPartLevel) prepareDrawnSubFiles(target, depth + 1);
    }
}

// Prepares every part once, as a view's render helper has it done, and
// places its mesh's box.
inline void prepareParts(std::vector<TPlacedPart>& parts)
{
    for (TPlacedPart& placed : parts) {
        TLDSubFile* part = placed.part;
        if (part->state != sfReady) part->setPrepResult(part->prepData());
        placed.box.clear();
        if (part->renderData && part->renderData->boundingBox.valid) {
            placed.box.addTransformedBox(part->renderData->boundingBox, placed.matrix);
            continue;
        }
        // A part drawn through the parts it references (an alias such as
        // 30244, which stands for 2412b) has them prepared, and their boxes.
        prepareDrawnSubFiles(part, 0);
        for (int i = 0; i < part->lineCount; i++) {
            TLDLine* line = part->getLine(i);
            if (!line || line->state != lsActive || !line->isRef()) continue;
            const TLDSubFile* used = line->getRefSubFile();
            const TMatrix* own = line->getPosOri();
            if (!used || !own || !used->renderData || !used->renderData->boundingBox.valid) continue;
            TMatrix matrix;
            matrix.setMul(*own, placed.matrix);
            placed.box.addTransformedBox(used->renderData->boundingBox, matrix);
        }
    }
}

}  // namespace vornik::bench
