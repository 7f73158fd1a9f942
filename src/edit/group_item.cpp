/*
 * Answers line, placement, colour and count queries for one group element; a null nested pointer
 * marks a line item. Group items pass the query to the nested group, so calls can recurse through
 * several levels. Nothing is cached, so nested must still exist at every such call.
 */
#include "edit/group_item.h"

#include "base/matrix.h"
#include "base/vec3d.h"
#include "edit/item_group.h"
#include "ldraw/lines/ld_line.h"

TGroupItem::TGroupItem(const TLinePath& path) : path(path) {}

TGroupItem::TGroupItem(const TLinePath& prefix, TLDLine* line) : path(prefix) { path.add(line); }

TGroupItem::TGroupItem(TItemGroup* nested, const TLinePath* memberPath) : nested(nested)
{
    // With path A, B, L and B the first line inside the nested group's sub-file, only A is kept.
    if (memberPath) path.copyUntilSubFile(*memberPath, nested ? nested->getSessionSubfile() : nullptr, false);
}

TLDLine* TGroupItem::getLine() const
{
    if (!nested) return path.count > 0 ? path[path.count - 1] : nullptr;
    const TGroupItem* main = nested->getMainItem();
    return main ? main->getLine() : nullptr;
}

bool TGroupItem::getMatrix(TMatrix& out) const
{
    if (!nested) return path.getPosOri(out, nullptr);
    if (!nested->getMatrix(out)) return false;
    TMatrix placement;
    // The nested matrix comes first, since the path places that group's sub-file in the outer one;
    // an empty path means one shared frame.
    if (path.count > 0 && path.getPosOri(placement, nullptr)) out.setMul(out, placement);
    return true;
}

TLDrawColor* TGroupItem::getEffectiveColour(TLDrawColor* start) const
{
    // The colour resolved along this path becomes the start colour for the nested main item.
    TLDrawColor* colour = path.getEffectiveColour(start);
    if (!nested) return colour;
    const TGroupItem* main = nested->getMainItem();
    return main ? main->getEffectiveColour(colour) : colour;
}

int TGroupItem::getLineCount() const { return nested ? nested->getTotalLineCount() : 1; }

bool TGroupItem::getPosition(TVec3d& out) const
{
    out = TVec3d();
    TMatrix matrix;
    if (nested && nested->hasCustomCenter) {
        if (!nested->getCenter(out)) return false;
        if (path.count > 0 && path.getPosOri(matrix, nullptr)) out.transform(matrix);
        return true;
    }
    if (!getMatrix(matrix)) return false;
    out = TVec3d(matrix[12], matrix[13], matrix[14]);
    return true;
}

bool TGroupItem::equals(const TGroupItem& other) const { return nested == other.nested && path.equals(other.path); }

bool TGroupItem::isHideable() const
{
    if (!nested) {
        const TLDLine* line = getLine();
        return line && line->isModelItem();
    }
    for (int i = 0; i < nested->itemCount(); i++) {
        if (nested->getItem(i)->isHideable()) return true;
    }
    // An empty nested group ends here too.
    return false;
}
