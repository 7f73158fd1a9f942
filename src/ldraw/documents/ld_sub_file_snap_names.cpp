// The snap names a sub-file uses, for the tables of the shadow library.
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "snap/vnk_snap_meta_line.h"

namespace {

void addOnce(TGrowArray<int>& list, int index)
{
    if (index >= 0 && list.indexOf(index) < 0) list.add(index);
}

}  // namespace

void TLDSubFile::collectSnapNameIndices(TGrowArray<int>& groups, TGrowArray<int>& ids) const
{
    if (state <= sfLoading) return;
    for (int i = 0; i < lineCount; i++) {
        const TLDLine* line = getLine(i);
        const int metaId = line->getMetaId();
        if (line->state != lsActive || metaId < miSnapClear || metaId > miSnapIncl) continue;
        const auto* meta = dynamic_cast<const TVNKSnapMetaLine*>(line);
        if (!meta) continue;
        addOnce(ids, meta->idIndex);
        addOnce(groups, meta->groupIndex);
    }
}
