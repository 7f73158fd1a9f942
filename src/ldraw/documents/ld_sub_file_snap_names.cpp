// The snap names a sub-file uses, for the tables of the shadow library.
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"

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
        int id = -1;
        int group = -1;
        if (!line->getSnapNameIndices(id, group)) continue;
        addOnce(ids, id);
        addOnce(groups, group);
    }
}
