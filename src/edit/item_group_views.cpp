// Views of a selection that other operations take: the centre mirroring works
// about and the member lines that pass a few tests.
#include "base/bounding_box.h"
#include "edit/item_group.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

// The result tells whether the centre is a custom one, not whether a centre was found: out is
// filled on every path.
bool TItemGroup::getMirrorCentre(TVec3d& out)
{
    if (hasCustomCenter) {
        getCenterOrMainPos(out);
        return true;
    }
    const std::unique_ptr<TLinePath> mainPath = getMainLinePath();
    TLDLine* mainLine = mainPath && mainPath->count > 0 ? (*mainPath)[mainPath->count - 1] : nullptr;
    TLDSubFile* used = mainLine ? mainLine->getRefSubFile() : nullptr;
    TMatrix placement;
    TBoundingBox box;
    // The box is taken through the main line's full placement, so a rotated or nested reference is
    // measured where it shows. With box corners at x -10 and 30 the centre lies at x 10.
    if (used && mainPath->getPosOri(placement, nullptr)) used->calcBoundingBox(box, placement);
    if (box.valid) {
        out = (box.min + box.max) * 0.5;
        return false;
    }
    getCenterOrMainPos(out);
    return false;
}

// Appends to out without clearing it. The tests add up, so a line must pass each one that is
// switched on. Nested groups are flattened first, and their member lines are tested like direct
// ones.
void TItemGroup::collectMemberLines(TGrowArray<TLDLine*>& out, bool ownSubFileOnly, bool refsOnly,
                                    bool colouredOnly, bool placedOnly) const
{
    TOwningArray<TGroupItem> flat;
    flattenItems(flat);
    const TLDSubFile* own = getSessionSubfile();
    for (const TGroupItem* item : flat) {
        if (item->path.count == 0) continue;
        TLDLine* line = item->path[item->path.count - 1];
        if (ownSubFileOnly && line->subFile != own) continue;
        if (refsOnly && !line->getRefSubFile()) continue;
        if (colouredOnly && !line->hasColour()) continue;
        if (placedOnly && !line->getPosOri()) continue;
        out.add(line);
    }
}
