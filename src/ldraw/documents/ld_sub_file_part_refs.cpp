// Reference collections: the placeable lines of a sub-file, the parts its
// tree uses, and the flat list of placed sub-files the path skins lay along
// their curves.
#include <unordered_set>

#include "base/matrix.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sub_file_uses.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_ref_line.h"

namespace {

using TSubFileSet = std::unordered_set<const TLDSubFile*>;

// level: how deep the sub-file sits below where the walk started.
void addPartLevelRefs(TLDSubFile* subFile, TGrowArray<TLDSubFile*>& list, bool recursive, TSubFileSet& entered,
                      int level)
{
    // Each sub-file is entered once: a second descent adds nothing new and a
    // circular reference would never end.
    if (!entered.insert(subFile).second) return;
    forEachUse(subFile, [&](TLDLine*, TLDSubFile* used) {
        if (used->isPartLevel) {
            list.addUnique(used);
        } else if (recursive && mayEnter(level + 1, used)) {
            addPartLevelRefs(used, list, true, entered, level + 1);
        }
    });
}

}  // namespace

void TLDSubFile::collectPlaceables(TGrowArray<TLDLine*>& list, bool all)
{
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = getLine(i);
        if (line->state == lsActive && (all || line->getPosOri())) list.add(line);
    }
}

void TLDSubFile::collectPartLevelRefs(TGrowArray<TLDSubFile*>& list, bool recursive)
{
    TSubFileSet entered;
    addPartLevelRefs(this, list, recursive, entered, 0);
}

void TLDSubFile::flattenRefs(TGrowArray<TFlatRef>& out, int colour, const TMatrix& matrix, TLDSubFile* subFile,
                             bool& inversionOk, bool expand, bool inverted)
{
    if (!subFile) return;
    if (!expand || !subFile->onlyReferences) {
        out.add(TFlatRef{colour, matrix, inverted, subFile});
        return;
    }
    // Without certification the windings below are unknown: no inversion can
    // be trusted.
    if (subFile->bfcStatus == bfcNone) inversionOk = false;
    const int end = subFile->getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive || line->lineType != ltRef) continue;
        const auto* ref = static_cast<const TLDRefLine*>(line);
        // An unresolved reference places nothing.
        if (!ref->getRefSubFile()) continue;
        TFlatRef entry;
        entry.colour = ref->colourCode == 16 ? colour : ref->colourCode;
        entry.matrix.setMul(ref->posOri, matrix);
        entry.inverted = inversionOk && (inverted != ref->inverted);
        entry.subFile = ref->getRefSubFile();
        out.add(entry);
    }
}
